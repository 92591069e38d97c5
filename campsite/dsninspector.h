#pragma once

#include "campsite/inspectorfm.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class CampsiteDocument;
class QWidget;

/// The property inspector: while design mode is on it shows the "Object
/// Inspector" tool window listing the caption, height, left, top and width of
/// the document's selected objects, and applies the values the user types to
/// all of them. It follows the document's signals.
class TDsnInspector : public QObject {
    Q_OBJECT
public:
    TDsnInspector(CampsiteDocument* document, QWidget* window);
    ~TDsnInspector() override;

    //: The title of the tool window that lists the selected objects' properties.
    QString Caption = tr("Object Inspector");
    QRect Position{15, 50, 230, 400};
    bool StayOnTop = true;
    //: The heading of the inspector's column of property names, 80 pixels wide.
    QString PropCp = tr("Properties");
    //: The heading of the inspector's column of values, 100 pixels wide.
    QString ValueCp = tr("Values");
    int PropWid = 80;
    int ValueWid = 100;

    /// The tool window while design mode is on, else nullptr.
    TInspectorFm* form() const { return m_form; }

    /// Opens the tool window at Position (on) or destroys it (off). Where
    /// Position does not lie wholly on the screen's available area, the window
    /// goes the least distance that puts it there.
    void designModeChanged(bool on);

    /// Makes the tool window keep clear of \a widget (the palette) where it
    /// can, from now on; nullptr: Position as it is.
    void keepClearOf(QWidget* widget);

    /// Applies \a text to \a property of every selected object, in selection
    /// order, as one step of the document's history; then refills the grid.
    /// A text that is no integer fails with "<text> is illegal (<property>)".
    void apply(const QString& property, const QString& text);

private:
    void refill();
    void place();

    CampsiteDocument* m_document;
    QWidget* m_window;
    QPointer<TInspectorFm> m_form;
    QPointer<QWidget> m_keepClear;
};
