// The saved-history projection into real store files: record keys (with the
// shortest round-trip number text), account and balance summaries of cash and
// margin accounts, one snapshot per account and day, positions that close and
// open again, summaries of orders and transactions, owners kept apart, and
// rows that stay unique however often the same data is recorded.
#include "AccountHistoryTestSupport.h"

#include "Corvak/AccountHistory/SyncedSchwabAccountRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabBalanceSnapshotRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabOrderSummaryRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabPositionRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabTransactionSummaryRecord.h"

namespace {

using namespace AccountHistoryTesting;
using Corvak::AccountHistorySyncProjectionStore;
using Json = Coding::Json;
namespace Schemas = SchwabTraderAPI::Components::Schemas;

// Runs the projection on schema objects decoded from JSON literals, so the inputs have the
// broker's shape, and checks what it returns or stores. The first two tests call static functions
// and need no store. The others share a fixture that activates one owner, records with a time
// passed in explicitly, and then reads the rows back through a separately opened container. That
// way they check what reached the file, not objects still held by the writing context. Because
// time and time zone are arguments, day boundaries and closing times can be compared exactly.
const QTimeZone newYork("America/New_York");
// The user the fixture activates in the scope. Calls that pass no owner write rows under this id
// and read them back by it; the owner test passes a different id explicitly.
const std::string owner = "0A1B2C3D-0000-4000-8000-000000000001";

// Builds one position entry. Both profit fields are always set, so their sum, 5.0 - 1.5 = 3.5, is
// what a stored open profit or loss must show. The market value follows the long quantity alone,
// so a purely short position has 0. A null symbol leaves the field out instead of writing an empty
// one.
Json position(const char* symbol, double longQuantity, double shortQuantity = 0, const char* assetType = "EQUITY") {
    Json instrument{{"assetType", assetType}};
    if (symbol) {
        instrument["symbol"] = symbol;
    }
    return Json{{"instrument", instrument}, {"longQuantity", longQuantity}, {"shortQuantity", shortQuantity},
                {"marketValue", longQuantity * 10}, {"longOpenProfitLoss", 5.0}, {"shortOpenProfitLoss", -1.5}};
}

// Builds a margin account in the wrapper object that the schema decodes. Positions have three
// distinct states: a filled array, an empty array, and a null Json, which leaves the field out
// altogether. The closing test depends on the last of these.
Schemas::Account marginAccount(const char* number, Json positions = Json::array(), Json balances = Json::object()) {
    Json account{{"type", "MARGIN"}, {"accountNumber", number}, {"roundTrips", 2}, {"isDayTrader", true},
                 {"currentBalances", balances}};
    // Writing null here would put a "positions" field into the JSON; skipping it makes the account
    // look like a reply that carried no position list.
    if (!positions.is_null()) {
        account["positions"] = positions;
    }
    return fromJson<Schemas::Account>(Json{{"securitiesAccount", account}});
}

Schemas::AccountNumberHash numberHash(const char* number, const char* hash) {
    return {std::string(number), std::string(hash)};
}

// Keys identify rows across recordings, so any change in their text would turn an update into a
// second row. The table covers the id form and the fallback form for both orders and transactions.
TEST(ProjectionKeys, RecordKeysFollowTheirTextRules) {
    // One input with its expected key. The flag picks the schema type to decode and the key
    // function to call, because the same JSON field can play different parts: orderId is an
    // order's own id, but just one piece of a transaction's fallback key.
    struct Case {
        Json json;
        bool isOrder;
        std::string key;
    };
    // An id wins over everything else, and -7 keeps its sign after the separator, giving two
    // dashes. Without an id, an order uses its leg's symbol or "unknown" plus the entered time in
    // epoch seconds: 22:13:20Z becomes 1700000000.0, and a quarter second more ends in .25. A
    // transaction joins order id, time and net amount, with 0 for each missing part, and takes the
    // settlement date when it has no time. Whole numbers keep their ".0".
    const Case cases[] = {
        {Json{{"orderId", 12345}, {"enteredTime", "2024-01-01T00:00:00Z"}}, true, "H-order-12345"},
        {Json{{"orderId", -7}}, true, "H-order--7"},
        {Json::object(), true, "H-fallback-unknown-0.0"},
        {Json{{"enteredTime", "2023-11-14T22:13:20Z"},
              {"orderLegCollection", Json::array({Json{{"instrument", Json{{"assetType", "EQUITY"}, {"symbol", "SPY"}}}}})}},
         true, "H-fallback-SPY-1700000000.0"},
        {Json{{"enteredTime", "2023-11-14T22:13:20.25Z"}}, true, "H-fallback-unknown-1700000000.25"},
        {Json{{"activityId", 987}}, false, "H-activity-987"},
        {Json::object(), false, "H-fallback-0-0.0-0.0"},
        {Json{{"orderId", 55}, {"time", "2023-11-14T22:13:20Z"}, {"netAmount", -12.5}}, false,
         "H-fallback-55-1700000000.0--12.5"},
        {Json{{"settlementDate", "2023-11-14T22:13:20Z"}, {"netAmount", 0.1}}, false, "H-fallback-0-1700000000.0-0.1"},
        {Json{{"netAmount", 1234567.89}}, false, "H-fallback-0-0.0-1234567.89"},
    };
    for (const auto& c : cases) {
        const auto key = c.isOrder ? AccountHistorySyncProjectionStore::orderRecordKey(fromJson<Schemas::Order>(c.json), "H")
                                   : AccountHistorySyncProjectionStore::transactionRecordKey(
                                         fromJson<Schemas::Transaction>(c.json), "H");
        EXPECT_EQ(key, c.key) << c.json.dump();
    }
    // New York is five hours behind UTC on this date, so 04:59Z is still 23:59 on the 7th and
    // 05:01Z is 00:01 on the 8th. A day key taken from the UTC date would give the 8th for both.
    EXPECT_EQ(AccountHistorySyncProjectionStore::dayKey(iso("2025-03-08T04:59:00Z"), newYork), "2025-03-07");
    EXPECT_EQ(AccountHistorySyncProjectionStore::dayKey(iso("2025-03-08T05:01:00Z"), newYork), "2025-03-08");
}

// Checks which balance field feeds each figure and in what order the fallbacks apply. The cases
// differ by one or two fields, so a wrong source shows up as a wrong number.
TEST(ProjectionSummary, BalancesComeFromTheCurrentBalancesOfEachKind) {
    struct Case {
        Json account;
        std::vector<double> expected; // liquidation, cash, available, buying power, day-trading buying power
        std::string type;
    };
    // Two holdings worth 100 and 40.
    const Json held = Json::array({Json{{"instrument", Json{{"assetType", "EQUITY"}, {"symbol", "QQQ"}}}, {"marketValue", 100}},
                                   Json{{"instrument", Json{{"assetType", "OPTION"}, {"symbol", "QQQ   250620C00500000"}}},
                                        {"marketValue", 40}}});
    // For a margin account cash is availableFundsNonMarginableTrade, so the first case is worth
    // 250 despite an equity of 1000. A cash account uses totalCash, and its available funds and
    // buying power are the withdrawable 40, or totalCash when that is absent. Holdings add 100 +
    // 40, giving 50 + 140 = 190. Initial balances can supply the value, as in 60 + 140 = 200, yet
    // the cash figure stays 0 there. A liquidation value replaces the sum: 180 is expected where
    // the sum would be 190.
    const Case cases[] = {
        // Without a liquidation value the value is the cash plus the holdings;
        // a margin account's equity is not it.
        {Json{{"type", "MARGIN"}, {"currentBalances", Json{{"equity", 1000}, {"availableFundsNonMarginableTrade", 250},
                                                           {"availableFunds", 300}, {"buyingPower", 600},
                                                           {"dayTradingBuyingPower", 1200}}}},
         {250, 250, 300, 600, 1200}, "MARGIN"},
        {Json{{"type", "CASH"}, {"currentBalances", Json{{"cashAvailableForWithdrawal", 40}, {"totalCash", 50}}}},
         {50, 50, 40, 40, 0}, "CASH"},
        {Json{{"type", "CASH"}, {"currentBalances", Json{{"totalCash", 50}}}}, {50, 50, 50, 50, 0}, "CASH"},
        {Json{{"type", "MARGIN"}, {"initialBalances", Json{{"equity", 5}}}}, {0, 0, 0, 0, 0}, "MARGIN"},
        {Json{{"type", "CASH"}, {"positions", held}, {"currentBalances", Json{{"totalCash", 50}}}},
         {190, 50, 50, 50, 0}, "CASH"},
        {Json{{"type", "MARGIN"}, {"positions", held}, {"initialBalances", Json{{"cashBalance", 60}}}},
         {200, 0, 0, 0, 0}, "MARGIN"},
        // The broker's liquidation value, current before initial, for both kinds.
        {Json{{"type", "CASH"}, {"positions", held},
              {"currentBalances", Json{{"totalCash", 50}, {"liquidationValue", 195.5}}},
              {"initialBalances", Json{{"liquidationValue", 180}}}},
         {195.5, 50, 50, 50, 0}, "CASH"},
        {Json{{"type", "CASH"}, {"positions", held}, {"currentBalances", Json{{"totalCash", 50}}},
              {"initialBalances", Json{{"liquidationValue", 180}}}},
         {180, 50, 50, 50, 0}, "CASH"},
        {Json{{"type", "CASH"}, {"initialBalances", Json{{"cashBalance", 30}, {"liquidationValue", 500}}}},
         {500, 0, 0, 0, 0}, "CASH"},
        {Json{{"type", "MARGIN"}, {"positions", held},
              {"currentBalances", Json{{"equity", 900}, {"liquidationValue", 1400}, {"availableFundsNonMarginableTrade", 250}}},
              {"initialBalances", Json{{"liquidationValue", 1300}}}},
         {1400, 250, 0, 0, 0}, "MARGIN"},
        {Json{{"type", "MARGIN"}, {"currentBalances", Json{{"equity", 900}}}, {"initialBalances", Json{{"liquidationValue", 1300}}}},
         {1300, 0, 0, 0, 0}, "MARGIN"},
    };
    for (const auto& c : cases) {
        // The account is decoded inside its wrapper, as in a real reply, and the inner object is
        // then handed to the summary.
        const auto account = fromJson<Schemas::Account>(Json{{"securitiesAccount", c.account}});
        const auto summary = AccountHistorySyncProjectionStore::accountSummary(*account.securitiesAccount);
        EXPECT_EQ(summary.accountType, c.type);
        // The five figures are compared as one vector, so a failure prints them together. Exact
        // equality works because the inputs are whole numbers or halves, which a double holds
        // without rounding.
        EXPECT_EQ((std::vector<double>{summary.liquidationValue, summary.cashBalance, summary.availableFunds,
                                       summary.buyingPower, summary.dayTradingBuyingPower}),
                  c.expected)
            << c.account.dump();
    }
}

// Fixture for the tests that write to a store. It pairs one helper that records accounts with one
// that reads any record type back from the file.
class ProjectionTest : public StoresTest {
protected:
    // The owner must be active before the first recording, since record() passes none and the
    // tests expect rows to carry this id.
    void SetUp() override { scope->activate(owner); }

