// The Price Action state holder over the fake broker's synthetic market, for
// the option recommendation tests: the real chain and streaming services over
// a connected sign-in, and helpers that show a signal and fetch its options.
//
// The broker services are made in PriceActionOptionsBroker.cpp, the one file
// that compiles the generated broker clients behind them; the state holder
// over them in PriceActionOptionsFixture.cpp.
#pragma once

#include "SchwabTestSupport.h"

#include "Corvak/PriceAction/PriceActionViewModel.h"

#include <QNetworkAccessManager>

#include <memory>
#include <optional>
#include <string>

namespace Corvak {
class SchwabAuthService;
class SchwabOptionChainService;
class SchwabStreamingService;
class SchwabUserPreferencesService;
} // namespace Corvak

namespace PriceActionOptionsTesting {

using namespace SchwabTesting;
using Json = Coding::Json;

class PriceActionOptionsTest : public SchwabTest {
protected:
    PriceActionOptionsTest();
    ~PriceActionOptionsTest() override;

    void SetUp() override;

    // Signs in to the broker and makes the streaming services over the
    // sign-in; returns the option-chain service over it.
    std::shared_ptr<Corvak::SchwabOptionChainService> connectBroker();

    // A confirmed signal on `symbol` at the clock's time, with its snapshot.
    void showSignal(const std::string& symbol, SignalKit::TradeSide side);

    void fetchAndWait(bool fetchChainIfMissing);

    QList<Testing::RecordedRequest> chainRequests() const;

    // The scored contract of that symbol, best or alternate.
    std::optional<OptionsExpressionKit::OptionContractCandidate> scored(const std::string& symbol) const;

    QNetworkAccessManager network;
    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<Corvak::SchwabUserPreferencesService> preferences;
    std::unique_ptr<Corvak::SchwabStreamingService> streaming;
    std::unique_ptr<Corvak::PriceActionViewModel> model;
};

} // namespace PriceActionOptionsTesting
