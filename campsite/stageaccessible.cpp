/*
 * Gives screen readers the layout area and the palette buttons through a factory that
 * installCampsiteAccessibility() registers once. The factory gives a TDsnStage a StageAccessible,
 * and a TDsnButton or TArrowButton a PaletteButtonAccessible. StageAccessible lists the layout's
 * objects first, by their index in the layout, and then its widget children. A child for an object
 * is made only when objectChild() is first asked for it, registered with QAccessible, and cached
 * in m_children by object pointer. forgetRemovedObjects() invalidates and deletes the children
 * whose objects have left the layout.
 */
#include "campsite/stageaccessible.h"

#include "campsite/arrowbutton.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/dsnbutton.h"
#include "campsite/dsnstage.h"

#include <QAbstractButton>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {

// A caption may run to megabytes; a screen reader is given a line's worth.
constexpr int kSpokenCaptionLength = 200;

// A caption of up to 200 characters is returned as it is; a 5000-character one gives its first 200
// characters followed by a horizontal ellipsis (U+2026), 201 in all.
QString spokenCaption(const QString& caption)
{
    if (caption.size() <= kSpokenCaptionLength)
        return caption;
    return caption.left(kSpokenCaptionLength) + QChar(0x2026);
}

/// One campsite object as a child of the layout area. It reads the object
/// afresh on every question, so it never tells of a state gone by.
class CampsiteObjectAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CampsiteObjectAccessible(TDsnStage* stage, const CampsiteObject* object)
        : m_stage(stage), m_object(object)
    {
    }

    // m_stage is a QPointer, so it turns null when the stage is destroyed; m_object turns null
    // through invalidate(). Either one makes every question below answer as for an invalid child.
    bool isValid() const override { return m_stage && m_object; }
    // Having no QObject is how StageAccessible::indexOfChild() tells an object child from a widget
    // child.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_stage ? m_stage->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_stage);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            // A label with a caption is named "name: caption", with the caption shortened by
            // spokenCaption(); any other object is named by its name alone.
            if (m_object->isLabel() && m_object->hasCaption())
                //: Said by screen readers for a label on the campsite: %1 is its name, %2 its text.
                return QCoreApplication::translate("StageAccessible", "%1: %2")
                    .arg(m_object->name(), spokenCaption(m_object->caption()));
            return m_object->name();
        case QAccessible::Description:
            return spokenCaption(m_object->hint());
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The object's reachable rectangle is mapped to stage coordinates by viewRect(), then
        // moved to screen coordinates by its top-left corner; the size is unchanged.
        const QRect onStage = m_stage->viewRect(CampsiteLayout::reachableRect(*m_object));
        return QRect(m_stage->mapToGlobal(onStage.topLeft()), onStage.size());
    }

    QAccessible::Role role() const override
    {
        return m_object && m_object->isImage() ? QAccessible::Graphic : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const CampsiteDocument* document = m_stage->document();
        state.selectable = true;
        state.focusable = true;
        state.multiSelectable = true;
        state.selected = document && document->isSelected(m_object);
        // Only the last object in the selection counts as focused, and only while the stage has
        // focus: with a selection of [a, b], b is focused and a is not.
        state.focused = state.selected && m_stage->hasFocus() &&
                        document->selectedObjects().constLast() == m_object;
        // Out of the area's sight (scrolled away, or beyond its edges): not on show.
        if (!m_stage->viewRect(CampsiteLayout::reachableRect(*m_object))
                 .intersects(m_stage->rect()))
            state.invisible = state.offscreen = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The action interface is the only extra interface offered; every other type gets nullptr.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // A screen reader's "select" or "focus" selects the object alone, as a click does.
    QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString& name) override
    {
        // Other action names, invalidated children and a stage without a document are ignored.
        if (name != setFocusAction() || !isValid() || !m_stage->document())
            return;
        m_stage->requestSelection(m_object);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Afterwards isValid() is false, so text(), rect() and state() report nothing or invalid.
    void invalidate() { m_object = nullptr; }

private:
    QPointer<TDsnStage> m_stage;
    const CampsiteObject* m_object;
};

/// A palette button: the palette is one radio group, and says so.
class PaletteButtonAccessible : public QAccessibleWidget {
public:
    explicit PaletteButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
        // Toggling the button is reported as a change of this interface.
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }
    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        // When the widget gives no accessible name, the button's own text is used.
        if (t == QAccessible::Name && text.isEmpty())
            text = button()->text();
        return text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        // A disabled button offers no action, and doAction() ignores one sent to it.
        return button()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && button()->isEnabled())
            button()->click();
    }

