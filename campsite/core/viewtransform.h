#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>

/// The mapping between layout coordinates (what objects keep and files hold)
/// and the pixels of the view that shows them: a scale, and the layout point
/// shown at the view's top-left corner. At scale 1 with origin (0, 0) a view
/// pixel is the layout pixel of the same coordinates.
struct ViewTransform {
    double scale = 1.0;
    QPointF origin; ///< the layout point at the view's top-left corner

    /// The zoom steps, smallest to largest.
    static constexpr std::array<double, 16> kSteps = {0.10, 0.15, 0.20, 0.25, 0.33, 0.50,
                                                      0.67, 0.75, 1.00, 1.25, 1.50, 2.00,
                                                      3.00, 4.00, 6.00, 8.00};
    static constexpr double kMinScale = kSteps.front();
    static constexpr double kMaxScale = kSteps.back();

    QPointF toLayout(QPointF view) const { return view / scale + origin; }
    QPointF toView(QPointF layout) const { return (layout - origin) * scale; }

    /// The layout pixel under the view pixel \a view.
    QPoint toLayoutPoint(QPointF view) const
    {
        const QPointF p = toLayout(view);
        return {clampedInt(std::floor(p.x())), clampedInt(std::floor(p.y()))};
    }
    /// The view pixels that a layout rectangle covers, its edges rounded to the
    /// nearest pixel; coordinates far outside the view are held to a range that
    /// a painter can take.
    QRect toView(const QRect& layout) const
    {
        const QPointF topLeft = toView(QPointF(layout.x(), layout.y()));
        const QPointF bottomRight = toView(
            QPointF(double(layout.x()) + layout.width(), double(layout.y()) + layout.height()));
        const int left = viewInt(topLeft.x()), top = viewInt(topLeft.y());
        return QRect(left, top, viewInt(bottomRight.x()) - left, viewInt(bottomRight.y()) - top);
    }
    /// The layout rectangle that a view rectangle shows, grown to whole layout pixels.
    QRect toLayout(const QRect& view) const
    {
        const QPointF topLeft = toLayout(QPointF(view.x(), view.y()));
        const QPointF bottomRight =
            toLayout(QPointF(double(view.x()) + view.width(), double(view.y()) + view.height()));
        const int left = clampedInt(std::floor(topLeft.x()));
        const int top = clampedInt(std::floor(topLeft.y()));
        return QRect(left, top, clampedInt(std::ceil(bottomRight.x()) - left),
                     clampedInt(std::ceil(bottomRight.y()) - top));
    }

    /// The next zoom step above (\a up) or below the scale.
    static double stepFrom(double scale, bool up)
    {
        if (up) {
            for (double step : kSteps)
                if (step > scale + 1e-9)
                    return step;
            return kMaxScale;
        }
        for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it)
            if (*it < scale - 1e-9)
                return *it;
        return kMinScale;
    }

    friend bool operator==(const ViewTransform&, const ViewTransform&) = default;

private:
    static int clampedInt(double value)
    {
        return int(std::clamp(value, -2147483648.0, 2147483647.0));
    }
    // Views are small; what lies far beyond them only needs to stay beyond them.
    static int viewInt(double value)
    {
        return int(std::clamp(std::round(value), -1073741824.0, 1073741823.0));
    }
};
