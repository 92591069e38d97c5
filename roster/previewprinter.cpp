#include "roster/previewprinter.h"

#include "common/core/failure.h"
#include "common/dialogs.h"
#include "roster/busycursor.h"
#include "roster/core/printrun.h"
#include "roster/previewform.h"
#include "roster/referencedevice.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// Where Qt's print dialog leaves the CUPS job options it sets (name, value,
// name, value, ...): the print engine's property of this key.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QStringList cupsOptions(const QPrinter& printer)
{
    return printer.printEngine()->property(kCupsOptions).toStringList();
}

QString cupsOption(const QPrinter& printer, const QString& name)
{
    const QStringList options = cupsOptions(printer);
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] == name)
            return options[i + 1];
    }
    return {};
}

/// The odd or even choice of the print dialog, in the roster's page numbers.
/// The dialog hands it to CUPS for the pages of a job, and where the range it
/// gives the program starts on an even page it swaps the two for that.
PrintRun::PageSet pageSetOf(const QPrinter& printer)
{
    const QString set = cupsOption(printer, QStringLiteral("page-set"));
    if (set != QLatin1String("odd") && set != QLatin1String("even"))
        return PrintRun::PageSet::All;
    bool odd = set == QLatin1String("odd");
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() % 2 == 0)
        odd = !odd;
    return odd ? PrintRun::PageSet::Odd : PrintRun::PageSet::Even;
}

} // namespace

TPreviewPrinter::TPreviewPrinter(QObject* parent) : QObject(parent) {}

TPreviewPrinter::~TPreviewPrinter() = default;

void TPreviewPrinter::openLayout()
{
    m_pages.clear();
    m_pageStarts.clear();
    m_currentPage = 0;
    m_layoutOpen = true;
}

void TPreviewPrinter::closeLayout()
{
    m_layoutOpen = false;
}

TTextOptions TPreviewPrinter::optionsInInches() const
{
    TTextOptions options = TextOptions;
    if (Units == unCentimeters) {
        for (double* margin : {&options.MarginLeft, &options.MarginTop, &options.MarginRight,
                               &options.MarginBottom, &options.HeaderMargin, &options.FooterMargin})
            *margin /= 2.54;
    }
    return options;
}

QString TPreviewPrinter::currentPrinterName() const
{
    if (!m_printerName.isEmpty() && !QPrinterInfo::printerInfo(m_printerName).isNull())
        return m_printerName;
    return ReferenceDevice::currentPrinterName();
}

void TPreviewPrinter::PaginateRichEdit(QTextEdit* editor)
{
    BusyCursor busy;
    const TTextOptions options = optionsInInches();
    openLayout();
    // The reference device is asked once a layout: its measures do not change
    // between the pages of one layout.
    std::optional<PageMetrics> metrics;
    PageLayout::Result result = PageLayout::paginate(*editor->document(), options, [&] {
        if (!metrics)
            metrics = ReferenceDevice::of(currentPrinterName(), landscape());
        return *metrics;
    });
    m_pages = std::move(result.pages);
    m_pageStarts = std::move(result.pageStarts);
    m_rosterTitle = editor->document()->begin().text();
    closeLayout();
}

void TPreviewPrinter::ShowPreview(QWidget* parent)
{
    if (m_layoutOpen) {
        //: A message box's title
        Dialogs::instance().message(parent, tr("Error"), tr("Error on getting preview form"),
                                    Dialogs::Icon::Error);
        return;
    }
    TPreviewForm form(*this, parent);
    // Maximized; the screen's working area also where no window manager maximizes.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.setGeometry(screen->availableGeometry());
    form.setWindowState(Qt::WindowMaximized);
    Dialogs::instance().execDialog(form);
}

void TPreviewPrinter::print(QWidget* parent)
{
    if (m_printerName.isEmpty() && QPrinterInfo::defaultPrinterName().isEmpty())
        throw Failure(tr("There is no default printer currently selected"));
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        throw Failure(tr("NO PRINTERS AVAILABLE"));

    QPrinter printer(QPrinterInfo::printerInfo(currentPrinterName()), QPrinter::HighResolution);
    // The dialog offers the paper the pages were laid out for.
    if (!m_pages.empty()) {
        const PageMetrics& sheet = m_pages.front()->metrics();
        printer.setPageSize(QPageSize(QSizeF(sheet.widthInches(), sheet.heightInches()),
                                      QPageSize::Inch, QString(), QPageSize::FuzzyMatch));
    }
    const int count = pageCount();
    const std::optional<Dialogs::PrintChoice> choice =
        Dialogs::instance().print(parent, printer, {1, count});
    if (!choice)
        return;
    if (!printer.printerName().isEmpty())
        m_printerName = printer.printerName();

    // The dialog's choices apply to the roster's pages here; each job is one page.
    PrintRun run;
    switch (choice->range) {
    case Dialogs::PrintChoice::Range::All:
        run.pages.addRange(1, std::max(count, 1));
        break;
    case Dialogs::PrintChoice::Range::Selection:
        run.pages.addPage(m_currentPage + 1);
        break;
    case Dialogs::PrintChoice::Range::Pages:
        // A list of pages ("1,3") is kept whole, not taken from its first to its last.
        if (!printer.pageRanges().isEmpty())
            run.pages = printer.pageRanges();
        else if (choice->fromPage >= 1 && choice->fromPage <= choice->toPage)
            run.pages.addRange(choice->fromPage, choice->toPage);
        break;
    }
    run.pageSet = pageSetOf(printer);
    run.reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    run.copies = choice->copies;

    BusyCursor busy;
    for (const int page : run.jobs(count))
        printPage(page - 1, printer);
}

void TPreviewPrinter::printPage(int index, const QPrinter& chosen)
{
    const QString name = chosen.printerName();
    QPrinter job(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    job.setPageSize(chosen.pageLayout().pageSize());
    job.setPageOrientation(landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    job.setDuplex(chosen.duplex());
    job.setColorMode(chosen.colorMode());
    job.setDocName(Title);
    job.setCopyCount(1);
    // The job takes the dialog's other CUPS options, but not its page choices:
    // those were applied to the roster's pages, and CUPS would apply them again
    // to the job's one page (an even page set would print nothing).
    QStringList options;
    const QStringList all = cupsOptions(chosen);
    for (qsizetype i = 0; i + 1 < all.size(); i += 2) {
        if (all[i] != QLatin1String("page-ranges") && all[i] != QLatin1String("page-set") &&
            all[i] != QLatin1String("outputorder"))
            options << all[i] << all[i + 1];
    }
    job.printEngine()->setProperty(kCupsOptions, options);

    // The page image is drawn at real size from the sheet's corner, clipped only
    // by what the printer can reach.
    QPageLayout reachable = job.pageLayout();
    reachable.setMode(QPageLayout::StandardMode);
    reachable.setMargins(reachable.minimumMargins());
    job.setFullPage(true);
    const int dpi = job.resolution();
    QPainter painter;
    if (!painter.begin(&job))
        //: %1 is the printer's name
        throw Failure(tr("Cannot start a print job on \"%1\"").arg(name));
    painter.setClipRect(reachable.paintRectPixels(dpi));
    page(index).playAtRealSize(painter, dpi, dpi);
    if (!painter.end())
        //: %1 is the printer's name
        throw Failure(tr("Cannot print on \"%1\"").arg(name));
}
