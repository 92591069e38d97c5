#include "common/core/commandline.h"

#include "common/core/regularfile.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

const QCommandLineOption& helpOption()
{
    static const QCommandLineOption option({QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("Show this help and exit."));
    return option;
}

const QCommandLineOption& versionOption()
{
    static const QCommandLineOption option({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and exit."));
    return option;
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

/// The toolkit's own options (Qt's application classes and its X11 platform), which
/// it takes out of the arguments itself once the display is opened: the words
/// left once they are set aside are the program's.
QStringList withoutToolkitOptions(const QStringList& arguments)
{
    static const QStringList withValue = {QStringLiteral("platform"),
                                          QStringLiteral("platformpluginpath"),
                                          QStringLiteral("platformtheme"),
                                          QStringLiteral("plugin"),
                                          QStringLiteral("qwindowgeometry"),
                                          QStringLiteral("geometry"),
                                          QStringLiteral("qwindowtitle"),
                                          QStringLiteral("title"),
                                          QStringLiteral("qwindowicon"),
                                          QStringLiteral("icon"),
                                          QStringLiteral("session"),
                                          QStringLiteral("display"),
                                          QStringLiteral("name"),
                                          QStringLiteral("style"),
                                          QStringLiteral("stylesheet"),
                                          QStringLiteral("qmljsdebugger"),
                                          QStringLiteral("visual"),
                                          QStringLiteral("ncols"),
                                          QStringLiteral("cmap"),
                                          QStringLiteral("im")};
    static const QStringList alone = {QStringLiteral("reverse"),     QStringLiteral("widgetcount"),
                                      QStringLiteral("testability"), QStringLiteral("sync"),
                                      QStringLiteral("dograb"),      QStringLiteral("nograb")};
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (i == 0 || !word.startsWith(u'-') || word == QLatin1String("-")) {
            left << word;
            continue;
        }
        if (word == QLatin1String("--")) { // the rest is the program's
            left << arguments.mid(i);
            break;
        }
        // The toolkit reads "--style" as "-style", and "-style=fusion" as one word.
        const QString bare = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
        const QString key = bare.section(u'=', 0, 0);
        if (alone.contains(bare))
            continue;
        if (withValue.contains(key)) {
            if (!bare.contains(u'=') && i + 1 < arguments.size())
                ++i;
            continue;
        }
        left << word;
    }
    return left;
}

} // namespace

CommandLine::CommandLine(ProgramInfo program) : m_program(std::move(program)) {}

QString CommandLine::helpText() const
{
    QCommandLineParser parser;
    parser.setApplicationDescription(m_program.description);
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    if (!m_program.fileHelp.isEmpty())
        parser.addPositionalArgument(QStringLiteral("file"), m_program.fileHelp,
                                     QStringLiteral("[file]"));
    // The parser's own usage line names the running executable (or a placeholder
    // before the application exists); ours names the command.
    QString text = parser.helpText();
    text.remove(0, text.indexOf(QLatin1Char('\n')) + 1);
    QString usage = QStringLiteral("Usage: %1 [options]").arg(m_program.command);
    if (!m_program.fileHelp.isEmpty())
        usage += QStringLiteral(" [file]");
    return usage + QLatin1Char('\n') + text;
}

CommandLine::Request CommandLine::parse(const QStringList& arguments)
{
    m_text.clear();
    m_file.clear();
    QCommandLineParser parser;
    // The toolkit's own options are single-dash words ("-reverse", "-style"):
    // read as bundled letters, "-reverse" would hold -v and ask for the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    const bool understood = parser.parse(arguments);
    if (parser.isSet(helpOption())) {
        m_text = helpText();
        return Request::Help;
    }
    if (parser.isSet(versionOption())) {
        m_text = QStringLiteral("%1 (%2) %3\n")
                     .arg(m_program.command, m_program.title, m_program.version);
        return Request::Version;
    }
    QString mistake;
    const QStringList positional = parser.positionalArguments();
    if (!understood)
        mistake = parser.errorText();
    else if (m_program.fileHelp.isEmpty() && !positional.isEmpty())
        mistake = QStringLiteral("Unexpected argument '%1'.").arg(positional[0]);
    else if (positional.size() > 1)
        mistake = QStringLiteral("Only one file can be opened at a time: '%1'.").arg(positional[1]);
    if (!mistake.isEmpty()) {
        m_text = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                     .arg(m_program.command, mistake);
        return Request::Mistake;
    }
    if (!positional.isEmpty())
        m_file = positional.front();
    return Request::Run;
}

std::optional<int> CommandLine::answerEarly(int& argc, char** argv)
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) {
        // A file's name may hold bytes that are no UTF-8: they are kept, so
        // that the file opens (the toolkit's arguments() makes them U+FFFD).
        const QByteArray bytes(argv[i]);
        arguments.append(fileNameFromBytes(bytes));
        if (const QString lossy = QString::fromLocal8Bit(bytes); lossy != arguments.back())
            m_exactArguments.insert(lossy, arguments.back());
    }
    // The toolkit's options are set aside here as the toolkit will take them, so
    // a mistake is told before the display is opened (and needs none).
    switch (parse(withoutToolkitOptions(arguments))) {
    case Request::Help:
    case Request::Version:
        print(stdout, m_text);
        return 0;
    case Request::Mistake:
        print(stderr, m_text);
        return 1;
    case Request::Run:
        break;
    }
    if (const qsizetype separator = arguments.indexOf(QStringLiteral("--")); separator > 0) {
        m_programOnly = arguments.mid(separator);
        argc = int(separator);
        argv[argc] = nullptr;
    }
    return std::nullopt;
}

std::optional<int> CommandLine::answer(const QStringList& arguments)
{
    QStringList exact = arguments;
    for (QString& argument : exact)
        argument = m_exactArguments.value(argument, argument);
    switch (parse(exact + m_programOnly)) {
    case Request::Help:
    case Request::Version:
        print(stdout, m_text);
        return 0;
    case Request::Mistake:
        print(stderr, m_text);
        return 1;
    case Request::Run:
        return std::nullopt;
    }
    return std::nullopt;
}
