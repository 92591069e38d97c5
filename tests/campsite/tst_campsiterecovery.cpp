// The campsite's recovery copy: each kind of change is kept within a few
// seconds, and a run that ends without saving (a kill, a logout) leaves it for
// the next start, which offers it; Recover gives back the same campsite bytes.
// An instance "ends" here by dropping its recovery store without the close
// path, which frees the lock as a killed instance's death does
// (tst_recoverystore kills a real one; e2e/recovery.sh kills the program).
#include "campsite/Unit1.h"
#include "campsite/core/campsitedocument.h"
#include "campsite/core/campsiterecovery.h"
#include "campsite/core/campsitestream.h"
#include "campsite/dsn8register.h"
#include "campsite/dsnbutton.h"
#include "campsite/dsninspector.h"
#include "campsite/dsnstage.h"
#include "campsite/dsnswitch.h"
#include "campsite/inspectorfm.h"
#include "campsite/layouttransfer.h"
#include "tests/support/filecontents.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/stagemouse.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

class TestCampsiteRecovery : public QObject, public StageMouse {
    Q_OBJECT

    QTemporaryDir state;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<CampsiteRecovery> recovery;

    QString folder() const { return state.filePath(QStringLiteral("pitchgrid")); }
    QByteArray bytes() const { return CampsiteStream::write(document->layout().constObjects()); }
    QStringList copies() const
    {
        return QDir(folder()).entryList({QStringLiteral("*.recovery")}, QDir::Files);
    }
    /// Whether this instance's copy holds \a campsite.
    bool copyHolds(const QByteArray& campsite) const
    {
        const QString path = recovery->store().path();
        if (path.isEmpty() || !QFile::exists(path))
            return false;
        const auto content = CampsiteRecovery::decode(fileContents(path));
        return content && content->campsite == campsite;
    }

