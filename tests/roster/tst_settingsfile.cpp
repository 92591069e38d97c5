/*
 * Tests the roster's two settings files. SettingsFile writes and reads the window placement and
 * the welcome option as INI text in a [TForm3] section. PatrolStore keeps the patrol lists in a
 * file of its own beside it, and that file reads back as defaults when it is cut, altered or
 * extended. RosterSettings joins the two, and two instances on one file check that each writes
 * only what it changed. Save failures surface as Failure exceptions whose messages are compared,
 * while the file already on disk is kept, or moved aside as .bak.
 */
#include "common/core/failure.h"
#include "roster/core/patrolstore.h"
#include "roster/core/rostersettings.h"
#include "roster/core/settingsfile.h"
#include "tests/support/filecontents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

SettingsFile::Saved sample(QSize screen, bool visible, bool showWelcome)
{
    SettingsFile::Saved values;
    values.screenSize = screen;
    // The NormPos lines store left, top, left plus width and top plus height: 192, 114,
    // 192+246=438 and 114+105=219.
    values.normalRect = QRect(192, 114, 246, 105);
    values.visible = visible;
    // showWelcome is written as JvCheckBox1_Checked, True or False.
    values.showWelcome = showWelcome;
    return values;
}

/// Names of every kind of character a list can hold.
QStringList unusualNames()
{
    // Includes the empty name, a NUL, a lone surrogate, a right-to-left override and text that
    // looks like an INI section with a key. The store must keep each exactly, and none may spill
    // into the settings file.
    return {QStringLiteral("Zoë Ångström"),
            QStringLiteral("王小明"),
            QStringLiteral("Campfire 🏕️ Chili"),
            QStringLiteral("tab\there, line\nbreak"),
            QString(),
            QStringLiteral("  spaced  "),
            QString(QChar(0)) + QStringLiteral("nul"),
            QString(QChar(0xD800)) + QStringLiteral("lone surrogate"),
            QStringLiteral("\u202Eright to left"),
            QStringLiteral("[TForm3]\nJvCheckBox1_Checked=False")};
}

