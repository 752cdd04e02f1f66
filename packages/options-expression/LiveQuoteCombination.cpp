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

} // namespace OptionsExpressionKit