    /// Starts an instance as the program does: the window, its recovery, the offer.
    bool start()
    {
        form = std::make_unique<TForm1>();
        recovery = std::make_unique<CampsiteRecovery>(*form->document(), folder());
        const bool recovered = offerCampsiteRecovery(*recovery, *form->document());
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            return false;
        stage = form->DsnStage1;
        document = form->document();
        return recovered;
    }
    /// The instance ends without its close path.
    void end()
    {
        recovery.reset();
        document->markSaved(document->fileName()); // a window that asks nothing on going
        form.reset();
    }
    void designMode()
    {
        if (!form->DsnSwitch1->isChecked())
            QTest::mouseClick(form->DsnSwitch1, Qt::LeftButton);
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
    }
    void enterInInspector(const QString& property, const QString& text)
    {
        TInspectorFm* inspector = form->DsnInspector1->form();
        inspector->activateWindow();
        QTRY_VERIFY(inspector->isActiveWindow());
        QTableWidget* grid = inspector->grid();
        const auto found = grid->findItems(property, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        const QRect cell = grid->visualItemRect(grid->item(found.first()->row(), 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        key(Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), text);
        key(Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(state.isValid());
        QApplication::setApplicationName(QStringLiteral("Tentwise"));
    }
    void init()
    {
        QDir(folder()).removeRecursively();
        QGuiApplication::clipboard()->clear();
        dialogs = std::make_unique<ScriptedDialogs>();
    }
    void cleanup()
    {
        if (form)
            end();
        dialogs.reset();
    }

    void eachChangeIsRecoveredAfterTheRunEnds_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("place") << "place"
                               << "";
        QTest::newRow("move") << "move"
                              << "";
        QTest::newRow("inspector edit") << "edit"
                                        << "";
        QTest::newRow("paste") << "paste"
                               << "";
        QTest::newRow("a change after a save keeps its file name") << "place"
                                                                   << "camp.gnd";
    }
    void eachChangeIsRecoveredAfterTheRunEnds()
    {
        QFETCH(QString, action);
        QFETCH(QString, fileName);
        QVERIFY(!start());
        designMode();
        place(form->DsnButton1, {40, 40}, {88, 72});
        place(form->DsnButton6, {40, 120}, {88, 136});
        const QString saved = fileName.isEmpty() ? QString() : state.filePath(fileName);
        if (!saved.isEmpty()) {
            LayoutTransfer(*document).save(saved);
            QVERIFY(!document->isModified());
        }
        if (action == "place") {
            place(form->DsnButton2, {200, 200}, {240, 240});
        } else if (action == "move") {
            drag({50, 50}, {150, 90});
        } else if (action == "edit") {
            click({50, 125});
            enterInInspector("Caption", "Flagpole");
        } else if (action == "paste") {
            drag({8, 8}, {200, 200});
            form->activateWindow();
            QTRY_VERIFY(form->isActiveWindow());
            key(Qt::Key_C, Qt::ControlModifier);
            click({400, 400});
            key(Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(document->layout().size(), 4);
        }
        QVERIFY(document->isModified());
        const QByteArray expected = bytes();
        QTRY_VERIFY_WITH_TIMEOUT(copyHolds(expected), 20000);
        end();

        dialogs->recoverAnswers = {Dialogs::Recovery::Recover};
        QVERIFY(start());
        QCOMPARE(dialogs->recoverQuestions.size(), 1);
        QVERIFY(dialogs->recoverQuestions[0].text.startsWith("Recover the unsaved campsite from "));
        QVERIFY(dialogs->recoverQuestions[0].text.endsWith('?'));
        QCOMPARE(document->fileName(), saved);
        QVERIFY(document->isModified());
        QVERIFY(form->isWindowModified());
        QCOMPARE(bytes(), expected);
        // Saved, the campsite's file holds the bytes of the run that ended, and no copy is left.
        const QString out = state.filePath(QStringLiteral("out.gnd"));
        LayoutTransfer(*document).save(out);
        QCOMPARE(fileContents(out), expected);
        QTRY_VERIFY(copies().isEmpty());
    }

    void discardDeletesTheCopyAndLaterKeepsIt()
    {
        QVERIFY(!start());
        designMode();
        place(form->DsnButton1, {40, 40}, {88, 72});
        QTRY_VERIFY_WITH_TIMEOUT(copyHolds(bytes()), 20000);
        end();

        QVERIFY(!start()); // the box closed: asked, nothing recovered, the copy stays
        QCOMPARE(dialogs->recoverQuestions.size(), 1);
        QVERIFY(document->layout().isEmpty());
        QCOMPARE(copies().size(), 1);
        end();

        dialogs->recoverAnswers = {Dialogs::Recovery::Discard};
        QVERIFY(!start());
        QCOMPARE(dialogs->recoverQuestions.size(), 2);
        QVERIFY(copies().isEmpty());
        QVERIFY(!document->isModified());
        end();
        QVERIFY(!start());
        QCOMPARE(dialogs->recoverQuestions.size(), 2); // nothing left to ask about
    }

    void noCopyWithoutUnsavedChanges()
    {
        QVERIFY(!start());
        designMode();
        place(form->DsnButton1, {40, 40}, {88, 72});
        QTRY_VERIFY_WITH_TIMEOUT(copies().size() == 1, 20000);
        // Undone back to the state it started in, the campsite has nothing unsaved.
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        document->undoStack()->undo();
        QVERIFY(!document->isModified());
        QVERIFY(copies().isEmpty());
    }

    void twoInstancesEachRecoverTheirOwn()
    {
        // Two runs with different campsites end unsaved.
        QByteArray campsites[2];
        std::unique_ptr<TForm1> forms[2];
        std::unique_ptr<CampsiteRecovery> recoveries[2];
        for (int run = 0; run < 2; ++run) {
            QVERIFY(!start());
            designMode();
            for (int tent = 0; tent <= run; ++tent)
                place(form->DsnButton1, {40 + 80 * tent, 40}, {88 + 80 * tent, 72});
            campsites[run] = bytes();
            QTRY_VERIFY_WITH_TIMEOUT(copyHolds(campsites[run]), 20000);
            forms[run] = std::move(form);
            recoveries[run] = std::move(recovery);
        }
        // While both run, a third instance finds nothing to take.
        QVERIFY(!start());
        QVERIFY(dialogs->recoverQuestions.isEmpty());
        end();
        for (int run = 0; run < 2; ++run) {
            form = std::move(forms[run]);
            recovery = std::move(recoveries[run]);
            document = form->document();
            end();
        }

        // Two new instances, running together, recover one campsite each.
        dialogs->recoverAnswers = {Dialogs::Recovery::Recover, Dialogs::Recovery::Recover};
        QVERIFY(start());
        const QByteArray first = bytes();
        forms[0] = std::move(form);
        recoveries[0] = std::move(recovery);
        QVERIFY(start());
        const QByteArray second = bytes();
        QCOMPARE(QSet<QByteArray>({first, second}), QSet<QByteArray>({campsites[0], campsites[1]}));
        // A third finds both taken.
        std::unique_ptr<TForm1> third = std::move(form);
        std::unique_ptr<CampsiteRecovery> thirdRecovery = std::move(recovery);
        QVERIFY(!start());
        QCOMPARE(dialogs->recoverQuestions.size(), 2);
        end();
        form = std::move(third);
        recovery = std::move(thirdRecovery);
        document = form->document();
        end();
        form = std::move(forms[0]);
        recovery = std::move(recoveries[0]);
        document = form->document();
    }
};

QTEST_MAIN(TestCampsiteRecovery)
#include "tst_campsiterecovery.moc"
