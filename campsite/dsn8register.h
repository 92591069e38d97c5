#pragma once

#include "campsite/core/campsiteobject.h"
#include "campsite/core/grabhandles.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

class CampsiteDocument;
class QKeyEvent;
class QMouseEvent;
class QTimer;
class TArrowButton;
class TDsnPanel;
class TDsnStage;

/// The run-time designer of the layout area. While design mode is on it takes
/// the layout area's mouse and keys: it places copies of templates, selects,
/// moves, resizes and deletes campsite objects, snapping to the area's grid,
/// undoes and redoes. Every change goes to the campsite document, as one step
/// of its history per gesture or key.
///
/// Within design mode it is in at most one gesture at a time, started by a
/// press and ended by the release of the left button (or by Escape, which puts
/// back what the press changed).
class TDsn8Register : public QObject {
    Q_OBJECT
public:
    enum class Gesture { None, Placing, Moving, Banding, Resizing };

    /// Finds a template (a hidden prototype object) by its object name.
    using TemplateLookup = std::function<const CampsiteObject*(const QString& name)>;

    /// Designs \a document on \a stage, with the palette \a panel, whose arrow
    /// button is \a arrow.
    TDsn8Register(CampsiteDocument* document, TDsnStage* stage, TDsnPanel* panel,
                  TArrowButton* arrow, TemplateLookup findTemplate, QObject* parent = nullptr);
    ~TDsn8Register() override;

    /// Design mode. Switching it is what the design switch does, without
    /// changing the switch's look.
    bool isDesignMode() const { return m_designMode; }
    void setDesignMode(bool on);

    /// The template that the next placement copies, or nullptr (the arrow).
    const CampsiteObject* chosenTemplate() const { return m_template; }
    Gesture gesture() const { return m_gesture; }
    /// Whether the grab handles take the mouse: exactly one object is selected.
    bool handlesActive() const;
    /// The rectangles of the grab handles of the selected objects, in stacking
    /// order, in the layout area's view pixels.
    QList<QRect> handleRects() const;

    // What the window's Undo, Redo and Select All keys do in design mode, wherever the focus is.
    void undo();
    void redo();
    void selectAll();

signals:
    void designModeChanged(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paletteButtonPressed(QObject* button);
    void returnToArrow();
    void cancelGesture();
    void setPaletteEnabled(bool enabled);
    /// The pointer's view position held inside the view.
    QPoint confinedView(QPointF position) const;
    /// The layout pixel under the pointer held inside the view.
    QPoint confined(QPointF position) const;
    /// The pointer's distance from the resized handle's top-left corner, in layout pixels.
    QPoint fromHandle(QPointF position) const;
    void dragTo(QPointF position, Qt::KeyboardModifiers modifiers);
    void scrollAtEdge();
    QPoint snapped(QPoint position) const;
    QRect placementRect() const;
    QRect resizedRect() const;
    void showOutlines();
    /// The move of the selection by \a step, cut short where its bounding
    /// rectangle would leave the layout area.
    QPoint stepInsideArea(QPoint step) const;
    /// Tab's walk through the objects in creation order: the one after (or
    /// before) the current one becomes the selection, and comes into sight.
    void selectNeighbour(bool forward);
    void selectAlone(const CampsiteObject* object);

    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    bool keyPress(QKeyEvent* event);
    bool keyRelease(QKeyEvent* event);

    /// The handle under \a point of the selected objects: its object and which.
    struct HandleHit {
        CampsiteObject* object = nullptr;
        GrabHandles::Handle handle = GrabHandles::Handle::TopLeft;
    };
    HandleHit handleAt(QPoint point) const;

    CampsiteDocument* m_document;
    TDsnStage* m_stage;
    TDsnPanel* m_panel;
    TArrowButton* m_arrow;
    TemplateLookup m_findTemplate;

    bool m_designMode = false;
    const CampsiteObject* m_template = nullptr;

    Gesture m_gesture = Gesture::None;
    QList<CampsiteObject*> m_selectionBeforePress; ///< what Escape puts back
    QPoint m_start;                                ///< S: the snapped press position
    QPoint m_current;                              ///< P: the snapped pointer position
    bool m_outlinesHidden = false;                 ///< a move with Shift held shows no outlines
    HandleHit m_resizing;
    QRect m_resizeFrom;     ///< the object's rectangle when the resize began
    QPointF m_handleOrigin; ///< the handle's top-left corner, in layout coordinates
    QTimer* m_edgeScroll;
    QPointF m_pointer; ///< where the pointer was last seen during a gesture (view)
    Qt::KeyboardModifiers m_pointerModifiers;
};
