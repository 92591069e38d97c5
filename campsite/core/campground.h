#pragma once

#include "campsite/core/campsiteobject.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

/// What the layout area shows, for drawing it away from the window (a picture
/// file, a printed page): its size, ground colour and centred caption, the
/// font of its caption and labels, and its objects in drawing order. The
/// objects belong to the layout area and must outlive this view of them.
struct CampGround {
    QSize size;
    QColor color{0, 255, 0};
    QString caption;
    QFont font;
    QList<const CampsiteObject*> objects;
};
