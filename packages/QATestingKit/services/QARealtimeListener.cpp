/*
 * Turns row changes pushed by the back end into two in-memory lists and the signals about them.
 * startListening binds a handler to each channel before joining it, the item-result channel first
 * and the message channel once that join has ended. Each change then goes through a row parser,
 * and a row that yields an entry is appended and signalled. Either coroutine can outlive this
 * object while it waits, so startListening checks a QPointer to it and stopListening works on
 * local copies.
 */
#include "QATestingKit/services/QARealtimeListener.h"

#include "platform/Backend/BackendClient.h"
#include "platform/Clock/TimeSource.h"

#include <algorithm>

namespace QATestingKit {

QARealtimeListener::QARealtimeListener(const Clock::TimeSource& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

QARealtimeListener::~QARealtimeListener() = default;

void QARealtimeListener::setConnected(bool connected) {
    // A successful join can arrive here twice, from the channel's stateChanged and from
    // startListening; the second call changes nothing and stays silent.
    if (m_isConnected != connected) {
        m_isConnected = connected;
        emit isConnectedChanged();
    }
}

QCoro::Task<> QARealtimeListener::startListening(Backend::BackendClient* client, Uuid testerId) {
    m_client = client;
    m_testerId = testerId;
    if (!m_client) {
        co_return;
    }
    QPointer self = this;

    auto* items = m_client->realtime().channel(QString::fromLatin1(itemResultChannelName));
    m_itemResultChannel = items;
    Backend::PostgresChangeFilter itemFilter;
    itemFilter.event = QStringLiteral("UPDATE");
    itemFilter.table = QStringLiteral("qa_test_item_results");
    items->onPostgresChanges(itemFilter, [self](const Backend::PostgresChange& change) {
        if (self) {
            self->handleItemResultUpdate(change.record);
        }
    });
    // Connected follows the channel: joined, and nothing else.
    connect(items, &Backend::RealtimeChannel::stateChanged, this, [this, items] {
        // stopListening clears m_itemResultChannel before it leaves the channel, so late state
        // changes of a channel already given up fail this comparison and cannot alter the
        // connected flag.
        if (items == m_itemResultChannel) {
            setConnected(items->state() == Backend::RealtimeChannel::State::joined);
        }
    });
    auto joined = co_await items->subscribe();
    if (!self) {
        co_return;
    }
    setConnected(joined.has_value() && items->state() == Backend::RealtimeChannel::State::joined);

    // The client may have been destroyed during the join. A failed join alone does not stop here:
    // the message channel is still tried.
    if (!m_client) {
        co_return;
    }
    auto* messages = m_client->realtime().channel(QString::fromLatin1(messagesChannelName));
    m_messagesChannel = messages;
    Backend::PostgresChangeFilter messageFilter;
    messageFilter.event = QStringLiteral("INSERT");
    messageFilter.table = QStringLiteral("qa_messages");
    messages->onPostgresChanges(messageFilter, [self](const Backend::PostgresChange& change) {
        if (self) {
            self->handleNewMessage(change.record);
        }
    });
    // The outcome is not read, since the connected flag speaks for the item-result channel alone.
    co_await messages->subscribe();
}

QCoro::Task<> QARealtimeListener::stopListening() {
    QPointer self = this;
    QPointer items = m_itemResultChannel;
    QPointer messages = m_messagesChannel;
    m_itemResultChannel.clear();
    m_messagesChannel.clear();
    setConnected(false);
    // Leaving removes the channels, so a later start binds its handlers once.
    QPointer client = m_client;
    if (items && client) {
        co_await client->realtime().removeChannel(items);
    }
    // Tested again after the first removal, because the channel or the client can vanish during
    // that wait.
    if (messages && client) {
        co_await client->realtime().removeChannel(messages);
    }
}

void QARealtimeListener::clearAll() {
    if (!m_responses.empty()) {
        m_responses.clear();
        emit newAdminResponsesChanged();
    }
    if (!m_messages.empty()) {
        m_messages.clear();
        emit newMessagesChanged();
    }
}

void QARealtimeListener::removeAdminResponse(const Uuid& id) {
    // Every entry with this id goes; an unknown id removes none and emits nothing.
    if (std::erase_if(m_responses, [&](const auto& item) { return item.id == id; }) > 0) {
        emit newAdminResponsesChanged();
    }
}

void QARealtimeListener::removeMessage(const Uuid& id) {
    if (std::erase_if(m_messages, [&](const auto& item) { return item.id == id; }) > 0) {
        emit newMessagesChanged();
    }
}

void QARealtimeListener::handleItemResultUpdate(const Coding::Json& record) {
    auto notification = adminResponseFromRow(record, m_clock.now());
    if (!notification) {
        return;
    }
    m_responses.push_back(*notification);
    emit newAdminResponsesChanged();
    // Sends the local copy, not the list's element, so the reference stays valid even if a
    // receiver of the signal before it emptied the list.
    emit adminResponseReceived(*notification);
}

void QARealtimeListener::handleNewMessage(const Coding::Json& record) {
    auto message = adminMessageFromRow(record, m_clock.now());
    if (!message) {
        return;
    }
    m_messages.push_back(*message);
    emit newMessagesChanged();
    emit newMessageReceived(*message);
}

} // namespace QATestingKit

#include "moc_QARealtimeListener.cpp"
