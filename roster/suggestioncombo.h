#pragma once

#include <QComboBox>
#include <QPointer>

/// An editable drop-down of suggestions with type-ahead completion: after each
/// edit of the text field (but not after Backspace or Delete), the text is
/// completed to the first item, in list order, that begins with it (case
/// ignored), and the completed part is selected.
///
/// It offers its text (fed()) when the user picks an item from the drop-down
/// list, or presses Enter in the closed box: the text as it then stands, typed
/// or completed. The arrow keys and the wheel browse the items without
/// offering anything, and neither does leaving the box. The wheel browses only
/// while the box has the focus, so that a wheel turned in passing changes nothing.
///
/// The box keeps the keyboard focus itself (its line edit has it as focus
/// proxy), so keys arrive in keyPressEvent() before the line edit sees them.
///
/// To a screen reader it is one node: a combo box with its own name, labelled
/// by label(), whose text is the line edit's (read and edited through it); the
/// line edit is not a node of its own, so only the box holds the focus.
class SuggestionCombo : public QComboBox {
    Q_OBJECT
public:
    explicit SuggestionCombo(const QStringList& items, QWidget* parent = nullptr);

    //: Stands in an empty box of suggestions to pick from
    static QString initialText() { return tr("Suggestions"); }
    /// Shows "Suggestions" with no item selected.
    void reset();

    void showPopup() override;

    /// The label that names what the suggestions are for (the list's or memo's
    /// label); screen readers read it as the box's label.
    void setLabel(QWidget* label) { m_label = label; }
    QWidget* label() const { return m_label; }

signals:
    void fed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void complete(const QString& typed);

    QPointer<QWidget> m_label;

    /// Set while the drop-down list is open and until the next key, wheel turn or
    /// focus change on the closed box: an activation in that time is a pick from
    /// the list. QComboBox also activates on arrow keys, the wheel, Enter and
    /// leaving the box, none of which may feed.
    bool m_listOpen = false;
    /// Set while Backspace or Delete edits the text, which must not complete.
    bool m_deleting = false;
};
