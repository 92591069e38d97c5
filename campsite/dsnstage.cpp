#include "campsite/dsnstage.h"

#include "campsite/core/campsitedocument.h"
#include "campsite/core/grabhandles.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

TDsnStage::TDsnStage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Tab reaches it too, so that the designer's keys work without the mouse.
    setFocusPolicy(Qt::StrongFocus);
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

void TDsnStage::setDocument(const CampsiteDocument* document)
{
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    const auto repaint = [this] { update(); };
    connect(document, &CampsiteDocument::objectsChanged, this, repaint);
    connect(document, &CampsiteDocument::selectionChanged, this, repaint);
    update();
}

void TDsnStage::setOutlines(const QList<QRect>& outlines, const QPen& pen)
{
    if (outlines.isEmpty() && m_outlines.isEmpty())
        return;
    m_outlines = outlines;
    m_outlinePen = pen;
    update();
}

void TDsnStage::setDesignView(bool on)
{
    m_designView = on;
    update();
}

bool TDsnStage::event(QEvent* event)
{
    // An object with a hint of its own shows it; elsewhere the area's hint.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const CampsiteObject* object =
            m_document ? m_document->layout().objectAt(help->pos()) : nullptr;
        const QString hint = object && !object->hint().isEmpty() ? object->hint() : toolTip();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), screenfulOf(hint), this); // never megabytes
        return true;
    }
    return QWidget::event(event);
}

void TDsnStage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region()); // nothing beyond what is exposed is drawn or shaped
    paintContent(painter, event->rect());
    paintHandles(painter);
    if (!m_outlines.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(m_outlinePen);
        for (const QRect& outline : m_outlines)
            painter.drawRect(outline);
    }
}

void TDsnStage::paintHandles(QPainter& painter)
{
    if (!m_document || m_document->selectedObjects().isEmpty())
        return;
    // Black while one object is selected (the handles are active), grey for
    // more; drawn in one go, since a select-all may give thousands.
    const QList<CampsiteObject*>& selected = m_document->selectedObjects();
    const QRect shown = rect();
    QList<QRect> handles;
    handles.reserve(selected.size() * qsizetype(GrabHandles::kAll.size()));
    for (const CampsiteObject* object : selected)
        for (GrabHandles::Handle handle : GrabHandles::kAll)
            if (const QRect square = GrabHandles::handleRect(object->geometry, handle);
                square.intersects(shown))
                handles.append(square);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(selected.size() == 1 ? QColor(Qt::black) : QColor(128, 128, 128));
    painter.drawRects(handles.constData(), int(handles.size()));
    painter.restore();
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

    if (!m_document)
        return;
    m_painter.paintObjects(painter, m_document->layout(), clip, m_color);
    if (!m_designView)
        return;
    for (const auto& object : m_document->layout().objects())
        if (object->isLabel() && !object->hasCaption())
            paintEmptyLabelOutline(painter, *object);
}

void TDsnStage::paintEmptyLabelOutline(QPainter& painter, const CampsiteObject& label)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(CampsiteLayout::reachableRect(label).adjusted(0, 0, -1, -1));
    painter.restore();
}
