// The campsite window as an editor: undo and redo of every change, the
// question before unsaved work is dropped, and the keyboard of design mode.
// Keys go where a user's keys go: to the focused widget of the active window.
#include "campsite/Unit1.h"
#include "campsite/arrowbutton.h"
#include "campsite/core/campsiteclipboard.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/core/campsitestream.h"
#include "campsite/core/objectstreamwriter.h"
#include "campsite/dsn8register.h"
#include "campsite/dsnbutton.h"
#include "campsite/dsninspector.h"
#include "campsite/dsnstage.h"
#include "campsite/dsnswitch.h"
#include "campsite/inspectorfm.h"
#include "tests/campsite/campsitewindow.h"
#include "tests/support/scripteddialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <climits>

Q_DECLARE_METATYPE(Dialogs::SaveChanges)
Q_DECLARE_METATYPE(StoredRect)

namespace {

/// A campsite file of images without pictures, written here, not by the program:
/// each rectangle is left, top, width and height exactly as given.
QByteArray imagesFile(const QList<StoredRect>& rects)
{
    ObjectStreamWriter writer;
    int number = 0;
    for (const StoredRect& rect : rects) {
        writer.writeSignature();
        writer.writeShortString(QStringLiteral("TImage"));
        writer.writeShortString(QStringLiteral("Image%1").arg(++number));
        const std::pair<const char*, qint32> properties[] = {
            {"Left", rect.left}, {"Top", rect.top}, {"Width", rect.width}, {"Height", rect.height}};
        for (const auto& [name, value] : properties) {
            writer.writePropertyName(QLatin1String(name));
            writer.writeInteger(value);
        }
        writer.writeEndOfList();
        writer.writeEndOfList();
    }
    writer.writeEndOfList();
    return writer.takeData();
}

} // namespace

class TestEditing : public QObject, public CampsiteWindow {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;
    QTemporaryDir folder;

    /// The campsite as its file holds it.
    QByteArray bytes() const { return CampsiteStream::write(document->layout().constObjects()); }
    /// Makes the campsite window the active one and clicks the layout area at
    /// \a at, which gives it the keyboard focus.
    void clickStage(QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        click(at, modifiers);
        QCOMPARE(QApplication::focusWidget(), stage);
    }
    /// Types \a text for \a property in the inspector and presses Enter.
    void enterInInspector(const QString& property, const QString& text)
    {
        TInspectorFm* inspector = form->DsnInspector1->form();
        inspector->activateWindow();
        QTRY_VERIFY(inspector->isActiveWindow());
        clickValueCell(property);
        QCOMPARE(QApplication::focusWidget(), inspector->editBox());
        key(Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), text);
        key(Qt::Key_Return);
    }

