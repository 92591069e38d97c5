#pragma once

#include "campsite/core/campsiteobject.h"

#include <QPoint>
#include <QRect>

#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

/// Where the objects of a layout lie: a grid of square cells over their drawn
/// (reachable) rectangles, so that painting, hit tests and bands look only at
/// the objects near a place instead of walking all of them. Objects are known
/// by their index in the layout, so answers come in creation order.
///
/// Neighbours in creation order with the same rectangle and look share one
/// entry (a run): a file of a million labels stacked in one corner costs one.
class SpatialIndex {
public:
    using Objects = std::deque<std::unique_ptr<CampsiteObject>>;

    /// Consecutive objects first .. first + count - 1 with the same rectangle.
    struct Run {
        int first = 0;
        int count = 0;
        /// None of them draws anything: empty rectangles (a label without
        /// text may still show its outline while designing).
        bool drawsNothing = false;
        int last() const { return first + count - 1; }
    };

    explicit SpatialIndex(const Objects& objects);

    /// The object at \a index was added at the top.
    void appended(const Objects& objects, int index);
    /// \a object changed where it is reachable (it was \a before) or whether it draws.
    void changed(const Objects& objects, const CampsiteObject* object, const QRect& before);
    /// The object at \a index, reachable at \a rect, was taken from the top.
    void removed(int index, const QRect& rect) { removeIndex(index, rect); }

    /// The runs whose rectangles overlap \a rect by at least a pixel, in
    /// creation order.
    std::vector<Run> runsOverlapping(const Objects& objects, const QRect& rect) const;
    /// The topmost object whose rectangle contains \a point, or -1.
    int topmostAt(const Objects& objects, QPoint point) const;

    /// The drawn rectangles united, edges in 64 bits; false when none has area.
    bool bounds(const Objects& objects, qint64& left, qint64& top, qint64& right,
                qint64& bottom) const;

    /// How many objects it holds: those whose rectangles have area.
    qsizetype size() const { return m_size; }

    static constexpr int kCellSize = 128;

private:
    struct CellRange {
        qint64 left, top, right, bottom; ///< inclusive cell coordinates
        qint64 count() const { return (right - left + 1) * (bottom - top + 1); }
    };
    static CellRange cellsOf(const QRect& rect);
    static quint64 key(qint64 x, qint64 y) { return (quint64(x) << 32) ^ quint64(quint32(y)); }
    static bool drawsNothing(const CampsiteObject& object);
    void insert(const Run& run, const QRect& rect);
    bool extendLastRun(int index, const QRect& rect, bool nothing);
    void removeIndex(int index, const QRect& rect);
    template <typename Visit> void visitCells(const CellRange& range, Visit visit) const;

    /// Objects covering more cells than this are kept apart and always looked at.
    static constexpr qint64 kMostCells = 64;
    std::unordered_map<quint64, std::vector<Run>> m_cells;
    std::vector<Run> m_large;
    qsizetype m_size = 0;
    /// The run inserted last and its rectangle, while it is still the topmost
    /// and whole: an object appended on it with the same rectangle joins it.
    struct LastRun {
        Run run;
        QRect rect;
    };
    std::optional<LastRun> m_lastRun;
    mutable bool m_boundsKnown = true; // kept as runs come in, until one on the edge goes
    mutable qint64 m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
};
