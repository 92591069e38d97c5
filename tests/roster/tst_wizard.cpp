/*
 * Drives the wizard window Form1 through its pages with simulated clicks, keys and wheel turns,
 * checking its starting values, how its pages are built, how page keys and buttons move the focus,
 * how the lists take entries, how the suggestion boxes feed their lists and memos, and how a
 * roster is composed and reset. Each test starts from a new program: init deletes the settings
 * file and the splash log and starts it, and cleanup ends it. All helpers act on the shared Form1
 * (and Form3) that startRosterProgram provides, so they may only be called between those two. The
 * helpers play, focusByClick and tabInto work like a user at the keyboard and mouse. The helpers
 * fedBy, shown and tabChain read back the results. The QVERIFY and QFAIL calls inside helpers
 * leave only the helper itself, so callers check QTest::currentTestFailed before going on.
 */
#include "roster/Unit2.h"
#include "roster/Unit3.h"
#include "roster/namelistbox.h"
#include "roster/notebook.h"
#include "roster/platformfonts.h"
#include "roster/suggestioncombo.h"
#include "tests/support/rosterprogram.h"
#include "tests/support/scripteddialogs.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWheelEvent>

namespace {

QString settingsPath()
{
    // The path uses the generic config location, which does not depend on the application name, so
    // init can remove it before the name is set for the new program.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/roster.ini");
}

QStringList splashLog()
{
    // The log's path comes from the FERNWICK_SPLASH_LOG environment variable. If that is unset or
    // the file can't be opened, the result is an empty list, the same as a run where no splash was
    // logged.
    QFile log(QString::fromLocal8Bit(qgetenv("FERNWICK_SPLASH_LOG")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Empty parts are dropped, so a trailing newline does not count as an extra splash line.
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

/// Shows the wizard on the page of \a combo and gives the box the focus as a
/// user does: a click into its text, then Ctrl+A to take the whole text.
void focusByClick(SuggestionCombo* combo)
{
    Form1->show();
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // JvComboBox4 and JvComboBox5 sit on page 3 beside the memos; every other box sits on page 2
    // beside the lists.
    Form1->Notebook1->setPageIndex(combo == Form1->JvComboBox4 || combo == Form1->JvComboBox5 ? 3
                                                                                              : 2);
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    // The focus must be on the box itself, since play sends every key to the focus widget.
    QCOMPARE(QApplication::focusWidget(), combo);
    // Selecting the whole text makes the first typed character replace "Suggestions" instead of
    // adding to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
}

void turnWheel(QWidget* widget, int notches)
{
    const QPointF centre = QRectF(widget->rect()).center();
    // One notch is 120 units of angle delta, and a negative y turns downward, so notches = 2 gives
    // (0, -240). The pixel delta is left empty.
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event is sent straight to the widget, so it arrives whether or not the cursor is over it
    // or it holds the focus.
    QApplication::sendEvent(widget, &wheel);
}

/// Plays \a steps as a user at the keyboard and mouse: text is typed, and
/// "<Key>" names a key ("<Backspace>", "<Down>", "<F4>", ...), all sent to the
/// focus widget, which is the box itself, or its list while that is open.
/// "<Wheel>" turns the wheel a notch down over the box, "<Arrow>" clicks the
/// box's arrow, "<Click Item>" clicks Item in the open list, "<Away>" clicks
/// another control of the page.
void play(SuggestionCombo* combo, const QStringList& steps)
{
    // "Enter" maps to Key_Return, the main keyboard's key, not the keypad's Key_Enter.
    static const QHash<QString, Qt::Key> keys = {{QStringLiteral("Enter"), Qt::Key_Return},
                                                 {QStringLiteral("Backspace"), Qt::Key_Backspace},
                                                 {QStringLiteral("Delete"), Qt::Key_Delete},
                                                 {QStringLiteral("Down"), Qt::Key_Down},
                                                 {QStringLiteral("Up"), Qt::Key_Up},
                                                 {QStringLiteral("F4"), Qt::Key_F4},
                                                 {QStringLiteral("Escape"), Qt::Key_Escape},
                                                 {QStringLiteral("Tab"), Qt::Key_Tab},
                                                 {QStringLiteral("End"), Qt::Key_End}};
    for (const QString& step : steps) {
        // Any step not starting with '<' is typed character by character, so "sal" is three key
        // presses.
        if (!step.startsWith(u'<')) {
            QTest::keyClicks(QApplication::focusWidget(), step);
            continue;
        }
        // Strips the angle brackets: "<Click Pizza>" becomes "Click Pizza".
        const QString name = step.mid(1, step.size() - 2);
        if (keys.contains(name)) {
            QTest::keyClick(QApplication::focusWidget(), keys.value(name));
        } else if (name == u"Wheel") {
            turnWheel(combo, 1);
        } else if (name == u"Arrow") {
            // The click lands 6 pixels in from the right edge at half the height, where the
            // drop-down arrow is. The list must then be open.
            QTest::mouseClick(combo, Qt::LeftButton, {},
                              QPoint(combo->width() - 6, combo->height() / 2));
            QVERIFY(combo->view()->isVisible());
        } else if (name.startsWith(u"Click ")) {
            QAbstractItemView* view = combo->view();
            // The row is found by the item's text, and the click lands at the centre of that row's
            // rectangle in the list's viewport.
            const QModelIndex item = view->model()->index(combo->findText(name.mid(6)), 0);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(item).center());
        } else if (name == u"Away") {
            // The target is ListBox1 on page 2 and Memo1 on any other page. Each is a control
            // beside the box that takes the focus from it.
            QWidget* away = Form1->Notebook1->pageIndex() == 2 ? Form1->ListBox1->viewport()
                                                               : Form1->Memo1->viewport();
            QTest::mouseClick(away, Qt::LeftButton);
            QVERIFY(!combo->hasFocus());
        } else {
            // A misspelled step fails the test instead of being skipped silently.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
}

/// Shows the wizard as the active window, as at start.
void showActive()
{
    Form1->show();
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

/// Presses Tab, as a user does, until the focus is on \a target or a control inside
/// it; on a page without such a control it stays where Tab leaves it.
void tabInto(QWidget* target)
{
    // The press count is capped at 40, so an unreachable target does not loop forever. The focus
    // is then left wherever the last Tab put it.
    for (int presses = 0; presses < 40; ++presses) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == target || target->isAncestorOf(focus)))
            return;
        // With no focus widget yet, the key goes to the form.
        QTest::keyClick(focus ? focus : Form1, Qt::Key_Tab);
    }
}

/// What \a combo has fed so far: the entries of its list, or the lines of its memo.
QStringList fedBy(SuggestionCombo* combo)
{
    // JvComboBox4 feeds Memo1 and JvComboBox5 feeds Memo2, one line per feed.
    if (combo == Form1->JvComboBox4 || combo == Form1->JvComboBox5) {
        const QString text =
            (combo == Form1->JvComboBox4 ? Form1->Memo1 : Form1->Memo2)->toPlainText();
        // An empty memo gives an empty list rather than one empty line.
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }
    // The other boxes map to candidate lists: JvComboBox3 to 0, JvComboBox2 to 1, and every
    // remaining box to 2.
    return Form1
        ->candidateList(combo == Form1->JvComboBox3   ? 0
                        : combo == Form1->JvComboBox2 ? 1
                                                      : 2)
        ->entries();
}

/// The box's text with a bar before its selected part: "Sal|ad".
QString shown(SuggestionCombo* combo)
{
    QString text = combo->lineEdit()->text();
    // Without a selection the text comes back unmarked. With "ad" selected from index 3 of
    // "Salad", the bar goes in at 3 and the result is "Sal|ad".
    if (combo->lineEdit()->hasSelectedText())
        text.insert(combo->lineEdit()->selectionStart(), u'|');
    return text;
}

/// The controls that take the focus by Tab, in the window's focus chain from its
/// start, each named by its member (or its parent's member and class).
QStringList tabChain(TForm1* form)
{
    const QList<std::pair<QWidget*, const char*>> members = {{form->Edit1, "Edit1"},
                                                             {form->CheckBox1, "CheckBox1"},
                                                             {form->CheckBox2, "CheckBox2"},
                                                             {form->CheckBox3, "CheckBox3"},
                                                             {form->CheckBox4, "CheckBox4"},
                                                             {form->CheckBox5, "CheckBox5"},
                                                             {form->CheckBox6, "CheckBox6"},
                                                             {form->CheckBox7, "CheckBox7"},
                                                             {form->CheckBox8, "CheckBox8"},
                                                             {form->CheckBox9, "CheckBox9"},
                                                             {form->CheckBox10, "CheckBox10"},
                                                             {form->ListBox1, "ListBox1"},
                                                             {form->ListBox2, "ListBox2"},
                                                             {form->ListBox3, "ListBox3"},
                                                             {form->ListBox4, "ListBox4"},
                                                             {form->JvComboBox1, "JvComboBox1"},
                                                             {form->JvComboBox2, "JvComboBox2"},
                                                             {form->JvComboBox3, "JvComboBox3"},
                                                             {form->Memo1, "Memo1"},
                                                             {form->Memo2, "Memo2"},
                                                             {form->JvComboBox4, "JvComboBox4"},
                                                             {form->JvComboBox5, "JvComboBox5"},
                                                             {form->BitBtn1, "BitBtn1"},
                                                             {form->BitBtn2, "BitBtn2"},
                                                             {form->BitBtn3, "BitBtn3"},
                                                             {form->Button1, "Button1"},
                                                             {form->Button2, "Button2"},
                                                             {form->JvxRichEdit1, "JvxRichEdit1"},
                                                             {form->SpeedButton1, "SpeedButton1"}};
    // Widgets are keyed by pointer. On a form whose pages aren't built yet, the missing members
    // are null and all fall on one null key that no chain widget matches.
    QHash<QWidget*, QString> names;
    for (const auto& [widget, name] : members)
        names.insert(widget, QString::fromLatin1(name));
    QStringList chain;
    // The chain is circular, so the walk starts after the form and stops when it comes back to it.
    for (QWidget* widget = form->nextInFocusChain(); widget != form;
         widget = widget->nextInFocusChain()) {
        // Only widgets whose focus policy includes the Tab bit are listed. Tab focus and strong
        // focus qualify; click-only and no-focus widgets do not.
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        // A widget with no member of its own is named by its parent's member and its own class,
        // for example "JvComboBox1/QLineEdit". If the parent has no member either, the name starts
        // with the slash.
        chain.append(
            names.value(widget, names.value(widget->parentWidget()) + u'/' +
                                    QString::fromLatin1(widget->metaObject()->className())));
    }
    return chain;
}

} // namespace

class TestWizard : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Patrolia"));
        // Without this, preferences stored by an earlier test would carry over into this one.
        QFile::remove(settingsPath());
        // Only this test's splash lines remain for splashLog to read.
        QFile::remove(QString::fromLocal8Bit(qgetenv("FERNWICK_SPLASH_LOG")));
        startRosterProgram();
    }
    void cleanup() { endRosterProgram(); }

