/*
 * Drives the Object Inspector tool window as a user would and checks what reaches the campsite.
 * Each test gets a fresh ScriptedDialogs, whose recorded messages the tests read, and then a
 * window opened by openWindow with design mode on, which is what makes inspector() non-null. Each
 * test then waits until the inspector is the active window. Tests put objects on the layout area
 * with place and drag, read the grid back through shownRows, and edit a value through typeInto.
 * They leave the box with Tab, Return or Escape, or by activating the campsite window, and read
 * the results from object geometry and captions, the undo stack and the recorded messages.
 */
#include "campsite/Unit1.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/dsn8register.h"
#include "campsite/dsnbutton.h"
#include "campsite/dsninspector.h"
#include "campsite/dsnstage.h"
#include "campsite/inspectorfm.h"
#include "tests/campsite/campsitewindow.h"
#include "tests/support/scripteddialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

/// The "Object Inspector" tool window beside the designer, driven as a user would.
class TestInspector : public QObject, public CampsiteWindow {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;

    // Null while design mode is off, as reopensAtItsPlaceAndComesBackAfterClosing checks, so every
    // helper below relies on init having turned it on.
    TInspectorFm* inspector() const { return form->DsnInspector1->form(); }
    // Each row comes out as "Name=Value". A value the selected objects do not share shows as
    // empty, e.g. "Height=" for a label 16 high beside an image 32 high. Every row must have items
    // in both columns.
    QStringList shownRows() const
    {
        QStringList rows;
        QTableWidget* grid = inspector()->grid();
        for (int row = 0; row < grid->rowCount(); ++row)
            rows.append(grid->item(row, 0)->text() + QLatin1Char('=') + grid->item(row, 1)->text());
        return rows;
    }
    /// Clicks the value cell of \a property and types \a text over its value.
    void typeInto(const QString& property, const QString& text)
    {
        // clickValueCell fills cell with the value cell's rectangle, which the geometry check
        // below maps from the grid's viewport into inspector coordinates.
        QRect cell;
        clickValueCell(property, &cell);
        QCOMPARE(inspector()->editedProperty(), property);
        QLineEdit* edit = inspector()->editBox();
        // The box opens with its whole text selected, so the single Backspace below clears it and
        // text replaces the old value; with empty text the box is simply left empty.
        QCOMPARE(edit->selectedText(), edit->text());
        // The box covers the cell and reaches 3 pixels past it to the right and bottom: a 100 by
        // 18 cell gives a 103 by 21 box at the same top-left.
        QCOMPARE(edit->geometry(),
                 QRect(inspector()->grid()->viewport()->mapTo(inspector(), cell.topLeft()),
                       cell.size() + QSize(3, 3)));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Leaving the box by Tab applies its text, as typedWidthAppliesToAllOnTab shows.
    void leaveByTab() { QTest::keyClick(inspector()->editBox(), Qt::Key_Tab); }

private slots:
    void init()
    {
        // Dialogs are scripted before the window opens, and cleanup drops them only after the
        // window is gone, in the reverse order.
        dialogs = std::make_unique<ScriptedDialogs>();
        openWindow();
        form->Dsn8Register1->setDesignMode(true);
        QVERIFY(inspector());
        inspector()->activateWindow();
        // Activation is asynchronous, hence the QTRY.
        QTRY_VERIFY(inspector()->isActiveWindow());
    }
    void cleanup()
    {
        form.reset();
        dialogs.reset();
    }

    void rowsFollowTheSelection()
    {
        QVERIFY(shownRows().isEmpty());
        QCOMPARE(inspector()->grid()->horizontalHeaderItem(0)->text(),
                 QStringLiteral("Properties"));
        QCOMPARE(inspector()->grid()->horizontalHeaderItem(1)->text(), QStringLiteral("Values"));
        QCOMPARE(inspector()->grid()->columnWidth(0), 80);
        QCOMPARE(inspector()->grid()->columnWidth(1), 100);
        // Placing selects the new label, so its five rows appear in name order with its own
        // values: 80 − 16 = 64 wide and 32 − 16 = 16 high.
        place(form->DsnButton6, {16, 16}, {80, 32});
        QCOMPARE(shownRows(),
                 QStringList({"Caption=Label2", "Height=16", "Left=16", "Top=16", "Width=64"}));
        place(form->DsnButton1, {16, 48}, {48, 80});
        // The rubber band from (8, 8) to (100, 100) selects both objects. Caption goes because the
        // image has no such row, and only Left, 16 for both, keeps a value.
        drag({8, 8}, {100, 100});
        QCOMPARE(shownRows(), QStringList({"Height=", "Left=16", "Top=", "Width="}));
        // Moving refreshes the values.
        drag({20, 20}, {36, 20});
        QCOMPARE(shownRows(), QStringList({"Height=", "Left=32", "Top=", "Width="}));
        // A drag on an empty spot clears the selection and with it every row.
        drag({300, 300}, {310, 310});
        QVERIFY(shownRows().isEmpty());
    }

    void typedWidthAppliesToAllOnTab()
    {
        CampsiteObject* a = place(form->DsnButton1, {16, 16}, {48, 48});
        CampsiteObject* b = place(form->DsnButton2, {16, 64}, {64, 96});
        drag({8, 8}, {100, 100});
        // The widths 32 and 48 differ, so the row is empty. After Tab both are 40 and the row, now
        // shared, shows it.
        QCOMPARE(shownRows().last(), QStringLiteral("Width="));
        typeInto(QStringLiteral("Width"), QStringLiteral("40"));
        leaveByTab();
        QCOMPARE(a->geometry.width(), 40);
        QCOMPARE(b->geometry.width(), 40);
        QCOMPARE(shownRows().last(), QStringLiteral("Width=40"));
        QVERIFY(dialogs->messages.isEmpty());
    }

    void enterAppliesTheValue()
    {
        CampsiteObject* tent = place(form->DsnButton1, {16, 16}, {48, 48});
        typeInto(QStringLiteral("Left"), QStringLiteral("100"));
        QCOMPARE(QApplication::focusWidget(), inspector()->editBox());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(tent->geometry.x(), 100);
        // Row 1 is Left, because an image has Height, Left, Top and Width in that order.
        QCOMPARE(shownRows()[1], QStringLiteral("Left=100"));
        // Applying makes one undo step, named after the property and the object.
        QCOMPARE(document->undoStack()->undoText(), QStringLiteral("Set Left of Image1"));
    }

    void keysReachTheInspectorEditARowAndComeBack()
    {
        CampsiteObject* tent = place(form->DsnButton1, {16, 16}, {48, 48});
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), stage);
        // F11 from the layout area gives the keys to the inspector grid, and F11 there gives them
        // back. Home goes to the first row, Height, and Down to Left.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
        QTRY_VERIFY(inspector()->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), inspector()->grid());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home); // "Height"
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(inspector()->editedProperty(), QStringLiteral("Left"));
        QCOMPARE(QApplication::focusWidget(), inspector()->editBox());
        // The typed digits replace the old 16 rather than being appended, as the result of 104
        // shows.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("104"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(tent->geometry.x(), 104);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), stage);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // the designer has the keys
        // Right moves the selected tent by 8 layout pixels, from 104 to 112, which shows that the
        // key reached the designer and not the grid.
        QCOMPARE(tent->geometry.x(), 112);
    }

    void escapeEndsTheEditWithoutApplying()
    {
        CampsiteObject* tent = place(form->DsnButton1, {16, 16}, {64, 64});
        // The count is taken before editing, so any step pushed by the cancelled edit would show.
        const int steps = document->undoStack()->count();
        typeInto(QStringLiteral("Height"), QStringLiteral("7"));
        // While typing, a screen reader meets the box as editable text named after its row.
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(inspector()->editBox());
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Height"));
        QCOMPARE(box->parent()->object(), inspector());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(inspector()->editedProperty(), QString());
        QVERIFY(!inspector()->editBox()->isVisible());
        QCOMPARE(QApplication::focusWidget(), inspector()->grid());
        // Neither F11 back to the designer nor the designer's activation applies it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
        QTRY_VERIFY(form->isActiveWindow());
        // The tent was placed 64 − 16 = 48 high, and the typed 7 never arrives.
        QCOMPARE(tent->geometry.height(), 48);
        QCOMPARE(document->undoStack()->count(), steps);
        QCOMPARE(shownRows().first(), QStringLiteral("Height=48"));
    }

    void emptyTexts()
    {
        CampsiteObject* label = place(form->DsnButton6, {16, 16}, {80, 64});
        // An empty Left leaves the position as it was.
        typeInto(QStringLiteral("Left"), QString());
        leaveByTab();
        QCOMPARE(label->geometry.topLeft(), QPoint(16, 16));
        typeInto(QStringLiteral("Caption"), QString());
        leaveByTab();
        QCOMPARE(label->caption(), QString());
        // An empty caption shrinks the label to no width and to one line of the window font's
        // height.
        QCOMPARE(label->geometry.size(), QSize(0, QFontMetrics(form->font()).height()));
        QCOMPARE(shownRows().first(), QStringLiteral("Caption="));
    }

    void illegalIntegerShowsTheError()
    {
        CampsiteObject* tent = place(form->DsnButton1, {16, 16}, {48, 48});
        typeInto(QStringLiteral("Top"), QStringLiteral("12x"));
        leaveByTab();
        QCOMPARE(dialogs->messages.size(), 1);
        // The message repeats the typed text and names the row, and the geometry stays.
        QCOMPARE(dialogs->messages[0].text, QStringLiteral("12x is illegal (Top)"));
        QCOMPARE(dialogs->messages[0].caption, QStringLiteral("Tentwise"));
        QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Error);
        QCOMPARE(tent->geometry.topLeft(), QPoint(16, 16));
    }

    void appliedWhenTheCampsiteWindowIsActivated()
    {
        CampsiteObject* tent = place(form->DsnButton1, {16, 16}, {48, 48});
        // No key leaves the box here. Activating the campsite window applies the pending 100, and
        // no message is shown.
        typeInto(QStringLiteral("Left"), QStringLiteral("100"));
        form->activateWindow();
        QTRY_COMPARE(tent->geometry.x(), 100);
        QCOMPARE(dialogs->messages.size(), 0);
        // The box follows later changes, so leaving it again does not move the tent back.
        drag({110, 20}, {126, 20});
        // The 16-pixel drag from (110, 20) takes the tent from 100 to 116, and the still-open box
        // follows to 116.
        QCOMPARE(tent->geometry.x(), 116);
        QCOMPARE(inspector()->editBox()->text(), QStringLiteral("116"));
    }

    void editBoxIsPutAwayWhenItsRowGoes()
    {
        place(form->DsnButton6, {16, 16}, {80, 32});
        typeInto(QStringLiteral("Caption"), QStringLiteral("Flag"));
        place(form->DsnButton1, {16, 48}, {48, 80}); // an image: no Caption row
        // Placing the image changes the selection, so the open edit is dropped without being
        // applied. The label, first in the document, keeps Label2, and Flag is lost.
        QCOMPARE(inspector()->editedProperty(), QString());
        QVERIFY(!inspector()->editBox()->isEnabled());
        QCOMPARE(document->objects().first()->caption(), QStringLiteral("Label2"));
    }

    void reopensAtItsPlaceAndComesBackAfterClosing()
    {
        // Turning design mode off forgets the moved position: turned on again, the inspector opens
        // at 15, 50 with size 230 by 400, not at 400, 300.
        inspector()->move(400, 300);
        form->Dsn8Register1->setDesignMode(false);
        QVERIFY(!inspector());
        form->Dsn8Register1->setDesignMode(true);
        QCOMPARE(inspector()->geometry(), QRect(15, 50, 230, 400));
        QVERIFY(inspector()->isVisible());
        // Closing only hides the inspector, and placing an object brings it back.
        inspector()->close();
        QVERIFY(!inspector()->isVisible());
        place(form->DsnButton1, {16, 16}, {48, 48});
        QVERIFY(inspector()->isVisible());
    }
};

QTEST_MAIN(TestInspector)
#include "tst_inspector.moc"
