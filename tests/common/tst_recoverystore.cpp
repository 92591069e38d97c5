// The recovery store both programs keep their unsaved work in: the copy's
// format against damaged bytes, a copy written off the window's thread after a
// change and removed when nothing is unsaved, orphans of killed instances
// (real processes, killed with SIGKILL) and never a running instance's copy,
// and the termination signals heard through the event loop.
#include "common/core/recoveryparts.h"
#include "common/core/recoverystore.h"
#include "common/core/terminationsignals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <csignal>

namespace {

RecoveryStore::Capture keeping(const QByteArray& bytes)
{
    return [bytes] { return RecoveryStore::Writer([bytes] { return bytes; }); };
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Run as "--hold FOLDER BYTES": an instance of its own that writes a copy,
// says where, and runs until it is killed. It names itself unlike its program
// file, as the programs do ("Tentwise" runs as pitchgrid).
int holdCopy(const QString& folder, const QByteArray& bytes)
{
    QCoreApplication::setApplicationName(QStringLiteral("Holder of a copy"));
    RecoveryStore store(folder, keeping(bytes));
    store.changed();
    store.flush();
    QTextStream(stdout) << store.path() << Qt::endl;
    return QCoreApplication::exec();
}

} // namespace

class TestRecoveryStore : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QList<QProcess*> holders;

    QString folder() const { return dir.filePath(QStringLiteral("program")); }
    /// Starts an instance that holds a copy of \a bytes; the copy's path.
    QString startHolder(const QByteArray& bytes)
    {
        auto* holder = new QProcess(this);
        holders.append(holder);
        holder->start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--hold"), folder(), QString::fromLatin1(bytes)});
        if (!holder->waitForStarted())
            return {};
        while (!holder->canReadLine())
            if (!holder->waitForReadyRead(30000))
                return {};
        return QString::fromLocal8Bit(holder->readLine()).trimmed();
    }
    /// Kills every holder with SIGKILL, as a power cut or the OOM killer ends a run.
    void kill()
    {
        for (QProcess* holder : holders) {
            if (holder->state() == QProcess::NotRunning || holder->processId() <= 0)
                continue;
            ::kill(pid_t(holder->processId()), SIGKILL);
            holder->waitForFinished();
        }
    }

private slots:
    void init() { QDir(folder()).removeRecursively(); }
    void cleanup()
    {
        kill();
        qDeleteAll(holders);
        holders.clear();
    }

    void partsComeBackWhole()
    {
        RecoveryParts parts("Kind 1");
        parts.add("binary", QByteArray("\0\n\xff TPF0", 9));
        parts.add("empty", {});
        parts.addText("name", QStringLiteral("Cämp \u263a.gnd"));
        parts.addList("list", {QStringLiteral("Kim"), QString(), QStringLiteral("two\nlines")});
        const auto read = RecoveryParts::decode(parts.encode(), "Kind 1");
        QVERIFY(read);
        QCOMPARE(read->part("binary"), QByteArray("\0\n\xff TPF0", 9));
        QCOMPARE(read->part("empty"), QByteArray());
        QVERIFY(!read->part("missing"));
        QCOMPARE(read->text("name"), QStringLiteral("Cämp \u263a.gnd"));
        QCOMPARE(read->list("list"), QStringList({"Kim", "", "two\nlines"}));
    }

