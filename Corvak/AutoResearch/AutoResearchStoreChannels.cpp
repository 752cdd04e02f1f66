// The store's live channels: the night's channel and the night-follow channel,
// each opened through a token that a newer channel of its kind replaces, and
// the rows and statuses they deliver.
#include "Corvak/AutoResearch/AutoResearchStore.h"

#include "AutoResearchKit/AutoResearchDecoder.h"

#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>

namespace Corvak {

namespace {

const QString channelTableAttempts = QString::fromLatin1(AutoResearchKit::attemptsTable);
const QString channelTableNights = QString::fromLatin1(AutoResearchKit::nightsTable);

QString channelNameTag(const QString& tag) {
    return QString::fromLatin1(QUrl::toPercentEncoding(tag));
}

QString channelNameTokenId(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

QString AutoResearchStore::nightChannelName(const SubscriptionToken& token) {
    return QStringLiteral("autoresearch:") + channelNameTag(token.tag) + u':' + channelNameTokenId(token.id);
}

QString AutoResearchStore::nightFollowChannelName(const SubscriptionToken& token) {
    return QStringLiteral("autoresearch-night:") + channelNameTag(token.tag) + u':' + channelNameTokenId(token.id);
}

AutoResearchStore::SubscriptionToken AutoResearchStore::loadAndSubscribe(const QString& tag) {
    selectNight(tag);
    return openChannel(ChannelKind::night, tag);
}

AutoResearchStore::SubscriptionToken AutoResearchStore::followNight(const QString& tag) {
    return openChannel(ChannelKind::nightFollow, tag);
}

namespace {

// Joins a new channel after removing the one it replaces; on failure it shows
// the error and closes the channel through its token, unless it was replaced.
QCoro::Task<> activateStoreChannel(QPointer<AutoResearchStore> store, std::shared_ptr<AutoResearchSource> source,
                       QPointer<AutoResearchChannel> old, QPointer<AutoResearchChannel> channel,
                       std::shared_ptr<bool> cancelled,
                       std::function<void(AutoResearchStore&, const QString&)> onFailure) {
    if (old) {
        co_await source->removeChannel(old);
    }
    if (*cancelled || !channel) {
        co_return;
    }
    auto joined = co_await channel->subscribe();
    if (joined) {
        if (*cancelled && channel) {
            co_await channel->unsubscribe();
        }
        co_return;
    }
    if (!store || *cancelled) {
        co_return;
    }
    onFailure(*store, joined.error());
}

} // namespace

AutoResearchStore::SubscriptionToken AutoResearchStore::openChannel(ChannelKind kind, const QString& tag) {
    auto& held = slot(kind);
    QPointer<AutoResearchChannel> old;
    if (held) {
        *held->cancelled = true;
        for (const auto& connection : held->connections) {
            disconnect(connection);
        }
        old = held->channel;
    }
    if (kind == ChannelKind::night) {
        assign(m_isLive, false, &AutoResearchStore::isLiveChanged);
    }
    const SubscriptionToken token{tag, QUuid::createUuid()};
    std::vector<AutoResearchChannelBinding> bindings;
    if (kind == ChannelKind::night) {
        bindings.push_back({channelTableAttempts, QStringLiteral("INSERT"), QStringLiteral("tag"), tag});
        bindings.push_back({channelTableAttempts, QStringLiteral("UPDATE"), QStringLiteral("tag"), tag});
    }
    bindings.push_back({channelTableNights, QStringLiteral("INSERT"), QStringLiteral("tag"), tag});
    bindings.push_back({channelTableNights, QStringLiteral("UPDATE"), QStringLiteral("tag"), tag});
    const auto name = kind == ChannelKind::night ? nightChannelName(token) : nightFollowChannelName(token);
    QPointer<AutoResearchChannel> channel = m_source->openChannel(name, bindings);

    Subscription subscription{token, channel, std::make_shared<bool>(false), {}};
    if (channel) {
        subscription.connections.push_back(connect(channel, &AutoResearchChannel::statusChanged, this,
                                                   [this, kind, token](AutoResearchChannel::Status status) {
                                                       onStatus(kind, token, status);
                                                   }));
        subscription.connections.push_back(connect(channel, &AutoResearchChannel::rowChanged, this,
                                                   [this, kind](int binding, const Coding::Json& record) {
                                                       onRowChanged(kind, binding, record);
                                                   }));
    }
    held = subscription;
    activateStoreChannel(this, m_source, old, channel, subscription.cancelled,
             [kind, token](AutoResearchStore& store, const QString& message) {
                 store.setError(message);
                 if (kind == ChannelKind::night) {
                     store.unsubscribe(token);
                 } else {
                     store.unfollowNight(token);
                 }
             });
    return token;
}

void AutoResearchStore::onStatus(ChannelKind kind, const SubscriptionToken& token, AutoResearchChannel::Status status) {
    const auto& held = slot(kind);
    if (!held || held->token != token) {
        return;
    }
    const bool subscribed = status == AutoResearchChannel::Status::subscribed;
    if (kind == ChannelKind::night) {
        assign(m_isLive, subscribed, &AutoResearchStore::isLiveChanged);
        if (subscribed) {
            resyncNight(token.tag);
        }
    } else if (subscribed) {
        refreshNight(token.tag);
    }
}

void AutoResearchStore::onRowChanged(ChannelKind kind, int binding, const Coding::Json& record) {
    // Night channel bindings: attempt inserts, attempt updates, night inserts,
    // night updates; the night-follow channel has the last two only.
    const bool attemptRow = kind == ChannelKind::night && binding < 2;
    if (attemptRow) {
        auto row = AutoResearchKit::decodeRow<Attempt>(record);
        if (!row) {
            setError(QString::fromStdString(row.error().message()));
            return;
        }
        applyChange({std::move(*row)});
        return;
    }
    auto night = AutoResearchKit::decodeRow<Night>(record);
    if (!night) {
        setError(QString::fromStdString(night.error().message()));
        return;
    }
    if (kind == ChannelKind::night) {
        applyChange({std::move(*night)});
        return;
    }
    const auto tag = QString::fromStdString(night->tag);
    m_nightChanges[tag] = nightChangeCount(tag) + 1;
    upsertNight(*night);
}

QCoro::Task<> AutoResearchStore::closeChannel(ChannelKind kind) {
    auto& held = slot(kind);
    if (!held) {
        co_return;
    }
    auto closing = std::move(*held);
    held.reset();
    if (kind == ChannelKind::night) {
        assign(m_isLive, false, &AutoResearchStore::isLiveChanged);
    }
    *closing.cancelled = true;
    for (const auto& connection : closing.connections) {
        disconnect(connection);
    }
    auto source = m_source;
    if (closing.channel) {
        co_await source->removeChannel(closing.channel);
    }
}

std::optional<AutoResearchStore::SubscriptionToken> AutoResearchStore::nightFollowToken() const {
    return m_nightFollow ? std::optional(m_nightFollow->token) : std::nullopt;
}

QCoro::Task<> AutoResearchStore::unsubscribe(SubscriptionToken token) {
    if (m_subscription && m_subscription->token == token) {
        co_await closeChannel(ChannelKind::night);
    }
}

QCoro::Task<> AutoResearchStore::unfollowNight(SubscriptionToken token) {
    if (m_nightFollow && m_nightFollow->token == token) {
        co_await closeChannel(ChannelKind::nightFollow);
    }
}

QCoro::Task<> AutoResearchStore::stopLive() {
    co_await closeChannel(ChannelKind::night);
}

QCoro::Task<> AutoResearchStore::stopNightFollow() {
    co_await closeChannel(ChannelKind::nightFollow);
}

} // namespace Corvak
