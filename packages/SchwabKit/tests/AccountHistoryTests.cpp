#include "SchwabKit/AccountHistory.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/JsonParser.h"

#include <gtest/gtest.h>

namespace {

using namespace SchwabKit;
namespace Schemas = SchwabTraderAPI::Components::Schemas;

Clock::Instant iso(const char* text) {
    return *Coding::parseIso8601(text, Coding::FractionalSeconds::allowed);
}

TEST(BackfillWindows, Walk364CalendarDaysInTheDeviceZone) {
    const auto zone = *SignalKit::MarketTimeZone::named("America/New_York");
    // 2024-06-15 12:00 New York time.
    const auto now = iso("2024-06-15T16:00:00Z");
    const auto windows = AccountHistory::makeBackfillWindows(now, AccountHistory::earliestBackfillDate(), 364, zone);
    ASSERT_GE(windows.size(), 2u);
    EXPECT_EQ(windows[0], (HistoryWindow{iso("2023-06-17T16:00:00Z"), now}));
    EXPECT_EQ(windows[1].end, iso("2023-06-17T15:59:59Z"));
    EXPECT_EQ(windows.back().start, AccountHistory::earliestBackfillDate());
    EXPECT_EQ(windows.back().start, iso("2000-01-01T00:00:00Z"));
    for (std::size_t i = 1; i < windows.size(); ++i) {
        EXPECT_EQ(windows[i].end, windows[i - 1].start - std::chrono::seconds(1));
        EXPECT_GE(windows[i].start, AccountHistory::earliestBackfillDate());
    }
    EXPECT_EQ(windows.size(), 25u);
    // A clock set before 2000 gives no window at all.
    EXPECT_TRUE(AccountHistory::makeBackfillWindows(iso("1999-12-31T00:00:00Z"), AccountHistory::earliestBackfillDate(),
                                                    364, zone)
                    .empty());
}

TEST(BackfillWindows, WritesRequestInstantsWithMilliseconds) {
    EXPECT_EQ(AccountHistory::requestTime(iso("2024-06-15T16:00:00.1234Z")), "2024-06-15T16:00:00.123Z");
    const HistoryWindow window{iso("2024-01-01T00:00:00Z"), iso("2024-01-01T00:01:40Z")};
    EXPECT_TRUE(window.canSplit());
    EXPECT_EQ(window.midpoint(), iso("2024-01-01T00:00:50Z"));
    EXPECT_FALSE((HistoryWindow{window.start, window.start + std::chrono::seconds(60)}).canSplit());
}

TEST(BackfillWalk, StopsAtTheThirdEmptyWindowAfterRows) {
    struct Case {
        std::vector<bool> rows;
        std::size_t walked;
    };
    const Case cases[] = {
        {{true, true, false, false, false, true}, 5},
        {{false, false, true, false, false, false, true}, 6},
        {{true, false, false, true, false, false, false, true}, 7},
        {{false, false, false, false}, 4},
    };
    for (const auto& c : cases) {
        AccountHistory::BackfillWalk walk;
        std::size_t walked = 0;
        for (bool rows : c.rows) {
            ++walked;
            if (!walk.record(rows)) {
                break;
            }
        }
        EXPECT_EQ(walked, c.walked);
    }
}

template <typename T>
std::vector<T> decode(const char* text) {
    auto values = Coding::decode<std::vector<T>>(text, SchwabTraderAPI::decoderOptions());
    EXPECT_TRUE(values.has_value()) << (values ? "" : values.error().message());
    return values ? *values : std::vector<T>{};
}

TEST(MergeOrders, DropsRepeatsAndSortsNewestFirstWithUndatedLast) {
    const auto orders = AccountHistory::mergeOrders(decode<Schemas::Order>(R"([
        {"orderId": 1, "enteredTime": "2024-01-01T10:00:00Z"},
        {"orderId": 2},
        {"orderId": 3, "enteredTime": "2024-03-01T10:00:00Z"},
        {"orderId": 1, "enteredTime": "2024-01-01T10:00:00Z"},
        {"orderId": 1, "enteredTime": "2024-01-01T10:00:00Z", "status": "FILLED"}])"));
    ASSERT_EQ(orders.size(), 4u);
    EXPECT_EQ(orders[0]->orderId, 3);
    EXPECT_EQ(orders[1]->orderId, 1);
    EXPECT_EQ(orders[2]->orderId, 1);
    EXPECT_EQ(orders[3]->orderId, 2);
}

TEST(TransactionCollector, KeepsTheFirstRawObjectAndSortsByTradeDate) {
    const char* text = R"([
        {"activityId": 1, "time": "2024-06-15T10:00:00Z", "tradeDate": "2024-06-14T10:00:00Z"},
        {"activityId": 2, "time": "2024-06-14T12:00:00Z"},
        {"activityId": 3, "description": "no date"},
        {"activityId": 1, "time": "2024-06-15T10:00:00Z", "tradeDate": "2024-06-14T10:00:00Z"}])";
    const auto transactions = decode<Schemas::Transaction>(text);
    auto raw = Coding::parseJson(text);
    std::vector<Coding::Json> rawObjects(raw->begin(), raw->end());
    rawObjects[0]["extra"] = "first";
    rawObjects[3]["extra"] = "repeat";

    AccountHistory::TransactionCollector collector;
    collector.take(transactions, rawObjects);
    collector.take(transactions, {}); // a second window repeating every value
    EXPECT_EQ(collector.count(), 3u);
    ASSERT_EQ(collector.rawObjects().size(), 3u);
    EXPECT_EQ(collector.rawObjects()[0]["extra"], "first");
    const auto sorted = collector.sortedTransactions();
    EXPECT_EQ(sorted[0].activityId, 2); // 14 June 12:00 by time
    EXPECT_EQ(sorted[1].activityId, 1); // 14 June 10:00 by trade date, not 15 June by time
    EXPECT_EQ(sorted[2].activityId, 3);
    // Merging a list in place gives the collector's result.
    EXPECT_EQ(AccountHistory::mergeTransactions(transactions), sorted);

    EXPECT_EQ(AccountHistory::encodeTransactionsJSON({}), "[]");
    const auto encoded = AccountHistory::encodeTransactionsJSON({sorted[0]});
    EXPECT_NE(encoded.find("1718366400000"), std::string::npos) << encoded;
    EXPECT_EQ(*AccountHistory::serializeRawObjects({Coding::Json::parse(R"({"b":1,"a":"x/y"})")}),
              R"([{"a":"x/y","b":1}])");
}

TEST(TransactionTypes, ListsAllFifteenInDeclarationOrder) {
    const auto& types = AccountHistory::allTransactionTypes();
    ASSERT_EQ(types.size(), 15u);
    EXPECT_EQ(types.front(), Schemas::TransactionType::TRADE);
    EXPECT_EQ(types.back(), Schemas::TransactionType::SMA_ADJUSTMENT);
}

} // namespace
