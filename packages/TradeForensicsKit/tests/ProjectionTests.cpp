/*
 * Feeds hand-written transaction JSON through projectOptionTradeRows and checks which transactions
 * become option rows, what each row holds and in what order the rows come out. The helpers build
 * one transaction, join transactions into an array and wrap the arrays as cached records, so a
 * test spells out only the fields it is about. Alongside the rows, the projection keeps two
 * counters, one of transactions and one of trades, and a list of records it could not decode;
 * these follow different rules from the rows and are checked separately.
 */
#include "TradeForensicsKit/TradeForensicsDataService.h"

#include "ForensicsFixtures.h"

#include <gtest/gtest.h>

namespace TradeForensicsKit {
namespace {

using namespace Fixtures;

// One option purchase as the broker's JSON; `fields` is spliced into the
// transaction object.
std::string optionTrade(const std::string& fields, const std::string& leg = R"({"instrument":{"assetType":"OPTION",
    "symbol":"SPY   240517C00500000"},"amount":1,"price":1.5,"positionEffect":"OPENING"})") {
    // The leg text goes inside the transferItems brackets, so it may hold several comma-separated
    // legs. The fields follow a comma and close the object, so they must not be empty or end with
    // a comma.
    std::string text = R"({"netAmount":-151.3,"transferItems":[)";
    text += leg;
    text += "],";
    text += fields;
    text += "}";
    return text;
}

// A JSON array of the given objects.
std::string arrayOf(std::initializer_list<std::string> objects) {
    // The (count, character) constructor gives a one-character string. A length above 1 then means
    // an object has already been written, so the comma goes between objects, and an empty list
    // gives "[]".
    std::string text(1, '[');
    for (const auto& object : objects) {
        if (text.size() > 1) {
            text += ',';
        }
        text += object;
    }
    text += ']';
    return text;
}

TradeForensicsDataService::Projection project(const std::vector<std::pair<std::string, std::string>>& accounts) {
    std::vector<CachedHistoryRecord> records;
    // Bound by reference because each record holds only a view of the JSON; a copied pair would be
    // gone by the time the records are read.
    for (const auto& [masked, blob] : accounts) {
        records.push_back({"H-" + masked, masked, std::string_view(blob)});
    }
    return TradeForensicsDataService::projectOptionTradeRows(records);
}

