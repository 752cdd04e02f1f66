// Realtime channels over the fake back end's WebSocket.
#include "BackendFixture.h"

#include "platform/Backend/JsonText.h"

#include <QWebSocket>

namespace {

using namespace BackendTesting;
using Json = Coding::Json;

// Shared setup for the tests below. They drive the client against the fake back end and then look
// at both ends: what the client's channel reports, and what the fake's socket recorded. Network
// work finishes later, so results are awaited with run and conditions with Testing::waitUntil
// before anything is checked.
class RealtimeTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // A table of the test's own, which keeps no row policy: the channel's
        // wire is the same for every table, and the research loop's tables
        // take writes from the loop alone.
        fake.createTable(QStringLiteral("experiment_attempts"));
    }

    // Joins the "attempts" channel and appends each delivered change to received. The callback
    // keeps a reference to that list, so the list must live as long as changes can arrive. A
    // failed join is reported with EXPECT because GoogleTest's ASSERT macros can't be used in a
    // function that returns a value; the channel is returned either way.
    Backend::RealtimeChannel* subscribeToAttempts(QList<Backend::PostgresChange>& received, const QString& filter = {}) {
        auto* channel = client->realtime().channel(QStringLiteral("attempts"));
        // Registered before subscribe, since the join message itself carries the table, schema,
        // event and filter.
        channel->onPostgresChanges({QStringLiteral("*"), QStringLiteral("public"), QStringLiteral("experiment_attempts"), filter},
                                   [&received](const Backend::PostgresChange& change) { received << change; });
        auto joined = run(channel->subscribe());
        EXPECT_TRUE(joined.has_value()) << (joined ? "" : joined.error().description().toStdString());
        return channel;
    }

    // Searches the recorded messages from the newest back, so after a rejoin it gives the latest
    // join. Messages that don't parse or carry another event are passed over, and a default Json
    // comes back if no join was sent.
    Json lastJoin() {
        for (auto i = fake.socket().messages().size() - 1; i >= 0; --i) {
            const auto json = Backend::Json::parse(fake.socket().messages()[i].payload);
            if (json && Backend::Json::text(*json, "event") == QStringLiteral("phx_join")) {
                return *json;
            }
        }
        return Json();
    }
};

TEST_F(RealtimeTest, JoiningSendsTheSubscriptionsAndTheUsersToken) {
    // Signing in comes first so that there is a user token for the join to carry.
    signIn();
    QList<Backend::PostgresChange> received;

    auto* channel = subscribeToAttempts(received, QStringLiteral("program_id=eq.7"));

    EXPECT_EQ(channel->state(), Backend::RealtimeChannel::State::joined);
    const auto connection = fake.socket().connections().first();
    EXPECT_EQ(connection.url.port(), fake.url().port()) << "the address derived from the back end's";
    EXPECT_EQ(connection.path, QStringLiteral("/realtime/v1/websocket"));
    EXPECT_EQ(connection.query.queryItemValue(QStringLiteral("apikey")), fake.anonKey());
    EXPECT_EQ(connection.query.queryItemValue(QStringLiteral("vsn")), QStringLiteral("1.0.0"));
    const auto join = lastJoin();
    EXPECT_EQ(join["topic"], "realtime:attempts");
    EXPECT_EQ(join["payload"]["access_token"], accessToken().toStdString());
    // One onPostgresChanges call was made, so its entry is at index 0.
    const auto& change = join["payload"]["config"]["postgres_changes"][0];
    EXPECT_EQ(change["table"], "experiment_attempts");
    EXPECT_EQ(change["schema"], "public");
    EXPECT_EQ(change["event"], "*");
    EXPECT_EQ(change["filter"], "program_id=eq.7");
}

