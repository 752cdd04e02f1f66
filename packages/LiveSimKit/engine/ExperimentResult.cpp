/*
 * Scores experiment runs, averages and ranks them per preset, and converts runs, leaderboard
 * entries and whole results to and from keyed storage. A score goes from one run through
 * scoreUnder into a mean over many runs. Sorting reads the aggregateScore held in each entry and
 * does not recompute it, so scores must be set before sortLeaderboard is called. The codecs nest:
 * a result holds its entries under "leaderboard", and each entry holds its runs under
 * "runResults".
 */
#include "LiveSimKit/engine/ExperimentResult.h"

#include "LiveSimKit/engine/StoredDouble.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <algorithm>

namespace LiveSimKit {

double RunResult::score(ExperimentScoringRule rule) const {
    return scoreUnder(rule, *this);
}

// Returns false at the first key that fails. Fields before it have already been decoded into out,
// so a caller must not use out after a failure.
bool codingDecode(const Coding::Decoder& decoder, RunResult& out) {
    using StoredDouble::decode;
    // Unqualified decode calls go to StoredDouble for the floating-point figures; ids, dates,
    // names and counts go straight through the decoder.
    return decoder.decode("id", out.id) && decoder.decode("presetID", out.presetID) &&
           decoder.decode("windowID", out.windowID) && decoder.decode("windowName", out.windowName) &&
           decoder.decode("startDate", out.startDate) && decoder.decode("endDate", out.endDate) &&
           decoder.decode("configHash", out.configHash) && decoder.decode("totalTrades", out.totalTrades) &&
           decoder.decode("wins", out.wins) && decoder.decode("losses", out.losses) &&
           decode(decoder, "winRate", out.winRate) && decode(decoder, "totalPnL", out.totalPnL) &&
           decode(decoder, "grossProfit", out.grossProfit) && decode(decoder, "grossLoss", out.grossLoss) &&
           decode(decoder, "profitFactor", out.profitFactor) && decode(decoder, "maxDrawdown", out.maxDrawdown) &&
           decode(decoder, "sharpeRatio", out.sharpeRatio) && decode(decoder, "avgWin", out.avgWin) &&
           decode(decoder, "avgLoss", out.avgLoss) && decode(decoder, "largestWin", out.largestWin) &&
           decode(decoder, "largestLoss", out.largestLoss);
}

// Keys and the choice of double codec must match codingDecode above, or a stored run no longer
// reads back.
bool codingEncode(Coding::Encoder& encoder, const RunResult& value) {
    using StoredDouble::encode;
    return encoder.encode("id", value.id) && encoder.encode("presetID", value.presetID) &&
           encoder.encode("windowID", value.windowID) && encoder.encode("windowName", value.windowName) &&
           encoder.encode("startDate", value.startDate) && encoder.encode("endDate", value.endDate) &&
           encoder.encode("configHash", value.configHash) && encoder.encode("totalTrades", value.totalTrades) &&
           encoder.encode("wins", value.wins) && encoder.encode("losses", value.losses) &&
           encode(encoder, "winRate", value.winRate) && encode(encoder, "totalPnL", value.totalPnL) &&
           encode(encoder, "grossProfit", value.grossProfit) && encode(encoder, "grossLoss", value.grossLoss) &&
           encode(encoder, "profitFactor", value.profitFactor) && encode(encoder, "maxDrawdown", value.maxDrawdown) &&
           encode(encoder, "sharpeRatio", value.sharpeRatio) && encode(encoder, "avgWin", value.avgWin) &&
           encode(encoder, "avgLoss", value.avgLoss) && encode(encoder, "largestWin", value.largestWin) &&
           encode(encoder, "largestLoss", value.largestLoss);
}

// Each run weighs the same, however many trades it made: profit factors 1.5 and 2.5 give 2.0.
double computeAggregateScore(std::span<const RunResult> runs, ExperimentScoringRule rule) {
    // Without this guard an empty span would give 0/0, a NaN that the leaderboard sort cannot
    // order.
    if (runs.empty()) {
        return 0;
    }
    double sum = 0;
    for (const auto& run : runs) {
        sum += run.score(rule);
    }
    return sum / static_cast<double>(runs.size());
}

std::int64_t PresetLeaderboardEntry::totalTrades() const {
    std::int64_t total = 0;
    for (const auto& run : runResults) {
        total += run.totalTrades;
    }
    return total;
}

// Averages the rates, not the trades: 1.0 over 1 trade and 0.5 over 100 trades give 0.75.
double PresetLeaderboardEntry::avgWinRate() const {
    if (runResults.empty()) {
        return 0;
    }
    double sum = 0;
    for (const auto& run : runResults) {
        sum += run.winRate;
    }
    return sum / static_cast<double>(runResults.size());
}

// Needs no empty check because nothing is divided; no runs sum to 0.
double PresetLeaderboardEntry::totalPnL() const {
    double sum = 0;
    for (const auto& run : runResults) {
        sum += run.totalPnL;
    }
    return sum;
}

// The aggregate score is read as stored, not derived from the decoded runs, while the trade, win
// rate and profit totals are computed from runResults on each call.
bool codingDecode(const Coding::Decoder& decoder, PresetLeaderboardEntry& out) {
    return decoder.decode("id", out.id) && decoder.decode("presetID", out.presetID) &&
           decoder.decode("presetName", out.presetName) &&
           StoredDouble::decode(decoder, "aggregateScore", out.aggregateScore) &&
           decoder.decode("runResults", out.runResults);
}

bool codingEncode(Coding::Encoder& encoder, const PresetLeaderboardEntry& value) {
    return encoder.encode("id", value.id) && encoder.encode("presetID", value.presetID) &&
           encoder.encode("presetName", value.presetName) &&
           StoredDouble::encode(encoder, "aggregateScore", value.aggregateScore) &&
           encoder.encode("runResults", value.runResults);
}

// Both counts are cast before dividing, since integer division would turn 3 of 12 into 0 instead
// of 0.25. The value is not clamped, so more completed than planned gives over 1.
double ExperimentResult::fractionComplete() const {
    return totalRunsPlanned <= 0 ? 0.0
                                 : static_cast<double>(totalRunsCompleted) / static_cast<double>(totalRunsPlanned);
}

void ExperimentResult::sortLeaderboard() {
    std::stable_sort(leaderboard.begin(), leaderboard.end(),
                     [](const PresetLeaderboardEntry& a, const PresetLeaderboardEntry& b) {
                         // The comparison must stay strict: with >=, equal scores would each come
                         // before the other, which std::stable_sort does not allow. Scores 1.2,
                         // 2.0, 1.2 for A, B, C end as B, A, C.
                         return a.aggregateScore > b.aggregateScore;
                     });
}

// Entries keep their stored order; nothing is sorted again after decoding.
bool codingDecode(const Coding::Decoder& decoder, ExperimentResult& out) {
    return decoder.decode("id", out.id) && decoder.decode("planID", out.planID) &&
           decoder.decode("planName", out.planName) && decoder.decode("scoringRule", out.scoringRule) &&
           decoder.decode("startedAt", out.startedAt) && decoder.decode("completedAt", out.completedAt) &&
           decoder.decode("leaderboard", out.leaderboard) &&
           decoder.decode("totalRunsCompleted", out.totalRunsCompleted) &&
           decoder.decode("totalRunsPlanned", out.totalRunsPlanned);
}

// Writes the leaderboard in its current order, so sort first if the stored order should be the
// ranking.
bool codingEncode(Coding::Encoder& encoder, const ExperimentResult& value) {
    return encoder.encode("id", value.id) && encoder.encode("planID", value.planID) &&
           encoder.encode("planName", value.planName) && encoder.encode("scoringRule", value.scoringRule) &&
           encoder.encode("startedAt", value.startedAt) && encoder.encode("completedAt", value.completedAt) &&
           encoder.encode("leaderboard", value.leaderboard) &&
           encoder.encode("totalRunsCompleted", value.totalRunsCompleted) &&
           encoder.encode("totalRunsPlanned", value.totalRunsPlanned);
}

} // namespace LiveSimKit
