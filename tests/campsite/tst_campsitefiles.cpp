// Campsite files on disk and objects on the clipboard.
#include "campsite/core/campsiteclipboard.h"
#include "campsite/core/campsitefile.h"
#include "campsite/core/campsitestream.h"
#include "campsite/core/objectstreamerror.h"
#include "campsite/core/objectstreamreader.h"
#include "campsite/core/picture.h"
#include "tests/campsite/campsitefixture.h"
#include "tests/campsite/hostilecampsites.h"
#include "tests/support/filecontents.h"
#include "tests/support/readlayout.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Runs the action and returns the message of the Failure it throws, or "(no failure)" when it
// finishes. Only Failure is caught, so any other exception still reaches the test framework and
// fails the test.
QString failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Failure& failure) {
        return failure.message();
    }
    return QStringLiteral("(no failure)");
}

// Files may grow to a limit while it lives; writing past it fails instead of killing the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Past RLIMIT_FSIZE the kernel raises SIGXFSZ, which would end the test process; while it
        // is ignored, the write instead returns an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise
        // it back to the old value.
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Restores the old limit. The SIGXFSZ handler stays at SIG_IGN.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

} // namespace

// Lets QTest::addColumn and QFETCH carry StoredRect values in the data rows.
Q_DECLARE_METATYPE(StoredRect)

class TestCampsiteFiles : public QObject {
    Q_OBJECT

private slots:
    void savesAndReadsAFile_data()
    {
        QTest::addColumn<QString>("fixtureName");
        QTest::newRow("empty layout: one byte") << "empty-layout.gnd";
        QTest::newRow("tents, sign and label") << "campsite.gnd";
    }

    void savesAndReadsAFile()
    {
        QFETCH(QString, fixtureName);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("camp.gnd");
        ReadLayout original{QStringList()};
        CampsiteStream::read(fixture(fixtureName), original, CampsiteStream::Mode::File);
        CampsiteFile::save(fileName, original.pointers());
        // The saved bytes must equal the fixture exactly, so reading and then saving must not
        // change any byte.
        QCOMPARE(fileContents(fileName), fixture(fixtureName));

        ReadLayout reread{QStringList()};
        CampsiteFile::read(fileName, reread);
        QCOMPARE(reread.names(), original.names());
        // Only the saved file may be left in the folder: no temporary or backup file may remain
        // after the save.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"camp.gnd"});
    }

    void refusesFilesThatCannotBeRead()
    {
        QTemporaryDir folder;
        // Relative names are resolved in the temporary folder, and the expected messages show that
        // the read reports the absolute path.
        QDir::setCurrent(folder.path());
        const QString missing = folder.filePath("missing.gnd");
        ReadLayout layout;
        QCOMPARE(failureOf([&] { CampsiteFile::read("missing.gnd", layout); }),
                 missing + " can not be read");
        QCOMPARE(failureOf([&] { CampsiteFile::read(folder.path(), layout); }),
                 folder.path() + " can not be read");

        // An empty file is refused like a missing one.
        writeFileContents("empty.gnd", {});
        QCOMPARE(failureOf([&] { CampsiteFile::read("empty.gnd", layout); }),
                 folder.filePath("empty.gnd") + " can not be read");

        // A broken file keeps the objects read before the break.
        QByteArray cut = fixture("campsite.gnd");
        cut.chop(20);
        writeFileContents("cut.gnd", cut);
        QCOMPARE(failureOf([&] { CampsiteFile::read("cut.gnd", layout); }),
                 folder.filePath("cut.gnd") + " can not be read");
        // The same layout is reused across all these reads. Only the cut file's three images are
        // in it, so the missing, directory and empty reads added nothing.
        QCOMPARE(layout.names(), QStringList({"Image1", "Image2", "Image3"}));
    }

