#include "testing/PrivateBus.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace Testing {

namespace {

// A session bus that listens in the test's own folder, lets every client own any
// name and talk to any other, and loads no service files.
QByteArray configuration(const QString& folder) {
    return QByteArrayLiteral(
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig>\n"
               "  <type>session</type>\n"
               "  <listen>unix:dir=") +
           folder.toUtf8() +
           QByteArrayLiteral(
               "</listen>\n"
               "  <auth>EXTERNAL</auth>\n"
               "  <policy context=\"default\">\n"
               "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
               "    <allow eavesdrop=\"true\"/>\n"
               "    <allow own=\"*\"/>\n"
               "  </policy>\n"
               "</busconfig>\n");
}

// How long the daemon may take to start on a loaded machine.
constexpr int startTimeoutMs = 30000;

} // namespace

PrivateBus::PrivateBus() : m_folder(QDir::tempPath() + QStringLiteral("/corvak-bus-XXXXXX")) {
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("cannot create a folder for the bus: ") + m_folder.errorString();
        return;
    }
    const QString configFile = m_folder.filePath(QStringLiteral("bus.conf"));
    QFile config(configFile);
    if (!config.open(QIODevice::WriteOnly) || config.write(configuration(m_folder.path())) < 0) {
        m_error = QStringLiteral("cannot write the bus configuration: ") + config.errorString();
        return;
    }
    config.close();
    m_daemon.setProcessChannelMode(QProcess::SeparateChannels);
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                    QStringLiteral("--config-file=") + configFile, QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(startTimeoutMs)) {
        m_error = QStringLiteral("cannot start dbus-daemon: ") + m_daemon.errorString();
        return;
    }
    // The daemon prints its address, one line, once it listens.
    QByteArray printed;
    while (!printed.contains('\n') && m_daemon.state() == QProcess::Running &&
           m_daemon.waitForReadyRead(startTimeoutMs)) {
        printed += m_daemon.readAllStandardOutput();
    }
    printed += m_daemon.readAllStandardOutput();
    const QString address = QString::fromUtf8(printed).trimmed();
    if (address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon printed no address: ") +
                  QString::fromUtf8(m_daemon.readAllStandardError()).trimmed();
        return;
    }
    m_address = address;
}

PrivateBus::~PrivateBus() {
    for (const QString& name : std::as_const(m_connections)) {
        QDBusConnection::disconnectFromBus(name);
    }
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(startTimeoutMs)) {
            m_daemon.kill();
            m_daemon.waitForFinished(startTimeoutMs);
        }
    }
}

QDBusConnection PrivateBus::connect() {
    const QString name = QStringLiteral("corvak-private-bus-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_connections.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

} // namespace Testing
