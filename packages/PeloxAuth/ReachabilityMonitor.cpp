#include "PeloxAuth/ReachabilityMonitor.h"

#include "PeloxAuth/NotificationCenter.h"

#include <QCoreApplication>
#include <QNetworkInformation>

namespace PeloxAuth {

namespace {

PathStatus statusOf(QNetworkInformation::Reachability reachability) {
    switch (reachability) {
    case QNetworkInformation::Reachability::Online:
    case QNetworkInformation::Reachability::Unknown:
        return PathStatus::satisfied;
    case QNetworkInformation::Reachability::Site:
    case QNetworkInformation::Reachability::Local:
        return PathStatus::requiresConnection;
    case QNetworkInformation::Reachability::Disconnected:
        return PathStatus::unsatisfied;
    }
    return PathStatus::satisfied;
}

} // namespace

SystemPathSource::SystemPathSource(QObject* parent) : PathSource(parent) {
    if (!QNetworkInformation::instance()) {
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    }
    if (auto* information = QNetworkInformation::instance()) {
        connect(information, &QNetworkInformation::reachabilityChanged, this,
                [this](QNetworkInformation::Reachability reachability) { emit pathChanged(statusOf(reachability)); });
    }
}

PathStatus SystemPathSource::currentStatus() const {
    const auto* information = QNetworkInformation::instance();
    return information ? statusOf(information->reachability()) : PathStatus::satisfied;
}

ReachabilityMonitor::ReachabilityMonitor(std::unique_ptr<PathSource> source, QObject* parent)
    : QObject(parent), m_source(std::move(source)) {
    qRegisterMetaType<PathStatus>();
    // Queued: an update from the source's thread is applied on this one, in order.
    connect(m_source.get(), &PathSource::pathChanged, this,
            [this](PathStatus status) { applyPathStatus(status == PathStatus::satisfied); }, Qt::QueuedConnection);
    const bool online = m_source->currentStatus() == PathStatus::satisfied;
    if (online != m_isOnline) {
        m_isOnline = online;
        emit isOnlineChanged(online);
    }
}

ReachabilityMonitor::~ReachabilityMonitor() = default;

ReachabilityMonitor& ReachabilityMonitor::shared() {
    static auto* monitor = new ReachabilityMonitor(std::make_unique<SystemPathSource>(), QCoreApplication::instance());
    return *monitor;
}

void ReachabilityMonitor::applyPathStatus(bool online) {
    const bool before = m_isOnline;
    if (online == before) {
        return;
    }
    m_isOnline = online;
    emit isOnlineChanged(online);
    if (online && !before) {
        NotificationCenter::defaultCenter().post(Notifications::connectivityRestored);
    }
}

void ReachabilityMonitor::setHostProbe(QUrl address, std::chrono::milliseconds timeout) {
    m_probe = std::make_unique<HostProbe>(std::move(address), timeout);
    connect(m_probe.get(), &HostProbe::finished, this, [this](bool reachable) {
        applyPathStatus(reachable && m_source->currentStatus() == PathStatus::satisfied);
    });
}

void ReachabilityMonitor::checkAgain() {
    if (m_probe) {
        m_probe->probe();
        return;
    }
    applyPathStatus(m_source->currentStatus() == PathStatus::satisfied);
}

} // namespace PeloxAuth

#include "moc_ReachabilityMonitor.cpp"
