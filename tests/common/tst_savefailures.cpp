// Every file either program writes, written where the write fails: on a disk
// with only 4 KB free, in a read-only folder, in a folder that does not exist
// and over a folder. Each writer must report the failure and leave what stood
// under the name as it was, byte for byte, with no temporary file left over.
#include "campsite/core/campground.h"
#include "campsite/core/campsitefile.h"
#include "campsite/core/campsiteobject.h"
#include "campsite/layoutexport.h"
#include "common/core/failure.h"
#include "roster/core/pageexport.h"
#include "roster/core/pagefilename.h"
#include "roster/core/pagelayout.h"
#include "roster/core/pagepdf.h"
#include "roster/core/patrolstore.h"
#include "roster/core/rtfwriter.h"
#include "roster/core/settingsfile.h"
#include "roster/core/textoptions.h"
#include "tests/support/scratchmount.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTest>
#include <QTextDocument>

#include <functional>

namespace {

enum class Writer {
    CampsiteFile,
    RosterRtf,
    RosterPdf,
    RosterJpeg,
    RosterEmf,
    ExportPng,
    ExportSvg,
    ExportPdf,
    RosterIni,
    PatrolStore
};
enum class Condition { RoomToSpare, FullDisk, ReadOnlyFolder, MissingParent, TargetIsFolder };

// What stood under the name before: a settings file with a large foreign
// section, so that even roster.ini, which keeps it, is written larger than 4 KB.
const QByteArray kOldBytes = "[Foreign]\r\nNotes=" + QByteArray(12000, 'o') + "\r\n";

// More than the 4 KB that the full disk leaves free.
constexpr qint64 kLargerThanTheGap = 8 * 1024;

QByteArray contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Text enough for several kilobytes in every format, of no one repeating
// pattern that a compressor would fold away.
QString variedText(int lines)
{
    QRandomGenerator random(20);
    QStringList text;
    for (int i = 0; i < lines; ++i) {
        QString line = QStringLiteral("Line %1:").arg(i);
        for (int word = 0; word < 8; ++word)
            line += QLatin1Char(' ') + QString::number(random.generate(), 36);
        text.append(line);
    }
    return text.join(QLatin1Char('\n'));
}

PageLayout::Pages rosterPages()
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 12));
    document.setPlainText(variedText(60));
    return PageLayout::paginate(document, TTextOptions(), [] { return PageMetrics::letterAt(100); })
        .pages;
}

// A picture of noise: large in every picture format.
Picture noisePicture()
{
    QImage image(96, 96, QImage::Format_RGB888);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return Picture::fromBmpFile(bmp);
}

/// Saves with \a writer under \a target (for the page writers: the chosen
/// name, of which page 1 is the target).
void save(Writer writer, const QString& target)
{
    static const CampsiteObject image = [] {
        CampsiteObject object;
        object.setName(QStringLiteral("Image1"));
        object.picture = noisePicture();
        object.stretch = true;
        object.geometry = QRect(20, 20, 200, 150);
        return object;
    }();
    static const CampsiteObject label = [] {
        CampsiteObject object;
        object.kind = CampsiteObject::Kind::Label;
        object.setName(QStringLiteral("Label2"));
        object.setCaption(variedText(3));
        object.geometry = QRect(10, 300, 500, 20);
        return object;
    }();
    const auto ground = [] {
        CampGround ground;
        ground.size = QSize(539, 400);
        ground.objects = {&image, &label};
        return ground;
    };
    switch (writer) {
    case Writer::CampsiteFile:
        return CampsiteFile::save(target, {&image, &label});
    case Writer::RosterRtf: {
        QTextDocument document;
        document.setPlainText(variedText(200));
        return RtfWriter::save(document, target);
    }
    case Writer::RosterPdf:
        return PagePdf::save(rosterPages(), target, QStringLiteral("Roster"));
    case Writer::RosterJpeg:
        return PageExport::saveAllJpeg(rosterPages(), target);
    case Writer::RosterEmf:
        return PageExport::saveAllEmf(rosterPages(), target);
    case Writer::ExportPng:
    case Writer::ExportSvg:
    case Writer::ExportPdf:
        return LayoutExport::save(target, ground());
    case Writer::RosterIni: {
        SettingsFile::Saved values;
        values.normalRect = QRect(10, 20, 300, 200);
        return SettingsFile(target).save(values);
    }
    case Writer::PatrolStore: {
        PatrolStore::Contents patrol;
        patrol.rememberPatrol = true;
        patrol.patrol = variedText(80).split(QLatin1Char('\n'));
        return PatrolStore(target).save(patrol);
    }
    }
}

