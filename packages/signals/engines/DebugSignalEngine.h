// A diagnostic engine for exercising the signal pipeline (brokers, charts,
// logs) without strategy logic. It writes one line per evaluated bar and
// proposes a trade away from VWAP on every signalInterval-th bar, or whenever
// the close lies more than 0.1 % from VWAP. It ignores the configuration.
//
// The lines go to standard output unless a sink is given. A signalInterval of
// 0 has no multiples, so only the deviation test can then trigger.
#pragma once

#include "signals/engines/SignalEngine.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace SignalKit {

class DebugSignalEngine final : public SignalEngine {
public:
    using LineSink = std::function<void(std::string_view line)>;

    explicit DebugSignalEngine(std::int64_t signalInterval, LineSink sink = nullptr,
                               std::shared_ptr<UuidSource> ids = nullptr);

    StrategyType strategyType() const override { return strategyType_; }
    std::int64_t signalInterval() const { return signalInterval_; }

    std::optional<TradeSignal> evaluate(const MarketStateSnapshot& snapshot,
                                        const StrategyConfig& config) const override;

private:
    StrategyType strategyType_ = StrategyType::meanReversion;
    std::int64_t signalInterval_;
    LineSink sink_;
};

} // namespace SignalKit