TEST(Projection, FiltersTradesByTypeStatusAndDateButCountsEveryTransaction) {
    struct Case {
        const char* name;
        std::string fields;
        bool givesRow;
        // Kept apart from givesRow because a cancelled or undated trade is still counted as a
        // trade while producing no row.
        bool countsAsTrade;
        // Null in the cases that give no row, and read only when a row is expected.
        const char* eventDate;
    };
    // The date is taken from tradeDate, then time, then settlementDate, and a bare date means
    // midnight UTC. Type and status are compared after trimming, and type also regardless of case.
    // The receive-and-deliver case gives nothing because the helper's default leg is marked
    // OPENING; the closing kind is covered by the next test.
    const Case cases[] = {
        {"trade in lower case with blanks", R"("type":" trade ","status":"VALID","tradeDate":"2024-05-01T14:00:00Z")",
         true, true, "2024-05-01T14:00:00Z"},
        {"absent status passes", R"("type":"TRADE","tradeDate":"2024-05-01T14:00:00Z")", true, true,
         "2024-05-01T14:00:00Z"},
        {"blank status passes", R"("type":"TRADE","status":"  ","tradeDate":"2024-05-01T14:00:00Z")", true, true,
         "2024-05-01T14:00:00Z"},
        {"cancelled trade gives no row but counts", R"("type":"TRADE","status":"CANCELED","tradeDate":"2024-05-01")",
         false, true, nullptr},
        {"other types give nothing", R"("type":"JOURNAL","tradeDate":"2024-05-01")", false, false, nullptr},
        {"a receive-and-deliver that opens gives nothing", R"("type":"RECEIVE_AND_DELIVER","tradeDate":"2024-05-01")",
         false, false, nullptr},
        {"time when there is no trade date",
         R"("type":"TRADE","time":"2024-05-02T15:00:00Z","settlementDate":"2024-05-03")", true, true,
         "2024-05-02T15:00:00Z"},
        {"settlement date alone", R"("type":"TRADE","settlementDate":"2024-05-03")", true, true, "2024-05-03T00:00:00Z"},
        {"trade date wins over time", R"("type":"TRADE","time":1714662000,"tradeDate":"2024-05-01T14:00:00.000Z")",
         true, true, "2024-05-01T14:00:00Z"},
        {"no date gives no row", R"("type":"TRADE")", false, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto projection = project({{"***1234", arrayOf({optionTrade(c.fields)})}});
        // Every case holds one transaction, and it is counted even when its type is ignored.
        EXPECT_EQ(projection.totalProjectedRows, 1);
        EXPECT_EQ(projection.tradeRows, c.countsAsTrade ? 1 : 0);
        ASSERT_EQ(projection.rows.size(), c.givesRow ? 1u : 0u);
        if (c.givesRow) {
            EXPECT_EQ(projection.rows[0].eventDate, at(c.eventDate));
        }
    }
}

// An option that expires (or is exercised or assigned) leaves the account
// by a receive-and-deliver: its closing leg closes the position it opened.
TEST(Projection, AnOptionRemovedAtItsExpirationClosesItsPosition) {
    // Both transactions carry positionId 7, which is what ties the removal to the purchase.
    const auto opened = optionTrade(R"("type":"TRADE","activityId":1,"positionId":7,"tradeDate":"2025-06-06T14:31:00Z")");
    const auto removed = std::string(R"({"activityId":2,"positionId":7,"type":"RECEIVE_AND_DELIVER","status":"VALID",
        "description":"REMOVAL OF OPTION DUE TO EXPIRATION","tradeDate":"2025-06-06T22:00:00Z","netAmount":0,
        "transferItems":[{"instrument":{"assetType":"OPTION","symbol":"SPY   240517C00500000"},"amount":-1,"cost":0,
        "price":0,"positionEffect":"CLOSING"}]})");
    const auto projection = project({{"***1234", arrayOf({opened, removed})}});
    // The removal yields a row without counting as a trade, so there are more rows than trades
    // here.
    EXPECT_EQ(projection.tradeRows, 1);
    ASSERT_EQ(projection.rows.size(), 2u);
    EXPECT_EQ(projection.rows[1].effect, TradeForensicsPositionEffect::closing);
    EXPECT_EQ(projection.rows[1].signedQuantity, -1);
    EXPECT_EQ(projection.rows[1].netCashFlow, 0);
}

