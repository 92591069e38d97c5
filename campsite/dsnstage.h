#pragma once

#include "campsite/core/campsitelayout.h"
#include "campsite/core/layoutpainter.h"

#include <QColor>
#include <QList>
#include <QPen>
#include <QWidget>

class CampsiteDocument;

/// The layout area: a panel that shows the campsite document's objects over
/// its own colour and centred caption, with the grab handles of the selected
/// objects and the outlines of a drag. It follows the document's signals. A
/// designer takes its mouse and keys (as an event filter) while in design
/// mode; otherwise the objects are inert pictures and labels.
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

    /// Draws the area's colour, caption and the objects that meet \a clip.
    void paintContent(QPainter& painter, const QRect& clip);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class StageAccessible;

    void paintHandles(QPainter& painter);
    void paintEmptyLabelOutline(QPainter& painter, const CampsiteObject& label);
    /// Tells a screen reader which object is the current one now.
    void announceSelection();

    QString m_caption;
    QColor m_color{0, 255, 0};
    const CampsiteDocument* m_document = nullptr;
    QList<QRect> m_outlines;
    QPen m_outlinePen;
    bool m_designView = false;
    LayoutPainter m_painter;
    /// Whether a screen reader ever asked for the area: only then are its children kept up.
    bool m_accessibleMade = false;
};