private slots:
    void init()
    {
        QGuiApplication::clipboard()->clear();
        dialogs = std::make_unique<ScriptedDialogs>();
        openWindow();
        designMode(true);
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
    }
    void cleanup()
    {
        // Closing asks nothing once the campsite counts as saved.
        document->markSaved(document->fileName());
        form.reset();
        dialogs.reset();
    }

    void undoAndRedoEachAction_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("undoText");
        QTest::newRow("place") << "place"
                               << "Undo Place Image2";
        QTest::newRow("move, one step per drag") << "move"
                                                 << "Undo Move 2 objects";
        QTest::newRow("resize") << "resize"
                                << "Undo Resize Image1";
        QTest::newRow("delete") << "delete"
                                << "Undo Delete 2 objects";
        QTest::newRow("inspector edit") << "edit"
                                        << "Undo Set Caption of Label2";
        QTest::newRow("paste, with its renaming") << "paste"
                                                  << "Undo Paste 2 objects";
        QTest::newRow("cut") << "cut"
                             << "Undo Cut Image1";
    }
    void undoAndRedoEachAction()
    {
        QFETCH(QString, action);
        QFETCH(QString, undoText);
        place(form->DsnButton1, {40, 40}, {88, 72}); // Image1 at (40, 40), 48 x 32
        place(form->DsnButton6, {40, 120}, {88, 136});
        const QByteArray before = bytes();
        const int steps = document->undoStack()->count();

        if (action == "place") {
            place(form->DsnButton2, {200, 200}, {240, 240});
        } else if (action == "move") {
            drag({8, 8}, {200, 200}); // a band over both
            press({50, 50});
            for (int x = 60; x <= 130; x += 10)
                move({x, 50}, Qt::LeftButton);
            release({130, 50});
        } else if (action == "resize") {
            click({50, 50});
            drag({86, 70}, {103, 90}); // the bottom-right handle
        } else if (action == "delete") {
            drag({8, 8}, {200, 200});
            key(Qt::Key_Delete);
        } else if (action == "edit") {
            click({50, 125});
            enterInInspector("Caption", "Flagpole");
        } else if (action == "paste") {
            drag({8, 8}, {200, 200});
            key(Qt::Key_C, Qt::ControlModifier);
            click({400, 400});
            key(Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(document->layout().objectNames(),
                     QStringList({"Image1", "Label2", "Image2", "Label3"}));
        } else if (action == "cut") {
            click({50, 50});
            key(Qt::Key_X, Qt::ControlModifier);
        }
        const QByteArray after = bytes();
        QVERIFY(after != before);
        QCOMPARE(document->undoStack()->count(), steps + 1);
        QCOMPARE(form->undoButton->toolTip(), undoText);

        clickStage({500, 440});
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(bytes(), before);
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(bytes(), after);
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(bytes(), before);
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(bytes(), after);
        // The buttons do the same, and say what they do.
        QTest::mouseClick(form->undoButton, Qt::LeftButton);
        QCOMPARE(bytes(), before);
        QCOMPARE(form->redoButton->toolTip(), "Redo" + undoText.mid(4));
        QTest::mouseClick(form->redoButton, Qt::LeftButton);
        QCOMPARE(bytes(), after);
    }

    void undoGoesBackAsFarAsTheFirstStep()
    {
        QVERIFY(!form->undoButton->isEnabled());
        CampsiteObject* tent = place(form->DsnButton1, {40, 40}, {88, 72});
        for (int i = 0; i < 30; ++i) {
            const QPoint at = tent->geometry.topLeft() + QPoint(4, 4);
            drag(at, at + QPoint(8, 0));
        }
        QCOMPARE(tent->geometry.x(), 40 + 30 * 8);
        QVERIFY(form->isWindowModified());
        clickStage({500, 440});
        for (int i = 0; i < 31; ++i)
            key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(document->objects().isEmpty());
        QVERIFY(!form->isWindowModified());
        QVERIFY(!form->undoButton->isEnabled());
        // Outside design mode the keys and buttons undo nothing.
        designMode(false);
        QVERIFY(!form->redoButton->isEnabled());
        clickStage({500, 440});
        key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(document->objects().isEmpty());
    }

    void closingAsksBeforeDroppingChanges_data()
    {
        QTest::addColumn<Dialogs::SaveChanges>("answer");
        QTest::addColumn<QString>("saveAs"); // empty: the save dialog is cancelled
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << Dialogs::SaveChanges::Cancel << "" << false << false;
        QTest::newRow("discard") << Dialogs::SaveChanges::Discard << "" << true << false;
        QTest::newRow("save") << Dialogs::SaveChanges::Save << "camp.gnd" << true << true;
        QTest::newRow("save, dialog cancelled")
            << Dialogs::SaveChanges::Save << "" << false << false;
        QTest::newRow("save that fails")
            << Dialogs::SaveChanges::Save << "no folder/camp.gnd" << false << false;
    }
    void closingAsksBeforeDroppingChanges()
    {
        QFETCH(Dialogs::SaveChanges, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        place(form->DsnButton1, {40, 40}, {88, 72});
        const QByteArray layout = bytes();
        dialogs->saveChangesAnswers.push_back(answer);
        if (!saveAs.isEmpty())
            dialogs->saveAnswers.push_back(folder.filePath(saveAs));
        QCOMPARE(form->close(), closes);
        QCOMPARE(dialogs->saveChangesQuestions.size(), 1);
        QCOMPARE(dialogs->saveChangesQuestions[0].text, "Save changes to the campsite?");
        QCOMPARE(dialogs->saveChangesQuestions[0].caption, "Tentwise");
        QCOMPARE(form->isVisible(), !closes);
        QCOMPARE(bytes(), layout);
        QFile file(saveAs.isEmpty() ? QString() : folder.filePath(saveAs));
        QCOMPARE(QFileInfo(file).isFile(), saved);
        if (saved) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), layout);
            QVERIFY(!form->isWindowModified());
        }
        if (saveAs.contains("no folder"))
            QCOMPARE(dialogs->messages.size(), 1); // the failure was reported
        // Once saved (or with nothing changed) closing asks nothing.
        document->markSaved({});
        QVERIFY(form->close());
        QCOMPARE(dialogs->saveChangesQuestions.size(), 1);
    }

    void openAsksFirstAndStartsANewHistory()
    {
        place(form->DsnButton1, {40, 40}, {88, 72});
        const QString fileName = folder.filePath("other.gnd");
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(CampsiteStream::write({}));
        file.close();

        // Cancel: no open dialog, nothing changes.
        dialogs->openAnswers.push_back(fileName);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(dialogs->saveChangesQuestions.size(), 1);
        QVERIFY(dialogs->openRequests.isEmpty());
        QCOMPARE(document->objects().size(), 1);
        QVERIFY(form->isWindowModified());

        // Discard, and an open dialog that is cancelled: nothing changes either.
        dialogs->openAnswers.clear();
        dialogs->saveChangesAnswers.push_back(Dialogs::SaveChanges::Discard);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(dialogs->openRequests.size(), 1);
        QCOMPARE(document->objects().size(), 1);
        QVERIFY(document->undoStack()->canUndo());
        QVERIFY(form->isWindowModified());

        // Discard and open: a new history, nothing changed.
        dialogs->saveChangesAnswers.push_back(Dialogs::SaveChanges::Discard);
        dialogs->openAnswers.push_back(fileName);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QVERIFY(document->objects().isEmpty());
        QVERIFY(!document->undoStack()->canUndo());
        QVERIFY(!form->isWindowModified());
        QCOMPARE(document->fileName(), fileName);
        // Nothing changed since: Open asks nothing.
        dialogs->openAnswers.push_back(fileName);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(dialogs->saveChangesQuestions.size(), 3);
    }

    void ctrlASelectsEvenObjectsThatCannotBeSeen()
    {
        place(form->DsnButton1, {40, 40}, {88, 72});
        CampsiteObject* hidden = place(form->DsnButton2, {200, 40}, {248, 72});
        enterInInspector("Width", "-24");
        QCOMPARE(hidden->geometry.width(), -24);
        clickStage({400, 400});
        QVERIFY(document->selectedObjects().isEmpty());
        key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(selectedNames(), QStringList({"Image1", "Image2"}));
        // Alone, it shows in the inspector, and can be given a size again.
        clickStage({50, 50});
        key(Qt::Key_A, Qt::ControlModifier);
        clickStage({50, 50}, Qt::ShiftModifier);
        QCOMPARE(selectedNames(), QStringList({"Image2"}));
        QCOMPARE(form->DsnInspector1->form()->grid()->item(3, 1)->text(), "-24");
        enterInInspector("Width", "48");
        QCOMPARE(hidden->geometry.width(), 48);
    }

    void arrowKeysMoveTheSelectionAsAWhole()
    {
        CampsiteObject* a = place(form->DsnButton1, {40, 40}, {88, 72});
        CampsiteObject* b = place(form->DsnButton2, {120, 40}, {168, 72});
        a->geometry.moveTo(41, 43); // off the grid: the offset stays
        clickStage({8, 8});
        key(Qt::Key_A, Qt::ControlModifier);
        const int steps = document->undoStack()->count();
        key(Qt::Key_Right);
        key(Qt::Key_Down);
        key(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(a->geometry.topLeft(), QPoint(48, 51));
        QCOMPARE(b->geometry.topLeft(), QPoint(127, 48));
        QCOMPARE(document->undoStack()->count(), steps + 3);
        QCOMPARE(form->undoButton->toolTip(), "Undo Move 2 objects");
        // Up to the area's edge, not beyond: the bounding rectangle's top is
        // 48, so six steps up bring it to 0, and further ones do nothing.
        for (int i = 0; i < 8; ++i)
            key(Qt::Key_Up);
        QCOMPARE(b->geometry.top(), 0);
        QCOMPARE(a->geometry.top(), 3);
        // To the right edge: b's right edge ends at the area's width.
        for (int i = 0; i < 70; ++i)
            key(Qt::Key_Right);
        QCOMPARE(b->geometry.x() + b->geometry.width(), stage->width());
        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(b->geometry.x() + b->geometry.width() < stage->width());
    }

    void escapePutsBackWhatThePressChanged()
    {
        CampsiteObject* a = place(form->DsnButton1, {40, 40}, {88, 72});
        CampsiteObject* b = place(form->DsnButton2, {120, 40}, {168, 72});
        const QByteArray before = bytes();
        clickStage({130, 50}); // b selected
        // A move of a, whose press selected it: back to b alone, nothing moved.
        press({50, 50});
        move({150, 150}, Qt::LeftButton);
        QCOMPARE(selectedNames(), QStringList({"Image1"}));
        key(Qt::Key_Escape);
        release({150, 150});
        QCOMPARE(selectedNames(), QStringList({"Image2"}));
        QCOMPARE(bytes(), before);
        // A resize of b by its handle.
        press({166, 70});
        move({250, 250}, Qt::LeftButton);
        key(Qt::Key_Escape);
        release({250, 250});
        QCOMPARE(b->geometry, QRect(120, 40, 48, 32));
        // A band over both.
        press({8, 8});
        move({300, 300}, Qt::LeftButton);
        key(Qt::Key_Escape);
        release({300, 300});
        QCOMPARE(selectedNames(), QStringList({"Image2"}));
        // A placement: nothing placed, the palette button still down.
        QTest::mouseClick(form->DsnButton3, Qt::LeftButton);
        press({300, 300});
        move({350, 350}, Qt::LeftButton);
        QCOMPARE(stage->grab().toImage().pixelColor(344, 320), QColor(128, 128, 128));
        key(Qt::Key_Escape);
        release({350, 350});
        QCOMPARE(bytes(), before);
        QCOMPARE(a->geometry, QRect(40, 40, 48, 32));
        QCOMPARE(stage->grab().toImage().pixelColor(344, 320), QColor(0, 255, 0)); // no outline
        QVERIFY(form->DsnButton3->isChecked());
        QVERIFY(form->Dsn8Register1->chosenTemplate());
    }

    void emptyLabelKeepsAReachableOutline()
    {
        CampsiteObject* label = place(form->DsnButton6, {40, 120}, {88, 136});
        enterInInspector("Caption", "");
        QCOMPARE(label->geometry.width(), 0);
        clickStage({400, 400});
        QVERIFY(document->selectedObjects().isEmpty());
        // Its dotted outline shows where it can be taken.
        const QImage picture = stage->grab().toImage();
        int dots = 0;
        for (int x = 40; x < 40 + CampsiteLayout::kEmptyLabelSize.width(); ++x)
            dots += picture.pixelColor(x, 120) == QColor(Qt::black);
        QVERIFY(dots >= 4);
        clickStage({44, 124});
        QCOMPARE(selectedNames(), QStringList({"Label2"}));
        enterInInspector("Caption", "Gate");
        QVERIFY(label->geometry.width() > 0);
    }

    // An object's own left, top, width and height are any 32-bit values. A move
    // changes left and top only, in 64 bits, and stops at the 32-bit limit (the
    // whole selection with it); the inspector stores what is typed; undo gives
    // back the file as it was. What is drawn is brought within 2^29 meanwhile.
    void extremeRectanglesKeepTheirValues_data()
    {
        QTest::addColumn<StoredRect>("stored");
        QTest::addColumn<QString>("action");
        QTest::addColumn<StoredRect>("expected");
        struct Case {
            const char* name;
            StoredRect stored;
        };
        const Case cases[] = {
            {"widest", {10, 10, INT_MAX, 20}},
            {"wide, tall, at the top", {10, INT_MIN, INT_MAX, INT_MAX}},
            {"far right", {INT_MAX, 10, 20, 20}},
            {"far left and up", {INT_MIN, INT_MIN, 20, 20}},
            {"negative size", {100, 100, -1, INT_MIN}},
        };
        for (const Case& c : cases) {
            const StoredRect r = c.stored;
            // Shift and an arrow move by one pixel, never further out of the area
            // than the object already is (a drawn edge at 2^29 is beyond it).
            const bool outLeft = r.left <= 0;
            const bool outRight = qint64(r.left) + std::max(0, r.width) >= 539;
            const bool outUp = r.top <= 0;
            const auto row = [&](const char* action, StoredRect expected) {
                QTest::addRow("%s, %s", c.name, action)
                    << r << QString::fromLatin1(action) << expected;
            };
            row("left", {outLeft ? r.left : r.left - 1, r.top, r.width, r.height});
            row("right", {outRight ? r.left : r.left + 1, r.top, r.width, r.height});
            row("up", {r.left, outUp ? r.top : r.top - 1, r.width, r.height});
            row("down", {r.left, r.top + 1, r.width, r.height});
            // Dragged by (16, 8) together with a visible image: a move that would
            // pass the 32-bit limit goes only as far as the limit.
            const qint32 dx = qint32(std::min<qint64>(16, qint64(INT_MAX) - r.left));
            row("drag", {r.left + dx, r.top + 8, r.width, r.height});
            row("Left 2147483647", {INT_MAX, r.top, r.width, r.height});
            row("Left 536870849", {536870849, r.top, r.width, r.height});
            row("Height -2147483648", {r.left, r.top, r.width, INT_MIN});
        }
    }
    void extremeRectanglesKeepTheirValues()
    {
        QFETCH(StoredRect, stored);
        QFETCH(QString, action);
        QFETCH(StoredRect, expected);
        const bool drag = action == "drag";
        const StoredRect helper{100, 100, 40, 40};
        const QByteArray original = drag ? imagesFile({stored, helper}) : imagesFile({stored});
        const QString fileName = folder.filePath(QStringLiteral("extreme.gnd"));
        const QString savedName = folder.filePath(QStringLiteral("saved.gnd"));
        const auto write = [](const QString& name, const QByteArray& bytes) {
            QFile file(name);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        const auto saveAndRead = [&] {
            QFile::remove(savedName);
            dialogs->saveAnswers.push_back(savedName);
            QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
            QFile file(savedName);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QVERIFY(write(fileName, original));
        dialogs->openAnswers.push_back(fileName);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(document->objects().size(), drag ? 2 : 1);

        clickStage({500, 440});
        key(Qt::Key_A, Qt::ControlModifier);
        if (action == "left")
            key(Qt::Key_Left, Qt::ShiftModifier);
        else if (action == "right")
            key(Qt::Key_Right, Qt::ShiftModifier);
        else if (action == "up")
            key(Qt::Key_Up, Qt::ShiftModifier);
        else if (action == "down")
            key(Qt::Key_Down, Qt::ShiftModifier);
        else if (drag)
            StageMouse::drag({120, 120}, {136, 128});
        else
            enterInInspector(action.section(' ', 0, 0), action.section(' ', 1));
        QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->messages.value(0).text));

        const QByteArray saved = saveAndRead();
        if (drag) {
            const qint32 dx = expected.left - stored.left;
            QCOMPARE(saved, imagesFile({expected, {helper.left + dx, 108, 40, 40}}));
        } else {
            QCOMPARE(saved, imagesFile({expected}));
        }
        if (expected == stored)
            return;
        QTest::mouseClick(form->undoButton, Qt::LeftButton);
        QCOMPARE(saveAndRead(), original);
    }
};

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
