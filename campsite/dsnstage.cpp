/*
 * Draws the layout area: the background, the bevel, the caption and the document's objects through
 * a ViewTransform of scale and origin, then grab handles and the designer's outlines. Scroll bars,
 * wheel, panning and zoom steps all end in setView. setView clamps the scale; updateScrollBars
 * then clamps the origin and sizes the bars. Finally the area repaints and emits viewChanged.
 * Document signals drive painting: a layout change drops the cached content bounds and repaints
 * only the touched rectangles where it can. Selection changes repaint and are announced to
 * assistive technology.
 */
#include "campsite/dsnstage.h"

#include "campsite/core/campsitedocument.h"
#include "campsite/core/grabhandles.h"
#include "campsite/stageaccessible.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace {
// View pixels that one notch of the wheel scrolls.
constexpr double kWheelScroll = 60;

// Rounds to the nearest value and clamps into int range, so a far-flung layout extent gives the
// nearest int instead of overflowing; 3.6 gives 4.
int scrollBarInt(double value)
{
    return int(std::clamp(std::round(value), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}
} // namespace

TDsnStage::TDsnStage(QWidget* parent)
    : QWidget(parent), m_horizontal(new QScrollBar(Qt::Horizontal, this)),
      m_vertical(new QScrollBar(Qt::Vertical, this))
{
    // paintContent fills every exposed rectangle itself, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events arrive even when no button is held.
    setMouseTracking(true);
    // Tab reaches it too, so that the designer's keys work without the mouse.
    setFocusPolicy(Qt::StrongFocus);
    for (QScrollBar* bar : {m_horizontal, m_vertical}) {
        bar->hide();
        // The bars never take focus, so keys stay with the stage.
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setCursor(Qt::ArrowCursor);
        // scrollBarMoved ignores the value changes that updateScrollBars makes itself.
        connect(bar, &QScrollBar::valueChanged, this, &TDsnStage::scrollBarMoved);
    }
    //: Said by screen readers for the layout area's horizontal scroll bar.
    m_horizontal->setAccessibleName(tr("Scroll the campsite sideways"));
    //: Said by screen readers for the layout area's vertical scroll bar.
    m_vertical->setAccessibleName(tr("Scroll the campsite up and down"));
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
    // Drops every connection from the old document to this stage before wiring the new one, so no
    // signal arrives twice.
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    connect(document, &CampsiteDocument::layoutChanged, this, &TDsnStage::layoutChanged);
    connect(document, &CampsiteDocument::selectionChanged, this, [this] { update(); });
    connect(document, &CampsiteDocument::objectsChanged, this, [this] {
        if (StageAccessible* accessible = StageAccessible::of(this))
            accessible->forgetRemovedObjects();
    });
    connect(document, &CampsiteDocument::selectionChanged, this, &TDsnStage::announceSelection);
    // An empty change recomputes the bounds and scroll bars for the new document.
    layoutChanged(LayoutChange{});
}

void TDsnStage::layoutChanged(const LayoutChange& change)
{
    // updateScrollBars may clamp the origin; a moved origin shifts everything on screen, so that
    // case repaints the whole view.
    const QPointF origin = m_view.origin;
    // Cleared so that campsiteExtent recomputes the bounds from the document.
    m_contentBounds.reset();
    updateScrollBars();
    // Only where the touched objects were and are now, with their grab handles.
    constexpr int kMostRectangles = 256, kHandleReach = 4;
    // Past 256 touched objects, a full repaint is used instead of building a region.
    if (change.kind == LayoutChange::Kind::All || change.objects.size() > kMostRectangles ||
        m_view.origin != origin) {
        update();
        return;
    }
    QRegion dirty;
    for (qsizetype i = 0; i < change.objects.size(); ++i) {
        // Each object's old rectangle (before[i], indexed in step with objects) and its current
        // reachable rectangle are grown by 4 view pixels to take in the handles drawn outside,
        // then cut to the widget.
        for (const QRect& where :
             {change.before[i], CampsiteLayout::reachableRect(*change.objects[i])})
            dirty +=
                toView(where).adjusted(-kHandleReach, -kHandleReach, kHandleReach, kHandleReach) &
                rect();
    }
    update(dirty);
}

QRect TDsnStage::viewRect(const QRect& layoutRect) const
{
    return toView(layoutRect);
}

const CampsiteObject* TDsnStage::objectAtView(QPoint point) const
{
    return m_document ? m_document->layout().objectAt(toLayout(point)) : nullptr;
}

void TDsnStage::reveal(const QRect& layoutRect)
{
    // The least scroll that brings the rectangle (or as much of it as fits) into the view.
    const QRect view = viewport();
    const QRect shown = toView(layoutRect);
    // For each axis: a span that runs past the far edge scrolls forward, but never past its own
    // start. With the view at 0..99, a span of 90..119 gives 20; a span of 50..249, larger than
    // the view, gives 50, which brings its start to the view's edge. A span before the near edge
    // gives a negative shift.
    const auto shift = [](int low, int high, int viewLow, int viewHigh) {
        if (high > viewHigh)
            return std::max(low - viewLow, 0) == 0 ? 0 : std::min(high - viewHigh, low - viewLow);
        return low < viewLow ? low - viewLow : 0;
    };
    const QPoint delta(shift(shown.left(), shown.right(), view.left(), view.right()),
                       shift(shown.top(), shown.bottom(), view.top(), view.bottom()));
    if (!delta.isNull())
        scrollByView(delta);
}

void TDsnStage::announceSelection()
{
    StageAccessible* accessible = StageAccessible::of(this);
    if (!accessible || !m_document)
        return;
    const QList<CampsiteObject*>& selected = m_document->selectedObjects();
    // With nothing selected there is no child to name, so SelectionWithin goes out on the stage
    // itself.
    if (selected.isEmpty()) {
        QAccessibleEvent cleared(this, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&cleared);
        return;
    }
    // As a list does: the current item takes the focus and is the selection.
    QAccessibleInterface* current = accessible->objectChild(selected.constLast());
    // Focus is announced only while the stage has keyboard focus.
    if (hasFocus()) {
        QAccessibleEvent focus(current, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    // A single object replaces the selection; with more, the latest one is reported as added.
    QAccessibleEvent selection(current, selected.size() == 1 ? QAccessible::Selection
                                                             : QAccessible::SelectionAdd);
    QAccessible::updateAccessibility(&selection);
}

void TDsnStage::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Announced again so that coming back to the stage reports the current selection.
    announceSelection();
}

void TDsnStage::setOutlines(const QList<QRect>& outlines, const QPen& pen)
{
    // Clearing outlines that are already empty skips the repaint; any other call repaints, even
    // with an unchanged list.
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

QRect TDsnStage::viewport() const
{
    // isVisibleTo(this) counts a bar that is shown within the stage even while the stage itself is
    // hidden.
    return QRect(0, 0, width() - (m_vertical->isVisibleTo(this) ? m_vertical->width() : 0),
                 height() - (m_horizontal->isVisibleTo(this) ? m_horizontal->height() : 0));
}

QRect TDsnStage::visibleArea() const
{
    // The part of the area rectangle that the viewport shows, in layout coordinates.
    return areaRect() & m_view.toLayout(viewport());
}

TDsnStage::Extent TDsnStage::campsiteExtent() const
{
    // Computed lazily and cached until the next layout change; an empty layout (bounds returns
    // false) counts as the rectangle 0,0,0,0.
    if (!m_contentBounds) {
        Extent bounds{0, 0, 0, 0};
        qint64 left = 0, top = 0, right = 0, bottom = 0;
        if (m_document && m_document->layout().bounds(left, top, right, bottom))
            bounds = {double(left), double(top), double(right), double(bottom)};
        m_contentBounds = bounds;
    }
    // The area's own rectangle follows its size.
    Extent extent = *m_contentBounds;
    // Stretched to cover 0,0 through the widget's size: objects spanning 50..900 across on a
    // 600-wide widget give 0..900.
    extent.left = std::min(extent.left, 0.0);
    extent.top = std::min(extent.top, 0.0);
    extent.right = std::max(extent.right, double(width()));
    extent.bottom = std::max(extent.bottom, double(height()));
    return extent;
}

QRect TDsnStage::campsiteRect() const
{
    const Extent e = campsiteExtent();
    // Each edge and each size is clamped into int range, so extreme extents still give a valid
    // QRect.
    const auto edge = [](double value) {
        return int(std::clamp(value, double(std::numeric_limits<int>::min()),
                              double(std::numeric_limits<int>::max())));
    };
    const int left = edge(e.left), top = edge(e.top);
    return QRect(left, top, edge(e.right - left), edge(e.bottom - top));
}

void TDsnStage::setView(const ViewTransform& view)
{
    const ViewTransform before = m_view;
    m_view = view;
    m_view.scale = std::clamp(m_view.scale, ViewTransform::kMinScale, ViewTransform::kMaxScale);
    updateScrollBars();
    // Repaints and signals only when the clamped view differs from the one before.
    if (m_view != before) {
        update();
        emit viewChanged();
    }
}

void TDsnStage::updateScrollBars()
{
    const Extent extent = campsiteExtent();
    const double scale = m_view.scale;
    // Whether each bar is needed depends on the room the other one leaves.
    bool across = false, down = false;
    // A horizontal bar takes height, which can make the vertical bar needed, which in turn narrows
    // the width; the second pass sees the first pass's answers.
    for (int pass = 0; pass < 2; ++pass) {
        const double viewWidth = width() - (down ? m_vertical->sizeHint().width() : 0);
        const double viewHeight = height() - (across ? m_horizontal->sizeHint().height() : 0);
        // The half-pixel tolerance keeps rounding from showing a bar for content that just fits.
        across = (extent.right - extent.left) * scale > viewWidth + 0.5;
        down = (extent.bottom - extent.top) * scale > viewHeight + 0.5;
    }
    // The view at start shows the area as it always has, its edges free,
    // unless an object lies wholly beyond them.
    if (m_view == ViewTransform{} && (across || down) &&
        !(m_document && m_document->layout().anyOutside(areaRect())))
        across = down = false;
    const int barWidth = m_vertical->sizeHint().width();
    const int barHeight = m_horizontal->sizeHint().height();
    m_horizontal->setGeometry(0, height() - barHeight, width() - (down ? barWidth : 0), barHeight);
    m_vertical->setGeometry(width() - barWidth, 0, barWidth, height() - (across ? barHeight : 0));
    m_horizontal->setVisible(across);
    m_vertical->setVisible(down);

    // The origin keeps the campsite within reach: a campsite larger than the
    // view fills it, a smaller one stays wholly in it.
    const QRect shown = viewport();
    // When the campsite is smaller than the view, lastLeft lies below extent.left and the range is
    // inverted. With an extent of 0..400 in an 800-wide view at scale 1, lastLeft is -400, and the
    // origin is held in -400..0, keeping the campsite wholly in view.
    const auto hold = [](double origin, double low, double high) {
        return high >= low ? std::clamp(origin, low, high) : std::clamp(origin, high, low);
    };
    // lastLeft is the origin at which the campsite's right edge meets the viewport's right edge.
    const double lastLeft = extent.right - shown.width() / scale;
    const double lastTop = extent.bottom - shown.height() / scale;
    const QPointF origin(hold(m_view.origin.x(), extent.left, lastLeft),
                         hold(m_view.origin.y(), extent.top, lastTop));
    if (origin != m_view.origin) {
        m_view.origin = origin;
        update();
        emit viewChanged();
    }

    // Guards against setValue's valueChanged feeding back through scrollBarMoved into setView.
    m_updatingBars = true;
    // The max collapses the range to a single value when the campsite fits in the view.
    m_horizontal->setRange(scrollBarInt(extent.left),
                           scrollBarInt(std::max(extent.left, lastLeft)));
    m_horizontal->setPageStep(std::max(1, scrollBarInt(shown.width() / scale)));
    // One arrow step is 20 view pixels in layout units: 10 at scale 2, and never below 1.
    m_horizontal->setSingleStep(std::max(1, scrollBarInt(20 / scale)));
    m_horizontal->setValue(scrollBarInt(m_view.origin.x()));
    m_vertical->setRange(scrollBarInt(extent.top), scrollBarInt(std::max(extent.top, lastTop)));
    m_vertical->setPageStep(std::max(1, scrollBarInt(shown.height() / scale)));
    m_vertical->setSingleStep(std::max(1, scrollBarInt(20 / scale)));
    m_vertical->setValue(scrollBarInt(m_view.origin.y()));
    m_updatingBars = false;
}

void TDsnStage::scrollBarMoved()
{
    if (m_updatingBars)
        return;
    ViewTransform view = m_view;
    // Only an axis whose bar value differs from the rounded origin is moved, so the other axis
    // keeps its fractional origin.
    if (m_horizontal->isVisible() && m_horizontal->value() != scrollBarInt(view.origin.x()))
        view.origin.setX(m_horizontal->value());
    if (m_vertical->isVisible() && m_vertical->value() != scrollBarInt(view.origin.y()))
        view.origin.setY(m_vertical->value());
    setView(view);
}

void TDsnStage::zoomTo(double scale, QPointF anchor)
{
    ViewTransform view = m_view;
    view.scale = std::clamp(scale, ViewTransform::kMinScale, ViewTransform::kMaxScale);
    // The layout point under anchor stays under it at the new scale. From scale 1 and origin
    // (0,0), an anchor at (100,100) zoomed to scale 2 gives origin (50,50).
    view.origin = m_view.toLayout(anchor) - anchor / view.scale;
    setView(view);
}

void TDsnStage::zoomIn()
{
    zoomTo(ViewTransform::stepFrom(m_view.scale, true), QRectF(viewport()).center());
}

void TDsnStage::zoomOut()
{
    zoomTo(ViewTransform::stepFrom(m_view.scale, false), QRectF(viewport()).center());
}

void TDsnStage::resetZoom()
{
    setView(ViewTransform{});
}

void TDsnStage::zoomToFit()
{
    const Extent extent = campsiteExtent();
    // Room for the scroll bars is not needed once it fits.
    const double across = width() / std::max(1.0, extent.right - extent.left);
    const double down = height() / std::max(1.0, extent.bottom - extent.top);
    ViewTransform view;
    view.scale = std::clamp(std::min({across, down, ViewTransform::kMaxScale}),
                            ViewTransform::kMinScale, ViewTransform::kMaxScale);
    view.origin = QPointF(extent.left, extent.top);
    setView(view);
}

void TDsnStage::scrollByView(QPointF delta)
{
    ViewTransform view = m_view;
    // The delta is in view pixels, so it is divided by the scale to move the origin in layout
    // units.
    view.origin += delta / view.scale;
    setView(view);
}

// A press starts a pan with the middle button, or with the left button while Space is held; once
// panning, every press, move and release belongs to the pan.
bool TDsnStage::isPanEvent(const QEvent* event) const
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        return m_panning || mouse->button() == Qt::MiddleButton ||
               (mouse->button() == Qt::LeftButton && m_spaceHeld);
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return m_panning;
    default:
        return false;
    }
}

void TDsnStage::mousePressEvent(QMouseEvent* event)
{
    if (!m_panning && isPanEvent(event)) {
        m_panning = true;
        m_panFrom = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
    // Accepted in every case, so the press does not travel on to the parent.
    event->accept();
}

void TDsnStage::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_panning)
        return;
    // The delta runs from the last position to the new one, so the content follows the pointer.
    scrollByView(m_panFrom - event->position());
    m_panFrom = event->position();
}

