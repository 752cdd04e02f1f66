// One finished straddle back-test: its trades in entry order, its equity curve
// in bar order, the metrics, the configuration it ran with, the symbol and the
// date range of the candles. Dates are stored as seconds since 2001-01-01
// (the coding layer's default), identifiers as upper-case UUID text.
#pragma once

#include "StraddleKit/StraddleConfig.h"
#include "StraddleKit/StraddleEquityPoint.h"
#include "StraddleKit/StraddleMetrics.h"
#include "StraddleKit/StraddleTrade.h"

#include "platform/Clock/Instant.h"
#include "platform/Coding/Field.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace StraddleKit {

struct StraddleBacktestResults {
    std::vector<StraddleTrade> trades;
    std::vector<StraddleEquityPoint> equityCurve;
    StraddleMetrics metrics;
    StraddleConfig config;
    std::string symbol;
    Clock::Instant startDate{};
    Clock::Instant endDate{};

    bool operator==(const StraddleBacktestResults&) const = default;

    static constexpr std::string_view codingTypeName = "StraddleBacktestResults";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("trades", &StraddleBacktestResults::trades),
        Coding::field("equityCurve", &StraddleBacktestResults::equityCurve),
        Coding::field("metrics", &StraddleBacktestResults::metrics),
        Coding::field("config", &StraddleBacktestResults::config),
        Coding::field("symbol", &StraddleBacktestResults::symbol),
        Coding::field("startDate", &StraddleBacktestResults::startDate),
        Coding::field("endDate", &StraddleBacktestResults::endDate));
};

} // namespace StraddleKit
