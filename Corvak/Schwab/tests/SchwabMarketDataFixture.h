// The fixture of the market-data service tests: a signed-in broker session
// against the fake broker, and the preference, chain and market-data clients
// built on its token as the application builds them.
#pragma once

#include "SchwabTestSupport.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include <memory>

namespace Corvak {
class SchwabOptionChainService;
class SchwabUserPreferencesService;
} // namespace Corvak

namespace SchwabMarketDataTesting {

using namespace SchwabTesting;
using namespace SchwabTesting;
using Json = Coding::Json;
using Testing::HttpResponse;

inline Testing::HttpResponse correlated(QByteArray body, int status = 200) {
    return HttpResponse::json(std::move(body), status).withHeader("Schwab-Client-CorrelId", "c-1");
}

template <typename E>
const E& typed(const OpenAPIRuntime::Error& error) {
    const auto* value = error.as<E>();
    EXPECT_NE(value, nullptr) << error.text();
    static const E none{};
    return value ? *value : none;
}

class SchwabMarketDataTest : public SchwabTest {
protected:
    void SetUp() override {
        SchwabTest::SetUp();
        auth = connectedAuthService();
    }

    // The services are templates on their types, so only the file that makes
    // one compiles it (and includes its header).
    template <typename Service = Corvak::SchwabUserPreferencesService,
              typename Factory = SchwabAPIShared::SchwabAPIClientFactory>
    std::unique_ptr<Service> preferencesService() {
        auto client = factory<Factory>().makeTraderClient(Corvak::tokenFunction(auth.get()));
        EXPECT_TRUE(client.has_value());
        typename Service::Options options;
        options.client = std::move(*client);
        options.tokenProvider = Corvak::tokenFunction(auth.get());
        options.transport = transport;
        options.apiOrigin = schwab.apiOrigin().toStdString();
        options.clock = &clock;
        return std::make_unique<Service>(options);
    }

    // A template for the same reason: only a file that makes the client
    // includes "market-data-api/Client.h".
    template <typename Client = SchwabMarketDataAPI::Client,
              typename Factory = SchwabAPIShared::SchwabAPIClientFactory>
    std::shared_ptr<Client> marketDataClient() {
        auto client = factory<Factory>().makeMarketDataClient(Corvak::tokenFunction(auth.get()));
        EXPECT_TRUE(client.has_value());
        return std::make_shared<Client>(std::move(*client));
    }

    template <typename Service = Corvak::SchwabOptionChainService>
    std::shared_ptr<Service> chainService(bool withToken = true) {
        typename Service::Options options;
        options.client = marketDataClient();
        if (withToken) {
            options.tokenProvider = Corvak::tokenFunction(auth.get());
        }
        options.transport = transport;
        options.apiOrigin = schwab.apiOrigin().toStdString();
        options.clock = &clock;
        return std::make_shared<Service>(options);
    }

    std::unique_ptr<Corvak::SchwabAuthService> auth;
};

} // namespace SchwabMarketDataTesting
