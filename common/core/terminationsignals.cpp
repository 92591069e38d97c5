/*
 * Installs SIGTERM and SIGHUP handlers that write the signal number as one byte to a socket pair,
 * whose reading end a notifier watches; readSignal drains it on the object's thread and emits
 * received per byte. endRunKeeping ties received to flushing the recovery store and exiting, and
 * exec skips the loop once that happened. The sockets and the saved actions are file-wide so the
 * handler can reach them and the destructor can put the previous handlers back.
 */
#include "common/core/terminationsignals.h"

#include "common/core/recoverystore.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_sockets[2] = {-1, -1};
const int kSignals[] = {SIGTERM, SIGHUP};
struct sigaction g_previous[std::size(kSignals)];

extern "C" void onTerminationSignal(int signal)
{
    // The handler may interrupt code about to read errno, and write may change it.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // Non-blocking: with the socket full the byte is dropped rather than the handler blocking.
    [[maybe_unused]] const ssize_t written = ::write(g_sockets[0], &number, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    // The sockets and saved actions are global, so only one instance may hold them.
    Q_ASSERT(g_sockets[0] < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_sockets) != 0) {
        // Without sockets no handler is installed and received is never emitted.
        g_sockets[0] = g_sockets[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (g_sockets[0] < 0)
        return;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    delete m_notifier;
    ::close(g_sockets[0]);
    ::close(g_sockets[1]);
    g_sockets[0] = g_sockets[1] = -1;
}

void TerminationSignals::readSignal()
{
    unsigned char number = 0;
    // Each byte read is one signal heard; the non-blocking read stops once the socket is drained.
    while (::read(g_sockets[1], &number, 1) == 1)
        emit received(number);
}

void TerminationSignals::endRunKeeping(RecoveryStore& recovery)
{
    connect(this, &TerminationSignals::received, this, [this, &recovery] {
        m_ended = true;
        recovery.flush();
        QCoreApplication::exit(0);
    });
}

int TerminationSignals::exec()
{
    return m_ended ? 0 : QCoreApplication::exec();
}
