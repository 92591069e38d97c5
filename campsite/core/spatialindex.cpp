/*
 * Indexes objects by their reachable rectangles in a hash of 128-pixel grid cells, so queries
 * visit only the cells they touch. Objects spanning more than kMostCells cells go in one shared
 * list instead. Neighbours in creation order that share a rectangle are kept as one run, and each
 * cell list stays sorted by first index. appended, changed and removed keep the index in step with
 * the layout's object list, which queries also take to look up a run's rectangle through its first
 * object. Bounds grow as runs come in and are rebuilt lazily once an edge object goes.
 */
#include "campsite/core/spatialindex.h"

#include "campsite/core/campsitelayout.h"

#include <algorithm>

namespace {

QRect reachable(const CampsiteObject& object)
{
    return CampsiteLayout::reachableRect(object);
}

bool hasArea(const QRect& r)
{
    return r.width() > 0 && r.height() > 0;
}

// Whether two rectangles share a pixel; edges in 64 bits.
bool overlap(const QRect& a, const QRect& b)
{
    return std::max<qint64>(a.x(), b.x()) <
               std::min<qint64>(qint64(a.x()) + a.width(), qint64(b.x()) + b.width()) &&
           std::max<qint64>(a.y(), b.y()) <
               std::min<qint64>(qint64(a.y()) + a.height(), qint64(b.y()) + b.height());
}

// Example with kCellSize 128: 127 gives 0, -1 gives -((1 + 127) / 128) = -1, -128 gives -1 and
// -129 gives -((129 + 127) / 128) = -2.
qint64 cell(qint64 coordinate)
{
    // Rounded down, also for negative coordinates.
    return coordinate >= 0
               ? coordinate / SpatialIndex::kCellSize
               : -((-coordinate + SpatialIndex::kCellSize - 1) / SpatialIndex::kCellSize);
}

} // namespace

// The right and bottom cells are those of the last covered pixel: x 0 with width 128 spans cell 0
// only, width 129 spans cells 0 and 1. Sums are in 64 bits so edges near the int limit can't
// overflow.
SpatialIndex::CellRange SpatialIndex::cellsOf(const QRect& rect)
{
    return {cell(rect.x()), cell(rect.y()), cell(qint64(rect.x()) + rect.width() - 1),
            cell(qint64(rect.y()) + rect.height() - 1)};
}

bool SpatialIndex::drawsNothing(const CampsiteObject& object)
{
    return !hasArea(object.geometry);
}

// Every object goes through appended in index order, so equal neighbours merge into runs just as
// when added one by one.
SpatialIndex::SpatialIndex(const Objects& objects)
{
    for (int i = 0; i < int(objects.size()); ++i)
        appended(objects, i);
}

template <typename Visit> void SpatialIndex::visitCells(const CellRange& range, Visit visit) const
{
    // When the range covers more cells than the map holds, testing each stored key is cheaper than
    // probing every cell of the range.
    if (range.count() > qint64(m_cells.size())) {
        for (const auto& [k, runs] : m_cells) {
            // Splits a key back into cell coordinates: the upper 32 bits give x and the lower 32
            // give y, each read as signed.
            const qint64 x = qint32(quint32(k >> 32)), y = qint32(quint32(k));
            if (x >= range.left && x <= range.right && y >= range.top && y <= range.bottom)
                visit(runs);
        }
        return;
    }
    for (qint64 y = range.top; y <= range.bottom; ++y)
        for (qint64 x = range.left; x <= range.right; ++x)
            if (auto found = m_cells.find(key(x, y)); found != m_cells.end())
                visit(found->second);
}

