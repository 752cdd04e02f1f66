/*
 * Adapts the hosted back end's client to the auto-research source interface, for table reads and
 * for realtime channels. A read turns its description into one query, awaits it and hands back the
 * undecoded body or the error's description. A channel is a wrapper that translates the realtime
 * channel's row changes and states into the interface's signals. The wrapper is a child of the
 * realtime channel it wraps, so removing that channel also ends the wrapper. Client and channels
 * are held through QPointer, because either can be destroyed while a caller still holds this side.
 */
#include "Corvak/AutoResearch/BackendAutoResearchSource.h"

#include "platform/Backend/BackendClient.h"

#include <QUrl>

namespace Corvak {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Folds closed and errored into unsubscribed, so a listener sees a failed channel and a closed one
// alike.
AutoResearchChannel::Status statusOf(Backend::RealtimeChannel::State state) {
    switch (state) {
    case Backend::RealtimeChannel::State::joining: return AutoResearchChannel::Status::subscribing;
    case Backend::RealtimeChannel::State::joined: return AutoResearchChannel::Status::subscribed;
    case Backend::RealtimeChannel::State::leaving: return AutoResearchChannel::Status::unsubscribing;
    case Backend::RealtimeChannel::State::closed:
    case Backend::RealtimeChannel::State::errored: return AutoResearchChannel::Status::unsubscribed;
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new state is left unhandled.
    return AutoResearchChannel::Status::unsubscribed;
}

// One realtime channel of the client, seen through the source's interface.
class BackendChannel final : public AutoResearchChannel {
public:
    BackendChannel(Backend::RealtimeChannel* channel, const std::vector<AutoResearchChannelBinding>& bindings)
        : m_channel(channel) {
        for (int index = 0; index < static_cast<int>(bindings.size()); ++index) {
            // The index passed on with each change is the binding's position in this vector, which
            // is how a listener tells the bindings apart.
            const auto& binding = bindings[static_cast<std::size_t>(index)];
            // The value is percent-encoded like every value taken from rows,
            // so a tag holding "," or "." cannot change the filter.
            const auto filter = binding.column + QStringLiteral("=eq.") + QString::fromLatin1(QUrl::toPercentEncoding(binding.value));
            // The handler is stored with the realtime channel rather than tied to this object's
            // lifetime, so it checks a guarded pointer before emitting.
            QPointer<BackendChannel> self(this);
            channel->onPostgresChanges({binding.event, QStringLiteral("public"), binding.table, filter},
                                       [self, index](const Backend::PostgresChange& change) {
                                           if (self) {
                                               emit self->rowChanged(index, change.record);
                                           }
                                       });
        }
        connect(channel, &Backend::RealtimeChannel::stateChanged, this, [this] {
            if (m_channel) {
                emit statusChanged(statusOf(m_channel->state()));
            }
        });
    }

    QCoro::Task<tl::expected<void, QString>> subscribe() override {
        QPointer<Backend::RealtimeChannel> channel = m_channel;
        if (!channel) {
            co_return tl::unexpected(QStringLiteral("The realtime channel was removed."));
        }
        // After this await only the local result is read, not the wrapper's members, because the
        // wrapper can be deleted while the join is pending.
        auto joined = co_await channel->subscribe();
        if (!joined) {
            co_return tl::unexpected(joined.error().description());
        }
        co_return tl::expected<void, QString>();
    }

    QCoro::Task<> unsubscribe() override {
        // A channel that is already gone counts as unsubscribed, and the task completes without an
        // error.
        if (QPointer<Backend::RealtimeChannel> channel = m_channel) {
            co_await channel->unsubscribe();
        }
    }

    QPointer<Backend::RealtimeChannel> m_channel;
};

} // namespace

BackendAutoResearchSource::BackendAutoResearchSource(Backend::BackendClient& client) : m_client(&client) {}

QCoro::Task<tl::expected<QByteArray, QString>> BackendAutoResearchSource::read(AutoResearchKit::TableRead read) {
    if (!m_client) {
        co_return tl::unexpected(QStringLiteral("The back end is not available."));
    }
    auto query = m_client->from(q(read.table));
    query.select(QStringLiteral("*"));
    for (const auto& filter : read.filters) {
        query.filter(q(filter.column), q(filter.op), q(filter.value));
    }
    if (read.orFilter) {
        query.orFilter(q(*read.orFilter));
    }
    for (const auto& term : read.order) {
        query.order(q(term.column), term.ascending, false);
    }
    // The range's end is inclusive, hence the minus one: offset 200 with limit 200 asks for rows
    // 200 to 399. A limit alone starts at the first row.
    if (read.offset && read.limit) {
        query.range(*read.offset, *read.offset + *read.limit - 1);
    } else if (read.limit) {
        query.limit(*read.limit);
    }
    auto response = co_await query.execute();
    if (!response) {
        co_return tl::unexpected(response.error().description());
    }
    co_return response->body;
}

AutoResearchChannel* BackendAutoResearchSource::openChannel(const QString& name,
                                                            const std::vector<AutoResearchChannelBinding>& bindings) {
    if (!m_client) {
        return nullptr;
    }
    auto* realtime = m_client->realtime().channel(name);
    auto* channel = new BackendChannel(realtime, bindings);
    // Ownership goes to the realtime channel, so callers must give the wrapper back through
    // removeChannel() and not delete it themselves.
    channel->setParent(realtime);
    return channel;
}

QCoro::Task<> BackendAutoResearchSource::removeChannel(AutoResearchChannel* channel) {
    // The cast is unchecked: the pointer must come from openChannel() of this class. Null stays
    // null and is caught below.
    auto* backendChannel = static_cast<BackendChannel*>(channel);
    if (!backendChannel || !m_client) {
        co_return;
    }
    // Copied out of the wrapper first, since the removal deletes the wrapper during the await. The
    // caller's pointer is dangling afterwards.
    QPointer<Backend::RealtimeChannel> realtime = backendChannel->m_channel;
    if (realtime) {
        // Deleting the realtime channel deletes its wrapper, a child of it.
        co_await m_client->realtime().removeChannel(realtime);
    }
}

} // namespace Corvak
