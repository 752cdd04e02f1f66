// Turns a trade signal into an option pick: a call for a long signal, a put
// for a short one, under the configuration's default risk profile, as of the
// signal bar's time, with constraints taken from the strategy's option preset
// (mean-reversion or breakout): same-day expiry excluded when the
// configuration does not allow it, the spread cap made explicit when the
// execution settings require a tight spread, and debit spreads flagged for
// mean-reversion signals when configured.
#pragma once

#include "options-expression/OptionPickerEngine.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/signal/TradeSignal.h"

namespace OptionsExpressionKit {

class OptionsExpressionService {
public:
    explicit OptionsExpressionService(OptionPickerEngine engine = OptionPickerEngine()) : engine(engine) {}

    OptionRecommendation recommend(const SignalKit::TradeSignal& signal, const SignalKit::MarketStateSnapshot& market,
                                   const StreamerSnapshot& quotes, const SignalKit::StrategyConfig& config) const;

    static OptionPickerConstraints constraints(const SignalKit::TradeSignal& signal,
                                               const SignalKit::StrategyConfig& config);

    OptionPickerEngine engine;
};

} // namespace OptionsExpressionKit
