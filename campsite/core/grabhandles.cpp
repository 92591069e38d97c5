/*
 * Gives the geometry of the grab handles around an object's rectangle: where each handle lies,
 * which handle a point hits, the cursor it shows, and how dragging it reshapes the rectangle. The
 * four moves* helpers sort each handle by the edges it moves. A corner moves two edges and a
 * middle handle moves one, so resized() shifts exactly those edges.
 */
#include "campsite/core/grabhandles.h"

#include <algorithm>

namespace GrabHandles {

namespace {
bool movesLeft(Handle h)
{
    return h == Handle::TopLeft || h == Handle::BottomLeft || h == Handle::LeftMiddle;
}
bool movesRight(Handle h)
{
    return h == Handle::TopRight || h == Handle::BottomRight || h == Handle::RightMiddle;
}
bool movesTop(Handle h)
{
    return h == Handle::TopLeft || h == Handle::TopRight || h == Handle::TopMiddle;
}
bool movesBottom(Handle h)
{
    return h == Handle::BottomLeft || h == Handle::BottomRight || h == Handle::BottomMiddle;
}
} // namespace

QRect handleRect(const QRect& object, Handle handle)
{
    const int l = object.x(), t = object.y(), w = object.width(), h = object.height();
    // Each handle starts 2 before an edge it moves on the near side, 4 before the far edge, or
    // half the extent minus 3 when centred. For x = 10 and width 20, left handles start at 8,
    // right ones at 26 and middle ones at 17.
    const int left = movesLeft(handle) ? l - 2 : movesRight(handle) ? l + w - 4 : l + w / 2 - 3;
    const int top = movesTop(handle) ? t - 2 : movesBottom(handle) ? t + h - 4 : t + h / 2 - 3;
    return {left, top, kSize, kSize};
}

std::optional<Handle> handleAt(const QRect& object, QPoint point)
{
    // The search runs backwards through kAll, so where handles overlap on a small object, the one
    // later in kAll wins.
    for (auto it = kAll.rbegin(); it != kAll.rend(); ++it)
        if (handleRect(object, *it).contains(point))
            return *it;
    return std::nullopt;
}

Qt::CursorShape cursorShape(Handle handle)
{
    switch (handle) {
    case Handle::TopLeft:
    case Handle::BottomRight:
        return Qt::SizeFDiagCursor;
    case Handle::TopRight:
    case Handle::BottomLeft:
        return Qt::SizeBDiagCursor;
    case Handle::TopMiddle:
    case Handle::BottomMiddle:
        return Qt::SizeVerCursor;
    case Handle::LeftMiddle:
    case Handle::RightMiddle:
        return Qt::SizeHorCursor;
    }
    return Qt::ArrowCursor;
}

QRect resized(const QRect& object, Handle handle, QPoint delta)
{
    // The edges are 64-bit so adding a delta cannot overflow int, and min and abs turn crossed
    // edges back into a normal rectangle. With left 10, right 30 and a left-handle delta of 40,
    // left becomes 50, giving x 30 and width 20.
    qint64 left = object.x(), top = object.y();
    qint64 right = left + object.width(), bottom = top + object.height();
    if (movesLeft(handle))
        left += delta.x();
    if (movesRight(handle))
        right += delta.x();
    if (movesTop(handle))
        top += delta.y();
    if (movesBottom(handle))
        bottom += delta.y();
    // Drags stay within the layout area, so the result is as small as its coordinates.
    return QRect(int(std::min(left, right)), int(std::min(top, bottom)),
                 int(std::abs(right - left)), int(std::abs(bottom - top)));
}

} // namespace GrabHandles
