#include "campsite/core/campsitelayout.h"

#include <algorithm>
#include <utility>

CampsiteObject* CampsiteLayout::append(std::unique_ptr<CampsiteObject> object)
{
    m_names.add(object->objectName());
    m_objects.push_back(std::move(object));
    return m_objects.back().get();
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
    copy.m_names = m_names;
    return copy;
}

ObjectName CampsiteLayout::nameForReadObject(const ObjectName& storedName,
                                             CampsiteObject::Kind kind)
{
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
    auto gone = std::stable_partition(m_objects.begin(), m_objects.end(), [&](const auto& object) {
        return !objects.contains(object.get());
    });
    for (auto it = gone; it != m_objects.end(); ++it)
        m_names.remove((*it)->objectName());
    m_objects.erase(gone, m_objects.end());
}

// Both work in place: the list is never held twice.
std::vector<CampsiteLayout::Taken> CampsiteLayout::take(const QSet<const CampsiteObject*>& objects)
{
    std::vector<Taken> taken;
    taken.reserve(size_t(objects.size()));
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
    for (size_t t = 0; t < objects.size(); ++t)
        places.push_back(std::min(size_t(objects[t].index), had + t));
    // Merged from the back, so that each object is moved once.
    m_objects.resize(had + objects.size());
    size_t from = had;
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
    return all;
}

void CampsiteLayout::clear()
{
    while (!m_objects.empty()) {
        m_names.remove(m_objects.back()->objectName());
        m_objects.pop_back();
    }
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
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it)
        if (rectContains(reachableRect(**it), point))
            return it->get();
    return nullptr;
}

QList<CampsiteObject*> CampsiteLayout::objectsOverlapping(const QRect& band) const
{
    const qint64 left = band.x(), top = band.y();
    const qint64 right = left + band.width(), bottom = top + band.height();
    QList<CampsiteObject*> found;
    for (const auto& object : m_objects) {
        const QRect r = reachableRect(*object);
        if (std::max<qint64>(left, r.x()) < std::min<qint64>(right, qint64(r.x()) + r.width()) &&
            std::max<qint64>(top, r.y()) < std::min<qint64>(bottom, qint64(r.y()) + r.height()))
            found.append(object.get());
    }
    return found;
}
