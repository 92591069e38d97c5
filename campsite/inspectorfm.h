#pragma once

#include "campsite/core/inspectorrows.h"

#include <QWidget>

class QLineEdit;
class QTableWidget;

/// The inspector's tool window: a grid of property names and values with one
/// edit box over the value cell being edited. A typed value is entered when
/// Enter is pressed in the box, when the box loses the focus or when the
/// window stops being the active one; Escape ends the edit without applying it.
class TInspectorFm : public QWidget {
    Q_OBJECT
public:
    /// How the window looks: its caption, place, headings and column widths.
    struct Look {
        QString caption;
        QRect position;
        bool stayOnTop = true;
        QString propertyHeading;
        QString valueHeading;
        int propertyWidth = 80;
        int valueWidth = 100;
    };

    TInspectorFm(const Look& look, QWidget* owner);
    ~TInspectorFm() override;

    /// One row per property after the heading row. The edit box stays over the
    /// property being edited (showing its new value, not taking the focus) if
    /// it is still among the rows; otherwise it is put away.
    void fill(const QList<InspectorRows::Row>& rows);

    QTableWidget* grid() const { return m_grid; }
    QLineEdit* editBox() const { return m_edit; }
    /// The property whose value the edit box shows; empty when none is edited.
    QString editedProperty() const { return m_editing; }
    /// Starts editing the row \a row: the edit box over its value cell, with
    /// all its text selected, and the focus.
    void editRow(int row);

signals:
    /// The user entered \a text for \a property.
    void valueEntered(const QString& property, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeEditBox(int row);
    void parkEditBox();
    void followEditedRow();
    void applyEdit();
    /// Escape: the edit ends without applying, and the grid has the focus again.
    void cancelEdit();

    QTableWidget* m_grid;
    QLineEdit* m_edit;
    QList<InspectorRows::Row> m_rows;
    QString m_editing;
    bool m_applying = false;
};
