#include "options-expression/OptionsExpressionService.h"

namespace OptionsExpressionKit {

OptionRecommendation OptionsExpressionService::recommend(const SignalKit::TradeSignal& signal,
                                                         const SignalKit::MarketStateSnapshot& market,
                                                         const StreamerSnapshot& quotes,
                                                         const SignalKit::StrategyConfig& config) const {
    const PutCallSide side = signal.side == SignalKit::TradeSide::long_ ? PutCallSide::call : PutCallSide::put;
    return engine.recommend(side, config.optionExpression.defaultRiskProfile, market.timestamp, quotes, config,
                            constraints(signal, config));
}

OptionPickerConstraints OptionsExpressionService::constraints(const SignalKit::TradeSignal& signal,
                                                              const SignalKit::StrategyConfig& config) {
    const bool meanReversion = signal.strategyType == SignalKit::StrategyType::meanReversion;
    const auto& preset = meanReversion ? config.optionExpression.meanReversion : config.optionExpression.breakout;
    const bool spreads = meanReversion && config.optionExpression.useDebitSpreadsForMeanReversion;

    OptionPickerConstraints result;
    result.preferITM = preset.preferITM;
    result.deltaMin = preset.deltaMin;
    result.deltaMax = preset.deltaMax;
    // Without same-day expiry the range starts at 1 day (a negative minimum too).
    result.dteMin = preset.dteMin < 1 && !config.allow0DTE ? 1 : preset.dteMin;
    result.dteMax = preset.dteMax;
    if (config.execution.requireTightSpread) {
        result.maxBidAskSpreadPct = config.maxSpreadPct;
    }
    result.allowSpreads = spreads;
    result.preferredStrategy = spreads ? OptionExpressionStrategy::debitSpread : OptionExpressionStrategy::singleLeg;
    return result;
}

} // namespace OptionsExpressionKit
