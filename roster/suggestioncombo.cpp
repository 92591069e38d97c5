#include "roster/suggestioncombo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <utility>

SuggestionCombo::SuggestionCombo(const QStringList& items, QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(items.size());
    addItems(items);
    lineEdit()->setCompleter(nullptr);
    reset();

    connect(this, &QComboBox::activated, this, [this] {
        if (std::exchange(m_listOpen, false))
            emit fed();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!m_deleting)
            complete(text);
    });
}

void SuggestionCombo::reset()
{
    setCurrentIndex(-1);
    setEditText(initialText());
}

void SuggestionCombo::showPopup()
{
    // Opening the list takes the focus from the box for a moment, which ends
    // the edit (and may activate the item that the text names): only once the
    // list stands open does an activation count as a pick.
    QComboBox::showPopup();
    m_listOpen = true;
}

void SuggestionCombo::keyPressEvent(QKeyEvent* event)
{
    // While the list is open its keys go to the list; here the box is closed.
    m_listOpen = false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit fed();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        const QScopedValueRollback deleting(m_deleting, true);
        QComboBox::keyPressEvent(event);
        return;
    }
    default:
        QComboBox::keyPressEvent(event);
    }
}

void SuggestionCombo::focusOutEvent(QFocusEvent* event)
{
    m_listOpen = false;
    QComboBox::focusOutEvent(event);
}

void SuggestionCombo::complete(const QString& typed)
{
    if (typed.isEmpty())
        return;
    for (int i = 0; i < count(); ++i) {
        const QString item = itemText(i);
        if (item.startsWith(typed, Qt::CaseInsensitive)) {
            QLineEdit* edit = lineEdit();
            edit->setText(item);
            edit->setSelection(typed.size(), item.size() - typed.size());
            return;
        }
    }
}

void SuggestionCombo::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    m_listOpen = false;
    QComboBox::wheelEvent(event);
}
