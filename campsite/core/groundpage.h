#pragma once

#include "campsite/core/campground.h"

#include <QDate>
#include <QRectF>
#include <QString>

class QPainter;

/// The camp ground on one printed page: scaled up or down to fill the page's
/// printable area above a footer line, and centred there. The footer line
/// names the campsite's file on the left and the date on the right.
namespace GroundPage {

/// Where a camp ground of \a size goes within \a printable when a footer of
/// \a footerHeight takes the bottom of it: as large as fits, keeping its
/// shape, centred in what is left.
QRectF placement(QSizeF size, const QRectF& printable, qreal footerHeight);

/// Paints the page on \a painter, whose device's printable area is
/// \a printable (device pixels).
void paint(QPainter& painter, const QRectF& printable, const CampGround& campGround,
           const QString& fileName, QDate date);

} // namespace GroundPage
