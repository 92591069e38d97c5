/*
 * Drives the designer on a stage: in design mode an event filter takes the stage's mouse and key
 * events and turns them into gestures for placing a palette template, banding a selection, moving
 * the selection or resizing through a grab handle. A press picks the gesture and records its start
 * in layout coordinates snapped to the grid; moves and an edge-scroll timer update the current
 * point and the outlines on the stage; the release commits to the document. Actions that would
 * change the document mid-drag either end the gesture first or wait for it. Keys add clipboard,
 * undo, Tab walking and arrow nudges.
 */
#include "campsite/dsn8register.h"

#include "campsite/arrowbutton.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/core/gridrules.h"
#include "campsite/dsnbutton.h"
#include "campsite/dsnpanel.h"
#include "campsite/dsnstage.h"
#include "campsite/layouttransfer.h"
#include "common/errorreport.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

TDsn8Register::TDsn8Register(CampsiteDocument* document, TDsnStage* stage, TDsnPanel* panel,
                             TArrowButton* arrow, TemplateLookup findTemplate, QObject* parent)
    : QObject(parent), m_document(document), m_stage(stage), m_panel(panel), m_arrow(arrow),
      m_findTemplate(std::move(findTemplate)), m_edgeScroll(new QTimer(this))
{
    // The filter lets eventFilter see stage events before the stage does.
    stage->installEventFilter(this);
    // A drag held at the view's edge scrolls on while it stays there.
    m_edgeScroll->setInterval(30);
    connect(m_edgeScroll, &QTimer::timeout, this, &TDsn8Register::scrollAtEdge);
    // Stage-side requests are honoured only in design mode and not in the middle of a gesture.
    connect(stage, &TDsnStage::selectionRequested, this, [this](const CampsiteObject* object) {
        if (m_designMode && m_gesture == Gesture::None)
            selectAlone(object);
    });
    // Pressing the arrow drops the template, so the next left press bands or moves instead of
    // placing.
    connect(arrow, &QAbstractButton::pressed, this, [this] { m_template = nullptr; });
}

TDsn8Register::~TDsn8Register() = default;

void TDsn8Register::setPaletteEnabled(bool enabled)
{
    for (QAbstractButton* button : m_panel->buttons()) {
        button->setEnabled(enabled);
        if (auto* palette = qobject_cast<TDsnButton*>(button)) {
            // Dropping the old connection first keeps repeated enabling from running the handler
            // twice per press; only TDsnButton buttons get one.
            disconnect(palette, &QAbstractButton::pressed, this, nullptr);
            if (enabled)
                connect(palette, &QAbstractButton::pressed, this,
                        [this, palette] { paletteButtonPressed(palette); });
        }
    }
}

void TDsn8Register::paletteButtonPressed(QObject* button)
{
    // The cast holds because only TDsnButton presses are connected here; with no lookup or no
    // match the template becomes null.
    const auto* palette = static_cast<TDsnButton*>(button);
    m_template = m_findTemplate ? m_findTemplate(palette->GeneName) : nullptr;
    // A button whose template is missing sends the palette back to the arrow,
    // once its own press has been handled.
    if (!m_template)
        QMetaObject::invokeMethod(this, &TDsn8Register::returnToArrow, Qt::QueuedConnection);
}

void TDsn8Register::returnToArrow()
{
    m_template = nullptr;
    if (m_designMode)
        m_arrow->setChecked(true);
}

void TDsn8Register::setDesignMode(bool on)
{
    // A repeated call does nothing, so the signal fires only on a real change.
    if (on == m_designMode)
        return;
    m_designMode = on;
    // Ending any gesture first keeps a drag from outliving the mode.
    cancelGesture();
    m_stage->setDesignView(on);
    if (on) {
        m_stage->setFocus(Qt::OtherFocusReason);
        setPaletteEnabled(true);
        m_arrow->setChecked(true);
        emit designModeChanged(true);
    } else {
        setPaletteEnabled(false);
        m_template = nullptr;
        emit designModeChanged(false);
        m_document->clearSelection();
        m_stage->unsetCursor();
    }
}

void TDsn8Register::cancelGesture()
{
    m_gesture = Gesture::None;
    m_resizing = {};
    m_edgeScroll->stop();
    m_stage->setOutlines({}, {});
}

bool TDsn8Register::handlesActive() const
{
    // Handles take presses only when exactly one object is selected; handleRects and handleAt
    // still cover every selected object.
    return m_document->selectedObjects().size() == 1;
}

