// Replays every input that once broke a campsite fuzzer, and the fixtures,
// through the checks the fuzzers make: as a stream, as a file opened the way
// the window opens one, and as the clipboard block pasted into the layout area.
#include "tests/fuzz/campsiteclipboardcheck.h"
#include "tests/fuzz/campsitefilecheck.h"
#include "tests/fuzz/campsitestreamcheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestFuzzRegressions : public QObject {
    Q_OBJECT

private slots:
    void holdsForEveryKeptInput_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* folder : {"fuzz-regressions", "campsite"}) {
            const QDir dir(QStringLiteral(TEST_DATA_DIR "/") + folder);
            for (const QFileInfo& file : dir.entryInfoList(QDir::Files))
                QTest::newRow(qPrintable(file.fileName())) << file.filePath();
        }
    }

    void holdsForEveryKeptInput()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A buffer of exactly the input's length, so the sanitizers see any read past it.
        const auto exact = std::make_unique<char[]>(std::max<qsizetype>(bytes.size(), 1));
        std::copy(bytes.begin(), bytes.end(), exact.get());
        const QByteArrayView input(exact.get(), bytes.size());
        CampsiteStreamCheck::check(input);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CampsiteFileCheck::check(input, dir.filePath(QStringLiteral("input.gnd")));
        CampsiteClipboardCheck::check(input);
    }
};

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
