// The layout area at any zoom and scroll position: the keys, the wheel and the
// zoom control change only the view, and what the mouse does lands in layout
// coordinates, as the saved file shows.
#include "campsite/Unit1.h"
#include "campsite/core/campsitefile.h"
#include "campsite/dsn8register.h"
#include "campsite/dsnbutton.h"
#include "campsite/dsnstage.h"
#include "campsite/layouttransfer.h"
#include "tests/support/stagemouse.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

using GrabHandles::Handle;

// stage and document, set in init, are what the StageMouse helpers place, click, press and drag
// on. They point into form, so they go stale once cleanup resets it.
class TestZoom : public QObject, public StageMouse {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    // One folder for the test object; savedRects overwrites the same camp.gnd in it on each call.
    QTemporaryDir folder;

    /// A tent at \a rect, as a file would bring it.
    CampsiteObject* addTent(const QRect& rect)
    {
        // Builds a fresh layout from copies of the current objects plus one tent cloned from the
        // Dpst_TImage template, then replaces the document's layout with it. Pointers to objects
        // taken before the call are therefore not the document's objects afterwards; each test
        // calls this only once. The new tent is added last, which the return relies on.
        CampsiteLayout layout = document->emptyLayout();
        for (const CampsiteObject* object : document->layout().constObjects())
            layout.addReadIn(std::make_unique<CampsiteObject>(*object));
        auto tent = std::make_unique<CampsiteObject>(*form->findTemplate("Dpst_TImage"));
        tent->setName(ObjectName());
        tent->geometry = rect;
        layout.addReadIn(std::move(tent));
        document->replace(std::move(layout), {});
        return document->objects().last();
    }
    /// The campsite saved and read back from its file.
    QList<QRect> savedRects()
    {
        // Goes through the real save and read path, so the rects are what a file holds, in file
        // order.
        const QString name = folder.filePath("camp.gnd");
        LayoutTransfer(*document).save(name);
        CampsiteLayout read;
        CampsiteFile::read(name, read);
        QList<QRect> rects;
        for (const auto& object : read.objects())
            rects.append(object->geometry);
        return rects;
    }
    void wheel(QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers = {})
    {
        // angle is the wheel's angle delta, where 120 is one notch and a negative y turns the
        // wheel down. The event is sent straight to the stage.
        QWheelEvent event(at, stage->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(stage, &event);
    }
    /// Makes the window active and gives the layout area the keys.
    void focusStage()
    {
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        stage->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), stage);
    }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The StageMouse helpers act on these two.
        stage = form->DsnStage1;
        document = form->document();
    }
    void cleanup() { form.reset(); }

    void placementLandsInLayoutCoordinates_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("100 %") << 1.0 << QPointF() << QPoint(40, 40) << QPoint(88, 72)
                               << QRect(40, 40, 48, 32);
        // A placed rect is each view point divided by the scale, plus the origin. At 25 % the drag
        // from (100, 100) to (112, 110) gives a corner of 400, 400 and a size of 48 by 40.
        QTest::newRow("25 %") << 0.25 << QPointF() << QPoint(100, 100) << QPoint(112, 110)
                              << QRect(400, 400, 48, 40);
        QTest::newRow("400 %") << 4.0 << QPointF() << QPoint(160, 160) << QPoint(352, 288)
                               << QRect(40, 40, 48, 32);
        // In the scrolled rows the expected corner is that sum rounded down to a multiple of 8.
        // For example, 1900 + 40 = 1940 is expected as 1936, and at 400 % 2900 + 40 / 4 = 2910 is
        // expected as 2904.
        QTest::newRow("100 %, scrolled") << 1.0 << QPointF(2400, 1900) << QPoint(40, 40)
                                         << QPoint(88, 72) << QRect(2440, 1936, 48, 32);
        QTest::newRow("400 %, scrolled") << 4.0 << QPointF(2900, 2300) << QPoint(40, 20)
                                         << QPoint(232, 148) << QRect(2904, 2304, 48, 32);
    }
    void placementLandsInLayoutCoordinates()
    {
        QFETCH(double, scale);
        QFETCH(QPointF, origin);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, placed);
        // This far tent must come back unchanged as the file's first rect, whatever the view did
        // meanwhile.
        addTent(QRect(3000, 2400, 51, 45));
        form->Dsn8Register1->setDesignMode(true);
        // Zooms about the layout's corner and then scrolls by origin in view pixels, so the view's
        // top-left lands on origin in layout coordinates.
        stage->zoomTo(scale, QPointF(0, 0));
        stage->scrollByView(origin * scale);
        QCOMPARE(stage->transform().origin, origin);
        QCOMPARE(stage->zoomPercent(), int(scale * 100));
        place(form->DsnButton1, from, to);
        QCOMPARE(savedRects(), QList<QRect>({QRect(3000, 2400, 51, 45), placed}));
        // The view is not part of the file.
        stage->resetZoom();
        QCOMPARE(stage->transform(), ViewTransform());
    }

    void handlesKeepTheirSizeAndTakeTheMouseAtEveryZoom_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("step"); // layout pixels the handle is dragged by
        // Each step is a multiple of 8 that scales to whole view pixels: 80 at 10 % and 32 at 25 %
        // are 8 view pixels, and 8 at 800 % is 64.
        QTest::newRow("10 %") << 0.1 << 80;
        QTest::newRow("25 %") << 0.25 << 32;
        QTest::newRow("100 %") << 1.0 << 16;
        QTest::newRow("400 %") << 4.0 << 16;
        QTest::newRow("800 %") << 8.0 << 8;
    }
    void handlesKeepTheirSizeAndTakeTheMouseAtEveryZoom()
    {
        QFETCH(double, scale);
        QFETCH(int, step);
        CampsiteObject* tent = addTent(QRect(40, 40, 48, 32));
        form->Dsn8Register1->setDesignMode(true);
        document->setSelection({tent});
        // The tent's corner near the view's, as far as the view scrolls.
        stage->zoomTo(scale, QPointF(0, 0));
        stage->scrollByView(QPointF(40 * scale - 20, 40 * scale - 20));
        const QList<QRect> handles = form->Dsn8Register1->handleRects();
        // There are eight handles, each 6 by 6 view pixels at every scale, listed in Handle order
        // as the indexing below relies on.
        QCOMPARE(handles.size(), 8);
        for (const QRect& handle : handles)
            QCOMPARE(handle.size(), QSize(6, 6));
        const QRect corner =
            GrabHandles::handleRect(stage->toView(tent->geometry), Handle::BottomRight);
        QCOMPARE(handles[int(Handle::BottomRight)], corner);
        // Its last pixel: at 10 % the tent is 9 pixels wide and the middle
        // handles, above the corners, cover the rest.
        const QPoint grip = corner.bottomRight();
        move(grip);
        QCOMPARE(stage->cursor().shape(), Qt::SizeFDiagCursor);
        // by is in view pixels and must end inside the viewport. The tent grows by step layout
        // pixels both ways.
        const QPoint by(qRound(step * scale), qRound(step * scale));
        QVERIFY(stage->viewport().contains(grip + by));
        drag(grip, grip + by);
        QCOMPARE(tent->geometry, QRect(40, 40, 48 + step, 32 + step));
    }

    void keysWheelAndControlZoom()
    {
        addTent(QRect(3000, 2400, 51, 45));
        focusStage();
        QToolButton* control = form->zoomButton;
        // The control starts at 100% and sits below the redo button.
        QCOMPARE(control->text(), QStringLiteral("100%"));
        QCOMPARE(control->accessibleName(), QStringLiteral("Zoom 100%"));
        QVERIFY(control->geometry().top() > form->redoButton->geometry().bottom());
        // Ctrl+= and Ctrl+- step the zoom by 25 points here: 100 to 125, then back to 100 and on
        // to 75.
        key(Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(stage->zoomPercent(), 125);
        key(Qt::Key_Minus, Qt::ControlModifier);
        key(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(stage->zoomPercent(), 75);
        QCOMPARE(control->text(), QStringLiteral("75%"));
        QCOMPARE(control->accessibleName(), QStringLiteral("Zoom 75%"));
        key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(stage->transform(), ViewTransform());
        // The wheel with Ctrl zooms about the pointer: the layout point under it stays.
        const QPoint pointer(300, 200);
        // Taken at the default view, before two wheel notches take the zoom from 100 to 150.
        const QPointF under = stage->transform().toLayout(QPointF(pointer));
        wheel(pointer, {0, 120}, Qt::ControlModifier);
        wheel(pointer, {0, 120}, Qt::ControlModifier);
        QCOMPARE(stage->zoomPercent(), 150);
        QCOMPARE(stage->transform().toLayout(QPointF(pointer)), under);
        // Down to 10 % and no further; up to 800 % and no further.
        for (int i = 0; i < 20; ++i)
            key(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(stage->zoomPercent(), 10);
        for (int i = 0; i < 20; ++i)
            key(Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(stage->zoomPercent(), 800);
        // Fit: the whole campsite in the view.
        key(Qt::Key_9, Qt::ControlModifier);
        // The fitted rect is shrunk by one pixel at the right and bottom, so a campsite reaching
        // exactly to the viewport's edge still counts as inside.
        QVERIFY(stage->viewport().contains(
            stage->toView(stage->campsiteRect()).adjusted(0, 0, -1, -1)));
        QVERIFY(stage->zoomPercent() < 100);
        // Export and print show the camp ground as at start, whatever the view.
        key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(stage->transform(), ViewTransform());
    }

    void scrollBarsWheelAndPanReachAFarObject()
    {
        // No scroll bar is visible while the layout is empty; the far tent brings two.
        QVERIFY(!stage->findChild<QScrollBar*>() || !stage->findChild<QScrollBar*>()->isVisible());
        CampsiteObject* far = addTent(QRect(3000, 2400, 51, 45));
        const QList<QScrollBar*> bars = stage->findChildren<QScrollBar*>();
        QCOMPARE(bars.size(), 2);
        for (QScrollBar* bar : bars)
            QVERIFY(bar->isVisible());
        form->Dsn8Register1->setDesignMode(true);
        // The middle button pans, also in design mode, selecting nothing.
        press({300, 300}, {}, Qt::MiddleButton);
        move({250, 280}, Qt::MiddleButton);
        QTest::mouseRelease(stage, Qt::MiddleButton, {}, {250, 280});
        // The pointer went 50 left and 20 up, so the view's origin moved 50 right and 20 down:
        // panning drags the content with the pointer.
        QCOMPARE(stage->transform().origin, QPointF(50, 20));
        QVERIFY(document->selectedObjects().isEmpty());
        // The wheel scrolls down, with Shift sideways.
        for (int i = 0; i < 100 && !stage->viewport().contains(stage->toView(far->geometry)); ++i)
            wheel({200, 200}, {0, -120});
        QVERIFY(stage->transform().origin.y() > 20);
        QCOMPARE(stage->transform().origin.x(), 50.0);
        for (int i = 0; i < 100 && !stage->viewport().contains(stage->toView(far->geometry)); ++i)
            wheel({200, 200}, {0, -120}, Qt::ShiftModifier);
        QVERIFY(stage->viewport().contains(stage->toView(far->geometry)));
        // A click on it selects it, a drag moves it by whole grid steps.
        const QPoint at = stage->toView(far->geometry).center();
        click(at);
        QCOMPARE(document->selectedObjects(), QList<CampsiteObject*>({far}));
        drag(at, at + QPoint(-16, 8));
        // At the default zoom view and layout pixels match, so dragging 16 left and 8 down gives
        // 2984, 2408 in the file.
        QCOMPARE(savedRects(), QList<QRect>({QRect(2984, 2408, 51, 45)}));
    }

    void pasteBringsObjectsIntoTheVisiblePartOfTheArea()
    {
        CampsiteObject* tent = addTent(QRect(8, 8, 51, 45));
        form->Dsn8Register1->setDesignMode(true);
        document->setSelection({tent});
        LayoutTransfer(*document).copy();
        document->clearSelection();
        stage->zoomTo(4.0, QPointF(0, 0));
        // Zoomed to 400 % and scrolled by 800, 480 view pixels, the visible area starts at layout
        // point 200, 120.
        stage->scrollByView(QPointF(200, 120) * 4.0);
        QCOMPARE(stage->visibleArea().topLeft(), QPoint(200, 120));
        focusStage();
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(document->objects().size(), 2);
        // The copy lands at the visible area's top-left and keeps its size, next to the original.
        QCOMPARE(document->objects().last()->geometry, QRect(200, 120, 51, 45));
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