void SpatialIndex::insert(const Run& run, const QRect& rect)
{
    m_size += run.count;
    m_lastRun = LastRun{run, rect};
    // Empty bounds (right not past left) are replaced by the run's rectangle rather than united
    // with the zeros.
    if (m_boundsKnown) {
        const bool none = m_right <= m_left;
        m_left = none ? rect.x() : std::min<qint64>(m_left, rect.x());
        m_top = none ? rect.y() : std::min<qint64>(m_top, rect.y());
        m_right = std::max<qint64>(none ? rect.x() : m_right, qint64(rect.x()) + rect.width());
        m_bottom = std::max<qint64>(none ? rect.y() : m_bottom, qint64(rect.y()) + rect.height());
    }
    // Inserting by first index keeps each list sorted, which the binary search in removeIndex
    // relies on.
    const auto add = [&run](std::vector<Run>& runs) {
        // Kept in creation order; an object added at the top goes at the end.
        auto at = std::lower_bound(runs.begin(), runs.end(), run.first,
                                   [](const Run& r, int first) { return r.first < first; });
        runs.insert(at, run);
    };
    const CellRange range = cellsOf(rect);
    // A rectangle over more than kMostCells cells is stored once in m_large rather than in each
    // cell.
    if (range.count() > kMostCells) {
        add(m_large);
        return;
    }
    for (qint64 y = range.top; y <= range.bottom; ++y)
        for (qint64 x = range.left; x <= range.right; ++x)
            add(m_cells[key(x, y)]);
}

void SpatialIndex::removeIndex(int index, const QRect& rect)
{
    if (!hasArea(rect))
        return; // never held
    // Runs are about to be split, so the remembered last run would no longer match the lists.
    m_lastRun.reset();
    --m_size;
    // Only an object on the edge of all of them may take the bounds in.
    if (rect.x() <= m_left || rect.y() <= m_top || qint64(rect.x()) + rect.width() >= m_right ||
        qint64(rect.y()) + rect.height() >= m_bottom)
        m_boundsKnown = false;
    // upper_bound finds the first run starting after index; only the run before it can contain it.
    // Example: run 5..8 losing 6 becomes 5..5 and 7..8, inserted after-then-before at one spot so
    // order holds.
    const auto remove = [index](std::vector<Run>& runs) {
        auto at = std::upper_bound(runs.begin(), runs.end(), index,
                                   [](int i, const Run& r) { return i < r.first; });
        if (at == runs.begin())
            return;
        --at;
        if (index > at->last())
            return;
        // The run splits around the index.
        const Run before{at->first, index - at->first, at->drawsNothing};
        const Run after{index + 1, at->last() - index, at->drawsNothing};
        at = runs.erase(at);
        if (after.count > 0)
            at = runs.insert(at, after);
        if (before.count > 0)
            runs.insert(at, before);
    };
    const CellRange range = cellsOf(rect);
    if (range.count() > kMostCells) {
        remove(m_large);
        return;
    }
    for (qint64 y = range.top; y <= range.bottom; ++y)
        for (qint64 x = range.left; x <= range.right; ++x)
            if (auto found = m_cells.find(key(x, y)); found != m_cells.end()) {
                remove(found->second);
                if (found->second.empty())
                    m_cells.erase(found);
            }
}

void SpatialIndex::appended(const Objects& objects, int index)
{
    const CampsiteObject& object = *objects[size_t(index)];
    // An object whose reachable rectangle has no area is never indexed and isn't counted.
    const QRect rect = reachable(object);
    if (!hasArea(rect))
        return;
    const bool nothing = drawsNothing(object);
    if (!extendLastRun(index, rect, nothing))
        insert({index, 1, nothing}, rect);
}

bool SpatialIndex::extendLastRun(int index, const QRect& rect, bool nothing)
{
    // Only an object directly after the last run, with the same rectangle and the same
    // drawsNothing, may join it.
    if (!m_lastRun || m_lastRun->run.last() + 1 != index || m_lastRun->rect != rect ||
        m_lastRun->run.drawsNothing != nothing)
        return false;
    // The last run was inserted at the top, so it ends each list it is in.
    std::vector<Run*> holders;
    // The run is found in every list before any is changed, so one list where it isn't last leaves
    // all of them untouched.
    const auto hold = [&](std::vector<Run>& runs) {
        if (runs.empty() || runs.back().first != m_lastRun->run.first)
            return false;
        holders.push_back(&runs.back());
        return true;
    };
    const CellRange range = cellsOf(rect);
    if (range.count() > kMostCells) {
        if (!hold(m_large))
            return false;
    } else {
        for (qint64 y = range.top; y <= range.bottom; ++y)
            for (qint64 x = range.left; x <= range.right; ++x)
                if (auto found = m_cells.find(key(x, y));
                    found == m_cells.end() || !hold(found->second))
                    return false;
    }
    // Each list holds its own copy of the run, so every copy and the remembered one grow together.
    for (Run* run : holders)
        ++run->count;
    ++m_lastRun->run.count;
    ++m_size;
    return true;
}

