// Placeholder for the auto-research data store, kept in a FeatureStateStore
// slot. It carries only what the store touches when a window goes away: the
// two live subscriptions and their asynchronous stops. The auto-research data
// subsystem grows it into the real store (its subscriptions are back-end
// realtime channels).
#pragma once

#include <QObject>

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>

#include <chrono>

namespace Corvak {

class AutoResearchStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isLive = false;
    bool isFollowingNight = false;

    // Each stop ends its subscription after the event loop has turned once,
    // as closing a channel does; with no subscription it does nothing.
    QCoro::Task<> stopLiveUpdates() {
        if (!isLive) {
            co_return;
        }
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        isLive = false;
    }

    QCoro::Task<> stopNightFollow() {
        if (!isFollowingNight) {
            co_return;
        }
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        isFollowingNight = false;
    }
};

} // namespace Corvak
