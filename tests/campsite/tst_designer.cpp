/*
 * Drives the campsite window with synthetic mouse, key and accessibility events on its layout
 * area, palette and buttons, checking geometry, placement, selection, resizing handles, undo and
 * drawing. Each case opens a new window in init and destroys it in cleanup, so no objects,
 * selection or mode carry from one case to the next. The inherited CampsiteWindow helpers place,
 * click, drag, press, move and release turn gestures into events on stage, and the results are
 * read back from document and the design register. Expected rectangles follow snapping to
 * multiples of 8, traced in the comments of the cases below.
 */
#include "campsite/Unit1.h"
#include "campsite/arrowbutton.h"
#include "campsite/dsn8register.h"
#include "campsite/dsnbutton.h"
#include "campsite/dsninspector.h"
#include "campsite/dsnpanel.h"
#include "campsite/dsnstage.h"
#include "campsite/dsnswitch.h"
#include "tests/campsite/campsitewindow.h"
#include "tests/support/scripteddialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

/// The campsite window driven with synthetic mouse and key events on its
/// layout area, as a user would.
class TestDesigner : public QObject, public CampsiteWindow {
    Q_OBJECT

    QImage stagePicture() const
    {
        // render paints the layout area directly into the image, so pixel checks do not depend on
        // what the screen shows.
        QImage picture(stage->size(), QImage::Format_RGB32);
        stage->render(&picture);
        return picture;
    }

private slots:
    // A new window per case, unlike tst_campsitewindowfiles, which shares one.
    void init() { openWindow(); }
    void cleanup() { form.reset(); }

    void windowAtStart()
    {
        QCOMPARE(form->windowHandle()->title(), QStringLiteral("Tentwise"));
        QCOMPARE(form->size(), QSize(715, 497));
        QCOMPARE(stage->geometry(), QRect(120, 8, 539, 465));
        QCOMPARE(stage->caption(), QStringLiteral("Camp Grounds"));
        QCOMPARE(stage->color(), QColor(0, 255, 0));
        QCOMPARE(form->DsnButton3->text(), QStringLiteral("Add a 'Fall In' site"));
        QCOMPARE(form->DsnButton6->GeneName, QStringLiteral("Dpst_TLabel"));
        QVERIFY(!form->Dsn8Register1->isDesignMode());
        QVERIFY(!form->DsnSwitch1->isChecked());
        QVERIFY(!form->ArrowButton1->isEnabled());
        QVERIFY(!form->DsnButton1->isEnabled());
        QVERIFY(!form->DsnInspector1->form());
        // The layout area grows with the window; the right-hand buttons follow its edge.
        form->resize(815, 547);
        QCOMPARE(stage->geometry(), QRect(120, 8, 639, 515));
        QCOMPARE(form->BitBtn2->geometry(), QRect(766, 56, 41, 17));
        // Label1 keeps to the bottom edge, beneath the layout area: the strip
        // it had belongs to the area, to its pictures and its clicks.
        QCOMPARE(form->Label1->geometry(), QRect(123, 528, 636, 17));
        // The area now ends at 8 + 515 = 523, so y = 485, which held Label1 in the smaller window,
        // belongs to the area.
        QCOMPARE(form->childAt(300, 485), stage);
        QCOMPARE(form->childAt(300, 535), form->Label1);
        form->resize(715, 497);
        // In both sizes Label1 sits 5 pixels below the area's bottom edge: 8 + 465 + 5 = 478 and 8
        // + 515 + 5 = 528.
        QCOMPARE(form->Label1->geometry(), QRect(123, 478, 536, 17));
    }

