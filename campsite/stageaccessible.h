#pragma once

#include <QAccessibleWidget>
#include <QHash>

class CampsiteObject;
class TDsnStage;

/// What a screen reader reads of the layout area: the area itself, and each
/// campsite object as a child of it (a graphic for a picture, a label for a
/// label) with its name, its rectangle on screen and whether it is selected.
/// A campsite may hold millions of objects, so a child is made only when asked
/// for, and forgotten when its object leaves the layout.
class StageAccessible : public QAccessibleWidget {
public:
    explicit StageAccessible(TDsnStage* stage);
    ~StageAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    /// The child that stands for \a object, made now if it was not yet.
    QAccessibleInterface* objectChild(const CampsiteObject* object) const;
    /// Forgets the children whose objects are no longer in the layout.
    void forgetRemovedObjects();

    /// The accessible interface of \a stage, or nullptr while no screen reader
    /// listens and nobody has asked for it.
    static StageAccessible* of(TDsnStage* stage);

private:
    TDsnStage* stage() const;
    int widgetChildCount() const;
    int objectCount() const;

    mutable QHash<const CampsiteObject*, QAccessible::Id> m_children;
};

/// The factory that gives the layout area its StageAccessible and the palette's
/// buttons their radio-button role; installed once per application.
void installCampsiteAccessibility();