    void startsOnTheWelcomePageWithItsValues()
    {
        // The window opens at a fixed size of 521 by 333.
        QCOMPARE(Form1->size(), QSize(521, 333));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Patrolia"));
        QCOMPARE(Form1->Notebook1->pageIndex(), 0);
        QCOMPARE(Form1->Notebook1->count(), 5);
        QCOMPARE(Form1->Notebook1->pageCaption(4), QStringLiteral("fourth4"));
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("The Cool Patrol's Roster"));
        for (SuggestionCombo* combo : {Form1->JvComboBox1, Form1->JvComboBox2, Form1->JvComboBox3,
                                       Form1->JvComboBox4, Form1->JvComboBox5}) {
            QCOMPARE(combo->currentText(), QStringLiteral("Suggestions"));
            // The boxes show "Suggestions" as edit text with no item chosen, so the index is -1.
            QCOMPARE(combo->currentIndex(), -1);
        }
        QCOMPARE(Form1->JvComboBox3->count(), 11);
        QCOMPARE(Form1->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(Form1->JvxRichEdit1->document()->defaultFont().family(),
                 QStringLiteral("Times New Roman"));
        QCOMPARE(Form1->SpeedButton3->toolTip(), QStringLiteral("Add a Scout Name..."));
        // The tool buttons are left out of the Tab order.
        QCOMPARE(Form1->SpeedButton3->focusPolicy(), Qt::NoFocus);
        QVERIFY(!Form1->BitBtn3->icon().isNull());
        QVERIFY(!Form1->Image1->pixmap().isNull());
        QCOMPARE(Form1->Image1->pixmap().size(), QSize(179, 180));
        QCOMPARE(Form1->Image2->pixmap().size(), QSize(84, 89));
        QVERIFY(Form1->Image2->pixmap().hasAlphaChannel());
    }

