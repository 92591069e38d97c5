// The roster program in the desktop's language: its windows translated, with every
// text fitting its control and every accelerator its own, and the roster composed
// in the language; the source texts themselves under C and English.
#include "common/core/translations.h"
#include "roster/Unit2.h"
#include "roster/Unit3.h"
#include "roster/namelistbox.h"
#include "roster/notebook.h"
#include "roster/previewform.h"
#include "tests/support/noprinter.h"
#include "tests/support/rosterprogram.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/windowtexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

/// The accelerators each wizard page offers together with the buttons beside the
/// pages, shared within one of them.
QStringList wizardSharedAccelerators(const QMap<QString, WindowText>& texts)
{
    QMap<int, QList<WindowText>> byPage; // -1: beside the pages
    for (const WindowText& text : texts) {
        if (!text.control)
            continue;
        int place = -1;
        for (int page = 0; page < Form1->Notebook1->count(); ++page)
            if (Form1->Notebook1->widget(page)->isAncestorOf(text.control))
                place = page;
        byPage[place].append(text);
    }
    QStringList shared;
    for (int page = 0; page < Form1->Notebook1->count(); ++page)
        for (const QString& letters : sharedAccelerators(byPage.value(page) + byPage.value(-1)))
            shared << QStringLiteral("wizard page %1: ").arg(page) + letters;
    return shared;
}

/// The texts of the wizard, its Preferences and its preview, and the accelerators
/// that two controls of one of them share.
QMap<QString, WindowText> rosterTexts(QStringList* shared)
{
    QMap<QString, WindowText> texts;
    auto take = [&](const QMap<QString, WindowText>& own, const QString& prefix) {
        for (auto it = own.begin(); it != own.end(); ++it)
            texts.insert(prefix + it.key(), it.value());
    };
    const QMap<QString, WindowText> wizard = windowTexts(Form1);
    take(wizard, QStringLiteral("wizard"));
    *shared = wizardSharedAccelerators(wizard);
    const QMap<QString, WindowText> preferences = windowTexts(Form3);
    take(preferences, QStringLiteral("preferences"));
    for (const QString& letters : sharedAccelerators(preferences.values()))
        shared->append(QStringLiteral("preferences: ") + letters);
    ScriptedDialogs dialogs;
    dialogs.dialogAnswers.push_back([&](QDialog& dialog) {
        const QMap<QString, WindowText> preview = windowTexts(&dialog);
        take(preview, QStringLiteral("preview"));
        for (const QString& letters : sharedAccelerators(preview.values()))
            shared->append(QStringLiteral("preview: ") + letters);
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    // The preview's controls are gone now: only its texts and their fit are kept.
    for (auto it = texts.begin(); it != texts.end(); ++it)
        if (it.key().startsWith(QLatin1String("preview")))
            it.value().control = nullptr;
    return texts;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
    QMap<QString, WindowText> english;
    QStringList englishShared;

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Patrolia"));
        withoutPrinters();
        startRosterProgram();
        english = rosterTexts(&englishShared);
        endRosterProgram();
        QVERIFY(english.size() > 50);
    }
    void cleanup()
    {
        endRosterProgram();
        removeTranslations();
    }

    void windowsSpeakTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("same"); // texts the language writes as English does
        QTest::newRow("German") << "de_DE"
                                << "de" << QStringList{"OK"};
        QTest::newRow("Austrian German") << "de_AT"
                                         << "de" << QStringList{"OK"};
        QTest::newRow("French") << "fr_FR"
                                << "fr" << QStringList{"OK", "Menu"};
        QTest::newRow("Spanish") << "es_ES"
                                 << "es" << QStringList{"OK"};
        QTest::newRow("British English") << "en_GB"
                                         << "" << QStringList{};
        QTest::newRow("C") << "C"
                           << "" << QStringList{};
        QTest::newRow("not translated into") << "pt_BR"
                                             << "" << QStringList{};
    }
    void windowsSpeakTheDesktopsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QStringList, same);
        QCOMPARE(
            Translations::install(QStringLiteral("dutyroll"), QLocale(locale), TRANSLATIONS_DIR)
                .left(2),
            language);
        startRosterProgram();
        QStringList shared;
        const QMap<QString, WindowText> texts = rosterTexts(&shared);
        const QStringList problems = textProblems(english, texts, !language.isEmpty(), same);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // Each accelerator leads to one control, unless the source texts themselves share it.
        if (language.isEmpty())
            shared.clear();
        QVERIFY2(shared.isEmpty() || shared == englishShared,
                 qPrintable(shared.join(QLatin1Char('\n'))));
    }

    void theRosterIsComposedInTheLanguage()
    {
        Translations::install(QStringLiteral("dutyroll"), QLocale(QStringLiteral("de_DE")),
                              TRANSLATIONS_DIR);
        startRosterProgram();
        Form1->show();
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Notebook1->setPageIndex(1);
        Form1->Edit1->setText(QStringLiteral("Trail Patrol Roster"));
        QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton); // the first day
        Form1->Notebook1->setPageIndex(2);
        for (QCheckBox* meal : {Form1->CheckBox8, Form1->CheckBox9, Form1->CheckBox10})
            QTest::mouseClick(meal, Qt::LeftButton);
        Form1->ListBox1->append(QStringLiteral("Alex"));
        Form1->ListBox2->append(QStringLiteral("Eggs"));
        Form1->ListBox3->append(QStringLiteral("Hot dogs"));
        Form1->ListBox4->append(QStringLiteral("Sausage"));
        Form1->Notebook1->setPageIndex(3);
        Form1->Memo1->setPlainText(QStringLiteral("Trail mix"));
        Form1->Memo2->setPlainText(QStringLiteral("Water\nMilk"));
        QTest::mouseClick(Form1->SpeedButton12, Qt::LeftButton);

        // The user copies the roster out of the editor.
        QTest::mouseClick(Form1->JvxRichEdit1->viewport(), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QStringList duties = {"Koch: Alex", "Abwasch: Alex", ""};
        const QStringList expected =
            QStringList{"Trail Patrol Roster", "", "", "Sonntag", "[Frühstück]"} + duties +
            QStringList{"[Mittagessen]"} + duties + QStringList{"[Abendessen]"} + duties +
            QStringList{
                "Mahlzeiten", "", "Sonntag",      "[Frühstück]", "Eggs", "", "[Mittagessen]",
                "Hot dogs",   "", "[Abendessen]", "Sausage",     "",     "", "Snacks",
                "Trail mix",  "", "Getränke",     "Water",       "Milk", ""};
        QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')), expected);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
