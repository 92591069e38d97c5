#pragma once

#include <thread>

/// Connects the process to the session bus on a thread of its own, from before the
/// QApplication exists. The accessibility bridge, which Qt makes for the first
/// control that changes, waits for that connection; without a bus in the
/// environment, finding one means starting dbus-launch, which then runs while
/// the application connects to the display instead of holding up the first window.
///
/// Made on the program's main thread before any other thread uses Qt: Qt takes
/// the first thread that does for its main thread.
class SessionBusConnector {
public:
    SessionBusConnector();
    /// Waits for the connection (or for the attempt to fail).
    ~SessionBusConnector();
    SessionBusConnector(const SessionBusConnector&) = delete;
    SessionBusConnector& operator=(const SessionBusConnector&) = delete;

private:
    std::thread m_thread;
};
