#include "campsite/core/campsitedocument.h"

#include "campsite/core/inspectorrows.h"

#include <algorithm>
#include <limits>
#include <utility>

/// One step of the campsite's history.
class CampsiteEdit : public QUndoCommand {
public:
    CampsiteEdit(CampsiteDocument& document, const QString& text)
        : QUndoCommand(text), m_document(document)
    {
    }

protected:
    CampsiteLayout& layout() { return m_document.m_layout; }
    CampsiteDocument& document() { return m_document; }
    void changed(const LayoutChange& change)
    {
        emit m_document.layoutChanged(change);
        emit m_document.objectsChanged();
    }
    static LayoutChange touching(LayoutChange::Kind kind, const QList<CampsiteObject*>& objects)
    {
        LayoutChange change{kind, {}, {}};
        change.objects.reserve(objects.size());
        change.before.reserve(objects.size());
        for (const CampsiteObject* object : objects) {
            change.objects.append(object);
            change.before.append(CampsiteLayout::reachableRect(*object));
        }
        return change;
    }

private:
    CampsiteDocument& m_document;
};

namespace {

QSet<const CampsiteObject*> setOf(const QList<CampsiteObject*>& objects)
{
    QSet<const CampsiteObject*> set;
    set.reserve(objects.size());
    for (const CampsiteObject* object : objects)
        set.insert(object);
    return set;
}

/// Objects coming into the layout (place, paste) or going out of it (delete,
/// cut). While they are out the edit owns them, so the same objects come back.
class ObjectsInOrOut final : public CampsiteEdit {
public:
    enum class Direction { In, Out };

    /// Objects that are in the layout and go out on redo.
    ObjectsInOrOut(CampsiteDocument& document, const QString& text,
                   const QList<CampsiteObject*>& objects)
        : CampsiteEdit(document, text), m_direction(Direction::Out), m_objects(objects),
          m_members(setOf(objects))
    {
    }
    /// Objects that are not in the layout yet and come in at the top on redo.
    ObjectsInOrOut(CampsiteDocument& document, const QString& text,
                   std::vector<std::unique_ptr<CampsiteObject>> objects)
        : CampsiteEdit(document, text), m_direction(Direction::In)
    {
        const int top = layout().size();
        for (auto& object : objects) {
            m_objects.append(object.get());
            m_out.push_back({top + int(m_out.size()), std::move(object)});
        }
        m_members = setOf(m_objects);
    }

    void redo() override { m_direction == Direction::In ? comeIn() : goOut(); }
    void undo() override { m_direction == Direction::In ? goOut() : comeIn(); }

private:
    void comeIn()
    {
        layout().putBack(m_out);
        changed(touching(LayoutChange::Kind::Order, m_objects));
        document().setSelection(m_objects);
    }
    void goOut()
    {
        QList<CampsiteObject*> kept;
        for (CampsiteObject* object : document().selectedObjects())
            if (!m_members.contains(object))
                kept.append(object);
        if (kept.size() != document().selectedObjects().size())
            document().setSelection(kept);
        const LayoutChange change = touching(LayoutChange::Kind::Order, m_objects);
        m_out = layout().take(m_members);
        changed(change);
    }

    Direction m_direction;
    QList<CampsiteObject*> m_objects; ///< in the order they are selected in
    QSet<const CampsiteObject*> m_members;
    std::vector<CampsiteLayout::Taken> m_out; ///< while they are out of the layout
};

/// Objects moved by the same distance: only the distance is kept. A move
/// changes each object's own left and top, never its width or height, and
/// never takes them beyond 32 bits (CampsiteDocument::move shortens it), so
/// that the move back gives exactly the values before.
class MoveObjects final : public CampsiteEdit {
public:
    MoveObjects(CampsiteDocument& document, const QList<CampsiteObject*>& objects, QPoint delta)
        : CampsiteEdit(document,
                       //: An undo step: %1 names the objects, "Image1" or "3 objects".
                       CampsiteDocument::tr("Move %1").arg(CampsiteDocument::describe(objects))),
          m_objects(objects), m_delta(delta)
    {
    }
    void redo() override { moveBy(m_delta); }
    void undo() override { moveBy(-m_delta); }

private:
    void moveBy(QPoint delta)
    {
        const LayoutChange change = touching(LayoutChange::Kind::Geometry, m_objects);
        for (CampsiteObject* object : m_objects) {
            const QRect before = CampsiteLayout::reachableRect(*object);
            StoredRect stored = object->geometryToWrite();
            stored.left = qint32(qint64(stored.left) + delta.x());
            stored.top = qint32(qint64(stored.top) + delta.y());
            object->setStoredGeometry(stored);
            layout().objectChanged(object, before);
        }
        changed(change);
    }