void TDsnStage::mouseReleaseEvent(QMouseEvent* event)
{
    // The pan ends only when neither the middle nor the left button is still held.
    if (!m_panning || (event->buttons() & (Qt::MiddleButton | Qt::LeftButton)))
        return;
    m_panning = false;
    if (m_spaceHeld)
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

void TDsnStage::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Space arms panning; auto-repeat and a second press change nothing.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat() && !m_spaceHeld) {
            m_spaceHeld = true;
            if (!m_panning)
                setCursor(Qt::OpenHandCursor);
        }
        // Space is consumed on every press, auto-repeats included, so QWidget never sees it.
        return;
    }
    QWidget::keyPressEvent(event);
}

void TDsnStage::keyReleaseEvent(QKeyEvent* event)
{
    // A Space release disarms panning whatever modifiers are held.
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat()) {
            m_spaceHeld = false;
            if (!m_panning)
                unsetCursor();
        }
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TDsnStage::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // A step per notch, about the pointer; finer wheels add up to a notch.
        m_wheelSteps += angle.y() / 120.0;
        while (std::abs(m_wheelSteps) >= 1) {
            const bool in = m_wheelSteps > 0;
            m_wheelSteps += in ? -1 : 1;
            zoomTo(ViewTransform::stepFrom(m_view.scale, in), event->position());
        }
        event->accept();
        return;
    }
    // Pixel deltas are used as they are; otherwise each notch scrolls 60 view pixels. The sign is
    // flipped so that wheeling up moves toward the top.
    QPointF delta = !event->pixelDelta().isNull() ? QPointF(-event->pixelDelta())
                                                  : QPointF(-angle) / 120.0 * kWheelScroll;
    if (event->modifiers() & Qt::ShiftModifier)
        delta = QPointF(delta.y() ? delta.y() : delta.x(), 0);
    scrollByView(delta);
    event->accept();
}

