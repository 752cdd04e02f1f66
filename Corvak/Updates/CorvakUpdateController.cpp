/*
 * Ties an updater to the release state and to observers of the check command. Readiness reports
 * are queued and end in refreshCanCheck(), which compares the live flag with the stored one and
 * signals only a difference; a found update goes into the release state with its version and
 * notes.
 */
#include "Corvak/Updates/CorvakUpdateController.h"

#include "Corvak/Updates/FeedUpdater.h"

#include "platform/AppInfo/PropertyList.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

namespace Corvak {

CorvakUpdateController& CorvakUpdateController::shared() {
    static CorvakUpdateController* const instance = [] {
        auto* network = new QNetworkAccessManager(QCoreApplication::instance());
        // The updater keeps a plain pointer to the presenter, so the presenter is static and
        // outlives this function.
        static DialogUpdatePresenter presenter;
        const auto version = AppInfo::PropertyList::main()
                                 .string(QStringLiteral("CFBundleShortVersionString"))
                                 .value_or(QStringLiteral("1.0.0"));
        auto updater = std::make_unique<FeedUpdater>(*network, &FeedUpdater::configuredFeedURL, version, &presenter);
        return new CorvakUpdateController(std::move(updater), ReleaseShipper::shared(), QCoreApplication::instance());
    }();
    return *instance;
}

CorvakUpdateController::CorvakUpdateController(std::unique_ptr<Updater> updater, ReleaseShipper& releases,
                                               QObject* parent)
    : QObject(parent), m_updater(std::move(updater)), m_releases(releases) {
    // The updater may report from anywhere; the flag is read afresh on the
    // main thread after every report.
    connect(m_updater.get(), &Updater::canCheckForUpdatesChanged, this, &CorvakUpdateController::refreshCanCheck,
            Qt::QueuedConnection);
    connect(m_updater.get(), &Updater::foundValidUpdate, this,
            [this](const UpdateItem& item) { m_releases.recordUpdate(item.displayVersion, item.notes); });
    // Started after both connections, because start() can emit at once and an earlier report would
    // be lost.
    m_updater->start();
    QMetaObject::invokeMethod(this, &CorvakUpdateController::refreshCanCheck, Qt::QueuedConnection);
}

void CorvakUpdateController::checkForUpdates() {
    m_updater->checkForUpdates();
}

// Example: start() on a configured feed reports true, then false as its check begins. If that
// check is still running when the queued calls arrive, each reads false, equal to the stored
// value, and observers hear nothing until it ends.
void CorvakUpdateController::refreshCanCheck() {
    const bool canCheck = m_updater->canCheckForUpdates();
    if (canCheck != m_canCheckForUpdates) {
        m_canCheckForUpdates = canCheck;
        emit canCheckForUpdatesChanged(canCheck);
    }
}

} // namespace Corvak

#include "moc_CorvakUpdateController.cpp"
