#include "campsite/arrowbutton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

TArrowButton::TArrowButton(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setEnabled(false);
}

void TArrowButton::paintEvent(QPaintEvent*)
{
    // The 24-pixel pointer glyph is as tall as the button itself; a style
    // would shrink it into the space inside its margins and blur it, so the
    // glyph is drawn centred at its own size over the plain button face.
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QPixmap glyph = icon().pixmap(iconSize(), devicePixelRatio(),
                                        isEnabled() ? QIcon::Normal : QIcon::Disabled);
    QRect target({0, 0}, iconSize());
    target.moveCenter(rect().center());
    painter.drawPixmap(target, glyph);
}
