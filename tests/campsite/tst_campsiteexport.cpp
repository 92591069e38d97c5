// The camp ground leaving the program: "Export..." as PNG, SVG and PDF and
// "Print..." through a CUPS scheduler of the test's own (a cups-pdf queue as
// the default printer), chosen from the window's Share menu. The files are
// read back by other programs (rsvg-convert, pdftoppm, pdftotext) and
// compared with the PNG, whose pixels are checked against the pictures.
#include "campsite/Unit1.h"
#include "campsite/core/campsitefile.h"
#include "campsite/core/groundpage.h"
#include "campsite/dsn8register.h"
#include "campsite/dsnstage.h"
#include "campsite/dsnswitch.h"
#include "common/errorreport.h"
#include "tests/campsite/campsitewindow.h"
#include "tests/support/scratchmount.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testcups.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

namespace {

const QColor kLime(0, 255, 0);

QImage asset(const char* name)
{
    return QImage(QStringLiteral(ASSETS_DIR "/") + QLatin1String(name))
        .convertToFormat(QImage::Format_RGB32);
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

/// How far two pictures of one size are apart: the mean difference per
/// channel (0..255), and the share of pixels more than a quarter apart.
struct Difference {
    double mean = 255;
    double farShare = 1;
};

Difference difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return {};
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    qint64 far = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            sum += std::abs(qRed(p[column]) - qRed(q[column])) +
                   std::abs(qGreen(p[column]) - qGreen(q[column])) +
                   std::abs(qBlue(p[column]) - qBlue(q[column]));
            far += channelDistance(p[column], q[column]) > 64;
        }
    }
    const double pixels = double(x.width()) * x.height();
    return {sum / (3 * pixels), double(far) / pixels};
}

/// The bounding box of the lime pixels of \a page: where the camp ground lies.
QRect limeBox(const QImage& page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (channelDistance(page.pixel(x, y), kLime.rgb()) < 40)
                box |= QRect(x, y, 1, 1);
    return box;
}

/// An image object of the fixture, with the picture it shows.
struct Shown {
    const char* pictureFile;
    QRect rect;
    bool transparent;
};

// Larger than their pictures, so that each pixel shows one picture pixel;
// none overlaps another, the last one runs off the right edge.
const Shown kImages[] = {
    {"tent.bmp", {16, 16, 104, 96}, true},     {"popup.bmp", {152, 16, 104, 96}, true},
    {"fallin.bmp", {288, 16, 104, 96}, false}, {"firecircle.bmp", {16, 184, 104, 96}, true},
    {"hills.bmp", {440, 300, 184, 144}, true},
};
const QString kLabelCaption = QStringLiteral("Camp Fire Circle");
constexpr QPoint kLabelAt(160, 200);

} // namespace

class TestCampsiteExport : public QObject, public CampsiteWindow {
    Q_OBJECT

    QTemporaryDir folder;
    QString campsiteFile;
    QImage png; ///< the PNG export, read back

    QTemporaryDir cups;
    bool cupsStarted = false;
    QString pdfDir;

