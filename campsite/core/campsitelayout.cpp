/*
 * Keeps the layout's objects as owned pointers in a deque, alongside a name registry and a spatial
 * index that is built only on first use. Each way in or out (append, remove, take, putBack,
 * takeAll, clear) adds or frees the affected names in the registry. Once the index exists, appends
 * and objects put back at the top update it in step. Any change that shifts other objects' places
 * resets it, and the next query rebuilds it. New objects are named by nameNew and read-in ones by
 * nameForReadObject before they reach append.
 */
#include "campsite/core/campsitelayout.h"

#include <algorithm>
#include <utility>

CampsiteObject* CampsiteLayout::append(std::unique_ptr<CampsiteObject> object)
{
    // The name is read before the object is moved in, because the unique_ptr is empty after the
    // move.
    m_names.add(object->objectName());
    m_objects.push_back(std::move(object));
    // Only an index already built is told; one built later includes this object anyway.
    if (m_index)
        m_index->appended(m_objects, size() - 1);
    return m_objects.back().get();
}

const SpatialIndex& CampsiteLayout::index() const
{
    // Built from every object present at the first call; the member is mutable so that const
    // queries can build it.
    if (!m_index)
        m_index = std::make_unique<SpatialIndex>(m_objects);
    return *m_index;
}

void CampsiteLayout::objectChanged(const CampsiteObject* object, const QRect& before)
{
    if (m_index)
        m_index->changed(m_objects, object, before);
}

std::vector<SpatialIndex::Run> CampsiteLayout::runsOverlapping(const QRect& rect) const
{
    return index().runsOverlapping(m_objects, rect);
}

bool CampsiteLayout::anyOutside(const QRect& rect) const
{
    // Counts the objects in the overlapping runs; a total below the index's size means some
    // indexed object lies outside rect.
    qsizetype inside = 0;
    for (const SpatialIndex::Run& run : runsOverlapping(rect))
        inside += run.count;
    return inside < index().size();
}

bool CampsiteLayout::bounds(qint64& left, qint64& top, qint64& right, qint64& bottom) const
{
    return index().bounds(m_objects, left, top, right, bottom);
}

void CampsiteLayout::nameNew(CampsiteObject& object) const
{
    object.setName(m_names.firstFreeName(nameWord(object.kind)));
    if (object.isLabel())
        object.setCaption(object.name());
}

CampsiteObject* CampsiteLayout::addNew(std::unique_ptr<CampsiteObject> object)
{
    nameNew(*object);
    return append(std::move(object));
}

CampsiteLayout CampsiteLayout::emptyWithSameNames() const
{
    CampsiteLayout copy;
    // Only the names are copied: the copy has no objects and no index yet.
    copy.m_names = m_names;
    return copy;
}

ObjectName CampsiteLayout::nameForReadObject(const ObjectName& storedName,
                                             CampsiteObject::Kind kind)
{
    // A stored name is kept only when it is non-empty and not yet registered; otherwise the kind's
    // word gets the first free name.
    if (!storedName.isEmpty() && !m_names.contains(storedName))
        return storedName;
    return m_names.firstFreeName(nameWord(kind));
}

void CampsiteLayout::addReadObject(CampsiteObject object)
{
    addReadIn(std::make_unique<CampsiteObject>(std::move(object)));
}

CampsiteObject* CampsiteLayout::addReadIn(std::unique_ptr<CampsiteObject> object)
{
    object->setName(nameForReadObject(object->objectName(), object->kind));
    return append(std::move(object));
}

void CampsiteLayout::remove(const QSet<const CampsiteObject*>& objects)
{
    if (objects.isEmpty())
        return;
    // stable_partition keeps the survivors in their order and moves the removed ones to the tail,
    // where their names are freed before erase destroys them.
    auto gone = std::stable_partition(m_objects.begin(), m_objects.end(), [&](const auto& object) {
        return !objects.contains(object.get());
    });
    for (auto it = gone; it != m_objects.end(); ++it)
        m_names.remove((*it)->objectName());
    m_objects.erase(gone, m_objects.end());
    m_index.reset();
}

