// A 100-page roster as PDF, from the roster document to the finished file with
// the layout included, against Qt's own QTextDocument::print() of the same
// document to a PDF printer, in one run.
#include "bench/benchmain.h"
#include "bench/roster/rosterfixture.h"
#include "roster/core/pageexport.h"
#include "roster/core/pagelayout.h"
#include "roster/previewprinter.h"
#include "tests/support/noprinter.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTextEdit>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 100;

/// What "Save as PDF..." does after "Print/Preview": the layout against the
/// reference device (here the screen: no printer), then the PDF.
void BM_RosterPdf(benchmark::State& state)
{
    withoutPrinters();
    QTextEdit editor;
    fillLongRoster(*editor.document(), kPages);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("roster.pdf"));
    TPreviewPrinter printer;
    for (auto _ : state) {
        printer.PaginateRichEdit(&editor);
        PageExport::save(PageExport::Format::Pdf, printer.pages(), file, printer.rosterTitle());
    }
    state.counters["pages"] = double(printer.pageCount());
}

/// The same at a printer's density (cups-pdf's 300 dpi).
void BM_RosterPdfAt300Dpi(benchmark::State& state)
{
    QTextDocument document;
    fillLongRoster(document, kPages);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("roster.pdf"));
    const PageMetrics metrics = PageMetrics::letterAt(300);
    size_t pages = 0;
    for (auto _ : state) {
        const PageLayout::Result result =
            PageLayout::paginate(document, TTextOptions(), [&] { return metrics; });
        PageExport::save(PageExport::Format::Pdf, result.pages, file,
                         QStringLiteral("Eagle Patrol: Spring Campout"));
        pages = result.pages.size();
    }
    state.counters["pages"] = double(pages);
}

void BM_QtPrintToPdf(benchmark::State& state)
{
    printToPdfWithQt(state, kPages);
}

} // namespace

BENCHMARK(BM_QtPrintToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RosterPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RosterPdfAt300Dpi)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
