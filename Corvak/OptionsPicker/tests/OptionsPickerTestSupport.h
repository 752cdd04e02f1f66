// What the Options Picker's service tests share: a connected sign-in against
// the fake broker, the streaming and option-chain services over it, a chain
// answer around an underlying at 500, and a capture manager over them.
//
// The fixtures are built in OptionsPickerTestSupport.cpp, the one file that
// compiles the generated broker clients behind them; a test includes the
// header of each service it calls.
#pragma once

#include "Corvak/OptionsPicker/tests/OptionsChainAnswers.h"
#include "Corvak/Schwab/tests/SchwabTestSupport.h"

#include "options-data/CaptureSession.h"
#include "testing/TemporaryFolder.h"
#include "market-data-api/Client.h"

#include <memory>
#include <vector>

namespace Corvak {
class OptionsCaptureManager;
class SchwabAuthService;
class SchwabOptionChainService;
class SchwabStreamingService;
class SchwabUserPreferencesService;
} // namespace Corvak

namespace OptionsPickerTest {

using namespace SchwabTesting;
using Json = Coding::Json;
using Testing::HttpResponse;

class BrokerServicesTest : public SchwabTest {
public:
    BrokerServicesTest();
    ~BrokerServicesTest() override;

    void SetUp() override;

    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<Corvak::SchwabUserPreferencesService> preferences;
    std::unique_ptr<Corvak::SchwabStreamingService> streaming;
    std::shared_ptr<Corvak::SchwabOptionChainService> chains;
};

// The broker services and a capture manager over them, recording into a real
// capture database in a temporary folder.
class CaptureManagerTest : public BrokerServicesTest {
public:
    CaptureManagerTest();
    ~CaptureManagerTest() override;

    void SetUp() override;
    void TearDown() override;

    std::vector<OptionsDataKit::CaptureSession> sessions();

    Testing::TemporaryFolder folder;
    std::unique_ptr<Corvak::OptionsCaptureManager> manager;
};

} // namespace OptionsPickerTest
