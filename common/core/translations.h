#pragma once

#include <QLocale>
#include <QString>

/// The program's texts in the desktop's language. The source texts are English:
/// a program shows them when the desktop asks for English (or for "C"/"POSIX"),
/// or for a language it has no translation into.
class Translations {
public:
    /// Where the translations are: beside the program, in the build tree and once
    /// installed alike (bin/../share/patroltools/translations).
    static QString folder();

    /// Installs on the application the program's translation ("<program>_<language>.qm")
    /// and Qt's own ("qtbase_<language>.qm") for the first of the locale's languages
    /// that is English or that the program is translated into. Returns that
    /// language's name ("de", "fr_CA", ...), or an empty string for English.
    static QString install(const QString& program, const QLocale& locale = QLocale::system(),
                           const QString& folder = Translations::folder());
};
