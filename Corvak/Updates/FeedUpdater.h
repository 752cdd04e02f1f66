// The updater of this platform: it reads a JSON update feed,
//   {"version": "2.3.1", "notes": "…", "downloadURL": "https://…"}
// ("notes" optional), and reports a version newer than the running one. The
// feed's address is a setting ("updates/feedURL", default the property-list
// key "UpdateFeedURL"); only http and https feeds are used, plain http only on
// this computer (AppInfo::SecureAddress; a refused feed is logged and its
// sentence is the check's failure), and the download page the feed names
// follows the same rule: https anywhere, plain http only on this computer.
//
// Rules it keeps:
// - A check may start while a feed is configured and no check is running;
//   canCheckForUpdatesChanged follows both.
// - start() runs one quiet background check; a found update is reported, but
//   "up to date" and failures are presented only for checks the user started.
// - Every failure has a sentence (network, HTTP status, malformed feed, bad
//   version, bad download address); nothing fails silently.
// Main thread; the running check is owned and cancelled with the updater.
#pragma once

#include "Corvak/Updates/UpdatePresenter.h"
#include "Corvak/Updates/Updater.h"

#include "platform/Concurrency/TaskOwner.h"

#include <QUrl>

#include <chrono>
#include <functional>
#include <variant>

class QNetworkAccessManager;

namespace Corvak {

class FeedUpdater : public Updater {
    Q_OBJECT
public:
    using FeedAddress = std::function<QUrl()>;
    // The outcome of one check: the newer version, none when up to date, or
    // the failure's sentence.
    using Outcome = std::variant<std::optional<UpdateItem>, QString>;

    static constexpr const char* feedSettingKey = "updates/feedURL";
    // The address from the settings, falling back to the property list.
    static QUrl configuredFeedURL();

    FeedUpdater(QNetworkAccessManager& network, FeedAddress feed, QString currentVersion,
                UpdatePresenter* presenter, QObject* parent = nullptr);

    void start() override;
    bool canCheckForUpdates() const override;
    void checkForUpdates() override;

    // One check, presenting nothing (the updater's own steps and tests).
    QCoro::Task<Outcome> fetch(Concurrency::CancellationToken token = {});

    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

signals:
    void checkFinished();

private:
    void runCheck(bool userInitiated);
    bool hasFeed() const;
    void setChecking(bool checking);

    QNetworkAccessManager& m_network;
    FeedAddress m_feed;
    QString m_currentVersion;
    UpdatePresenter* m_presenter;
    std::chrono::milliseconds m_timeout{15000};
    bool m_checking = false;
    Concurrency::TaskOwner m_check; // last member: cancelled first
};

} // namespace Corvak
