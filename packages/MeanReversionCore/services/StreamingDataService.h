// A live quote source for the mean-reversion state holder. The application's
// adapter implements it over the broker's streaming connection and yields at
// most about one quote a second per symbol.
//
// quoteStream() returns a channel of quotes for the symbols; the consumer
// reads it until it yields nothing (the producer finished) or until the
// consumer's own token is cancelled. unsubscribeAll() lets the adapter drop its
// subscriptions; the mean-reversion section itself never needs it.
#pragma once

#include "MeanReversionCore/market/StreamingQuote.h"
#include "platform/Concurrency/AsyncChannel.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <string>
#include <vector>

namespace MeanReversionCore {

using QuoteStream = std::shared_ptr<Concurrency::AsyncChannel<StreamingQuote>>;

class StreamingDataService {
public:
    virtual ~StreamingDataService() = default;

    virtual QuoteStream quoteStream(const std::vector<std::string>& symbols) = 0;
    virtual QCoro::Task<> unsubscribeAll() = 0;
};

} // namespace MeanReversionCore
