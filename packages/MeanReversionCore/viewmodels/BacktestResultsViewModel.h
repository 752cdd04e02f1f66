// Turns one back-test's results into what the result screens show: equity and
// drawdown series, monthly returns, trade counts by zone and by exit reason,
// the metrics table, four dashboard figures, the line of costs between the
// trade figures (before commission) and the equity (after it), the trades of
// a chosen period and a comparison line. Every derived value is computed afresh from `results` on
// each read; nothing else is stored but the four published properties and the
// comparison prices handed in.
//
// The comparison line is drawn from prices, not assumed: "Buy & Hold" holds
// the back-tested symbol from its first close over the back-test's dates (its
// closes come with the results); "SPY" and "QQQ" hold that benchmark from its
// close at the first date, once its daily prices have been handed in with
// setBenchmarkPrices (until then the line is Buy & Hold). Either line starts at
// the initial capital.
//
// Main thread only: every member checks it and logs a violation.
#pragma once

#include "MeanReversionCore/backtest/BacktestResults.h"
#include "MeanReversionCore/calendar/TimeContext.h"
#include "MeanReversionCore/market/Candle.h"
#include "MeanReversionCore/viewmodels/BacktestResultsValues.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace MeanReversionCore {

class BacktestResultsViewModel final : public QObject {
    Q_OBJECT

public:
    using ComparisonSeries = std::pair<std::vector<ChartDataPoint>, std::vector<ChartDataPoint>>;

    explicit BacktestResultsViewModel(TimeContext context = {}, QLocale locale = QLocale(), QObject* parent = nullptr);

    const std::optional<BacktestResults>& results() const { return m_results; }
    const std::optional<Trade>& selectedTrade() const { return m_selectedTrade; }
    const TimePeriod& selectedPeriod() const { return m_selectedPeriod; }
    BenchmarkType comparisonBenchmark() const { return m_comparisonBenchmark; }

    void setResults(std::optional<BacktestResults> results);
    void setSelectedTrade(std::optional<Trade> trade);
    void setSelectedPeriod(TimePeriod period);
    void setComparisonBenchmark(BenchmarkType benchmark);

    // Daily prices of a comparison benchmark (SPY or QQQ), in time order.
    void setBenchmarkPrices(BenchmarkType benchmark, std::vector<Candle> candles);

    std::vector<ChartDataPoint> equityCurveData() const;
    // −100 × the drawdown fraction: 0.12 plots as −12.
    std::vector<ChartDataPoint> drawdownData() const;
    // From each month's first equity point to the next month's; the month
    // still open at the end gives none, nor does a curve of 20 points or fewer.
    std::vector<MonthlyReturn> monthlyReturns() const;
    // Six rows, one per zone in zone order, also for zones without trades.
    std::vector<ZoneDistribution> zoneDistribution() const;
    // One row per exit reason that occurs, most trades first.
    std::vector<ExitReasonDistribution> exitReasonDistribution() const;
    std::vector<MetricRow> metricRows() const;
    std::vector<DashboardStat> dashboardStats() const;
    // The line beside the dashboard figures that adds the trade figures up to
    // the equity: the closed trades' P&L before commission, the commissions
    // and the net P&L after them, then any trade still open at the data's end
    // with its P&L at the last close, which none of them counts; in the
    // user's money format; empty without results.
    std::string costsLine() const;
    std::vector<Trade> filteredTrades() const;
    // (strategy equity, comparison line); nothing without results, without an
    // equity curve, or without prices to draw the comparison from.
    std::optional<ComparisonSeries> benchmarkComparisonData() const;

    // The user's currency format in US dollars with at most two decimals.
    QString formatCurrency(double value) const;
    // The abbreviated month name in the user's locale ("Jan").
    QString monthName(const MonthlyReturn& monthly) const;

signals:
    void resultsChanged();
    void selectedTradeChanged();
    void selectedPeriodChanged();
    void comparisonBenchmarkChanged();
    void benchmarkPricesChanged();

private:
    void checkThread(const char* member) const;
    std::vector<PricePoint> comparisonPrices(const BacktestResults& results, std::string& label) const;

    TimeContext m_context;
    QLocale m_locale;
    std::optional<BacktestResults> m_results;
    std::optional<Trade> m_selectedTrade;
    TimePeriod m_selectedPeriod = TimePeriod::all();
    BenchmarkType m_comparisonBenchmark = BenchmarkType::buyAndHold;
    std::map<BenchmarkType, std::vector<Candle>> m_benchmarkPrices;
};

} // namespace MeanReversionCore