    void arrowGlyphIsDrawnAtItsOwnSize()
    {
        // A style shrinks a 24-pixel icon to fit the 25-pixel button and blurs
        // the pointer; the glyph must appear pixel for pixel.
        QTest::mouseClick(form->DsnSwitch1, Qt::LeftButton);
        const QImage glyph =
            QImage(QStringLiteral(":/campsite/arrow.bmp")).convertToFormat(QImage::Format_RGB32);
        const QImage button =
            form->ArrowButton1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The glyph's bottom-left pixel is taken as its ground colour; only pixels of another
        // colour must be found in the button.
        const QRgb ground = glyph.pixel(0, glyph.height() - 1);
        // Returns false if any glyph pixel that is not ground lands outside the button or differs
        // from the button's pixel there.
        const auto glyphAt = [&](int left, int top) {
            for (int y = 0; y < glyph.height(); ++y)
                for (int x = 0; x < glyph.width(); ++x)
                    if (glyph.pixel(x, y) != ground &&
                        (!button.rect().contains(left + x, top + y) ||
                         button.pixel(left + x, top + y) != glyph.pixel(x, y)))
                        return false;
            return true;
        };
        bool found = false;
        // Tops run from 2 rows above to 2 rows below the fitting range, so a glyph whose outer
        // rows are pure ground may overhang the button by up to two rows.
        for (int top = -2; top <= button.height() - glyph.height() + 2 && !found; ++top)
            for (int left = 0; left <= button.width() - glyph.width() && !found; ++left)
                found = glyphAt(left, top);
        QVERIFY(found);
    }

    void designModeOnAndOff()
    {
        QTest::mouseClick(form->DsnSwitch1, Qt::LeftButton);
        QVERIFY(form->Dsn8Register1->isDesignMode());
        QVERIFY(form->ArrowButton1->isEnabled() && form->ArrowButton1->isChecked());
        QVERIFY(form->DsnButton5->isEnabled());
        QVERIFY(stage->hasFocus());
        QVERIFY(form->DsnInspector1->form());
        QCOMPARE(form->DsnInspector1->form()->geometry(), QRect(15, 50, 230, 400));
        QCOMPARE(form->DsnInspector1->form()->windowTitle(), QStringLiteral("Object Inspector"));

        place(form->DsnButton1, {16, 16}, {64, 64});
        // A template is chosen and then design mode is switched off; the checks below show that
        // the choice is dropped with it.
        QTest::mouseClick(form->DsnButton2, Qt::LeftButton);
        QTest::mouseClick(form->DsnSwitch1, Qt::LeftButton);
        QVERIFY(!form->Dsn8Register1->isDesignMode());
        QVERIFY(!form->ArrowButton1->isEnabled() && !form->DsnButton2->isEnabled());
        QVERIFY(!form->Dsn8Register1->chosenTemplate());
        QVERIFY(document->selectedObjects().isEmpty());
        QVERIFY(!form->DsnInspector1->form());

        // Outside design mode clicks, drags and keys do nothing.
        CampsiteObject* tent = document->objects().first();
        drag({20, 20}, {100, 100});
        QTest::keyClick(stage, Qt::Key_Delete);
        QCOMPARE(document->objects().size(), 1);
        // The tent keeps the 48 x 48 placed from (16, 16) to (64, 64), though a drag starting
        // inside it and Delete were both sent.
        QCOMPARE(tent->geometry, QRect(16, 16, 48, 48));
        QVERIFY(document->selectedObjects().isEmpty());
    }

