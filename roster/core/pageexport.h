#pragma once

#include "roster/core/pagerecording.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

/// Page images as picture files and clipboard data: JPEG bitmaps of the whole
/// sheet, Enhanced Metafiles, and all pages as one PDF document (PagePdf).
/// Every "Save ..." of the preview goes through save(); a new format is an
/// entry of Format here and its case in pageexport.cpp.
class PageExport {
public:
    static constexpr int kJpegQuality = 100;

    using Pages = std::vector<std::unique_ptr<PageRecording>>;
    /// What the pages are saved as: a file a page (EMF, JPEG) or one document (PDF).
    enum class Format { Emf, Jpeg, Pdf };
    /// The save dialog's filter for \a format.
    static QString dialogFilter(Format format);
    /// What the save dialog adds to a name typed without a suffix.
    static QString defaultSuffix(Format format);
    /// Saves \a pages in \a format under the name the user chose: saveAllEmf(),
    /// saveAllJpeg() or PagePdf::save() (a document titled \a title). Throws
    /// Failure as they do; a failed save leaves what stood under the names.
    static void save(Format format, const Pages& pages, const QString& chosen,
                     const QString& title);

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
