#pragma once

#include "campsite/core/campsitelayout.h"
#include "campsite/core/layoutpainter.h"
#include "campsite/core/viewtransform.h"

#include <QColor>
#include <QList>
#include <QPen>
#include <QWidget>

#include <cmath>
#include <optional>

class CampsiteDocument;
struct LayoutChange;
class QScrollBar;

/// The layout area: a panel that shows the campsite document's objects over
/// its own colour and centred caption, with the grab handles of the selected
/// objects and the outlines of a drag. It follows the document's signals. A
/// designer takes its mouse and keys (as an event filter) while in design
/// mode; otherwise the objects are inert pictures and labels.
///
/// The area shows the layout through a ViewTransform, its zoom and scroll
/// position: objects keep layout coordinates, and everything that meets the
/// pointer or the screen maps through transform(). The area's own rectangle
/// in layout coordinates is (0, 0) and its size; scroll bars appear while the
/// campsite (that rectangle and every object's) is larger than the view.
class TDsnStage : public QWidget {
    Q_OBJECT
public:
    /// The drag outlines' look and the snap grid.
    struct RubberbandSettings {
        QColor Color{128, 128, 128};
        int PenWidth = 2;
        int MoveWidth = 8;  ///< horizontal grid step
        int MoveHeight = 8; ///< vertical grid step
    } Rubberband;

    explicit TDsnStage(QWidget* parent = nullptr);
    ~TDsnStage() override;

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    /// The campsite shown; repainted whenever its objects or selection change.
    void setDocument(const CampsiteDocument* document);
    const CampsiteDocument* document() const { return m_document; }

    /// Where the layout rectangle \a layoutRect lies on the area, in its pixels.
    QRect viewRect(const QRect& layoutRect) const;
    /// The topmost object under \a point of the area, or nullptr.
    const CampsiteObject* objectAtView(QPoint point) const;
    /// Brings \a layoutRect into sight, as far as the area allows.
    void reveal(const QRect& layoutRect);

    /// Asks the designer to select \a object alone (a screen reader's "select").
    void requestSelection(const CampsiteObject* object) { emit selectionRequested(object); }
    /// Gives the focus to the next (or previous) control of the window, as Tab
    /// does elsewhere: Ctrl+Tab leaves the area, whose Tab walks its objects.
    void leaveByTab(bool forward) { focusNextPrevChild(forward); }

signals:
    void selectionRequested(const CampsiteObject* object);

public:
    /// Outlines drawn over everything while a drag lasts; none to end it.
    void setOutlines(const QList<QRect>& outlines, const QPen& pen);
    /// In design mode a label without text shows an outline where it can be taken.
    void setDesignView(bool on);

    /// Draws the area's colour, caption and the objects that meet \a clip (view pixels).
    void paintContent(QPainter& painter, const QRect& clip);

    // The view.
    const ViewTransform& transform() const { return m_view; }
    /// The layout pixel under the view pixel \a view.
    QPoint toLayout(QPointF view) const { return m_view.toLayoutPoint(view); }
    QRect toView(const QRect& layout) const { return m_view.toView(layout); }
    /// The part of the widget that shows the layout: all of it but the scroll bars.
    QRect viewport() const;
    /// The area's own rectangle, in layout coordinates.
    QRect areaRect() const { return QRect(QPoint(0, 0), size()); }
    /// The part of the area that the view shows, in layout coordinates.
    QRect visibleArea() const;
    /// The area's rectangle united with every object's drawn rectangle.
    QRect campsiteRect() const;
    /// The percentage shown, rounded: "100%".
    int zoomPercent() const { return int(std::lround(m_view.scale * 100)); }

    /// Zooms to \a scale (held within the steps' range) keeping the layout
    /// point under the view point \a anchor where it is.
    void zoomTo(double scale, QPointF anchor);
    /// One step in or out about the view's centre.
    void zoomIn();
    void zoomOut();
    /// 100 % with the layout's origin at the area's top-left corner: the view at start.
    void resetZoom();
    /// The whole campsite in the view, as large as it fits.
    void zoomToFit();
    /// Scrolls by \a delta view pixels, within the campsite.
    void scrollByView(QPointF delta);
    /// Whether \a event belongs to panning (middle button, or left with Space
    /// held), which the area handles itself in every mode.
    bool isPanEvent(const QEvent* event) const;

signals:
    /// The zoom or the scroll position changed.
    void viewChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class StageAccessible;

    void setView(const ViewTransform& view);
    /// The origin held so that the campsite stays within reach; scroll bars follow.
    void updateScrollBars();
    void scrollBarMoved();
    void layoutChanged(const LayoutChange& change);

    void paintHandles(QPainter& painter);
    /// Tells a screen reader which object is the current one now.
    void announceSelection();

    QString m_caption;
    QColor m_color{0, 255, 0};
    const CampsiteDocument* m_document = nullptr;
    QList<QRect> m_outlines;
    QPen m_outlinePen;
    bool m_designView = false;
    LayoutPainter m_painter;

    ViewTransform m_view;
    QScrollBar* m_horizontal;
    QScrollBar* m_vertical;
    bool m_updatingBars = false;
    /// Edges in 64 bits: an object may reach past the end of the coordinates' range.
    struct Extent {
        double left, top, right, bottom;
    };
    Extent campsiteExtent() const;
    mutable std::optional<Extent> m_contentBounds; ///< the objects' drawn rectangles united
    double m_wheelSteps = 0;                       ///< Ctrl+wheel turns not yet a step
    bool m_spaceHeld = false;
    bool m_panning = false;
    QPointF m_panFrom;
    /// Whether a screen reader ever asked for the area: only then are its children kept up.
    bool m_accessibleMade = false;
};
