// What one capture sample writes, read from the streamer's latest values: the
// underlying's quote (none without a streamed underlying tick) and one quote
// for each streamed contract of the captured set. Both carry the sampling
// time, not the quote's own time. Ticks of contracts that other screens
// subscribed are never recorded unless they are in the captured set.
#pragma once

#include "options-data/OptionContractKey.h"
#include "options-data/OptionQuote.h"
#include "options-data/UnderlyingQuote.h"
#include "options-expression/StreamerSnapshot.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Corvak {

// The tick is the captured symbol's own (the connection's equityTick): the
// snapshot's underlying is whichever equity ticked last on the shared
// connection. No tick, no sample. `delayed`: the broker marks the tick as
// delayed, which the sample keeps.
std::optional<OptionsDataKit::UnderlyingQuote> captureUnderlyingSample(
    const std::optional<OptionsExpressionKit::LevelOneEquityTick>& tick, std::int64_t nowMs, bool delayed = false);

// Only contracts that stream now are sampled (`streams` says so of a
// symbol): a held quote of a contract unsubscribed or cut off by a lost
// connection is its last price, not a fresh one. A quote with neither bid nor
// ask is not a quote and is left out. The mark is the tick's own, else the mid
// of bid and ask when that is above 0. Each sample keeps whether the broker
// marks its contract's quote as delayed (`delayed`; none: not delayed).
std::vector<OptionsDataKit::OptionQuote> captureOptionSamples(
    const OptionsExpressionKit::StreamerSnapshot& snapshot,
    const std::unordered_set<OptionsDataKit::OptionContractKey>& captured, std::int64_t nowMs,
    const std::function<bool(const std::string& symbol)>& streams,
    const std::function<bool(const std::string& symbol)>& delayed = {});

} // namespace Corvak
