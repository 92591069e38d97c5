/*
 * Tests how roster pages are exported: how page file names are made, that each format writes the
 * expected files, and, byte by byte, the JPEG quantization tables and the EMF records, including
 * text runs, fonts, underlines and the header's scale. A shared three-page roster feeds every
 * test, and small readers split EMF records and JPEG segments. The failure tests plant old pages,
 * then make one page fail (a sheet of no size, a file size limit, a folder in a page's place, a
 * missing temporary) and check that the old set stays and no temporary is left.
 * StagedPages::beforePlacing is a global hook run before each page is put in place; tests set it
 * to meddle and must reset it. A real kill is tested by running this binary again in its
 * "--export" mode, which main handles before any test runs.
 */
#include "common/core/failure.h"
#include "roster/core/emfwriter.h"
#include "roster/core/pageexport.h"
#include "roster/core/pagefilename.h"
#include "roster/core/pagelayout.h"
#include "roster/core/rosterdocument.h"

#include "roster/core/stagedpages.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cstring>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

// Lets QTest data columns hold the export format; savesEachFormat_data needs it for its column of
// that type.
Q_DECLARE_METATYPE(PageExport::Format)

namespace {

/// A roster of three pages at 100 dpi: a bold title, an underlined heading and numbered lines.
PageLayout::Pages threePages()
{
    // The document only has to live while the roster is built and paginated; the pages keep what
    // they need, since the tests use them after it is gone.
    QTextDocument document;
    // A named face at a fixed size keeps the layout repeatable, so the counts and positions the
    // tests assert stay the same.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(12);
    document.setDefaultFont(font);
    RosterDocument roster(&document);
    roster.setStyle(RosterDocument::Bold);
    roster.appendLine(QStringLiteral("Roster Title"));
    roster.setStyle(RosterDocument::Underline);
    roster.appendLine(QStringLiteral("Meals"));
    roster.setStyle({});
    // 120 numbered lines fill three Letter pages at 100 dpi, as
    // jpegFilesArePageBitmapsAtQuality100 asserts; the non-ASCII letter checks that UTF-16 text
    // survives into EMF runs (runs[3] compares it).
    for (int i = 1; i <= 120; ++i)
        roster.appendLine(QStringLiteral("Line %1 Zoë").arg(i));
    // Every page is measured as Letter at 100 dpi, which gives the 850 x 1100 dot bitmaps that the
    // JPEG test expects.
    PageLayout::Result result =
        PageLayout::paginate(document, TTextOptions(), [] { return PageMetrics::letterAt(100); });
    return std::move(result.pages);
}

/// A little-endian number of \a bytes bytes at \a at.
quint32 littleEndian(const QByteArray& data, qsizetype at, int bytes = 4)
{
    // Takes bytes from the last one down and shifts each earlier byte in below it, so the byte at
    // \a at ends up lowest. Example: bytes 20 45 4D 46 give 0x46, 0x464D, 0x464D45 and then
    // 0x464D4520, the value the header test compares. At most 4 bytes fit in the result.
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | uchar(data.at(at + i));
    return value;
}

// One metafile record; the offsets its readers take count from the record's start, so offset 0 is
// the type and offset 4 the size.
struct EmfRecord {
    quint32 type;
    QByteArray bytes; ///< the whole record
    quint32 u32(int offset) const { return littleEndian(bytes, offset); }
    // The same four bytes read as a signed number, for coordinates and heights that may be
    // negative.
    qint32 s32(int offset) const { return qint32(littleEndian(bytes, offset)); }
    float f32(int offset) const
    {
        // memcpy copies the bits into the float as they are, without converting the number or
        // reading one type through a pointer to another.
        const quint32 bits = u32(offset);
        float value;
        std::memcpy(&value, &bits, 4);
        return value;
    }
    // Reads exactly \a units code units and does not stop at a zero, so callers trim padding
    // themselves (the face name is cut at its first zero).
    QString utf16(int offset, int units) const
    {
        QString text;
        for (int i = 0; i < units; ++i)
            text += QChar(char16_t(littleEndian(bytes, offset + 2 * i, 2)));
        return text;
    }
};

/// Splits a metafile into its records, checking each one's size on the way.
QList<EmfRecord> records(const QByteArray& emf)
{
    // Each record starts with its type and its size in bytes; the size moves \a at to the next
    // record.
    QList<EmfRecord> list;
    qsizetype at = 0;
    // Eight bytes are the least a record can have: its type and its size.
    while (at + 8 <= emf.size()) {
        const quint32 type = littleEndian(emf, at);
        const quint32 size = littleEndian(emf, at + 4);
        // A size below 8, not a multiple of 4, or reaching past the end makes the whole list
        // empty, so the size assertions fail instead of reading garbage. Example: a size of 6 is
        // rejected.
        if (size < 8 || size % 4 != 0 || at + size > emf.size()) {
            qWarning() << "bad record size" << size << "at" << at;
            return {};
        }
        list.append({type, emf.mid(at, size)});
        at += size;
    }
    // Trailing bytes too few for a record also count as a broken file.
    if (at != emf.size())
        return {};
    return list;
}

/// The quantization tables' entries of a JPEG file.
QList<int> quantizationEntries(const QByteArray& jpeg)
{
    // Starts at 2 to step over the start-of-image marker; after it, each segment is 0xFF, a marker
    // byte and a big-endian length that counts itself but not the marker, so the next segment is
    // at at + 2 + length.
    QList<int> entries;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        // A quantization table segment can hold several tables. Each starts with a byte whose high
        // nibble says whether its 64 entries take one byte or two.
        if (marker == 0xDB) {
            qsizetype p = at + 4;
            // Example: a segment with two one-byte tables has the length 2 + 2 × 65 = 132 and
            // gives 128 entries, which is what the JPEG test expects.
            while (p < at + 2 + length) {
                const bool wide = (uchar(jpeg[p]) >> 4) != 0;
                ++p;
                for (int i = 0; i < 64; ++i, p += wide ? 2 : 1)
                    entries.append(wide ? (uchar(jpeg[p]) << 8 | uchar(jpeg[p + 1]))
                                        : uchar(jpeg[p]));
            }
        }
        // After the start of scan comes compressed data rather than segments, so the walk ends
        // there.
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return entries;
}

/// Writes "old page <n>" under the names of pages 1 to \a count.
QStringList writeOldPages(const QString& chosen, int count, const QString& extension)
{
    // A name is listed only if its file opened, so for a set made in an empty folder entry n - 1
    // stands for page n.
    QStringList old;
    for (int n = 1; n <= count; ++n) {
        QFile file(pageFileName(chosen, n, extension));
        if (file.open(QIODevice::WriteOnly)) {
            old.append(QStringLiteral("old page %1").arg(n));
            file.write(old.last().toUtf8());
        }
    }
    return old;
}

/// What stands under the names of pages 1 to \a count ("" for a name that is no file).
QStringList pagesAsText(const QString& chosen, int count, const QString& extension)
{
    // A folder under a page's name yields "" here; aPageNameTakenByAFolderLeavesEveryOldPage
    // relies on that for page 2.
    QStringList pages;
    for (int n = 1; n <= count; ++n) {
        QFile file(pageFileName(chosen, n, extension));
        pages.append(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                    : QString());
    }
    return pages;
}

/// The temporaries of page sets in \a folder.
QStringList temporaries(const QString& folder)
{
    // Temporaries start with a full stop, so they are hidden on Unix and need QDir::Hidden to be
    // listed at all.
    return QDir(folder).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden);
}

