// What the Account section tests share: the fake broker with two accounts (a
// margin account with positions and a cash account), the account service on
// the wire to it, and the section's state holder over a pair of stores in a
// temporary folder, on the tests' manual clock.
#pragma once

#include "SchwabTestSupport.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "Corvak/Account/AccountViewModel.h"
#include "Corvak/AccountHistory/AccountDataScope.h"
#include "Corvak/AccountHistory/AccountHistoryCacheStore.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/AccountHistorySyncProjectionStore.h"
#include "Corvak/Schwab/SchwabAccountService.h"
#include "Corvak/Schwab/SchwabTokenProvider.h"

#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"

#include <QLocale>

namespace AccountTesting {

using namespace SchwabTesting;
using Json = Coding::Json;

inline const QString marginHash = QStringLiteral("HASHM");
inline const QString cashHash = QStringLiteral("HASHC");
inline const std::string user = "0A1B2C3D-0000-4000-8000-000000000001";

inline Json order(std::int64_t id, const std::string& enteredTime, const char* symbol = "SPY") {
    return Json{{"orderId", id}, {"enteredTime", enteredTime}, {"status", "FILLED"}, {"orderType", "LIMIT"},
                {"price", 1.25}, {"accountNumber", 12345678},
                {"orderLegCollection", Json::array({Json{{"instruction", "BUY_TO_OPEN"}, {"quantity", 1},
                                                         {"instrument", Json{{"assetType", "EQUITY"}, {"symbol", symbol}}}}})}};
}

inline Json transaction(std::int64_t id, const std::string& time) {
    return Json{{"activityId", id}, {"type", "TRADE"}, {"status", "VALID"}, {"time", time}, {"netAmount", -10.5},
                {"accountNumber", "12345678"},
                {"transferItems", Json::array({Json{{"amount", 1}, {"price", 10.5}, {"cost", -10.5},
                                                    {"instrument", Json{{"assetType", "EQUITY"}, {"symbol", "SPY"}}}}})}};
}

class AccountTest : public SchwabTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SchwabTest::SetUp();
        auth = connectedAuthService();
        auto client = factory().makeTraderClient(Corvak::tokenFunction(auth.get()));
        ASSERT_TRUE(client.has_value());
        Corvak::SchwabAccountService::Options options;
        options.client = std::move(*client);
        options.tokenProvider = Corvak::tokenFunction(auth.get());
        options.transport = transport;
        options.apiOrigin = schwab.apiOrigin().toStdString();
        options.clock = &clock;
        options.zone = *SignalKit::MarketTimeZone::named("America/New_York");
        service = std::make_unique<Corvak::SchwabAccountService>(options);
        scope->activate(user);
        serveTwoAccounts();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void serveTwoAccounts() {
        schwab.accountNumbers = Json::array({Json{{"accountNumber", "12345678"}, {"hashValue", marginHash.toStdString()}},
                                             Json{{"accountNumber", "1234"}, {"hashValue", cashHash.toStdString()}}});
        schwab.accounts = Json::array({
            Json{{"securitiesAccount",
                  Json{{"type", "MARGIN"}, {"accountNumber", "12345678"}, {"roundTrips", 1},
                       {"positions", Json::array({Json{{"instrument", Json{{"assetType", "EQUITY"}, {"symbol", "SPY"}}},
                                                       {"longQuantity", 10}, {"marketValue", 5800}}})},
                       {"currentBalances", Json{{"equity", 25000}, {"availableFundsNonMarginableTrade", 4000},
                                                {"buyingPower", 50000}}}}}},
            Json{{"securitiesAccount", Json{{"type", "CASH"}, {"accountNumber", "1234"},
                                            {"currentBalances", Json{{"totalCash", 1500}}}}}}});
        schwab.orders[marginHash] = {order(1, "2024-06-13T14:00:00Z"), order(2, "2024-06-12T14:00:00Z")};
        schwab.orders[cashHash] = {order(3, "2024-06-14T14:00:00Z", "QQQ")};
    }

    std::optional<Corvak::SchwabAccountHistoryCacheRecord> cacheRecord(const QString& hash) {
        ObjectStore::Context context(stores->cacheContainer().container);
        const auto record = Corvak::AccountHistoryCacheStore::fetchRecord(hash.toStdString(), context);
        return record ? std::optional(**record) : std::nullopt;
    }

    std::unique_ptr<Corvak::AccountViewModel> makeViewModel(Corvak::AccountHistoryStore& use) {
        useScope = std::make_unique<Corvak::AccountDataScope>(use);
        useScope->activate(user);
        useProjection = std::make_unique<Corvak::AccountHistorySyncProjectionStore>(use, *useScope);
        Corvak::AccountViewModel::Options options;
        options.stores = {&use, useScope.get(), useProjection.get()};
        options.clock = &clock;
        options.zone = QTimeZone("America/New_York");
        return std::make_unique<Corvak::AccountViewModel>(options);
    }

    Testing::TemporarySettings settings;
    Testing::TemporaryFolder folder;
    std::unique_ptr<Corvak::AccountHistoryStore> stores = std::make_unique<Corvak::AccountHistoryStore>(folder.path());
    std::unique_ptr<Corvak::AccountDataScope> scope = std::make_unique<Corvak::AccountDataScope>(*stores);
    std::unique_ptr<Corvak::AccountHistorySyncProjectionStore> projection =
        std::make_unique<Corvak::AccountHistorySyncProjectionStore>(*stores, *scope);
    std::unique_ptr<Corvak::AccountDataScope> useScope;
    std::unique_ptr<Corvak::AccountHistorySyncProjectionStore> useProjection;
    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<Corvak::SchwabAccountService> service;
    std::unique_ptr<Corvak::AccountViewModel> model = [this] {
        Corvak::AccountViewModel::Options options;
        options.stores = {stores.get(), scope.get(), projection.get()};
        options.clock = &clock;
        options.zone = QTimeZone("America/New_York");
        return std::make_unique<Corvak::AccountViewModel>(options);
    }();
};

} // namespace AccountTesting
