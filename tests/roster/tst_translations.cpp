// The roster program in the desktop's language: its windows translated, with every
// text fitting its control and every accelerator its own, and the roster composed
// in the language; the source texts themselves under C and English.
#include "common/core/translations.h"
#include "roster/Unit2.h"
#include "roster/Unit3.h"
#include "roster/notebook.h"
#include "roster/previewform.h"
#include "tests/support/noprinter.h"
#include "tests/support/rosterprogram.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/windowtexts.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace {

/// The texts of the wizard, its Preferences and its preview.
QMap<QString, WindowText> rosterTexts()
{
    QMap<QString, WindowText> texts;
    for (auto [window, prefix] : {std::pair<QWidget*, QString>{Form1, QStringLiteral("wizard")},
                                  {Form3, QStringLiteral("preferences")}}) {
        const QMap<QString, WindowText> own = windowTexts(window);
        for (auto it = own.begin(); it != own.end(); ++it)
            texts.insert(prefix + it.key(), it.value());
    }
    ScriptedDialogs dialogs;
    dialogs.dialogAnswers.push_back([&](QDialog& preview) {
        const QMap<QString, WindowText> own = windowTexts(&preview);
        for (auto it = own.begin(); it != own.end(); ++it)
            texts.insert(QStringLiteral("preview") + it.key(), it.value());
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    return texts;
}

/// The accelerators each wizard page offers with the buttons beside the pages,
/// and those of Preferences and the preview, shared within one of them.
QStringList sharedAccelerators(const QMap<QString, WindowText>& texts)
{
    QStringList shared;
    QMap<QString, QList<WindowText>> byPlace;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (!it.value().control)
            continue;
        QString place = it.key().section(QLatin1Char('/'), 0, 0);
        for (int page = 0; page < Form1->Notebook1->count(); ++page)
            if (Form1->Notebook1->widget(page)->isAncestorOf(it.value().control))
                place += QString::number(page);
        byPlace[place].append(it.value());
    }
    // The wizard's own buttons go with each page.
    for (auto it = byPlace.begin(); it != byPlace.end(); ++it) {
        QList<WindowText> offered = it.value();
        if (it.key().startsWith(QLatin1String("wizard")) && it.key() != QLatin1String("wizard"))
            offered += byPlace.value(QStringLiteral("wizard"));
        for (const QString& letters : ::sharedAccelerators(offered))
            shared << it.key() + QStringLiteral(": ") + letters;
    }
    return shared;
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
        english = rosterTexts();
        englishShared = sharedAccelerators(english);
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
        QTest::newRow("German") << "de_DE" << "de" << QStringList{};
        QTest::newRow("Austrian German") << "de_AT" << "de" << QStringList{};
        QTest::newRow("French") << "fr_FR" << "fr" << QStringList{};
        QTest::newRow("Spanish") << "es_ES" << "es" << QStringList{};
        QTest::newRow("British English") << "en_GB" << "" << QStringList{};
        QTest::newRow("C") << "C" << "" << QStringList{};
        QTest::newRow("not translated into") << "pt_BR" << "" << QStringList{};
    }
    void windowsSpeakTheDesktopsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QStringList, same);
        QCOMPARE(Translations::install(QStringLiteral("dutyroll"), QLocale(locale), TRANSLATIONS_DIR)
                     .left(2),
                 language);
        startRosterProgram();
        const QMap<QString, WindowText> texts = rosterTexts();
        const QStringList problems = textProblems(english, texts, !language.isEmpty(), same);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // Each accelerator leads to one control, unless the source texts themselves share it.
        QStringList shared = sharedAccelerators(texts);
        if (language.isEmpty())
            shared.clear();
        QVERIFY2(shared.isEmpty() || shared == englishShared, qPrintable(shared.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