    QList<CampsiteObject*> m_objects;
    QPoint m_delta;
};

/// Objects whose properties changed (resize, inspector): the state of each
/// before and after.
class ChangeObjects final : public CampsiteEdit {
public:
    struct Change {
        CampsiteObject* object;
        CampsiteObject before;
        CampsiteObject after;
    };
    ChangeObjects(CampsiteDocument& document, const QString& text, std::vector<Change> changes)
        : CampsiteEdit(document, text), m_changes(std::move(changes))
    {
    }
    void redo() override
    {
        const LayoutChange what = touched();
        for (Change& change : m_changes)
            become(change.object, change.after);
        changed(what);
    }
    void undo() override
    {
        const LayoutChange what = touched();
        for (Change& change : m_changes)
            become(change.object, change.before);
        changed(what);
    }

private:
    LayoutChange touched() const
    {
        QList<CampsiteObject*> objects;
        bool contentOnly = true;
        for (const Change& change : m_changes) {
            objects.append(change.object);
            contentOnly = contentOnly && change.before.geometry == change.after.geometry;
        }
        return touching(contentOnly ? LayoutChange::Kind::Content : LayoutChange::Kind::Geometry,
                        objects);
    }
    void become(CampsiteObject* object, const CampsiteObject& state)
    {
        const QRect before = CampsiteLayout::reachableRect(*object);
        *object = state;
        layout().objectChanged(object, before);
    }

    std::vector<Change> m_changes;
};

} // namespace