// Both work in place: the list is never held twice.
std::vector<CampsiteLayout::Taken> CampsiteLayout::take(const QSet<const CampsiteObject*>& objects)
{
    std::vector<Taken> taken;
    taken.reserve(size_t(objects.size()));
    // Objects taken from the top leave the others' places as they were: the
    // index forgets them alone. Otherwise it is built anew when next asked.
    const size_t from = m_objects.size() - std::min(m_objects.size(), size_t(objects.size()));
    bool fromTop = true;
    for (size_t i = from; i < m_objects.size() && fromTop; ++i)
        fromTop = objects.contains(m_objects[i].get());
    if (m_index && fromTop) {
        for (size_t i = m_objects.size(); i > from; --i)
            m_index->removed(int(i - 1), reachableRect(*m_objects[i - 1]));
    } else {
        m_index.reset();
    }
    // One compacting pass: an object is moved down only once something before it was taken, and
    // each taken entry records its old index, ascending.
    size_t kept = 0;
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (objects.contains(m_objects[i].get())) {
            m_names.remove(m_objects[i]->objectName());
            taken.push_back({int(i), std::move(m_objects[i])});
        } else if (kept++ != i) {
            m_objects[kept - 1] = std::move(m_objects[i]);
        }
    }
    m_objects.resize(kept);
    return taken;
}

void CampsiteLayout::putBack(std::vector<Taken>& objects)
{
    // Where each one lands: at its index, or after all the others if the
    // layout holds fewer than that.
    const size_t had = m_objects.size();
    std::vector<size_t> places;
    places.reserve(objects.size());
    bool atTop = true;
    for (size_t t = 0; t < objects.size(); ++t) {
        // Example: with A,B,C held (had is 3), taken indices 1 and 4 give places 1 and 4; min caps
        // an index past the end to the next free slot.
        places.push_back(std::min(size_t(objects[t].index), had + t));
        atTop = atTop && places.back() == had + t;
    }
    if (!atTop)
        m_index.reset();
    // Merged from the back, so that each object is moved once.
    m_objects.resize(had + objects.size());
    size_t from = had;
    // Fills slots from the back: a slot gets the last unplaced taken object if that is its place,
    // otherwise the next existing object. The example yields A,T1,B,C,T4, and the loop stops when
    // t is 0, leaving A untouched.
    for (size_t t = objects.size(), to = m_objects.size(); t > 0; --to) {
        if (to - 1 == places[t - 1]) {
            m_names.add(objects[t - 1].object->objectName());
            m_objects[to - 1] = std::move(objects[t - 1].object);
            --t;
        } else {
            m_objects[to - 1] = std::move(m_objects[--from]);
        }
    }
    objects.clear();
    if (m_index)
        for (size_t i = had; i < m_objects.size(); ++i)
            m_index->appended(m_objects, int(i));
}

std::vector<std::unique_ptr<CampsiteObject>> CampsiteLayout::takeAll()
{
    std::vector<std::unique_ptr<CampsiteObject>> all;
    all.reserve(m_objects.size());
    for (auto& object : m_objects) {
        m_names.remove(object->objectName());
        all.push_back(std::move(object));
    }
    m_objects.clear();
    m_index.reset();
    return all;
}

void CampsiteLayout::clear()
{
    // Pops from the back, so the topmost object is destroyed first, and its name is freed before
    // it goes.
    while (!m_objects.empty()) {
        m_names.remove(m_objects.back()->objectName());
        m_objects.pop_back();
    }
    m_index.reset();
}

QList<CampsiteObject*> CampsiteLayout::objectList() const
{
    QList<CampsiteObject*> list;
    list.reserve(size());
    for (const auto& object : m_objects)
        list.append(object.get());
    return list;
}

QStringList CampsiteLayout::objectNames() const
{
    QStringList names;
    names.reserve(size());
    for (const auto& object : m_objects)
        names.append(object->name());
    return names;
}

QList<const CampsiteObject*> CampsiteLayout::constObjects() const
{
    QList<const CampsiteObject*> list;
    list.reserve(size());
    for (const auto& object : m_objects)
        list.append(object.get());
    return list;
}

CampsiteObject* CampsiteLayout::objectAt(QPoint point) const
{
    const int topmost = index().topmostAt(m_objects, point);
    // A negative index from topmostAt means no object contains the point.
    return topmost < 0 ? nullptr : m_objects[size_t(topmost)].get();
}

QList<CampsiteObject*> CampsiteLayout::objectsOverlapping(const QRect& band) const
{
    QList<CampsiteObject*> found;
    for (const SpatialIndex::Run& run : runsOverlapping(band))
        for (int i = run.first; i <= run.last(); ++i)
            found.append(m_objects[size_t(i)].get());
    return found;
}
