#include "roster/suggestioncombo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <utility>

namespace {

/// The box as a screen reader sees it (see the class's comment).
class AccessibleSuggestionCombo final : public QAccessibleWidget {
public:
    explicit AccessibleSuggestionCombo(SuggestionCombo* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    SuggestionCombo* combo() const { return static_cast<SuggestionCombo*>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) && combo()->label()) {
            if (QAccessibleInterface* label =
                    QAccessible::queryAccessibleInterface(combo()->label()))
                found.append({label, QAccessible::Label});
        }
        return found;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    /// The text is the line edit's: read and edited through its interfaces.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface || type == QAccessible::EditableTextInterface) {
            if (QAccessibleInterface* edit =
                    QAccessible::queryAccessibleInterface(combo()->lineEdit()))
                return edit->interface_cast(type);
        }
        return QAccessibleWidget::interface_cast(type);
    }
};

QAccessibleInterface* suggestionComboFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("SuggestionCombo") && object && object->isWidgetType())
        return new AccessibleSuggestionCombo(static_cast<SuggestionCombo*>(object));
    return nullptr;
}

} // namespace

SuggestionCombo::SuggestionCombo(const QStringList& items, QWidget* parent) : QComboBox(parent)
{
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(&suggestionComboFactory);
        return true;
    }();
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
    // The line edit is no node of its own: its changes are the box's value.
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
        QAccessibleValueChangeEvent event(this, text);
        QAccessible::updateAccessibility(&event);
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