CampsiteDocument::CampsiteDocument(QObject* parent) : QObject(parent)
{
    connect(&m_undoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
}

CampsiteDocument::~CampsiteDocument()
{
    // The edits go first: they may own objects that the selection does not know.
    // Nobody hears of it: the windows that listen may be gone already.
    m_undoStack.blockSignals(true);
    m_undoStack.clear();
}

void CampsiteDocument::reserveName(const QString& name)
{
    m_reservedNames.append(name);
    m_layout.reserveName(name);
}

CampsiteLayout CampsiteDocument::emptyLayout() const
{
    CampsiteLayout layout;
    for (const QString& name : m_reservedNames)
        layout.reserveName(name);
    return layout;
}

void CampsiteDocument::setSelection(const QList<CampsiteObject*>& objects)
{
    // Compared element by element: QList's own == hands memcmp a null pointer
    // when an empty list has never held anything.
    const QList<CampsiteObject*>& selected = m_selection.objects();
    if (std::equal(objects.cbegin(), objects.cend(), selected.cbegin(), selected.cend()))
        return;
    m_selection.assign(objects);
    emit selectionChanged();
}

void CampsiteDocument::addToSelection(const QList<CampsiteObject*>& objects)
{
    const int before = m_selection.size();
    for (CampsiteObject* object : objects)
        m_selection.add(object);
    if (m_selection.size() != before)
        emit selectionChanged();
}

void CampsiteDocument::toggleSelected(CampsiteObject* object)
{
    m_selection.toggle(object);
    emit selectionChanged();
}

void CampsiteDocument::clearSelection()
{
    setSelection({});
}

void CampsiteDocument::selectAll()
{
    setSelection(m_layout.objectList());
}

void CampsiteDocument::markSaved(const QString& fileName)
{
    m_undoStack.setClean();
    if (fileName != m_fileName) {
        m_fileName = fileName;
        emit fileNameChanged(fileName);
    }
}

void CampsiteDocument::replace(CampsiteLayout layout, const QString& fileName)
{
    clearSelection();
    m_undoStack.clear();
    m_layout = std::move(layout);
    emit layoutChanged(LayoutChange{});
    emit objectsChanged();
    markSaved(fileName);
}

void CampsiteDocument::push(std::unique_ptr<CampsiteEdit> edit)
{
    m_undoStack.push(edit.release());
}

QString CampsiteDocument::describe(const QList<CampsiteObject*>& objects)
{
    if (objects.size() == 1)
        return objects.first()->name();
    //: How an undo step names more than one object.
    return tr("%n objects", nullptr, int(objects.size()));
}

CampsiteObject* CampsiteDocument::place(const CampsiteObject& prototype, const QRect& rect)
{
    auto copy = std::make_unique<CampsiteObject>(prototype);
    m_layout.nameNew(*copy);
    // Nothing placed is too small to see: a size of 0 is the natural one.
    const QSize natural = copy->isLabel()           ? captionSize(copy->caption(), m_labelFont)
                          : !copy->picture.isNull() ? copy->picture.image().size()
                                                    : prototype.geometry.size();
    copy->geometry = QRect(rect.topLeft(), QSize(rect.width() ? rect.width() : natural.width(),
                                                 rect.height() ? rect.height() : natural.height()));
    CampsiteObject* placed = copy.get();
    std::vector<std::unique_ptr<CampsiteObject>> objects;
    objects.push_back(std::move(copy));
    //: An undo step: %1 is the placed object's name, such as "Image1".
    push(std::make_unique<ObjectsInOrOut>(*this, tr("Place %1").arg(placed->name()),
                                          std::move(objects)));
    return placed;
}

void CampsiteDocument::paste(std::vector<std::unique_ptr<CampsiteObject>> objects)
{
    if (objects.empty())
        return;
    QList<CampsiteObject*> pasted;
    for (const auto& object : objects)
        pasted.append(object.get());
    //: An undo step: %1 names the objects, "Image1" or "3 objects".
    push(std::make_unique<ObjectsInOrOut>(*this, tr("Paste %1").arg(describe(pasted)),
                                          std::move(objects)));
}

void CampsiteDocument::move(const QList<CampsiteObject*>& objects, QPoint delta)
{
    // A move goes as far as the object nearest to the 32-bit limit in its
    // direction can go, and keeps the objects as they stand to each other.
    qint64 dx = delta.x(), dy = delta.y();
    const auto shorten = [](qint64 step, qint32 from) {
        return std::clamp<qint64>(step, qint64(std::numeric_limits<qint32>::min()) - from,
                                  qint64(std::numeric_limits<qint32>::max()) - from);
    };
    for (const CampsiteObject* object : objects) {
        const StoredRect stored = object->geometryToWrite();
        dx = shorten(dx, stored.left);
        dy = shorten(dy, stored.top);
    }
    if (objects.isEmpty() || (dx == 0 && dy == 0))
        return;
    push(std::make_unique<MoveObjects>(*this, objects, QPoint(int(dx), int(dy))));
}

void CampsiteDocument::resize(CampsiteObject* object, const QRect& rect)
{
    if (object->geometry == rect)
        return;
    CampsiteObject after = *object;
    after.geometry = rect;
    std::vector<ChangeObjects::Change> changes;
    changes.push_back({object, *object, std::move(after)});
    //: An undo step: %1 is the object's name, such as "Image1".
    push(std::make_unique<ChangeObjects>(*this, tr("Resize %1").arg(object->name()),
                                         std::move(changes)));
}

void CampsiteDocument::remove(const QList<CampsiteObject*>& objects, Removal how)
{
    if (objects.isEmpty())
        return;
    QString step;
    if (how == Removal::Cut)
        //: An undo step: %1 names the objects, "Image1" or "3 objects".
        step = tr("Cut %1").arg(describe(objects));
    else
        //: An undo step: %1 names the objects, "Image1" or "3 objects".
        step = tr("Delete %1").arg(describe(objects));
    push(std::make_unique<ObjectsInOrOut>(*this, step, objects));
}

void CampsiteDocument::applyProperty(const QString& property, const QString& text)
{
    const QList<CampsiteObject*> objects = m_selection.objects();
    std::vector<ChangeObjects::Change> changes;
    changes.reserve(size_t(objects.size()));
    for (CampsiteObject* object : objects)
        changes.push_back({object, *object, {}});
    const auto keepWhatChanged = [&] {
        std::vector<ChangeObjects::Change> changed;
        for (ChangeObjects::Change& change : changes) {
            change.after = *change.object;
            if (change.after.geometryToWrite() != change.before.geometryToWrite() ||
                change.after.geometry != change.before.geometry ||
                change.after.caption() != change.before.caption()) {
                // Back as it was: the step's first redo changes it, and the index hears of it.
                *change.object = change.before;
                changed.push_back(std::move(change));
            }
        }
        if (!changed.empty())
            push(std::make_unique<ChangeObjects>(
                //: An undo step: %1 is a property ("Left", "Caption"), %2 names the objects.
                *this, tr("Set %1 of %2").arg(InspectorRows::caption(property), describe(objects)),
                std::move(changed)));
    };
    try {
        InspectorRows::apply(objects, property, text, m_labelFont);
    } catch (...) {
        keepWhatChanged();
        throw;
    }
    keepWhatChanged();
}