QString nameFor(Writer writer)
{
    switch (writer) {
    case Writer::CampsiteFile:
        return QStringLiteral("camp.gnd");
    case Writer::RosterRtf:
        return QStringLiteral("roster.rtf");
    case Writer::RosterPdf:
    case Writer::ExportPdf:
        return QStringLiteral("plan.pdf");
    case Writer::RosterJpeg:
        return QStringLiteral("roster.jpg");
    case Writer::RosterEmf:
        return QStringLiteral("roster.emf");
    case Writer::ExportPng:
        return QStringLiteral("plan.png");
    case Writer::ExportSvg:
        return QStringLiteral("plan.svg");
    case Writer::RosterIni:
        return QString::fromLatin1(SettingsFile::kFileName);
    case Writer::PatrolStore:
        return QString::fromLatin1(PatrolStore::kFileName);
    }
    return {};
}

/// The file the writer replaces: page 1 for the page writers.
QString targetOf(Writer writer, const QString& chosen)
{
    if (writer == Writer::RosterJpeg)
        return pageFileName(chosen, 1, QStringLiteral(".JPG"));
    if (writer == Writer::RosterEmf)
        return pageFileName(chosen, 1, QStringLiteral(".EMF"));
    return chosen;
}

/// The settings and the patrol store make their folder (the configuration folder
/// of a first run); every other writer saves only into a folder that exists.
bool makesItsFolder(Writer writer)
{
    return writer == Writer::RosterIni || writer == Writer::PatrolStore;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Condition)

class TestSaveFailures : public QObject {
    Q_OBJECT

private slots:
    void failedSavesAreReportedAndKeepTheOldFile_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<Condition>("condition");
        const std::pair<const char*, Writer> writers[] = {
            {"campsite", Writer::CampsiteFile}, {"roster RTF", Writer::RosterRtf},
            {"roster PDF", Writer::RosterPdf},  {"roster JPEG", Writer::RosterJpeg},
            {"roster EMF", Writer::RosterEmf},  {"export PNG", Writer::ExportPng},
            {"export SVG", Writer::ExportSvg},  {"export PDF", Writer::ExportPdf},
            {"roster.ini", Writer::RosterIni},  {"patrol store", Writer::PatrolStore},
        };
        const std::pair<const char*, Condition> conditions[] = {
            {"room to spare", Condition::RoomToSpare},
            {"4 KB free", Condition::FullDisk},
            {"read-only folder", Condition::ReadOnlyFolder},
            {"missing parent", Condition::MissingParent},
            {"target is a folder", Condition::TargetIsFolder},
        };
        for (const auto& [writerName, writer] : writers)
            for (const auto& [conditionName, condition] : conditions)
                QTest::addRow("%s, %s", writerName, conditionName) << writer << condition;
    }

    void failedSavesAreReportedAndKeepTheOldFile()
    {
        QFETCH(Writer, writer);
        QFETCH(Condition, condition);
        ScratchMount disk(2 * 1024 * 1024);
        if (!disk.isMounted())
            QSKIP(qPrintable("needs a file system of the test's own (root): " + disk.error()));

        QString chosen = disk.filePath(nameFor(writer));
        if (condition == Condition::MissingParent)
            chosen = disk.filePath(QStringLiteral("missing/folder/") + nameFor(writer));
        const QString target = targetOf(writer, chosen);
        if (condition == Condition::TargetIsFolder)
            QVERIFY(QDir().mkdir(target));
        else if (condition != Condition::MissingParent)
            QVERIFY(writeFile(target, kOldBytes));
        if (condition == Condition::FullDisk)
            QVERIFY(disk.fill(4096));
        const QStringList before = entries(disk.path());
        if (condition == Condition::ReadOnlyFolder)
            QVERIFY(disk.makeReadOnly());

        QString reported;
        try {
            save(writer, chosen);
        } catch (const Failure& failure) {
            reported = failure.message();
            QVERIFY(!reported.isEmpty());
        }

        const bool succeeds = condition == Condition::RoomToSpare ||
                              (condition == Condition::MissingParent && makesItsFolder(writer));
        if (succeeds) {
            QVERIFY2(reported.isEmpty(), qPrintable(reported));
            // Larger than the gap the full disk leaves, so that the row of the full
            // disk really writes past it.
            if (condition == Condition::RoomToSpare)
                QVERIFY(QFileInfo(target).size() > kLargerThanTheGap);
            else
                QVERIFY(QFileInfo(target).isFile());
            return;
        }
        QVERIFY2(!reported.isEmpty(), "the failed save was not reported");
        switch (condition) {
        case Condition::MissingParent:
            QVERIFY(!QFileInfo::exists(target));
            break;
        case Condition::TargetIsFolder:
            QVERIFY(QFileInfo(target).isDir());
            break;
        default:
            QCOMPARE(contents(target), kOldBytes);
            break;
        }
        QCOMPARE(entries(disk.path()), before); // no temporary file left over
    }
};

QTEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
