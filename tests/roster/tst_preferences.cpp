/*
 * Tests of the preferences dialog Form3, its roster.ini settings section, and the patrol store
 * kept beside the settings file, all driven through the full program. startRosterProgram() and
 * endRosterProgram() run one instance, and init() deletes every file and folder the tests may
 * leave, so each test starts as a new user. ScriptedDialogs collects message boxes and answers
 * input prompts. OtherProgram builds a second wizard and dialog on the same files to test two
 * instances sharing them. Checks read roster.ini and the store directly, before and after the
 * program ends, to pin down when each one is written.
 */
#include "common/errorreport.h"
#include "roster/Unit2.h"
#include "roster/Unit3.h"
#include "roster/core/patrolstore.h"
#include "roster/core/settingsfile.h"
#include "roster/formstorage.h"
#include "roster/namelistbox.h"
#include "roster/notebook.h"
#include "tests/support/filecontents.h"
#include "tests/support/rosterprogram.h"
#include "tests/support/scripteddialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QString settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/roster.ini");
}

// Returns empty bytes when the file is missing or cannot be opened, so "not written yet" and
// "empty" look the same.
QByteArray settings()
{
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeSettings(const QByteArray& bytes)
{
    // The config folder may not exist yet in a fresh test environment.
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    writeFileContents(settingsPath(), bytes);
}

/// Opens the dialog from "Preferences..." and runs \a inside while it is shown.
void withDialogOpen(const std::function<void()>& inside)
{
    bool ran = false;
    // Clicking Button2 returns only after the dialog has closed, so this zero-delay timer, queued
    // first, runs inside the dialog's own event loop while it is shown.
    QTimer::singleShot(0, Form3, [&] {
        ran = true;
        inside();
        // If \a inside already closed the dialog (OK, Return), it is not closed again, so both
        // ways of closing are tested.
        if (Form3->isVisible()) // the close box, if \a inside left it open
            Form3->close();
    });
    Form1->Button2->click();
    QVERIFY(ran);
    QVERIFY(!Form3->isVisible());
}

QString storePath()
{
    return PatrolStore::besideSettings(settingsPath()).path();
}

QString backupPath()
{
    return storePath() + QStringLiteral(".bak");
}

/// Gives up (false) or takes back (true) this thread's rights to read and write
/// any file, which root has: then root, too, cannot read a file of mode 0200.
bool takeFileRights(bool take)
{
    // Version 3 of the capability interface uses two 32-bit words per set, and pid 0 means the
    // calling thread. The current sets are read first so only the two rights below change.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        const quint32 bit = 1u << (right % 32);
        __user_cap_data_struct& word = data[right / 32];
        // Taking back sets the effective bit only if the permitted set still holds it. Giving up
        // clears just the effective bit, so permitted keeps it and a later call can take it back.
        word.effective = take ? word.effective | (word.permitted & bit) : word.effective & ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

/// The names the wizard's four lists show.
QList<QStringList> shownLists()
{
    return {Form1->ListBox1->entries(), Form1->ListBox2->entries(), Form1->ListBox3->entries(),
            Form1->ListBox4->entries()};
}

void clickBox(QCheckBox* box)
{
    // A real mouse press and release near the box's left edge, half way down. The box reacts as to
    // a user's click, not as to setChecked().
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

/// The duty lines of the roster on the final page: (cook, cleanup) of each meal.
QList<QPair<QString, QString>> dutiesShown()
{
    QList<QPair<QString, QString>> duties;
    const QStringList lines = Form1->JvxRichEdit1->toPlainText().split(u'\n');
    // Each "Cook: " line pairs with the line after it. The cook is what follows the six-character
    // label, and the cleanup is the next line less its first nine characters.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].startsWith(QStringLiteral("Cook: ")))
            duties.append({lines[i].mid(6), lines[i + 1].mid(9)});
    return duties;
}

/// A second instance of the program on the same settings, made and ended as the
/// program does, beside the one of startRosterProgram().
struct OtherProgram {
    RosterSettings settings;
    std::unique_ptr<TForm1> wizard;
    std::unique_ptr<TForm3> preferences;

    OtherProgram()
    {
        // Loading goes through runHandler, as the program does, so load errors are handled there
        // rather than thrown into the test.
        runHandler([this] { settings.load(); });
        wizard = std::make_unique<TForm1>(nullptr, TForm1::PageBuilding::AllAtOnce, &settings);
        preferences = std::make_unique<TForm3>(settings);
    }
    ~OtherProgram()
    {
        // The dialog and wizard go before the settings are finished, so anything they write on
        // destruction is in place when finish() writes out.
        preferences.reset();
        wizard.reset();
        runHandler([this] { settings.finish(); });
    }
    void clickFairDuties()
    {
        // exec() blocks in a modal loop, so the click and close are queued to run inside it.
        QTimer::singleShot(0, preferences.get(), [this] {
            clickBox(preferences->JvCheckBox2);
            preferences->close();
        });
        preferences->exec();
    }
};

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Set before any path is built, and the same name the dialogs show as their caption.
        QCoreApplication::setApplicationName(QStringLiteral("Patrolia"));
        QFile::remove(settingsPath());
        // Another test leaves a folder at the settings path, so both the file and a folder of that
        // name are removed.
        QDir(settingsPath()).removeRecursively();
        QFile::remove(storePath());
        // The backup of roster.ini and the backup of the patrol store both go, so no test sees
        // another's kept copy.
        QFile::remove(settingsPath() + QStringLiteral(".bak"));
        QFile::remove(backupPath());
        QDir(storePath()).removeRecursively();
    }
    void cleanup() { endRosterProgram(); }

    void firstStartOpensOnTheWelcomePageAndWritesAtTheEnd()
    {
        startRosterProgram();
        QCOMPARE(Form1->Notebook1->pageIndex(), 0);
        QVERIFY(Form3->JvCheckBox1->isChecked());
        QVERIFY(!Form3->isVisible());
        // Starting does not create roster.ini; it is written only when the program ends.
        QVERIFY(!QFile::exists(settingsPath()));
        endRosterProgram();
        const QByteArray file = settings();
        QVERIFY(file.startsWith("[TForm3]\nFormVersion=0\nFlags=0\nShowCmd=1\n"));
        QVERIFY(file.contains("\nVisible=1\nJvCheckBox1_Checked=True\n"));
    }

    void startsOnPageOneWhenTheFileSaysSo_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("page");
        QTest::newRow("False") << QByteArray("[TForm3]\nJvCheckBox1_Checked=False\n") << 1;
        QTest::newRow("false") << QByteArray("[TForm3]\nJvCheckBox1_Checked=false\n") << 1;
        // Only "False" in any case turns the welcome page off. "0" is not read as false and leaves
        // the default page 0.
        QTest::newRow("0 is ignored") << QByteArray("[TForm3]\nJvCheckBox1_Checked=0\n") << 0;
        // A FormVersion of -1 makes the whole section be ignored, so the False that follows has no
        // effect.
        QTest::newRow("FormVersion -1")
            << QByteArray("[TForm3]\nFormVersion=-1\nJvCheckBox1_Checked=False\n") << 0;
    }
    void startsOnPageOneWhenTheFileSaysSo()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, page);
        writeSettings(content);
        startRosterProgram();
        QCOMPARE(Form1->Notebook1->pageIndex(), page);
    }

    void everyCloseSaves_data()
    {
        QTest::addColumn<bool>("byOk");
        QTest::newRow("OK") << true;
        QTest::newRow("close box") << false;
    }
    void everyCloseSaves()
    {
        QFETCH(bool, byOk);
        startRosterProgram();
        withDialogOpen([&] {
            QVERIFY(Form3->isVisible());
            Form3->JvCheckBox1->setChecked(false);
            if (byOk)
                Form3->JvButton1->click();
        });
        // Closing the dialog writes the file whichever way it closes, with Visible=0 and the new
        // box state.
        QVERIFY(settings().contains("\nVisible=0\nJvCheckBox1_Checked=False\n"));
        QVERIFY(settings().contains("NormPos="));

        // Ending the program writes nothing more: a save succeeded since the last restore.
        writeSettings("[TForm3]\nJvCheckBox1_Checked=False\nmarker=1\n");
        endRosterProgram();
        QCOMPARE(settings(), QByteArray("[TForm3]\nJvCheckBox1_Checked=False\nmarker=1\n"));

        // The saved False now starts the wizard on page 1.
        startRosterProgram();
        QCOMPARE(Form1->Notebook1->pageIndex(), 1);
        // "New Roster" goes to the welcome page whatever the preference says.
        Form1->Button1->click();
        QCOMPARE(Form1->Notebook1->pageIndex(), 0);
    }

    // roster.ini is changed behind the running program, and opening the dialog must reread it
    // rather than show its own earlier state.
    void eachShowingRestoresFromTheFile()
    {
        startRosterProgram();
        writeSettings("[TForm3]\nJvCheckBox1_Checked=False\n");
        withDialogOpen([] { QVERIFY(!Form3->JvCheckBox1->isChecked()); });
    }

    void escapeDoesNotCloseAndEnterOnlyOnOk()
    {
        startRosterProgram();
        withDialogOpen([] {
            Form3->JvCheckBox1->setFocus();
            // Escape leaves the dialog open, and Return on a check box does not act as OK.
            QTest::keyClick(Form3, Qt::Key_Escape);
            QVERIFY(Form3->isVisible());
            QTest::keyClick(Form3->JvCheckBox1, Qt::Key_Return);
            QVERIFY(Form3->isVisible());
            Form3->JvButton1->setFocus();
            QTest::keyClick(Form3->JvButton1, Qt::Key_Return);
            QVERIFY(!Form3->isVisible());
        });
    }

    void optionsStandAboveOkInTabOrder()
    {
        startRosterProgram();
        // Show Welcome and OK keep their places to each other, OK moved down by
        // the two rows of the options between them; the dialog grows by those rows.
        QCOMPARE(Form3->JvCheckBox1->geometry(), QRect(8, 8, 225, 17));
        QCOMPARE(Form3->JvCheckBox2->geometry(), QRect(8, 28, 225, 17));
        QCOMPARE(Form3->JvCheckBox3->geometry(), QRect(8, 48, 225, 17));
        QCOMPARE(Form3->JvButton1->geometry(), QRect(128, 88, 75, 25));
        QCOMPARE(Form3->size(), QSize(240, 117));
        // Tab, as the user presses it, walks them top to bottom and back round.
        Form3->show();
        QApplication::setActiveWindow(Form3);
        QVERIFY(QTest::qWaitForWindowActive(Form3));
        Form3->JvCheckBox1->setFocus();
        QList<QWidget*> walked;
        for (int i = 0; i < 4; ++i) {
            // Tab is sent to whichever widget has focus, as a user would press it. Four presses
            // run through the three boxes and OK and wrap back to the first box.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget();
        }
        QCOMPARE(walked, (QList<QWidget*>{Form3->JvCheckBox2, Form3->JvCheckBox3, Form3->JvButton1,
                                          Form3->JvCheckBox1}));
        Form3->hide();
        QCOMPARE(Form3->JvCheckBox2->text(), QStringLiteral("Fair Duties"));
        QCOMPARE(Form3->JvCheckBox3->text(), QStringLiteral("Remember the Patrol"));
        QVERIFY(!Form3->JvCheckBox2->isChecked()); // off for a new user
        QVERIFY(!Form3->JvCheckBox3->isChecked());
        QVERIFY(!Form3->JvCheckBox2->toolTip().isEmpty());
        QVERIFY(!Form3->JvCheckBox3->toolTip().isEmpty());
    }

    void rememberedPatrolComesBackAfterARestart()
    {
        // Hard names to store and load: accented and CJK letters, padding spaces, an empty name, a
        // tab, a lone high surrogate and a duplicate. All must come back as they were, in order.
        const QStringList patrol = {QStringLiteral("Zoë Ångström"),
                                    QStringLiteral("王小明"),
                                    QStringLiteral("  spaced  "),
                                    QString(),
                                    QStringLiteral("tab\there"),
                                    QString(QChar(0xD83C)) + QStringLiteral("half an emoji"),
                                    QStringLiteral("Kim"),
                                    QStringLiteral("Kim")};
        startRosterProgram();
        for (const QString& name : patrol)
            Form1->ListBox1->append(name);
        Form1->ListBox2->append(QStringLiteral("Pancakes"));
        Form1->ListBox4->append(QStringLiteral("Chili 🌶"));
        withDialogOpen([] {
            clickBox(Form3->JvCheckBox3);
            clickBox(Form3->JvCheckBox2);
            Form3->JvButton1->click();
        });
        // Added after the options were saved, yet still stored, because the program stores the
        // lists at its end.
        Form1->ListBox3->append(QStringLiteral("Soup")); // after the dialog: kept at the end
        endRosterProgram();
        // roster.ini holds its section and nothing else.
        const QByteArray ini = settings();
        QVERIFY(ini.startsWith("[TForm3]\nFormVersion=0\n"));
        QVERIFY(ini.endsWith("\nVisible=0\nJvCheckBox1_Checked=True\n"));
        // The lists are not in roster.ini: the file holds only the TForm3 section, eleven lines
        // long.
        QCOMPARE(ini.count('\n'), 11);

        startRosterProgram();
        QVERIFY(Form3->JvCheckBox2->isChecked());
        QVERIFY(Form3->JvCheckBox3->isChecked());
        QCOMPARE(shownLists(), (QList<QStringList>{patrol,
                                                   {QStringLiteral("Pancakes")},
                                                   {QStringLiteral("Soup")},
                                                   {QStringLiteral("Chili 🌶")}}));

        // Switched off, the lists are not kept past the next start.
        withDialogOpen([] { clickBox(Form3->JvCheckBox3); });
        endRosterProgram();
        startRosterProgram();
        QVERIFY(!Form3->JvCheckBox3->isChecked());
        QVERIFY(Form3->JvCheckBox2->isChecked());
        // With Remember the Patrol off, all four lists start empty, while Fair Duties stays on.
        QCOMPARE(shownLists(), QList<QStringList>(4));
    }

    void newRosterEmptiesTheRememberedPatrol()
    {
        startRosterProgram();
        Form1->ListBox1->append(QStringLiteral("Alex"));
        Form1->ListBox2->append(QStringLiteral("Eggs"));
        withDialogOpen([] { clickBox(Form3->JvCheckBox3); });
        QCOMPARE(PatrolStore(storePath()).load().patrol, QStringList{QStringLiteral("Alex")});
        // "New Roster" clears the four lists, and the store follows straight away while keeping
        // the remember flag on.
        Form1->Button1->click();
        QCOMPARE(shownLists(), QList<QStringList>(4));
        // The stored copy is empty at once, not only at the end.
        QCOMPARE(PatrolStore(storePath()).load().patrol, QStringList());
        QVERIFY(PatrolStore(storePath()).load().rememberPatrol);
        endRosterProgram();
        startRosterProgram();
        QVERIFY(Form3->JvCheckBox3->isChecked());
        QCOMPARE(shownLists(), QList<QStringList>(4));
    }

    void aWizardBuiltLateOpensAsTheSettingsSay()
    {
        // The program builds the page it opens on before the first frame, the others after.
        writeSettings("[TForm3]\nJvCheckBox1_Checked=False\n");
        PatrolStore::Contents kept;
        kept.rememberPatrol = true;
        kept.patrol = {QStringLiteral("Alex"), QStringLiteral("Sam")};
        kept.candidates[2] = {QStringLiteral("Stew")};
        PatrolStore(storePath()).save(kept);
        startRosterProgram(TForm1::PageBuilding::AfterFirstFrame);
        QCOMPARE(Form1->Notebook1->pageIndex(), 1);
        QVERIFY(Form1->isPageBuilt(1));
        // The remembered lists reach their list boxes even though page 3 is not built yet.
        QCOMPARE(shownLists(), (QList<QStringList>{kept.patrol, {}, {}, kept.candidates[2]}));
        QVERIFY(!Form1->isPageBuilt(3));
        Form1->show();
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
        // The remaining pages are built after the window is first shown, so this waits for them.
        QTRY_VERIFY(Form1->isPageBuilt(3) && Form1->isPageBuilt(4));
        endRosterProgram();
        // Nothing was changed, so the store read back at the end equals what was saved before.
        QCOMPARE(PatrolStore(storePath()).load(), kept);
    }

    void aStoreThatCannotBeReadIsKeptAndSaidOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size"); // the file grown (sparse) to this size, if larger
        QTest::addColumn<bool>("unreadable");
        PatrolStore::Contents kept;
        kept.rememberPatrol = true;
        kept.patrol = {QStringLiteral("Kim"), QStringLiteral("Lee")};
        // A store is saved to scratch and read back as bytes, so "truncated" and "damaged" begin
        // from a file the store itself wrote.
        const QString scratch = QDir::temp().filePath(QStringLiteral("patrol-scratch.dat"));
        PatrolStore(scratch).save(kept);
        const QByteArray sound = fileContents(scratch);
        QFile::remove(scratch);
        QByteArray flipped = sound;
        // Flips one bit of byte 40 to damage the saved file.
        flipped[40] = char(flipped[40] ^ 0x20);
        QTest::newRow("empty file") << QByteArray() << qint64(0) << false;
        QTest::newRow("foreign format")
            << QByteArray("[TForm3]\nJvCheckBox1_Checked=False\n") << qint64(0) << false;
        QTest::newRow("magic line alone") << QByteArray("Patrolia patrol\n") << qint64(0) << false;
        QTest::newRow("truncated") << sound.first(sound.size() - 7) << qint64(0) << false;
        QTest::newRow("damaged") << flipped << qint64(0) << false;
        QTest::newRow("a huge length")
            << QByteArray("Patrolia patrol\n\x00\x00\x00\x01\x7f\xff\xff\xff", 24) << qint64(0)
            << false;
        // Made sparse by the resize in the test, so the file is larger than the store will read
        // without taking that much disk.
        QTest::newRow("over 8 MB") << sound << PatrolStore::kMaxFileSize + 1 << false;
        QTest::newRow("unreadable (mode 0200)") << sound << qint64(0) << true;
    }
    void aStoreThatCannotBeReadIsKeptAndSaidOnce()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(bool, unreadable);
        QDir().mkpath(QFileInfo(storePath()).absolutePath());
        writeFileContents(storePath(), content);
        if (size > 0)
            QVERIFY(QFile::resize(storePath(), size));
        // The size is taken before the program runs, so the backup can be checked against it even
        // when it cannot be read.
        const qint64 bytes = QFileInfo(storePath()).size();
        ScriptedDialogs dialogs;
        if (unreadable) {
            // Mode 0200: owner may write but not read.
            QVERIFY(QFile::setPermissions(storePath(), QFile::WriteOwner));
            // Root reads any file: without these rights (taken back below) it cannot.
            if (!takeFileRights(false))
                QSKIP("cannot give up the right to read every file");
            startRosterProgram();
            QVERIFY(takeFileRights(true));
            // The backup keeps the unreadable mode, so it is made readable for the checks below.
            QVERIFY(QFile::setPermissions(backupPath(), QFile::ReadOwner | QFile::WriteOwner));
        } else {
            startRosterProgram();
        }
        // Said once, at the start, and the file kept whole beside its name.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Patrolia"));
        QCOMPARE(
            dialogs.messages[0].text,
            QStringLiteral("%1 can not be read. It is kept as %2.").arg(storePath(), backupPath()));
        // The bad store is moved aside, not left in place and not deleted. The backup is the same
        // size, and for rows that are not grown it has the same bytes.
        QVERIFY(!QFile::exists(storePath()));
        QCOMPARE(QFileInfo(backupPath()).size(), bytes);
        if (size == 0)
            QCOMPARE(fileContents(backupPath()), content);
        // A store that cannot be read counts as none: both options off, all lists empty, welcome
        // page shown.
        QVERIFY(!Form3->JvCheckBox2->isChecked());
        QVERIFY(!Form3->JvCheckBox3->isChecked());
        QCOMPARE(shownLists(), QList<QStringList>(4));
        QCOMPARE(Form1->Notebook1->pageIndex(), 0);

        // A program that changed nothing writes no store at its end; the next start is quiet.
        endRosterProgram();
        // The program did not change anything, so no new store is written at its end and the next
        // start shows no second message.
        QVERIFY(!QFile::exists(storePath()));
        startRosterProgram();
        QCOMPARE(dialogs.messages.size(), 1);
        // Remembering anew makes a new store and leaves the kept copy alone.
        withDialogOpen([] { clickBox(Form3->JvCheckBox3); });
        // The new store reads back as sound, and the backup is still the same size.
        QVERIFY(PatrolStore(storePath()).read().state == PatrolStore::State::Read);
        QCOMPARE(QFileInfo(backupPath()).size(), bytes);
    }

    void twoProgramsOnTheSameSettingsKeepTheLaterChange()
    {
        // A returning user who remembers the patrol, with empty lists so far.
        PatrolStore::Contents kept;
        kept.rememberPatrol = true;
        PatrolStore(storePath()).save(kept);
        ScriptedDialogs dialogs;
        // B is created first, from a store with empty lists. It stays open and idle while A runs.
        auto b = std::make_unique<OtherProgram>(); // opened first and left alone
        startRosterProgram();                      // A
        // The scripted dialogs answer the two input prompts that the two SpeedButton3 clicks open.
        dialogs.inputAnswers = {QStringLiteral("Kim"), QStringLiteral("Lee")};
        Form1->SpeedButton3->click();
        Form1->SpeedButton3->click();
        const QStringList kimAndLee = {QStringLiteral("Kim"), QStringLiteral("Lee")};
        QCOMPARE(PatrolStore(storePath()).load().patrol, kimAndLee); // stored at each change
        endRosterProgram();
        // B changes an option, not the lists: A's names stay.
        b->clickFairDuties();
        QCOMPARE(PatrolStore(storePath()).load().patrol, kimAndLee);
        QVERIFY(PatrolStore(storePath()).load().fairDuties);
        b.reset(); // B closes
        QCOMPARE(PatrolStore(storePath()).load().patrol, kimAndLee);

        // Both change the lists: the later change wins.
        b = std::make_unique<OtherProgram>();
        startRosterProgram();
        QCOMPARE(shownLists()[0], kimAndLee);
        // A consumes the first answer (Sam) and B the second (Ash).
        dialogs.inputAnswers = {QStringLiteral("Sam"), QStringLiteral("Ash")};
        Form1->SpeedButton3->click();
        b->wizard->SpeedButton3->click();
        const QStringList bLists = kimAndLee + QStringList{QStringLiteral("Ash")};
        // B's later change wins: the store ends as Kim, Lee, Ash, and A's Sam is lost.
        QCOMPARE(PatrolStore(storePath()).load().patrol, bLists);
        endRosterProgram();
        b.reset();
        QCOMPARE(PatrolStore(storePath()).load().patrol, bLists);
        // Neither program reported any problem with the shared files.
        QCOMPARE(dialogs.messages.size(), 0);
    }

    void fairDutiesReachTheRoster_data()
    {
        QTest::addColumn<bool>("fair");
        QTest::newRow("option on") << true;
        QTest::newRow("option off") << false;
    }
    void fairDutiesReachTheRoster()
    {
        // Two scouts, a day of three meals, twenty rosters: with the option the
        // cook never cleans up and the cleanups alternate; without it, the
        // independent draws keep that in about one roster of fifty.
        QFETCH(bool, fair);
        startRosterProgram();
        Form1->ListBox1->append(QStringLiteral("Alex"));
        Form1->ListBox1->append(QStringLiteral("Jordan"));
        // One candidate for every meal, so each meal in the roster has exactly one cook/cleanup
        // pair.
        for (int meal = 0; meal < 3; ++meal)
            Form1->candidateList(meal)->append(QStringLiteral("Stew"));
        Form1->dayBox(3)->setChecked(true);
        for (int meal = 0; meal < 3; ++meal)
            Form1->mealBox(meal)->setChecked(true);
        if (fair)
            withDialogOpen([] { clickBox(Form3->JvCheckBox2); });
        Form1->Notebook1->setPageIndex(3);
        bool allFair = true;
        for (int run = 0; run < 20; ++run) {
            // Each click makes a new roster. Its three duty pairs are checked: cook differs from
            // cleanup, and each cleanup differs from the meal before.
            Form1->BitBtn3->click();
            const auto duties = dutiesShown();
            QCOMPARE(duties.size(), 3);
            for (int m = 0; m < 3; ++m)
                allFair = allFair && duties[m].first != duties[m].second &&
                          (m == 0 || duties[m].second != duties[m - 1].second);
        }
        // allFair must stay true over all twenty rosters with the option on. With it off, at least
        // one roster must break a rule.
        QCOMPARE(allFair, fair);
    }

    void aFileTooLargeToReadIsReplacedAtTheEnd()
    {
        QByteArray huge("[TForm3]\nJvCheckBox1_Checked=False\n[Other]\n");
        // Padding lines of about a kilobyte each are added until the file exceeds the settings
        // limit.
        while (huge.size() <= SettingsFile::kMaxFileSize)
            huge += "Padding=" + QByteArray(1000, 'x') + '\n';
        writeSettings(huge);
        ScriptedDialogs dialogs;
        startRosterProgram();
        // The file is not read at all, so even its False is ignored and the defaults apply,
        // without a message.
        QCOMPARE(Form1->Notebook1->pageIndex(), 0); // not read: the defaults
        endRosterProgram();
        QCOMPARE(dialogs.messages.size(), 0);
        // At the end the oversized file is kept as roster.ini.bak, and a fresh default section
        // takes its place.
        QCOMPARE(fileContents(settingsPath() + QStringLiteral(".bak")), huge);
        QVERIFY(settings().endsWith("\nVisible=1\nJvCheckBox1_Checked=True\n"));
    }

    void unwritableFileIsReportedAndRetriedAtTheEnd()
    {
        ScriptedDialogs dialogs;
        startRosterProgram();
        // Creating a folder at the file's path makes every write of roster.ini fail.
        QVERIFY(QDir().mkpath(settingsPath())); // a folder where the file should be
        withDialogOpen([] { Form3->JvCheckBox1->setChecked(false); });
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Unable to write to roster.ini."));
        QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Patrolia"));
        // The failed save is reported once and left unsaved, so ending the program tries again and
        // reports again.
        QVERIFY(!Form3->JvFormStorage1->isSaved());
        endRosterProgram();
        QCOMPARE(dialogs.messages.size(), 2);
        QCOMPARE(dialogs.messages[1].text, QStringLiteral("Unable to write to roster.ini."));
    }
};

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