TEST_F(RealtimeTest, TheSocketOpensOnlyWithTheKeyAndOnlyAtTheRealtimePath) {
    // Opens a bare QWebSocket, past the client, so the test controls the exact path and query. It
    // returns whether the handshake succeeded.
    auto opens = [&](const QString& pathAndQuery) {
        QWebSocket socket;
        bool ended = false;
        // A refused handshake reports an error, or a drop back to unconnected.
        QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [&ended] { ended = true; });
        QObject::connect(&socket, &QWebSocket::stateChanged, [&ended](QAbstractSocket::SocketState state) {
            ended = ended || state == QAbstractSocket::UnconnectedState;
        });
        // Joined as text so that QUrl splits off the query; the scheme is then swapped while host
        // and port stay those of the fake.
        QUrl url(fake.url().toString() + pathAndQuery);
        url.setScheme(QStringLiteral("ws"));
        socket.open(url);
        // Waiting on ended as well lets a refusal finish the wait at once, where waiting for the
        // connected state alone would run to the timeout.
        Testing::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState || ended; });
        return socket.state() == QAbstractSocket::ConnectedState;
    };
    const auto key = fake.anonKey();
    EXPECT_TRUE(opens(QStringLiteral("/realtime/v1/websocket?apikey=%1&vsn=1.0.0").arg(key)));
    EXPECT_FALSE(opens(QStringLiteral("/realtime/v1/websocket?vsn=1.0.0")));
    EXPECT_FALSE(opens(QStringLiteral("/realtime/v1/websocket?apikey=wrong&vsn=1.0.0")));
    EXPECT_FALSE(opens(QStringLiteral("/realtime/v2/socket?apikey=%1").arg(key)));
    // Of the four attempts only the first was accepted, and refused handshakes don't count as
    // connections.
    EXPECT_EQ(fake.socket().connectionCount(), 1);
    // Plain requests on the same port still reach the HTTP API.
    EXPECT_TRUE(run(client->from(QStringLiteral("experiment_attempts")).select().execute()).has_value());
}

TEST_F(RealtimeTest, TableWritesArriveAsChangesForMatchingSubscriptions) {
    QList<Backend::PostgresChange> received;
    subscribeToAttempts(received, QStringLiteral("program_id=eq.7"));

    // With the filter program_id=eq.7, row 1 passes and row 2, whose program_id is 8, must not be
    // delivered.
    ASSERT_TRUE(run(client->from(QStringLiteral("experiment_attempts"))
                        .insert(Json::array({Json{{"id", 1}, {"program_id", 7}}, Json{{"id", 2}, {"program_id", 8}}}))
                        .execute())
                    .has_value());
    // The update names only status, yet it must match the filter: row 1 still holds program_id 7.
    // That makes two changes in all, one insert and one update.
    ASSERT_TRUE(run(client->from(QStringLiteral("experiment_attempts"))
                        .update(Json{{"status", "done"}})
                        .eq(QStringLiteral("id"), QStringLiteral("1"))
                        .execute())
                    .has_value());

    ASSERT_TRUE(Testing::waitUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received[0].eventType, QStringLiteral("INSERT"));
    EXPECT_EQ(received[0].table, QStringLiteral("experiment_attempts"));
    EXPECT_EQ(received[0].record["id"], 1);
    EXPECT_TRUE(received[0].commitTimestamp.has_value());
    // This also guards the filter: had row 2 been delivered, its INSERT would stand here.
    EXPECT_EQ(received[1].eventType, QStringLiteral("UPDATE"));
    EXPECT_EQ(received[1].record["status"], "done");
    // Row 1 was inserted without a status, so the old record has none to show.
    EXPECT_FALSE(received[1].oldRecord.contains("status"));
}

TEST_F(RealtimeTest, HeartbeatsKeepTheConnectionAndAnUnansweredOneReconnectsAndRejoins) {
    // Heartbeats a fifth of a second apart, so the test sees several.
    auto options = optionsFor(fake, clock, store);
    // Set before make, and the client is replaced before a channel is taken from it, so the
    // channel runs with the short interval.
    options.realtime.heartbeatInterval = 200ms;
    client = std::move(*Backend::BackendClient::make(options));
    QList<Backend::PostgresChange> received;
    auto* channel = subscribeToAttempts(received);
    ASSERT_TRUE(Testing::waitUntil([&] { return fake.heartbeatCount() >= 2; }));
    // Two heartbeats have gone by on the first connection, so answered ones cause no reconnect.
    EXPECT_EQ(fake.socket().connectionCount(), 1);

    fake.answerHeartbeats = false;
    ASSERT_TRUE(Testing::waitUntil([&] { return fake.socket().connectionCount() == 2; }));
    // Answers resume as soon as the second connection appears; otherwise its heartbeats would go
    // unanswered too and it would be dropped in turn.
    fake.answerHeartbeats = true;
    // Both ends must agree before publishing: the client shows the channel as joined, and the fake
    // has a joined channel to deliver to.
    ASSERT_TRUE(Testing::waitUntil([&] { return channel->state() == Backend::RealtimeChannel::State::joined &&
                                                fake.joinedChannelCount() == 1; }));

    fake.publishChange(QStringLiteral("experiment_attempts"), QStringLiteral("INSERT"), Json{{"id", 9}});
    ASSERT_TRUE(Testing::waitUntil([&] { return received.size() == 1; }));
    // The callback was registered once, before the drop, so its getting row 9 shows that the
    // rejoin kept the subscription.
    EXPECT_EQ(received[0].record["id"], 9);
}