    void splashRunsOncePerShowingBeforeTheWindowIsVisible()
    {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        // The first showing logs exactly one splash line, recorded while no window was visible
        // yet.
        QCOMPARE(splashLog(), QStringList{QStringLiteral("Splash visible-windows=0")});
        Form1->hide();
        Form1->show();
        // Hiding and showing again counts as a new showing and adds one line.
        QCOMPARE(splashLog().size(), 2);
    }

    void laterPagesAreBuiltJustAfterTheFirstFrame()
    {
        endRosterProgram();
        // In this mode only the welcome page exists at first, and the members of later pages are
        // still null, Edit1 among them.
        startRosterProgram(TForm1::PageBuilding::AfterFirstFrame);
        QVERIFY(Form1->isPageBuilt(0));
        for (int page = 1; page < TForm1::kPageCount; ++page)
            QVERIFY(!Form1->isPageBuilt(page));
        QCOMPARE(Form1->Edit1, nullptr);
        Form1->show();
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(QApplication::focusWidget(), Form1->Button2);
        // The remaining pages are built from the event loop after the first frame, so the check
        // polls until the last page exists.
        QTRY_VERIFY(Form1->isPageBuilt(TForm1::kPageCount - 1));
        // Built late, the pages are the same: their values, and Tab goes the same way.
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("The Cool Patrol's Roster"));
        QCOMPARE(Form1->Edit1->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(Form1->Image1->pixmap().size(), QSize(179, 180));
        // This second form comes from the default constructor and gives the reference focus chain.
        // The comparison is made only once every page of Form1 is built, since unbuilt members
        // would be missing from the chain.
        TForm1 builtAtOnce;
        QCOMPARE(tabChain(Form1), tabChain(&builtAtOnce));
        // and the handlers are wired: the walk through the pages still works.
        Form1->SpeedButton1->click();
        QCOMPARE(Form1->Notebook1->pageIndex(), 1);
        Form1->Edit1->setFocus();
        Form1->SpeedButton2->click();
        QCOMPARE(Form1->Notebook1->pageIndex(), 2);
        QVERIFY(Form1->CheckBox8->hasFocus());
    }

    void aPageIsBuiltWhenTurnedToBeforeTheFirstFrame()
    {
        endRosterProgram();
        startRosterProgram(TForm1::PageBuilding::AfterFirstFrame);
        // Turning to a page that isn't built yet builds that page only; page 2 stays unbuilt.
        Form1->Notebook1->setPageIndex(3);
        QVERIFY(Form1->isPageBuilt(3));
        QVERIFY(!Form1->isPageBuilt(2));
        QCOMPARE(Form1->Memo1->parentWidget(), Form1->Notebook1->currentWidget());
        // The composition reads every page: it builds those still missing.
        Form1->SpeedButton12->click();
        QVERIFY(Form1->isPageBuilt(2));
        QCOMPARE(Form1->Notebook1->pageIndex(), 4);
    }

