// The market-data REST client of the mean-reversion core: price history for
// one or many symbols, option chains, quotes, market hours, and whether the
// equity market is open on a day. GET only, JSON answers.
//
// Every call runs one request procedure:
//   1. form the address (SchwabEndpoint); none → "Invalid URL", nothing sent;
//   2. ask the token source for the access token; its failure is returned as
//      the source's own error;
//   3. send GET with "Authorization: Bearer …" and "Accept: application/json",
//      a 60-second transfer time-out and no redirects followed;
//   4. 2xx → decode the body; 401 → refresh the token once and send again (a
//      second 401 is "Unauthorized - token may be expired"); 403, 404, 429 →
//      forbidden, not found, rate limited at once; any other status → server
//      error with its code. A failed refresh, a transport failure or a time-out
//      is a network error; a connection that ends without an HTTP answer (the
//      peer spoke something else, or closed) is "No data received"; a 2xx body
//      that does not decode is a decoding error.
// Nothing is cached, retried (beyond the one refresh) or logged.
//
// getPriceHistories keeps at most four requests in flight, fails as a whole on
// the first failure (cancelling the rest) and returns its map only when every
// symbol succeeded.
//
// Lives on the main thread, where its replies are decoded one at a time. The
// calls hold shared state, not the service: destroying it while calls are in
// flight is safe, and they then fail as network errors once the network
// manager is gone.
#pragma once

#include "MeanReversionCore/market/CandleList.h"
#include "MeanReversionCore/marketdata/MarketHoursResponse.h"
#include "MeanReversionCore/marketdata/MarketType.h"
#include "MeanReversionCore/marketdata/OptionChainParams.h"
#include "MeanReversionCore/marketdata/OptionChainResponse.h"
#include "MeanReversionCore/marketdata/PriceHistoryParams.h"
#include "MeanReversionCore/marketdata/QuoteResponse.h"
#include "MeanReversionCore/marketdata/SchwabEndpoint.h"
#include "MeanReversionCore/services/MarketDataError.h"
#include "MeanReversionCore/services/MarketDataSource.h"
#include "MeanReversionCore/services/SchwabTokenProvider.h"
#include "platform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QNetworkAccessManager;

namespace MeanReversionCore {

class SchwabMarketDataService final : public MarketDataSource {
public:
    struct Options {
        // The broker API's origin, "https://host" without a trailing slash.
        std::string baseAddress{SchwabEndpoint::defaultBaseAddress};
        std::chrono::milliseconds timeout{std::chrono::seconds(60)};
        // How many price-history requests getPriceHistories keeps in flight.
        int maxConcurrentRequests = 4;
    };

    SchwabMarketDataService(std::shared_ptr<SchwabTokenProvider> tokenProvider, QNetworkAccessManager* network,
                            Options options);
    SchwabMarketDataService(std::shared_ptr<SchwabTokenProvider> tokenProvider, QNetworkAccessManager* network);
    ~SchwabMarketDataService() override;

    SchwabMarketDataService(const SchwabMarketDataService&) = delete;
    SchwabMarketDataService& operator=(const SchwabMarketDataService&) = delete;

    QCoro::Task<MarketDataResult<CandleList>> getPriceHistory(std::string symbol, PriceHistoryParams params,
                                                              Concurrency::CancellationToken token = {}) override;

    // Keyed by the requested symbols as given; a symbol asked twice is fetched twice and kept once.
    QCoro::Task<MarketDataResult<std::map<std::string, CandleList>>>
    getPriceHistories(std::vector<std::string> symbols, PriceHistoryParams params,
                      Concurrency::CancellationToken token = {});

    QCoro::Task<MarketDataResult<OptionChainResponse>> getOptionChain(std::string symbol, OptionChainParams params,
                                                                      Concurrency::CancellationToken token = {}) override;

    // The answer's members under the answer's own keys.
    QCoro::Task<MarketDataResult<QuoteMap>> getQuotes(std::vector<std::string> symbols,
                                                      Concurrency::CancellationToken token = {});

    QCoro::Task<MarketDataResult<MarketHoursResponse>> getMarketHours(std::vector<MarketType> markets,
                                                                      std::optional<Clock::Instant> date,
                                                                      Concurrency::CancellationToken token = {});

    QCoro::Task<MarketDataResult<MarketHoursResponse>> getSingleMarketHours(MarketType market,
                                                                            std::optional<Clock::Instant> date,
                                                                            Concurrency::CancellationToken token = {});

    // The isOpen flag of the first hours of the first equity product on the
    // New York day of `date`; false when the answer has no equity hours. A
    // failed request fails, it is not taken as closed.
    QCoro::Task<MarketDataResult<bool>> isEquityMarketOpen(Clock::Instant date,
                                                           Concurrency::CancellationToken token = {});

    // The request procedure for any endpoint, decoding the answer as T. It is
    // provided for CandleList, OptionChainResponse, QuoteMap and
    // MarketHoursResponse.
    template <typename T>
    QCoro::Task<MarketDataResult<T>> request(SchwabEndpoint endpoint, Concurrency::CancellationToken token = {});

    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace MeanReversionCore
