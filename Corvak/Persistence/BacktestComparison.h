// The rules of the run history's comparison, apart from its widgets:
//
// - comparisonPair: exactly two selected runs that are still listed; run A is
//   the one higher in the list (the newer), run B the other, whatever order
//   they were selected in.
// - comparisonHint: the footer that asks for a second selection, shown when
//   two or more runs are listed and no pair is compared.
// - compareRow: one metric of the pair. A side is better only when the values
//   differ and the metric has a direction: with "higher is better" the larger
//   value wins, with "lower is better" the smaller; equal values and
//   directionless metrics (the trade count) mark neither side.
#pragma once

#include "Corvak/Persistence/BacktestRun.h"

#include "platform/ObjectStore/Ref.h"

#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Corvak {

using BacktestRunRef = ObjectStore::Ref<BacktestRun>;
using RunSelection = std::set<ObjectStore::Uuid>;

std::optional<std::pair<BacktestRunRef, BacktestRunRef>> comparisonPair(const std::vector<BacktestRunRef>& runs,
                                                                        const RunSelection& selection);

// The footer text, or empty.
QString comparisonHint(const std::vector<BacktestRunRef>& runs, const RunSelection& selection);

struct ComparedMetric {
    QString label;
    QString valueA;
    QString valueB;
    bool aIsBetter = false;
    bool bIsBetter = false;
    // What accessibility tools read for the row:
    // "Tuned +5.2%, Base +3.1%. Tuned is better".
    QString accessibleValue;
};

ComparedMetric compareRow(const QString& label, std::optional<bool> higherIsBetter,
                          const std::function<QString(double)>& format, const BacktestRun& runA,
                          const BacktestRun& runB, double a, double b);

// The comparison table's six rows: total return, Sharpe, max drawdown, win
// rate, profit factor, trades.
std::vector<ComparedMetric> compareRuns(const BacktestRun& runA, const BacktestRun& runB);

enum class MarketTone { bullish, bearish, neutral };
// Bullish above zero, bearish below, neutral at zero or for not-a-number.
MarketTone toneOf(double value);

// "Sharpe 1.42 · Drawdown 8.3% · Win 57% · 35 trades".
QString runSummaryLine(const BacktestRun& run);

} // namespace Corvak
