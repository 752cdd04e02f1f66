// The two market-data reads the mean-reversion state holder needs: a symbol's
// price history and its option chain. SchwabMarketDataService provides them
// over the broker's API; tests of the state holder provide a fake.
//
// Called on the main thread; the tasks resume there. Cancelling the token
// abandons the request, which then fails.
#pragma once

#include "MeanReversionCore/market/CandleList.h"
#include "MeanReversionCore/marketdata/OptionChainParams.h"
#include "MeanReversionCore/marketdata/OptionChainResponse.h"
#include "MeanReversionCore/marketdata/PriceHistoryParams.h"
#include "MeanReversionCore/services/MarketDataError.h"
#include "platform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>

#include <string>

namespace MeanReversionCore {

class MarketDataSource {
public:
    virtual ~MarketDataSource() = default;

    virtual QCoro::Task<MarketDataResult<CandleList>> getPriceHistory(std::string symbol, PriceHistoryParams params,
                                                                      Concurrency::CancellationToken token) = 0;
    virtual QCoro::Task<MarketDataResult<OptionChainResponse>>
    getOptionChain(std::string symbol, OptionChainParams params, Concurrency::CancellationToken token) = 0;
};

} // namespace MeanReversionCore