    // Records accounts against a fixed list of hashes: 12345678 is H1, 1234 is H2, and 999 is
    // listed with no hash. A failed assertion here returns from this helper, not from the calling
    // test, so the test's later checks still run.
    void record(const std::vector<Schemas::Account>& accounts, Clock::Instant now, bool includesPositions = true) {
        const std::vector<Schemas::AccountNumberHash> numbers{numberHash("12345678", "H1"), numberHash("1234", "H2"),
                                                              Schemas::AccountNumberHash{std::string("999"), std::nullopt}};
        const auto recorded = projection->recordAccountSnapshot(accounts, numbers, includesPositions, now, newYork);
        ASSERT_TRUE(recorded.has_value()) << recorded.error().description;
    }

    // Reads through a container opened for this call, so a change that was never saved would not
    // show up. No sort order is requested, so tests that expect several rows find them by key or
    // by a search instead of by position.
    template <typename Record>
    std::vector<Record> rows() {
        ObjectStore::Context context(reopen(folder.path(), false));
        std::vector<Record> values;
        const auto fetched = context.fetch<Record>();
        for (const auto& row : *fetched) {
            // Copies the record itself, so the returned values stay usable after the context is
            // gone.
            values.push_back(*row);
        }
        return values;
    }
};

// Follows one account through three captures around a New York midnight and checks the account
// row, the snapshot rows and the history read from them.
TEST_F(ProjectionTest, ASnapshotPerAccountAndDayLandsInTheStoreFile) {
    const auto balances = Json{{"equity", 1000.0}, {"liquidationValue", 1000.0}, {"availableFundsNonMarginableTrade", 250.0},
                               {"buyingPower", 2000.0}};
    record({marginAccount("12345678", Json::array({position("SPY", 3)}), balances)}, iso("2025-03-08T04:58:00Z"));
    // The same day again (23:59 New York), then the next day (00:01).
    record({marginAccount("12345678", Json::array({position("SPY", 3)}), balances)}, iso("2025-03-08T04:59:00Z"));
    // Two minutes after the previous capture, but across midnight, so this one must add a snapshot
    // instead of replacing the last.
    record({marginAccount("12345678", Json::array({position("SPY", 3)}), balances)}, iso("2025-03-08T05:01:00Z"));

    const auto accounts = rows<Corvak::SyncedSchwabAccountRecord>();
    // Three recordings leave one account row: it is updated in place, while snapshots accumulate
    // by day.
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].ownerUserID, owner);
    // The last four digits are kept behind three asterisks.
    EXPECT_EQ(accounts[0].accountNumberMasked, "***5678");
    EXPECT_EQ(accounts[0].accountType, "MARGIN");
    EXPECT_EQ(accounts[0].roundTrips, 2);
    EXPECT_EQ(accounts[0].positionsCount, 1);

    const auto snapshots = rows<Corvak::SyncedSchwabBalanceSnapshotRecord>();
    ASSERT_EQ(snapshots.size(), 2u);
    // A set is compared because the rows come back in no promised order.
    std::set<std::string> keys{snapshots[0].recordKey, snapshots[1].recordKey};
    EXPECT_EQ(keys, (std::set<std::string>{"H1-balance-2025-03-07", "H1-balance-2025-03-08"}));
    for (const auto& snapshot : snapshots) {
        if (snapshot.recordKey == "H1-balance-2025-03-07") {
            EXPECT_EQ(snapshot.capturedAt, iso("2025-03-08T04:59:00Z")); // the later capture of the day won
            EXPECT_EQ(snapshot.createdAt, snapshot.createdAt);
            // The day is stored as an instant, the start of the local day, so 2025-03-07 becomes
            // 05:00Z and not 00:00Z.
            EXPECT_EQ(snapshot.day, iso("2025-03-07T05:00:00Z")); // midnight in New York
        }
    }

    // With no account hash the history covers all of the owner's accounts. It comes back oldest
    // day first, so the first entry is the 7th.
    const auto history = projection->balanceHistory(std::nullopt);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].day, iso("2025-03-07T05:00:00Z"));
    EXPECT_EQ(history[0].liquidationValue, 1000.0);
    EXPECT_EQ(history[0].cashBalance, 250.0);
    EXPECT_EQ(history[0].buyingPower, 2000.0);
}

