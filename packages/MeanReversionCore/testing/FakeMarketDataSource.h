// A market-data source for tests of the mean-reversion state holder: it
// answers each symbol's price history and the option chain from what the test
// set, records every request, and can hold its answers until the test
// releases them one by one (a held request whose token is cancelled fails at
// once, as a cancelled transfer does).
#pragma once

#include "MeanReversionCore/services/MarketDataSource.h"
#include "platform/Concurrency/AsyncChannel.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace MeanReversionCore::Testing {

class FakeMarketDataSource final : public MarketDataSource {
public:
    QCoro::Task<MarketDataResult<CandleList>> getPriceHistory(std::string symbol, PriceHistoryParams params,
                                                              Concurrency::CancellationToken token) override;
    QCoro::Task<MarketDataResult<OptionChainResponse>> getOptionChain(std::string symbol, OptionChainParams params,
                                                                      Concurrency::CancellationToken token) override;

    // Answers the oldest held request: Delivered when one was waiting.
    Concurrency::PushResult releaseOne() { return m_gate.push(0); }

    // Unknown symbols are answered "Resource not found".
    std::map<std::string, MarketDataResult<CandleList>> histories;
    MarketDataResult<OptionChainResponse> chain = tl::unexpected(MarketDataError(SchwabAPIError::of(SchwabAPIError::Kind::notFound)));
    bool holdAnswers = false;

    std::vector<std::pair<std::string, PriceHistoryParams>> historyRequests;
    std::vector<std::pair<std::string, OptionChainParams>> chainRequests;

private:
    Concurrency::AsyncChannel<int> m_gate;
};

} // namespace MeanReversionCore::Testing