QList<QRect> TDsn8Register::handleRects() const
{
    QList<QRect> rects;
    // Handle rectangles are in view coordinates, from each object's geometry mapped to the view.
    for (const CampsiteObject* object : m_document->selectedObjects())
        for (GrabHandles::Handle handle : GrabHandles::kAll)
            rects.append(GrabHandles::handleRect(m_stage->toView(object->geometry), handle));
    return rects;
}

TDsn8Register::HandleHit TDsn8Register::handleAt(QPoint point) const
{
    // Handles of later selected objects lie above those of earlier ones.
    const auto& selected = m_document->selectedObjects();
    // The first hit from the end wins; with none, the returned hit has a null object.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        if (auto handle = GrabHandles::handleAt(m_stage->toView((*it)->geometry), point))
            return {*it, *handle};
    return {};
}

QPoint TDsn8Register::confinedView(QPointF position) const
{
    // The pointer is kept inside the view while a button is held.
    const QPoint p = position.toPoint();
    const QRect view = m_stage->viewport();
    // Example with a 300-pixel-wide view: x -5 becomes 0 and x 400 becomes 299; the max with 0
    // keeps the range valid for an empty view.
    return {std::clamp(p.x(), 0, std::max(0, view.width() - 1)),
            std::clamp(p.y(), 0, std::max(0, view.height() - 1))};
}

QPoint TDsn8Register::confined(QPointF position) const
{
    return m_stage->toLayout(confinedView(position));
}

QPoint TDsn8Register::fromHandle(QPointF position) const
{
    // The pointer's layout offset from the grabbed handle's top-left, floored; only the difference
    // of two such offsets is used, as the resize delta.
    const QPointF offset =
        m_stage->transform().toLayout(QPointF(confinedView(position))) - m_handleOrigin;
    return {int(std::floor(offset.x())), int(std::floor(offset.y()))};
}

void TDsn8Register::scrollAtEdge()
{
    if (m_gesture == Gesture::None) {
        m_edgeScroll->stop();
        return;
    }
    // As far as the pointer lies beyond the edge (or within a few pixels of
    // it), up to a limit per tick.
    constexpr int kMargin = 8, kMostPerTick = 40;
    const QRect view = m_stage->viewport();
    // Example with width 500: 3 gives -5, -100 is held to -40, 495 gives 4 and 600 is held to 40;
    // anything in between gives 0.
    const auto beyond = [](double at, int size) {
        if (at < kMargin)
            return std::max(-double(kMostPerTick), at - kMargin);
        if (at >= size - kMargin)
            return std::min(double(kMostPerTick), at - (size - kMargin) + 1);
        return 0.0;
    };
    const QPointF delta(beyond(m_pointer.x(), view.width()), beyond(m_pointer.y(), view.height()));
    const QPointF before = m_stage->transform().origin;
    if (!delta.isNull())
        m_stage->scrollByView(delta);
    // An unchanged origin means nothing to scroll or no room left, so the timer stops until the
    // next move starts it.
    if (m_stage->transform().origin == before) {
        m_edgeScroll->stop();
        return;
    }
    // The same view point now lies over other layout, so the drag is recomputed from it.
    dragTo(m_pointer, m_pointerModifiers);
}

QPoint TDsn8Register::snapped(QPoint position) const
{
    return snapToGrid(position, m_stage->Rubberband.MoveWidth, m_stage->Rubberband.MoveHeight);
}

