#include "roster/core/pageexport.h"

#include "common/core/failure.h"
#include "common/core/savefile.h"
#include "roster/core/emfwriter.h"
#include "roster/core/jpegencoder.h"
#include "roster/core/pagepdf.h"
#include "roster/core/stagedpages.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QPainter>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>

#include <unistd.h>

namespace {

/// Fills the file at \a path through \a write and syncs it to the disk; on a
/// failure \a error holds the reason unless \a write has set one.
bool writeToFile(const QString& path, QString* error, const std::function<bool(QIODevice&)>& write)
{
    WholeWrites<QFile> file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && write(file) &&
                         file.error() == QFileDevice::NoError && ::fdatasync(file.handle()) == 0;
    if (!written && error->isEmpty())
        *error = file.error() != QFileDevice::NoError
                     ? file.errorString()
                     : QString::fromLocal8Bit(std::strerror(errno));
    return written;
}

/// Writes \a page as JPEG, drawn band by band as the encoder asks for its rows:
/// the whole sheet's bitmap never needs to exist at once.
bool writeJpegBands(const PageRecording& page, QIODevice& device, QString* error)
{
    constexpr int kBandRows = 256;
    const QSize sheet = page.metrics().sheetDots;
    if (sheet.isEmpty()) {
        *error = QCoreApplication::translate("PageExport", "The page has no size");
        return false;
    }
    QImage band(sheet.width(), kBandRows, QImage::Format_RGB32);
    if (band.isNull()) {
        *error = QCoreApplication::translate("PageExport", "Out of memory");
        return false;
    }
    int bandTop = -kBandRows;
    const auto row = [&](int y) {
        if (y >= bandTop + kBandRows) {
            bandTop = y - y % kBandRows;
            band.fill(Qt::white);
            QPainter painter(&band);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.translate(0, -bandTop);
            page.play(painter, QRectF(0, bandTop, sheet.width(), kBandRows));
        }
        return band.constScanLine(y - bandTop);
    };
    return JpegEncoder::writeRows(sheet, row, device, PageExport::kJpegQuality,
                                  qRound(page.metrics().dpiX), error);
}

} // namespace

QString PageExport::dialogFilter(Format format)
{
    switch (format) {
    case Format::Emf:
        //: A save dialog's filters: translate the descriptions, keep ";;" and the patterns in
        //: brackets as they are
        return QCoreApplication::translate("PageExport",
                                           "Windows MetaFiles (*.WMF);;All Files (*)");
    case Format::Jpeg:
        //: A save dialog's filters: translate the descriptions, keep ";;" and the patterns in
        //: brackets as they are
        return QCoreApplication::translate("PageExport",
                                           "JPEG Files (*.jpg *.jpeg);;All Files (*)");
    case Format::Pdf:
        //: A save dialog's filters: translate the descriptions, keep ";;" and the patterns in
        //: brackets as they are
        return QCoreApplication::translate("PageExport", "PDF Files (*.pdf);;All Files (*)");
    }
    Q_UNREACHABLE();
    return {};
}

QString PageExport::defaultSuffix(Format format)
{
    // The JPEG dialog has always added the metafile's suffix; the pages are
    // named ".JPG" all the same (pageFileName cuts the chosen suffix off).
    return format == Format::Pdf ? QStringLiteral("pdf") : QStringLiteral("WMF");
}

void PageExport::save(Format format, const Pages& pages, const QString& chosen,
                      const QString& title)
{
    switch (format) {
    case Format::Emf:
        return saveAllEmf(pages, chosen);
    case Format::Jpeg:
        return saveAllJpeg(pages, chosen);
    case Format::Pdf:
        return PagePdf::save(pages, chosen, title);
    }
}

QImage PageExport::bitmap(const PageRecording& page)
{
    const PageMetrics& metrics = page.metrics();
    QImage image(metrics.sheetDots, QImage::Format_RGB32);
    if (image.isNull())
        throw Failure(QCoreApplication::translate("PageExport", "Out of memory"));
    image.setDotsPerMeterX(qRound(metrics.dpiX / 0.0254));
    image.setDotsPerMeterY(qRound(metrics.dpiY / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    page.play(painter);
    return image;
}

QByteArray PageExport::jpeg(const PageRecording& page)
{
    return JpegEncoder::encode(bitmap(page), kJpegQuality, qRound(page.metrics().dpiX));
}

void PageExport::saveAllJpeg(const std::vector<std::unique_ptr<PageRecording>>& pages,
                             const QString& chosen)
{
    const int count = int(pages.size());
    StagedPages staged(chosen, count, QStringLiteral(".JPG"));
    // Pages are independent: each worker takes the next page not yet taken and
    // draws and compresses it, one band at a time, into its own temporary file.
    std::vector<QString> errors(pages.size());
    std::atomic<int> nextPage = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        for (int i = nextPage++; i < count && !failed; i = nextPage++) {
            QString error;
            if (!writeToFile(staged.temporaryPath(i), &error, [&](QIODevice& device) {
                    return writeJpegBands(*pages[size_t(i)], device, &error);
                })) {
                errors[size_t(i)] = error;
                failed = true;
            }
        }
    };
    // The calling thread is one of the workers: its fonts are ready from the
    // preview, and the shared pool's threads keep theirs from one export to the
    // next. A helper the pool has not started by the time the pages are all
    // taken is taken back rather than waited for.
    QThreadPool* pool = QThreadPool::globalInstance();
    QSemaphore helpersDone;
    std::vector<std::unique_ptr<QRunnable>> helpers;
    for (int h = 1; h < std::min(QThread::idealThreadCount(), count); ++h) {
        helpers.emplace_back(QRunnable::create([&] {
            work();
            helpersDone.release();
        }));
        helpers.back()->setAutoDelete(false);
        pool->start(helpers.back().get());
    }
    work();
    int started = 0;
    for (const auto& helper : helpers)
        started += pool->tryTake(helper.get()) ? 0 : 1;
    helpersDone.acquire(started);
    for (int i = 0; i < count; ++i)
        if (!errors[size_t(i)].isEmpty())
            staged.failPage(i, errors[size_t(i)]);
    staged.commit();
}

void PageExport::saveAllEmf(const std::vector<std::unique_ptr<PageRecording>>& pages,
                            const QString& chosen)
{
    StagedPages staged(chosen, int(pages.size()), QStringLiteral(".EMF"));
    for (size_t i = 0; i < pages.size(); ++i) {
        const QByteArray emf = EmfWriter::write(*pages[i]);
        QString error;
        if (!writeToFile(staged.temporaryPath(int(i)), &error,
                         [&](QIODevice& device) { return device.write(emf) == emf.size(); }))
            staged.failPage(int(i), error);
    }
    staged.commit();
}
