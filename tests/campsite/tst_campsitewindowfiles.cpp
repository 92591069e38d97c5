// The campsite window's Open, Save, Copy, Cut and Paste, driven as a user
// would, with the file dialogs and message boxes answered by the test.
#include "campsite/Unit1.h"
#include "campsite/arrowbutton.h"
#include "campsite/core/campsiteclipboard.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/core/campsitestream.h"
#include "campsite/dsn8register.h"
#include "campsite/dsnbutton.h"
#include "campsite/dsninspector.h"
#include "campsite/dsnstage.h"
#include "campsite/dsnswitch.h"
#include "campsite/layouttransfer.h"
#include "common/errorreport.h"
#include "tests/campsite/campsitewindow.h"
#include "tests/campsite/hostilecampsites.h"
#include "tests/support/readlayout.h"
#include "tests/support/scripteddialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <sys/stat.h>

// Test fixture that is both the QObject whose private slots QTest runs as cases and a
// CampsiteWindow, whose form, stage, document and helpers such as place, click and designMode the
// cases drive; dialogs and folder are shared by every case in the run.
class TestCampsiteWindowFiles : public QObject, public CampsiteWindow {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;
    // QTemporaryDir deletes this directory when the fixture is destroyed, so files written in one
    // case are still on disk in later cases of the same run; each case therefore uses its own file
    // names.
    QTemporaryDir folder;

    // Sends Ctrl plus the key to the layout area, which is how the cases give Copy (C), Cut (X)
    // and Paste (V).
    void key(Qt::Key key) { QTest::keyClick(stage, key, Qt::ControlModifier); }
    // The answer is queued before the click because the Open button asks the scripted dialog while
    // the click is being handled; the returned text is the error box shown, and the cases treat an
    // empty string as no error.
    QString open(const QString& fileName)
    {
        dialogs->openAnswers.push_back(fileName);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        return lastMessage();
    }
    // Same order as open: queue the file name the Save dialog will return, then click Save, then
    // collect any error box.
    QString save(const QString& fileName)
    {
        dialogs->saveAnswers.push_back(fileName);
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        return lastMessage();
    }
    QString lastMessage() { return takeErrorBox(*dialogs); }
    // TEST_DATA_DIR is joined to the folder name by string-literal concatenation, so it must be
    // defined as a string literal when this file is compiled.
    QString fixturePath(const QString& name) const
    {
        return QStringLiteral(TEST_DATA_DIR "/campsite/") + name;
    }

private slots:
    // One window for all cases (creating one takes a while); each case starts
    // with an empty layout area, design mode off and fresh dialogs.
    void initTestCase() { openWindow(); }
    // The dialogs are replaced first so that answers or requests left from the previous case
    // cannot be consumed or counted in this one.
    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        designMode(false);
        document->replace(document->emptyLayout(), {});
        // Both dialogs offer the last name chosen in them, so their remembered names are cleared
        // to keep one case's choice out of the next case's requests.
        form->OpenDialog1.fileName.clear();
        form->SaveDialog1.fileName.clear();
        // An empty clipboard makes any paste in a case use only what that case copied or set.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { dialogs.reset(); }
    // The window lives for the whole run and is destroyed only here, after the last case.
    void cleanupTestCase() { form.reset(); }

