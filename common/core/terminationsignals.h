#pragma once

#include <QObject>

class QSocketNotifier;
class RecoveryStore;

/// SIGTERM and SIGHUP (a logout, a shutdown, "kill") heard through the event
/// loop: the handler only writes the signal's number to one end of a socket
/// pair, whose other end a QSocketNotifier watches, so that the program ends in
/// order on its own thread. One at a time; the handlers are put back when it goes.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    /// Ends the run at the first signal, at once: nobody may be there to answer a
    /// question, so unsaved work goes into \a recovery's copy and the event loop
    /// ends with status 0. Whether it was so ended is \a endedBySignal.
    void endRunKeeping(RecoveryStore& recovery);
    bool endedBySignal() const { return m_ended; }

    /// Runs the application's event loop, unless a signal has ended the run
    /// already: one heard before the loop began (while the window was shown,
    /// the splash card up) would be forgotten by the loop as it begins.
    int exec();

signals:
    /// SIGTERM or SIGHUP arrived; \a signal is its number.
    void received(int signal);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
    bool m_ended = false;
};