    /// Chooses \a action from the Share menu, as a user does: a click on the
    /// button opens the menu under it, a click on the entry runs it.
    void choose(QAction* action)
    {
        QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu, form->PopupMenu1);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QTRY_VERIFY(!menu->isVisible());
    }
    /// Exports through the menu and the save dialog; the error box's text, if any.
    QString exportAs(const QString& fileName)
    {
        ScriptedDialogs dialogs;
        dialogs.saveAnswers.push_back(fileName);
        choose(form->Export1);
        if (dialogs.saveRequests.size() != 1)
            return QStringLiteral("(no save dialog)");
        return takeErrorBox(dialogs);
    }
    QImage readImage(const QString& fileName) const
    {
        return QImage(fileName).convertToFormat(QImage::Format_RGB32);
    }

    /// Share of the pixels of \a image's rectangle (times \a scale) in \a shot
    /// that show its picture: within \a tolerance of the colour of a picture
    /// pixel next to the one the pixel stands for, or of lime where the
    /// picture's ground is left out.
    static double pictureShare(const QImage& shot, const Shown& image, int scale = 1,
                               int tolerance = 8)
    {
        const QImage picture = asset(image.pictureFile);
        const QRgb ground = picture.pixel(0, picture.height() - 1);
        const QRect rect(image.rect.topLeft() * scale, image.rect.size() * scale);
        const QRect visible = rect & shot.rect();
        qint64 matching = 0;
        for (int y = visible.top(); y <= visible.bottom(); ++y) {
            for (int x = visible.left(); x <= visible.right(); ++x) {
                const int px = (x - rect.left()) * picture.width() / rect.width();
                const int py = (y - rect.top()) * picture.height() / rect.height();
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy) {
                    for (int dx = -1; dx <= 1 && !found; ++dx) {
                        const QPoint source(px + dx, py + dy);
                        if (!picture.rect().contains(source))
                            continue;
                        QRgb expected = picture.pixel(source);
                        if (image.transparent && expected == ground)
                            expected = kLime.rgb();
                        found = channelDistance(shot.pixel(x, y), expected) <= tolerance;
                    }
                }
                matching += found;
            }
        }
        return double(matching) / (double(visible.width()) * visible.height());
    }

    /// The camp ground rendered from another program's output at the area's size.
    QImage atAreaSize(const QImage& rendered) const
    {
        return rendered.scaled(form->DsnStage1->size(), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Tentwise"));
        QVERIFY(folder.isValid());
        if (geteuid() == 0)
            startCups();

        // The campsite is a file of the template pictures that the user opens.
        QList<CampsiteObject> objects;
        for (const Shown& shown : kImages) {
            QFile bmp(QStringLiteral(ASSETS_DIR "/") + QLatin1String(shown.pictureFile));
            QVERIFY(bmp.open(QIODevice::ReadOnly));
            CampsiteObject image;
            image.setName(QStringLiteral("Image%1").arg(objects.size() + 1));
            image.picture = Picture::fromBmpFile(bmp.readAll());
            image.stretch = true;
            image.transparent = shown.transparent;
            image.geometry = shown.rect;
            objects.append(image);
        }
        CampsiteObject label;
        label.kind = CampsiteObject::Kind::Label;
        label.setName(QStringLiteral("Label2"));
        label.setCaption(kLabelCaption);
        label.geometry = QRect(kLabelAt, QSize(1, 1));
        objects.append(label);
        QList<const CampsiteObject*> pointers;
        for (const CampsiteObject& object : objects)
            pointers.append(&object);
        campsiteFile = folder.filePath(QStringLiteral("summer camp.gnd"));
        CampsiteFile::save(campsiteFile, pointers);

        openWindow();
        ScriptedDialogs dialogs;
        dialogs.openAnswers.push_back(campsiteFile);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(document->objects().size(), 6);

        // In design mode with the tent selected: its handles and outlines are
        // the window's, never part of the picture.
        QTest::mouseClick(form->DsnSwitch1, Qt::LeftButton);
        QVERIFY(form->Dsn8Register1->isDesignMode());
        click(kImages[0].rect.center());
        QCOMPARE(document->selectedObjects().size(), 1);
    }

    void cleanupTestCase()
    {
        form.reset();
        if (cupsStarted)
            runProgram(TestCups::kScript, {QStringLiteral("stop"), cups.path()});
    }

    void theShareMenuSitsInTheButtonColumn()
    {
        QToolButton* share = form->SpeedButton2;
        QCOMPARE(share->geometry(), QRect(666, 136, 41, 17));
        QCOMPARE(share->toolTip(), QStringLiteral("Print or Export the Campsite"));
        QVERIFY(share->fontMetrics().horizontalAdvance(share->text()) < share->width() - 4);
        QCOMPARE(form->Print1->text(), QStringLiteral("Print..."));
        QCOMPARE(form->Export1->text(), QStringLiteral("Export..."));
    }

    void pngShowsThePicturesWhereTheObjectsAre()
    {
        const QString fileName = folder.filePath(QStringLiteral("camp.png"));
        QCOMPARE(exportAs(fileName), QString());
        png = readImage(fileName);
        QCOMPARE(png.size(), stage->size());
        for (const Shown& image : kImages)
            QVERIFY2(pictureShare(png, image) > 0.99, image.pictureFile);

        // The label: its caption in black on the ground.
        const CampsiteObject* label = document->objects().last();
        QCOMPARE(label->caption(), kLabelCaption);
        const QImage caption = png.copy(label->geometry);
        int dark = 0;
        for (int y = 0; y < caption.height(); ++y)
            for (int x = 0; x < caption.width(); ++x)
                dark += qGray(caption.pixel(x, y)) < 100;
        QVERIFY(dark > 20);
        QCOMPARE(png.pixel(label->geometry.topLeft()), kLime.rgb());
        QCOMPARE(png.pixel(QPoint(270, 300)), kLime.rgb()); // open ground

        // What the layout area shows outside design mode, inside its bevel.
        QTest::mouseClick(form->DsnSwitch1, Qt::LeftButton);
        const QImage screen = stage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTest::mouseClick(form->DsnSwitch1, Qt::LeftButton);
        click(kImages[0].rect.center());
        const QRect inside = stage->rect().adjusted(1, 1, -2, -2);
        QCOMPARE(png.copy(inside), screen.copy(inside));
    }

    void pngAtTwiceTheSize()
    {
        QVERIFY(!png.isNull());
        const QString fileName = folder.filePath(QStringLiteral("camp@2x.png"));
        QCOMPARE(exportAs(fileName), QString());
        const QImage large = readImage(fileName);
        QCOMPARE(large.size(), stage->size() * 2);
        for (const Shown& image : kImages)
            QVERIFY2(pictureShare(large, image, 2) > 0.99, image.pictureFile);
        const Difference apart = difference(atAreaSize(large), png);
        QVERIFY2(apart.mean < 3 && apart.farShare < 0.01, qPrintable(QString::number(apart.mean)));
    }

    void vectorFilesRenderToThePng_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("SVG") << QStringLiteral("svg");
        QTest::newRow("PDF") << QStringLiteral("pdf");
    }

    void vectorFilesRenderToThePng()
    {
        QFETCH(QString, suffix);
        QVERIFY(!png.isNull());
        const QString fileName = folder.filePath(QStringLiteral("camp.") + suffix);
        QCOMPARE(exportAs(fileName), QString());
        const QString rendered = folder.filePath(QStringLiteral("rendered-") + suffix);
        int status = 0;
        if (suffix == QLatin1String("svg")) {
            runProgram(QStringLiteral("rsvg-convert"),
                       {fileName, QStringLiteral("-o"), rendered + QStringLiteral(".png")},
                       &status);
        } else {
            const QString info = runProgram(QStringLiteral("pdfinfo"), {fileName}, &status);
            QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
            // One page of the area's size: 539 x 465 pixels of 1/96 inch.
            const QRegularExpressionMatch size =
                QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"))
                    .match(info);
            QVERIFY(size.hasMatch());
            QVERIFY(std::abs(size.captured(1).toDouble() - stage->width() * 0.75) < 1);
            QVERIFY(std::abs(size.captured(2).toDouble() - stage->height() * 0.75) < 1);
            // Labels are text, not pictures of text.
            QVERIFY(runProgram(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")})
                        .contains(kLabelCaption));
            runProgram(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-scale-to-x"), QString::number(stage->width()),
                        QStringLiteral("-scale-to-y"), QString::number(stage->height()),
                        QStringLiteral("-png"), QStringLiteral("-singlefile"), fileName, rendered},
                       &status);
        }
        QCOMPARE(status, 0);
        const QImage picture = atAreaSize(readImage(rendered + QStringLiteral(".png")));
        const Difference apart = difference(picture, png);
        QVERIFY2(apart.mean < 2.5 && apart.farShare < 0.02,
                 qPrintable(QStringLiteral("%1 %2").arg(apart.mean).arg(apart.farShare)));
        for (const Shown& image : kImages)
            QVERIFY2(pictureShare(picture, image, 1, 64) > 0.95, image.pictureFile);
    }

    void exportFailuresAreReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown suffix")
            << QStringLiteral("camp.jpg")
            << QStringLiteral("Cannot export \"camp.jpg\": the name must end in .png, .svg or "
                              ".pdf.");
        QTest::newRow("missing folder")
            << QStringLiteral("missing/camp.png") << QStringLiteral("Cannot create file \"%1\". ");
    }

    void exportFailuresAreReported()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString fileName = folder.filePath(name);
        const QString text = exportAs(fileName);
        if (message.contains(QLatin1String("%1")))
            QVERIFY2(text.startsWith(message.arg(QDir::toNativeSeparators(fileName))),
                     qPrintable(text));
        else
            QCOMPARE(text, message);
        QVERIFY(!QFile::exists(fileName));
    }

    // A disk that fills up part-way through the export: the user hears of it,
    // and the export that stood under the name is kept as it was.
    void exportToAFullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "plan.png";
        QTest::newRow("SVG") << "plan.svg";
        QTest::newRow("PDF") << "plan.pdf";
    }
    void exportToAFullDiskKeepsTheOldFile()
    {
        QFETCH(QString, name);
        ScratchMount disk;
        if (!disk.isMounted())
            QSKIP(qPrintable("needs a file system of the test's own (root): " + disk.error()));
        const QString fileName = disk.filePath(name);
        QCOMPARE(exportAs(fileName), QString());
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        file.close();
        QVERIFY(good.size() > 4096); // more than the disk has left
        QVERIFY(disk.fill(4096));

        QCOMPARE(exportAs(fileName), "Cannot write \"" + fileName + "\"");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), good);
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral(".filler"), name}));
    }

    void pagePlacementFitsAndCentres_data()
    {
        QTest::addColumn<QSizeF>("ground");
        QTest::addColumn<QRectF>("printable");
        QTest::addColumn<QRectF>("placed");
        // A footer of 10 takes the bottom of the printable area.
        QTest::newRow("wide ground, scaled up to the width")
            << QSizeF(50, 25) << QRectF(10, 10, 200, 300) << QRectF(10, 105, 200, 100);
        QTest::newRow("tall ground, scaled down to the height")
            << QSizeF(1000, 2000) << QRectF(0, 0, 400, 410) << QRectF(100, 0, 200, 400);
        QTest::newRow("no area") << QSizeF(0, 0) << QRectF(0, 0, 100, 110) << QRectF(50, 50, 0, 0);
    }

    void pagePlacementFitsAndCentres()
    {
        QFETCH(QSizeF, ground);
        QFETCH(QRectF, printable);
        QFETCH(QRectF, placed);
        QCOMPARE(GroundPage::placement(ground, printable, 10), placed);
    }

    void printingMakesOnePageJobOfTheCampGround()
    {
        if (!cupsStarted)
            QSKIP("the private CUPS scheduler needs root");
        QVERIFY(!png.isNull());
        ScriptedDialogs dialogs;
        dialogs.printAnswers.push_back(Dialogs::PrintChoice{});
        choose(form->Print1);
        QCOMPARE(dialogs.printRequests.size(), 1);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.value(0).text));
        int status = 0;
        runProgram(TestCups::kScript, {QStringLiteral("wait"), cups.path(), QStringLiteral("1")},
                   &status);
        QCOMPARE(status, 0);
        const QStringList pdfs = QDir(pdfDir).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        const QString printed = QDir(pdfDir).filePath(pdfs.first());
        QVERIFY(runProgram(QStringLiteral("pdfinfo"), {printed})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));

        // The footer line: the campsite's file name and the date.
        const QString text =
            runProgram(QStringLiteral("pdftotext"), {printed, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("summer camp.gnd")), qPrintable(text));
        QVERIFY2(text.contains(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)),
                 qPrintable(text));

        // The camp ground fills the printable width and is centred on it.
        constexpr int kDpi = 96;
        runProgram(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), printed,
                    folder.filePath(QStringLiteral("page"))},
                   &status);
        QCOMPARE(status, 0);
        const QImage page = readImage(folder.filePath(QStringLiteral("page.png")));
        const QPrinter printer(QPrinterInfo::defaultPrinter());
        const QRect printable = printer.pageLayout().paintRectPixels(kDpi);
        const QSize sheet = printer.pageLayout().fullRectPixels(kDpi).size();
        QVERIFY(std::abs(page.width() - sheet.width()) <= 1);
        QVERIFY(std::abs(page.height() - sheet.height()) <= 1);
        const QRect box = limeBox(page);
        QVERIFY2(std::abs(box.width() - printable.width()) <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(box.width()).arg(printable.width())));
        QVERIFY(std::abs(box.center().x() - printable.center().x()) <= 2);
        QVERIFY(box.top() >= printable.top() && box.bottom() <= printable.bottom());
        const double shape = double(box.width()) / box.height();
        QVERIFY(std::abs(shape - double(stage->width()) / stage->height()) < 0.01);

        const QImage picture = atAreaSize(page.copy(box));
        const Difference apart = difference(picture, png);
        QVERIFY2(apart.mean < 2.5 && apart.farShare < 0.02,
                 qPrintable(QStringLiteral("%1 %2").arg(apart.mean).arg(apart.farShare)));
    }

private:
    void startCups()
    {
        QVERIFY(cups.isValid());
        const QString queue = QStringLiteral("tentwise%1").arg(getpid());
        pdfDir = TestCups::start(cups.path(), queue);
        cupsStarted = true;
        QVERIFY(!pdfDir.isEmpty());
    }
};

QTEST_MAIN(TestCampsiteExport)
#include "tst_campsiteexport.moc"
