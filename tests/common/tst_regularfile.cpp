// Which names may be opened as files without waiting for ever or reading without end.
#include "common/core/regularfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestRegularFile : public QObject {
    Q_OBJECT
private slots:
    void onlyRegularFilesAreFiles()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("roster.ini");
        QFile made(file);
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.close();
        const QString pipe = folder.filePath("pipe");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString link = folder.filePath("link");
        QVERIFY(QFile::link(file, link));

        QVERIFY(isRegularFile(file));
        QVERIFY(isRegularFile(link));
        QVERIFY(!isRegularFile(pipe));
        QVERIFY(!isRegularFile(QStringLiteral("/dev/zero")));
        QVERIFY(!isRegularFile(folder.path()));
        QVERIFY(!isRegularFile(folder.filePath("missing")));
    }

    // Opening decides by what was opened, without waiting: a name that is a
    // named pipe by the time it is opened (no writer ever comes) is refused at once.
    void opensOnlyRegularFilesWithoutWaiting()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("roster.ini");
        QFile made(file);
        QVERIFY(made.open(QIODevice::WriteOnly));
        QCOMPARE(made.write("[TForm3]\n"), 9);
        made.close();
        const QString pipe = folder.filePath("race.gnd");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString link = folder.filePath("link");
        QVERIFY(QFile::link(file, link));

        for (const QString& name : {file, link}) {
            QFile opened(name);
            QVERIFY(openRegularFile(opened));
            QCOMPARE(opened.readAll(), QByteArray("[TForm3]\n"));
        }
        for (const QString& name : {pipe, QStringLiteral("/dev/zero"), folder.path(),
                                    folder.filePath("missing"), QString()}) {
            QFile refused(name);
            QVERIFY2(!openRegularFile(refused), qPrintable(name));
            QVERIFY(!refused.isOpen());
        }
    }

    // Bytes that are no UTF-8 survive the way from a name to the file system and back.
    void fileNamesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9.gnd");
        QTest::newRow("a stray byte") << QByteArray("bad\xffname.gnd");
        QTest::newRow("a cut sequence") << QByteArray("x\xe2\x82.gnd");
        QTest::newRow("an encoded surrogate") << QByteArray("\xed\xb3\xbf");
        QTest::newRow("overlong") << QByteArray("\xc0\xaf");
        QTest::newRow("latin-1") << QByteArray("Zeltpl\xe4tze");
    }

    void fileNamesKeepTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        const QString name = fileNameFromBytes(bytes);
        QCOMPARE(fileNameBytes(name), bytes);
        if (QByteArrayView(bytes).isValidUtf8())
            QCOMPARE(name, QString::fromUtf8(bytes));
    }
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
