#include "campsite/dsnstage.h"

#include "campsite/dsn8register.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

TDsnStage::TDsnStage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

TDsnStage::~TDsnStage() = default;

void TDsnStage::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void TDsnStage::setColor(const QColor& color)
{
    m_color = color;
    update();
}

bool TDsnStage::designerActive() const
{
    return m_designer && m_designer->isDesignMode();
}

bool TDsnStage::event(QEvent* event)
{
    // An object with a hint of its own shows it; elsewhere the area's hint.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const CampsiteObject* object = m_layout.objectAt(help->pos());
        const QString hint = object && !object->hint.isEmpty() ? object->hint : toolTip();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    return QWidget::event(event);
}

void TDsnStage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintContent(painter, event->rect());
    if (m_designer)
        m_designer->paintOverlay(painter);
}

void TDsnStage::paintContent(QPainter& painter, const QRect& clip)
{
    painter.fillRect(clip, m_color);
    // A raised bevel, as the panel it stands for.
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, m_caption);

    m_painter.paintObjects(painter, m_layout, clip, m_color);
}

void TDsnStage::mousePressEvent(QMouseEvent* event)
{
    if (designerActive())
        m_designer->stageMousePress(event);
}

void TDsnStage::mouseMoveEvent(QMouseEvent* event)
{
    if (designerActive())
        m_designer->stageMouseMove(event);
}

void TDsnStage::mouseReleaseEvent(QMouseEvent* event)
{
    if (designerActive())
        m_designer->stageMouseRelease(event);
}

void TDsnStage::keyPressEvent(QKeyEvent* event)
{
    if (designerActive())
        m_designer->stageKeyPress(event);
    else
        QWidget::keyPressEvent(event);
}

void TDsnStage::keyReleaseEvent(QKeyEvent* event)
{
    if (designerActive())
        m_designer->stageKeyRelease(event);
    else
        QWidget::keyReleaseEvent(event);
}
