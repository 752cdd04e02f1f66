// Keeps a tester informed, live, of what administrators do: it joins
// "qa_item_results_updates" (updates of qa_test_item_results) and
// "qa_messages_new" (inserts into qa_messages), turns each update that carries
// an answer into an admin-response notification and each new administrator
// message into a message, appends them to its lists and announces each.
//
// Rules it keeps:
// - Connected only while the item-result channel is joined: a failed join, a
//   dropped socket or a stop make it disconnected.
// - A list changes before its announcement, so a receiver finds the new
//   element at the end.
// - Stopping keeps the lists; clearAll and the removals change them.
// Main thread.
#pragma once

#include "QATestingKit/QARealtimeRows.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace Backend {
class BackendClient;
class RealtimeChannel;
} // namespace Backend

namespace Clock {
class TimeSource;
}

namespace QATestingKit {

class QARealtimeListener : public QObject {
    Q_OBJECT
public:
    static constexpr const char* itemResultChannelName = "qa_item_results_updates";
    static constexpr const char* messagesChannelName = "qa_messages_new";

    explicit QARealtimeListener(const Clock::TimeSource& clock, QObject* parent = nullptr);
    ~QARealtimeListener() override;

    const std::vector<QAAdminResponseNotification>& newAdminResponses() const { return m_responses; }
    const std::vector<QAMessage>& newMessages() const { return m_messages; }
    bool isConnected() const { return m_isConnected; }
    const std::optional<QString>& error() const { return m_error; }
    const std::optional<Uuid>& testerId() const { return m_testerId; }

    QCoro::Task<> startListening(Backend::BackendClient* client, Uuid testerId);
    QCoro::Task<> stopListening();
    void clearAll();
    void removeAdminResponse(const Uuid& id);
    void removeMessage(const Uuid& id);

signals:
    void newAdminResponsesChanged();
    void newMessagesChanged();
    void isConnectedChanged();
    // The announcements ("qaAdminResponseReceived", "qaNewMessageReceived").
    void adminResponseReceived(const QATestingKit::QAAdminResponseNotification& notification);
    void newMessageReceived(const QATestingKit::QAMessage& message);

private:
    void setConnected(bool connected);
    void handleItemResultUpdate(const Coding::Json& record);
    void handleNewMessage(const Coding::Json& record);

    const Clock::TimeSource& m_clock;
    QPointer<Backend::BackendClient> m_client;
    std::optional<Uuid> m_testerId;
    QPointer<Backend::RealtimeChannel> m_itemResultChannel;
    QPointer<Backend::RealtimeChannel> m_messagesChannel;
    std::vector<QAAdminResponseNotification> m_responses;
    std::vector<QAMessage> m_messages;
    bool m_isConnected = false;
    std::optional<QString> m_error;
};

} // namespace QATestingKit
