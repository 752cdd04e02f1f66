// What the Options Picker's service tests share: a connected sign-in against
// the fake broker, the streaming and option-chain services over it, a chain
// answer around an underlying at 500, and a capture manager over them.
#pragma once

#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"
#include "Corvak/OptionsPicker/tests/OptionsChainAnswers.h"
#include "Corvak/Schwab/tests/SchwabTestSupport.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "options-data/CaptureSessionStore.h"
#include "testing/TemporaryFolder.h"
#include "market-data-api/Client.h"

namespace OptionsPickerTest {

using namespace SchwabTesting;
using Json = Coding::Json;
using Testing::HttpResponse;

class BrokerServicesTest : public SchwabTest {
public:
    void SetUp() override {
        SchwabTest::SetUp();
        auth = connectedAuthService();
        makeStreamingServices(auth.get(), preferences, streaming);
        if (HasFatalFailure()) {
            return;
        }

        auto marketData = factory().makeMarketDataClient(Corvak::tokenFunction(auth.get()));
        ASSERT_TRUE(marketData.has_value());
        Corvak::SchwabOptionChainService::Options chainOptions;
        chainOptions.client = std::make_shared<SchwabMarketDataAPI::Client>(std::move(*marketData));
        chainOptions.tokenProvider = Corvak::tokenFunction(auth.get());
        chainOptions.transport = transport;
        chainOptions.apiOrigin = schwab.apiOrigin().toStdString();
        chainOptions.clock = &clock;
        chains = std::make_shared<Corvak::SchwabOptionChainService>(chainOptions);
        schwab.chains = [](const Testing::RecordedRequest&) { return HttpResponse::json(chainBody()); };
    }

    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<Corvak::SchwabUserPreferencesService> preferences;
    std::unique_ptr<Corvak::SchwabStreamingService> streaming;
    std::shared_ptr<Corvak::SchwabOptionChainService> chains;
};

// The broker services and a capture manager over them, recording into a real
// capture database in a temporary folder.
class CaptureManagerTest : public BrokerServicesTest {
public:
    void SetUp() override {
        BrokerServicesTest::SetUp();
        Corvak::OptionsCaptureManager::Options options;
        options.databasePath = folder.filePath(QStringLiteral("marketdata.sqlite")).toStdString();
        options.clock = &clock;
        options.appVersion = "1.2.0";
        options.build = "42";
        auto made = Corvak::OptionsCaptureManager::make(options);
        ASSERT_TRUE(made.has_value());
        manager = std::move(*made);
        manager->setServices(streaming.get(), chains, auth.get());
    }

    void TearDown() override {
        if (manager)
            run(manager->stop());
    }

    std::vector<OptionsDataKit::CaptureSession> sessions() {
        auto listed = manager->sessionStore()->listSessions();
        EXPECT_TRUE(listed.has_value());
        return listed ? *listed : std::vector<OptionsDataKit::CaptureSession>{};
    }

    Testing::TemporaryFolder folder;
    std::unique_ptr<Corvak::OptionsCaptureManager> manager;
};

} // namespace OptionsPickerTest
