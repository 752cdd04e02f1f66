/*
 * Builds the summary of a run in two stages. make stores the set-up and a creation stamp; complete
 * later reduces the run's positions to totals, averages and ratios, measuring profit against the
 * starting capital and duration against that stamp. Both must therefore be in place before
 * complete is called. config decodes the stored JSON, and storeEntity describes the members to the
 * store.
 */
#include "LiveSimKit/store/SimulationRunRecord.h"

#include "LiveSimKit/store/RecordCoding.h"
#include "platform/ObjectStore/Entity.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace LiveSimKit {

SimulationRunRecord SimulationRunRecord::make(const ObjectStore::Uuid& id, std::string symbol,
                                              SignalKit::Timeframe timeframe, Clock::Instant startDate,
                                              Clock::Instant endDate, std::string presetName,
                                              const std::optional<SignalKit::StrategyConfig>& config,
                                              double startingCapital, double riskPerTrade, std::int64_t minContracts,
                                              std::int64_t maxContracts) {
    SimulationRunRecord record;
    record.id = id;
    record.symbol = std::move(symbol);
    record.startDate = startDate;
    record.endDate = endDate;
    record.presetName = std::move(presetName);
    record.startingCapital = startingCapital;
    record.riskPerTrade = riskPerTrade;
    record.minContracts = minContracts;
    record.maxContracts = maxContracts;
    // complete() measures durationSeconds from this stamp, so the duration is the time from set-up
    // to completion, not the span from startDate to endDate.
    record.createdAt = ObjectStore::recordTime();
    record.timeframe = std::string(Coding::toString(timeframe));
    // The literal null marks a run made without a configuration, so it stays distinct from one
    // whose configuration failed to encode.
    if (!config) {
        record.configJSON = ObjectStore::Bytes(std::string("null"));
    } else if (auto blob = RecordCoding::encode(*config)) {
        record.configJSON = std::move(*blob);
    }
    // Replaces the default of 100,000: a run set up with 25,000 shows 25,000 until it completes,
    // in line with its totalPnL of 0.
    record.endingEquity = startingCapital;
    return record;
}

// The header's parameter names, such as endingEquity, would hide the members here, and the
// assignments would then not reach them.
void SimulationRunRecord::complete(std::span<const VirtualPosition> positions, double ending,
                                   std::optional<double> drawdown, std::optional<double> sharpe) {
    // Setting completedAt is what makes isCompleted() true. It has to precede the duration, which
    // reads through the optional; a second call moves both.
    completedAt = ObjectStore::recordTime();
    durationSeconds = std::chrono::duration<double>(*completedAt - createdAt).count();
    endingEquity = ending;
    // Needs endingEquity from the line above. From 100,000 to 105,000 the profit is 5,000 and the
    // return 5 percent.
    totalPnL = endingEquity - startingCapital;
    returnPercent = totalPnL / startingCapital * 100;

    // Tallied in locals and assigned after the loop, so a repeated call replaces the earlier
    // figures instead of adding to them.
    std::int64_t closed = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    double bestWin = 0;
    double worstLoss = 0;
    double gains = 0;
    double lossSum = 0;
    std::int64_t contracts = 0;
    std::int64_t calls = 0;
    std::int64_t puts = 0;
    for (const VirtualPosition& position : positions) {
        if (!position.closedAt) {
            continue;
        }
        ++closed;
        contracts += position.contracts;
        // A position that is neither call nor put still counts as a trade and adds its contracts,
        // so calls and puts need not sum to totalTrades.
        if (position.optionType == OptionType::call) {
            ++calls;
        } else if (position.optionType == OptionType::put) {
            ++puts;
        }
        if (position.realizedPnL > 0) {
            bestWin = wins == 0 ? position.realizedPnL : std::max(bestWin, position.realizedPnL);
            ++wins;
            gains += position.realizedPnL;
        } else {
            // Values here are 0 or negative, so the minimum is the largest loss: -50 followed by
            // -120 gives -120.
            worstLoss = losses == 0 ? position.realizedPnL : std::min(worstLoss, position.realizedPnL);
            ++losses;
            lossSum += position.realizedPnL;
        }
    }
    totalTrades = closed;
    winningTrades = wins;
    losingTrades = losses;
    // Closed trades of 300, -100 and 0 give 1 win and 2 losses: a win rate of about 33.3, an
    // average win of 300, an average loss of 100 / 2 = 50 and a profit factor of 3.
    winRate = closed > 0 ? static_cast<double>(wins) / static_cast<double>(closed) * 100 : 0;
    largestWin = bestWin;
    largestLoss = worstLoss;
    averageWin = wins > 0 ? gains / static_cast<double>(wins) : 0;
    averageLoss = losses > 0 ? std::fabs(lossSum) / static_cast<double>(losses) : 0;
    // The sum is 0 when there were no losing trades or they all broke even. Testing it, rather
    // than the count, avoids a division by zero in the second case too.
    if (lossSum != 0) {
        profitFactor = gains / std::fabs(lossSum);
    } else {
        profitFactor = gains > 0 ? std::numeric_limits<double>::infinity() : 0;
    }
    // A missing drawdown is stored as 0, while a missing Sharpe ratio stays absent.
    maxDrawdown = drawdown.value_or(0);
    sharpeRatio = sharpe;
    totalContracts = contracts;
    callTrades = calls;
    putTrades = puts;
}

std::optional<SignalKit::StrategyConfig> SimulationRunRecord::config() const {
    return RecordCoding::decode<SignalKit::StrategyConfig>(configJSON);
}

const ObjectStore::EntityDescription& SimulationRunRecord::storeEntity() {
    using R = SimulationRunRecord;
    // createdAt is indexed because SimulationRunStore sorts its listings by it.
    static const auto entity = ObjectStore::Entity<R>("SimulationRunRecord")
        .field("id", &R::id, ObjectStore::unique)
        .field("createdAt", &R::createdAt, ObjectStore::indexed)
        .field("completedAt", &R::completedAt)
        .field("durationSeconds", &R::durationSeconds)
        .field("symbol", &R::symbol)
        .field("timeframe", &R::timeframe)
        .field("startDate", &R::startDate)
        .field("endDate", &R::endDate)
        .field("presetName", &R::presetName)
        .field("configJSON", &R::configJSON)
        .field("startingCapital", &R::startingCapital)
        .field("riskPerTrade", &R::riskPerTrade)
        .field("minContracts", &R::minContracts)
        .field("maxContracts", &R::maxContracts)
        .field("endingEquity", &R::endingEquity)
        .field("totalPnL", &R::totalPnL)
        .field("returnPercent", &R::returnPercent)
        .field("totalTrades", &R::totalTrades)
        .field("winningTrades", &R::winningTrades)
        .field("losingTrades", &R::losingTrades)
        .field("winRate", &R::winRate)
        .field("largestWin", &R::largestWin)
        .field("largestLoss", &R::largestLoss)
        .field("averageWin", &R::averageWin)
        .field("averageLoss", &R::averageLoss)
        .field("profitFactor", &R::profitFactor)
        .field("maxDrawdown", &R::maxDrawdown)
        .field("sharpeRatio", &R::sharpeRatio)
        .field("totalContracts", &R::totalContracts)
        .field("callTrades", &R::callTrades)
        .field("putTrades", &R::putTrades);
    return entity;
}

} // namespace LiveSimKit
