// The fixture of the account service tests: a connected broker session on the
// fake broker, the account service over it as the application builds it, and
// the brokers' order and transaction rows the tests serve.
#pragma once

#include "SchwabTestSupport.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "Corvak/Schwab/SchwabAccountService.h"

#include <memory>

namespace SchwabAccountTesting {

using namespace SchwabTesting;
using Corvak::SchwabAccountError;
using Corvak::SchwabAccountService;
using Json = Coding::Json;

inline constexpr const char* hash = "HASH1";
inline const QString ordersPath = QStringLiteral("/trader/v1/accounts/HASH1/orders");
inline const QString transactionsPath = QStringLiteral("/trader/v1/accounts/HASH1/transactions");


inline Json order(std::int64_t id, const char* enteredTime, const char* status = "FILLED") {
    return Json{{"orderId", id}, {"enteredTime", enteredTime}, {"status", status}};
}

inline Json transaction(std::int64_t id, const char* type, const char* time, Json extra = Json::object()) {
    Json row{{"activityId", id}, {"type", type}, {"time", time}};
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        row[it.key()] = it.value();
    }
    return row;
}

inline const SchwabAccountError& accountError(const OpenAPIRuntime::Error& error) {
    const auto* typed = error.as<SchwabAccountError>();
    EXPECT_NE(typed, nullptr) << error.text();
    static const SchwabAccountError none;
    return typed ? *typed : none;
}

class SchwabAccountServiceTest : public SchwabTest {
protected:
    void SetUp() override {
        SchwabTest::SetUp();
        auth = connectedAuthService();
        service = makeService(Corvak::tokenFunction(auth.get()));
    }

    std::unique_ptr<SchwabAccountService> makeService(SchwabAPIShared::TokenProvider provider) {
        auto client = factory().makeTraderClient(Corvak::tokenFunction(auth.get()));
        EXPECT_TRUE(client.has_value());
        SchwabAccountService::Options options;
        options.client = std::move(*client);
        options.tokenProvider = std::move(provider);
        options.transport = transport;
        options.apiOrigin = schwab.apiOrigin().toStdString();
        options.clock = &clock;
        options.zone = *SignalKit::MarketTimeZone::named("America/New_York");
        return std::make_unique<SchwabAccountService>(options);
    }

    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<SchwabAccountService> service;
};

} // namespace SchwabAccountTesting