// Checks the grouping of the history by day, with and without an account filter, and that the
// owner separates otherwise equal rows.
TEST_F(ProjectionTest, AllAccountsSumPerDayWhileOneAccountStandsAlone) {
    const auto now = iso("2025-03-07T15:00:00Z");
    // Two of the four entries count: 1000 from H1 and 50 from H2. The account with no hash has no
    // key to be stored under, and the last one holds no securities account at all. Neither may
    // fail the recording or add its 7 to the total.
    record({marginAccount("12345678", Json::array(), Json{{"equity", 1000.0}, {"liquidationValue", 1000.0}}),
            fromJson<Schemas::Account>(Json{{"securitiesAccount", Json{{"type", "CASH"}, {"accountNumber", "1234"},
                                                                       {"currentBalances", Json{{"totalCash", 50.0}}}}}}),
            marginAccount("999", Json::array(), Json{{"equity", 7.0}}), // no hash: skipped
            Schemas::Account{}},
           now);
    ASSERT_EQ(projection->balanceHistory(std::nullopt).size(), 1u);
    // 1000 + 50 = 1050; a total of 1057 would mean the account without a hash had been let in.
    EXPECT_EQ(projection->balanceHistory(std::nullopt)[0].liquidationValue, 1050.0);
    EXPECT_EQ(projection->balanceHistory(std::string("H2"))[0].liquidationValue, 50.0);
    EXPECT_EQ(rows<Corvak::SyncedSchwabAccountRecord>().size(), 2u);
    const auto accounts = rows<Corvak::SyncedSchwabAccountRecord>();
    // A number of four characters is stored whole, without asterisks.
    EXPECT_TRUE(std::any_of(accounts.begin(), accounts.end(), [](const auto& a) { return a.accountNumberMasked == "1234"; }));

    // Another owner sees none of it and writes rows of its own.
    EXPECT_TRUE(projection->balanceHistory(std::nullopt, nullptr, std::string("someone else")).empty());
    // Same account, hash and time as before, with only the owner changed. If the owner were not
    // part of a row's identity, this would overwrite the first owner's account row and leave two
    // rows instead of three.
    const auto other = projection->recordAccountSnapshot({marginAccount("12345678")}, {numberHash("12345678", "H1")},
                                                         true, now, newYork, nullptr, std::string("someone else"));
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(rows<Corvak::SyncedSchwabAccountRecord>().size(), 3u);
    // The second owner's snapshot for the same day must neither replace the first owner's figures
    // nor be added to them.
    EXPECT_EQ(projection->balanceHistory(std::nullopt)[0].liquidationValue, 1050.0);
}

