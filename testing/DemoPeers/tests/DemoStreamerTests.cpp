// The demo's streamed quotes through a streamer client of the test's own: a
// full first item per subscribed symbol, then only the fields that moved,
// which merged give the synthetic market's quote of that second; and the
// market keeps moving, so bid, ask and last (and an option's mark) go on
// arriving in the session and outside it.
#include "testing/DemoPeers/DemoPeers.h"

#include "SchwabKit/LevelOneFields.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "testing/FakeSchwab/LevelOneConflator.h"
#include "testing/FakeSchwab/StreamerTestClient.h"
#include "testing/WaitUntil.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using namespace std::chrono_literals;
using Json = Coding::Json;
using Testing::DemoPeers;
using Testing::StreamerTestClient;

const QString equityQuotes = QString::fromLatin1(SchwabKit::LevelOne::equityService);
const QString optionQuotes = QString::fromLatin1(SchwabKit::LevelOne::optionService);
// A block of a service no client subscribes to, sent after each tick: the
// socket keeps order, so once it arrives everything the tick sent has too.
const QString fence = QStringLiteral("TEST_FENCE");

Clock::Instant at(const char* text) {
    return *Coding::parseIso8601(text, Coding::FractionalSeconds::allowed);
}

struct Moment {
    const char* name;
    Clock::Instant start;
};

TEST(DemoStreamerTest, StreamsAFullFirstQuoteThenTheFieldsThatMoved) {
    // Friday 14 June 2024 at noon in New York, and the Saturday after.
    for (const auto& moment : {Moment{"in the session", at("2024-06-14T16:00:00Z")},
                               Moment{"on a weekend", at("2024-06-15T15:00:00Z")}}) {
        SCOPED_TRACE(moment.name);
        Clock::ManualClock clock{moment.start};
        DemoPeers::Options options;
        options.clock = &clock;
        options.tickInterval = 0ms;
        DemoPeers peers(options);
        auto& market = peers.market();

        Testing::SyntheticChainQuery query;
        query.symbol = "SPY";
        query.strikeCount = 2;
        const auto chain = market.chainPayload(query, clock.now());
        ASSERT_TRUE(chain.has_value());
        const auto option = chain->at("callExpDateMap").begin()->begin()->at(0).at("symbol").get<std::string>();

        StreamerTestClient client(peers.schwab().streamerUrl());
        ASSERT_TRUE(client.signIn());
        ASSERT_EQ(client.subscribe(QStringLiteral("SUBS"), equityQuotes, QStringLiteral("SPY,AAPL")), 0);
        ASSERT_EQ(client.subscribe(QStringLiteral("SUBS"), optionQuotes, QString::fromStdString(option)), 0);

        // What the client holds per key: every item it received, merged.
        std::map<std::string, Json> merged;
        std::map<std::string, std::set<std::string>> moved;
        qsizetype read = 0;
        for (int second = 0; second < 20; ++second) {
            SCOPED_TRACE("second " + std::to_string(second));
            peers.tick();
            peers.schwab().sendData(fence, {});
            ASSERT_TRUE(client.waitForDataBlocks(read + 1));
            ASSERT_TRUE(Testing::waitUntil([&] { return client.dataBlocks().last().service == fence; }));
            for (; read < client.dataBlocks().size(); ++read) {
                const auto& block = client.dataBlocks()[read];
                for (const auto& item : block.items) {
                    const auto key = item.at("key").get<std::string>();
                    const auto expected = block.service == equityQuotes ? market.levelOneEquityItem(key, clock.now())
                                                                        : *market.levelOneOptionItem(key, clock.now());
                    if (second == 0) {
                        EXPECT_EQ(item, expected) << "the first item holds every field";
                        merged[key] = item;
                        continue;
                    }
                    ASSERT_TRUE(merged.contains(key)) << key;
                    for (const auto& [field, value] : item.items()) {
                        if (!Testing::LevelOneConflator::isFieldNumber(field)) {
                            continue;
                        }
                        EXPECT_NE(merged[key][field], value) << key << " resent field " << field;
                        merged[key][field] = value;
                        moved[key].insert(field);
                    }
                }
            }
            // Merged, the partial items are the quote of this second.
            for (const auto& key : {std::string("SPY"), std::string("AAPL")}) {
                EXPECT_EQ(merged[key], market.levelOneEquityItem(key, clock.now())) << key;
            }
            EXPECT_EQ(merged[option], *market.levelOneOptionItem(option, clock.now()));
            clock.advance(1s);
        }
        for (const auto& key : {std::string("SPY"), std::string("AAPL")}) {
            for (const auto& field : {"1", "2", "3"}) {
                EXPECT_TRUE(moved[key].contains(field)) << key << " field " << field << " never moved";
            }
        }
        EXPECT_TRUE(moved[option].contains("37")) << "the option's mark never moved";
        EXPECT_FALSE(moved[option].contains("20")) << "the strike is sent once";
    }
}

} // namespace
