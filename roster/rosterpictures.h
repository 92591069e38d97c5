#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

/// A compiled-in picture by file name ("campsite.bmp", "cookpot.gif"), read
/// by the format its suffix names.
QPixmap rosterPicture(const QString& fileName);
/// The program's icon or a button glyph ("icon.png", "continue.png").
QIcon rosterIcon(const QString& fileName);
