// The Account section's state holder on the wire against the fake broker,
// with real store files: a full load that records history and fills the open
// tab, the cached copy and its freshness, a backfill window of exactly 3,000
// rows, one failing and one slow account, a selection that changes during a
// fetch, a refresh that returns to all accounts, a failed save, a cache that
// still belongs to another user, and the failure of the account reads.
#include "AccountTestSupport.h"

#include "Corvak/AccountHistory/AccountDataScope.h"
#include "Corvak/AccountHistory/AccountHistoryCacheStore.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/SyncedSchwabOrderSummaryRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabTransactionSummaryRecord.h"

#include "platform/Coding/Iso8601.h"

namespace {

using namespace AccountTesting;
using Corvak::AccountSelection;
using Corvak::AccountViewModel;
using Tab = AccountViewModel::Tab;

// Ids come back in list order, so comparing against a literal checks sorting as well as content.
// An order without an id becomes 0 and shows up as a mismatch.
std::vector<std::int64_t> orderIds(const AccountViewModel& model) {
    std::vector<std::int64_t> ids;
    for (const auto& order : model.orders()) {
        ids.push_back(order->orderId.value_or(0));
    }
    return ids;
}

// Adds a count over the sync container, where the history summaries live. The fetched lists
// themselves are in the cache container, which the tests read through cacheRecord.
class ViewModelTest : public AccountTest {
protected:
    // Opens a new context per call, so the number comes from the store and not from objects an
    // earlier context still holds. The result is dereferenced unchecked, so the read has to
    // succeed.
    std::int64_t orderSummaries() {
        ObjectStore::Context context(stores->syncContainer().container);
        return *context.count<Corvak::SyncedSchwabOrderSummaryRecord>();
    }
};

TEST_F(ViewModelTest, AFullLoadRecordsHistoryAndFillsTheOpenTab) {
    // The tab is chosen before the load because loadAccounts fills the list of the tab that is
    // open; no loadOrders call comes before the checks below.
    model->setSelectedTab(Tab::orders);
    run(model->loadAccounts(service.get(), false));
    EXPECT_FALSE(model->isLoadingAccounts());
    EXPECT_FALSE(model->error().has_value()) << model->error()->toStdString();
    ASSERT_EQ(model->accounts().size(), 2u);
    EXPECT_TRUE(model->selection().isAll());
    const auto info = model->selectedAccountInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->type, "ALL");
    // The total over both accounts: later tests read 1500 for the cash account alone, which leaves
    // 25000 for the margin account.
    EXPECT_EQ(info->liquidationValue, 26500.0);
    ASSERT_EQ(model->balanceHistory().size(), 1u);
    EXPECT_EQ(model->balanceHistory()[0].liquidationValue, 26500.0);

    EXPECT_EQ(orderIds(*model), (std::vector<std::int64_t>{3, 1, 2})); // both accounts, newest first
    EXPECT_EQ(model->ordersLastUpdated(), clock.now());
    EXPECT_FALSE(model->isUsingCachedOrders());
    EXPECT_EQ(orderSummaries(), 3);
    // The margin number 12345678 is stored as stars and its last four digits, while the cash
    // account's record holds a bare 1234 without stars.
    const auto margin = cacheRecord(marginHash);
    ASSERT_TRUE(margin.has_value());
    EXPECT_EQ(margin->accountNumberMasked, "***5678");
    EXPECT_EQ(margin->ordersFetchedAt, clock.now());
    EXPECT_EQ(cacheRecord(cashHash)->accountNumberMasked, "1234");

    // A load within 900 seconds shows the saved copy and asks nobody.
    const auto requests = schwab.requestsTo("/trader/v1/accounts/HASHM/orders").size();
    // The manual clock moves without waiting. 600 seconds stays inside the 900-second limit, so
    // the request count taken just before must not change.
    clock.advance(std::chrono::seconds(600));
    run(model->loadOrders(service.get(), false));
    EXPECT_TRUE(model->isUsingCachedOrders());
    EXPECT_EQ(schwab.requestsTo("/trader/v1/accounts/HASHM/orders").size(), requests);
    // Forced: asked again, and the fetched list replaces the copy.
    run(model->loadOrders(service.get(), true));
    EXPECT_FALSE(model->isUsingCachedOrders());
    // Compared with "greater than" because a forced load may send more than one request per
    // account; the exact number is not part of the rule.
    EXPECT_GT(schwab.requestsTo("/trader/v1/accounts/HASHM/orders").size(), requests);
    EXPECT_EQ(orderSummaries(), 3); // recorded again in place
}