    void fontsArePreparedOnAThreadOfTheirOwn()
    {
        // Waited for before the application exists (a start that failed), it ends at once.
        FontPreparation failedStart(TForm1::kFontFamily, TForm1::kFontPixelSize);
        failedStart.wait();
        FontPreparation fonts(TForm1::kFontFamily, TForm1::kFontPixelSize);
        // The wait returns only after applicationCreated has been called.
        fonts.applicationCreated();
        fonts.wait();
        const QString face =
            QFontInfo(platformFont(TForm1::kFontFamily, TForm1::kFontPixelSize)).family();
        QVERIFY2(face == QStringLiteral("Tahoma") || face == QStringLiteral("Liberation Sans"),
                 qPrintable(face));
    }

    void missingFamiliesHaveTheirStandIns_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("standIn");
        QTest::newRow("Tahoma") << "Tahoma"
                                << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
    }
    void missingFamiliesHaveTheirStandIns()
    {
        QFETCH(QString, family);
        QFETCH(QString, standIn);
        installPlatformFonts();
        // The family name is passed as Latin-1 bytes, as platformFont expects a C string.
        const QFont font = platformFont(family.toLatin1().constData(), 13);
        QCOMPARE(font.family(), family); // the name stays
        const QString face = QFontInfo(font).family();
        QVERIFY2(face == family || face == standIn, qPrintable(face));
    }

    void ignoredPageRequests_data()
    {
        QTest::addColumn<int>("request");
        // With count() at 5, the valid pages are 0 to 4, so -1 and 5 are out of range. Page 2 is
        // already current. Each of these requests must leave page 2 showing.
        QTest::newRow("negative") << -1;
        QTest::newRow("five") << 5;
        QTest::newRow("current") << 2;
    }
    void ignoredPageRequests()
    {
        QFETCH(int, request);
        Form1->Notebook1->setPageIndex(2);
        Form1->Notebook1->setPageIndex(request);
        QCOMPARE(Form1->Notebook1->pageIndex(), 2);
    }

    void walkingThePagesMovesTheFocus()
    {
        Form1->show();
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        // Each page has its own forward and back buttons. Forward: 1 goes from the welcome page to
        // 1, 2 from 1 to 2, 11 from 2 to 3, 12 from 3 to 4. Back: 14 goes from 4 to 3, 13 from 3
        // to 2, 15 from 2 to 1. Each move puts the focus on a fixed control of the new page.
        Form1->SpeedButton1->click();
        QCOMPARE(Form1->Notebook1->pageIndex(), 1);
        // The focus is set by hand on page 1 so the next step can show that turning the page moves
        // it to CheckBox8.
        Form1->Edit1->setFocus();
        QVERIFY(Form1->Edit1->hasFocus());
        Form1->SpeedButton2->click();
        QCOMPARE(Form1->Notebook1->pageIndex(), 2);
        QVERIFY(Form1->CheckBox8->hasFocus());
        Form1->SpeedButton11->click();
        QVERIFY(Form1->Memo1->hasFocus());
        Form1->SpeedButton13->click();
        QCOMPARE(Form1->Notebook1->pageIndex(), 2);
        QVERIFY(Form1->CheckBox8->hasFocus());
        Form1->SpeedButton11->click();
        Form1->SpeedButton12->click(); // composes: no day ticked, nothing drawn
        QCOMPARE(Form1->Notebook1->pageIndex(), 4);
        QVERIFY(Form1->BitBtn1->hasFocus());
        Form1->SpeedButton14->click();
        QCOMPARE(Form1->Notebook1->pageIndex(), 3);
        Form1->SpeedButton13->click();
        Form1->SpeedButton15->click();
        QCOMPARE(Form1->Notebook1->pageIndex(), 1);
        QVERIFY(Form1->Edit1->hasFocus());
    }

    void pageKeysWorkWhereverTheFocusIs_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        // The focus lies where Tab puts it first: nowhere on the welcome page (on
        // "Preferences..."), then the title, "Breakfast", the snacks memo, "Print/Preview".
        QTest::newRow("welcome, continue") << 0 << int(Qt::Key_Right) << 1;
        // Rows named "no back" or "no continue" expect the page to stay put at the ends of the
        // wizard.
        QTest::newRow("welcome, no back") << 0 << int(Qt::Key_Left) << 0;
        QTest::newRow("title, continue") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("title, no back") << 1 << int(Qt::Key_Left) << 1;
        QTest::newRow("lists, continue") << 2 << int(Qt::Key_Right) << 3;
        QTest::newRow("lists, back") << 2 << int(Qt::Key_Left) << 1;
        QTest::newRow("memos, continue composes") << 3 << int(Qt::Key_Right) << 4;
        QTest::newRow("memos, back") << 3 << int(Qt::Key_Left) << 2;
        QTest::newRow("roster, back") << 4 << int(Qt::Key_Left) << 3;
        QTest::newRow("roster, no continue") << 4 << int(Qt::Key_Right) << 4;
    }
    void pageKeysWorkWhereverTheFocusIs()
    {
        QFETCH(int, page);
        QFETCH(int, key);
        QFETCH(int, expected);
        // The scripted dialogs record any message box, and the test requires none, so an Alt+arrow
        // at an end must be silent.
        ScriptedDialogs dialogs;
        showActive();
        Form1->Notebook1->setPageIndex(page);
        tabInto(Form1->Notebook1->currentWidget());
        // The key goes with Alt to whatever control Tab reached, so the page keys work from any
        // control on the page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(Form1->Notebook1->pageIndex(), expected);
        QVERIFY(dialogs.messages.isEmpty());
        if (page == 3 && expected == 4) // the composition ran: the roster has its title
            QVERIFY(Form1->JvxRichEdit1->toPlainText().startsWith(Form1->Edit1->text()));
    }

    void insertAndDeleteWorkInTheFocusedList_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("title");
        QTest::newRow("patrol") << 0 << "Scout Name (First) (Last)";
        QTest::newRow("breakfast") << 1 << "Breakfast-Type meal";
        QTest::newRow("lunch") << 2 << "Lunch-Type meal";
        QTest::newRow("dinner") << 3 << "Dinner-Type meal";
    }
    void insertAndDeleteWorkInTheFocusedList()
    {
        QFETCH(int, which);
        QFETCH(QString, title);
        NameListBox* const lists[] = {Form1->ListBox1, Form1->ListBox2, Form1->ListBox3,
                                      Form1->ListBox4};
        ScriptedDialogs dialogs;
        // The three answers are used in order, one per prompt, so three Insert presses append "a",
        // "b" and "c".
        dialogs.inputAnswers = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        showActive();
        Form1->Notebook1->setPageIndex(2);
        tabInto(lists[which]);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        QCOMPARE(lists[which]->entries(), QStringList({"a", "b", "c"}));
        QCOMPARE(dialogs.prompts.size(), 3);
        QCOMPARE(dialogs.prompts[0].title, title);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        // Home selects the first entry, and Down moves the single selection to the second.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // "b" alone selected
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(lists[which]->entries(), QStringList({"a", "c"}));
        // The other three lists must stay empty, so Insert and Delete act only on the focused
        // list.
        for (NameListBox* other : lists)
            if (other != lists[which])
                QCOMPARE(other->entryCount(), 0);
    }

    void insertAndDeleteInASuggestionBoxOnlyEditItsText()
    {
        ScriptedDialogs dialogs;
        Form1->ListBox2->append(QStringLiteral("Eggs"));
        // An entry in ListBox2 is selected on purpose, so a Delete that reached the list would
        // remove it.
        Form1->ListBox2->item(0)->setSelected(true);
        showActive();
        Form1->Notebook1->setPageIndex(2);
        tabInto(Form1->JvComboBox3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        // In the box, Home then Delete removes the first character of "Suggestions", giving
        // "uggestions"; no prompt opens and the list entry stays.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QVERIFY(dialogs.prompts.isEmpty());
        QCOMPARE(Form1->ListBox2->entries(), QStringList{QStringLiteral("Eggs")});
        QCOMPARE(Form1->JvComboBox3->currentText(), QStringLiteral("uggestions"));
    }

    void tabLeavesTheMemosAndTheRoster()
    {
        ScriptedDialogs dialogs;
        showActive();
        Form1->Notebook1->setPageIndex(3);
        tabInto(Form1->Memo1);
        // Tab in a memo moves to the next memo instead of typing a tab character, so Memo1 stays
        // empty.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->Memo2);
        QVERIFY(Form1->Memo1->toPlainText().isEmpty());
        // Alt+Right from the memos page composes and turns to the roster page, where Tab also
        // leaves the editor for BitBtn3.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
        tabInto(Form1->JvxRichEdit1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->BitBtn3);
    }

    void addPrompts_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("patrol") << 0 << "Scout Name (First) (Last)"
                                << "What is the scout's name?";
        QTest::newRow("breakfast") << 1 << "Breakfast-Type meal"
                                   << "What is the meal?";
        QTest::newRow("lunch") << 2 << "Lunch-Type meal"
                               << "What is the meal?";
        QTest::newRow("dinner") << 3 << "Dinner-Type meal"
                                << "What is the meal?";
    }
    void addPrompts()
    {
        QFETCH(int, which);
        QFETCH(QString, title);
        QFETCH(QString, prompt);
        QToolButton* const buttons[] = {Form1->SpeedButton3, Form1->SpeedButton5,
                                        Form1->SpeedButton7, Form1->SpeedButton9};
        NameListBox* const lists[] = {Form1->ListBox1, Form1->ListBox2, Form1->ListBox3,
                                      Form1->ListBox4};
        ScriptedDialogs dialogs;
        // The four answers are a name, an accepted empty text, a Cancel (nullopt) and the name
        // again. An empty answer adds an empty entry, and a repeated name is added a second time.
        dialogs.inputAnswers = {QStringLiteral("Alex"), QString(), std::nullopt,
                                QStringLiteral("Alex")};
        for (int i = 0; i < 4; ++i)
            buttons[which]->click();
        QCOMPARE(lists[which]->entries(), QStringList({"Alex", "", "Alex"})); // Cancel adds nothing
        QCOMPARE(dialogs.prompts.size(), 4);
        QCOMPARE(dialogs.prompts[0].title, title);
        QCOMPARE(dialogs.prompts[0].prompt, prompt);
        // Every prompt limits the answer to 255 characters.
        QCOMPARE(dialogs.prompts[0].maxLength, 255);
        for (int other = 0; other < 4; ++other)
            if (other != which)
                QCOMPARE(lists[other]->entryCount(), 0);
    }

    void deleteRemovesEverySelectedEntry()
    {
        for (const char* name : {"a", "b", "c", "d"})
            Form1->ListBox3->append(QString::fromLatin1(name));
        // With nothing selected, the delete button removes nothing.
        Form1->SpeedButton8->click(); // nothing selected
        QCOMPARE(Form1->ListBox3->entryCount(), 4);
        Form1->ListBox3->item(0)->setSelected(true);
        Form1->ListBox3->item(2)->setSelected(true);
        // Rows 0 and 2 are selected together and both are removed in one click, which leaves "b"
        // and "d".
        Form1->SpeedButton8->click();
        QCOMPARE(Form1->ListBox3->entries(), QStringList({"b", "d"}));
    }

    void suggestionBoxesUnderTheKeyboardAndMouse_data()
    {
        QTest::addColumn<int>("box"); // n of JvComboBoxn
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("fed");
        QTest::addColumn<QString>("shownAfter");
        const QStringList none;
        // Typing completes; Enter feeds the text as it stands; nothing else typed feeds.
        QTest::newRow("free text and Enter")
            << 1 << QStringList{"Hot dogs", "<Enter>"} << QStringList{"Hot dogs"} << "Suggestions";
        // The completion takes the item's own case: typing "sal" shows "Salad" with the "ad" added
        // by completion selected.
        QTest::newRow("typing completes") << 1 << QStringList{"sal"} << none << "Sal|ad";
        QTest::newRow("Enter feeds the completion")
            << 1 << QStringList{"sal", "<Enter>"} << QStringList{"Salad"} << "Suggestions";
        QTest::newRow("Backspace removes the completion")
            << 1 << QStringList{"Sal", "<Backspace>"} << none << "Sal";
        // The first Backspace removes the selected "l"-free completion part, leaving "Sal"; the
        // second removes the "l". Enter then feeds "Sa" just as typed.
        QTest::newRow("Backspace shortens the text")
            << 1 << QStringList{"Sal", "<Backspace>", "<Backspace>", "<Enter>"} << QStringList{"Sa"}
            << "Suggestions";
        QTest::newRow("typing on after Backspace")
            << 1 << QStringList{"Sal", "<Backspace>", "<Backspace>", "usage", "<Enter>"}
            << QStringList{"Sausage"} << "Suggestions";
        QTest::newRow("Delete removes the completion")
            << 1 << QStringList{"Ch", "<Delete>"} << none << "Ch";
        // End clears the Ctrl+A selection and moves the cursor to the end, so "x" is added after
        // "Suggestions" and that whole text is fed.
        QTest::newRow("a character after Suggestions")
            << 3 << QStringList{"<End>", "x", "<Enter>"} << QStringList{"Suggestionsx"}
            << "Suggestions";
        // Arrows and the wheel browse the items without feeding; Enter then feeds.
        QTest::newRow("arrows browse")
            << 3 << QStringList{"<Down>", "<Down>", "<Down>", "<Up>"} << none << "Eggs";
        QTest::newRow("arrows then Enter") << 3 << QStringList{"<Down>", "<Down>", "<Enter>"}
                                           << QStringList{"Eggs"} << "Suggestions";
        QTest::newRow("wheel browses")
            << 2 << QStringList{"<Wheel>", "<Wheel>"} << none << "Oatmeal";
        QTest::newRow("wheel then Enter") << 2 << QStringList{"<Wheel>", "<Wheel>", "<Enter>"}
                                          << QStringList{"Oatmeal"} << "Suggestions";
        // A pick from the open list feeds, by mouse or by keyboard, once.
        QTest::newRow("pick by mouse")
            << 1 << QStringList{"<F4>", "<Click Pizza>"} << QStringList{"Pizza"} << "Suggestions";
        QTest::newRow("pick twice")
            << 1 << QStringList{"<F4>", "<Click Pizza>", "<F4>", "<Click Pizza>"}
            << QStringList{"Pizza", "Pizza"} << "Suggestions";
        QTest::newRow("pick by keyboard") << 1 << QStringList{"<F4>", "<Down>", "<Enter>"}
                                          << QStringList{"Chicken"} << "Suggestions";
        QTest::newRow("list closed unpicked")
            << 1 << QStringList{"<F4>", "<Escape>", "<Down>"} << none << "Spaghetti";
        // Leaving the box feeds nothing, also right after the list was open.
        QTest::newRow("leaving by Tab") << 1 << QStringList{"Piz", "<Tab>"} << none << "Pizza";
        // When the box is left, the completed text stays in it unselected, but nothing is fed.
        QTest::newRow("leaving by a click") << 1 << QStringList{"Piz", "<Away>"} << none << "Pizza";
        QTest::newRow("leaving after the list was open")
            << 1 << QStringList{"Piz", "<Arrow>", "<Escape>", "<Away>"} << none << "Pizza";
        // The memo boxes add a line and keep their text.
        QTest::newRow("snacks: completion and Enter")
            << 4 << QStringList{"C", "h", "<Enter>"} << QStringList{"Chips"} << "Ch|ips";
        QTest::newRow("drinks: picks")
            << 5 << QStringList{"<F4>", "<Click Milk>", "<F4>", "<Click OJ>"}
            << QStringList{"Milk", "OJ"} << "OJ";
    }
    void suggestionBoxesUnderTheKeyboardAndMouse()
    {
        QFETCH(int, box);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, fed);
        QFETCH(QString, shownAfter);
        SuggestionCombo* const boxes[] = {Form1->JvComboBox1, Form1->JvComboBox2,
                                          Form1->JvComboBox3, Form1->JvComboBox4,
                                          Form1->JvComboBox5};
        SuggestionCombo* combo = boxes[box - 1];
        focusByClick(combo);
        play(combo, steps);
        // A failed QVERIFY or QFAIL inside focusByClick or play ends only that helper, so the test
        // stops here instead of checking a half-played row.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(fedBy(combo), fed);
        QCOMPARE(shown(combo), shownAfter);
        // The drop-down list must be closed after every row, whatever the steps were.
        QVERIFY(!combo->view()->isVisible());
    }

    void suggestionBoxesAreOneNamedNodeEach_data()
    {
        QTest::addColumn<int>("box"); // n of JvComboBoxn
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("breakfast") << 3 << "Breakfast suggestions"
                                   << "What are some breakfast meals?";
        QTest::newRow("lunch") << 2 << "Lunch suggestions"
                               << "What are some lunch meals?";
        QTest::newRow("dinner") << 1 << "Dinner suggestions"
                                << "What are some dinner meals?";
        QTest::newRow("snacks") << 4 << "Snack suggestions"
                                << "What are some snacks?";
        QTest::newRow("drinks") << 5 << "Drink suggestions"
                                << "What are some drinks?";
    }
    void suggestionBoxesAreOneNamedNodeEach()
    {
        // What a screen reader reads: the box by its own name, labelled by its
        // list's label, its text, and no inner node that would hold the focus too.
        QFETCH(int, box);
        QFETCH(QString, name);
        QFETCH(QString, label);
        SuggestionCombo* const boxes[] = {Form1->JvComboBox1, Form1->JvComboBox2,
                                          Form1->JvComboBox3, Form1->JvComboBox4,
                                          Form1->JvComboBox5};
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(boxes[box - 1]);
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::ComboBox);
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(node->text(QAccessible::Value), QStringLiteral("Suggestions"));
        // No child nodes means the inner line edit is not exposed as a second focusable node.
        QCOMPARE(node->childCount(), 0);
        QStringList labels;
        // Each label relation names one labelling widget, and there must be exactly one, the
        // list's label.
        for (const auto& [other, relation] : node->relations(QAccessible::Label))
            labels << other->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{label});
        QAccessibleTextInterface* text = node->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Suggestions"));
        // The action list must contain the show-menu action, the one that opens the drop-down
        // list.
        QVERIFY(node->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
    }

    void aSuggestionIsAddedAsANewLastLineOfTheMemo()
    {
        // Memo1 already ends with a newline, so the first feed goes on the next line with no blank
        // line in between.
        Form1->Memo1->setPlainText(QStringLiteral("Trail mix\n"));
        focusByClick(Form1->JvComboBox4);
        play(Form1->JvComboBox4, {QStringLiteral("Pud"), QStringLiteral("<Enter>")});
        // The box still shows "Pudding" after the first Enter, so a second Enter feeds the same
        // text again.
        play(Form1->JvComboBox4, {QStringLiteral("<Enter>")});
        QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("Trail mix\nPudding\nPudding"));
    }

    void theWheelPassingOverAnUnfocusedBoxChangesNothing()
    {
        focusByClick(Form1->JvComboBox1);
        // The wheel turns over JvComboBox2 while JvComboBox1 holds the focus.
        turnWheel(Form1->JvComboBox2, 2);
        QCOMPARE(Form1->JvComboBox2->currentText(), QStringLiteral("Suggestions"));
        QCOMPARE(Form1->ListBox3->entryCount(), 0);
    }

    void composingAgainReplacesTheRoster()
    {
        Form1->Notebook1->setPageIndex(3);
        // One day box and one meal box are ticked, with one scout and one meal entered for the
        // roster.
        Form1->CheckBox2->setChecked(true);
        Form1->CheckBox9->setChecked(true);
        Form1->ListBox1->append(QStringLiteral("Sam"));
        Form1->ListBox3->append(QStringLiteral("Soup"));
        Form1->SpeedButton12->click();
        QCOMPARE(Form1->Notebook1->pageIndex(), 4);
        const QString roster = Form1->JvxRichEdit1->toPlainText();
        QVERIFY(roster.contains(QStringLiteral("Cook: Sam\nCleanup: Sam\n")));
        Form1->JvxRichEdit1->append(QStringLiteral("an edit of mine"));
        // BitBtn3 composes again on the roster page, replacing the hand edit with the same roster
        // and staying on page 4.
        Form1->BitBtn3->click();
        QCOMPARE(Form1->Notebook1->pageIndex(), 4);
        QCOMPARE(Form1->JvxRichEdit1->toPlainText(), roster);
        Form1->SpeedButton14->click();
        Form1->JvxRichEdit1->append(QStringLiteral("an edit of mine"));
        // Going back a page and composing from there also discards the edit, giving the identical
        // text.
        Form1->SpeedButton12->click();
        QCOMPARE(Form1->JvxRichEdit1->toPlainText(), roster);
    }

    void aComposedRosterLeavesNothingToUndo_data()
    {
        QTest::addColumn<bool>("retry");
        QTest::newRow("composed") << false;
        QTest::newRow("composed again after an edit") << true;
    }
    void aComposedRosterLeavesNothingToUndo()
    {
        QFETCH(bool, retry);
        Form1->show();
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Notebook1->setPageIndex(3);
        Form1->CheckBox2->setChecked(true);
        Form1->CheckBox9->setChecked(true);
        Form1->ListBox1->append(QStringLiteral("Sam"));
        Form1->ListBox3->append(QStringLiteral("Soup"));
        Form1->Memo2->setPlainText(QStringLiteral("Water"));
        // A real mouse click is used here, unlike the click() calls elsewhere, so the button press
        // goes through the window as a user's would.
        QTest::mouseClick(Form1->SpeedButton12, Qt::LeftButton);
        const QString roster = Form1->JvxRichEdit1->toPlainText();
        QVERIFY(roster.endsWith(QStringLiteral("Drinks\nWater\n")));

        const auto undo = [](int times) {
            for (int i = 0; i < times; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        };
        QTest::mouseClick(Form1->JvxRichEdit1->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Form1->JvxRichEdit1);
        // In the retry row the roster is composed a second time after typing. The undo steps of
        // that typing must not survive the new composition.
        if (retry) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("an edit of mine"));
            QTest::mouseClick(Form1->BitBtn3, Qt::LeftButton);
            QCOMPARE(Form1->JvxRichEdit1->toPlainText(), roster);
            QTest::mouseClick(Form1->JvxRichEdit1->viewport(), Qt::LeftButton);
        }
        // Eight undos are more than the composition could have added, and the text stays the
        // composed roster. Composing leaves nothing to undo.
        undo(8);
        QCOMPARE(Form1->JvxRichEdit1->toPlainText(), roster);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier); // redo
        QCOMPARE(Form1->JvxRichEdit1->toPlainText(), roster);

        // The user's own typing stays undoable, back to the composed roster and no further.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hi"));
        // The two typed characters lengthen the text by exactly 2.
        QCOMPARE(Form1->JvxRichEdit1->toPlainText().size(), roster.size() + 2);
        // The eight undos remove the typing and stop at the composed roster.
        undo(8);
        QCOMPARE(Form1->JvxRichEdit1->toPlainText(), roster);
    }

    void emptyPatrolFailsOnTheFinalPage()
    {
        ScriptedDialogs dialogs;
        Form1->Notebook1->setPageIndex(3);
        Form1->CheckBox1->setChecked(true);
        Form1->CheckBox10->setChecked(true);
        Form1->SpeedButton12->click();
        QCOMPARE(Form1->Notebook1->pageIndex(), 4);
        // With a day and a meal ticked but no scout, exactly one error box appears with this
        // caption and text.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Patrolia"));
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("List index out of bounds (0)"));
        QCOMPARE(dialogs.messages[0].icon, Dialogs::Icon::Error);
        // The roster keeps what was written before the failure: title, two empty lines, the day
        // and the meal heading, and no duties.
        QCOMPARE(Form1->JvxRichEdit1->toPlainText(),
                 QStringLiteral("The Cool Patrol's Roster\n\n\nSunday\n[Dinner]\n"));
    }

    void newRosterResetsAllButTitleAndCombos()
    {
        Form3->JvCheckBox1->setChecked(false);
        Form1->Edit1->setText(QStringLiteral("Trail"));
        Form1->CheckBox7->setChecked(true);
        Form1->CheckBox8->setChecked(true);
        Form1->ListBox1->append(QStringLiteral("Alex"));
        Form1->ListBox2->append(QStringLiteral("Eggs"));
        Form1->Memo1->setPlainText(QStringLiteral("Chips"));
        Form1->Memo2->setPlainText(QStringLiteral("Milk"));
        Form1->JvComboBox5->setEditText(QStringLiteral("Milk"));
        Form1->Notebook1->setPageIndex(3);
        Form1->SpeedButton12->click();
        QVERIFY(!Form1->JvxRichEdit1->toPlainText().isEmpty());
        // Button1 starts a new roster: it returns to the welcome page and clears the editor, all
        // four lists, the seven day boxes, the three meal boxes and both memos.
        Form1->Button1->click();
        QCOMPARE(Form1->Notebook1->pageIndex(), 0);
        QCOMPARE(Form1->JvxRichEdit1->toPlainText(), QString());
        for (NameListBox* list :
             {Form1->ListBox1, Form1->ListBox2, Form1->ListBox3, Form1->ListBox4})
            QCOMPARE(list->entryCount(), 0);
        for (int i = 0; i < 7; ++i)
            QVERIFY(!Form1->dayBox(i)->isChecked());
        for (int i = 0; i < 3; ++i)
            QVERIFY(!Form1->mealBox(i)->isChecked());
        QVERIFY(Form1->Memo1->toPlainText().isEmpty());
        QVERIFY(Form1->Memo2->toPlainText().isEmpty());
        // The title and the text of the suggestion boxes are left as they were.
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("Trail"));
        QCOMPARE(Form1->JvComboBox5->currentText(), QStringLiteral("Milk"));
    }
};

QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