void TDsnStage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bars and the origin clamp depend on the widget's size.
    updateScrollBars();
}

bool TDsnStage::event(QEvent* event)
{
    // An object with a hint of its own shows it; elsewhere the area's hint.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const CampsiteObject* object =
            m_document ? m_document->layout().objectAt(toLayout(help->pos())) : nullptr;
        // When neither the object nor the stage has a hint, any tooltip showing is hidden.
        const QString hint = object && !object->hint().isEmpty() ? object->hint() : toolTip();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), screenfulOf(hint), this); // never megabytes
        // The tooltip event is consumed here in every case.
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
        // Outlines are stored in layout coordinates and mapped to the view at each paint.
        for (const QRect& outline : m_outlines)
            painter.drawRect(toView(outline));
    }
}

void TDsnStage::paintHandles(QPainter& painter)
{
    if (!m_document || m_document->selectedObjects().isEmpty())
        return;
    // Black while one object is selected (the handles are active), grey for
    // more; drawn in one go, since a select-all may give thousands. Handles
    // keep their size in screen pixels at every zoom.
    const QList<CampsiteObject*>& selected = m_document->selectedObjects();
    const QRect shown = rect();
    QList<QRect> handles;
    handles.reserve(selected.size() * qsizetype(GrabHandles::kAll.size()));
    for (const CampsiteObject* object : selected) {
        const QRect onScreen = toView(object->geometry);
        // Objects whose rectangle, grown by one handle size, misses the widget are skipped;
        // handles straddle the object's edges.
        if (!onScreen
                 .adjusted(-GrabHandles::kSize, -GrabHandles::kSize, GrabHandles::kSize,
                           GrabHandles::kSize)
                 .intersects(shown))
            continue;
        for (GrabHandles::Handle handle : GrabHandles::kAll)
            if (const QRect square = GrabHandles::handleRect(onScreen, handle);
                square.intersects(shown))
                handles.append(square);
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(selected.size() == 1 ? QColor(Qt::black) : QColor(128, 128, 128));
    painter.drawRects(handles.constData(), int(handles.size()));
    painter.restore();
}

void TDsnStage::paintContent(QPainter& painter, const QRect& clip)
{
    // Only the exposed rectangle is filled; the bevel below is drawn along the whole edge and
    // clipped to the exposed region.
    painter.fillRect(clip, m_color);
    // A raised bevel, as the panel it stands for.
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());

    // The caption and the objects in layout coordinates, through the view.
    painter.save();
    // The clip is mapped to layout coordinates before any transform is set, for the index query
    // and the per-object test.
    const QRect layoutClip = m_view.toLayout(clip);
    // At the default view no transform is applied, and painting goes straight into widget
    // coordinates.
    if (m_view != ViewTransform{}) {
        // Intersected in device coordinates before scaling, so the scaled drawing stays within the
        // exposed rectangle.
        painter.setClipRect(clip, Qt::IntersectClip);
        painter.scale(m_view.scale, m_view.scale);
        painter.translate(-m_view.origin);
    }
    painter.setFont(font());
    painter.setPen(Qt::black);
    // The caption is centred in the area rectangle in layout coordinates, so it moves and scales
    // with the view.
    painter.drawText(areaRect(), Qt::AlignCenter, m_caption);
    if (!m_document) {
        painter.restore();
        return;
    }
    // Only the objects the index finds there, in creation order; in design
    // mode a label without text shows its outline above them all.
    const CampsiteLayout& layout = m_document->layout();
    QList<QRect> outlines;
    // A run that draws nothing adds just one outline, its first object's reachable rectangle, and
    // only in design view.
    for (const SpatialIndex::Run& run : layout.runsOverlapping(layoutClip)) {
        if (run.drawsNothing) {
            if (m_designView)
                outlines.append(CampsiteLayout::reachableRect(layout.at(run.first)));
            continue;
        }
        // last() is inclusive.
        for (int i = run.first; i <= run.last(); ++i) {
            const CampsiteObject& object = layout.at(i);
            // A run can overlap the clip only in part, so each object is tested on its own.
            if (layoutClip.intersects(object.geometry))
                m_painter.paintObject(painter, object, m_color);
            if (m_designView && object.isLabel() && !object.hasCaption())
                outlines.append(CampsiteLayout::reachableRect(object));
        }
    }
    painter.restore();
    if (outlines.isEmpty())
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // Consecutive equal outlines are drawn once. The one-pixel shrink keeps the drawn rectangle
    // within the outline, since drawRect with a one-pixel pen covers one pixel more.
    for (qsizetype i = 0; i < outlines.size(); ++i)
        if (i == 0 || outlines[i] != outlines[i - 1])
            painter.drawRect(toView(outlines[i]).adjusted(0, 0, -1, -1));
    painter.restore();
}
