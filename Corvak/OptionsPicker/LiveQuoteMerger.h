// The snapshot the scoring loop scores, kept between ticks. Merging the live
// quotes into a fresh copy of the chain snapshot on every tick costs a copy of
// the whole chain (20,000 contracts on a busy underlying), which alone fills
// most of a frame on the main thread. The merger copies the chain once when it
// is loaded and then, on each tick, puts back only the contracts the previous
// tick changed or added before taking the new live values over, so every
// merge gives exactly what mergeLiveQuotes gives for the same chain and live
// quotes.
#pragma once

#include "options-expression/OptionRecommendation.h"
#include "options-expression/StreamerSnapshot.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvak {

class LiveQuoteMerger {
public:
    // Starts over from a newly loaded chain snapshot (or from none).
    void setChain(std::optional<OptionsExpressionKit::StreamerSnapshot> chain);
    const std::optional<OptionsExpressionKit::StreamerSnapshot>& chain() const { return m_chain; }

    // The same snapshot as mergeLiveQuotes(chain(), live, liveUnderlying,
    // underlying, side); it stays valid until the next merge or setChain.
    const OptionsExpressionKit::StreamerSnapshot& merge(
        const OptionsExpressionKit::StreamerSnapshot& live,
        const std::optional<OptionsExpressionKit::LevelOneEquityTick>& liveUnderlying, std::string_view underlying,
        std::optional<OptionsExpressionKit::PutCallSide> side = std::nullopt);
    const OptionsExpressionKit::StreamerSnapshot& merged() const { return m_merged; }

private:
    using Options = decltype(OptionsExpressionKit::StreamerSnapshot::options);

    // Puts the contracts the last merge changed or added back to the chain's.
    void restoreChain();

    std::optional<OptionsExpressionKit::StreamerSnapshot> m_chain;
    OptionsExpressionKit::StreamerSnapshot m_merged;
    // The contracts of m_merged the last merge touched, each with the chain's
    // tick it started from (none for a contract only the stream listed). Map
    // iterators stay valid while their element is in the map, and only these
    // elements are ever erased.
    std::vector<std::pair<Options::iterator, const OptionsExpressionKit::LevelOneOptionTick*>> m_touched;
};

} // namespace Corvak
