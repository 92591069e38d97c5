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
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