// The count is checked in the list, in the summaries and in the cached copy, so a row lost or
// doubled where the window is split shows up in at least one of them.
TEST_F(ViewModelTest, AWindowOfExactly3000RowsIsSplitAndKeptWhole) {
    QList<Json> rows;
    const auto end = iso("2024-06-14T15:00:00Z");
    for (int i = 0; i < 3000; ++i) {
        // Row i lies i minutes before the end, so no two times are equal and the sort has one
        // right answer. The last row, 2999 minutes back, falls on 2024-06-12 at 13:01 UTC.
        const auto at = end - std::chrono::minutes(i);
        rows << order(10000 + i, *Coding::formatIso8601(at, false));
    }
    schwab.orders[marginHash] = rows;
    // With no cash orders, the totals below count the margin rows alone.
    schwab.orders[cashHash] = {};
    run(model->loadAccounts(service.get(), false));
    model->setSelectedTab(Tab::orders);
    run(model->loadOrders(service.get(), false));
    ASSERT_FALSE(model->ordersError().has_value()) << model->ordersError()->toStdString();
    ASSERT_EQ(model->orders().size(), 3000u);
    // Newest first means ids rise down the list: 10000 carries the end time and 12999 the
    // earliest.
    EXPECT_EQ(model->orders().front()->orderId, 10000);
    EXPECT_EQ(model->orders().back()->orderId, 12999);
    EXPECT_EQ(orderSummaries(), 3000);

    // The cached copy reads back whole.
    ObjectStore::Context context(stores->cacheContainer().container);
    // The clock has not moved since the load, so the copy's age is zero and it has to count as
    // fresh.
    const auto cached = Corvak::AccountHistoryCacheStore::loadOrders({marginHash.toStdString()}, context, clock.now());
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(cached->items.size(), 3000u);
    EXPECT_TRUE(cached->isFresh);
}

// The two halves differ in which account answers first, and that order decides what reaches the
// stores. In both halves the shown list stays as it was, here empty.
TEST_F(ViewModelTest, AFailingAccountKeepsTheListAndSavesOnlyWhatArrivedFirst) {
    run(model->loadAccounts(service.get(), false));
    // The cash account fails at once; the margin account answers later: nothing is saved.
    schwab.pathLatency["/trader/v1/accounts/HASHM"] = std::chrono::milliseconds(300);
    schwab.failNext("/trader/v1/accounts/HASHC/orders", 500, 1, R"({"message":"oops"})");
    run(model->loadOrders(service.get(), false));
    // The text is made from the status code; the "oops" in the response body does not appear in
    // it.
    EXPECT_EQ(model->ordersError(), QStringLiteral("API error 500: Server error"));
    EXPECT_TRUE(model->orders().empty());
    EXPECT_FALSE(model->isLoadingOrders());
    // The first failure ends the load, so the margin answer still on its way leaves neither a
    // cache record nor a summary.
    EXPECT_FALSE(cacheRecord(marginHash).has_value());
    EXPECT_EQ(orderSummaries(), 0);

    // The other way round: the margin account's answer is saved before the failure.
    schwab.pathLatency.clear();
    // The delay now sits on the cash account, so its failure comes after the margin list has been
    // saved.
    schwab.pathLatency["/trader/v1/accounts/HASHC"] = std::chrono::milliseconds(300);
    schwab.failNext("/trader/v1/accounts/HASHC/orders", 500, 1, R"({"message":"oops"})");
    run(model->loadOrders(service.get(), true));
    EXPECT_TRUE(model->ordersError().has_value());
    EXPECT_TRUE(cacheRecord(marginHash).has_value());
    // Two of the three sample orders, 1 and 2, belong to the margin account; order 3 is the cash
    // account's.
    EXPECT_EQ(orderSummaries(), 2);
    EXPECT_TRUE(model->orders().empty());
}

TEST_F(ViewModelTest, ASlowAccountDoesNotHoldBackWhatTheOthersBrought) {
    run(model->loadAccounts(service.get(), false));
    schwab.pathLatency["/trader/v1/accounts/HASHM"] = std::chrono::milliseconds(400);
    // The load is kept without being run to its end, so the test can look at the stores while one
    // account is still out.
    auto loading = model->loadOrders(service.get(), false);
    // The cash account's answer is saved while the margin account is still out.
    ASSERT_TRUE(Testing::waitUntil([&] { return cacheRecord(cashHash).has_value(); }));
    EXPECT_TRUE(model->isLoadingOrders());
    EXPECT_FALSE(cacheRecord(marginHash).has_value());
    run(std::move(loading));
    EXPECT_FALSE(model->isLoadingOrders());
    // The shown list appears once both answers are in, sorted across accounts: the cash order 3
    // leads although it arrived first for another reason, its speed.
    EXPECT_EQ(orderIds(*model), (std::vector<std::int64_t>{3, 1, 2}));
}

