/*
 * Finds the page measures that layout is done against. `of` tries the named printer through
 * `printer` and falls back to `screen` whenever the name is empty or the printer cannot be used.
 * `printer` builds a QPrinter on the printer's default paper in the requested orientation. It
 * takes the density from CUPS through `printerResolution`, then from QPrinter, then from the
 * screen. The CUPS functions are looked up once, on first use, by CupsCalls.
 */
#include "roster/referencedevice.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include <cups/cups.h>
#include <dlfcn.h>

#include <type_traits>

namespace {

/// The few CUPS calls made here, found when first needed: linked at load time,
/// libcups and the twenty libraries it pulls in would be loaded and bound
/// before the first window, where no printer is asked about. By then Qt's own
/// CUPS support has usually loaded it already.
struct CupsCalls {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&cupsFindDestDefault) findDestDefault = nullptr;
    decltype(&ippGetResolution) getResolution = nullptr;
    decltype(&cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;

    // Every call in `printerResolution` is needed, so one missing symbol makes it give up and
    // return 0.
    bool isComplete() const
    {
        return getNamedDest && copyDestInfo && findDestDefault && getResolution && freeDestInfo &&
               freeDests;
    }

    static const CupsCalls& instance()
    {
        // Built once on the first call. If dlopen fails or a symbol is absent, the matching
        // pointers stay null.
        static const CupsCalls calls = [] {
            CupsCalls found;
            if (void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL)) {
                // `function` is a reference to a member, so its reference is stripped to get the
                // pointer type that dlsym's void* is cast to.
                const auto resolve = [library](auto& function, const char* name) {
                    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                        dlsym(library, name));
                };
                resolve(found.getNamedDest, "cupsGetNamedDest");
                resolve(found.copyDestInfo, "cupsCopyDestInfo");
                resolve(found.findDestDefault, "cupsFindDestDefault");
                resolve(found.getResolution, "ippGetResolution");
                resolve(found.freeDestInfo, "cupsFreeDestInfo");
                resolve(found.freeDests, "cupsFreeDests");
            }
            return found;
        }();
        return calls;
    }
};

} // namespace

PageMetrics ReferenceDevice::screen()
{
    const QScreen* display = QGuiApplication::primaryScreen();
    // 96 stands in when there is no primary screen or it reports no positive density.
    const double dpi = display ? display->logicalDotsPerInchY() : 96.0;
    return PageMetrics::letterAt(dpi > 0 ? dpi : 96.0);
}

QString ReferenceDevice::currentPrinterName()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    if (!name.isEmpty())
        return name;
    const QStringList names = QPrinterInfo::availablePrinterNames();
    return names.isEmpty() ? QString() : names.constFirst();
}

int ReferenceDevice::printerResolution(const QString& name)
{
    const CupsCalls& cups = CupsCalls::instance();
    if (!cups.isComplete())
        return 0;
    const QByteArray utf8 = name.toUtf8();
    // A name CUPS does not know yields null, and that is reported as 0 (unknown).
    cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, utf8.constData(), nullptr);
    if (!dest)
        return 0;
    int resolution = 0;
    if (cups_dinfo_t* info = cups.copyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        if (ipp_attribute_t* attribute =
                cups.findDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
            int yResolution = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            const int xResolution = cups.getResolution(attribute, 0, &yResolution, &units);
            // Only the horizontal density is used. Per-centimetre values are converted with
            // rounding: 118 dots/cm * 2.54 = 299.72, +0.5 truncates to 300.
            resolution = units == IPP_RES_PER_CM ? int(xResolution * 2.54 + 0.5) : xResolution;
        }
        // The info is freed before the destination it was copied from.
        cups.freeDestInfo(info);
    }
    cups.freeDests(1, dest);
    return resolution;
}

std::optional<PageMetrics> ReferenceDevice::printer(const QString& name, bool landscape)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return std::nullopt;
    // A new QPrinter keeps Qt's own default paper wherever the printer takes
    // it; the sheet is the printer's default paper.
    if (info.defaultPageSize().isValid())
        printer.setPageSize(info.defaultPageSize());
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const int own = printerResolution(name);
    // Order of preference: the CUPS density, then QPrinter's own, then the screen's vertical
    // density.
    double dpi = own > 0 ? own : printer.resolution();
    if (dpi <= 0)
        dpi = screen().dpiY;
    // The full sheet in inches after the orientation is set, so landscape swaps width and height:
    // Letter at 300 dpi gives 3300 x 2550 pixels.
    const QRectF sheet = printer.pageLayout().fullRect(QPageLayout::Inch);
    if (sheet.isEmpty())
        return PageMetrics::letterAt(dpi);
    return PageMetrics{dpi, dpi, QSize(qRound(sheet.width() * dpi), qRound(sheet.height() * dpi))};
}

PageMetrics ReferenceDevice::current(bool landscape)
{
    return of(currentPrinterName(), landscape);
}

PageMetrics ReferenceDevice::of(const QString& name, bool landscape)
{
    // An empty name never reaches the printer lookup and goes straight to the screen.
    if (!name.isEmpty()) {
        if (const std::optional<PageMetrics> metrics = printer(name, landscape))
            return *metrics;
    }
    return screen();
}
