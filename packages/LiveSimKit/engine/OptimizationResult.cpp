#include "LiveSimKit/engine/OptimizationResult.h"

#include "LiveSimKit/engine/StoredDouble.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <algorithm>

namespace LiveSimKit {

double OptimizationResult::score(ExperimentScoringRule rule) const {
    return scoreUnder(rule, *this);
}

bool codingDecode(const Coding::Decoder& decoder, OptimizationResult& out) {
    using StoredDouble::decode;
    return decoder.decode("id", out.id) && decoder.decode("combination", out.combination) &&
           decoder.decode("totalTrades", out.totalTrades) && decoder.decode("wins", out.wins) &&
           decoder.decode("losses", out.losses) && decode(decoder, "winRate", out.winRate) &&
           decode(decoder, "totalPnL", out.totalPnL) && decode(decoder, "profitFactor", out.profitFactor) &&
           decode(decoder, "maxDrawdown", out.maxDrawdown) && decode(decoder, "sharpeRatio", out.sharpeRatio) &&
           decode(decoder, "returnPercent", out.returnPercent) && decoder.decodeDefaulted("grossPnL", out.grossPnL) &&
           decoder.decodeDefaulted("costs", out.costs);
}

bool codingEncode(Coding::Encoder& encoder, const OptimizationResult& value) {
    using StoredDouble::encode;
    return encoder.encode("id", value.id) && encoder.encode("combination", value.combination) &&
           encoder.encode("totalTrades", value.totalTrades) && encoder.encode("wins", value.wins) &&
           encoder.encode("losses", value.losses) && encode(encoder, "winRate", value.winRate) &&
           encode(encoder, "totalPnL", value.totalPnL) && encode(encoder, "profitFactor", value.profitFactor) &&
           encode(encoder, "maxDrawdown", value.maxDrawdown) && encode(encoder, "sharpeRatio", value.sharpeRatio) &&
           encode(encoder, "returnPercent", value.returnPercent) && encoder.encode("grossPnL", value.grossPnL) &&
           encoder.encode("costs", value.costs);
}

void OptimizationResultLog::append(OptimizationResult result) {
    const std::lock_guard lock(mutex_);
    results_.push_back(std::move(result));
}

std::size_t OptimizationResultLog::size() const {
    const std::lock_guard lock(mutex_);
    return results_.size();
}

OptimizationResult OptimizationResultLog::at(std::size_t index) const {
    const std::lock_guard lock(mutex_);
    return results_.at(index);
}

std::vector<OptimizationResult> OptimizationResultLog::prefix(std::size_t count) const {
    const std::lock_guard lock(mutex_);
    count = std::min(count, results_.size());
    return std::vector<OptimizationResult>(results_.begin(), results_.begin() + static_cast<std::ptrdiff_t>(count));
}

std::vector<OptimizationResult> OptimizationProgress::allResults() const {
    if (!resultLog || currentCombination <= 0) {
        return {};
    }
    return resultLog->prefix(static_cast<std::size_t>(currentCombination));
}

std::int64_t OptimizationProgress::percentComplete() const {
    if (totalCombinations < 1) {
        return 0;
    }
    return static_cast<std::int64_t>(static_cast<double>(currentCombination) /
                                     static_cast<double>(totalCombinations) * 100.0);
}

std::optional<OptimizationResult> OptimizationSummary::bestResult() const {
    if (results.empty()) {
        return std::nullopt;
    }
    const OptimizationResult* best = &results.front();
    for (const auto& result : results) {
        if (result.score(scoringRule) > best->score(scoringRule)) {
            best = &result;
        }
    }
    return *best;
}

std::vector<OptimizationResult> OptimizationSummary::topResults(std::int64_t count) const {
    if (count <= 0) {
        return {};
    }
    auto sorted = results;
    std::stable_sort(sorted.begin(), sorted.end(), [this](const OptimizationResult& a, const OptimizationResult& b) {
        return a.score(scoringRule) > b.score(scoringRule);
    });
    if (static_cast<std::size_t>(count) < sorted.size()) {
        sorted.resize(static_cast<std::size_t>(count));
    }
    return sorted;
}

bool codingDecode(const Coding::Decoder& decoder, OptimizationSummary& out) {
    return decoder.decode("id", out.id) && decoder.decode("symbol", out.symbol) &&
           decoder.decode("timeframe", out.timeframe) && decoder.decode("startDate", out.startDate) &&
           decoder.decode("endDate", out.endDate) && decoder.decode("scoringRule", out.scoringRule) &&
           decoder.decode("totalCombinations", out.totalCombinations) &&
           decoder.decode("completedAt", out.completedAt) && decoder.decode("results", out.results);
}

bool codingEncode(Coding::Encoder& encoder, const OptimizationSummary& value) {
    return encoder.encode("id", value.id) && encoder.encode("symbol", value.symbol) &&
           encoder.encode("timeframe", value.timeframe) && encoder.encode("startDate", value.startDate) &&
           encoder.encode("endDate", value.endDate) && encoder.encode("scoringRule", value.scoringRule) &&
           encoder.encode("totalCombinations", value.totalCombinations) &&
           encoder.encode("completedAt", value.completedAt) && encoder.encode("results", value.results);
}

} // namespace LiveSimKit
