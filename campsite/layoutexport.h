#pragma once

#include "campsite/core/campground.h"

#include <QString>

/// "Export...": the camp ground as a picture file, in the format its name's
/// suffix asks for: PNG at the layout area's size (twice the size when the
/// name ends in "@2x.png"), SVG with the pictures embedded, or a one-page
/// vector PDF of the area's size. Saved atomically; failures throw Failure.
namespace LayoutExport {

QString dialogFilter();
/// Added to a name typed without a suffix.
QString defaultSuffix();

void save(const QString& fileName, const CampGround& campGround);

} // namespace LayoutExport
