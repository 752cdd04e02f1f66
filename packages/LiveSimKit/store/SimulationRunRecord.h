// A summary of one finished simulation run of one preset on one symbol, kept
// in the "simulation-runs" store (SimulationRunStore.h): its set-up (symbol,
// bar size, dates, preset, the strategy configuration as JSON, capital and
// sizing) and, once complete() has run, its outcome.
//
// Conventions: money in dollars; winRate and returnPercent in percent (0 to
// 100); largestLoss is 0 or negative, averageLoss a positive size; a break-even
// trade counts as a loss; profitFactor is gross gains over the size of the
// gross losses, positive infinity when there are gains and no losses. A
// starting capital of 0 gives a return that is not a finite number.
// maxDrawdown and sharpeRatio are whatever the completing caller measured.
//
// "Now" is the record time (ObjectStore::recordTime), so a test or a replay
// can fix it.
#pragma once

#include "LiveSimKit/engine/VirtualPosition.h"
#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Bytes.h"
#include "platform/ObjectStore/RecordTime.h"
#include "platform/ObjectStore/Uuid.h"
#include "signals/config/StrategyConfig.h"
#include "signals/market/Timeframe.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace LiveSimKit {

struct SimulationRunRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    Clock::Instant createdAt = ObjectStore::recordTime();
    std::optional<Clock::Instant> completedAt;
    std::optional<double> durationSeconds;
    std::string symbol;
    std::string timeframe;
    Clock::Instant startDate = ObjectStore::recordTime();
    Clock::Instant endDate = ObjectStore::recordTime();
    std::string presetName;
    std::optional<ObjectStore::Bytes> configJSON;
    double startingCapital = 100'000;
    double riskPerTrade = 0.005;
    std::int64_t minContracts = 1;
    std::int64_t maxContracts = 10;
    double endingEquity = 100'000;
    double totalPnL = 0;
    double returnPercent = 0;
    std::int64_t totalTrades = 0;
    std::int64_t winningTrades = 0;
    std::int64_t losingTrades = 0;
    double winRate = 0;
    double largestWin = 0;
    double largestLoss = 0;
    double averageWin = 0;
    double averageLoss = 0;
    double profitFactor = 0;
    double maxDrawdown = 0;
    std::optional<double> sharpeRatio;
    std::int64_t totalContracts = 0;
    std::int64_t callTrades = 0;
    std::int64_t putTrades = 0;

    // A record set up for a run: the configuration as JSON (no configuration
    // is the JSON literal null; one that cannot be encoded leaves configJSON
    // absent), ending equity equal to the starting capital, no outcome yet.
    static SimulationRunRecord make(const ObjectStore::Uuid& id, std::string symbol, SignalKit::Timeframe timeframe,
                                    Clock::Instant startDate, Clock::Instant endDate, std::string presetName,
                                    const std::optional<SignalKit::StrategyConfig>& config, double startingCapital,
                                    double riskPerTrade, std::int64_t minContracts, std::int64_t maxContracts);

    // Records the outcome from every position of the run (open ones are left
    // out of the trade figures). May run again; it recomputes everything.
    void complete(std::span<const VirtualPosition> positions, double endingEquity,
                  std::optional<double> maxDrawdown, std::optional<double> sharpeRatio);

    // The configuration, or nothing when configJSON is absent or does not decode.
    std::optional<SignalKit::StrategyConfig> config() const;
    bool isCompleted() const { return completedAt.has_value(); }

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace LiveSimKit