/// The export of a child process (main() below): three pages as JPEG under
/// \a chosen, killed by itself just before page \a killBefore is put in place
/// (-1: not at all).
int exportInChild(const QString& chosen, int killBefore)
{
    // The hook's page number counts from 0 (0 is the first page). SIGKILL cannot be caught, so
    // nothing of the export's own clean-up runs and its temporaries stay behind.
    StagedPages::beforePlacing() = [killBefore](int page) {
        if (page == killBefore)
            ::raise(SIGKILL);
    };
    try {
        PageExport::saveAllJpeg(threePages(), chosen);
    } catch (const Failure& failure) {
        // A failure is reported on the forwarded error channel and turned into exit code 1, which
        // the parent tells apart from a crash.
        qWarning("%s", qPrintable(failure.message()));
        return 1;
    }
    return 0;
}

// Runs this test binary again in its export mode; returns -2 if it takes more than two minutes, -1
// if it crashed or was killed, else its exit code.
int runExportChild(const QString& chosen, int killBefore)
{
    QProcess child;
    // The child's output goes straight into the parent's log, so a failing child is visible there.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--export"), chosen, QString::number(killBefore)});
    if (!child.waitForFinished(120000))
        return -2;
    return child.exitStatus() == QProcess::CrashExit ? -1 : child.exitCode();
}

} // namespace