    void refusesFilesThatAreNoRegularFiles()
    {
        // A named pipe would hold the open for ever, /dev/zero never end.
        QTemporaryDir folder;
        const QString pipe = folder.filePath("pipe.gnd");
        // mkfifo returns 0 on success, and the pipe is created with owner read and write rights
        // only.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        for (const QString& path : {pipe, QStringLiteral("/dev/zero")}) {
            ReadLayout layout;
            QCOMPARE(failureOf([&] { CampsiteFile::read(path, layout); }),
                     path + " can not be read");
        }
    }

    void readsAFileInPieces_data()
    {
        // Larger than a piece, with entries across the pieces' ends and one
        // entry larger than a piece.
        QTest::addColumn<QByteArray>("contents");
        // 3 << 20 is 3145728 bytes, three MiB of stream.
        QTest::newRow("many pictures") << HostileCampsites::manyPictures(3 << 20);
        QTest::newRow("tiny labels") << HostileCampsites::tinyLabels(3 << 20);
        QTest::newRow("a caption of 3 MB") << HostileCampsites::longCaption(3 << 20);
    }
    void readsAFileInPieces()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("large.gnd");
        // The text appended after the stream must be ignored: the read in pieces has to match the
        // read of the bare contents.
        writeFileContents(fileName, contents + "after the end");
        ReadLayout whole;
        CampsiteStream::read(contents, whole, CampsiteStream::Mode::File);
        ReadLayout inPieces;
        qsizetype lastHeard = 0;
        CampsiteFile::read(fileName, inPieces, [&](qsizetype bytesRead) {
            lastHeard = bytesRead;
            return true;
        });
        QCOMPARE(inPieces.size(), whole.size());
        // Equal counts alone could hide wrong objects, so both layouts are written back out and
        // their streams compared.
        QVERIFY(CampsiteStream::write(inPieces.pointers()) ==
                CampsiteStream::write(whole.pointers()));
        QCOMPARE(lastHeard, contents.size() - 1); // the closing byte is not reported

        // Cut short anywhere, it cannot be read.
        writeFileContents(fileName, contents.first(contents.size() - 2));
        ReadLayout cut;
        QCOMPARE(failureOf([&] { CampsiteFile::read(fileName, cut); }),
                 fileName + " can not be read");
    }

    // Reading one large entry is heard from piece by piece, and may be cancelled there.
    void hearsAndCancelsInsideOneEntry()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("caption.gnd");
        // An 8 MiB caption, 8388608 bytes, so that a single entry spans several pieces.
        const QByteArray contents = HostileCampsites::longCaption(8 << 20);
        writeFileContents(fileName, contents);
        QList<qsizetype> heard;
        ReadLayout layout;
        CampsiteFile::read(fileName, layout, [&](qsizetype bytesRead) {
            heard.append(bytesRead);
            return true;
        });
        QVERIFY(heard.size() > 3);
        // The first progress report comes before 4 MiB have been read, so progress is reported
        // during the entry and not only after it.
        QVERIFY(heard.front() < (4 << 20));
        QVERIFY(std::is_sorted(heard.begin(), heard.end()));
        QCOMPARE(heard.back(), contents.size() - 1);

        ReadLayout cancelled;
        int asked = 0;
        // Returning false from the very first progress call stops the read with ReadCancelled. The
        // cancelled layout is left with no objects.
        QVERIFY_THROWS_EXCEPTION(CampsiteStream::ReadCancelled,
                                 CampsiteFile::read(fileName, cancelled, [&](qsizetype) {
                                     ++asked;
                                     return false;
                                 }));
        QCOMPARE(asked, 1);
        QCOMPARE(cancelled.size(), 0);

        // Once its bytes are read, the caption is turned into text slice by
        // slice, heard at the count of the bytes read (the file's end is heard
        // after the entry), and may be cancelled there too.
        const qsizetype last = heard[heard.size() - 2];
        const qsizetype decoding = std::count(heard.begin(), heard.end(), last);
        QVERIFY(decoding >= (8 << 20) / ObjectStreamReader::kSlice / 2);
        // This points at the middle of the decoding reports. The callback returns true while calls
        // is below stopAt and false on the call where calls equals stopAt. The post-increment
        // still counts that call, so for example a stopAt of 10 ends with calls at 11.
        const qsizetype stopAt = heard.indexOf(last) + decoding / 2;
        ReadLayout stopped;
        qsizetype calls = 0;
        QVERIFY_THROWS_EXCEPTION(
            CampsiteStream::ReadCancelled,
            CampsiteFile::read(fileName, stopped, [&](qsizetype) { return calls++ < stopAt; }));
        QCOMPARE(calls, stopAt + 1);
        // Cancelling during decoding also leaves the layout empty, so the caption is never added
        // half-made.
        QCOMPARE(stopped.size(), 0);
    }

    // A picture block larger than any picture that decodes is passed over in
    // the file, not read: the objects around it are read (the image without
    // a picture), and a file that ends inside the block fails at once.
    void skipsAPictureBlockTooLargeToDecode()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("huge.gnd");
        const HostileCampsites::HugePicture huge =
            HostileCampsites::hugePicture(quint32(Picture::kLargestBlock + 1));
        QVERIFY(huge.writeTo(fileName));
        QList<qsizetype> heard;
        ReadLayout layout{QStringList()};
        CampsiteFile::read(fileName, layout, [&](qsizetype bytesRead) {
            heard.append(bytesRead);
            return true;
        });
        QCOMPARE(layout.names(), QStringList({"Image1", "Label2"}));
        // The image object is kept, but its picture stays null.
        QVERIFY(layout.at(0).picture.isNull());
        // Nothing heard from within the block: it was never read.
        QCOMPARE(heard.size(), 2);
        // The first of the two reports lands just after the block, at tailAt + 2, so none came
        // from inside the block.
        QCOMPARE(heard.front(), huge.tailAt + 2);

        QVERIFY(huge.writeTo(fileName, huge.tail.size() + 1));
        ReadLayout cut;
        QCOMPARE(failureOf([&] { CampsiteFile::read(fileName, cut); }),
                 fileName + " can not be read");
        // No object is added before this failure, unlike the cut file in
        // refusesFilesThatCannotBeRead, which kept what came before the break.
        QCOMPARE(cut.size(), 0);
    }

    void givesTheSystemsReasonForAFileItMayNotReplace()
    {
        // As on a read-only file system: the existing file may not be written.
        QTemporaryDir folder;
        const QString fileName = folder.filePath("camp.gnd");
        writeFileContents(fileName, fixture("label2.gnd"));
        // chattr returns a nonzero exit code when the flag cannot be set, for example without the
        // right or on a file system without immutable files. The test is then skipped.
        if (QProcess::execute("chattr", {"+i", fileName}) != 0)
            QSKIP("no immutable files here (chattr needs the right and a file system with them)");
        const QString error = failureOf([&] { CampsiteFile::save(fileName, {}); });
        // The flag is cleared before any comparison. A failing QCOMPARE returns at once, and an
        // immutable file would keep QTemporaryDir from removing the folder.
        QProcess::execute("chattr", {"-i", fileName});
        // The message ends with the system's own text for the failed open.
        QCOMPARE(error, "Cannot create file \"" + fileName + "\". Operation not permitted");
        QCOMPARE(fileContents(fileName), fixture("label2.gnd"));
    }

    void reportsAFileThatCannotBeCreated()
    {
        QTemporaryDir folder;
        // The parent folder does not exist, so the file cannot be created.
        const QString fileName = folder.filePath("no such folder/camp.gnd");
        const QString error = failureOf([&] { CampsiteFile::save(fileName, {}); });
        QCOMPARE(error, "Cannot create file \"" + fileName + "\". No such file or directory");
    }

    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("camp.gnd");
        writeFileContents(fileName, fixture("label2.gnd"));
        ReadLayout layout;
        // Forty copies of the fixture's objects make the written stream larger than the 4096-byte
        // limit set below.
        for (int i = 0; i < 40; ++i)
            CampsiteStream::read(fixture("campsite.gnd"), layout, CampsiteStream::Mode::File);
        QString error;
        {
            // The limit applies only inside this block. It is lifted before the old file and the
            // folder are checked.
            const FileSizeLimit limit(4096);
            error = failureOf([&] { CampsiteFile::save(fileName, layout.pointers()); });
        }
        QCOMPARE(error, "Stream write error");
        QCOMPARE(fileContents(fileName), fixture("label2.gnd"));
        // The failed save must leave no partial file next to the kept one.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"camp.gnd"});
    }

    void wrapsTheStreamInAClipboardBlock()
    {
        const QByteArray stream = fixture("label2.gnd");
        const QByteArray block = CampsiteClipboard::block(stream);
        QCOMPARE(block.left(4), QByteArray("\x43\x00\x00\x00", 4));
        QCOMPARE(CampsiteClipboard::streamOf(block), stream);
        // Bytes after the block are ignored, as they are when a clipboard block is rounded up.
        QCOMPARE(CampsiteClipboard::streamOf(block + "rounded up"), stream);
        // A block one byte short, or two bytes that are no block, throw ObjectStreamError.
        QVERIFY_THROWS_EXCEPTION(ObjectStreamError, CampsiteClipboard::streamOf(block.chopped(1)));
        QVERIFY_THROWS_EXCEPTION(ObjectStreamError, CampsiteClipboard::streamOf("\x01\x00"));
    }

    void bringsPastedObjectsInside_data()
    {
        QTest::addColumn<StoredRect>("rect");
        QTest::addColumn<StoredRect>("inside");
        const StoredRect tent{16, 24, 40, 32};
        const auto at = [&](qint32 left, qint32 top) { return StoredRect{left, top, 40, 32}; };
        QTest::newRow("inside stays") << tent << tent;
        // The expected rows keep a left of 539 in an area 539 wide, while a left of 616 moves to
        // 539 - 40 = 499.
        QTest::newRow("at the right edge stays") << at(539, 24) << at(539, 24);
        QTest::newRow("beyond the right edge") << at(616, 24) << at(499, 24);
        // For the bottom edge, 524 moves to 465 - 32 = 433.
        QTest::newRow("beyond the bottom edge") << at(16, 524) << at(16, 433);
        QTest::newRow("negative") << at(-8, -1) << at(0, 0);
        QTest::newRow("wider than the area")
            << StoredRect{700, 10, 800, 32} << StoredRect{0, 10, 800, 32};
        // A negative size covers nothing: the object goes to the edge, never past it.
        QTest::newRow("negative width beyond the edge")
            << StoredRect{15304, 24, -1, 32} << StoredRect{539, 24, -1, 32};
        QTest::newRow("negative height beyond the edge")
            << StoredRect{16, 9000, 40, -2147483647 - 1}
            << StoredRect{16, 465, 40, -2147483647 - 1};
        // The sums here would overflow qint32 if computed naively, yet the expected result is the
        // rect moved to 0, 0 with its size unchanged.
        QTest::newRow("extremes") << StoredRect{2147483647, -2147483647 - 1, 2147483647, 2147483647}
                                  << StoredRect{0, 0, 2147483647, 2147483647};
    }

    void bringsPastedObjectsInside()
    {
        QFETCH(StoredRect, rect);
        QFETCH(StoredRect, inside);
        QCOMPARE(CampsiteClipboard::broughtInside(rect, QSize(539, 465)), inside);
    }

    void pastesTwiceOverTheCopiedObject()
    {
        ReadLayout layout;
        CampsiteStream::read(fixture("campsite.gnd"), layout, CampsiteStream::Mode::File);
        QSet<const CampsiteObject*> others;
        for (int i = 1; i < layout.size(); ++i)
            others.insert(&layout.at(i));
        // Only the first object is left, so it alone is copied.
        layout.remove(others);
        CampsiteClipboard::copy({&layout.at(0)});
        QVERIFY(CampsiteClipboard::hasObjects());
        QVERIFY(
            QGuiApplication::clipboard()->mimeData()->formats().contains("Dsn_ClipboardFormat"));

        CampsiteClipboard::paste(layout, QSize(539, 465));
        // Each paste adds one copy. Their geometry already lies inside 539 by 465, so it is not
        // moved.
        CampsiteClipboard::paste(layout, QSize(539, 465));
        QCOMPARE(layout.names(), QStringList({"Image1", "Image2", "Image3"}));
        // The loop also covers the original at index 0. Every object must share its geometry, its
        // picture block and both flags.
        for (const auto& copy : layout.objects()) {
            QCOMPARE(copy->geometry, layout.at(0).geometry);
            QCOMPARE(copy->picture.block(), layout.at(0).picture.block());
            QVERIFY(copy->stretch && copy->transparent);
        }
    }

    void stopsAPasteAtDataItCannotRead()
    {
        // setMimeData gives ownership of data to the clipboard, so it is not deleted here.
        auto* data = new QMimeData;
        data->setData("Dsn_ClipboardFormat",
                      CampsiteClipboard::block(fixture("shape-between.gnd")));
        QGuiApplication::clipboard()->setMimeData(data);
        ReadLayout layout;
        QCOMPARE(failureOf([&] { CampsiteClipboard::paste(layout, QSize(539, 465)); }),
                 "Class TShape not found");
        // The paste stops at the class it does not know, but the image read before it stays in the
        // layout.
        QCOMPARE(layout.names(), QStringList{"Image1"});

        // Plain text replaces the objects on the clipboard, and hasObjects then reports none.
        QGuiApplication::clipboard()->setText("not objects");
        QVERIFY(!CampsiteClipboard::hasObjects());
    }
};

// Creates the application object that QGuiApplication::clipboard needs and runs every private slot
// in the order they are declared.
QTEST_MAIN(TestCampsiteFiles)
#include "tst_campsitefiles.moc"
