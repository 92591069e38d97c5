#include "common/core/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString Translations::folder()
{
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../share/patroltools/translations");
}

namespace {

bool isEnglish(const QString& language)
{
    return language == QLatin1String("C") || language == QLatin1String("POSIX") ||
           language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

} // namespace

QString Translations::install(const QString& program, const QLocale& locale, const QString& folder)
{
    // The languages in the user's order ("LANGUAGE=fr:de" asks for French, then German).
    // An English one before any translated one means the source texts.
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isEnglish(language))
            return {};
        auto* translator = new QTranslator(QCoreApplication::instance());
        // "de_DE" falls back to "de" by itself.
        if (!translator->load(program + QLatin1Char('_') + language, folder)) {
            delete translator;
            continue;
        }
        QCoreApplication::installTranslator(translator);
        // Qt's own dialogs and buttons in the same language, where Qt is translated into it.
        auto* qtTranslator = new QTranslator(QCoreApplication::instance());
        if (qtTranslator->load(QStringLiteral("qtbase_") + language,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTranslator);
        else
            delete qtTranslator;
        return translator->language().isEmpty() ? language : translator->language();
    }
    return {};
}
