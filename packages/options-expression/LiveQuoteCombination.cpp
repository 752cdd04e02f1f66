#include "options-expression/LiveQuoteCombination.h"

namespace OptionsExpressionKit {

bool combineLiveQuote(LevelOneOptionTick& target, const LevelOneOptionTick& live) {
    bool changed = false;
    changed |= takeStreamed(target.bid, live.bid);
    changed |= takeStreamed(target.ask, live.ask);
    changed |= takeStreamed(target.last, live.last);
    changed |= takeStreamed(target.mark, live.mark);
    changed |= takeStreamed(target.volume, live.volume);
    changed |= takeStreamed(target.underlyingPrice, live.underlyingPrice);
    changed |= takeStreamed(target.delayed, live.delayed);
    return changed;
}

bool combineLiveQuote(OptionContractCandidate& candidate, const LevelOneOptionTick& live) {
    LevelOneOptionTick shown;
    shown.bid = candidate.bid;
    shown.ask = candidate.ask;
    shown.volume = candidate.volume;
    if (!combineLiveQuote(shown, live)) {
        return false;
    }
    candidate.bid = *shown.bid;
    candidate.ask = *shown.ask;
    candidate.volume = *shown.volume;
    const double mid = (candidate.bid + candidate.ask) * 0.5;
    candidate.mid = mid > 0 ? mid : 0;
    candidate.spreadPct = mid > 0 ? (candidate.ask - candidate.bid) / mid : 0;
    return true;
}

} // namespace OptionsExpressionKit