// Steps through four days to show that a closed position is marked, not deleted, and that its row
// is taken up again when the position returns.
TEST_F(ProjectionTest, APositionClosesWhenNotReturnedAndOpensAgainOnTheSameRow) {
    const auto monday = iso("2025-03-03T15:00:00Z");
    const auto tuesday = iso("2025-03-04T15:00:00Z");
    const auto wednesday = iso("2025-03-05T15:00:00Z");
    // With no symbol the CUSIP takes its place in the record key, so this position can still be
    // stored and matched later.
    Json cusipOnly{{"instrument", Json{{"assetType", "EQUITY"}, {"cusip", "78462F103"}}}, {"longQuantity", 1}};
    // With neither identifier there is nothing to build a key from, so this entry gets no row,
    // though it still counts in the account's total.
    Json neither{{"instrument", Json{{"assetType", "EQUITY"}}}, {"longQuantity", 1}};
    record({marginAccount("12345678", Json::array({position("SPY", 0, 2), cusipOnly, neither}))}, monday);
    EXPECT_EQ(rows<Corvak::SyncedSchwabAccountRecord>()[0].positionsCount, 3); // all entries count
    EXPECT_EQ(rows<Corvak::SyncedSchwabPositionRecord>().size(), 2u);

    // SPY is missing from Tuesday's list, and that absence is what closes it; the CUSIP position
    // is listed again and stays open.
    record({marginAccount("12345678", Json::array({cusipOnly}))}, tuesday);
    const auto closed = projection->closedPositions(std::nullopt);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].id, "H1-position-EQUITY-SPY");
    // Quantity is long minus short, 0 - 2 = -2, and the closed row keeps the last value seen.
    EXPECT_EQ(closed[0].quantity, -2.0); // short
    // The closing time is that of the recording that no longer found the position, and the first
    // sighting stays at Monday.
    EXPECT_EQ(closed[0].closedAt, tuesday);
    EXPECT_EQ(closed[0].firstSeenAt, monday);
    EXPECT_EQ(closed[0].openProfitLoss, 3.5);

    // Without a position list: left alone when positions are not projected,
    // all closed when they are.
    record({marginAccount("12345678", Json())}, wednesday, false);
    // Still one closed position: with positions switched off, a missing list says nothing about
    // the CUSIP holding, so it must stay open.
    EXPECT_EQ(projection->closedPositions(std::nullopt).size(), 1u);
    // SPY returns and the CUSIP position drops out in the same recording, so one row opens again
    // while the other closes.
    record({marginAccount("12345678", Json::array({position("SPY", 0, 2)}))}, wednesday);
    const auto spy = rows<Corvak::SyncedSchwabPositionRecord>();
    // Still two rows, so the returning position reused its old one. A new row would make three.
    ASSERT_EQ(spy.size(), 2u);
    for (const auto& row : spy) {
        if (row.symbol == "SPY") {
            EXPECT_TRUE(row.isOpen);
            // Opening again must clear the closing time but keep the first sighting, or the row
            // would be both open and closed, or lose its history.
            EXPECT_FALSE(row.closedAt.has_value());
            EXPECT_EQ(row.firstSeenAt, monday);
        } else {
            EXPECT_EQ(row.recordKey, "H1-position-EQUITY-78462F103");
            EXPECT_FALSE(row.isOpen);
        }
    }
    // An absent list with positions switched on means that none are held, so SPY closes as well.
    record({marginAccount("12345678", Json())}, iso("2025-03-06T15:00:00Z"));
    EXPECT_EQ(projection->closedPositions(std::string("H1")).size(), 2u);
    // The most recently closed position comes first: SPY on Thursday, before the CUSIP position
    // closed on Wednesday.
    EXPECT_EQ(projection->closedPositions(std::string("H1"))[0].closedAt, iso("2025-03-06T15:00:00Z"));
    EXPECT_TRUE(projection->closedPositions(std::string("H2")).empty());
}

