// What the straddle or strangle the current settings describe costs in the
// market now: the underlying price, the chosen call and put (whole copies of
// the chain's contracts), their strikes, the expiration and the bid, ask and
// mark of each leg. Streamed updates replace the prices and the underlying
// price only; a fresh load makes a new quote with a new id.
#pragma once

#include "SchwabKit/SchwabOptionChain.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

namespace Corvak {

struct StraddleLiveQuote {
    QUuid id = QUuid::createUuid();
    QString symbol;
    double underlyingPrice = 0;
    std::optional<SchwabKit::SchwabOptionContract> callContract;
    std::optional<SchwabKit::SchwabOptionContract> putContract;
    double callStrike = 0;
    double putStrike = 0;
    QString expirationDate;
    std::int64_t daysToExpiration = 0;
    std::optional<double> callBid;
    std::optional<double> callAsk;
    std::optional<double> callMark;
    std::optional<double> putBid;
    std::optional<double> putAsk;
    std::optional<double> putMark;
};

} // namespace Corvak
