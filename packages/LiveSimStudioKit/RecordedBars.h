// Bars from recorded underlying quotes: the quotes of one symbol folded into
// buckets of the timeframe's length, counted from the New York hour.
//
// - A quote's price is its last trade when above 0, else the mid of bid and
//   ask when both are above 0, else the bid, else the ask; a quote without
//   any is skipped, and a bucket without a priced quote gives no bar.
// - Open, high, low and close are the first, highest, lowest and last prices
//   in time order; the volume is the rise of the day's volume across the
//   bucket (last minus first of the quotes that carry one, never below 0).
// - A bar is stamped with its last quote's time, not the bucket's start.
#pragma once

#include "options-data/UnderlyingQuote.h"
#include "signals/market/Candle.h"
#include "signals/market/Timeframe.h"
#include "signals/time/MarketTimeZone.h"

#include <optional>
#include <span>
#include <vector>

namespace LiveSimStudioKit {

std::optional<double> quotePrice(const OptionsDataKit::UnderlyingQuote& quote);

std::vector<SignalKit::Candle> buildRecordedCandles(std::span<const OptionsDataKit::UnderlyingQuote> quotes,
                                                    SignalKit::Timeframe timeframe,
                                                    const SignalKit::MarketTimeZone& zone);

} // namespace LiveSimStudioKit