bool TDsn8Register::eventFilter(QObject* watched, QEvent* event)
{
    // Outside design mode, or for other objects, events pass on untouched.
    if (watched != m_stage || !m_designMode)
        return QObject::eventFilter(watched, event);
    // Only the mouse and the keys are the designer's; the area asks about them while it
    // is whole (other events also come while it is being destroyed).
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Events the stage uses for panning stay with it.
        if (m_stage->isPanEvent(event))
            return QObject::eventFilter(watched, event);
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    // Mouse events are always consumed; key events only when their handler used them, so others
    // keep their default handling.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // no meaning of its own: a press
        mousePress(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        mouseMove(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        mouseRelease(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        return keyRelease(static_cast<QKeyEvent*>(event));
    default:
        return QObject::eventFilter(watched, event);
    }
}

void TDsn8Register::mousePress(QMouseEvent* event)
{
    // A second button pressed during a gesture is ignored.
    if (m_gesture != Gesture::None)
        return;
    m_stage->setFocus(Qt::MouseFocusReason);
    const QPoint position = confined(event->position());
    const bool left = event->button() == Qt::LeftButton;
    if (!left && event->button() != Qt::RightButton)
        return;
    // Escape later puts this selection back.
    m_selectionBeforePress = m_document->selectedObjects();
    m_outlinesHidden = false;

    // The grab handles lie above the objects and take presses on them first.
    if (const HandleHit hit = handleAt(confinedView(event->position())); hit.object) {
        // A press on a handle never falls through to the object beneath, even when the handle is
        // inactive.
        if (!left || !handlesActive())
            return; // inactive handles ignore the mouse
        m_gesture = Gesture::Resizing;
        m_resizing = hit;
        m_resizeFrom = hit.object->geometry;
        // The layout point of the grabbed handle's top-left corner, from which fromHandle
        // measures.
        m_handleOrigin = m_stage->transform().toLayout(
            QPointF(GrabHandles::handleRect(m_stage->toView(m_resizeFrom), hit.handle).topLeft()));
        m_start = snapped(fromHandle(event->position()));
        m_current = m_start;
        showOutlines();
        return;
    }

    CampsiteObject* hit = m_document->layout().objectAt(position);
    // A right press starts no gesture: it selects an unselected object under it alone and keeps an
    // existing selection.
    if (!left) {
        if (hit && !m_document->isSelected(hit))
            m_document->setSelection({hit});
        return;
    }
    m_start = snapped(position);
    m_current = m_start;
    // A template always places; Ctrl or empty space bands; Shift toggles without a gesture; a
    // plain press moves, first selecting the object alone unless already selected, so dragging
    // part of a selection moves all of it.
    if (m_template) {
        m_gesture = Gesture::Placing;
    } else if ((event->modifiers() & Qt::ControlModifier) || !hit) {
        m_gesture = Gesture::Banding;
    } else if (event->modifiers() & Qt::ShiftModifier) {
        m_document->toggleSelected(hit);
        return;
    } else {
        if (!m_document->isSelected(hit))
            m_document->setSelection({hit});
        m_gesture = Gesture::Moving;
    }
    showOutlines();
}

void TDsn8Register::mouseMove(QMouseEvent* event)
{
    if (m_gesture == Gesture::None) {
        // With no gesture, moves only set the cursor over active handles.
        const HandleHit hit = handlesActive() ? handleAt(event->position().toPoint()) : HandleHit{};
        if (hit.object)
            m_stage->setCursor(GrabHandles::cursorShape(hit.handle));
        else
            m_stage->unsetCursor();
        return;
    }
    // Kept for the edge-scroll timer, which replays the drag from the last pointer.
    m_pointer = event->position();
    m_pointerModifiers = event->modifiers();
    dragTo(m_pointer, m_pointerModifiers);
    if (!m_edgeScroll->isActive())
        m_edgeScroll->start();
}

void TDsn8Register::dragTo(QPointF position, Qt::KeyboardModifiers modifiers)
{
    // Resizing measures from the grabbed handle, the other gestures from the confined pointer;
    // both snap to the grid.
    m_current = snapped(m_gesture == Gesture::Resizing ? fromHandle(position) : confined(position));
    // Shift while moving hides the outlines, and a release with Shift held moves nothing.
    m_outlinesHidden = m_gesture == Gesture::Moving && (modifiers & Qt::ShiftModifier);
    showOutlines();
}

void TDsn8Register::showOutlines()
{
    QList<QRect> outlines;
    if (!m_outlinesHidden) {
        switch (m_gesture) {
        case Gesture::Banding:
            // The band gets its own dotted pen and is the only outline.
            m_stage->setOutlines({QRect(m_start, m_current).normalized()},
                                 QPen(QColor(128, 0, 0), 1, Qt::DotLine));
            return;
        case Gesture::Placing:
            outlines.append(placementRect());
            break;
        case Gesture::Moving:
            for (const CampsiteObject* object : m_document->selectedObjects())
                outlines.append(object->geometry.translated(m_current - m_start));
            break;
        case Gesture::Resizing:
            outlines.append(resizedRect());
            break;
        case Gesture::None:
            break;
        }
    }
    // When hidden or with no gesture the list is empty, which clears the outlines.
    m_stage->setOutlines(outlines, QPen(m_stage->Rubberband.Color, m_stage->Rubberband.PenWidth));
}

void TDsn8Register::mouseRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_gesture == Gesture::None)
        return;
    // Copied because cancelGesture resets them before the commit.
    const Gesture gesture = m_gesture;
    const HandleHit resizing = m_resizing;
    cancelGesture();
    const QPoint position = confined(event->position());
    switch (gesture) {
    case Gesture::Placing:
        m_current = snapped(position);
        // Copying the template may run out of memory: the error box says so,
        // nothing is placed and the palette returns to the arrow all the same.
        if (m_template)
            runHandler([&] { m_document->place(*m_template, placementRect()); });
        returnToArrow();
        break;
    case Gesture::Moving:
        if (!(event->modifiers() & Qt::ShiftModifier))
            m_document->move(m_document->selectedObjects(), snapped(position) - m_start);
        break;
    case Gesture::Banding: {
        // The band runs from the snapped start to the unsnapped release point.
        const QRect band(
            QPoint(std::min(m_start.x(), position.x()), std::min(m_start.y(), position.y())),
            QSize(std::abs(position.x() - m_start.x()), std::abs(position.y() - m_start.y())));
        m_document->setSelection(m_document->layout().objectsOverlapping(band));
        break;
    }
    case Gesture::Resizing:
        m_current = snapped(fromHandle(event->position()));
        // resizedRect reads m_resizing, so it is restored for the call and cleared after.
        m_resizing = resizing;
        m_document->resize(resizing.object, resizedRect());
        m_resizing = {};
        break;
    case Gesture::None:
        break;
    }
}

