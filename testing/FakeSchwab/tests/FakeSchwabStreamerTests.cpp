// The fake broker's streamer through a WebSocket client, as the app meets
// it: subscriptions follow SUBS, ADD and UNSUBS per connection, and
// streamLevelOne() sends a full first item per key and then only the fields
// that changed, again in full on a new connection.
#include "testing/FakeSchwab/FakeSchwab.h"
#include "testing/FakeSchwab/StreamerTestClient.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Json = Coding::Json;
using Testing::FakeSchwab;
using Testing::StreamerTestClient;

const QString equityService = QStringLiteral("LEVELONE_EQUITIES");
const QString optionService = QStringLiteral("LEVELONE_OPTIONS");

QSet<QString> keySet(std::initializer_list<const char*> keys) {
    QSet<QString> set;
    for (const char* key : keys) {
        set.insert(QString::fromLatin1(key));
    }
    return set;
}

struct Subscription {
    const char* command;
    QString service;
    const char* keys;
    int code = 0;
};

struct ListCase {
    const char* name;
    std::vector<Subscription> requests;
    QSet<QString> equityKeys;
    QSet<QString> optionKeys;
};

TEST(FakeSchwabStreamerTest, KeepsTheSubscriptionListsAClientAskedFor) {
    const std::vector<ListCase> cases{
        {"SUBS A after SUBS B,C streams A alone", {{"SUBS", equityService, "B,C"}, {"SUBS", equityService, "A"}}, keySet({"A"}), {}},
        {"ADD keeps the others", {{"SUBS", equityService, "B,C"}, {"ADD", equityService, "A"}}, keySet({"A", "B", "C"}), {}},
        {"UNSUBS removes the named keys", {{"SUBS", equityService, "A,B,C"}, {"UNSUBS", equityService, "A,C"}}, keySet({"B"}), {}},
        {"each service has its own list",
         {{"SUBS", equityService, "SPY"}, {"SUBS", optionService, "SPY_061424C500"}},
         keySet({"SPY"}),
         keySet({"SPY_061424C500"})},
        {"a refused SUBS changes nothing", {{"SUBS", equityService, "A"}, {"SUBS", equityService, "B", 3}}, keySet({"A"}), {}},
        {"LOGOUT ends everything", {{"SUBS", equityService, "A"}, {"SUBS", optionService, "O"}, {"LOGOUT", "ADMIN", ""}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSchwab schwab;
        StreamerTestClient client(schwab.streamerUrl());
        ASSERT_TRUE(client.signIn());
        for (const auto& request : c.requests) {
            if (request.code != 0) {
                schwab.subscriptionCodes.push_back(request.code);
            }
            const auto code = QString::fromLatin1(request.command) == QStringLiteral("LOGOUT")
                                  ? client.request(request.service, QStringLiteral("LOGOUT"))
                                  : client.subscribe(QString::fromLatin1(request.command), request.service,
                                                     QString::fromLatin1(request.keys));
            ASSERT_EQ(code, request.code) << request.command << " " << request.keys;
        }
        EXPECT_EQ(schwab.subscribedKeys(equityService), c.equityKeys);
        EXPECT_EQ(schwab.subscribedKeys(optionService), c.optionKeys);
    }
}

// The broker holds a limited number of symbols per service and connection:
// a SUBS or ADD that would leave more is answered 19 and changes nothing,
// and another service or connection is not held to it.
TEST(FakeSchwabStreamerTest, RefusesWhatWouldPassTheSymbolLimitWithCode19) {
    FakeSchwab schwab;
    schwab.symbolLimits.insert(optionService, 2);
    StreamerTestClient client(schwab.streamerUrl());
    ASSERT_TRUE(client.signIn());
    EXPECT_EQ(client.subscribe(QStringLiteral("SUBS"), optionService, QStringLiteral("A,B,C")), 19);
    EXPECT_TRUE(schwab.subscribedKeys(optionService).isEmpty());
    EXPECT_EQ(client.subscribe(QStringLiteral("SUBS"), optionService, QStringLiteral("A,B")), 0);
    EXPECT_EQ(client.subscribe(QStringLiteral("ADD"), optionService, QStringLiteral("C")), 19);
    EXPECT_EQ(client.subscribe(QStringLiteral("ADD"), optionService, QStringLiteral("B")), 0);
    EXPECT_EQ(schwab.subscribedKeys(optionService), keySet({"A", "B"}));
    // SUBS replaces the list, so two new keys in place of the two fit.
    EXPECT_EQ(client.subscribe(QStringLiteral("SUBS"), optionService, QStringLiteral("C,D")), 0);
    EXPECT_EQ(schwab.subscribedKeys(optionService), keySet({"C", "D"}));
    EXPECT_EQ(client.subscribe(QStringLiteral("SUBS"), equityService, QStringLiteral("SPY,QQQ,IWM")), 0);

    StreamerTestClient other(schwab.streamerUrl());
    ASSERT_TRUE(other.signIn());
    EXPECT_EQ(other.subscribe(QStringLiteral("SUBS"), optionService, QStringLiteral("E,F")), 0);
}

TEST(FakeSchwabStreamerTest, AClosedConnectionTakesItsSubscriptionsWithIt) {
    FakeSchwab schwab;
    StreamerTestClient client(schwab.streamerUrl());
    ASSERT_TRUE(client.signIn());
    ASSERT_EQ(client.subscribe(QStringLiteral("SUBS"), equityService, QStringLiteral("SPY,QQQ")), 0);
    EXPECT_EQ(schwab.subscribedKeys(equityService), keySet({"SPY", "QQQ"}));

    schwab.dropStreamerConnections();
    ASSERT_TRUE(client.waitForDisconnected());
    EXPECT_TRUE(schwab.subscribedKeys(equityService).isEmpty());
}

TEST(FakeSchwabStreamerTest, StreamsAFullFirstItemThenOnlyTheChangedFields) {
    FakeSchwab schwab;
    StreamerTestClient client(schwab.streamerUrl());
    ASSERT_TRUE(client.signIn());
    ASSERT_EQ(client.subscribe(QStringLiteral("SUBS"), equityService, QStringLiteral("SPY,QQQ")), 0);

    const Json spy{{"key", "SPY"}, {"1", 500.1}, {"2", 500.12}, {"3", 500.11}, {"8", 1000}};
    const Json qqq{{"key", "QQQ"}, {"1", 440.5}, {"2", 440.52}, {"3", 440.51}, {"8", 2000}};
    const Json aapl{{"key", "AAPL"}, {"1", 190.0}, {"2", 190.02}, {"3", 190.01}, {"8", 3000}};
    // AAPL is not subscribed, so it never goes out.
    schwab.streamLevelOne(equityService, {spy, qqq, aapl});
    ASSERT_TRUE(client.waitForDataBlocks(1));
    EXPECT_EQ(client.dataBlocks()[0].service, equityService);
    EXPECT_EQ(client.dataBlocks()[0].items, (QList<Json>{spy, qqq}));

    // Only SPY's bid moved: QQQ has nothing new and is left out.
    auto spyBidMoved = spy;
    spyBidMoved["1"] = 500.09;
    schwab.streamLevelOne(equityService, {spyBidMoved, qqq, aapl});
    ASSERT_TRUE(client.waitForDataBlocks(2));
    EXPECT_EQ(client.dataBlocks()[1].items, (QList<Json>{Json{{"key", "SPY"}, {"1", 500.09}}}));

    // Nothing changed: no block at all, so the next block the client sees is
    // the one after it.
    schwab.streamLevelOne(equityService, {spyBidMoved, qqq});
    auto qqqLastMoved = qqq;
    qqqLastMoved["3"] = 440.53;
    schwab.streamLevelOne(equityService, {spyBidMoved, qqqLastMoved});
    ASSERT_TRUE(client.waitForDataBlocks(3));
    EXPECT_EQ(client.dataBlocks()[2].items, (QList<Json>{Json{{"key", "QQQ"}, {"3", 440.53}}}));

    // A key subscribed again after it was removed starts with a full item.
    ASSERT_EQ(client.subscribe(QStringLiteral("UNSUBS"), equityService, QStringLiteral("SPY")), 0);
    ASSERT_EQ(client.subscribe(QStringLiteral("ADD"), equityService, QStringLiteral("SPY")), 0);
    schwab.streamLevelOne(equityService, {spyBidMoved, qqqLastMoved});
    ASSERT_TRUE(client.waitForDataBlocks(4));
    EXPECT_EQ(client.dataBlocks()[3].items, (QList<Json>{spyBidMoved}));

    // A new connection is a new session: full items again.
    schwab.dropStreamerConnections();
    ASSERT_TRUE(client.waitForDisconnected());
    StreamerTestClient again(schwab.streamerUrl());
    ASSERT_TRUE(again.signIn());
    ASSERT_EQ(again.subscribe(QStringLiteral("SUBS"), equityService, QStringLiteral("QQQ")), 0);
    schwab.streamLevelOne(equityService, {spyBidMoved, qqqLastMoved});
    ASSERT_TRUE(again.waitForDataBlocks(1));
    EXPECT_EQ(again.dataBlocks()[0].items, (QList<Json>{qqqLastMoved}));
    EXPECT_EQ(client.dataBlocks().size(), 4) << "the closed connection gets nothing more";
}

// The broker streams the fields a SUBS names and no others; a VIEW changes
// the list.
TEST(FakeSchwabStreamerTest, StreamsOnlyTheFieldsTheConnectionAskedFor) {
    FakeSchwab schwab;
    StreamerTestClient client(schwab.streamerUrl());
    ASSERT_TRUE(client.signIn());
    ASSERT_EQ(client.request(equityService, QStringLiteral("SUBS"), Json{{"keys", "SPY"}, {"fields", "0,1,3"}}), 0);
    const Json spy{{"key", "SPY"}, {"1", 500.1}, {"2", 500.12}, {"3", 500.11}, {"8", 1000}};
    schwab.streamLevelOne(equityService, {spy});
    ASSERT_TRUE(client.waitForDataBlocks(1));
    EXPECT_EQ(client.dataBlocks()[0].items, (QList<Json>{Json{{"key", "SPY"}, {"1", 500.1}, {"3", 500.11}}}));

    ASSERT_EQ(client.request(equityService, QStringLiteral("VIEW"), Json{{"fields", "0,8"}}), 0);
    auto moved = spy;
    moved["1"] = 500.2;
    moved["8"] = 1100;
    schwab.streamLevelOne(equityService, {moved});
    ASSERT_TRUE(client.waitForDataBlocks(2));
    EXPECT_EQ(client.dataBlocks()[1].items, (QList<Json>{Json{{"key", "SPY"}, {"8", 1100}}}));
}

TEST(FakeSchwabStreamerTest, ConflatesEachConnectionOnItsOwnAndLeavesRawDataAsItIs) {
    FakeSchwab schwab;
    StreamerTestClient first(schwab.streamerUrl());
    StreamerTestClient second(schwab.streamerUrl());
    ASSERT_TRUE(first.signIn());
    ASSERT_TRUE(second.signIn());
    ASSERT_EQ(first.subscribe(QStringLiteral("SUBS"), equityService, QStringLiteral("SPY")), 0);
    const Json spy{{"key", "SPY"}, {"1", 500.1}, {"2", 500.12}};
    schwab.streamLevelOne(equityService, {spy});
    ASSERT_TRUE(first.waitForDataBlocks(1));

    // The second connection subscribes later and still gets SPY in full.
    ASSERT_EQ(second.subscribe(QStringLiteral("SUBS"), equityService, QStringLiteral("SPY")), 0);
    auto askMoved = spy;
    askMoved["2"] = 500.13;
    schwab.streamLevelOne(equityService, {askMoved});
    ASSERT_TRUE(first.waitForDataBlocks(2));
    ASSERT_TRUE(second.waitForDataBlocks(1));
    EXPECT_EQ(first.dataBlocks()[1].items, (QList<Json>{Json{{"key", "SPY"}, {"2", 500.13}}}));
    EXPECT_EQ(second.dataBlocks()[0].items, (QList<Json>{askMoved}));

    // sendData goes to every connection exactly as given, subscribed or not.
    const Json raw{{"key", "TSLA"}, {"1", 180.0}};
    schwab.sendData(equityService, {raw, raw});
    ASSERT_TRUE(first.waitForDataBlocks(3));
    ASSERT_TRUE(second.waitForDataBlocks(2));
    EXPECT_EQ(first.dataBlocks()[2].items, (QList<Json>{raw, raw}));
    EXPECT_EQ(second.dataBlocks()[1].items, (QList<Json>{raw, raw}));
}

} // namespace
