#pragma once

#include "roster/core/pagerecording.h"

#include <QString>

#include <memory>
#include <vector>

class QIODevice;

/// Page images as one PDF document: a PDF page of each page image's sheet,
/// drawn at real size from the sheet's corner, its text kept as text in
/// embedded fonts, so readers can search and copy it.
class PagePdf {
public:
    using Pages = std::vector<std::unique_ptr<PageRecording>>;

    /// Writes \a pages in order onto \a device, the document titled \a title;
    /// false when the device refuses the output.
    static bool write(const Pages& pages, QIODevice& device, const QString& title);
    /// Saves them atomically under \a fileName. Throws Failure "Cannot create file ..."
    /// or "Failed to Save Stream"; a failed save leaves what stood under the name.
    static void save(const Pages& pages, const QString& fileName, const QString& title);
};
