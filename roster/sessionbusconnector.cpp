#include "roster/sessionbusconnector.h"

#include <QDBusConnection>
#include <QThread>

SessionBusConnector::SessionBusConnector()
{
    QThread::currentThread(); // this thread comes first, so it stays Qt's main thread
    m_thread = std::thread([] { QDBusConnection::sessionBus(); });
}

SessionBusConnector::~SessionBusConnector()
{
    m_thread.join();
}
