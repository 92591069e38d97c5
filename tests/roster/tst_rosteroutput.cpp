// The wizard's output buttons: "Save this Document..." (BitBtn2) and
// "Print/Preview this document" (BitBtn1).
#include "roster/Unit2.h"
#include "roster/core/rosterdocument.h"
#include "roster/previewform.h"
#include "roster/previewprinter.h"
#include "roster/savedialog.h"
#include "tests/support/noprinter.h"
#include "tests/support/scripteddialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

// Each slot gets a fresh TForm1 from init, and cleanup deletes it, so one test's edits or
// remembered file name never reach the next.
class TestRosterOutput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The error box caption is checked against this name in
        // aSaveThatFailsIsReportedInTheErrorBox.
        QCoreApplication::setApplicationName(QStringLiteral("Patrolia"));
        withoutPrinters();
    }
    void init()
    {
        // The roster is a bold title followed by 120 plain lines, which is enough for the preview
        // to need at least two pages.
        Form1 = new TForm1;
        RosterDocument roster(Form1->JvxRichEdit1->document());
        roster.setStyle(RosterDocument::Bold);
        roster.appendLine(QStringLiteral("Trail Patrol Roster"));
        // Resetting to no style keeps the 120 lines plain, so only the title carries bold in the
        // saved RTF.
        roster.setStyle({});
        for (int i = 1; i <= 120; ++i)
            roster.appendLine(QStringLiteral("Snack %1: trail mix").arg(i));
    }
    void cleanup()
    {
        delete Form1;
        Form1 = nullptr;
    }

    void saveAsksOnceAndRemembersTheName()
    {
        // The dialogs answer in queue order: the first save dialog gets the name and the second
        // gets nullopt, which the second click treats as Cancel.
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("roster")); // no extension: none is added
        dialogs.saveAnswers.push_back(name);
        dialogs.saveAnswers.push_back(std::nullopt);
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        // One click opens one dialog. The empty defaultSuffix is why "roster" keeps no extension,
        // and the empty fileName shows that the first save proposes no name.
        QCOMPARE(dialogs.saveRequests.size(), 1);
        QCOMPARE(dialogs.saveRequests[0].filter, QStringLiteral("Rich Text (*.rtf)"));
        QCOMPARE(dialogs.saveRequests[0].defaultSuffix, QString());
        QCOMPARE(dialogs.saveRequests[0].fileName, QString());
        // Exactly one file exists afterwards, under exactly the name chosen, with nothing
        // appended.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("roster")});
        QFile saved(name);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray rtf = saved.readAll();
        QVERIFY(rtf.startsWith("{\\rtf1"));
        // The bold set in init reaches the RTF as a \b group around the title.
        QVERIFY(rtf.contains("\\b Trail Patrol Roster}"));
        saved.close();

        // Cancelled: the name is offered again, and nothing is written.
        QVERIFY(QFile::remove(name));
        // The file was removed just above, so the existence check after this click proves that
        // cancelling writes nothing.
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        QCOMPARE(dialogs.saveRequests.size(), 2);
        // The second dialog is pre-filled with the name chosen the first time.
        QCOMPARE(dialogs.saveRequests[1].fileName, name);
        QVERIFY(!QFile::exists(name));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void aSaveThatFailsIsReportedInTheErrorBox()
    {
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        // The "gone" folder is never created, so creating the file fails. The failure is shown in
        // a message box instead of escaping the click.
        const QString name = dir.filePath(QStringLiteral("gone/roster.rtf"));
        dialogs.saveAnswers.push_back(name);
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Patrolia"));
        // This text ends with a full stop that RtfWriter's own failure message lacks (see
        // aFileThatCannotBeCreatedIsReportedAndNothingIsLost), so the stop is added on the way to
        // the box.
        QCOMPARE(dialogs.messages[0].text,
                 QStringLiteral("Cannot create file \"%1\". No such file or directory.").arg(name));
    }

    void previewShowsTheDocumentAsEdited()
    {
        ScriptedDialogs dialogs;
        QString label;
        // The preview never waits for a user: the scripted answer reads the page label while the
        // dialog is up and rejects it, which closes it at once.
        dialogs.dialogAnswers.push_back([&](QDialog& dialog) {
            label = dynamic_cast<TPreviewForm&>(dialog).CurPageLabel->text();
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        // pageCount is read after the dialog has closed, so PreviewPrinter1 still holds the pages
        // it laid out.
        const int pages = Form1->PreviewPrinter1->pageCount();
        QVERIFY(pages >= 2);
        QCOMPARE(label, QStringLiteral("Page 1 of %1").arg(pages));

        // The user cuts the roster down to one line and previews again: the old pages are gone.
        QTextCursor cursor(Form1->JvxRichEdit1->document());
        // The cursor starts at the start of the document. NextBlock moves it to the second line,
        // and End with KeepAnchor selects everything after the title, which the insert replaces
        // with one word.
        cursor.movePosition(QTextCursor::NextBlock);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral("Edited"));
        dialogs.dialogAnswers.push_back([&](QDialog& dialog) {
            label = dynamic_cast<TPreviewForm&>(dialog).CurPageLabel->text();
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        // There is one page now, so the two or more pages from the first preview were not kept.
        QCOMPARE(label, QStringLiteral("Page 1 of 1"));
        QStringList texts;
        // Only Text commands are collected. Page 0 holds the credit line first, then the two lines
        // left in the document.
        for (const PageRecording::Command& command : Form1->PreviewPrinter1->page(0).commands()) {
            if (const auto* text = std::get_if<PageRecording::Text>(&command))
                texts << text->text;
        }
        QCOMPARE(texts,
                 (QStringList{TTextOptions::creditLine(), QStringLiteral("Trail Patrol Roster"),
                              QStringLiteral("Edited")}));
        QVERIFY(dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestRosterOutput)
#include "tst_rosteroutput.moc"