TEST_F(ViewModelTest, AListFetchedForAnEarlierSelectionIsSavedButNotShown) {
    run(model->loadAccounts(service.get(), false));
    schwab.pathLatency["/trader/v1/accounts/HASHM/orders"] = std::chrono::milliseconds(300);
    auto first = model->loadOrders(service.get(), false);
    // Changes the selection while the margin request is delayed, so the running load finishes for
    // a selection that no longer applies.
    model->setSelection(AccountSelection::single(cashHash.toStdString()));
    run(std::move(first));
    EXPECT_TRUE(model->orders().empty());
    // The loading flag has to fall even though the result is dropped, or the section would show a
    // load that never ends.
    EXPECT_FALSE(model->isLoadingOrders());
    // The margin record proves that the load kept the accounts it started with; the new selection
    // alone would have fetched just the cash account.
    EXPECT_TRUE(cacheRecord(marginHash).has_value());

    // Picking an account loads its detail and its own list.
    model->setSelectedTab(Tab::orders);
    run(model->selectAccount(AccountSelection::single(cashHash.toStdString()), service.get(), false));
    EXPECT_EQ(orderIds(*model), (std::vector<std::int64_t>{3}));
    ASSERT_TRUE(model->selectedAccountInfo().has_value());
    EXPECT_EQ(model->selectedAccountInfo()->type, "CASH");
    EXPECT_EQ(model->balanceHistory().size(), 1u);
    EXPECT_EQ(model->balanceHistory()[0].liquidationValue, 1500.0);
}

TEST_F(ViewModelTest, ARefreshWithOneAccountPickedShowsTheHistoryOfAllAccounts) {
    run(model->loadAccounts(service.get(), false));
    run(model->selectAccount(AccountSelection::single(cashHash.toStdString()), service.get(), false));
    ASSERT_EQ(model->balanceHistory().size(), 1u);
    EXPECT_EQ(model->balanceHistory()[0].liquidationValue, 1500.0);

    // The refresh returns to "All Accounts", and the history follows it.
    run(model->loadAccounts(service.get(), true));
    EXPECT_TRUE(model->selection().isAll());
    ASSERT_EQ(model->balanceHistory().size(), 1u);
    // The history has one point under either selection, so its size proves nothing; the amount,
    // 26500 against 1500, tells whose history is shown.
    EXPECT_EQ(model->balanceHistory()[0].liquidationValue, 26500.0);
}

TEST_F(ViewModelTest, TransactionsKeepTheBrokersBytesAndRecordSummaries) {
    // Activity 7 is a day newer than 8, so it must come first in the list.
    schwab.transactions[marginHash] = {transaction(7, "2024-06-13T14:00:00Z"), transaction(8, "2024-06-12T14:00:00Z")};
    run(model->loadAccounts(service.get(), false));
    model->setSelection(AccountSelection::single(marginHash.toStdString()));
    run(model->loadTransactions(service.get(), false));
    ASSERT_FALSE(model->transactionsError().has_value()) << model->transactionsError()->toStdString();
    ASSERT_EQ(model->transactions().size(), 2u);
    EXPECT_EQ(model->transactions()[0].activityId, 7);
    const auto record = cacheRecord(marginHash);
    ASSERT_TRUE(record && record->transactionsData);
    // The saved bytes are the broker's own JSON, with the full account number in it, unlike the
    // masked number in the record's separate field.
    EXPECT_NE(record->transactionsData->string().find("\"accountNumber\":\"12345678\""), std::string::npos);
    ObjectStore::Context context(stores->syncContainer().container);
    EXPECT_EQ(*context.count<Corvak::SyncedSchwabTransactionSummaryRecord>(), 2);
}