TEST(Projection, BuildsTheRowFromContractLegAndAllocation) {
    // The option is the third leg, after a fee without an instrument and an equity leg, so the
    // test shows both that those are passed over and that they still take up a position in the
    // list.
    const std::string blob = arrayOf({optionTrade(R"("type":"TRADE","activityId":987,"orderId":55,"positionId":77,
                                 "tradeDate":"1970-01-01T00:01:40Z")",
                                         R"({"feeType":"COMMISSION","amount":-0.65,"cost":-0.65},
                                            {"instrument":{"assetType":"EQUITY","symbol":"SPY"},"amount":1,"price":500},
                                            {"instrument":{"assetType":"OPTION","symbol":"SPY   240517C00500000"},
                                             "amount":1,"price":1.5,"positionEffect":" opening "})")});
    const std::vector<CachedHistoryRecord> records{{"H1", "", std::string_view(blob)}};
    const auto projection = TradeForensicsDataService::projectOptionTradeRows(records);
    ASSERT_EQ(projection.rows.size(), 1u);
    const auto& row = projection.rows[0];
    // The id is account hash, activity id, leg index and epoch seconds. The index is 2 because
    // skipped legs are counted, and 00:01:40 after the epoch is 100 seconds.
    EXPECT_EQ(row.id, "H1:987:2:100");
    EXPECT_EQ(row.accountLabel, "Unknown");
    EXPECT_EQ(row.symbol, "SPY   240517C00500000");
    // Underlying, type, strike and expiration come from the symbol, since the leg has no such
    // fields: 240517 is the date, C a call, and 00500000 is the strike in thousandths, so 500.
    EXPECT_EQ(row.underlying, "SPY");
    EXPECT_EQ(row.putCall, "CALL");
    EXPECT_EQ(row.strike, 500.0);
    EXPECT_EQ(row.expiration, at("2024-05-17T00:00:00Z"));
    EXPECT_EQ(row.activityIdentifier, "987");
    EXPECT_EQ(row.orderIdentifier, "55");
    EXPECT_EQ(row.positionIdentifier, "77");
    EXPECT_EQ(row.effect, TradeForensicsPositionEffect::opening);
    EXPECT_EQ(row.signedQuantity, 1.0);
    EXPECT_EQ(row.price, 1.5);
    // The single option leg takes the whole netAmount; the -0.65 fee leg is not subtracted again.
    EXPECT_NEAR(row.netCashFlow, -151.3, 1e-9);
}

TEST(Projection, RowIdentifierTruncatesSecondsTowardZero) {
    // -1500 ms is -1.5 s, which truncates to -1 where rounding down would give -2. A missing
    // activity id is written as "unknown".
    EXPECT_EQ(TradeForensicsDataService::rowIdentifier("H1", std::nullopt, 0, Clock::fromEpochMilliseconds(-1500)),
              "H1:unknown:0:-1");
    EXPECT_EQ(TradeForensicsDataService::rowIdentifier("H1", 5, 3, Clock::fromEpochMilliseconds(1999)), "H1:5:3:1");
}

TEST(Projection, SkipsLegsThatAreNotOptionContractsOrHaveNoQuantity) {
    // Leg A falls below the smallest quantity that counts. Leg C is kept although its effect is
    // not recognised, so an odd effect costs the row its classification but not its place.
    const std::string blob = arrayOf({optionTrade(R"("type":"TRADE","tradeDate":"2024-05-01T14:00:00Z")",
                                         R"({"instrument":{"assetType":"OPTION","symbol":"A"},"amount":0.00005,"price":1},
                                            {"instrument":{"assetType":"OPTION","symbol":"B"},"amount":-2,"price":1,
                                             "positionEffect":"CLOSING"},
                                            {"instrument":{"assetType":"OPTION","symbol":"C"},"amount":1,"price":1,
                                             "positionEffect":"AUTOMATIC"})")});
    const auto projection = project({{"***1", blob}});
    ASSERT_EQ(projection.rows.size(), 2u);
    EXPECT_EQ(projection.rows[0].symbol, "B");
    EXPECT_EQ(projection.rows[0].effect, TradeForensicsPositionEffect::closing);
    EXPECT_EQ(projection.rows[0].signedQuantity, -2.0);
    EXPECT_EQ(projection.rows[1].effect, TradeForensicsPositionEffect::unknown);
}

TEST(Projection, SortsByDateThenActivityIdAsText) {
    // The ids are chosen so that the orders differ: as numbers 9 would precede 10, but as text
    // "10" comes first. Activity 1 would lead by id alone, yet its later date puts it last.
    const std::string blob = arrayOf({optionTrade(R"("type":"TRADE","activityId":9,"tradeDate":"2024-05-01T14:00:00Z")"),
                                      optionTrade(R"("type":"TRADE","activityId":10,"tradeDate":"2024-05-01T14:00:00Z")"),
                                      optionTrade(R"("type":"TRADE","activityId":1,"tradeDate":"2024-05-01T15:00:00Z")")});
    const auto projection = project({{"***1", blob}});
    ASSERT_EQ(projection.rows.size(), 3u);
    EXPECT_EQ(projection.rows[0].activityIdentifier, "10");
    EXPECT_EQ(projection.rows[1].activityIdentifier, "9");
    EXPECT_EQ(projection.rows[2].activityIdentifier, "1");
}

TEST(Projection, SkipsUndecodableRecordsAndNamesThem) {
    const std::string good = arrayOf({optionTrade(R"("type":"TRADE","tradeDate":"2024-05-01T14:00:00Z")")});
    // This is well-formed JSON with an unreadable date. That rejects the whole record, unlike a
    // missing date, which only loses the row.
    const std::string badDate = arrayOf({optionTrade(R"("type":"TRADE","tradeDate":"May the first")")});
    const std::string notJson = "[{";
    std::vector<CachedHistoryRecord> records{{"H1", "***1111", std::string_view(good)},
                                             {"H2", "***2222", std::string_view(badDate)},
                                             {"H3", "", std::string_view(notJson)},
                                             {"H4", "***4444", std::nullopt}};
    const auto projection = TradeForensicsDataService::projectOptionTradeRows(records);
    EXPECT_EQ(projection.rows.size(), 1u);
    // The transaction in the rejected record is not counted either, so the total stays at 1.
    EXPECT_EQ(projection.totalProjectedRows, 1);
    // H4 has no stored data at all and is passed over without being reported; only records whose
    // data fails to decode are named, with a blank label shown as Unknown.
    EXPECT_EQ(projection.skippedRecords,
              (std::vector<TradeForensicsSkippedRecord>{{"H2", "***2222"}, {"H3", "Unknown"}}));
}

} // namespace
} // namespace TradeForensicsKit
