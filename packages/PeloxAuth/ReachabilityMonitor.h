// Whether the computer has a usable network path, for the sign-in screens'
// offline state. One Boolean, isOnline, true at construction, then set from
// the path source's current status and from each update. When the path comes
// back after being lost, "pelox.auth.reachability.connectivity-restored" is
// posted once (never for the status read at start).
//
// A path counts as online only when its status is satisfied; unsatisfied and
// requires-connection count as offline. Sources may report from any thread:
// every update is applied on the monitor's thread, in the order it arrived.
// isOnline notifies only when it changes.
//
// The process-wide monitor (shared()) follows the system's network
// information (QNetworkInformation: reachability "online" is satisfied, "site"
// and "local" need a connection, "disconnected" is unsatisfied). Where the
// system offers no reachability backend the status is unknown and the path
// counts as satisfied, so a missing backend never shows the user as offline.
//
// checkAgain() asks once more on request (the offline screen's "Check
// Connection"): it re-reads the path source and, when a host probe is set,
// also tries to reach the back end's host; the monitor is then online only
// when the path is satisfied and the host answered. A path update from the
// source still applies at once, as before.
#pragma once

#include "PeloxAuth/HostProbe.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace PeloxAuth {

enum class PathStatus { satisfied, unsatisfied, requiresConnection };

// Where path updates come from: the system in the application, a test double
// in tests. Emits pathChanged for every new path, from any thread.
class PathSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual PathStatus currentStatus() const = 0;

signals:
    void pathChanged(PeloxAuth::PathStatus status);
};

// The system's network information as a path source.
class SystemPathSource final : public PathSource {
    Q_OBJECT
public:
    explicit SystemPathSource(QObject* parent = nullptr);
    PathStatus currentStatus() const override;
};

class ReachabilityMonitor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY isOnlineChanged)
public:
    explicit ReachabilityMonitor(std::unique_ptr<PathSource> source, QObject* parent = nullptr);
    ~ReachabilityMonitor() override;

    // Made on first use, on the thread that first asks (the main thread).
    static ReachabilityMonitor& shared();

    bool isOnline() const { return m_isOnline; }

    // Applies one status, posting the restoration notice on false -> true.
    void applyPathStatus(bool online);

    // Probes `address`'s host on every checkAgain() from now on.
    void setHostProbe(QUrl address, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    const HostProbe* hostProbe() const { return m_probe.get(); }
    // Asks the path source again and probes the host when one is set; the
    // answer arrives through isOnlineChanged when it differs.
    void checkAgain();

signals:
    void isOnlineChanged(bool online);

private:
    std::unique_ptr<PathSource> m_source;
    std::unique_ptr<HostProbe> m_probe;
    bool m_isOnline = true;
};

} // namespace PeloxAuth

Q_DECLARE_METATYPE(PeloxAuth::PathStatus)
