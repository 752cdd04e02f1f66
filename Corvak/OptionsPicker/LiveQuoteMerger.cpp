#include "Corvak/OptionsPicker/LiveQuoteMerger.h"

#include "Corvak/OptionsPicker/PickerSnapshot.h"

namespace Corvak {

using OptionsExpressionKit::StreamerSnapshot;

namespace {

const decltype(StreamerSnapshot::options) noOptions;

} // namespace

void LiveQuoteMerger::setChain(std::optional<StreamerSnapshot> chain) {
    m_touched.clear();
    m_chain = std::move(chain);
    m_merged = m_chain ? *m_chain : StreamerSnapshot{};
}

void LiveQuoteMerger::restoreChain() {
    for (const auto& [touched, original] : m_touched) {
        if (original)
            touched->second = *original;
        else
            m_merged.options.erase(touched);
    }
    m_touched.clear();
    m_merged.underlying = m_chain ? m_chain->underlying : std::nullopt;
}

const StreamerSnapshot& LiveQuoteMerger::merge(const StreamerSnapshot& live,
                                               const std::optional<OptionsExpressionKit::LevelOneEquityTick>& liveUnderlying,
                                               std::string_view underlying,
                                               std::optional<OptionsExpressionKit::PutCallSide> side) {
    restoreChain();
    if (liveUnderlying && liveUnderlying->symbol == underlying)
        m_merged.underlying = liveUnderlying;
    // Restored, the merged options hold exactly the chain's symbols, so the
    // two maps are walked in step: the chain's tick of a merged contract is
    // found without a second search, and kept for the next restore. Both
    // sides and the live quotes are in symbol order, so one pass serves the
    // whole merge.
    const auto& chainOptions = m_chain ? m_chain->options : noOptions;
    auto cursor = m_merged.options.begin();
    auto original = chainOptions.begin();
    for (const auto& [symbol, tick] : live.options) {
        if (!isOptionOf(symbol, underlying, side))
            continue;
        int order = 1;
        while (cursor != m_merged.options.end() && (order = cursor->first.compare(symbol)) < 0) {
            ++cursor;
            ++original;
        }
        if (cursor == m_merged.options.end() || order != 0) {
            // Inserted before the cursor, which keeps its place beside the chain's.
            m_touched.emplace_back(m_merged.options.emplace_hint(cursor, symbol, tick), nullptr);
            continue;
        }
        takeLiveValues(cursor->second, tick);
        m_touched.emplace_back(cursor, &original->second);
    }
    return m_merged;
}

} // namespace Corvak
