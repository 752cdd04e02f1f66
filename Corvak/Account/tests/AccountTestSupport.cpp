// The Account section tests' fixture: two accounts on the fake broker, the
// account service on the wire to it, and the state holder over the stores.
#include "AccountTestSupport.h"

#include "Corvak/AccountHistory/AccountDataScope.h"
#include "Corvak/AccountHistory/AccountHistoryCacheStore.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/AccountHistorySyncProjectionStore.h"

namespace AccountTesting {

// Prepares what the Account tests read: JSON orders and transactions in the broker's shape, and a
// fake broker that serves a margin and a cash account. SetUp runs the base fixture, gets a
// connected auth service, makes the account service over it, activates the user and fills the
// broker, in that order. cacheRecord reads back what was cached for an account, and makeViewModel
// builds a second model over stores the caller chooses.
Json order(std::int64_t id, const std::string& enteredTime, const char* symbol) {
    return Json{{"orderId", id}, {"enteredTime", enteredTime}, {"status", "FILLED"}, {"orderType", "LIMIT"},
                {"price", 1.25}, {"accountNumber", 12345678},
                {"orderLegCollection", Json::array({Json{{"instruction", "BUY_TO_OPEN"}, {"quantity", 1},
                                                         {"instrument", Json{{"assetType", "EQUITY"}, {"symbol", symbol}}}}})}};
}

Json transaction(std::int64_t id, const std::string& time) {
    return Json{{"activityId", id}, {"type", "TRADE"}, {"status", "VALID"}, {"time", time}, {"netAmount", -10.5},
                {"accountNumber", "12345678"},
                {"transferItems", Json::array({Json{{"amount", 1}, {"price", 10.5}, {"cost", -10.5},
                                                    {"instrument", Json{{"assetType", "EQUITY"}, {"symbol", "SPY"}}}}})}};
}

void AccountTest::SetUp() {
    // The default locale is process-wide and decides how numbers and dates read, so it is fixed
    // here and the expected texts hold on any computer.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SchwabTest::SetUp();
    auth = connectedAuthService();
    makeAccountService();
    // An assertion that fails in makeAccountService ends that function alone; without this check
    // SetUp would go on with no service.
    if (HasFatalFailure()) {
        return;
    }
    scope->activate(user);
    serveTwoAccounts();
}

void AccountTest::TearDown() {
    QLocale::setDefault(QLocale::c());
}

void AccountTest::serveTwoAccounts() {
    // The hashes given here are the keys of schwab.orders below, so a changed hash must change in
    // both places.
    schwab.accountNumbers = Json::array({Json{{"accountNumber", "12345678"}, {"hashValue", marginHash.toStdString()}},
                                         Json{{"accountNumber", "1234"}, {"hashValue", cashHash.toStdString()}}});
    // The dashboard test adds these figures up: 25,000 of liquidation value and 1,500 of cash make
    // its $26,500.00.
    schwab.accounts = Json::array({
        Json{{"securitiesAccount",
              Json{{"type", "MARGIN"}, {"accountNumber", "12345678"}, {"roundTrips", 1},
                   {"positions", Json::array({Json{{"instrument", Json{{"assetType", "EQUITY"}, {"symbol", "SPY"}}},
                                                   {"longQuantity", 10}, {"marketValue", 5800}}})},
                   {"currentBalances", Json{{"equity", 25000}, {"liquidationValue", 25000}, {"availableFundsNonMarginableTrade", 4000},
                                            {"buyingPower", 50000}}}}}},
        Json{{"securitiesAccount", Json{{"type", "CASH"}, {"accountNumber", "1234"},
                                        {"currentBalances", Json{{"totalCash", 1500}}}}}}});
    schwab.orders[marginHash] = {order(1, "2024-06-13T14:00:00Z"), order(2, "2024-06-12T14:00:00Z")};
    schwab.orders[cashHash] = {order(3, "2024-06-14T14:00:00Z", "QQQ")};
}

std::optional<Corvak::SchwabAccountHistoryCacheRecord> AccountTest::cacheRecord(const QString& hash) {
    ObjectStore::Context context(stores->cacheContainer().container);
    const auto record = Corvak::AccountHistoryCacheStore::fetchRecord(hash.toStdString(), context);
    // The record is copied out into the optional, because the context it was read through ends
    // with this function.
    return record ? std::optional(**record) : std::nullopt;
}

std::unique_ptr<Corvak::AccountViewModel> AccountTest::makeViewModel(Corvak::AccountHistoryStore& use) {
    // The scope and projection are kept in the fixture because the model gets only raw pointers to
    // them. A second call destroys the pair the earlier model was given.
    useScope = std::make_unique<Corvak::AccountDataScope>(use);
    useScope->activate(user);
    useProjection = std::make_unique<Corvak::AccountHistorySyncProjectionStore>(use, *useScope);
    Corvak::AccountViewModel::Options options;
    options.stores = {&use, useScope.get(), useProjection.get()};
    options.clock = &clock;
    options.zone = QTimeZone("America/New_York");
    return std::make_unique<Corvak::AccountViewModel>(options);
}

} // namespace AccountTesting