QRect TDsn8Register::placementRect() const
{
    // The two corners in either order: start (40, 30) and current (10, 50) give (10, 30) sized 30
    // by 20.
    return QRect(std::min(m_start.x(), m_current.x()), std::min(m_start.y(), m_current.y()),
                 std::abs(m_current.x() - m_start.x()), std::abs(m_current.y() - m_start.y()));
}

QRect TDsn8Register::resizedRect() const
{
    return GrabHandles::resized(m_resizeFrom, m_resizing.handle, m_current - m_start);
}

QPoint TDsn8Register::stepInsideArea(QPoint step) const
{
    const QList<CampsiteObject*>& selected = m_document->selectedObjects();
    // The selection's bounds in 64 bits, negative sizes taken as zero; the caller only passes a
    // non-empty selection.
    qint64 left = std::numeric_limits<qint64>::max(), top = left;
    qint64 right = std::numeric_limits<qint64>::min(), bottom = right;
    for (const CampsiteObject* object : selected) {
        const QRect& r = object->geometry;
        left = std::min<qint64>(left, r.x());
        top = std::min<qint64>(top, r.y());
        right = std::max<qint64>(right, qint64(r.x()) + std::max(0, r.width()));
        bottom = std::max<qint64>(bottom, qint64(r.y()) + std::max(0, r.height()));
    }
    // Never further out than it is already; up to the edge otherwise.
    const auto limit = [](qint64 step, qint64 low, qint64 high, qint64 size) {
        // Example: left edge 20 with step -40 gives -20; left edge -5 gives 0, so nothing goes
        // further out; right edge 490 on a 500-wide stage turns +40 into +10.
        if (step < 0)
            return std::max(step, std::min<qint64>(0, -low));
        return std::min(step, std::max<qint64>(0, size - high));
    };
    return QPoint(int(limit(step.x(), left, right, m_stage->width())),
                  int(limit(step.y(), top, bottom, m_stage->height())));
}

