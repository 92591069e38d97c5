// The campsite designer in the desktop's language: its window and inspector
// translated, every text fitting its control and every accelerator its own; the
// source texts themselves under C and English, and the same file bytes in every language.
#include "campsite/dsnbutton.h"
#include "common/core/translations.h"
#include "tests/campsite/campsitewindow.h"
#include "tests/support/windowtexts.h"

#include <QPushButton>
#include <QTemporaryDir>

class TestTranslations : public QObject, public CampsiteWindow {
    Q_OBJECT
    std::unique_ptr<ScriptedDialogs> dialogs;
    // Gathered once in initTestCase, before any translation is installed, and used as the source
    // that each language is compared with.
    QMap<QString, WindowText> english;

    /// The window in design mode with an object of each kind placed and the last
    /// one selected, so that the inspector shows its rows: every text on show.
    QMap<QString, WindowText> designerTexts()
    {
        openWindow();
        designMode(true);
        // One of each kind of object found among the window's TDsnButton children, laid out 64
        // pixels apart and 48 wide: 16 to 64, then 80 to 128, and so on.
        const QList<TDsnButton*> kinds = form->findChildren<TDsnButton*>();
        int left = 16;
        for (TDsnButton* kind : kinds) {
            place(kind, {left, 16}, {left + 48, 64});
            left += 64;
        }
        QMap<QString, WindowText> texts = windowTexts(form.get());
        const QMap<QString, WindowText> inspector = windowTexts(form->DsnInspector1->form());
        // Inspector texts get an "inspector" prefix, so their keys cannot collide with the
        // window's and the two sets can be split again by that prefix.
        for (auto it = inspector.begin(); it != inspector.end(); ++it)
            texts.insert(QStringLiteral("inspector") + it.key(), it.value());
        return texts;
    }
    QByteArray savedBytes()
    {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("camp.gnd"));
        // The queued name answers the save dialog that the BitBtn2 click opens. If nothing was
        // written the result is empty, which filesAreTheSameInEveryLanguage rejects for the C run.
        dialogs->saveAnswers.push_back(name);
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        QFile saved(name);
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        english = designerTexts();
        // Requires more than ten texts, so the reference cannot be nearly empty.
        QVERIFY(english.size() > 10);
        form.reset();
    }
    void cleanup()
    {
        form.reset();
        // Each row installs its own translation, so none may outlive the test.
        removeTranslations();
    }

    void windowSpeaksTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("same"); // texts the language writes as English does
        QTest::newRow("German") << "de_DE"
                                << "de" << QStringList{};
        QTest::newRow("French") << "fr_FR"
                                << "fr" << QStringList{};
        QTest::newRow("Spanish") << "es_ES"
                                 << "es" << QStringList{};
        QTest::newRow("American English") << "en_US"
                                          << "" << QStringList{};
        QTest::newRow("C") << "C"
                           << "" << QStringList{};
    }
    void windowSpeaksTheDesktopsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QStringList, same);
        // The first two letters of install's result name the language that was loaded. en_US and C
        // expect an empty string, since neither loads a translation.
        QCOMPARE(
            Translations::install(QStringLiteral("pitchgrid"), QLocale(locale), TRANSLATIONS_DIR)
                .left(2),
            language);
        const QMap<QString, WindowText> texts = designerTexts();
        // The third argument is true only when a language was actually loaded.
        const QStringList problems = textProblems(english, texts, !language.isEmpty(), same);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QList<WindowText> window, inspector;
        for (auto it = texts.begin(); it != texts.end(); ++it)
            (it.key().startsWith(QLatin1String("inspector")) ? inspector : window)
                .append(it.value());
        // Accelerators are checked within the designer window and within the inspector separately,
        // never across the two.
        const QStringList shared = sharedAccelerators(window) + sharedAccelerators(inspector);
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }

    void filesAreTheSameInEveryLanguage()
    {
        QList<QByteArray> saved;
        // C runs first and is the reference. Removing the previous translation before each install
        // keeps one language installed at a time.
        for (const QString locale : {"C", "de_DE", "fr_FR", "es_ES"}) {
            removeTranslations();
            Translations::install(QStringLiteral("pitchgrid"), QLocale(locale), TRANSLATIONS_DIR);
            designerTexts();
            saved.append(savedBytes());
            form.reset();
        }
        QVERIFY(!saved[0].isEmpty());
        for (const QByteArray& bytes : saved)
            QCOMPARE(bytes, saved[0]);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