    // A placement never makes an object too small to see or reach again: a
    // snapped width or height of 0 takes the natural one (picture or caption).
    void placementOfNoSizeTakesTheNaturalSize_data()
    {
        // Button numbers index the buttons array in the test, whose entry 0 is empty so that 1 to
        // 6 match DsnButton1 to DsnButton6.
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("placed");
        // A click at (101, 101) snaps both corners to (96, 96), a 0 x 0 rectangle, so the tent
        // takes its natural 51 x 45.
        QTest::newRow("click") << 1 << QPoint(101, 101) << QPoint(101, 101)
                               << QRect(96, 96, 51, 45);
        QTest::newRow("drag within one cell")
            << 1 << QPoint(101, 101) << QPoint(103, 102) << QRect(96, 96, 51, 45);
        // From (100, 100) to (164, 102) snaps to (96, 96) and (160, 96): width 64, height 0, so
        // only the height falls back to the natural 45.
        QTest::newRow("64 x 0") << 1 << QPoint(100, 100) << QPoint(164, 102)
                                << QRect(96, 96, 64, 45);
        // From (100, 100) to (102, 116) snaps to (96, 96) and (96, 112): width 0 takes the natural
        // 91, height 16 is kept.
        QTest::newRow("0 x 16, hills")
            << 5 << QPoint(100, 100) << QPoint(102, 116) << QRect(96, 96, 91, 16);
        // An empty QRect marks this row: the expected size is worked out from the label's caption
        // in the test.
        QTest::newRow("label click: its caption's size")
            << 6 << QPoint(101, 101) << QPoint(101, 101) << QRect();
    }
    void placementOfNoSizeTakesTheNaturalSize()
    {
        QFETCH(int, button);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, placed);
        TDsnButton* buttons[] = {nullptr,          form->DsnButton1, form->DsnButton2,
                                 form->DsnButton3, form->DsnButton4, form->DsnButton5,
                                 form->DsnButton6};
        form->Dsn8Register1->setDesignMode(true);
        CampsiteObject* object = place(buttons[button], from, to);
        // The label's expected rectangle is its caption's width and the font's height, at the
        // snapped (96, 96).
        if (placed.isNull()) {
            const QFontMetrics metrics(form->font());
            placed = QRect(QPoint(96, 96),
                           QSize(metrics.horizontalAdvance(object->caption()), metrics.height()));
        }
        QCOMPARE(object->geometry, placed);
        QVERIFY(form->ArrowButton1->isChecked());
        QVERIFY(!form->Dsn8Register1->chosenTemplate());
        // Reachable again by click and by band once it is no longer selected.
        click({400, 400});
        QVERIFY(document->selectedObjects().isEmpty());
        click(placed.center());
        QCOMPARE(selectedNames(), QStringList({object->name()}));
        click({400, 400});
        // A band from (80, 80) to (100, 100) reaches into a rectangle starting at (96, 96), so
        // even the smallest placement is caught.
        drag({80, 80}, {100, 100});
        QCOMPARE(selectedNames(), QStringList({object->name()}));
    }

    void theKeyboardChoosesPlacesAndMoves()
    {
        // Shift+Tab enters the palette, the arrow keys walk it, Space chooses "Add a Tent",
        // Tab goes on to the layout area, where Insert places.
        QTest::mouseClick(form->DsnSwitch1, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), stage);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(form->DsnPanel1->isAncestorOf(QApplication::focusWidget()));
        // Up is pressed at most 10 times, so the loop ends even if walking never reaches the tent
        // button; the next line then fails.
        for (int presses = 0; presses < 10 && QApplication::focusWidget() != form->DsnButton1;
             ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), form->DsnButton1);
        QVERIFY(form->ArrowButton1->isChecked()); // walking chooses nothing
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(form->DsnButton1->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stage);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        QCOMPARE(document->objects().size(), 1);
        // Insert places at the area's origin with the tent's natural 51 x 45, and the palette goes
        // back to the arrow.
        QCOMPARE(document->objects().first()->geometry, QRect(0, 0, 51, 45));
        QCOMPARE(selectedNames(), QStringList({"Image1"}));
        QVERIFY(form->ArrowButton1->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        // One press of Right moves the selected object by one 8-pixel grid step.
        QCOMPARE(document->objects().first()->geometry.topLeft(), QPoint(8, 0));
        // With the arrow down, Insert places nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        QCOMPARE(document->objects().size(), 1);
    }

    void tabWalksTheObjectsAndCtrlTabLeaves()
    {
        QTest::mouseClick(form->DsnSwitch1, Qt::LeftButton);
        place(form->DsnButton1, {16, 16}, {64, 64});
        place(form->DsnButton2, {96, 96}, {160, 160});
        place(form->DsnButton4, {200, 16}, {256, 64});
        click({400, 400});
        QCOMPARE(QApplication::focusWidget(), stage);
        const auto key = [](int key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        };
        // Tab goes through the objects in layout order and wraps from the last back to the first.
        const QStringList walk[] = {{"Image1"}, {"Image2"}, {"Image3"}, {"Image1"}};
        for (const QStringList& expected : walk) {
            key(Qt::Key_Tab);
            QCOMPARE(selectedNames(), expected);
            QCOMPARE(QApplication::focusWidget(), stage);
        }
        key(Qt::Key_Backtab, Qt::ShiftModifier); // round, backwards
        QCOMPARE(selectedNames(), QStringList({"Image3"}));
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(selectedNames(), QStringList({"Image2"}));
        // After a band, Tab goes on from the object chosen last.
        drag({8, 8}, {70, 70});
        QCOMPARE(selectedNames(), QStringList({"Image1"}));
        key(Qt::Key_Tab);
        QCOMPARE(selectedNames(), QStringList({"Image2"}));
        // Ctrl+Tab and Ctrl+Shift+Tab leave the area, as in a text editor.
        key(Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(QApplication::focusWidget() != stage);
        QCOMPARE(selectedNames(), QStringList({"Image2"}));
        stage->setFocus();
        key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != stage);
    }

    void undoRedoAndSelectAllWhereverTheFocusIs()
    {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Before design mode, Ctrl+Z is sent to see that it does nothing; the first undo step
        // below is the placement.
        QTest::keyClick(form->BitBtn2, Qt::Key_Z, Qt::ControlModifier); // not designing: nothing
        QTest::mouseClick(form->DsnSwitch1, Qt::LeftButton);
        CampsiteObject* tent = place(form->DsnButton1, {16, 16}, {64, 64});
        QTest::keyClick(stage, Qt::Key_Right);
        // Right moves 16 to 24, one grid step, which the undo and redo below toggle.
        QCOMPARE(tent->geometry.x(), 24);
        form->BitBtn2->setFocus(); // as after a click on Save
        QTest::keyClick(form->BitBtn2, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tent->geometry.x(), 16);
        QTest::keyClick(form->BitBtn2, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(tent->geometry.x(), 24);
        QTest::keyClick(form->BitBtn2, Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Shift+Z redoes just as Ctrl+Y does, taking x back from 16 to 24.
        QTest::keyClick(form->BitBtn2, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tent->geometry.x(), 24);
        place(form->DsnButton2, {96, 96}, {160, 160});
        form->undoButton->setFocus();
        // Ctrl+A selects every object even while the Undo button has the focus.
        QTest::keyClick(form->undoButton, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(selectedNames(), QStringList({"Image1", "Image2"}));
        // Out of design mode the keys change nothing.
        QTest::mouseClick(form->DsnSwitch1, Qt::LeftButton);
        // The undo index is taken after leaving design mode, so any undo by the next key would
        // change it.
        const int index = document->undoStack()->index();
        QTest::keyClick(form->BitBtn2, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(document->undoStack()->index(), index);
    }

    void screenReadersListTheObjects()
    {
        QTest::mouseClick(form->DsnSwitch1, Qt::LeftButton);
        CampsiteObject* tent = place(form->DsnButton1, {16, 16}, {64, 64});
        place(form->DsnButton6, {96, 96}, {160, 112});
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(stage);
        QCOMPARE(area->text(QAccessible::Name), QStringLiteral("Camp Grounds"));
        // The objects first, then the area's own parts (its scroll bars).
        const int parts = int(stage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
        QCOMPARE(area->childCount(), 2 + parts);
        QAccessibleInterface* first = area->child(0);
        QAccessibleInterface* second = area->child(1);
        QCOMPARE(first->role(), QAccessible::Graphic);
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Image1"));
        QCOMPARE(second->role(), QAccessible::StaticText);
        // A label's accessible name is its name and caption joined by a colon; both are Label2
        // here.
        QCOMPARE(second->text(QAccessible::Name), QStringLiteral("Label2: Label2"));
        QCOMPARE(first->rect(), QRect(stage->mapToGlobal(QPoint(16, 16)), QSize(48, 48)));
        QCOMPARE(area->indexOfChild(second), 1);
        QCOMPARE(area->childAt(first->rect().center().x(), first->rect().center().y()), first);
        QCOMPARE(first->parent(), area);
        // Only the label, placed last, is selected before the action.
        QVERIFY(second->state().selected && !first->state().selected);
        // A screen reader's "select" selects the object alone.
        first->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(selectedNames(), QStringList({"Image1"}));
        QVERIFY(first->state().selected && first->state().focused);
        // An object moved away from the area's sight is not on show; one deleted is gone.
        document->move({tent}, {2000, 0});
        QVERIFY(first->state().invisible);
        QTest::keyClick(stage, Qt::Key_Delete);
        // After Delete only the label is left among the objects, so it moves to index 0.
        QCOMPARE(area->childCount(), 1 + parts);
        QCOMPARE(area->child(0)->text(QAccessible::Name), QStringLiteral("Label2: Label2"));
        // The palette is one radio group; the templates' holder is never on show.
        QAccessibleInterface* tentButton = QAccessible::queryAccessibleInterface(form->DsnButton1);
        QCOMPARE(tentButton->role(), QAccessible::RadioButton);
        QCOMPARE(tentButton->text(QAccessible::Name), QStringLiteral("Add a Tent"));
        QVERIFY(!tentButton->state().checked);
        QVERIFY(QAccessible::queryAccessibleInterface(form->ArrowButton1)->state().checked);
        QVERIFY(QAccessible::queryAccessibleInterface(form->DsnDpstPanel)->state().invisible);
    }

    void aVeryNarrowWindowLeavesNoNegativeSizes()
    {
        // At 200 x 100 the window is smaller than the margins around the area and Label1, so sizes
        // derived from it could go below 0.
        form->resize(200, 100);
        QVERIFY(stage->width() >= 0 && stage->height() >= 0);
        QVERIFY(form->Label1->width() >= 0);
        QVERIFY(QAccessible::queryAccessibleInterface(stage)->rect().width() >= 0);
    }

    void placementSnapsBothCorners()
    {
        form->Dsn8Register1->setDesignMode(true);
        // The corners (100, 100) and (37, 150) snap to (96, 96) and (32, 144); ordered, they give
        // x 32 to 96 and y 96 to 144, i.e. 64 x 48.
        CampsiteObject* sign = place(form->DsnButton3, {100, 100}, {37, 150});
        QCOMPARE(sign->geometry, QRect(32, 96, 64, 48));
        QVERIFY(!sign->transparent);
    }

    void labelsAreNumberedBesideTheWindowsLabel1()
    {
        form->Dsn8Register1->setDesignMode(true);
        CampsiteObject* first = place(form->DsnButton6, {8, 8}, {72, 56});
        // Labels are numbered from 2, because the window has its own Label1; images are counted
        // apart and start at Image1.
        QCOMPARE(first->name(), QStringLiteral("Label2"));
        QCOMPARE(first->caption(), QStringLiteral("Label2"));
        QCOMPARE(first->geometry, QRect(8, 8, 64, 48)); // the placed size, not the caption's
        CampsiteObject* second = place(form->DsnButton6, {8, 80}, {72, 96});
        QCOMPARE(second->name(), QStringLiteral("Label3"));
        QCOMPARE(place(form->DsnButton4, {8, 120}, {40, 150})->name(), QStringLiteral("Image1"));
    }

    void paletteButtonWithoutTemplateReturnsToTheArrow()
    {
        form->Dsn8Register1->setDesignMode(true);
        // A template name that is not found makes the button fall back to the arrow instead of
        // choosing something.
        form->DsnButton2->GeneName = QStringLiteral("Dpst_Missing");
        QTest::mouseClick(form->DsnButton2, Qt::LeftButton);
        // QTRY_VERIFY because the return to the arrow may come only after further events have been
        // processed.
        QTRY_VERIFY(form->ArrowButton1->isChecked());
        QVERIFY(!form->Dsn8Register1->chosenTemplate());
        drag({8, 8}, {64, 64});
        QVERIFY(document->objects().isEmpty());
    }

    void selectingByClickShiftRightAndCtrl()
    {
        form->Dsn8Register1->setDesignMode(true);
        CampsiteObject* a = place(form->DsnButton1, {16, 16}, {64, 64});
        CampsiteObject* b = place(form->DsnButton2, {40, 40}, {96, 96});
        CampsiteObject* c = place(form->DsnButton4, {200, 200}, {240, 240});
        click({20, 20});
        QCOMPARE(selectedNames(), QStringList({"Image1"}));
        // (50, 50) lies in both tents; the one placed later is on top and takes the click.
        click({50, 50}); // the topmost of the two
        QCOMPARE(selectedNames(), QStringList({"Image2"}));
        click({210, 210}, Qt::ShiftModifier);
        click({20, 20}, Qt::ShiftModifier);
        // Shift-clicks add to the selection in the order they are clicked, not in layout order.
        QCOMPARE(selectedNames(), QStringList({"Image2", "Image3", "Image1"}));
        // Shift-dragging a selected object takes it out and moves nothing.
        drag({210, 210}, {300, 300}, Qt::ShiftModifier);
        QCOMPARE(selectedNames(), QStringList({"Image2", "Image1"}));
        QCOMPARE(c->geometry, QRect(200, 200, 40, 40));
        // A right press on a selected object keeps the selection; on another it selects that one.
        press({20, 20}, {}, Qt::RightButton);
        QCOMPARE(selectedNames(), QStringList({"Image2", "Image1"}));
        press({210, 210}, {}, Qt::RightButton);
        QCOMPARE(selectedNames(), QStringList({"Image3"}));
        press({400, 400}, {}, Qt::RightButton);
        QCOMPARE(selectedNames(), QStringList({"Image3"}));
        // Ctrl over an object starts a band: the band selects in layout order.
        drag({50, 50}, {18, 18}, Qt::ControlModifier);
        QCOMPARE(selectedNames(), QStringList({"Image1", "Image2"}));
        QCOMPARE(a->geometry.topLeft(), QPoint(16, 16));
        QCOMPARE(b->geometry.topLeft(), QPoint(40, 40));
        // A band over nothing empties the selection.
        drag({300, 40}, {400, 100});
        QVERIFY(document->selectedObjects().isEmpty());
    }

    void bandUsesTheUnsnappedReleasePoint()
    {
        form->Dsn8Register1->setDesignMode(true);
        place(form->DsnButton1, {64, 64}, {96, 96});
        // S = (8, 8) snapped; the release at (65, 65) reaches one pixel into the tent.
        drag({12, 12}, {65, 65});
        QCOMPARE(selectedNames(), QStringList({"Image1"}));
        drag({12, 12}, {64, 64});
        QVERIFY(document->selectedObjects().isEmpty());
    }

    void movingInWholeGridSteps()
    {
        form->Dsn8Register1->setDesignMode(true);
        CampsiteObject* a = place(form->DsnButton1, {16, 16}, {64, 64});
        CampsiteObject* b = place(form->DsnButton2, {96, 16}, {128, 64});
        a->geometry.moveTo(17, 19); // off the grid, as typed into the inspector
        drag({20, 20}, {100, 80}, Qt::ControlModifier);
        QCOMPARE(document->selectedObjects().size(), 2);
        // Less than one step: nothing moves.
        drag({18, 20}, {23, 23});
        QCOMPARE(a->geometry.topLeft(), QPoint(17, 19));
        // S = (16, 24) and P = (40, 64): both move by (24, 40) and keep their offset from the grid.
        drag({23, 25}, {47, 70});
        QCOMPARE(a->geometry, QRect(41, 59, 48, 48));
        QCOMPARE(b->geometry, QRect(120, 56, 32, 48));
        QCOMPARE(selectedNames(), QStringList({"Image1", "Image2"}));
        // Released with Shift held, a drag moves nothing.
        drag({50, 60}, {150, 160}, Qt::ShiftModifier);
        QCOMPARE(a->geometry.topLeft(), QPoint(41, 59));
    }

    void dragsStayInsideTheLayoutArea()
    {
        form->Dsn8Register1->setDesignMode(true);
        CampsiteObject* tent = place(form->DsnButton1, {500, 400}, {600, 600});
        QCOMPARE(tent->geometry, QRect(496, 400, 40, 64)); // (538, 464) snapped
        // Moved from S = (504, 408) to the area's corner P = (0, 0).
        drag({510, 410}, {-50, -90});
        QCOMPARE(tent->geometry.topLeft(), QPoint(-8, -8));
    }

    void resizingByAHandleWithTurnOver()
    {
        form->Dsn8Register1->setDesignMode(true);
        CampsiteObject* tent = place(form->DsnButton1, {40, 40}, {88, 72});
        QCOMPARE(tent->geometry, QRect(40, 40, 48, 32));
        QVERIFY(form->Dsn8Register1->handlesActive());
        // Bottom-right handle at (84, 68): press at (86, 70), i.e. (2, 2) in the handle: S = (0,
        // 0).
        drag({86, 70}, {103, 90});
        QCOMPARE(tent->geometry, QRect(40, 40, 64, 48));
        // Right-middle handle at (100, 61): dragged 80 to the left, (-79, 1) in the handle,
        // snaps to -72 (truncating toward zero) and passes the left edge.
        drag({101, 62}, {21, 62});
        QCOMPARE(tent->geometry, QRect(32, 40, 8, 48));
        // Top-middle handle at (33, 38): up by 18, snapped 16.
        drag({34, 39}, {34, 20});
        QCOMPARE(tent->geometry, QRect(32, 24, 8, 64));
        QCOMPARE(selectedNames(), QStringList({"Image1"}));
    }

    void handlesAreGreyAndDeadWithTwoSelected()
    {
        form->Dsn8Register1->setDesignMode(true);
        CampsiteObject* a = place(form->DsnButton1, {40, 40}, {88, 72});
        CampsiteObject* b = place(form->DsnButton2, {200, 40}, {248, 72});
        click({50, 50});
        QImage picture = stagePicture();
        QCOMPARE(picture.pixelColor(86, 70), QColor(Qt::black)); // a's bottom-right handle
        // Only the selected tent has handles; the other tent's bottom-right handle rectangle is
        // not among them.
        QVERIFY(!form->Dsn8Register1->handleRects().contains(QRect(246, 70, 6, 6)));
        click({210, 50}, Qt::ShiftModifier);
        QVERIFY(!form->Dsn8Register1->handlesActive());
        picture = stagePicture();
        QCOMPARE(picture.pixelColor(86, 70), QColor(128, 128, 128));
        QCOMPARE(picture.pixelColor(246, 70), QColor(128, 128, 128));
        // A press on a grey handle neither resizes nor moves the selection, as the unchanged
        // geometry of both objects shows.
        drag({86, 70}, {150, 150});
        QCOMPARE(a->geometry, QRect(40, 40, 48, 32));
        QCOMPARE(b->geometry, QRect(200, 40, 48, 32));
        QCOMPARE(selectedNames(), QStringList({"Image1", "Image2"}));
        // Back to one: black and active again.
        click({210, 50}, Qt::ShiftModifier);
        QVERIFY(form->Dsn8Register1->handlesActive());
        QCOMPARE(stagePicture().pixelColor(86, 70), QColor(Qt::black));
    }

    void handleCursors()
    {
        form->Dsn8Register1->setDesignMode(true);
        place(form->DsnButton1, {40, 40}, {88, 72});
        move({40, 40});
        // (40, 40) is in the top-left handle, (86, 41) in the top-right, (64, 70) in the
        // bottom-middle and (60, 60) inside the tent with no handle.
        QCOMPARE(stage->cursor().shape(), Qt::SizeFDiagCursor);
        move({86, 41});
        QCOMPARE(stage->cursor().shape(), Qt::SizeBDiagCursor);
        move({64, 70});
        QCOMPARE(stage->cursor().shape(), Qt::SizeVerCursor);
        move({60, 60});
        QCOMPARE(stage->cursor().shape(), Qt::ArrowCursor);
    }

    void deleteActsOnKeyRelease()
    {
        form->Dsn8Register1->setDesignMode(true);
        place(form->DsnButton1, {16, 16}, {64, 64});
        place(form->DsnButton6, {100, 16}, {164, 32});
        click({300, 300});
        QTest::keyClick(stage, Qt::Key_Delete); // empty selection: nothing
        QCOMPARE(document->objects().size(), 2);
        drag({8, 8}, {300, 300});
        // The press alone deletes nothing: the objects go on the key release.
        QTest::keyPress(stage, Qt::Key_Delete);
        QCOMPARE(document->objects().size(), 2);
        QTest::keyRelease(stage, Qt::Key_Delete);
        QVERIFY(document->objects().isEmpty());
        QVERIFY(document->selectedObjects().isEmpty());
        // Their names are free again.
        QCOMPARE(place(form->DsnButton6, {100, 16}, {164, 32})->name(), QStringLiteral("Label2"));
    }

    void deletingDuringADragEndsIt()
    {
        form->Dsn8Register1->setDesignMode(true);
        place(form->DsnButton1, {40, 40}, {88, 72});
        // The press falls in the tent's bottom-right handle, so the move below is a resize in
        // progress when Delete comes.
        press({86, 70}); // the bottom-right handle
        move({120, 120}, Qt::LeftButton);
        QTest::keyClick(stage, Qt::Key_Delete);
        QCOMPARE(form->Dsn8Register1->gesture(), TDsn8Register::Gesture::None);
        // The release after Delete ends no gesture, and the tent stays deleted.
        release({120, 120});
        QVERIFY(document->objects().isEmpty());
    }

    void transparentImagesLeaveOutTheirGround()
    {
        form->Dsn8Register1->setDesignMode(true);
        place(form->DsnButton2, {16, 16}, {120, 104});  // popup on white ground, transparent
        place(form->DsnButton3, {200, 16}, {304, 104}); // the sign is drawn whole
        click({400, 400});
        const QImage picture = stagePicture();
        // The popup's ground is left out, so the area's green shows through at its corner and
        // between its legs.
        QCOMPARE(picture.pixelColor(17, 17), QColor(0, 255, 0));
        QCOMPARE(picture.pixelColor(60, 100), QColor(0, 255, 0));   // between the popup's legs
        QVERIFY(picture.pixelColor(60, 30).red() > 150);            // the red canopy is drawn
        // The sign is drawn whole, its frame included.
        QCOMPARE(picture.pixelColor(201, 102), QColor(64, 64, 64)); // the sign's frame
    }

    void hugeStretchedPictureIsDrawnClipped()
    {
        // A file may give an image any size: it is drawn, not scaled to its full size first.
        auto tent =
            std::make_unique<CampsiteObject>(*form->findTemplate(QStringLiteral("Dpst_TImage")));
        tent->setName(ObjectName());
        // A 100000-pixel square centred on the area's origin; the case only passes if drawing it
        // does not first scale the picture to that full size.
        tent->geometry = QRect(-50000, -50000, 100000, 100000);
        CampsiteLayout layout = document->emptyLayout();
        layout.addReadIn(std::move(tent));
        document->replace(std::move(layout), {});
        const QImage picture = stagePicture();
        // (200, 200) is the picture's middle, where the tent's dark door is.
        QCOMPARE(picture.pixelColor(200, 200), QColor(60, 60, 60));
    }

    void labelsSizeToTheirCaption()
    {
        form->Dsn8Register1->setDesignMode(true);
        CampsiteObject* label = place(form->DsnButton6, {16, 16}, {80, 64});
        QCOMPARE(label->geometry.size(), QSize(64, 48));
        // Setting the caption through the inspector resizes a label to its caption, replacing the
        // placed 64 x 48.
        form->DsnInspector1->apply(QStringLiteral("Caption"),
                                   QStringLiteral("Flagpole and assembly"));
        const QFontMetrics metrics(form->font());
        QCOMPARE(label->geometry,
                 QRect(QPoint(16, 16),
                       QSize(metrics.horizontalAdvance(label->caption()), metrics.height())));
    }

    void aboutMessage()
    {
        // Created before the click, so the About message box is answered by it and recorded in its
        // messages.
        ScriptedDialogs dialogs;
        QApplication::setApplicationName(QStringLiteral("Tentwise"));
        QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Tentwise"));
        // The message text begins with the application name on its own line.
        QVERIFY(dialogs.messages[0].text.startsWith(QStringLiteral("Tentwise\n")));
    }
};

// QTEST_MAIN creates the QApplication and runs each case between init and cleanup.
QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
