/*
 * Checks how error text reaches the user: errorBoxText decides whether a full stop is added and
 * writes control bytes as '#' plus two capital hex digits, while guarded and runHandler catch a
 * Failure or a std::exception from a handler and report it as one error box. ScriptedDialogs
 * records each box so its caption, text and icon can be compared.
 */
#include "common/errorreport.h"
#include "tests/support/scripteddialogs.h"

#include <QApplication>
#include <QTest>

class TestErrorReport : public QObject {
    Q_OBJECT
private slots:
    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Unable to write to roster.ini"
                                << "Unable to write to roster.ini.";
        QTest::newRow("digit") << "Error 5"
                               << "Error 5.";
        QTest::newRow("closing parenthesis") << "List index out of bounds (0)"
                                             << "List index out of bounds (0)";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("exclamation mark") << "Stop!"
                                          << "Stop!";
        // The hyphen row stays bare while the slash row gains a full stop, so these two rows pin
        // down where the rule divides.
        QTest::newRow("hyphen sorts before") << "a-"
                                             << "a-";
        QTest::newRow("slash sorts after") << "a/"
                                           << "a/.";
        QTest::newRow("quote") << "Cannot create file \"x\""
                               << "Cannot create file \"x\"";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("accented letter")
            << QString::fromUtf8("caf\u00e9") << QString::fromUtf8("caf\u00e9.");
        // Bytes 0x01, 0x1b, 0x7f and 0x9b become "#01", "#1B", "#7F" and "#9B", printable "[2J"
        // stays, and the final 'd' still earns the full stop.
        QTest::newRow("file name of control bytes")
            << QString::fromLatin1("/tmp/\x01\x1b[2J\x7f\x9b can not be read")
            << "/tmp/#01#1B[2J#7F#9B can not be read.";
        // No full stop even though the escaped text ends in the digit '1', so the rule looks at
        // the message's own last character, here a control byte.
        QTest::newRow("ends in a control byte") << QString::fromLatin1("a\x01") << "a#01";
    }
    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(errorBoxText(message), shown);
    }

    void handlerFailureIsReportedOnceAndKeepsItsState()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Patrolia"));
        ScriptedDialogs dialogs;
        int reached = 0;
        auto handler = guarded([&] {
            reached = 1;
            throw Failure(QStringLiteral("RichEdit line insertion error"));
        });
        // Calling the handler must not let the throw escape; the test goes on to inspect what was
        // reported.
        handler();
        // Work done before the throw stays done.
        QCOMPARE(reached, 1);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Patrolia"));
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("RichEdit line insertion error."));
        QCOMPARE(dialogs.messages[0].icon, Dialogs::Icon::Error);
    }

    void standardExceptionsAreReportedToo()
    {
        ScriptedDialogs dialogs;
        // The exception's what() text gets the same full-stop rule as a Failure message.
        runHandler([] { throw std::runtime_error("disk full"); });
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("disk full."));
    }
};

QTEST_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