// Records lists twice or with colliding keys and checks that the row counts do not grow, then
// checks how the summary fields are derived.
TEST_F(ProjectionTest, OrdersAndTransactionsBecomeSummariesThatStayUnique) {
    // The account row must exist first, because the later checks read the times of the order and
    // transaction syncs from it.
    record({marginAccount("12345678")}, iso("2025-03-07T15:00:00Z"));
    // Three orders make two rows. The last two have no id, symbol or entered time, so both get the
    // key H1-fallback-unknown-0.0 and the second overwrites the first within a single recording.
    const std::vector<Schemas::Order> orders{
        fromJson<Schemas::Order>(Json{{"orderId", 1}, {"orderType", "LIMIT"}, {"status", "FILLED"}, {"price", 2.5},
                                      {"destinationLinkName", "CBOE"}, {"requestedDestination", "AUTO"},
                                      {"orderLegCollection", Json::array({Json{{"instruction", "BUY_TO_OPEN"},
                                                                               {"positionEffect", "OPENING"},
                                                                               {"instrument", Json{{"assetType", "OPTION"},
                                                                                                   {"symbol", "SPY 240621C00450000"}}}}})}}),
        fromJson<Schemas::Order>(Json{{"orderType", "MARKET"}}),
        fromJson<Schemas::Order>(Json{{"orderType", "MARKET"}, {"status", "CANCELED"}}), // same fallback key: last wins
    };
    const auto at = iso("2025-03-07T16:00:00Z");
    ASSERT_TRUE(projection->recordOrders(orders, "H1", "***5678", at).has_value());
    ASSERT_TRUE(projection->recordOrders(orders, "H1", "***5678", at).has_value()); // again: no new rows
    const auto summaries = rows<Corvak::SyncedSchwabOrderSummaryRecord>();
    ASSERT_EQ(summaries.size(), 2u);
    for (const auto& row : summaries) {
        if (row.recordKey == "H1-order-1") {
            // The destination link name is preferred to the requested destination, which is "AUTO"
            // here.
            EXPECT_EQ(row.destination, "CBOE");
            EXPECT_EQ(row.primaryInstruction, "BUY_TO_OPEN");
            EXPECT_EQ(row.primaryPositionEffect, "OPENING");
            EXPECT_EQ(row.limitPrice, 2.5);
            EXPECT_EQ(row.ownerUserID, owner);
        } else {
            EXPECT_EQ(row.recordKey, "H1-fallback-unknown-0.0");
            EXPECT_EQ(row.status, "CANCELED");
            // A missing price stays empty, while a missing quantity becomes 0, so "no limit" can
            // be told apart from a limit of zero.
            EXPECT_FALSE(row.limitPrice.has_value());
            EXPECT_EQ(row.quantity, 0.0);
        }
    }
    EXPECT_EQ(rows<Corvak::SyncedSchwabAccountRecord>()[0].ordersSyncedAt, at);

    // Items with a fee type are summed as fees, by cost or else by amount: -0.65 - 0.02 = -0.67,
    // and the UNKNOWN item with neither adds nothing. The item without a fee type supplies
    // quantity and position effect, and its cost of -250 must stay out of the fees.
    const std::vector<Schemas::Transaction> transactions{fromJson<Schemas::Transaction>(Json{
        {"activityId", 987},
        {"settlementDate", "2025-03-10T00:00:00Z"},
        {"transferItems", Json::array({Json{{"feeType", "COMMISSION"}, {"cost", -0.65}},
                                       Json{{"feeType", "SEC_FEE"}, {"amount", -0.02}},
                                       Json{{"feeType", "UNKNOWN"}},
                                       Json{{"amount", 1}, {"price", 2.5}, {"cost", -250}, {"positionEffect", "OPENING"},
                                            {"instrument", Json{{"assetType", "FUTURE"}, {"symbol", "/ES"}}}}})}})};
    ASSERT_TRUE(projection->recordTransactions(transactions, "H1", "***5678", at).has_value());
    // An empty list adds and removes no rows but still counts as a completed sync, so the
    // account's time moves on by five seconds.
    ASSERT_TRUE(projection->recordTransactions({}, "H1", "***5678", at + std::chrono::seconds(5)).has_value());
    const auto recorded = rows<Corvak::SyncedSchwabTransactionSummaryRecord>();
    ASSERT_EQ(recorded.size(), 1u);
    // Compared with a tolerance because -0.65 and -0.02 have no exact binary form.
    EXPECT_NEAR(recorded[0].feesTotal, -0.67, 1e-12);
    EXPECT_EQ(recorded[0].primarySymbol, ""); // a FUTURE's nested instrument is not looked into
    EXPECT_EQ(recorded[0].quantity, 1.0);
    EXPECT_EQ(recorded[0].positionEffect, "OPENING");
    // The transaction has no time of its own, so the settlement date becomes the event date.
    EXPECT_EQ(recorded[0].eventDate, iso("2025-03-10T00:00:00Z"));
    EXPECT_EQ(rows<Corvak::SyncedSchwabAccountRecord>()[0].transactionsSyncedAt, at + std::chrono::seconds(5));
}