// Lets emfHeaderScalesDotsExactly_data put page metrics in a column.
Q_DECLARE_METATYPE(PageMetrics)

class TestPageExport : public QObject {
    Q_OBJECT
private slots:
    void fileNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("name");
        // The extension is always the one passed in, in its own case; the chosen name's own
        // extension is dropped.
        QTest::newRow("jpeg") << "/home/a/roster.jpg" << 1 << ".JPG"
                              << "/home/a/roster1.JPG";
        // Everything from the first full stop of the file name on is cut, and the page number goes
        // before the new extension: "camp.2024.WMF" with page 12 gives "camp12.EMF".
        QTest::newRow("cut before the first full stop") << "/home/a/camp.2024.WMF" << 12 << ".EMF"
                                                        << "/home/a/camp12.EMF";
        QTest::newRow("folders keep their full stops") << "/home/a.b/roster" << 3 << ".JPG"
                                                       << "/home/a.b/roster3.JPG";
        QTest::newRow("no full stop") << "roster" << 2 << ".EMF"
                                      << "roster2.EMF";
        // A name that is only an extension leaves just the page number.
        QTest::newRow("only an extension") << "/tmp/.WMF" << 1 << ".JPG"
                                           << "/tmp/1.JPG";
    }
    void fileNames()
    {
        QFETCH(QString, chosen);
        QFETCH(int, page);
        QFETCH(QString, extension);
        QFETCH(QString, name);
        QCOMPARE(pageFileName(chosen, page, extension), name);
    }

    void savesEachFormat_data()
    {
        QTest::addColumn<PageExport::Format>("format");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QByteArray>("start");
        // EMF and JPEG write one file per page, numbered from 1, whatever extension was chosen;
        // PDF writes one document under the chosen name. The start bytes are the EMF header's
        // record type 1, the JPEG start markers and the PDF header.
        QTest::newRow("EMF: a file a page")
            << PageExport::Format::Emf << "camp.WMF"
            << QStringList{"camp1.EMF", "camp2.EMF", "camp3.EMF"} << QByteArray("\x01\0\0\0", 4);
        QTest::newRow("JPEG: a file a page")
            << PageExport::Format::Jpeg << "camp.jpg"
            << QStringList{"camp1.JPG", "camp2.JPG", "camp3.JPG"} << QByteArray("\xFF\xD8\xFF");
        QTest::newRow("PDF: one document") << PageExport::Format::Pdf << "camp.pdf"
                                           << QStringList{"camp.pdf"} << QByteArray("%PDF-");
    }
    void savesEachFormat()
    {
        QFETCH(PageExport::Format, format);
        QFETCH(QString, chosen);
        QFETCH(QStringList, files);
        QFETCH(QByteArray, start);
        const PageLayout::Pages pages = threePages();
        QTemporaryDir dir;
        PageExport::save(format, pages, dir.filePath(chosen), QStringLiteral("Roster Title"));
        // entryList sorts by name, so the comparison checks both which files exist and that there
        // are no others.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.read(start.size()) == start);
        }
    }

    void jpegFilesArePageBitmapsAtQuality100()
    {
        const PageLayout::Pages pages = threePages();
        QCOMPARE(pages.size(), size_t(3));
        QTemporaryDir dir;
        PageExport::saveAllJpeg(pages, dir.filePath(QStringLiteral("camp.jpg")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("camp1.JPG"), QStringLiteral("camp2.JPG"),
                              QStringLiteral("camp3.JPG")}));
        QFile file(dir.filePath(QStringLiteral("camp2.JPG")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xFF\xD8\xFF"));
        const QList<int> quantization = quantizationEntries(bytes);
        // Two tables of 64 one-byte entries each. An entry of 1 divides nothing away, so this is
        // how the test sees quality 100.
        QCOMPARE(quantization.size(), 128); // luminance and chrominance
        QVERIFY(
            std::all_of(quantization.begin(), quantization.end(), [](int q) { return q == 1; }));

        const QImage image = QImage::fromData(bytes, "JPG");
        // 8.5 x 11 inches at 100 dots an inch.
        QCOMPARE(image.size(), QSize(850, 1100));
        // A metre holds 1 / 0.0254 inches, so dots per metre times 0.0254 gives dots per inch.
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 100);
        // White sheet, dark text in the body and at the credit line.
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
        auto darkIn = [&](const QRect& area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 100)
                        return true;
            return false;
        };
        // The title lies near the top-left corner, the credit line near the bottom, and the top 45
        // rows are margin with no ink.
        QVERIFY(darkIn(QRect(50, 50, 200, 40)));
        QVERIFY(darkIn(QRect(500, 1025, 300, 20)));
        QVERIFY(!darkIn(QRect(0, 0, 850, 45)));
        // Drawn band by band, the page matches the page drawn whole, seams included.
        const QImage whole = PageExport::bitmap(*pages[1]);
        qint64 difference = 0;
        int worst = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                const int d = std::abs(qGray(whole.pixel(x, y)) - qGray(image.pixel(x, y)));
                difference += d;
                worst = std::max(worst, d);
            }
        }
        // The mean grey difference must stay below a quarter per dot and no dot may be off by 48
        // or more. Example: 850 × 1100 = 935000 dots, so the total must stay under 233750; this
        // leaves room for JPEG rounding.
        QVERIFY2(difference < qint64(whole.width()) * whole.height() / 4 && worst < 48,
                 qPrintable(QStringLiteral("total %1, worst %2").arg(difference).arg(worst)));
    }

    void emfFilesReadBackRecordByRecord()
    {
        const PageLayout::Pages pages = threePages();
        QTemporaryDir dir;
        PageExport::saveAllEmf(pages, dir.filePath(QStringLiteral("camp.WMF")));
        // One file per page of the three.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
        QFile file(dir.filePath(QStringLiteral("camp1.EMF")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray emf = file.readAll();
        const QList<EmfRecord> list = records(emf);
        QVERIFY(list.size() > 10);

        const EmfRecord& header = list.first();
        QCOMPARE(header.type, quint32(EmfWriter::EMR_HEADER));
        QCOMPARE(header.u32(40), 0x464D4520u); // " EMF"
        // The header records the file's whole size and its number of records, and both must match
        // what was read.
        QCOMPARE(header.u32(48), quint32(emf.size()));
        QCOMPARE(header.u32(52), quint32(list.size()));
        QCOMPARE(header.s32(72), 1000); // reference device: 10 x 15 inches in dots
        QCOMPARE(header.s32(76), 1500);
        QCOMPARE(header.s32(80), 254); // and in millimetres
        QCOMPARE(header.s32(84), 381);
        // The offset at 64 in the header gives where its description starts; its first 8 units are
        // compared.
        QCOMPARE(header.utf16(int(header.u32(64)), 8), QStringLiteral("Patrolia"));
        QCOMPARE(list.last().type, quint32(EmfWriter::EMR_EOF));

        // Each text run: its font is made and selected just before it; the
        // lines drawn after it up to the next run are its decorations, if any.
        struct Run {
            QString text;
            QString face;
            int weight;
            bool italic;
            bool fontDecorated; ///< underline or strikeout in the font
            int height;
            QPoint origin;
            int advance; ///< the sum of the advances
            QList<QLine> lines;
        };
        QList<Run> runs;
        QString face;
        int weight = 0, height = 0;
        bool italic = false, decorated = false;
        // Font state is kept from the last font record and stamped onto each text run that
        // follows, which matches the order the writer keeps: a font right before the runs it
        // serves.
        for (const EmfRecord& record : list) {
            if (record.type == EmfWriter::EMR_EXTCREATEFONTINDIRECTW) {
                QCOMPARE(record.bytes.size(), 104); // a LOGFONTW after the handle
                // The stored height is negative, and negating it gives the height in dots that the
                // test compares.
                height = -record.s32(12);
                weight = record.s32(28);
                italic = record.bytes[32] != 0;
                decorated = record.bytes[33] != 0 || record.bytes[34] != 0;
                // The face field is 32 units long and padded with zeros, so only the part before
                // the first zero is kept.
                face = record.utf16(40, 32).section(QChar(0), 0, 0);
            } else if (record.type == EmfWriter::EMR_EXTTEXTOUTW) {
                const int chars = int(record.u32(44));
                QCOMPARE(record.u32(24), 1u); // GM_COMPATIBLE, scaled by the sheet's dot
                // exScale and eyScale: a dot at 100 dpi is 25.4 hundredths of a millimetre.
                QCOMPARE(record.f32(28), 25.4f);
                QCOMPARE(record.f32(32), 25.4f);
                QCOMPARE(record.u32(52), 0u); // no options, and an empty rectangle
                QCOMPARE(record.bytes.mid(56, 16), QByteArray(16, '\0'));
                QCOMPARE(record.u32(48), 76u); // the text right after the EMRTEXT
                const QString text = record.utf16(int(record.u32(48)), chars);
                // One advance per character, after the text.
                const quint32 dx = record.u32(72);
                QCOMPARE(dx, 76 + quint32(chars * 2 + 3) / 4 * 4);
                QCOMPARE(dx + 4 * quint32(chars), quint32(record.bytes.size()));
                int advance = 0;
                for (int i = 0; i < chars; ++i)
                    advance += record.s32(int(dx) + 4 * i);
                runs.append({text,
                             face,
                             weight,
                             italic,
                             decorated,
                             height,
                             QPoint(record.s32(36), record.s32(40)),
                             advance,
                             {}});
            } else if (record.type == EmfWriter::EMR_POLYPOLYLINE && !runs.isEmpty() &&
                       record.u32(24) == 1 && record.u32(28) == 2) {
                runs.last().lines.append(
                    QLine(record.s32(36), record.s32(40), record.s32(44), record.s32(48)));
            }
        }
        QVERIFY(runs.size() > 30);
        // The credit line is the first run in the file, ahead of the body text.
        QCOMPARE(runs[0].text, TTextOptions::creditLine());
        QCOMPARE(runs[0].face, QStringLiteral("Times New Roman"));
        QVERIFY(runs[0].italic);
        // 10 pt at 100 dpi is 10 × 100 / 72 ≈ 13.9 dots, rounded to 14.
        QCOMPARE(runs[0].height, 14); // 10 pt at 100 dpi
        // Its baseline lies between 50 and 75 dots above the bottom of the 1100-dot sheet.
        QVERIFY(runs[0].origin.y() > 1100 - 75 && runs[0].origin.y() < 1100 - 50);
        QCOMPARE(runs[1].text, QStringLiteral("Roster Title"));
        QCOMPARE(runs[1].weight, 700);
        QCOMPARE(runs[1].face, QStringLiteral("Liberation Sans"));
        // The body starts at the 50-dot left margin.
        QCOMPARE(runs[1].origin.x(), 50);
        // The underline is drawn once: as the line the page laid under the
        // run, not again by the font.
        const Run& meals = runs[2];
        QCOMPARE(meals.text, QStringLiteral("Meals"));
        QVERIFY(!meals.fontDecorated);
        QCOMPARE(meals.lines.size(), 1);
        const QLine underline = meals.lines.first();
        QCOMPARE(underline.y1(), underline.y2());
        // The underline lies within 5 dots below the baseline and spans the run; the end may be up
        // to 2 dots off because each advance is rounded.
        QVERIFY(underline.y1() > meals.origin.y() && underline.y1() < meals.origin.y() + 5);
        QVERIFY(std::abs(underline.x1() - meals.origin.x()) <= 1);
        QVERIFY(std::abs(underline.x2() - (meals.origin.x() + meals.advance)) <= 2);
        QCOMPARE(runs[3].text, QStringLiteral("Line 1 Zoë"));
        QCOMPARE(runs[3].weight, 400);
        QVERIFY(runs[3].lines.isEmpty());
        QVERIFY(runs[3].origin.y() > meals.origin.y());
    }

    void emfHeaderScalesDotsExactly_data()
    {
        QTest::addColumn<PageMetrics>("metrics");
        QTest::newRow("letter at 100 dpi") << PageMetrics::letterAt(100);
        QTest::newRow("letter at 600 dpi") << PageMetrics::letterAt(600);
        QTest::newRow("A4 at 300 dpi") << PageMetrics{300, 300, QSize(2480, 3508)};
        QTest::newRow("legal landscape at 96 x 144 dpi") << PageMetrics{96, 144, QSize(1344, 1224)};
    }
    void emfHeaderScalesDotsExactly()
    {
        // Readers map the page's dots to paper by the reference device's pixels
        // against its whole millimetres: that ratio must be the sheet's own, or
        // text drifts from its place towards the far edges (Letter is 279.4 mm high).
        QFETCH(PageMetrics, metrics);
        const PageRecording page(metrics);
        const QList<EmfRecord> list = records(EmfWriter::write(page));
        // A page with nothing drawn still gives the header, three settings and the end record.
        QCOMPARE(list.size(), 5); // header, three settings, end
        const EmfRecord& header = list.first();
        // The header takes 152 bytes.
        QCOMPARE(header.u32(4), 152u);
        const QSize sheet = metrics.sheetDots;
        // Bounds in dots and frame in hundredths of a millimetre, both of the whole sheet.
        QCOMPARE(
            QRect(QPoint(header.s32(8), header.s32(12)), QPoint(header.s32(16), header.s32(20))),
            QRect(QPoint(0, 0), sheet));
        QCOMPARE(header.s32(24), 0);
        QCOMPARE(header.s32(28), 0);
        // The frame is in hundredths of a millimetre, 2540 to the inch. Example: Letter's 8.5
        // inches give 21590.
        QCOMPARE(header.s32(32), qRound(metrics.widthInches() * 2540));
        QCOMPARE(header.s32(36), qRound(metrics.heightInches() * 2540));
        const qint64 deviceWidth = header.s32(72), deviceHeight = header.s32(76);
        const qint64 millimetresWide = header.s32(80), millimetresHigh = header.s32(84);
        // The ratio of dots to millimetres must equal dpi to 25.4, compared crosswise in integers
        // so that no rounding hides a drift. Example at 100 dpi: 1000 × 254 = 254 × 10 × 100.
        QCOMPARE(deviceWidth * 254, millimetresWide * 10 * qRound(metrics.dpiX));
        QCOMPARE(deviceHeight * 254, millimetresHigh * 10 * qRound(metrics.dpiY));
        // The reference device must be at least as large as the sheet.
        QVERIFY(deviceWidth >= sheet.width() && deviceHeight >= sheet.height());
        QCOMPARE(header.u32(100), quint32(millimetresWide * 1000)); // micrometres
        QCOMPARE(header.u32(104), quint32(millimetresHigh * 1000));
        // The end record closes the file with its own size.
        QCOMPARE(list.last().type, quint32(EmfWriter::EMR_EOF));
        // The end record is 20 bytes, and its last field repeats that size.
        QCOMPARE(list.last().bytes.size(), 20);
        QCOMPARE(list.last().u32(16), 20u);
    }

    void aFailedExportNamesTheFile()
    {
        const PageLayout::Pages pages = threePages();
        QTemporaryDir dir;
        // The folder "missing" is never made, so the first page's file cannot be created; the
        // message must name that file, not the chosen name.
        const QString chosen = dir.filePath(QStringLiteral("missing/camp.jpg"));
        try {
            PageExport::saveAllJpeg(pages, chosen);
            QFAIL("exported into a missing folder");
        } catch (const Failure& failure) {
            QCOMPARE(failure.message(),
                     QStringLiteral("Cannot create file \"%1\". No such file or directory")
                         .arg(dir.filePath(QStringLiteral("missing/camp1.JPG"))));
        }
    }

    void aFailedExportLeavesEveryOldPage()
    {
        // Four pages of an earlier export; the new one has four pages too, but
        // its third cannot be drawn (a sheet of no size).
        const QString extension = QStringLiteral(".JPG");
        PageLayout::Pages pages = threePages();
        // The sheet of no size becomes the third of four pages, so two pages can be drawn before
        // the failure.
        pages.insert(pages.begin() + 2, std::make_unique<PageRecording>(PageMetrics{100, 100, {}}));
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("camp.jpg"));
        QStringList old;
        for (int n = 1; n <= 4; ++n) {
            QFile file(pageFileName(chosen, n, extension));
            QVERIFY(file.open(QIODevice::WriteOnly));
            old.append(QStringLiteral("old page %1").arg(n));
            file.write(old.last().toUtf8());
        }
        try {
            PageExport::saveAllJpeg(pages, chosen);
            QFAIL("a page of no size was saved");
        } catch (const Failure& failure) {
            QVERIFY2(failure.message().startsWith(
                         QStringLiteral("Cannot save page 3 as \"%1\". ")
                             .arg(dir.filePath(QStringLiteral("camp3")) + extension)),
                     qPrintable(failure.message()));
        }
        // Nothing new, nothing left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
        for (int n = 1; n <= 4; ++n) {
            QFile file(pageFileName(chosen, n, extension));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(file.readAll()), old[n - 1]);
        }
    }

    void aFullDiskLeavesEveryOldPage_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("jpeg") << ".JPG";
        QTest::newRow("emf") << ".EMF";
    }
    void aFullDiskLeavesEveryOldPage()
    {
        // A file size limit stands in for a full disk: the write of every page
        // fails with the system's reason, the first is named, and the old pages stay.
        QFETCH(QString, extension);
        const PageLayout::Pages pages = threePages();
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("camp.jpg"));
        for (int n = 1; n <= 3; ++n) {
            QFile file(pageFileName(chosen, n, extension));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        // Exceeding the size limit raises SIGXFSZ, which would end the test process; ignored, the
        // write fails instead with the system's reason.
        struct sigaction ignore {
        }, previous{};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &previous);
        rlimit limit{}, saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        limit = saved;
        // 2 KiB is smaller than any page, so the first page already fails.
        limit.rlim_cur = 2 * 1024; // every page is larger
        setrlimit(RLIMIT_FSIZE, &limit);
        QString message;
        try {
            if (extension == QStringLiteral(".JPG"))
                PageExport::saveAllJpeg(pages, chosen);
            else
                PageExport::saveAllEmf(pages, chosen);
        } catch (const Failure& failure) {
            message = failure.message();
        }
        // The limit and the signal handler are restored before any assertion, since a failed
        // QVERIFY returns at once and would leave them in place for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &saved);
        sigaction(SIGXFSZ, &previous, nullptr);
        QVERIFY2(message.startsWith(QStringLiteral("Cannot save page 1 as \"%1\". ")
                                        .arg(dir.filePath(QStringLiteral("camp1")) + extension)),
                 qPrintable(message));
        // "File too large" is the system's text for a write past the file size limit.
        QVERIFY2(message.endsWith(QStringLiteral("File too large")), qPrintable(message));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
        for (int n = 1; n <= 3; ++n) {
            QFile file(pageFileName(chosen, n, extension));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("old"));
        }
    }

    void aPageNameTakenByAFolderLeavesEveryOldPage_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("jpeg") << ".JPG";
        QTest::newRow("emf") << ".EMF";
    }
    void aPageNameTakenByAFolderLeavesEveryOldPage()
    {
        // Pages 1 and 3 of an earlier set are files, page 2's name is a folder:
        // the failure names page 2 and nothing of the new set is put in place.
        QFETCH(QString, extension);
        const PageLayout::Pages pages = threePages();
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("camp.jpg"));
        QStringList old = writeOldPages(chosen, 3, extension);
        const QString second = pageFileName(chosen, 2, extension);
        // Page 2's file is replaced by a folder of the same name.
        QVERIFY(QFile::remove(second) && QDir().mkdir(second));
        // pagesAsText gives "" for the folder, so the expected list says so too.
        old[1].clear();
        QString message;
        try {
            if (extension == QStringLiteral(".JPG"))
                PageExport::saveAllJpeg(pages, chosen);
            else
                PageExport::saveAllEmf(pages, chosen);
        } catch (const Failure& failure) {
            message = failure.message();
        }
        QCOMPARE(message,
                 QStringLiteral("Cannot save page 2 as \"%1\". Is a directory").arg(second));
        QCOMPARE(pagesAsText(chosen, 3, extension), old);
        QVERIFY(QFileInfo(second).isDir());
        QCOMPARE(temporaries(dir.path()), QStringList());
    }

    void aPageThatCannotTakeItsPlacePutsBackThoseBefore()
    {
        // The third page's temporary goes missing just before it is put in
        // place: the two pages already in place give way to the old ones again.
        const PageLayout::Pages pages = threePages();
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("camp.jpg"));
        const QStringList old = writeOldPages(chosen, 3, QStringLiteral(".JPG"));
        // The hook counts from 0, so page 2 here is the third page; it deletes that page's
        // temporary just before it would be put in place.
        StagedPages::beforePlacing() = [&](int page) {
            if (page == 2)
                for (const QString& name : temporaries(dir.path()))
                    if (name.startsWith(QStringLiteral(".camp3.JPG.")))
                        QFile::remove(dir.filePath(name));
        };
        QString message;
        try {
            PageExport::saveAllJpeg(pages, chosen);
        } catch (const Failure& failure) {
            message = failure.message();
        }
        // The hook is global; it is reset before any assertion so that later tests do not run it.
        StagedPages::beforePlacing() = nullptr;
        QCOMPARE(message, QStringLiteral("Cannot save page 3 as \"%1\". No such file or directory")
                              .arg(pageFileName(chosen, 3, QStringLiteral(".JPG"))));
        QCOMPARE(pagesAsText(chosen, 3, QStringLiteral(".JPG")), old);
        QCOMPARE(temporaries(dir.path()), QStringList());
    }

    void aKilledExportLeavesTheOldSetAndTheNextRemovesItsTemporaries()
    {
        // A real process is killed when every page is written, just before the
        // first is put in place; a later run saves the whole new set and removes
        // what the killed one left, but not the work of a running program nor
        // another program's files.
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("camp.jpg"));
        const QStringList old = writeOldPages(chosen, 3, QStringLiteral(".JPG"));
        // This name carries the pid of the running test process, so it counts as the work of a
        // live program; the foreign name lacks that pattern. Both are backdated a day so that
        // their age alone does not spare them.
        const QString running =
            dir.filePath(QStringLiteral(".camp1.JPG.patrolia-%1-0badf00d.part").arg(::getpid()));
        const QString foreign = dir.filePath(QStringLiteral(".camp2.JPG.part"));
        for (const QString& path : {running, foreign}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                     QFileDevice::FileModificationTime));
        }

        // Killed before placing page 0: a crash (-1), with all three new pages written only as
        // temporaries.
        QCOMPARE(runExportChild(chosen, 0), -1);
        QCOMPARE(pagesAsText(chosen, 3, QStringLiteral(".JPG")), old);
        // The killed run's three temporaries and the two planted ones.
        QCOMPARE(temporaries(dir.path()).size(), 5);

        QCOMPARE(runExportChild(chosen, -1), 0);
        for (int n = 1; n <= 3; ++n)
            QVERIFY(QImage(pageFileName(chosen, n, QStringLiteral(".JPG"))).width() > 0);
        QStringList left = temporaries(dir.path());
        left.sort();
        // The second run removed the killed run's three temporaries and kept both planted files.
        QCOMPARE(left, (QStringList{QFileInfo(running).fileName(), QFileInfo(foreign).fileName()}));
    }

    void eachFileHoldsItsOwnPage()
    {
        // However the workers took the pages, file n is page n: it is nearer to
        // page n drawn whole than to any other page.
        const PageLayout::Pages pages = threePages();
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("order.jpg"));
        PageExport::saveAllJpeg(pages, chosen);
        std::vector<QImage> wholes;
        for (const auto& page : pages)
            wholes.push_back(PageExport::bitmap(*page));
        const auto difference = [](const QImage& a, const QImage& b) {
            qint64 sum = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            return sum;
        };
        for (size_t n = 0; n < pages.size(); ++n) {
            const QImage written(pageFileName(chosen, int(n) + 1, QStringLiteral(".JPG")));
            QCOMPARE(written.size(), wholes[n].size());
            const qint64 own = difference(written, wholes[n]);
            // Each file must be nearer its own page than any other page, so pages swapped between
            // workers would fail.
            for (size_t other = 0; other < pages.size(); ++other)
                if (other != n)
                    QVERIFY(own < difference(written, wholes[other]));
        }
    }
};

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QGuiApplication::setAttribute(Qt::AA_Use96Dpi, true);
    // In child mode the process exports and exits with the result, and no test runs.
    if (argc == 4 && std::strcmp(argv[1], "--export") == 0)
        return exportInChild(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    TestPageExport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_pageexport.moc"