void SpatialIndex::changed(const Objects& objects, const CampsiteObject* object,
                           const QRect& before)
{
    // Its index: among the runs where it was.
    int index = -1;
    // Every cell of an indexed rectangle holds the run, so its top-left cell, or m_large, is
    // enough to find the object.
    if (hasArea(before)) {
        const auto find = [&](const std::vector<Run>& runs) {
            for (const Run& run : runs)
                for (int i = run.first; index < 0 && i <= run.last(); ++i)
                    if (objects[size_t(i)].get() == object)
                        index = i;
        };
        const CellRange range = cellsOf(before);
        if (range.count() > kMostCells)
            find(m_large);
        else if (auto found = m_cells.find(key(range.left, range.top)); found != m_cells.end())
            find(found->second);
        if (index >= 0)
            removeIndex(index, before);
    }
    if (index < 0) {
        for (size_t i = 0; i < objects.size() && index < 0; ++i)
            if (objects[i].get() == object)
                index = int(i);
    }
    if (index >= 0)
        appended(objects, index);
    m_lastRun.reset(); // it went back among the others, not at the top
}

std::vector<SpatialIndex::Run> SpatialIndex::runsOverlapping(const Objects& objects,
                                                             const QRect& rect) const
{
    std::vector<Run> found;
    if (!hasArea(rect))
        return found;
    // All objects of a run share one rectangle, so the first object's stands for the run.
    const auto take = [&](const std::vector<Run>& runs) {
        for (const Run& run : runs)
            if (overlap(reachable(*objects[size_t(run.first)]), rect))
                found.push_back(run);
    };
    visitCells(cellsOf(rect), take);
    take(m_large);
    // A run spanning several cells is met once per cell; sorting by first index and dropping equal
    // starts leaves each once, in creation order.
    std::sort(found.begin(), found.end(),
              [](const Run& a, const Run& b) { return a.first < b.first; });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Run& a, const Run& b) { return a.first == b.first; }),
                found.end());
    return found;
}

int SpatialIndex::topmostAt(const Objects& objects, QPoint point) const
{
    int topmost = -1;
    // Walking from the back meets the highest runs first; a run ending at or below the best found
    // can't beat it. A hit's last index is the topmost of its objects.
    const auto look = [&](const std::vector<Run>& runs) {
        // Later runs lie above earlier ones.
        for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
            if (it->last() <= topmost)
                return;
            if (rectContains(reachable(*objects[size_t(it->first)]), point)) {
                topmost = it->last();
                return;
            }
        }
    };
    // Besides m_large, only the point's own cell can hold a run containing it.
    if (auto found = m_cells.find(key(cell(point.x()), cell(point.y()))); found != m_cells.end())
        look(found->second);
    look(m_large);
    return topmost;
}

bool SpatialIndex::bounds(const Objects& objects, qint64& left, qint64& top, qint64& right,
                          qint64& bottom) const
{
    // A run met in several cells is united more than once, which leaves the bounds unchanged.
    if (!m_boundsKnown) {
        bool any = false;
        const auto add = [&](const std::vector<Run>& runs) {
            for (const Run& run : runs) {
                const QRect r = reachable(*objects[size_t(run.first)]);
                if (!any) {
                    m_left = r.x(), m_top = r.y();
                    m_right = qint64(r.x()) + r.width(), m_bottom = qint64(r.y()) + r.height();
                    any = true;
                    continue;
                }
                m_left = std::min<qint64>(m_left, r.x());
                m_top = std::min<qint64>(m_top, r.y());
                m_right = std::max<qint64>(m_right, qint64(r.x()) + r.width());
                m_bottom = std::max<qint64>(m_bottom, qint64(r.y()) + r.height());
            }
        };
        for (const auto& [k, runs] : m_cells)
            add(runs);
        add(m_large);
        if (!any)
            m_left = m_top = m_right = m_bottom = 0;
        m_boundsKnown = true;
    }
    left = m_left, top = m_top, right = m_right, bottom = m_bottom;
    return m_right > m_left;
}
