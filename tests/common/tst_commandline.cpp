// What the programs make of their command line: --help, --version, the one file
// to open ("--" first when its name starts with "-"), and the mistakes.
#include "common/core/commandline.h"
#include "common/core/regularfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A program that takes one file. Its last field is the help text for that file, which the "help
// names the file" row expects in the output.
const ProgramInfo kOpensFiles{QStringLiteral("pitchgrid"), QStringLiteral("Tentwise"),
                              QStringLiteral("1.0"),
                              QStringLiteral("Tentwise, a campsite layout designer."),
                              QStringLiteral("A campsite (.gnd) to open at start.")};
// The rows marked false use this program, which has no file text, and expect any plain argument to
// be a mistake.
const ProgramInfo kOpensNone{QStringLiteral("dutyroll"),
                             QStringLiteral("Patrolia"),
                             QStringLiteral("1.0"),
                             QStringLiteral("Patrolia, a patrol's duty roster wizard."),
                             {}};

} // namespace

// QTest columns and QFETCH need these types registered as metatypes.
Q_DECLARE_METATYPE(CommandLine::Request)
Q_DECLARE_METATYPE(std::optional<int>)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void requests_data()
    {
        QTest::addColumn<bool>("opensFiles");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Request>("request");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text"); // a part of what is printed

        using R = CommandLine::Request;
        // An empty file means none was taken, and an empty text means nothing must be printed.
        const QString none;
        QTest::newRow("nothing") << true << QStringList{} << R::Run << none << none;
        QTest::newRow("a file") << true << QStringList{"camp.gnd"} << R::Run << "camp.gnd" << none;
        QTest::newRow("a file starting with a dash, after --")
            << true << QStringList{"--", "-camp.gnd"} << R::Run << "-camp.gnd" << none;
        QTest::newRow("a file named like an option, after --")
            << true << QStringList{"--", "--help"} << R::Run << "--help" << none;
        QTest::newRow("a lone dash is a name") << true << QStringList{"-"} << R::Run << "-" << none;
        // A leading dash makes a file name only after --, while a lone - is a name already.
        QTest::newRow("a file starting with a dash, without --")
            << true << QStringList{"-camp.gnd"} << R::Mistake << none << "Unknown option";
        // The message names the second file. Its program name comes from ProgramInfo, not from the
        // /usr/bin/program path that requests prepends.
        QTest::newRow("two files") << true << QStringList{"a.gnd", "b.gnd"} << R::Mistake << none
                                   << "pitchgrid: Only one file can be opened at a time: 'b.gnd'.\n"
                                      "Try 'pitchgrid --help' for more information.\n";
        QTest::newRow("unknown option")
            << true << QStringList{"--bogus"} << R::Mistake << none << "Unknown option 'bogus'";
        QTest::newRow("--help") << true << QStringList{"--help"} << R::Help << none
                                << "Usage: pitchgrid [options] [file]\n"
                                   "Tentwise, a campsite layout designer.\n";
        // Help wins over a file, over a mistake and over a version request; the help text also
        // lists --version.
        QTest::newRow("-h beside a file and a mistake")
            << true << QStringList{"camp.gnd", "--bogus", "-h"} << R::Help << none << "--version";
        QTest::newRow("--version") << true << QStringList{"--version"} << R::Version << none
                                   << "pitchgrid (Tentwise) 1.0\n";
        QTest::newRow("help before the version")
            << true << QStringList{"-v", "-h"} << R::Help << none << "Usage:";
        // Toolkit options that reach parse are reported as unknown, named without their dash.
        QTest::newRow("the toolkit's -reverse asks for nothing")
            << true << QStringList{"-reverse"} << R::Mistake << none << "Unknown option 'reverse'";
        QTest::newRow("the toolkit's -style asks for nothing")
            << false << QStringList{"-style", "fusion"} << R::Mistake << none
            << "Unknown option 'style'";
        QTest::newRow("help names the file") << true << QStringList{"-h"} << R::Help << none
                                             << "A campsite (.gnd) to open at start.";

        QTest::newRow("no file: nothing") << false << QStringList{} << R::Run << none << none;
        QTest::newRow("no file: an argument")
            << false << QStringList{"camp.gnd"} << R::Mistake << none
            << "dutyroll: Unexpected argument 'camp.gnd'.\nTry 'dutyroll --help'";
        QTest::newRow("no file: --help")
            << false << QStringList{"--help"} << R::Help << none << "Usage: dutyroll [options]\n";
        QTest::newRow("no file: -v")
            << false << QStringList{"-v"} << R::Version << none << "dutyroll (Patrolia) 1.0\n";
    }

    void requests()
    {
        QFETCH(bool, opensFiles);
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Request, request);
        QFETCH(QString, file);
        QFETCH(QString, text);

        CommandLine commandLine(opensFiles ? kOpensFiles : kOpensNone);
        // parse expects the program path first, as a real argument list has it.
        arguments.prepend(QStringLiteral("/usr/bin/program"));
        QCOMPARE(commandLine.parse(arguments), request);
        QCOMPARE(commandLine.file(), file);
        if (text.isEmpty())
            QVERIFY(commandLine.text().isEmpty());
        else
            QVERIFY2(commandLine.text().contains(text), qPrintable(commandLine.text()));
    }

    void theToolkitNeverSeesWhatFollowsTheSeparator()
    {
        QByteArray words[] = {"pitchgrid", "-style", "fusion", "--", "-reverse"};
        char* argv[] = {words[0].data(), words[1].data(), words[2].data(),
                        words[3].data(), words[4].data(), nullptr};
        int argc = 5;
        CommandLine commandLine(kOpensFiles);
        // nullopt lets the program go on. argc is cut back to the separator, so the toolkit is
        // given only pitchgrid -style fusion, with argv[3] becoming the ending null, while
        // -reverse is kept as the file.
        QCOMPARE(commandLine.answerEarly(argc, argv), std::nullopt);
        QCOMPARE(argc, 3);
        QCOMPARE(argv[3], nullptr);
        // What the toolkit leaves once it has taken its own options.
        QCOMPARE(commandLine.answer({QStringLiteral("pitchgrid")}), std::nullopt);
        QCOMPARE(commandLine.file(), QStringLiteral("-reverse"));

        int plainArgc = 3;
        CommandLine plain(kOpensFiles);
        // Reusing the cut argv with argc 3 shows that answerEarly leaves the count alone when
        // there is no separator.
        QCOMPARE(plain.answerEarly(plainArgc, argv), std::nullopt);
        QCOMPARE(plainArgc, 3);
    }

    void mistakesAreToldBeforeTheToolkitStarts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<int>("argumentsLeft"); // for the toolkit
        // status is the exit code when the program must stop before the toolkit starts: 1 for a
        // mistake, 0 for help, nullopt to run on. argumentsLeft counts the program name; with
        // --bogus it stays 2, so answerEarly removes nothing when there is no --.
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << std::optional<int>(1) << 2;
        QTest::newRow("two files") << QStringList{"a.gnd", "b.gnd"} << std::optional<int>(1) << 3;
        QTest::newRow("the toolkit's options")
            << QStringList{"-reverse", "-style", "fusion", "-platform", "xcb", "--style=fusion"}
            << std::optional<int>() << 7;
        QTest::newRow("the toolkit's options and a file")
            << QStringList{"-style", "fusion", "camp.gnd", "-reverse"} << std::optional<int>() << 5;
        QTest::newRow("the toolkit's options and a mistake")
            << QStringList{"-style", "fusion", "--bogus"} << std::optional<int>(1) << 4;
        QTest::newRow("help after the toolkit's options")
            << QStringList{"-platform", "offscreen", "--help"} << std::optional<int>(0) << 4;
    }
    void mistakesAreToldBeforeTheToolkitStarts()
    {
        QFETCH(QStringList, arguments);
        QFETCH(std::optional<int>, status);
        QFETCH(int, argumentsLeft);
        arguments.prepend(QStringLiteral("pitchgrid"));
        std::vector<QByteArray> words;
        for (const QString& argument : arguments)
            words.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        // argc does not count the null that ends argv.
        int argc = int(arguments.size());
        CommandLine commandLine(kOpensFiles);
        QCOMPARE(commandLine.answerEarly(argc, argv.data()), status);
        QCOMPARE(argc, argumentsLeft);
    }

    void aNameThatIsNoUtf8OpensAsTheFileItNames_data()
    {
        QTest::addColumn<bool>("afterSeparator");
        QTest::newRow("plain") << false;
        QTest::newRow("after --") << true;
    }

    void aNameThatIsNoUtf8OpensAsTheFileItNames()
    {
        QFETCH(bool, afterSeparator);
        QTemporaryDir folder;
        // A name whose bytes are not valid UTF-8, created through the system calls so that no text
        // conversion touches it.
        const QByteArray name = QFile::encodeName(folder.path()) + "/bad\xffname\xc3.gnd";
        const int made = ::open(name.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(made >= 0);
        // These four bytes are read back once the name comes out of CommandLine.
        QCOMPARE(::write(made, "TPF0", 4), 4);
        ::close(made);

        QByteArray words[] = {"pitchgrid", "--", name};
        QList<char*> argv;
        // The plain row drops the separator, giving just pitchgrid and the name, while the other
        // row keeps --.
        for (QByteArray& word : words)
            if (afterSeparator || word != "--")
                argv.append(word.data());
        int argc = int(argv.size());
        argv.append(nullptr);
        CommandLine commandLine(kOpensFiles);
        // answerEarly still sees the raw bytes; answer below gets strings that no longer carry
        // them.
        QCOMPARE(commandLine.answerEarly(argc, argv.data()), std::nullopt);
        // As the toolkit gives the arguments back: each byte that is no UTF-8 lost.
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        QCOMPARE(commandLine.answer(arguments), std::nullopt);
        // file() must still give the exact bytes back, and the file must open through
        // openRegularFile with its content intact.
        QCOMPARE(fileNameBytes(commandLine.file()), name);
        QFile file(commandLine.file());
        QVERIFY(openRegularFile(file));
        QCOMPARE(file.readAll(), QByteArray("TPF0"));
    }

    void helpOfAProgramWithoutFilesMentionsNone()
    {
        CommandLine commandLine(kOpensNone);
        QCOMPARE(commandLine.parse({QStringLiteral("dutyroll"), QStringLiteral("--help")}),
                 CommandLine::Request::Help);
        // The help of a program that takes no file mentions neither the word file nor executable.
        QVERIFY(!commandLine.text().contains(QLatin1String("file")));
        QVERIFY(!commandLine.text().contains(QLatin1String("executable")));
    }
};

// Runs with a QCoreApplication and no windows.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
