/*
 * Works out which two runs to compare and turns their figures into display text. comparisonPair
 * resolves the selected ids against the listed runs, and comparisonHint builds on its result.
 * compareRuns gives each metric its direction and number format and leaves the judging and the
 * wording to compareRow. The functions keep no state between calls.
 */
#include "Corvak/Persistence/BacktestComparison.h"

#include "Corvak/Persistence/NumberFormatting.h"

namespace Corvak {

std::optional<std::pair<BacktestRunRef, BacktestRunRef>> comparisonPair(const std::vector<BacktestRunRef>& runs,
                                                                        const RunSelection& selection) {
    if (selection.size() != 2) {
        return std::nullopt;
    }
    const auto selected = [&](const BacktestRunRef& run) { return selection.count(run->id) > 0; };
    const auto first = std::find_if(runs.begin(), runs.end(), selected);
    if (first == runs.end()) {
        return std::nullopt;
    }
    // Searching from the back finds the other selected run. With the list [N, M, K] and K and N
    // selected, the pair is (N, K). If just one of the two ids is still listed, both searches stop
    // at the same run and there is no pair.
    const auto last = std::find_if(runs.rbegin(), runs.rend(), selected);
    if ((*first)->id == (*last)->id) {
        return std::nullopt;
    }
    return std::make_pair(*first, *last);
}

QString comparisonHint(const std::vector<BacktestRunRef>& runs, const RunSelection& selection) {
    // A selection of none, one or three runs gives no pair and so brings the hint, as does a pair
    // with one run gone from the list.
    if (runs.size() >= 2 && !comparisonPair(runs, selection)) {
        return QStringLiteral("Select two runs to compare them. Hold Ctrl to select more than one.");
    }
    return {};
}

ComparedMetric compareRow(const QString& label, std::optional<bool> higherIsBetter,
                          const std::function<QString(double)>& format, const BacktestRun& runA,
                          const BacktestRun& runB, double a, double b) {
    ComparedMetric row;
    row.label = label;
    row.valueA = format(a);
    row.valueB = format(b);
    // This tests that a direction is given, not that it is true, so a metric with false enters
    // too. For values of 8 and 12 with false, 8 > 12 is false, which equals the direction, and A
    // is better.
    if (higherIsBetter && a != b) {
        row.aIsBetter = (a > b) == *higherIsBetter;
        row.bIsBetter = !row.aIsBetter;
    }
    const QString nameA = QString::fromStdString(runA.versionLabel);
    const QString nameB = QString::fromStdString(runB.versionLabel);
    row.accessibleValue = nameA + QLatin1Char(' ') + row.valueA + QStringLiteral(", ") + nameB + QLatin1Char(' ') + row.valueB;
    if (row.aIsBetter) {
        row.accessibleValue += QStringLiteral(". ") + nameA + QStringLiteral(" is better");
    } else if (row.bIsBetter) {
        row.accessibleValue += QStringLiteral(". ") + nameB + QStringLiteral(" is better");
    }
    return row;
}

std::vector<ComparedMetric> compareRuns(const BacktestRun& runA, const BacktestRun& runB) {
    // compareRow takes doubles, so the trade counts are converted for it and cast back here for
    // display.
    const auto whole = [](double value) { return formatWholeNumber(static_cast<std::int64_t>(value)); };
    return {
        compareRow(QStringLiteral("Total return"), true, formatSignedPercentOneDecimal, runA, runB, runA.totalReturn,
                   runB.totalReturn),
        compareRow(QStringLiteral("Sharpe"), true, formatNumberTwoDecimals, runA, runB, runA.sharpeRatio,
                   runB.sharpeRatio),
        compareRow(QStringLiteral("Max drawdown"), false, formatPercentOneDecimal, runA, runB, runA.maxDrawdown,
                   runB.maxDrawdown),
        compareRow(QStringLiteral("Win rate"), true, formatPercentOneDecimal, runA, runB, runA.winRate, runB.winRate),
        compareRow(QStringLiteral("Profit factor"), true, formatProfitFactor, runA, runB, runA.profitFactor,
                   runB.profitFactor),
        compareRow(QStringLiteral("Trades"), std::nullopt, whole, runA, runB, static_cast<double>(runA.totalTrades),
                   static_cast<double>(runB.totalTrades)),
    };
}

MarketTone toneOf(double value) {
    if (value > 0) {
        return MarketTone::bullish;
    }
    if (value < 0) {
        return MarketTone::bearish;
    }
    // Not-a-number fails both tests above and ends here.
    return MarketTone::neutral;
}

QString runSummaryLine(const BacktestRun& run) {
    const QString separator = QStringLiteral(" \u00B7 ");
    return QStringLiteral("Sharpe ") + formatNumberTwoDecimals(run.sharpeRatio) + separator +
           QStringLiteral("Drawdown ") + formatPercentOneDecimal(run.maxDrawdown) + separator + QStringLiteral("Win ") +
           formatPercentWhole(run.winRate) + separator + formatWholeNumber(run.totalTrades) + QStringLiteral(" trades");
}

} // namespace Corvak