TEST_F(RealtimeTest, ADroppedConnectionIsRejoinedAndLeavingStopsChanges) {
    QList<Backend::PostgresChange> received;
    auto* channel = subscribeToAttempts(received);

    fake.socket().abort(0);
    // The connection count is what proves the reconnect. Straight after the abort the channel may
    // still read joined, because the client has yet to notice the loss.
    ASSERT_TRUE(Testing::waitUntil([&] { return fake.socket().connectionCount() == 2 && fake.joinedChannelCount() == 1; }));
    ASSERT_TRUE(Testing::waitUntil([&] { return channel->state() == Backend::RealtimeChannel::State::joined; }));

    ASSERT_TRUE(run(channel->unsubscribe()).has_value());
    // Checked before the witness joins, as its join would then be the last message.
    EXPECT_EQ(Backend::Json::text(*Backend::Json::parse(fake.socket().messages().last().payload), "event"),
              QStringLiteral("phx_leave"));
    // A channel joined after the leave sees the change; frames travel in
    // order on the one socket, so the left channel's would have come first.
    QList<Backend::PostgresChange> witnessed;
    auto* witness = client->realtime().channel(QStringLiteral("witness"));
    witness->onPostgresChanges({QStringLiteral("*"), QStringLiteral("public"), QStringLiteral("experiment_attempts"), {}},
                               [&witnessed](const Backend::PostgresChange& change) { witnessed << change; });
    ASSERT_TRUE(run(witness->subscribe()).has_value());
    fake.publishChange(QStringLiteral("experiment_attempts"), QStringLiteral("INSERT"), Json{{"id", 1}});
    ASSERT_TRUE(Testing::waitUntil([&] { return witnessed.size() == 1; }, 30s));
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(RealtimeTest, AServerThatCannotBeReachedEndsClosedAfterTheRetries) {
    auto options = optionsFor(fake, clock, store);
    // Nothing is expected to listen on this port, so connecting fails, and two retries keep the
    // test short.
    options.realtime.url = QUrl(QStringLiteral("ws://127.0.0.1:1/realtime/v1/websocket"));
    options.realtime.maxRetryAttempts = 2;
    client = std::move(*Backend::BackendClient::make(options));
    auto* channel = client->realtime().channel(QStringLiteral("nowhere"));

    auto joined = run(channel->subscribe());

    ASSERT_FALSE(joined.has_value());
    EXPECT_EQ(joined.error().kind, Backend::BackendError::Kind::realtime);
    // Waited for separately, so the test doesn't rely on the failed subscribe and the closed
    // status coming at the same moment.
    ASSERT_TRUE(Testing::waitUntil([&] { return client->realtime().status() == Backend::RealtimeClient::Status::closed; }));
    EXPECT_FALSE(client->realtime().lastError().isEmpty());
}

TEST_F(RealtimeTest, SigningOutClosesTheSocket) {
    signIn();
    QList<Backend::PostgresChange> received;
    subscribeToAttempts(received);

    ASSERT_TRUE(run(client->auth().signOut()).has_value());

    // Read without waiting: the client must already be disconnected when signOut reports its
    // result. The fake's end is waited for, since the close has to travel over the socket.
    EXPECT_EQ(client->realtime().status(), Backend::RealtimeClient::Status::disconnected);
    ASSERT_TRUE(fake.socket().waitForClosed(0));
}

} // namespace