    void savesAndOpensThroughTheDialogs()
    {
        designMode(true);
        place(form->DsnButton1, {100, 100}, {148, 140});
        place(form->DsnButton6, {32, 96}, {96, 144}); // Label2, placed at 64 x 48
        const QString fileName = folder.filePath("camp.gnd");
        // An empty result means Save raised no error box; the saved layout keeps both objects, and
        // the selection is emptied by the save.
        QCOMPARE(save(fileName), QString());
        QVERIFY(document->selectedObjects().isEmpty());
        QCOMPARE(dialogs->saveRequests.size(), 1);
        QCOMPARE(dialogs->saveRequests[0].filter, "Campsites (*.gnd)");
        QCOMPARE(dialogs->saveRequests[0].defaultSuffix, "gnd");

        // The saved file is read straight through CampsiteStream, outside the window's Open, so
        // the check covers what was written: the label is stored at its placed size, 96 - 32 by
        // 144 - 96, i.e. 64 x 48.
        ReadLayout saved{QStringList()};
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        CampsiteStream::read(file.readAll(), saved, CampsiteStream::Mode::Clipboard);
        QCOMPARE(saved.names(), QStringList({"Image1", "Label2"}));
        QCOMPARE(saved.at(1).geometry, QRect(32, 96, 64, 48));

        QCOMPARE(open(fileName), QString());
        QCOMPARE(dialogs->openRequests.size(), 1);
        QCOMPARE(dialogs->openRequests[0].filter, "Campsites (*.gnd)");
        QCOMPARE(dialogs->openRequests[0].defaultSuffix, "gnd");
        // The Open dialog itself does not insist that the file exists; a missing file is reported
        // by the window instead, as refusesFilesItCannotRead shows.
        QVERIFY(!dialogs->openRequests[0].mustExist);
        // Design mode was on before the open, so it is on again afterwards;
        // namesAndSkipsWhatItOpens checks the case where it was off.
        QVERIFY(form->Dsn8Register1->isDesignMode()); // back on after reading
        QVERIFY(document->selectedObjects().isEmpty());
        QCOMPARE(names(document->objects()), QStringList({"Image1", "Label2"}));
        // The label takes the size of its caption after loading.
        const QRect label = document->objects()[1]->geometry;
        QCOMPARE(label.topLeft(), QPoint(32, 96));
        QVERIFY(label.size() != QSize(64, 48));
        // Only the width is pinned to the caption's advance in the layout area's font; the top
        // left stays where the file put it.
        QCOMPARE(label.width(), QFontMetrics(stage->font()).horizontalAdvance("Label2"));

        // Each dialog offers the last name chosen in it.
        save(folder.filePath("other.gnd"));
        // Trace: Save was last given other.gnd and Open was last given fileName, so the third Save
        // offers other.gnd and the second Open offers fileName; the second Save offers fileName,
        // the name chosen in the first Save. The two dialogs keep separate memories.
        open(fileName);
        save(folder.filePath("third.gnd"));
        QCOMPARE(dialogs->saveRequests[1].fileName, fileName);
        QCOMPARE(dialogs->saveRequests[2].fileName, folder.filePath("other.gnd"));
        QCOMPARE(dialogs->openRequests[1].fileName, fileName);
    }

    void namesAndSkipsWhatItOpens()
    {
        // Design mode is off here, as init leaves it.
        QCOMPARE(open(fixturePath("trailing-bytes.gnd")), QString());
        QCOMPARE(names(document->objects()),
                 QStringList{"Label2"}); // the window's own label is Label1
        QCOMPARE(document->objects()[0]->caption(), "First");
        QCOMPARE(open(fixturePath("every-tag.gnd")), QString());
        QCOMPARE(names(document->objects()), QStringList({"Image1", "Label5"}));
        // Contrasts with the design-mode check in savesAndOpensThroughTheDialogs: the mode after a
        // load is the one it had before.
        QVERIFY(!form->Dsn8Register1->isDesignMode()); // it was off
    }