TEST_F(ViewModelTest, AFailedSaveIsReportedAndTheLoadGoesOn) {
    const auto syncFile = folder.filePath("refusing/CorvakAccountHistorySync.store");
    QDir().mkpath(folder.filePath("refusing"));
    {
        // Opening once with saving allowed creates the file with its schema. The container is a
        // temporary, gone before the same file is opened read-only.
        ObjectStore::Configuration writable{.name = "CorvakAccountHistorySync", .url = syncFile.toStdString()};
        ASSERT_TRUE(ObjectStore::Container::open(Corvak::AccountHistoryStore::syncSchema(), writable).has_value());
    }
    ObjectStore::Configuration readOnly{.name = "CorvakAccountHistorySync", .url = syncFile.toStdString(),
                                        .allowsSave = false};
    // Only the sync side refuses to save; the cache beside it opens normally, so the reported
    // error can come from the history alone.
    Corvak::AccountHistoryStore refusing(
        Corvak::AccountHistoryStore::openCacheContainer(folder.filePath("refusing/CorvakAccountHistoryCache.store")),
        {*ObjectStore::Container::open(Corvak::AccountHistoryStore::syncSchema(), readOnly), std::nullopt});
    auto failing = makeViewModel(refusing);
    run(failing->loadAccounts(service.get(), false));
    EXPECT_EQ(failing->accounts().size(), 2u);
    ASSERT_TRUE(failing->historySaveError().has_value());
    // Just the fixed opening is compared, because the rest carries the store's own reason.
    EXPECT_TRUE(failing->historySaveError()->startsWith("Account history couldn't be saved on this device. "));
    EXPECT_EQ(failing->storageNotice(), failing->historySaveError());
}

TEST_F(ViewModelTest, AnotherUsersCacheIsNeitherShownNorOverwritten) {
    // Bob's cache, which could not be cleared when Ada signed in.
    const auto cacheFile = folder.filePath("CorvakAccountHistoryCache.store");
    {
        ObjectStore::Context context(stores->cacheContainer().container);
        auto record = Corvak::AccountHistoryCacheStore::saveRecord(marginHash.toStdString(), "***5678", context);
        // Bob's copy is an empty list, so showing it by mistake would give 0 orders instead of the
        // 3 from the broker.
        record.edit().ordersData = ObjectStore::Bytes(*Corvak::AccountHistoryCacheStore::encodeOrders({}));
        // Fetched "now", the copy counts as fresh. Its age can't be what keeps it off the screen,
        // so the owner check has to.
        record.edit().ordersFetchedAt = clock.now();
        ASSERT_TRUE(context.save().has_value());
    }
    // The owner must be written before the view model is made, since making it activates Ada and
    // compares her with this value.
    QSettings().setValue(Corvak::AccountDataScope::ownerKey, "BOB");
    ObjectStore::Configuration readOnly{.name = "CorvakAccountHistoryCache", .url = cacheFile.toStdString(),
                                        .allowsSave = false};
    Corvak::AccountHistoryStore refusing(
        {*ObjectStore::Container::open(Corvak::AccountHistoryStore::cacheSchema(), readOnly), std::nullopt},
        Corvak::AccountHistoryStore::openSyncContainer(folder.filePath("CorvakAccountHistorySync.store")));
    auto model = makeViewModel(refusing); // activates Ada: the clear fails
    // Guards the rest of the test: had the clear succeeded, the cache would be Ada's and the
    // checks below would prove nothing.
    ASSERT_FALSE(useScope->cacheBelongsToCurrentUser());
    run(model->loadAccounts(service.get(), false));
    run(model->loadOrders(service.get(), false));
    EXPECT_FALSE(model->isUsingCachedOrders());
    EXPECT_EQ(model->orders().size(), 3u); // from Schwab, not Bob's empty copy
    EXPECT_FALSE(model->historySaveError().has_value()); // the cache was not written
    ASSERT_TRUE(model->storageNotice().has_value());
    EXPECT_TRUE(model->storageNotice()->startsWith("The previous user's account history could not be removed"));
}

TEST_F(ViewModelTest, FailedAccountReadsKeepWhatWasLoaded) {
    run(model->loadAccounts(service.get(), false));
    schwab.accountNumbers = Json::array({Json{{"accountNumber", "99999999"}, {"hashValue", "NEW"}}});
    // The predicate matches the exact path, so longer paths below it, such as the account numbers
    // or one account's orders, still answer.
    schwab.failNext("/trader/v1/accounts", 500, 1, R"({"message":"oops"})", std::nullopt,
                    [](const Testing::RecordedRequest& request) { return request.path == "/trader/v1/accounts"; });
    run(model->loadAccounts(service.get(), true));
    EXPECT_EQ(model->error(), QStringLiteral("API error 500: Server error"));
    // Numbers and accounts are separate reads: the two accounts from the first load stay, while
    // the number list already holds the one new entry.
    EXPECT_EQ(model->accounts().size(), 2u);
    ASSERT_EQ(model->accountNumbers().size(), 1u); // the new numbers stay
    EXPECT_FALSE(model->isLoadingAccounts());
}

} // namespace
