// The program connects to the session bus on a thread of its own from before its
// QApplication exists. Run as the program starts, on a session bus of the test's
// own: the connector comes before any other use of Qt, and here its thread is
// done before the application is made.
#include "roster/sessionbusconnector.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
/// What Qt warned of about threads while the program started ("QApplication was
/// not created in the main() thread" when another thread used Qt first).
QStringList startWarnings;
} // namespace

class SessionBusConnectorTest : public QObject {
    Q_OBJECT
private slots:
    void theProgramsThreadStaysQtsMainThread()
    {
        QCOMPARE(QCoreApplication::instance()->thread(), QThread::currentThread());
        QVERIFY2(startWarnings.isEmpty(), qPrintable(startWarnings.join(QLatin1Char('\n'))));
    }

    void theSessionBusIsConnected()
    {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QVERIFY(bus.interface()->isServiceRegistered(bus.baseService()));
    }
};

namespace {

/// Starts a session bus of the test's own and names it in the environment;
/// returns the bus's process id (0 when it did not start).
pid_t startSessionBus()
{
    FILE* bus =
        popen("dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1", "r");
    if (!bus)
        return 0;
    char address[512] = {};
    char pid[32] = {};
    const bool started =
        std::fgets(address, sizeof address, bus) && std::fgets(pid, sizeof pid, bus);
    pclose(bus);
    if (!started)
        return 0;
    std::string line(address);
    line.erase(line.find_last_not_of('\n') + 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", line.c_str(), 1);
    return pid_t(std::atoi(pid));
}

} // namespace

int main(int argc, char* argv[])
{
    const pid_t bus = startSessionBus();
    if (bus == 0) {
        std::fprintf(stderr, "cannot start a session bus\n");
        return 1;
    }
    int status = 1;
    {
        const QtMessageHandler testsOwn =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                if (text.contains(QLatin1String("thread")))
                    startWarnings.append(text);
            });
        // Connected before the application exists: the bus thread has used Qt first.
        {
            SessionBusConnector connector;
        }
        QApplication application(argc, argv);
        qInstallMessageHandler(testsOwn);
        SessionBusConnectorTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    kill(bus, SIGTERM);
    return status;
}

#include "tst_sessionbusconnector.moc"