    // A file that cannot be opened or read to its end changes nothing: the
    // objects, the history and whether it changed stay, and design mode stays
    // on with its switch, palette and inspector.
    void refusesFilesItCannotRead()
    {
        designMode(true);
        place(form->DsnButton1, {100, 100}, {148, 140});
        // A zero-length file: it exists and can be opened, yet holds nothing to read.
        QFile empty(folder.filePath("empty.gnd"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        const QString missing = folder.filePath("missing.gnd");
        for (const QString& fileName : {missing, empty.fileName()}) {
            // The placed tent leaves the layout modified, so Open first asks whether to save the
            // changes; Discard is queued on every pass because the failed open keeps the layout
            // modified and the question comes again.
            dialogs->saveChangesAnswers.push_back(Dialogs::SaveChanges::Discard);
            QCOMPARE(open(fileName), fileName + " can not be read.");
            QCOMPARE(names(document->objects()), QStringList{"Image1"});
            QVERIFY(document->isModified());
            QVERIFY(document->undoStack()->canUndo());
            QVERIFY(form->Dsn8Register1->isDesignMode());
            QVERIFY(form->DsnSwitch1->isChecked());
            QVERIFY(form->DsnButton1->isEnabled() && form->ArrowButton1->isChecked());
            QVERIFY(form->DsnInspector1->form() && form->DsnInspector1->form()->isVisible());
        }
    }

    void cancelledOpenLeavesTheLayoutAsItWas()
    {
        designMode(true);
        place(form->DsnButton1, {100, 100}, {148, 140});
        QList<qsizetype> heard;
        const QString fileName = fixturePath("campsite.gnd");
        // The callback returns true to go on and false to cancel: with a total of 1000, reports of
        // 0 to 499 continue and the first report of 500 or more stops the load.
        LayoutTransfer(*document).load(fileName, [&](qsizetype read, qsizetype total) {
            heard.append(read);
            return read < total / 2;
        });
        // At least one report came before the cancel, so the load had started reading objects when
        // it was stopped.
        QVERIFY(!heard.isEmpty()); // cancelled after an object, before the end
        QCOMPARE(names(document->objects()), QStringList{"Image1"});
        QVERIFY(document->undoStack()->canUndo());
        QVERIFY(form->Dsn8Register1->isDesignMode());
        // A cancel is not an error: no message box is recorded.
        QCOMPARE(dialogs->messages.size(), 0);

        // A read that breaks off after some objects leaves the campsite as it was too.
        QFile whole(fileName);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile cut(folder.filePath("cut.gnd"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // Dropping the last 20 bytes makes the read fail partway through the file rather than at
        // its start.
        cut.write(whole.readAll().chopped(20));
        cut.close();
        dialogs->saveChangesAnswers.push_back(Dialogs::SaveChanges::Discard);
        QCOMPARE(open(cut.fileName()), cut.fileName() + " can not be read.");
        QCOMPARE(names(document->objects()), QStringList{"Image1"});
    }

    // Two rows run the same check: cancelling a slow Open and cancelling a slow Paste.
    void cancelInTheProgressDialogChangesNothing_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::newRow("open") << false;
        QTest::newRow("paste") << true;
    }
    void cancelInTheProgressDialogChangesNothing()
    {
        // A file or a clipboard block that takes seconds to read: its progress
        // dialog shows, and its Cancel button is clicked as soon as it does.
        QFETCH(bool, paste);
        // The argument 40 << 20 is 40 x 2^20 = 41,943,040, large enough that reading the stream
        // takes long enough for the progress dialog to show.
        const QByteArray stream = HostileCampsites::tinyLabels(40 << 20);
        const QString fileName = folder.filePath("many-labels.gnd");
        if (paste) {
            auto* data = new QMimeData;
            // QClipboard takes ownership of the QMimeData passed to setMimeData, so it is not
            // deleted here.
            data->setData("Dsn_ClipboardFormat", CampsiteClipboard::block(stream));
            QGuiApplication::clipboard()->setMimeData(data);
        } else {
            QFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(stream);
        }
        designMode(true);
        place(form->DsnButton1, {100, 100}, {148, 140});
        // The undo step count is taken after the placement, so any step added by the cancelled
        // read would show as a difference at the end.
        const int steps = document->undoStack()->count();
        bool clicked = false;
        // The read runs inside the click or key call below, so the search for the progress dialog
        // is done from a 10 ms timer whose timeouts are handled whenever events are processed
        // during that call.
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(widget);
                // The clicked flag keeps the handler from clicking a second time on later
                // timeouts.
                if (!progress || !progress->isVisible() || clicked)
                    continue;
                const auto buttons = progress->findChildren<QPushButton*>();
                // Only a dialog with this label and exactly one button labelled Cancel is clicked,
                // so no other progress dialog is taken for the reading one.
                if (progress->labelText() != "Reading the campsite..." || buttons.size() != 1 ||
                    buttons[0]->text() != "Cancel")
                    continue;
                clicked = true;
                QTest::mouseClick(buttons[0], Qt::LeftButton);
            }
        });
        watch.start();
        if (paste) {
            // pastesTwiceOverTheCopiedObject shows that a paste with a selection does nothing, so
            // the selection is emptied first.
            click({400, 400}); // nothing selected, so that the paste adds
            key(Qt::Key_V);
            QCOMPARE(lastMessage(), QString());
        } else {
            dialogs->saveChangesAnswers.push_back(Dialogs::SaveChanges::Discard);
            QCOMPARE(open(fileName), QString());
            // The cancelled file does not become the document's file name.
            QVERIFY(document->fileName().isEmpty());
        }
        watch.stop();
        QVERIFY(clicked);
        QCOMPARE(names(document->objects()), QStringList{"Image1"});
        QVERIFY(document->isModified());
        // An unchanged count shows the cancelled read left no undo step behind.
        QCOMPARE(document->undoStack()->count(), steps);
        QVERIFY(form->Dsn8Register1->isDesignMode());
    }

    void refusesANamedPipe()
    {
        // Through Open as from the command line: refused before it is opened, never waited on.
        const QString pipe = folder.filePath("pipe.gnd");
        // Opening a FIFO for reading blocks until a writer opens it, and no writer ever does, so
        // the case would hang if the window opened the pipe instead of refusing it.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(open(pipe), pipe + " can not be read.");
        // The second path goes through openCampsite directly, without the Open dialog; both must
        // give the same message.
        runHandler([&] { form->openCampsite(pipe); });
        QCOMPARE(lastMessage(), pipe + " can not be read.");
    }

