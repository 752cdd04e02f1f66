/*
 * Turns one HTTP read of the feed into a newer version, nothing, or a failure sentence. Both
 * start() and checkForUpdates() enter runCheck(), which marks the updater busy, lets fetch() make
 * the request and judge the answer, then clears the mark and reports. The feed's address is asked
 * for again at each use, so a changed setting counts from the next check without a restart.
 */
#include "Corvak/Updates/FeedUpdater.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Updates/UpdateFeed.h"
#include "Corvak/Updates/VersionNumber.h"

#include "platform/AppInfo/PropertyList.h"
#include "platform/AppInfo/SecureAddress.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSettings>

#include <string_view>

namespace Corvak {

namespace {

bool isWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

QUrl FeedUpdater::configuredFeedURL() {
    const QSettings settings;
    auto text = settings.value(QString::fromLatin1(feedSettingKey)).toString().trimmed();
    // Trimming first makes a setting of blanks count as unset. If the property list has no address
    // either, the empty QUrl is invalid and hasFeed() answers false.
    if (text.isEmpty()) {
        text = AppInfo::PropertyList::main().string(QStringLiteral("UpdateFeedURL")).value_or(QString()).trimmed();
    }
    return QUrl(text, QUrl::StrictMode);
}

FeedUpdater::FeedUpdater(QNetworkAccessManager& network, FeedAddress feed, QString currentVersion,
                         UpdatePresenter* presenter, QObject* parent)
    : Updater(parent), m_network(network), m_feed(std::move(feed)), m_currentVersion(std::move(currentVersion)),
      m_presenter(presenter) {}

bool FeedUpdater::hasFeed() const {
    return m_feed && isWebAddress(m_feed());
}

bool FeedUpdater::canCheckForUpdates() const {
    return !m_checking && hasFeed();
}

void FeedUpdater::start() {
    emit canCheckForUpdatesChanged(canCheckForUpdates());
    if (hasFeed()) {
        runCheck(false);
    }
}

void FeedUpdater::checkForUpdates() {
    if (!canCheckForUpdates()) {
        return;
    }
    runCheck(true);
}

void FeedUpdater::setChecking(bool checking) {
    // Measured before and after, because without a feed the answer is false both times and no
    // signal is due. With one, going busy turns true into false and observers are told.
    const bool before = canCheckForUpdates();
    m_checking = checking;
    if (before != canCheckForUpdates()) {
        emit canCheckForUpdatesChanged(canCheckForUpdates());
    }
}

void FeedUpdater::runCheck(bool userInitiated) {
    // Set before the task starts, so a second checkForUpdates() during the check returns at its
    // guard.
    setChecking(true);
    m_check.start([self = QPointer(this), userInitiated](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const auto outcome = co_await self->fetch(token);
        // The updater may be gone after the wait, so nothing of it is touched until this test
        // passes. A cancelled check ends here without checkFinished().
        if (token.isCancelled() || !self) {
            co_return;
        }
        // Cleared before the reports, so a handler of foundValidUpdate already finds the updater
        // ready for another check.
        self->setChecking(false);
        if (const auto* found = std::get_if<std::optional<UpdateItem>>(&outcome)) {
            if (*found) {
                emit self->foundValidUpdate(**found);
                if (userInitiated && self->m_presenter) {
                    self->m_presenter->presentUpdate(**found, self->m_currentVersion);
                }
            } else if (userInitiated && self->m_presenter) {
                self->m_presenter->presentUpToDate(self->m_currentVersion);
            }
        } else if (userInitiated && self->m_presenter) {
            self->m_presenter->presentError(std::get<QString>(outcome));
        }
        emit self->checkFinished();
    });
}

QCoro::Task<FeedUpdater::Outcome> FeedUpdater::fetch(Concurrency::CancellationToken token) {
    const auto address = m_feed ? m_feed() : QUrl();
    if (!isWebAddress(address)) {
        co_return QStringLiteral("No update feed is configured.");
    }
    // The feed names the download page: one read in clear text could be
    // rewritten on the way, so plain http is used only on this computer.
    if (auto refusal = AppInfo::SecureAddress::refusal(QStringLiteral("The update feed address"), address)) {
        DebugLogManager::shared().error(*refusal, QStringLiteral("Updates"));
        co_return *refusal;
    }
    QNetworkRequest request(address);
    request.setTransferTimeout(static_cast<int>(m_timeout.count()));
    request.setRawHeader("Accept", "application/json");
    std::unique_ptr<QNetworkReply> reply(m_network.get(request));
    // Declared after the reply and so destroyed before it, while the raw pointer is still valid.
    auto abort = token.onCancelled([raw = reply.get()] { raw->abort(); });
    co_await reply.get();
    // An aborted request also ends the wait, with an error on the reply; testing the token first
    // keeps it from being reported as a network failure.
    if (token.isCancelled()) {
        co_return QStringLiteral("The update check was cancelled.");
    }
    // An answer such as 404 also sets an error on the reply, so only an error without a status
    // counts as a network failure here; 404 gets the status sentence below.
    const auto status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply->error() != QNetworkReply::NoError && !status.isValid()) {
        co_return QStringLiteral("The update check failed: %1.").arg(reply->errorString());
    }
    if (status.toInt() != 200) {
        co_return QStringLiteral("The update feed answered with HTTP status %1.").arg(status.toInt());
    }
    const auto body = reply->readAll();
    const auto feed = UpdateFeed::decode(std::string_view(body.constData(), static_cast<size_t>(body.size())));
    if (!feed) {
        co_return QStringLiteral("The update feed could not be read: %1").arg(QString::fromStdString(feed.error()));
    }
    const auto version = QString::fromStdString(feed->version);
    // Not read until the feed's version has parsed: a missing order then points to this build's
    // own version, and each case gets its own sentence.
    const auto order = VersionNumber::compare(version, m_currentVersion);
    if (!VersionNumber::parse(version)) {
        co_return QStringLiteral("The update feed names the version \"%1\", which is not a version number.")
            .arg(version);
    }
    const QUrl download(QString::fromStdString(feed->downloadURL), QUrl::StrictMode);
    if (!isWebAddress(download)) {
        co_return QStringLiteral("The update feed's download address is not a web address.");
    }
    // The page the user is sent to for the new version: read in clear text it
    // could be swapped on the way, so it follows the feed's own rule.
    if (AppInfo::SecureAddress::refusal(QStringLiteral("The update feed's download address"), download)) {
        const auto refusal = QStringLiteral("The update feed's download address uses http to %1. Only an https "
                                            "download page is opened (http only on this computer: 127.0.0.1, ::1 "
                                            "or localhost).")
                                 .arg(download.host());
        DebugLogManager::shared().error(refusal, QStringLiteral("Updates"));
        co_return refusal;
    }
    if (!order) {
        co_return QStringLiteral("This build's version \"%1\" cannot be compared with the feed's.")
            .arg(m_currentVersion);
    }
    // Zero is the same version and a negative order an older feed, so 2.3.1 offered to a program
    // at 2.3.1 or 2.4.0 counts as up to date.
    if (*order <= 0) {
        co_return std::optional<UpdateItem>();
    }
    std::optional<QString> notes;
    if (feed->notes) {
        notes = QString::fromStdString(*feed->notes);
    }
    co_return std::optional<UpdateItem>(UpdateItem{version, notes, download});
}

} // namespace Corvak

#include "moc_FeedUpdater.cpp"
