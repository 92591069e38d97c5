#include "campsite/layoutexport.h"

#include "campsite/core/layoutpainter.h"
#include "common/core/failure.h"
#include "common/core/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

// Layout-area pixels are screen pixels of 96 dots per inch.
constexpr int kAreaDpi = 96;

QString writeFailure(const QString& fileName)
{
    //: %1 is the file's full path.
    return QCoreApplication::translate("LayoutExport", "Cannot write \"%1\"")
        .arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()));
}

bool writePng(QIODevice& device, const CampGround& campGround, int scale)
{
    QImage image(campGround.size * scale, QImage::Format_RGB32);
    if (image.isNull())
        //: An error message; the error box adds the full stop.
        throw Failure(QCoreApplication::translate("LayoutExport", "Out of memory"));
    const int dotsPerMeter = qRound(scale * kAreaDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        LayoutPainter layoutPainter;
        layoutPainter.setPictureScale(scale);
        layoutPainter.paintCampGround(painter, campGround);
    }
    QImageWriter writer(&device, "png");
    return writer.write(image);
}

bool writeSvg(QIODevice& device, const CampGround& campGround, const QString& title)
{
    // The family the text is really drawn in, so that a viewer without the
    // window's font family still finds it.
    CampGround named = campGround;
    named.font.setFamilies({QFontInfo(campGround.font).family()});
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(campGround.size);
    generator.setViewBox(QRect(QPoint(0, 0), campGround.size));
    generator.setResolution(kAreaDpi);
    generator.setTitle(title);
    generator.setDescription(QCoreApplication::applicationName());
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    LayoutPainter().paintCampGround(painter, named);
    return painter.end();
}

bool writePdf(QIODevice& device, const CampGround& campGround, const QString& title)
{
    // Pages measure whole points: the area's size rounded, the picture
    // stretched by the rounding so that it fills the page.
    const QSize points = (QSizeF(campGround.size) * 72.0 / kAreaDpi).toSize().expandedTo({1, 1});
    QPdfWriter writer(&device);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(points, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(title);
    writer.setCreator(QCoreApplication::applicationName());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.scale(double(points.width()) / campGround.size.width(),
                  double(points.height()) / campGround.size.height());
    LayoutPainter().paintCampGround(painter, campGround);
    return painter.end();
}

} // namespace

QString LayoutExport::dialogFilter()
{
    //: The export dialog's file types: translate the descriptions only, and keep the
    //: patterns in parentheses and the ";;" between the types exactly as they are.
    return QCoreApplication::translate(
        "LayoutExport",
        "PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf);;All files (*)");
}

QString LayoutExport::defaultSuffix()
{
    return QStringLiteral("png");
}

void LayoutExport::save(const QString& fileName, const CampGround& campGround)
{
    const QFileInfo info(fileName);
    const QString suffix = info.suffix().toLower();
    const QString title = info.completeBaseName();
    std::function<bool(QIODevice&)> write;
    if (suffix == QLatin1String("png")) {
        const int scale = fileName.endsWith(QLatin1String("@2x.png"), Qt::CaseInsensitive) ? 2 : 1;
        write = [&, scale](QIODevice& device) { return writePng(device, campGround, scale); };
    } else if (suffix == QLatin1String("svg")) {
        write = [&](QIODevice& device) { return writeSvg(device, campGround, title); };
    } else if (suffix == QLatin1String("pdf")) {
        write = [&](QIODevice& device) { return writePdf(device, campGround, title); };
    } else {
        //: %1 is the file's name; keep the suffixes .png, .svg and .pdf as they are.
        throw Failure(
            QCoreApplication::translate(
                "LayoutExport", "Cannot export \"%1\": the name must end in .png, .svg or .pdf")
                .arg(info.fileName()));
    }
    if (campGround.size.isEmpty())
        throw Failure(
            QCoreApplication::translate("LayoutExport", "The camp ground has no area to export"));
    saveFile(fileName, write, writeFailure(fileName));
}