    // A hint of megabytes shows a screenful when the pointer rests on its image.
    void showsAScreenfulOfALongHint()
    {
        const QString fileName = folder.filePath("hint.gnd");
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The argument 1 << 20 is 1,048,576, the hint length checked below.
        QVERIFY(file.write(HostileCampsites::longHint(1 << 20)) > 0);
        file.close();
        runHandler([&] { form->openCampsite(fileName); });
        QCOMPARE(document->objects().size(), 1);
        const QString hint = document->objects().front()->hint();
        QCOMPARE(hint.size(), 1 << 20);
        QHelpEvent rest(QEvent::ToolTip, QPoint(20, 20), stage->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(stage, &rest);
        // QTRY_VERIFY keeps polling and running events, because the tooltip may appear only after
        // the help event has been processed.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), screenfulOf(hint));
        // The shown text is the screenful of the hint, at most kScreenfulColumns + 1 characters
        // long, not the whole megabyte.
        QVERIFY(QToolTip::text().size() <= kScreenfulColumns + 1);
        QToolTip::hideText();
    }

    void reportsASaveThatFails()
    {
        // The "no folder" directory is never created, so the file cannot be created inside it.
        const QString fileName = folder.filePath("no folder/camp.gnd");
        QCOMPARE(save(fileName),
                 "Cannot create file \"" + fileName + "\". No such file or directory.");
    }

    void pastesTwiceOverTheCopiedObject()
    {
        designMode(true);
        CampsiteObject* tent = place(form->DsnButton1, {100, 100}, {148, 140});
        QCOMPARE(names(document->selectedObjects()), QStringList{"Image1"});
        key(Qt::Key_C);
        QVERIFY(CampsiteClipboard::hasObjects());
        // With the copied tent still selected, Paste does nothing; a click on empty ground first
        // is what lets the later pastes add.
        key(Qt::Key_V); // the selection is not empty: nothing
        QCOMPARE(document->objects().size(), 1);
        click({400, 400});
        key(Qt::Key_V);
        // The copy gets the next free number and becomes the only selected object.
        QCOMPARE(names(document->selectedObjects()), QStringList{"Image2"});
        click({400, 400});
        key(Qt::Key_V);
        QCOMPARE(names(document->objects()), QStringList({"Image1", "Image2", "Image3"}));
        QCOMPARE(names(document->selectedObjects()), QStringList{"Image3"});
        // Each copy lies exactly over the original, with the same geometry and the same picture.
        for (const CampsiteObject* copy : document->objects()) {
            QCOMPARE(copy->geometry, tent->geometry);
            QVERIFY(copy->picture == tent->picture);
        }
    }

    void cutsAndPastesBack()
    {
        designMode(true);
        place(form->DsnButton1, {100, 100}, {148, 140});
        // Cut removes the selected tent, which also leaves nothing selected, so the next Paste
        // adds it back.
        key(Qt::Key_X);
        QVERIFY(document->objects().isEmpty());
        key(Qt::Key_V);
        QCOMPARE(names(document->objects()), QStringList{"Image1"});
        designMode(false);
        click({400, 400});
        // Paste works only in design mode: the clipboard still holds the tent, yet nothing is
        // added.
        key(Qt::Key_V); // outside design mode: nothing
        QCOMPARE(document->objects().size(), 1);
    }

    void stopsAPasteAtDataItCannotRead()
    {
        auto* data = new QMimeData;
        QFile file(fixturePath("shape-between.gnd"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        data->setData("Dsn_ClipboardFormat", CampsiteClipboard::block(file.readAll()));
        QGuiApplication::clipboard()->setMimeData(data);
        designMode(true);
        // The layout is empty, so nothing is selected and the paste adds what it reads.
        key(Qt::Key_V);
        QCOMPARE(lastMessage(), "Class TShape not found.");
        // What was read before the unknown class stays pasted and selected; reading stops at the
        // error and its message is shown.
        QCOMPARE(names(document->objects()), QStringList{"Image1"});
        QCOMPARE(names(document->selectedObjects()), QStringList{"Image1"});
    }
};

// QTEST_MAIN creates the QApplication, then runs initTestCase, each case between init and cleanup,
// and finally cleanupTestCase.
QTEST_MAIN(TestCampsiteWindowFiles)
#include "tst_campsitewindowfiles.moc"
