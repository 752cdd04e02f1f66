// The thirteen summary figures of a straddle run. Ratios are fractions (0.12
// is 12 %). The profit factor is +infinity when trades won and none lost; it is
// then stored as the text "Infinity", the readable form the other run stores
// use, so such a run can always be saved. Every other member is a plain JSON
// number and every key is required.
#pragma once

#include <cstdint>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace StraddleKit {

struct StraddleMetrics {
    double totalReturn = 0;
    double annualizedReturn = 0;
    double maxDrawdown = 0;
    double sharpeRatio = 0;
    double winRate = 0;
    std::int64_t totalTrades = 0;
    double profitFactor = 0;
    double finalEquity = 0;
    double avgHoldingBars = 0;
    double callWinRate = 0;
    double putWinRate = 0;
    double avgCallPnL = 0;
    double avgPutPnL = 0;

    bool operator==(const StraddleMetrics&) const = default;

    friend bool codingEncode(Coding::Encoder& encoder, const StraddleMetrics& value);
    friend bool codingDecode(const Coding::Decoder& decoder, StraddleMetrics& out);
};

} // namespace StraddleKit