    void damagedCopiesReadAsNone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        RecoveryParts parts("Kind 1");
        parts.add("campsite", "TPF0 bytes");
        const QByteArray good = parts.encode();
        QByteArray huge = good;
        qToBigEndian<quint64>(~quint64(0), huge.data() + 7 + 1 + 8); // the part's size
        QByteArray beyond = good;
        qToBigEndian<quint64>(quint64(11), beyond.data() + 7 + 1 + 8);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another kind") << RecoveryParts("Kind 2").encode();
        QTest::newRow("no line end") << QByteArray("Kind 1");
        QTest::newRow("cut in a name") << good.left(7 + 4);
        QTest::newRow("cut in a size") << good.left(7 + 1 + 8 + 3);
        QTest::newRow("cut in the bytes") << good.chopped(1);
        QTest::newRow("size beyond every file") << huge;
        QTest::newRow("size one past the end") << beyond;
    }
    void damagedCopiesReadAsNone()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!RecoveryParts::decode(bytes, "Kind 1"));
    }

    void aChangeIsWrittenOffTheThreadAndNothingUnsavedRemovesIt()
    {
        QThread* writerThread = nullptr;
        QByteArray kept = "first";
        RecoveryStore store(folder(), [&]() -> RecoveryStore::Writer {
            if (kept.isEmpty())
                return {};
            return [&writerThread, bytes = kept] {
                writerThread = QThread::currentThread();
                return bytes;
            };
        });
        QVERIFY(store.path().isEmpty()); // nothing written before a change
        store.changed();
        QTRY_VERIFY_WITH_TIMEOUT(!store.path().isEmpty() && contents(store.path()) == "first",
                                 10000);
        QVERIFY(writerThread && writerThread != QThread::currentThread());
        QVERIFY(QFile::exists(store.path() + ".lock"));

        kept = "second";
        store.changed();
        store.flush(); // at once, on this thread
        QCOMPARE(contents(store.path()), QByteArray("second"));
        QCOMPARE(writerThread, QThread::currentThread());

        kept.clear();
        store.changed();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(store.path()), 10000);
        QVERIFY(!QFile::exists(store.path() + ".lock"));
    }

    void discardRemovesTheCopyEvenWhileItIsWritten()
    {
        RecoveryStore store(folder(), keeping(QByteArray(8 << 20, 'x')));
        store.changed();
        store.flush();
        const QString path = store.path();
        QVERIFY(QFile::exists(path));
        store.changed();
        QTest::qWait(RecoveryStore::kDelayMs + 50); // the write begins
        store.discard();
        store.waitForWrites();
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(path + ".lock"));
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList());
    }

    void onlyCopiesOfKilledInstancesAreTaken()
    {
        const QString path = startHolder("held");
        QVERIFY(QFile::exists(path));
        RecoveryStore store(folder(), keeping("mine"));
        QVERIFY(!store.takeOrphan()); // its instance runs
        kill();
        QVERIFY(QFile::exists(path + ".lock")); // left behind by the kill

        std::optional<RecoveryStore::Orphan> orphan = store.takeOrphan();
        QVERIFY(orphan);
        QCOMPARE(orphan->path, path);
        QCOMPARE(orphan->bytes, QByteArray("held"));
        // Taken, it is no one else's.
        RecoveryStore other(folder(), keeping("other"));
        QVERIFY(!other.takeOrphan());
        store.releaseOrphan();
        QVERIFY(other.takeOrphan());
        other.discardOrphan();
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList());
        QVERIFY(!store.takeOrphan());
    }

    void eachNewInstanceTakesOneOrphanTheNewestFirst()
    {
        const QString older = startHolder("older");
        {
            QFile file(older);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
        }
        const QString newer = startHolder("newer");
        kill();
        RecoveryStore first(folder(), keeping("first"));
        RecoveryStore second(folder(), keeping("second"));
        const auto a = first.takeOrphan();
        const auto b = second.takeOrphan();
        QVERIFY(a && b);
        QCOMPARE(a->path, newer);
        QCOMPARE(b->path, older);
        // Adopted, the copy is the instance's own and written over from now on.
        first.adoptOrphan();
        QCOMPARE(first.path(), newer);
        first.changed();
        first.flush();
        QCOMPARE(contents(newer), QByteArray("first"));
        RecoveryStore third(folder(), keeping("third"));
        QVERIFY(!third.takeOrphan());
    }

    void killedBeforeItsFirstCopyLeavesNoLock()
    {
        QDir().mkpath(folder());
        const QString path = startHolder("held");
        kill();
        QFile::remove(path); // as if killed between taking the lock and writing
        RecoveryStore store(folder(), keeping("mine"));
        QVERIFY(!store.takeOrphan());
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList());
    }

    void terminationSignalsArriveThroughTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void terminationSignalsArriveThroughTheEventLoop()
    {
        QFETCH(int, signal);
        TerminationSignals signals_;
        QSignalSpy received(&signals_, &TerminationSignals::received);
        ::raise(signal);
        QVERIFY(received.isEmpty()); // not in the handler
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received[0][0].toInt(), signal);
    }

    void aSignalHeardBeforeTheEventLoopEndsTheRun()
    {
        RecoveryStore store(folder(), keeping("mine"));
        TerminationSignals signals_;
        signals_.endRunKeeping(store);
        ::raise(SIGTERM);
        // Heard while the window is shown, before the loop runs.
        QTRY_VERIFY(signals_.endedBySignal());
        // Were the loop to forget the signal, it would run until this ends it.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(signals_.exec(), 0);
    }

    void stateFolderFollowsXdgStateHome()
    {
        qputenv("XDG_STATE_HOME", "/somewhere/state");
        QCOMPARE(RecoveryStore::defaultFolder("pitchgrid"), QString("/somewhere/state/pitchgrid"));
        qputenv("XDG_STATE_HOME", "relative/state");
        QCOMPARE(RecoveryStore::defaultFolder("pitchgrid"),
                 QDir::homePath() + "/.local/state/pitchgrid");
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(RecoveryStore::defaultFolder("dutyroll"),
                 QDir::homePath() + "/.local/state/dutyroll");
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--hold") == 0)
        return holdCopy(QString::fromLocal8Bit(argv[2]), argv[3]);
    TestRecoveryStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recoverystore.moc"
