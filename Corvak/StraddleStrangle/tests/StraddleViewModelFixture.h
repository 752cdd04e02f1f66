// The fixture of the straddle state holder tests: a connected broker session
// on the fake broker's synthetic market, the candle, option-chain and
// streaming services built on it as the application builds them, and the
// state holder over them. The services are made in the fixture's source, so
// the test files do not parse the generated API clients.
#pragma once

#include "SchwabTestSupport.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"

#include <QList>
#include <QNetworkAccessManager>

#include <functional>
#include <memory>
#include <string>

namespace Corvak {
class SchwabUserPreferencesService;
} // namespace Corvak

namespace StraddleTesting {

class StraddleViewModelTest : public SchwabTesting::SchwabTest {
protected:
    StraddleViewModelTest();
    ~StraddleViewModelTest() override;

    void SetUp() override;

    void loadQuote();

    QList<Testing::FakeSchwab::StreamerRequest> requests(const QString& command);

    // Waits until the streamer holds a tick for `key` that satisfies `ready`.
    bool waitForOptionTick(const std::string& key,
                           const std::function<bool(const OptionsExpressionKit::LevelOneOptionTick&)>& ready);

    QNetworkAccessManager network;
    Corvak::DebugLogManager log;
    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<Corvak::SchwabUserPreferencesService> preferences;
    std::unique_ptr<Corvak::SchwabStreamingService> streaming;
    std::unique_ptr<Corvak::StraddleViewModel> model;
};

} // namespace StraddleTesting
