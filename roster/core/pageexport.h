#pragma once

#include "roster/core/pagerecording.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

/// Page images as picture files and clipboard data: JPEG bitmaps of the whole
/// sheet, and Enhanced Metafiles.
class PageExport {
public:
    static constexpr int kJpegQuality = 100;

    /// The page drawn on a white bitmap of its sheet, one pixel a dot.
    static QImage bitmap(const PageRecording& page);
    /// The page as JPEG bytes at quality 100.
    static QByteArray jpeg(const PageRecording& page);

    /// Writes every page under pageFileName(\a chosen, n, ".JPG") or (".EMF"),
    /// all of them or none (StagedPages): JPEG pages are drawn and compressed on
    /// all cores, each band by band as the encoder takes its rows, and appear
    /// under their names in page order. Throws Failure "Cannot create file ..."
    /// or "Cannot save page <n> as ..."; after a failure every page that stood
    /// under those names is as it was.
    static void saveAllJpeg(const std::vector<std::unique_ptr<PageRecording>>& pages,
                            const QString& chosen);
    static void saveAllEmf(const std::vector<std::unique_ptr<PageRecording>>& pages,
                           const QString& chosen);
};
