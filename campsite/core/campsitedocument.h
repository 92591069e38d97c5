#pragma once

#include "campsite/core/campsitelayout.h"
#include "campsite/core/selection.h"

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QUndoStack>

#include <memory>
#include <vector>

class CampsiteEdit;

/// What one change of the campsite's objects touched, for those who show them.
struct LayoutChange {
    enum class Kind {
        Geometry, ///< objects moved or resized
        Content,  ///< objects changed otherwise (a caption may change the size too)
        Order,    ///< objects came or went
        All,      ///< the campsite was replaced: objects is empty
    };
    Kind kind = Kind::All;
    QList<const CampsiteObject*> objects;
    /// Where each object was reachable before (CampsiteLayout::reachableRect);
    /// for objects that came in, where they are now.
    QList<QRect> before;
};

/// The campsite being designed: the layout's objects, the selection, the file
/// it came from or went to, whether it changed since, and the history of its
/// edits. The windows show it and change it only through it, and hear of every
/// change from its signals.
///
/// Every change of the objects is an edit on the undo stack, one per user
/// action; an edit keeps what it changed (objects taken out, or the state of
/// the objects it touched), never a copy of the layout.
class CampsiteDocument : public QObject {
    Q_OBJECT
public:
    explicit CampsiteDocument(QObject* parent = nullptr);
    ~CampsiteDocument() override;

    /// A name of the window's own parts, which objects may not bear.
    void reserveName(const QString& name);
    const QStringList& reservedNames() const { return m_reservedNames; }
    /// A layout without objects that bears only the window's reserved names:
    /// where a file is read before it replaces the campsite.
    CampsiteLayout emptyLayout() const;

    const CampsiteLayout& layout() const { return m_layout; }
    QList<CampsiteObject*> objects() const { return m_layout.objectList(); }

    /// The font labels are drawn in and take their size from.
    QFont labelFont() const { return m_labelFont; }
    void setLabelFont(const QFont& font) { m_labelFont = font; }

    // The selection, in the order it was made.
    const QList<CampsiteObject*>& selectedObjects() const { return m_selection.objects(); }
    bool isSelected(const CampsiteObject* object) const { return m_selection.contains(object); }
    void setSelection(const QList<CampsiteObject*>& objects);
    void addToSelection(const QList<CampsiteObject*>& objects);
    /// Takes \a object out of the selection if it is in it, else adds it at the end.
    void toggleSelected(CampsiteObject* object);
    void clearSelection();
    void selectAll();

    // The file.
    QString fileName() const { return m_fileName; }
    /// Whether the campsite changed since it was opened or last saved.
    bool isModified() const { return !m_undoStack.isClean(); }
    /// The campsite was written to \a fileName: it is not modified any more.
    void markSaved(const QString& fileName);
    /// Replaces every object with those of \a layout, read from \a fileName:
    /// the selection empties, the history starts anew, nothing is modified.
    void replace(CampsiteLayout layout, const QString& fileName);
    /// The campsite holds changes that no file has (a recovered campsite).
    void markUnsaved() { m_undoStack.resetClean(); }

    QUndoStack* undoStack() { return &m_undoStack; }

    // Edits: each is one step of the history.

    /// Places a copy of \a prototype at \a rect, named by the rule for new
    /// objects; it becomes the selection. A width or height of 0 takes the
    /// natural size in that dimension: the picture's, or the caption's.
    CampsiteObject* place(const CampsiteObject& prototype, const QRect& rect);
    /// Adds objects read from the clipboard at the top; they join the selection.
    void paste(std::vector<std::unique_ptr<CampsiteObject>> objects);
    /// Moves \a objects by \a delta.
    void move(const QList<CampsiteObject*>& objects, QPoint delta);
    /// Gives \a object the rectangle \a rect.
    void resize(CampsiteObject* object, const QRect& rect);
    /// How objects leave the layout, which names the step.
    enum class Removal { Delete, Cut };
    /// Destroys \a objects, as a step named by \a how ("Delete Image1", "Cut 3 objects").
    void remove(const QList<CampsiteObject*>& objects, Removal how);
    /// Applies the inspector's \a text for \a property to the selected objects,
    /// in order (InspectorRows::apply); a failure keeps, as one step, what was
    /// applied before it, and is thrown on.
    void applyProperty(const QString& property, const QString& text);

    /// "Image1" for one object, "3 objects" for more: how a step names them.
    static QString describe(const QList<CampsiteObject*>& objects);

signals:
    /// Objects were added, removed, moved, resized or changed.
    void objectsChanged();
    /// The same change, saying what it touched; sent just before objectsChanged.
    void layoutChanged(const LayoutChange& change);
    /// Objects joined or left the selection.
    void selectionChanged();
    void fileNameChanged(const QString& fileName);
    void modifiedChanged(bool modified);

private:
    friend class CampsiteEdit;

    void push(std::unique_ptr<CampsiteEdit> edit);
    void deselect(const QSet<const CampsiteObject*>& objects);

    CampsiteLayout m_layout;
    Selection m_selection;
    QStringList m_reservedNames;
    QFont m_labelFont;
    QString m_fileName;
    QUndoStack m_undoStack;
};
