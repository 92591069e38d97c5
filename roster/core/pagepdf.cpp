/*
 * Writes page recordings as one PDF through QPdfWriter, with no page margins and each PDF page
 * sized to its own recording's sheet. save() passes write() to saveFile as the function that fills
 * the device.
 */
#include "roster/core/pagepdf.h"

#include "common/core/savefile.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

QPageSize sheetOf(const PageRecording& page)
{
    // A sheet within a point of a named size takes its name (A4, Letter).
    return QPageSize(QSizeF(page.metrics().widthInches(), page.metrics().heightInches()),
                     QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
}

} // namespace

bool PagePdf::write(const Pages& pages, QIODevice& device, const QString& title)
{
    QPdfWriter writer(&device);
    writer.setTitle(title);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setPageMargins(QMarginsF());
    // The first page's size is set before painter.begin(), which opens that page. Later pages set
    // theirs just before newPage(). With no pages, the writer's default size applies.
    if (!pages.empty())
        writer.setPageSize(sheetOf(*pages.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The painter's units are the writer's dots, so each recording is scaled from its own density
    // to this resolution.
    const double dpi = writer.resolution();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(sheetOf(*pages[i]));
            if (!writer.newPage())
                return false;
        }
        pages[i]->playAtRealSize(painter, dpi, dpi);
    }
    // end() finishes the document, and its result is the result of the whole write.
    return painter.end();
}

void PagePdf::save(const Pages& pages, const QString& fileName, const QString& title)
{
    saveFile(
        fileName, [&](QIODevice& device) { return write(pages, device, title); },
        QCoreApplication::translate("PagePdf", "Failed to Save Stream"));
}
