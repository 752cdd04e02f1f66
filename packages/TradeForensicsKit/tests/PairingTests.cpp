/*
 * Builds option trade rows by hand and checks how they are grouped into position buckets, how the
 * buckets are ordered, and what the summary and dashboard derive from them. Rows are keyed by
 * account plus position identifier, or by contract when there is no identifier, and each key is
 * split into episodes that end when the running quantity returns to zero. Later tests pass the
 * result of buildPositionBuckets on to buildDatasetSummary and fillBucketLists, so a change in
 * episode splitting or bucket order shows up there too.
 */
#include "TradeForensicsKit/TradeForensicsDataService.h"

#include "ForensicsFixtures.h"

#include <gtest/gtest.h>

namespace TradeForensicsKit {
namespace {

using namespace Fixtures;
using Effect = TradeForensicsPositionEffect;
using Status = TradeForensicsPositionBucketStatus;

// The sign of the quantity carries the direction, positive for a buy and negative for a sell, and
// the cash runs the other way: buying 2 for 300 is row(0, 2, -300, ...). The minute sets both the
// date and the activity identifier, so rows that need a definite order need different minutes.
TradeForensicsOptionTradeRow row(int minute, double quantity, double cash, Effect effect, std::string position = "P1",
                                 std::string account = "H1", std::string symbol = "SPY   240517C00500000") {
    TradeForensicsOptionTradeRow made;
    made.eventDate = at("2024-05-01T14:00:00Z") + std::chrono::minutes(minute);
    // Two rows of one account at the same minute get the same id, as the first two rows of the
    // sorting test do.
    made.id = account + ":" + std::to_string(minute);
    made.activityIdentifier = std::to_string(minute);
    made.accountHash = account;
    made.accountLabel = "***" + account;
    made.symbol = symbol;
    made.description = symbol;
    made.underlying = "SPY";
    made.putCall = "CALL";
    made.strike = 500;
    made.positionIdentifier = std::move(position);
    made.signedQuantity = quantity;
    made.netCashFlow = cash;
    made.effect = effect;
    return made;
}

struct BucketExpectation {
    std::string idSuffix;
    Status status;
    int rowCount;
    // Opening and closing here follow the running quantity, not the row's effect: the first row of
    // an episode counts as opening even when it is marked closing, as in the lone closing sell.
    int openingRows;
    int closingRows;
    // Counted on top of the opening or closing count, so the three can add up to more than
    // rowCount.
    int unknownEffectRows;
    double openingContracts;
    double closingContracts;
    double netAmount;
};

struct WalkCase {
    const char* name;
    std::vector<TradeForensicsOptionTradeRow> rows;
    // Oldest episode first.
    std::vector<BucketExpectation> buckets;
};

TEST(Pairing, WalksEachKeyFromFlatToFlat) {
    // In the crossing case a sell of 3 for 600 meets a long position of 2. Two contracts close the
    // first episode and take 600 * 2 / 3 = 400 of the cash; the third opens a short episode with
    // the remaining 200. The row counts in both episodes, so two rows give row counts of 2 and 1.
    // The second episode is closingOnly because of the row's effect, although its contract is
    // counted as opening.
    const WalkCase cases[] = {
        {"buy 2 then sell 2 pairs",
         {row(0, 2, -300, Effect::opening), row(5, -2, 400, Effect::closing)},
         {{":episode:1", Status::paired, 2, 1, 1, 0, 2, 2, 100}}},
        {"a sell of 3 after a buy of 2 crosses flat and opens the next episode short",
         {row(0, 2, -300, Effect::opening), row(5, -3, 600, Effect::closing)},
         {{":episode:1", Status::paired, 2, 1, 1, 0, 2, 2, -300 + 400},
          {":episode:2", Status::closingOnly, 1, 1, 0, 0, 1, 0, 200}}},
        {"adding in the same direction grows the episode",
         {row(0, 1, -100, Effect::opening), row(1, 2, -220, Effect::opening), row(2, -3, 450, Effect::closing)},
         {{":episode:1", Status::paired, 3, 2, 1, 0, 3, 3, 130}}},
        {"a partial close leaves the episode open",
         {row(0, 3, -300, Effect::opening), row(1, -1, 150, Effect::closing)},
         {{":episode:1", Status::unresolved, 2, 1, 1, 0, 3, 1, -150}}},
        {"a lone opening buy is open only", {row(0, 1, -100, Effect::opening)},
         {{":episode:1", Status::openingOnly, 1, 1, 0, 0, 1, 0, -100}}},
        {"a lone closing sell is close only", {row(0, -1, 100, Effect::closing)},
         {{":episode:1", Status::closingOnly, 1, 1, 0, 0, 1, 0, 100}}},
        {"an unknown second buy leaves the episode unresolved",
         {row(0, 1, -100, Effect::opening), row(1, 1, -100, Effect::unknown)},
         {{":episode:1", Status::unresolved, 2, 2, 0, 1, 2, 0, -200}}},
        {"a paired episode with an unknown row stays paired",
         {row(0, 1, -100, Effect::unknown), row(1, -1, 120, Effect::closing)},
         {{":episode:1", Status::paired, 2, 1, 1, 1, 1, 1, 20}}},
        {"two round trips make two episodes",
         {row(0, 1, -100, Effect::opening), row(1, -1, 110, Effect::closing), row(2, -1, 90, Effect::opening),
          row(3, 1, -80, Effect::closing)},
         {{":episode:1", Status::paired, 2, 1, 1, 0, 1, 1, 10}, {":episode:2", Status::paired, 2, 1, 1, 0, 1, 1, 10}}},
        {"a near-zero quantity is skipped", {row(0, 0.00005, -1, Effect::opening)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto buckets = TradeForensicsDataService::buildPositionBuckets(c.rows);
        // The sizes must agree before the loop indexes both lists with the same i. This is also
        // the whole check for the near-zero case, which expects no bucket.
        ASSERT_EQ(buckets.size(), c.buckets.size());
        // Buckets arrive newest first, while the table lists the oldest episode first. Sorting by
        // id text gives that order as long as episode numbers have one digit; "episode:10" would
        // sort before "episode:2".
        std::sort(buckets.begin(), buckets.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        for (std::size_t i = 0; i < buckets.size(); ++i) {
            const auto& got = buckets[i];
            const auto& want = c.buckets[i];
            // The prefix is fixed, so rows in the table must keep the default account H1 and
            // position P1.
            EXPECT_EQ(got.id, "position:H1:P1" + want.idSuffix);
            EXPECT_EQ(got.status, want.status);
            EXPECT_EQ(got.rowCount, want.rowCount);
            EXPECT_EQ(got.openingRows, want.openingRows);
            EXPECT_EQ(got.closingRows, want.closingRows);
            EXPECT_EQ(got.unknownEffectRows, want.unknownEffectRows);
            EXPECT_NEAR(got.openingContracts, want.openingContracts, 1e-9);
            EXPECT_NEAR(got.closingContracts, want.closingContracts, 1e-9);
            EXPECT_NEAR(got.netAmount, want.netAmount, 1e-9);
            EXPECT_EQ(got.pairingMode, TradeForensicsPairingMode::positionIdentifier);
        }
    }
}

TEST(Pairing, RowsWithoutPositionFallBackToContractKeysPerAccount) {
    // The quantities are equal and opposite, so these two rows would pair if the account were left
    // out of the key.
    auto a = row(0, 1, -100, Effect::opening, "", "H1");
    auto b = row(1, -1, 100, Effect::closing, "", "H2");
    a.expiration.reset();
    b.expiration.reset();
    auto c = row(2, 1, -100, Effect::opening, "", "H1");
    // Each emptied field shows its own fallback in the key: the full symbol replaces the
    // underlying, and the option type and strike become UNKNOWN and unknown.
    c.putCall.clear();
    c.strike.reset();
    c.underlying.clear();
    c.expiration = at("2024-05-17T00:00:00Z");
    EXPECT_EQ(TradeForensicsDataService::bucketKey(a).rawValue, "contract:H1:SPY:CALL:500.000:unknown");
    EXPECT_EQ(TradeForensicsDataService::bucketKey(c).rawValue,
              "contract:H1:SPY   240517C00500000:UNKNOWN:unknown:2024-05-17");
    EXPECT_EQ(TradeForensicsDataService::bucketKey(a).mode, TradeForensicsPairingMode::contractFallback);

    // The same contract in two accounts never shares a bucket.
    const std::vector<TradeForensicsOptionTradeRow> rows{a, b};
    const auto buckets = TradeForensicsDataService::buildPositionBuckets(rows);
    ASSERT_EQ(buckets.size(), 2u);
    // Bucket 0 is the sell in H2, because minute 1 is newer than minute 0.
    EXPECT_EQ(buckets[0].status, Status::closingOnly);
    EXPECT_EQ(buckets[1].status, Status::openingOnly);
    EXPECT_TRUE(TradeForensicsDataService::needsReview(buckets[0]));
}

TEST(Pairing, BucketsSortNewestFirstThenBySymbol) {
    // BBB is given before AAA at the same minute, so keeping the input order would fail, and ZZZ
    // must come first by date although its symbol sorts last.
    const std::vector<TradeForensicsOptionTradeRow> rows{
        row(0, 1, -1, Effect::opening, "P1", "H1", "BBB"), row(0, 1, -1, Effect::opening, "P2", "H1", "AAA"),
        row(9, 1, -1, Effect::opening, "P3", "H1", "ZZZ")};
    const auto buckets = TradeForensicsDataService::buildPositionBuckets(rows);
    ASSERT_EQ(buckets.size(), 3u);
    EXPECT_EQ(buckets[0].symbol, "ZZZ");
    EXPECT_EQ(buckets[1].symbol, "AAA");
    EXPECT_EQ(buckets[2].symbol, "BBB");
}

TEST(Pairing, SummaryCountsStatusesAndCoversEverySyncedAccount) {
    std::vector<TradeForensicsOptionTradeRow> rows{
        row(0, 1, -100, Effect::opening, "P1", "A"), row(1, -1, 120, Effect::closing, "P1", "A"),
        row(2, 1, -100, Effect::unknown, "", "A", "QQQ"), row(3, -1, 50, Effect::closing, "P9", "B")};
    // Only the label changes. The hash stays B, so the row keeps its own bucket, while the account
    // coverage goes by label.
    rows[3].accountLabel = "Unknown";
    const auto buckets = TradeForensicsDataService::buildPositionBuckets(rows);
    // The repeated ***A keeps its first type, MARGIN, and ***C must be listed even though no row
    // belongs to it.
    const std::vector<SyncedAccountInfo> synced{{"***A", "MARGIN"}, {"***C", "CASH"}, {"***A", "CASH"}, {"", "CASH"}};
    const auto summary = TradeForensicsDataService::buildDatasetSummary(10, 6, rows, buckets, synced);
    // The first two totals are the 10 and 6 passed in; the rest are worked out from the four rows
    // and their three buckets.
    EXPECT_EQ(summary.totalProjectedRows, 10);
    EXPECT_EQ(summary.tradeRows, 6);
    EXPECT_EQ(summary.optionTradeRows, 4);
    EXPECT_EQ(summary.pairedBuckets, 1);
    EXPECT_EQ(summary.openingOnlyBuckets, 0);
    EXPECT_EQ(summary.closingOnlyBuckets, 1);
    EXPECT_EQ(summary.unresolvedBuckets, 1);
    EXPECT_EQ(summary.rowsWithPositionIdentifier, 3);
    EXPECT_EQ(summary.rowsMissingPositionIdentifier, 1);
    EXPECT_EQ(summary.rowsMissingPositionEffect, 1);
    EXPECT_EQ(summary.distinctSymbols, 2);
    EXPECT_EQ(summary.firstTradeDate, rows[0].eventDate);
    EXPECT_EQ(summary.lastTradeDate, rows[3].eventDate);
    // The two Unknown entries stay apart: the first is the synced account with a blank label, the
    // last is the relabelled row, which has no synced account to supply a type.
    const std::vector<TradeForensicsAccountCoverage> accounts{
        {"Unknown", "CASH", 0, 0, 0}, {"***A", "MARGIN", 3, 1, 1}, {"***C", "CASH", 0, 0, 0}, {"Unknown", "Unknown", 1, 0, 0}};
    EXPECT_EQ(summary.accounts, accounts);
}

TEST(Pairing, DashboardCutsRecentAndReviewListsToTheirLimits) {
    std::vector<TradeForensicsOptionTradeRow> rows;
    // Thirteen open positions give one more review candidate than the limit of twelve.
    for (int i = 0; i < 13; ++i) {
        rows.push_back(row(i, 1, -10, Effect::opening, "P" + std::to_string(i)));
    }
    rows.push_back(row(20, 1, -10, Effect::opening, "Q"));
    rows.push_back(row(21, -1, 20, Effect::closing, "Q"));
    std::sort(rows.begin(), rows.end(), TradeForensicsDataService::rowPrecedes);
    const auto buckets = TradeForensicsDataService::buildPositionBuckets(rows);
    ASSERT_EQ(buckets.size(), 14u);
    // The paired, position-keyed bucket is the newest and needs no review.
    EXPECT_EQ(buckets[0].status, Status::paired);
    EXPECT_FALSE(TradeForensicsDataService::needsReview(buckets[0]));

    TradeForensicsDashboardData dashboard;
    TradeForensicsDataService::fillBucketLists(dashboard, buckets, 12, 12);
    ASSERT_EQ(dashboard.recentBuckets.size(), 12u);
    EXPECT_EQ(dashboard.recentBuckets[0].id, buckets[0].id);
    EXPECT_EQ(dashboard.recentBuckets[11].id, buckets[11].id);
    // The review list skips the paired bucket and still stops at twelve.
    ASSERT_EQ(dashboard.reviewBuckets.size(), 12u);
    // The review list runs from P12 at index 1 to P1 at index 12, so P0, the oldest, is the one
    // cut off.
    EXPECT_EQ(dashboard.reviewBuckets[0].id, buckets[1].id);
    EXPECT_EQ(dashboard.reviewBuckets[11].id, buckets[12].id);

    const auto empty = TradeForensicsDataService::buildDashboard({}, {}, 12, 12);
    EXPECT_EQ(empty, TradeForensicsDashboardData{});
}

} // namespace
} // namespace TradeForensicsKit
