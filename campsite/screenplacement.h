#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

/// Where the campsite program's windows go on a screen too small for the
/// places they are designed for (a doubled scale on 1280 x 1024 leaves 640 x
/// 512). Rectangles are frames: the window with its title bar and borders.
namespace ScreenPlacement {

/// \a frame where it is if it lies wholly on \a available; else moved the least
/// distance that puts it there, made no larger than \a available first.
QRect onScreen(QRect frame, const QRect& available);

/// As onScreen(), and clear of \a keepClear if there is room for that: the
/// least distance from \a frame at which it lies wholly on \a available and
/// does not cover \a keepClear (a tool window beside the palette it would hide).
QRect onScreenClearOf(const QRect& frame, const QRect& available, const QRect& keepClear);

/// The frame \a window has or will have: its geometry with the window
/// manager's borders, or with \a guess while they are not known yet (before the
/// window is mapped, or while the window manager is still framing it).
QMargins frameMargins(const QWidget& window, const QMargins& guess);

} // namespace ScreenPlacement