bool TDsn8Register::keyPress(QKeyEvent* event)
{
    // The keypad flag is dropped so keypad keys act like the main ones.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        // Without a gesture Escape isn't used and goes on to others.
        if (m_gesture == Gesture::None)
            return false;
        cancelGesture();
        // Also undoes the selection change the press itself made.
        m_document->setSelection(m_selectionBeforePress);
        return true;
    }
    if (key == Qt::Key_Insert && modifiers == Qt::NoModifier) {
        // The keyboard's placement: the chosen palette object at its natural size in the
        // area's top-left corner, selected, so that the arrow keys take it on from there.
        if (m_gesture == Gesture::None && m_template) {
            // As with the mouse: a failed copy is reported and places nothing.
            runHandler([this] { m_document->place(*m_template, QRect()); });
            returnToArrow();
        }
        return true;
    }
    if (modifiers & Qt::ControlModifier) {
        const bool shift = modifiers & Qt::ShiftModifier;
        switch (key) {
        case Qt::Key_C:
            runHandler([this] { LayoutTransfer(*m_document).copy(); });
            return true;
        case Qt::Key_X:
            // A cut removes objects, so any drag ends first.
            cancelGesture();
            runHandler([this] { LayoutTransfer(*m_document).cut(); });
            return true;
        case Qt::Key_V:
            // Paste goes into the visible area and waits for a gesture to end.
            if (m_gesture == Gesture::None)
                runHandler([this] { LayoutTransfer(*m_document).paste(m_stage->visibleArea()); });
            return true;
        case Qt::Key_A:
            selectAll();
            return true;
        case Qt::Key_Z:
        case Qt::Key_Y:
            // Ctrl+Z undoes; Ctrl+Shift+Z, Ctrl+Y and Ctrl+Shift+Y redo.
            if (shift || key == Qt::Key_Y)
                redo();
            else
                undo();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Ctrl+Tab leaves the area, whose Tab walks the objects, as in a text editor.
            m_stage->leaveByTab(key == Qt::Key_Tab && !shift);
            return true;
        default:
            return false;
        }
    }
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(modifiers & Qt::AltModifier)) {
        if (m_document->layout().isEmpty())
            return false; // nothing to walk: Tab moves on, as anywhere else
        if (m_gesture == Gesture::None)
            selectNeighbour(key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        return true;
    }
    QPoint step;
    const bool fine = modifiers & Qt::ShiftModifier;
    // Shift nudges by one pixel, otherwise by a grid step.
    const int across = fine ? 1 : m_stage->Rubberband.MoveWidth;
    const int down = fine ? 1 : m_stage->Rubberband.MoveHeight;
    switch (key) {
    case Qt::Key_Left:
        step = {-across, 0};
        break;
    case Qt::Key_Right:
        step = {across, 0};
        break;
    case Qt::Key_Up:
        step = {0, -down};
        break;
    case Qt::Key_Down:
        step = {0, down};
        break;
    default:
        return false;
    }
    // Arrow keys are consumed even when nothing moves.
    if (m_gesture == Gesture::None && !m_document->selectedObjects().isEmpty())
        m_document->move(m_document->selectedObjects(), stepInsideArea(step));
    return true;
}

bool TDsn8Register::keyRelease(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Delete)
        return false;
    // Delete acts on release and ignores auto-repeat releases, so holding the key deletes once.
    if (!event->isAutoRepeat() && !m_document->selectedObjects().isEmpty()) {
        // A drag whose objects go away (DELETE released while the button is held) ends here.
        cancelGesture();
        m_document->remove(m_document->selectedObjects(), CampsiteDocument::Removal::Delete);
    }
    return true;
}

void TDsn8Register::undo()
{
    // A gesture's start and outlines would refer to the state before the undo.
    cancelGesture();
    m_document->undoStack()->undo();
}

void TDsn8Register::redo()
{
    cancelGesture();
    m_document->undoStack()->redo();
}

void TDsn8Register::selectAll()
{
    if (m_gesture == Gesture::None)
        m_document->selectAll();
}

void TDsn8Register::selectNeighbour(bool forward)
{
    const CampsiteLayout::Objects& objects = m_document->layout().objects();
    const QList<CampsiteObject*>& selected = m_document->selectedObjects();
    // Starting before the first or past the last makes Tab with no selection pick the first object
    // and Shift+Tab the last; a selected object not found in the layout counts as none.
    qsizetype index = forward ? -1 : qsizetype(objects.size());
    if (!selected.isEmpty()) {
        const CampsiteObject* current = selected.constLast();
        const auto at = std::find_if(objects.begin(), objects.end(),
                                     [current](const auto& each) { return each.get() == current; });
        if (at != objects.end())
            index = at - objects.begin();
    }
    const qsizetype count = qsizetype(objects.size());
    // Example with 5 objects: forward from 4 gives (5 + 5) % 5 = 0, backward from 0 gives (-1 + 5)
    // % 5 = 4. A count of zero would divide by zero; keyPress checks for an empty layout first.
    index = ((forward ? index + 1 : index - 1) + count) % count; // round, as a list's Tab does
    selectAlone(objects[size_t(index)].get());
}

void TDsn8Register::selectAlone(const CampsiteObject* object)
{
    // The layout owns its objects; the selection holds them as they are.
    auto* chosen = const_cast<CampsiteObject*>(object);
    m_document->setSelection({chosen});
    // Scrolls the view to show the chosen object's reachable rectangle.
    m_stage->reveal(CampsiteLayout::reachableRect(*chosen));
}
