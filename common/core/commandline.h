#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

/// How a program names itself on its command line.
struct ProgramInfo {
    QString command;     ///< "pitchgrid"
    QString title;       ///< the product title, "Tentwise"
    QString version;     ///< the project's version, "1.0"
    QString description; ///< one sentence, the first line of --help
    QString fileHelp;    ///< what the one file argument is; empty when the program opens none
};

/// The programs' command line: --help, --version and, for a program that opens
/// a file, that file's name. "--" ends the options, so a name may start with "-".
///
/// It is read twice: before the display is opened, with the toolkit's own
/// options (such as -platform or -style) set aside, to answer --help, --version
/// and mistakes; and once the toolkit has taken those out, in full.
/// The toolkit never sees what follows "--": it would take a file named
/// "-reverse" for its own option.
class CommandLine {
public:
    enum class Request { Run, Help, Version, Mistake };

    explicit CommandLine(ProgramInfo program);

    /// Reads the arguments, the command's own name first. Help comes before the
    /// version, and both before a mistake in the other arguments.
    Request parse(const QStringList& arguments);
    /// What to print for the last request: the help or version text (standard
    /// output), or the mistake with a pointer to --help (standard error).
    QString text() const { return m_text; }
    /// The file named on the command line; empty when there is none.
    QString file() const { return m_file; }

    /// Before the display is opened: prints the help, the version or the mistake
    /// and returns the exit status when there is one (the toolkit's own options,
    /// such as -style fusion or -reverse, set aside). Otherwise keeps the arguments from
    /// "--" on for the program and leaves \a argc counting those before it, the
    /// ones the toolkit may look at.
    std::optional<int> answerEarly(int& argc, char** argv);
    /// With the toolkit's options taken out of \a arguments: prints the help, the
    /// version or the mistake and returns the exit status; nothing when the
    /// program runs.
    std::optional<int> answer(const QStringList& arguments);

private:
    QString helpText() const;

    ProgramInfo m_program;
    QStringList m_programOnly;                ///< "--" and what follows it, kept from the toolkit
    QHash<QString, QString> m_exactArguments; ///< by the toolkit's spelling, where bytes were lost
    QString m_text;
    QString m_file;
};
