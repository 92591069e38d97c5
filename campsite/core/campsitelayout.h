#pragma once

#include "campsite/core/campsiteobject.h"
#include "campsite/core/campsitereadtarget.h"
#include "campsite/core/nameregistry.h"
#include "campsite/core/spatialindex.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QStringList>

#include <deque>
#include <memory>
#include <vector>

/// The campsite objects of the layout area, in creation order (the last one is
/// on top), together with the names of all named parts of the window. The
/// layout owns its objects; pointers to them stay valid until they are removed,
/// and an object taken out and put back is the same object.
///
/// The list of objects grows in blocks (a deque), never by copying itself
/// whole: a campsite may hold millions of objects, and a list that doubled
/// would for a moment hold its old and its new array.
///
/// It is where files and the clipboard read objects to: it names them by the
/// rule for read-in objects.
class CampsiteLayout : public CampsiteReadTarget {
public:
    CampsiteLayout() = default;
    CampsiteLayout(CampsiteLayout&&) = default;
    CampsiteLayout& operator=(CampsiteLayout&&) = default;

    /// A layout without objects that bears the same names as this one, so that
    /// objects read into it are named as if they were read into this one.
    CampsiteLayout emptyWithSameNames() const;

    /// The window's own named parts, which objects may not be named after.
    void reserveName(const QString& name) { m_names.add(name); }
    const NameRegistry& names() const { return m_names; }

    /// Names \a object by the rule for new objects: the word of its class
    /// ("Image", "Label") followed by the smallest free number. A new label's
    /// caption becomes its name.
    void nameNew(CampsiteObject& object) const;
    /// Adds a new object at the top, named by the rule for new objects: the
    /// word of its class ("Image", "Label") followed by the smallest free number.
    /// A new label's caption becomes its name.
    CampsiteObject* addNew(std::unique_ptr<CampsiteObject> object);
    /// Adds an object that was read in (file or clipboard) at the top: it keeps
    /// its stored name unless a named part bears it already (or it is empty);
    /// then it is named like a new object, its caption left as it was.
    CampsiteObject* addReadIn(std::unique_ptr<CampsiteObject> object);

    /// Removes and destroys the given objects; the others keep their order.
    void remove(const QSet<const CampsiteObject*>& objects);

    /// An object taken out of the layout, with the place it had.
    struct Taken {
        int index = 0;
        std::unique_ptr<CampsiteObject> object;
    };
    /// Takes the given objects out, in layout order, freeing their names.
    std::vector<Taken> take(const QSet<const CampsiteObject*>& objects);
    /// Puts objects back at their places (ascending), taking their names again.
    void putBack(std::vector<Taken>& objects);
    /// Hands every object over, in order, leaving the layout empty.
    std::vector<std::unique_ptr<CampsiteObject>> takeAll();

    // Reading (CampsiteReadTarget): the naming rule for read-in objects.
    ObjectName nameForReadObject(const ObjectName& storedName, CampsiteObject::Kind kind) override;
    void addReadObject(CampsiteObject object) override;
    /// Destroys every object, the last one first.
    void clear();

    using Objects = std::deque<std::unique_ptr<CampsiteObject>>;
    const Objects& objects() const { return m_objects; }
    int size() const { return int(m_objects.size()); }
    bool isEmpty() const { return m_objects.empty(); }
    QList<CampsiteObject*> objectList() const;
    const CampsiteObject& at(int index) const { return *m_objects[size_t(index)]; }
    /// The objects' names, in order.
    QStringList objectNames() const;
    QList<const CampsiteObject*> constObjects() const;

    /// Where \a object can be taken with the mouse: its rectangle, but never
    /// less than kEmptyLabelSize for a label without text, which shows an
    /// outline there while designing.
    static QRect reachableRect(const CampsiteObject& object)
    {
        if (!object.isLabel() || object.hasCaption())
            return object.geometry;
        return QRect(object.geometry.topLeft(), object.geometry.size().expandedTo(kEmptyLabelSize));
    }
    static constexpr QSize kEmptyLabelSize{16, 13};

    /// The topmost object whose reachable rectangle contains \a point, or
    /// nullptr (the layout area itself). Objects without area contain no point.
    CampsiteObject* objectAt(QPoint point) const;
    /// The objects whose rectangles overlap \a band by at least one pixel, in
    /// layout order. \a band spans from its left/top edge up to, not including,
    /// its right/bottom edge (QRect's x()+width(), y()+height()).
    QList<CampsiteObject*> objectsOverlapping(const QRect& band) const;
    /// The same as runs of neighbours in creation order that share one
    /// rectangle (SpatialIndex::Run): what painting walks.
    std::vector<SpatialIndex::Run> runsOverlapping(const QRect& rect) const;
    /// The reachable rectangles of all objects united, edges in 64 bits;
    /// false when no object has area.
    bool bounds(qint64& left, qint64& top, qint64& right, qint64& bottom) const;
    /// Whether some object with area lies wholly outside \a rect.
    bool anyOutside(const QRect& rect) const;
    /// Builds the index of where objects lie now instead of when first asked:
    /// from then on each object added joins it, so a layout being read pays
    /// for it a little at a time, while its progress shows, and not all at
    /// once at the first paint.
    void buildIndex() const { index(); }
    /// An object's rectangle or look was changed in place; it was reachable at \a before.
    void objectChanged(const CampsiteObject* object, const QRect& before);

    /// The word new objects of a kind are named with: the class name without
    /// its first letter.
    static ObjectName::Word nameWord(CampsiteObject::Kind kind)
    {
        return kind == CampsiteObject::Kind::Image ? ObjectName::Word::Image
                                                   : ObjectName::Word::Label;
    }

private:
    CampsiteObject* append(std::unique_ptr<CampsiteObject> object);

    /// Built when first asked, kept up to date by the layout's changes.
    const SpatialIndex& index() const;

    Objects m_objects;
    NameRegistry m_names;
    mutable std::unique_ptr<SpatialIndex> m_index;
};

/// Whether \a rect contains \a point: from its left/top edge up to, not
/// including, left + width and top + height. Empty and turned rectangles
/// contain nothing.
inline bool rectContains(const QRect& rect, QPoint point)
{
    // In 64 bits: an object read from a file may lie at the far end of the range.
    return point.x() >= rect.x() && point.x() < qint64(rect.x()) + rect.width() &&
           point.y() >= rect.y() && point.y() < qint64(rect.y()) + rect.height();
}