private:
    // The static cast holds because the factory makes this interface only for TDsnButton and
    // TArrowButton, which it passes in as QAbstractButton.
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* campsiteAccessibleFactory(const QString&, QObject* object)
{
    // Returning nullptr for any other object leaves it to the toolkit's own interfaces.
    if (auto* stage = qobject_cast<TDsnStage*>(object))
        return new StageAccessible(stage);
    if (qobject_cast<TDsnButton*>(object) || qobject_cast<TArrowButton*>(object))
        return new PaletteButtonAccessible(static_cast<QAbstractButton*>(object));
    return nullptr;
}

} // namespace

StageAccessible::StageAccessible(TDsnStage* stage) : QAccessibleWidget(stage, QAccessible::Canvas)
{
    // The flag lets of() find this interface even after no screen reader is active.
    stage->m_accessibleMade = true;
}

StageAccessible::~StageAccessible()
{
    // Every child still cached is deleted along with the area's interface.
    for (QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

StageAccessible* StageAccessible::of(TDsnStage* stage)
{
    // Without this check, queryAccessibleInterface() would make an interface through the factory
    // even when nobody listens.
    if (!stage->m_accessibleMade && !QAccessible::isActive())
        return nullptr;
    return dynamic_cast<StageAccessible*>(QAccessible::queryAccessibleInterface(stage));
}

TDsnStage* StageAccessible::stage() const
{
    return static_cast<TDsnStage*>(widget());
}

int StageAccessible::widgetChildCount() const
{
    return QAccessibleWidget::childCount();
}

int StageAccessible::objectCount() const
{
    const CampsiteDocument* document = stage()->document();
    return document ? document->layout().size() : 0;
}

// The objects come first, in creation order; the area's own scroll bars after them.
int StageAccessible::childCount() const
{
    return objectCount() + widgetChildCount();
}

QAccessibleInterface* StageAccessible::child(int index) const
{
    // With 3 objects and 2 scroll bars, indexes 0 to 2 are objects, 3 is widget child 0 and 4 is
    // widget child 1.
    const int objects = objectCount();
    if (index < 0)
        return nullptr;
    if (index >= objects)
        return QAccessibleWidget::child(index - objects);
    return objectChild(&stage()->document()->layout().at(index));
}

QAccessibleInterface* StageAccessible::objectChild(const CampsiteObject* object) const
{
    // Each object gets one registered interface, kept by its Id; later calls return that same
    // interface.
    if (const auto found = m_children.constFind(object); found != m_children.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* made = new CampsiteObjectAccessible(stage(), object);
    m_children.insert(object, QAccessible::registerAccessibleInterface(made));
    return made;
}

int StageAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Widget children carry a QObject. Their own index is shifted past the objects, so it matches
    // the numbering used by child().
    if (child && child->object()) {
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? -1 : objectCount() + index;
    }
    const CampsiteDocument* document = stage()->document();
    if (!child || !document)
        return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    // The object is found from the child's Id, then searched for linearly in the layout to get its
    // current index.
    const CampsiteObject* object = m_children.key(id, nullptr);
    if (!object)
        return -1;
    const auto& objects = document->layout().objects();
    const auto at = std::find_if(objects.begin(), objects.end(),
                                 [object](const auto& each) { return each.get() == object; });
    return at == objects.end() ? -1 : int(at - objects.begin());
}

QAccessibleInterface* StageAccessible::childAt(int x, int y) const
{
    if (QAccessibleInterface* widgetChild = QAccessibleWidget::childAt(x, y))
        return widgetChild;
    const CampsiteDocument* document = stage()->document();
    if (!document)
        return nullptr;
    // The point arrives in screen coordinates. Points outside the stage's rectangle match no
    // object.
    const QPoint onStage = stage()->mapFromGlobal(QPoint(x, y));
    if (!stage()->rect().contains(onStage))
        return nullptr;
    const CampsiteObject* object = stage()->objectAtView(onStage);
    return object ? objectChild(object) : nullptr;
}

void StageAccessible::forgetRemovedObjects()
{
    const CampsiteDocument* document = stage()->document();
    if (m_children.isEmpty())
        return;
    QHash<const CampsiteObject*, QAccessible::Id> kept;
    if (document)
        for (const auto& object : document->layout().objects())
            if (const auto found = m_children.constFind(object.get());
                found != m_children.constEnd()) {
                kept.insert(found.key(), found.value());
                // The scan stops once every cached child has been found, so a large layout is not
                // walked to its end.
                if (kept.size() == m_children.size())
                    break;
            }
    for (auto it = m_children.cbegin(); it != m_children.cend(); ++it)
        if (!kept.contains(it.key())) {
            // Each child is invalidated before its interface is deleted.
            static_cast<CampsiteObjectAccessible*>(QAccessible::accessibleInterface(it.value()))
                ->invalidate();
            QAccessible::deleteAccessibleInterface(it.value());
        }
    m_children = std::move(kept);
}

void installCampsiteAccessibility()
{
    // The function-local static runs the lambda only once, so the factory is installed a single
    // time per application.
    static const bool installed = [] {
        QAccessible::installFactory(campsiteAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
