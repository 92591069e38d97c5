#include "campsite/screenplacement.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace ScreenPlacement {

QRect onScreen(QRect frame, const QRect& available)
{
    frame.setSize(frame.size().boundedTo(available.size()));
    // The least move on each axis: to the nearer edge it lies beyond, if any.
    const auto shift = [](int low, int high, int roomLow, int roomHigh) {
        if (low < roomLow)
            return roomLow - low;
        if (high > roomHigh)
            return roomHigh - high;
        return 0;
    };
    frame.translate(shift(frame.left(), frame.right(), available.left(), available.right()),
                    shift(frame.top(), frame.bottom(), available.top(), available.bottom()));
    return frame;
}

QRect onScreenClearOf(const QRect& frame, const QRect& available, const QRect& keepClear)
{
    const QRect placed = onScreen(frame, available);
    if (!placed.intersects(keepClear))
        return placed;
    // Beside the rectangle to keep clear, on any of its four sides, where it fits.
    const QRect candidates[] = {
        placed.translated(keepClear.right() + 1 - placed.left(), 0),
        placed.translated(keepClear.left() - 1 - placed.right(), 0),
        placed.translated(0, keepClear.bottom() + 1 - placed.top()),
        placed.translated(0, keepClear.top() - 1 - placed.bottom()),
    };
    const QRect* best = nullptr;
    int bestDistance = 0;
    for (const QRect& candidate : candidates) {
        const QRect fitted = onScreen(candidate, available);
        if (fitted != candidate || fitted.intersects(keepClear))
            continue;
        const int distance =
            std::abs(candidate.left() - frame.left()) + std::abs(candidate.top() - frame.top());
        if (!best || distance < bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    return best ? *best : placed;
}

QMargins frameMargins(const QWidget& window, const QMargins& guess)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
    // While the window manager takes the window in, its frame may be told
    // without the title bar on top (none there, more at the bottom): not yet known.
    return known.isNull() || known.top() < known.bottom() ? guess : known;
}

} // namespace ScreenPlacement
