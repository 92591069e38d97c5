// The wizard's recovery copy: a composed roster edited by hand, or scouts
// added, are kept within a few seconds; a run that ends without its close path
// (a kill, a logout) leaves them for the next start, which offers them, and
// Recover gives back the same roster text and lists. An instance "ends" here by
// dropping its recovery store, which frees the lock as a killed instance's
// death does (tst_recoverystore kills a real one).
#include "common/core/recoverystore.h"
#include "roster/core/rosterrecovery.h"
#include "roster/core/rtfwriter.h"
#include "roster/namelistbox.h"
#include "roster/notebook.h"
#include "roster/wizardrecovery.h"
#include "tests/support/filecontents.h"
#include "tests/support/rosterprogram.h"
#include "tests/support/scripteddialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

class TestWizardRecovery : public QObject {
    Q_OBJECT

    QTemporaryDir state;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<WizardRecovery> recovery;

    QString folder() const { return state.filePath(QStringLiteral("dutyroll")); }
    QStringList copies() const
    {
        return QDir(folder()).entryList({QStringLiteral("*.recovery")}, QDir::Files);
    }
    std::optional<RosterRecovery::Content> copy() const
    {
        const QString path = recovery->store().path();
        if (path.isEmpty())
            return std::nullopt;
        return RosterRecovery::decode(fileContents(path));
    }
    bool start()
    {
        startRosterProgram();
        recovery = std::make_unique<WizardRecovery>(*Form1, *rosterSettings, folder());
        const bool recovered = recovery->offer();
        Form1->show();
        return recovered;
    }
    void end()
    {
        recovery.reset();
        endRosterProgram();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(state.isValid());
        QApplication::setApplicationName(QStringLiteral("Patrolia"));
    }
    void init()
    {
        QDir(folder()).removeRecursively();
        dialogs = std::make_unique<ScriptedDialogs>();
    }
    void cleanup()
    {
        if (Form1)
            end();
        dialogs.reset();
    }

    void eachChangeIsRecoveredAfterTheRunEnds_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("an edit of the roster text") << "edit";
        QTest::newRow("scouts added") << "scouts";
    }
    void eachChangeIsRecoveredAfterTheRunEnds()
    {
        QFETCH(QString, action);
        QVERIFY(!start());
        dialogs->inputAnswers = {QStringLiteral("Kim"), QStringLiteral("Lee")};
        Form1->Notebook1->setPageIndex(2);
        QTest::mouseClick(Form1->SpeedButton3, Qt::LeftButton);
        QTest::mouseClick(Form1->SpeedButton3, Qt::LeftButton);
        Form1->dayBox(1)->setChecked(true);
        Form1->mealBox(0)->setChecked(true);
        if (action == "edit") {
            Form1->Notebook1->setPageIndex(3);
            QTest::mouseClick(Form1->SpeedButton12, Qt::LeftButton); // compose
            QCOMPARE(Form1->Notebook1->pageIndex(), 4);
            QTextEdit* editor = Form1->JvxRichEdit1;
            editor->setFocus();
            editor->moveCursor(QTextCursor::Start);
            QTest::keyClicks(editor, QStringLiteral("Bring a torch! "));
            QVERIFY(editor->toPlainText().startsWith("Bring a torch! "));
        }
        const QString text = Form1->JvxRichEdit1->toPlainText();
        const QByteArray rtf = RtfWriter::toRtf(*Form1->JvxRichEdit1->document());
        const QStringList patrol = Form1->ListBox1->entries();
        QCOMPARE(patrol, QStringList({"Kim", "Lee"}));
        // The copy holds the roster as "Save" writes it, and the lists.
        QTRY_VERIFY_WITH_TIMEOUT(
            copy() && copy()->patrol == patrol && (text.isEmpty() || copy()->rtf == rtf), 20000);
        end();

        dialogs->recoverAnswers = {Dialogs::Recovery::Recover};
        QVERIFY(start());
        QCOMPARE(dialogs->recoverQuestions.size(), 1);
        QVERIFY(dialogs->recoverQuestions[0].text.startsWith("Recover the unsaved roster from "));
        QCOMPARE(Form1->ListBox1->entries(), patrol);
        QCOMPARE(Form1->JvxRichEdit1->toPlainText(), text);
        QCOMPARE(RtfWriter::toRtf(*Form1->JvxRichEdit1->document()), rtf); // every style, too
        if (!text.isEmpty()) {
            QCOMPARE(Form1->Notebook1->pageIndex(), 4);
            QVERIFY(!Form1->JvxRichEdit1->document()->isUndoAvailable());
        }
    }

    void discardDeletesTheCopyAndNoWorkLeavesNone()
    {
        QVERIFY(!start());
        dialogs->inputAnswers = {QStringLiteral("Kim"), QStringLiteral("Lee")};
        Form1->Notebook1->setPageIndex(2);
        QTest::mouseClick(Form1->SpeedButton3, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(copies().size() == 1, 20000);
        // Emptied again, the lists hold nothing to recover.
        Form1->ListBox1->setCurrentRow(0);
        QTest::mouseClick(Form1->SpeedButton4, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(copies().isEmpty(), 20000);
        QTest::mouseClick(Form1->SpeedButton3, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(copies().size() == 1, 20000);
        end();

        dialogs->recoverAnswers = {Dialogs::Recovery::Discard};
        QVERIFY(!start());
        QCOMPARE(dialogs->recoverQuestions.size(), 1);
        QVERIFY(copies().isEmpty());
        QVERIFY(Form1->ListBox1->entries().isEmpty());
    }
};

QTEST_MAIN(TestWizardRecovery)
#include "tst_wizardrecovery.moc"
