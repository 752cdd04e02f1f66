// The fake back end's realtime channel: row changes published to the
// subscriptions that match them, in either frame protocol.
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/FakeBackend/FakeBackendWire.h"

#include <algorithm>

namespace Testing {

using namespace FakeBackendWire;

void FakeBackend::upsertRow(const QString& table, const Coding::Json& row, const QStringList& keyColumns) {
    m_readCache.reset();
    auto& rows = m_tables[table];
    const auto existing = std::find_if(rows.begin(), rows.end(), [&](const Json& stored) {
        return std::all_of(keyColumns.begin(), keyColumns.end(), [&](const QString& column) {
            const auto key = s(column);
            return stored.contains(key) && row.contains(key) && stored[key] == row[key];
        });
    });
    if (existing != rows.end() && !keyColumns.isEmpty()) {
        const Json old = *existing;
        *existing = row;
        publishChange(table, QStringLiteral("UPDATE"), row, old);
        return;
    }
    rows.append(row);
    publishChange(table, QStringLiteral("INSERT"), row);
}

void FakeBackend::publishChange(const QString& table, const QString& type, const Coding::Json& record,
                                const Coding::Json& oldRecord) {
    const auto& schema = BackendSchema::shipped();
    const auto* declared = schema.table(table);
    // The publication carries the schema's tables it names, and no other of them.
    if (declared && !schema.publishedTables().contains(table)) {
        return;
    }
    for (const auto& channel : std::as_const(m_channels)) {
        // A subscriber hears of a new or changed row it may read; the server
        // checks no policy for a deleted one, whose old record it sends.
        if (declared && type != QStringLiteral("DELETE")) {
            RowPolicies::Caller caller;
            if (channel.accessToken == m_serviceRoleKey) {
                caller.role = RowPolicies::Role::serviceRole;
            } else if (const auto token = m_accessTokens.constFind(channel.accessToken);
                       token != m_accessTokens.constEnd() && !token->revoked && token->expiresAt > nowSeconds()) {
                caller = {RowPolicies::Role::authenticated, token->userId};
            }
            const RowPolicies::Session session(caller, m_tables);
            if (!RowPolicies::allows(schema, table, BackendSchema::Command::select, session, record, false)) {
                continue;
            }
        }
        Json ids = Json::array();
        for (const auto& subscription : channel.subscriptions) {
            const bool eventMatches = subscription.event == QStringLiteral("*") || subscription.event == type;
            const auto& subject = type == QStringLiteral("DELETE") ? oldRecord : record;
            if (subscription.table == table && eventMatches && realtimeFilterMatches(subscription.filter, subject)) {
                ids.push_back(subscription.id);
            }
        }
        if (ids.empty()) {
            continue;
        }
        Json data = {{"schema", "public"},
                     {"table", s(table)},
                     {"commit_timestamp", s(timeText(nowSeconds()))},
                     {"type", s(type)},
                     {"record", record},
                     {"old_record", oldRecord},
                     {"columns", Json::array()},
                     {"errors", nullptr}};
        sendFrame(channel.connection, {}, {}, channel.topic, QStringLiteral("postgres_changes"),
                  Json{{"ids", ids}, {"data", data}});
    }
}

int FakeBackend::joinedChannelCount() const {
    int count = 0;
    for (const auto& channel : m_channels) {
        if (m_socket.isOpen(channel.connection)) {
            ++count;
        }
    }
    return count;
}

bool FakeBackend::speaksArrays(int connection) const {
    const auto connections = m_socket.connections();
    if (connection < 0 || connection >= connections.size()) {
        return false;
    }
    return connections[connection].query.queryItemValue(QStringLiteral("vsn")).startsWith(u'2');
}

// Protocol 1.0.0 frames are objects {topic, event, payload, ref}; 2.0.0 frames
// (supabase-js's default) are arrays [join_ref, ref, topic, event, payload].
// Each connection is answered in the protocol its address asked for ("vsn").
void FakeBackend::sendFrame(int connection, const QString& joinRef, const QString& ref, const QString& topic,
                            const QString& event, const Coding::Json& payload) {
    auto orNull = [](const QString& value) { return value.isEmpty() ? Json() : Json(s(value)); };
    Json frame;
    if (speaksArrays(connection)) {
        frame = Json::array({orNull(joinRef), orNull(ref), s(topic), s(event), payload});
    } else {
        frame = Json{{"topic", s(topic)}, {"event", s(event)}, {"payload", payload}, {"ref", orNull(ref)}};
    }
    m_socket.send(connection, WebSocketMessage::text(QString::fromUtf8(bytes(frame))));
}

void FakeBackend::handleSocketMessage(const WebSocketMessage& message) {
    const auto parsed = parse(message.payload);
    if (!parsed) {
        return;
    }
    const auto& msg = *parsed;
    QString joinRef;
    QString ref;
    QString topic;
    QString event;
    Json payload = Json::object();
    auto textAt = [](const Json& value) { return value.is_string() ? q(value.get<std::string>()) : QString(); };
    if (msg.is_array() && msg.size() == 5) {
        joinRef = textAt(msg[0]);
        ref = textAt(msg[1]);
        topic = textAt(msg[2]);
        event = textAt(msg[3]);
        payload = msg[4];
    } else if (msg.is_object()) {
        joinRef = text(msg, "join_ref");
        ref = text(msg, "ref");
        topic = text(msg, "topic");
        event = text(msg, "event");
        if (msg.contains("payload")) {
            payload = msg["payload"];
        }
    } else {
        return;
    }
    auto reply = [&](const Json& response, const QString& status = QStringLiteral("ok")) {
        sendFrame(message.connection, joinRef, ref, topic, QStringLiteral("phx_reply"),
                  Json{{"status", s(status)}, {"response", response}});
    };
    if (topic == QStringLiteral("phoenix") && event == QStringLiteral("heartbeat")) {
        ++m_heartbeats;
        if (answerHeartbeats) {
            reply(Json::object());
        }
        return;
    }
    if (event == QStringLiteral("phx_join")) {
        Channel channel{message.connection, topic, joinRef, {}, m_anonKey};
        if (payload.contains("access_token")) {
            const auto token = text(payload, "access_token");
            channel.accessToken = token.isEmpty() ? m_anonKey : token;
            m_realtimeTokens << token;
            if (!token.isEmpty() && token != m_anonKey && !isAccessTokenValid(token)) {
                reply(Json{{"reason", "Invalid token"}}, QStringLiteral("error"));
                return;
            }
        }
        Json changes = Json::array();
        const auto config = payload.contains("config") ? payload["config"] : Json::object();
        if (config.contains("postgres_changes") && config["postgres_changes"].is_array()) {
            for (const auto& item : config["postgres_changes"]) {
                Subscription subscription{++m_subscriptionId, text(item, "event"), text(item, "schema"),
                                          text(item, "table"), text(item, "filter")};
                channel.subscriptions.append(subscription);
                Json entry = item;
                entry["id"] = subscription.id;
                changes.push_back(entry);
            }
        }
        m_channels.erase(std::remove_if(m_channels.begin(), m_channels.end(),
                                        [&](const Channel& c) { return c.connection == message.connection && c.topic == topic; }),
                         m_channels.end());
        m_channels.append(channel);
        reply(Json{{"postgres_changes", changes}});
        if (!channel.subscriptions.isEmpty()) {
            // The server confirms the database subscription once it is in place.
            sendFrame(message.connection, joinRef, {}, topic, QStringLiteral("system"),
                      Json{{"channel", s(topic.mid(topic.indexOf(u':') + 1))},
                           {"extension", "postgres_changes"},
                           {"message", "Subscribed to PostgreSQL"},
                           {"status", "ok"}});
        }
        return;
    }
    if (event == QStringLiteral("phx_leave")) {
        m_channels.erase(std::remove_if(m_channels.begin(), m_channels.end(),
                                        [&](const Channel& c) { return c.connection == message.connection && c.topic == topic; }),
                         m_channels.end());
        reply(Json::object());
        return;
    }
    if (event == QStringLiteral("access_token")) {
        const auto token = text(payload, "access_token");
        m_realtimeTokens << token;
        for (auto& channel : m_channels) {
            if (channel.connection == message.connection && channel.topic == topic) {
                channel.accessToken = token.isEmpty() ? m_anonKey : token;
            }
        }
    }
}

} // namespace Testing
