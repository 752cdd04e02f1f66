/*
 * Answers requests from values the test has set, after noting each one. While answers are held,
 * both kinds of request wait on the same gate, so one release lets through a single request of
 * either kind. The stored answer is looked up only after the wait, so a test can still change it
 * while a request is held.
 */
#include "MeanReversionCore/testing/FakeMarketDataSource.h"

namespace MeanReversionCore::Testing {

namespace {

tl::unexpected<MarketDataError> cancelled() {
    return tl::unexpected<MarketDataError>(SchwabAPIError::networkError("The request was cancelled."));
}

} // namespace

QCoro::Task<MarketDataResult<CandleList>> FakeMarketDataSource::getPriceHistory(std::string symbol,
                                                                                PriceHistoryParams params,
                                                                                Concurrency::CancellationToken token) {
    // Recorded before any wait, so a test can see a request that is still held, or one that is
    // cancelled later.
    historyRequests.emplace_back(symbol, params);
    if (holdAnswers) {
        auto released = co_await m_gate.next(token);
        if (!released) {
            co_return cancelled();
        }
    }
    const auto found = histories.find(symbol);
    // Only a missing entry ends here; a stored entry may itself be an error and is returned as it
    // stands.
    if (found == histories.end()) {
        co_return tl::unexpected<MarketDataError>(SchwabAPIError::of(SchwabAPIError::Kind::notFound));
    }
    // Copied first: g++ 12 can move from a member named in co_return.
    auto answer = found->second;
    co_return answer;
}

QCoro::Task<MarketDataResult<OptionChainResponse>>
FakeMarketDataSource::getOptionChain(std::string symbol, OptionChainParams params,
                                     Concurrency::CancellationToken token) {
    chainRequests.emplace_back(symbol, params);
    if (holdAnswers) {
        auto released = co_await m_gate.next(token);
        if (!released) {
            co_return cancelled();
        }
    }
    auto answer = chain;
    co_return answer;
}

} // namespace MeanReversionCore::Testing
