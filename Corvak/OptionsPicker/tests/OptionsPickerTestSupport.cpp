// The Options Picker's shared fixtures: the broker services over a connected
// sign-in, and a capture manager over them.
#include "Corvak/OptionsPicker/tests/OptionsPickerTestSupport.h"

#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "options-data/CaptureSessionStore.h"

namespace OptionsPickerTest {

BrokerServicesTest::BrokerServicesTest() = default;
BrokerServicesTest::~BrokerServicesTest() = default;

void BrokerServicesTest::SetUp() {
    SchwabTest::SetUp();
    auth = connectedAuthService();
    makeStreamingServices(auth.get(), preferences, streaming);
    if (HasFatalFailure()) {
        return;
    }
    chains = makeOptionChainService(auth.get());
    ASSERT_TRUE(chains);
    schwab.chains = [](const Testing::RecordedRequest& request) {
        return HttpResponse::json(chainBody(request.queryValue(QStringLiteral("contractType"))));
    };
}

CaptureManagerTest::CaptureManagerTest() = default;
CaptureManagerTest::~CaptureManagerTest() = default;

void CaptureManagerTest::SetUp() {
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

void CaptureManagerTest::TearDown() {
    if (manager)
        run(manager->stop());
}

std::vector<OptionsDataKit::CaptureSession> CaptureManagerTest::sessions() {
    auto listed = manager->sessionStore()->listSessions();
    EXPECT_TRUE(listed.has_value());
    return listed ? *listed : std::vector<OptionsDataKit::CaptureSession>{};
}

} // namespace OptionsPickerTest