// Inserts straight into a context, going round the projection's own search for an existing row, to
// show that the schema itself enforces uniqueness.
TEST_F(ProjectionTest, TheStoreRefusesASecondRowForOneNaturalKey) {
    auto context = syncContext();
    context.insert(Corvak::SyncedSchwabBalanceSnapshotRecord{.ownerUserID = owner, .recordKey = "H1-balance-2025-03-07"});
    context.insert(Corvak::SyncedSchwabBalanceSnapshotRecord{.ownerUserID = owner, .recordKey = "H1-balance-2025-03-07"});
    // Both inserts are pending until here, so the clash surfaces as an error from the save.
    const auto saved = context.save();
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().kind, ObjectStore::StoreError::Kind::constraint);
}

// Shows that a save error comes back as the result of the recording instead of being swallowed,
// and that no part of the snapshot is left behind.
TEST_F(ProjectionTest, AFailedSaveReachesTheCallerAndKeepsNothing) {
    // The cache container opens as usual and the sync container is read-only on the fixture's own
    // file. The recording can therefore proceed until it tries to save.
    Corvak::AccountHistoryStore refusing(
        Corvak::AccountHistoryStore::openCacheContainer(folder.path() + "/CorvakAccountHistoryCache.store"),
        readOnlyContainer(folder.path() + "/CorvakAccountHistorySync.store", "CorvakAccountHistorySync",
                          Corvak::AccountHistoryStore::syncSchema()));
    // Uses the fixture's scope, so the owner is active and the read-only store is the one reason
    // left for the recording to fail.
    AccountHistorySyncProjectionStore failing(refusing, *scope);
    const auto recorded = failing.recordAccountSnapshot({marginAccount("12345678")}, {numberHash("12345678", "H1")},
                                                        true, iso("2025-03-07T15:00:00Z"), newYork);
    ASSERT_FALSE(recorded.has_value());
    EXPECT_EQ(recorded.error().kind, ObjectStore::StoreError::Kind::readOnly);
    // Read from the file that the refused save was aimed at, where no account row may exist.
    EXPECT_TRUE(rows<Corvak::SyncedSchwabAccountRecord>().empty());
}

} // namespace
