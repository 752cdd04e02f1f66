// A D-Bus message bus of one test's own: a dbus-daemon started for the test,
// which no other test or process uses. A test that stands in for a desktop
// service (the desktop portal, the notification service) owns that service's
// well-known name on it, so tests running side by side never answer each
// other's calls, and nothing on the shared session bus can reach the stand-in.
//
// The daemon loads no service files, so a call to a name nobody owns fails at
// once instead of starting a real desktop service. Connections made with
// connect() are closed and the daemon is stopped when the object goes: create
// it before the objects that use its connections. Main thread.
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace Testing {

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();

    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // False when the daemon could not be started; the reason is in error().
    bool isRunning() const { return !m_address.isEmpty(); }
    QString error() const { return m_error; }
    // The address clients connect to ("unix:path=...,guid=...").
    QString address() const { return m_address; }

    // A new connection to the bus, with a unique name of its own on it. Each
    // connection is a separate client of the bus, as separate processes would be.
    QDBusConnection connect();

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
    QStringList m_connections;
};

} // namespace Testing