PatrolStore::Contents rememberedContents()
{
    PatrolStore::Contents contents;
    contents.fairDuties = true;
    contents.rememberPatrol = true;
    contents.patrol = unusualNames();
    // A duplicate pair checks that repeated names are kept rather than merged.
    contents.candidates[0] = {QStringLiteral("Pancakes"), QStringLiteral("Pancakes")};
    // Elements 2, 3 and 4: the emoji name, the one with a tab and a line break, and the empty
    // name.
    contents.candidates[2] = unusualNames().mid(2, 3);
    return contents;
}

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void freshFileByteForByte()
    {
        QTemporaryDir dir;
        // The "sub" folder does not exist yet, so save must create it.
        const SettingsFile file(dir.filePath(QStringLiteral("sub/roster.ini")));
        file.save(sample(QSize(1024, 768), true, true));
        // A new file lists every key in this fixed order. Each placement key appears twice: once
        // tagged with the screen size, e.g. (1024x768), and once without.
        QCOMPARE(fileContents(file.path()), QByteArray("[TForm3]\n"
                                                       "FormVersion=0\n"
                                                       "Flags=0\n"
                                                       "ShowCmd=1\n"
                                                       "PixelsPerInch=96\n"
                                                       "MinMaxPos(1024x768)=-1,-1,-1,-1\n"
                                                       "MinMaxPos=-1,-1,-1,-1\n"
                                                       "NormPos(1024x768)=192,114,438,219\n"
                                                       "NormPos=192,114,438,219\n"
                                                       "Visible=1\n"
                                                       "JvCheckBox1_Checked=True\n"));
    }

    void existingKeysKeepTheirPlaceAndForeignOnesStay()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roster.ini"));
        // The file already holds a foreign section, a foreign key inside [TForm3] and placement
        // keys for another screen size.
        writeFileContents(path, "[Other]\n"
                                "Colour=green\n"
                                "\n"
                                "[TForm3]\n"
                                "JvCheckBox1_Checked=True\n"
                                "Foreign=kept\n"
                                "NormPos=1,2,3,4\n"
                                "MinMaxPos(1024x768)=-1,-1,-1,-1\n");
        const SettingsFile file(path);
        file.save(sample(QSize(800, 600), false, false));
        // Keys already present are updated in place, foreign lines stay, and missing keys are
        // appended in the fresh-file order. MinMaxPos(1024x768) keeps its old value because the
        // screen is now 800x600.
        QCOMPARE(fileContents(path), QByteArray("[Other]\n"
                                                "Colour=green\n"
                                                "\n"
                                                "\n"
                                                "[TForm3]\n"
                                                "JvCheckBox1_Checked=False\n"
                                                "Foreign=kept\n"
                                                "NormPos=192,114,438,219\n"
                                                "MinMaxPos(1024x768)=-1,-1,-1,-1\n"
                                                "FormVersion=0\n"
                                                "Flags=0\n"
                                                "ShowCmd=1\n"
                                                "PixelsPerInch=96\n"
                                                "MinMaxPos(800x600)=-1,-1,-1,-1\n"
                                                "MinMaxPos=-1,-1,-1,-1\n"
                                                "NormPos(800x600)=192,114,438,219\n"
                                                "Visible=0\n"));
    }

    void restore_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("applied");
        // showState is the restored window state: 1 by default, 2 for ShowCmd 6 and 3 for ShowCmd
        // 3, as the rows below expect.
        QTest::addColumn<int>("showWelcome"); // -1 unchanged, 0 False, 1 True
        QTest::addColumn<int>("showState");
        QTest::newRow("no file") << QByteArray() << true << -1 << 1;
        QTest::newRow("no section")
            << QByteArray("[Other]\nJvCheckBox1_Checked=False\n") << true << -1 << 1;
        QTest::newRow("False") << QByteArray("[TForm3]\nJvCheckBox1_Checked=False\n") << true << 0
                               << 1;
        // Section and key names match without regard to case, and blanks around the value are
        // trimmed.
        QTest::newRow("lower case, spaces")
            << QByteArray("[tform3]\njvcheckbox1_checked= false \n") << true << 0 << 1;
        QTest::newRow("TRUE") << QByteArray("[TForm3]\nJvCheckBox1_Checked=TRUE\n") << true << 1
                              << 1;
        // Only True and False, in any case, set the option. Any other value leaves it unset.
        QTest::newRow("0 is ignored")
            << QByteArray("[TForm3]\nJvCheckBox1_Checked=0\n") << true << -1 << 1;
        QTest::newRow("yes is ignored")
            << QByteArray("[TForm3]\nJvCheckBox1_Checked=yes\n") << true << -1 << 1;
        // A FormVersion of -1 makes restore return nothing at all, while a FormVersion that is not
        // a number is ignored.
        QTest::newRow("FormVersion -1")
            << QByteArray("[TForm3]\nFormVersion=-1\nJvCheckBox1_Checked=False\n") << false << -1
            << 1;
        QTest::newRow("FormVersion not a number")
            << QByteArray("[TForm3]\nFormVersion=x\nJvCheckBox1_Checked=False\n") << true << 0 << 1;
        QTest::newRow("minimized") << QByteArray("[TForm3]\nShowCmd=6\n") << true << -1 << 2;
        QTest::newRow("maximized") << QByteArray("[TForm3]\nShowCmd=3\n") << true << -1 << 3;
        QTest::newRow("unknown show command")
            << QByteArray("[TForm3]\nShowCmd=42\n") << true << -1 << 1;
        // sizeof counts the closing NUL, so one byte less keeps the embedded NUL but not the
        // terminator. The junk must read as defaults without failing.
        static const char junk[] = "\xff\xfe[\x00\x01=\n\n[TForm3\n=\n";
        QTest::newRow("binary junk") << QByteArray(junk, sizeof junk - 1) << true << -1 << 1;
    }
    void restore()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, applied);
        QFETCH(int, showWelcome);
        QFETCH(int, showState);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roster.ini"));
        // An empty row means no file is written, which is the "no file" case.
        if (!content.isEmpty())
            writeFileContents(path, content);
        const auto restored = SettingsFile(path).restore();
        QCOMPARE(restored.has_value(), applied);
        if (!restored)
            return;
        QCOMPARE(restored->showWelcome.has_value() ? int(*restored->showWelcome) : -1, showWelcome);
        QCOMPARE(restored->showState, showState);
    }

    void failedWriteKeepsThePreviousFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/roster.ini");
        const QByteArray before("[TForm3]\nJvCheckBox1_Checked=True\n");
        writeFileContents(path, before);
        // The folder loses write permission and the file becomes read-only, so neither a
        // replacement nor an in-place write can succeed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner);
        const bool writable = QFile(path).open(QIODevice::ReadWrite);
        // If the file still opens for writing, the permissions are not enforced. The folder is
        // made writable again so the temporary folder can be removed, and the test is skipped.
        if (writable) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("running with privileges that ignore file permissions");
        }
        try {
            SettingsFile(path).save(sample(QSize(1024, 768), false, false));
            QFAIL("the save did not fail");
        } catch (const Failure& failure) {
            // The message names only the file, not its folder.
            QCOMPARE(failure.message(), QStringLiteral("Unable to write to roster.ini"));
        }
        // Write permission is given back so the temporary folder can be removed. Reading the file
        // works either way.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(fileContents(path), before);
    }

    void aFileTooLargeToReadIsMovedAsideAndReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roster.ini"));
        QByteArray huge("[TForm3]\nJvCheckBox1_Checked=False\n[Other]\n");
        // Lines of about 1000 bytes are added until the file is past kMaxFileSize.
        while (huge.size() <= SettingsFile::kMaxFileSize)
            huge += "Padding=" + QByteArray(1000, 'x') + '\n';
        writeFileContents(path, huge);
        const SettingsFile file(path);
        // A file over the limit is not parsed. Restore still returns a value, but with every
        // option unset.
        QVERIFY(!file.restore()->showWelcome.has_value()); // too large: defaults
        file.save(sample(QSize(1024, 768), true, true));
        // The oversized file is kept whole in roster.ini.bak, and a fresh file in the fresh-file
        // order takes its place.
        QCOMPARE(fileContents(file.backupPath()), huge);
        QCOMPARE(file.backupPath(), dir.filePath(QStringLiteral("roster.ini.bak")));
        QVERIFY(fileContents(path).startsWith("[TForm3]\nFormVersion=0\nFlags=0\n"));
        QVERIFY(fileContents(path).endsWith("\nVisible=1\nJvCheckBox1_Checked=True\n"));
        // The next save reads the sound file and leaves the copy alone.
        file.save(sample(QSize(1024, 768), false, false));
        QCOMPARE(file.restore()->showWelcome, std::optional<bool>(false));
        QCOMPARE(fileContents(file.backupPath()), huge);
    }

    void patrolStoreKeepsNamesExactly()
    {
        QTemporaryDir dir;
        const PatrolStore store =
            PatrolStore::besideSettings(dir.filePath(QStringLiteral("roster.ini")));
        // The store's name comes from the settings file's base name: roster.ini gives
        // roster-patrol.dat in the same folder.
        QCOMPARE(store.path(), dir.filePath(QStringLiteral("roster-patrol.dat")));
        QCOMPARE(store.load(), PatrolStore::Contents()); // no file yet
        store.save(rememberedContents());
        const PatrolStore::Contents read = store.load();
        QCOMPARE(read.patrol, unusualNames());
        QCOMPARE(read, rememberedContents());
        // Saving empty contents and loading them again gives exactly the defaults, the same as
        // having no file at all.
        store.save({});
        QCOMPARE(store.load(), PatrolStore::Contents());
    }

    void damagedPatrolStoreReadsAsDefaults_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("at"); // from the end when negative
        // The enum lives only in this function, so the test function below compares against its
        // values 0, 1 and 2.
        enum { Cut, Flip, Append };
        QTest::newRow("empty") << int(Cut) << 0;
        // The row names describe the store's layout: a magic line, the length of the contents, the
        // names, and a hash at the end.
        QTest::newRow("cut in the magic line") << int(Cut) << 5;
        QTest::newRow("cut in the names") << int(Cut) << 200;
        QTest::newRow("cut before the hash") << int(Cut) << -10;
        QTest::newRow("a name's byte changed") << int(Flip) << 150;
        QTest::newRow("the magic changed") << int(Flip) << 0;
        QTest::newRow("the length of the contents changed") << int(Flip) << 22;
        QTest::newRow("a hash byte changed") << int(Flip) << -1;
        QTest::newRow("bytes after the end") << int(Append) << 0;
    }
    void damagedPatrolStoreReadsAsDefaults()
    {
        QFETCH(int, damage);
        QFETCH(int, at);
        QTemporaryDir dir;
        const PatrolStore store(dir.filePath(QStringLiteral("roster-patrol.dat")));
        store.save(rememberedContents());
        QByteArray bytes = fileContents(store.path());
        // A negative offset counts from the end: -1 is the last byte and -10 the tenth from last.
        const qsizetype where = at < 0 ? bytes.size() + at : at;
        if (damage == 0)
            bytes.truncate(where);
        else if (damage == 1)
            bytes[where] = char(bytes[where] ^ 0x40);
        else
            bytes += "more";
        writeFileContents(store.path(), bytes);
        QCOMPARE(store.load(), PatrolStore::Contents());
    }

    void patrolStoreThatIsNoFileReadsAsDefaults()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("roster-patrol.dat"))));
        // A folder under the store's name reads as defaults rather than failing.
        QCOMPARE(PatrolStore(dir.filePath(QStringLiteral("roster-patrol.dat"))).load(),
                 PatrolStore::Contents());
        // /dev/zero never ends, and loading it must still return defaults.
        QCOMPARE(PatrolStore(QStringLiteral("/dev/zero")).load(), PatrolStore::Contents());
        // Writing over the folder does fail, unlike reading it.
        QVERIFY_THROWS_EXCEPTION(
            Failure, PatrolStore(dir.filePath(QStringLiteral("roster-patrol.dat"))).save({}));
    }

    void eachProgramWritesOnlyWhatItChanged()
    {
        // Two programs on the same settings: a write keeps the part it did not
        // change as the store holds it, and a store damaged since the start is
        // kept aside before a write replaces it.
        QTemporaryDir dir;
        const SettingsFile ini(dir.filePath(QStringLiteral("roster.ini")));
        const PatrolStore store = PatrolStore::besideSettings(ini.path());
        PatrolStore::Contents kept;
        kept.rememberPatrol = true;
        store.save(kept);
        RosterSettings a(ini), b(ini);
        a.load();
        b.load();
        const QStringList kimAndLee = {QStringLiteral("Kim"), QStringLiteral("Lee")};
        // The four lists fill the patrol and then candidates 0, 1 and 2 in order, so "Stew" ends
        // up in candidates[2].
        a.setLists({kimAndLee, {}, {}, {QStringLiteral("Stew")}});
        b.setFairDuties(true);
        // b writes only fairDuties, so the store keeps a's lists and the rememberPatrol saved
        // before either program loaded.
        b.finish();
        kept.fairDuties = true;
        kept.patrol = kimAndLee;
        kept.candidates[2] = {QStringLiteral("Stew")};
        QCOMPARE(store.load(), kept);

        // The store is damaged after both programs loaded it.
        writeFileContents(store.path(), "damaged since");
        try {
            a.setLists({QStringList{QStringLiteral("Sam")}, {}, {}, {}});
            QFAIL("the damaged store was replaced without a word");
        } catch (const Failure& failure) {
            // The damaged file is moved aside as .bak before the write replaces it, and the
            // message names both paths.
            QCOMPARE(failure.message(),
                     QStringLiteral("%1 can not be read. It is kept as %1.bak").arg(store.path()));
        }
        QCOMPARE(fileContents(store.backupPath()), QByteArray("damaged since"));
        QCOMPARE(store.load().patrol, QStringList{QStringLiteral("Sam")});
        // a never changed fairDuties, so its value from a's own load is written: the true that b
        // wrote was lost with the damage.
        QVERIFY(store.load().fairDuties == false); // what was lost is not made up: A's own option
    }

    void aStoreThatCannotBeWrittenIsSaidOnceAndRetriedAtTheEnd()
    {
        QTemporaryDir dir;
        const SettingsFile ini(dir.filePath(QStringLiteral("roster.ini")));
        RosterSettings settings(ini);
        settings.load();
        // A folder under the store's name makes every store write fail.
        QVERIFY(QDir().mkpath(settings.patrolStore().path())); // a folder takes its name
        QVERIFY_THROWS_EXCEPTION(Failure, settings.setRememberPatrol(true));
        // The failure was already reported once, so this change does not throw. It stays pending
        // until finish.
        settings.setLists({QStringList{QStringLiteral("Kim")}, {}, {}, {}}); // not said again
        // finish tries the pending store write again and reports the failure again.
        QVERIFY_THROWS_EXCEPTION(Failure, settings.finish());
        QVERIFY(QDir().rmdir(settings.patrolStore().path()));
        // With the folder gone, finish writes the remember flag and the list, both kept in memory
        // since the failures.
        settings.finish();
        QVERIFY(settings.patrolStore().load().rememberPatrol);
        QCOMPARE(settings.patrolStore().load().patrol, QStringList{QStringLiteral("Kim")});
    }

    void aTargetThatIsAFolderFails()
    {
        // Works with every privilege: the file name is taken by a folder.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roster.ini"));
        QVERIFY(QDir().mkpath(path));
        // A folder under the name fails the save with every privilege, because the name cannot be
        // replaced by a file.
        QVERIFY_THROWS_EXCEPTION(Failure,
                                 SettingsFile(path).save(sample(QSize(1024, 768), false, true)));
        QVERIFY(QFileInfo(path).isDir());
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
