/*
 * Turns the results of one back-test into the rows, chart points and texts that its screens show.
 * The setters store the results, the selections and the benchmark candles, then emit a signal. The
 * reading methods compute their answer anew from that state on each call and cache nothing, so a
 * screen has to ask again after a signal. Without results they answer with an empty value. Nothing
 * is locked: the state belongs to the object's own thread, and checkThread warns about calls from
 * another one.
 */
#include "MeanReversionCore/viewmodels/BacktestResultsViewModel.h"

#include "MeanReversionCore/backtest/CostBreakdown.h"
#include "MeanReversionCore/text/FixedText.h"
#include "PeloxDesignSystem/DisplayFormat.h"

#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace MeanReversionCore {

namespace {

using Reason = Trade::ExitReason;
using Trend = DashboardStat::Trend;

// Takes a fraction, so 0.1234 becomes "12.34%". The decimal point is "." in every locale, while
// money amounts follow the view model's locale.
std::string percentText(double fraction) {
    return fixedText(fraction * 100, 2) + "%";
}

std::string signedMoneyText(double value, const QLocale& locale) {
    return PeloxDesignSystem::DisplayFormat::signedMoney(value, locale).toStdString();
}

// "1 trade, +$20.48": the trades still open at the data's end and their P&L
// at the last close.
std::string openTradesText(const PerformanceMetrics& metrics, const QLocale& locale) {
    return std::to_string(metrics.openTrades) + (metrics.openTrades == 1 ? " trade, " : " trades, ") +
           signedMoneyText(metrics.openPnL, locale);
}

// "∞", two decimals, or "—" for a ratio that is undefined (not a number).
std::string ratioText(double value) {
    // Tested before infinity and the number text, because fixedText would otherwise put "nan" on
    // the screen.
    if (std::isnan(value)) {
        return "\u2014";
    }
    return std::isinf(value) ? std::string("\u221E") : fixedText(value, 2);
}

// A return's direction: up when it gained, down when it lost.
Trend signOf(double value) {
    if (value > 0) {
        return Trend::positive;
    }
    return value == 0 ? Trend::neutral : Trend::negative;
}

// Both bounds are exclusive: a Sharpe ratio of exactly 1.5 is neutral. Where less is better, the
// caller negates the value and the bounds. A drawdown of 0.20 is graded as -0.20 against -0.15 and
// -0.25, which gives neutral.
Trend grade(double value, double positiveAbove, double neutralAbove) {
    if (value > positiveAbove) {
        return Trend::positive;
    }
    if (value > neutralAbove) {
        return Trend::neutral;
    }
    return Trend::negative;
}

// The row of the trades whose `tradeKey` is `key` (a zone or an exit
// reason): how many, how many won, and their mean return. A trade still open
// at the data's end has not won: it counts only where `withOpen` lets it (its
// own exit reason), and never as a winner.
template <typename Row, typename Key>
Row distributionRow(Key Row::*rowKey, Key Trade::*tradeKey, Key key, const std::vector<Trade>& trades,
                    bool withOpen) {
    Row row;
    // The pointers to members choose which field of the row is filled and which field of the trade
    // is compared, so one function serves the zone table and the exit reason table.
    row.*rowKey = key;
    double returns = 0;
    for (const auto& trade : trades) {
        if (trade.*tradeKey != key || (trade.isOpen() && !withOpen)) {
            continue;
        }
        ++row.totalTrades;
        // An open trade admitted by withOpen raises the total but not the wins, so it lowers the
        // row's win rate: three winners and one open trade give 0.75.
        row.winningTrades += trade.isWinner() && !trade.isOpen() ? 1 : 0;
        returns += trade.returnPercent();
    }
    // A plain mean that ignores position size: returns of 0.10 and -0.04 average 0.03. A row
    // without trades gets 0, which avoids dividing by zero.
    row.avgReturn = row.totalTrades == 0 ? 0.0 : returns / static_cast<double>(row.totalTrades);
    return row;
}

// One chart point per source point (an equity or a price point), all under
// the same label.
template <typename Point, typename Value>
std::vector<ChartDataPoint> chartSeries(const std::vector<Point>& source, const std::string& label, Value value) {
    // The result has the length and order of the source. The callable passed as value picks or
    // scales the number to draw, so the source's own type stays out of the chart.
    std::vector<ChartDataPoint> points;
    points.reserve(source.size());
    for (const auto& point : source) {
        ChartDataPoint chart;
        chart.date = point.date;
        chart.value = value(point);
        chart.label = label;
        points.push_back(std::move(chart));
    }
    return points;
}

// The order here decides ties in exitReasonDistribution, and a reason missing from this list would
// never get a row there.
constexpr Reason allReasons[] = {Reason::targetReached, Reason::stopLoss, Reason::signalReversal,
                                 Reason::meanReversion, Reason::timeStop,  Reason::endOfData};

} // namespace

BacktestResultsViewModel::BacktestResultsViewModel(TimeContext context, QLocale locale, QObject* parent)
    : QObject(parent), m_context(context), m_locale(std::move(locale)) {}

// Only warns; the call then goes on as usual. The thread compared with is the one the object lives
// in now, so it follows a moveToThread.
void BacktestResultsViewModel::checkThread(const char* member) const {
    if (QThread::currentThread() != thread()) {
        qWarning("BacktestResultsViewModel::%s was called off its thread", member);
    }
}

// The value is stored before the signal goes out, so a directly connected slot already reads the
// new results. The signal is sent even when nothing changed. The selected trade and period are
// left as they were.
void BacktestResultsViewModel::setResults(std::optional<BacktestResults> results) {
    checkThread("setResults");
    m_results = std::move(results);
    emit resultsChanged();
}

void BacktestResultsViewModel::setSelectedTrade(std::optional<Trade> trade) {
    checkThread("setSelectedTrade");
    m_selectedTrade = std::move(trade);
    emit selectedTradeChanged();
}

// Only filteredTrades looks at the period. The metrics, charts and distributions always cover the
// whole back-test.
void BacktestResultsViewModel::setSelectedPeriod(TimePeriod period) {
    checkThread("setSelectedPeriod");
    m_selectedPeriod = period;
    emit selectedPeriodChanged();
}

void BacktestResultsViewModel::setComparisonBenchmark(BenchmarkType benchmark) {
    checkThread("setComparisonBenchmark");
    m_comparisonBenchmark = benchmark;
    emit comparisonBenchmarkChanged();
}

// Replaces the candles stored for this benchmark. They must be in ascending order of datetime,
// because comparisonPrices finds them by binary search. An empty list makes the comparison fall
// back to buy and hold. The signal is sent even if another benchmark is selected.
void BacktestResultsViewModel::setBenchmarkPrices(BenchmarkType benchmark, std::vector<Candle> candles) {
    checkThread("setBenchmarkPrices");
    m_benchmarkPrices[benchmark] = std::move(candles);
    emit benchmarkPricesChanged();
}

std::vector<ChartDataPoint> BacktestResultsViewModel::equityCurveData() const {
    checkThread("equityCurveData");
    if (!m_results) {
        return {};
    }
    return chartSeries(m_results->equityCurve, "Equity", [](const EquityPoint& point) { return point.equity; });
}

std::vector<ChartDataPoint> BacktestResultsViewModel::drawdownData() const {
    checkThread("drawdownData");
    if (!m_results) {
        return {};
    }
    // The drawdown is stored as a positive fraction and drawn as a negative percentage: 0.12
    // becomes -12, so the line hangs below zero.
    return chartSeries(m_results->equityCurve, "Drawdown %",
                       [](const EquityPoint& point) { return -100 * point.drawdownPercent; });
}

// A month runs from its first curve point to the first point of the next month present in the
// curve, so no gain between two months is lost. With 100,000 at the first January point and
// 103,000 at the first February point, January returns 0.03. The month in which the curve ends
// gets no entry, since no later point closes it.
std::vector<MonthlyReturn> BacktestResultsViewModel::monthlyReturns() const {
    checkThread("monthlyReturns");
    std::vector<MonthlyReturn> months;
    // A curve of fewer than 21 points gives no months at all, even if it crosses a month's end.
    if (!m_results || m_results->equityCurve.size() < 21) {
        return months;
    }
    const auto& curve = m_results->equityCurve;
    const auto& calendar = m_context.calendar;
    auto openDate = calendar.date(curve.front().date);
    double startingEquity = curve.front().equity;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const auto date = calendar.date(curve[i].date);
        // The year is compared as well as the month, or data that jumps from one January to the
        // next would be taken as a single month.
        if (date.year == openDate.year && date.month == openDate.month) {
            continue;
        }
        // A return on zero or negative equity has no meaning, so that month is left out. The lines
        // after this block still run and open the next month.
        if (startingEquity > 0) {
            MonthlyReturn monthly;
            monthly.year = openDate.year;
            monthly.month = openDate.month;
            monthly.returnPercent = (curve[i].equity - startingEquity) / startingEquity;
            months.push_back(std::move(monthly));
        }
        // The point that closes one month also opens the next.
        openDate = date;
        startingEquity = curve[i].equity;
    }
    return months;
}

std::vector<ZoneDistribution> BacktestResultsViewModel::zoneDistribution() const {
    checkThread("zoneDistribution");
    std::vector<ZoneDistribution> rows;
    if (!m_results) {
        return rows;
    }
    // Every zone gets a row, even with no trades, so the table keeps its shape. Trades still open
    // are left out, because their return is not final.
    for (const auto zone : MeanReversionIndex::allZones) {
        rows.push_back(distributionRow(&ZoneDistribution::zone, &Trade::entryZone, zone, m_results->trades, false));
    }
    return rows;
}

std::vector<ExitReasonDistribution> BacktestResultsViewModel::exitReasonDistribution() const {
    checkThread("exitReasonDistribution");
    std::vector<ExitReasonDistribution> rows;
    if (!m_results) {
        return rows;
    }
    for (const auto reason : allReasons) {
        auto row =
            distributionRow(&ExitReasonDistribution::reason, &Trade::exitReason, reason, m_results->trades, true);
        // Unlike the zones, reasons that closed no trade are dropped. Open trades do count here,
        // under the exit reason they carry.
        if (row.totalTrades > 0) {
            rows.push_back(std::move(row));
        }
    }
    // Equal counts keep the reasons' declaration order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& left, const auto& right) {
        return left.totalTrades > right.totalTrades;
    });
    return rows;
}

std::vector<MetricRow> BacktestResultsViewModel::metricRows() const {
    checkThread("metricRows");
    std::vector<MetricRow> rows;
    if (!m_results) {
        return rows;
    }
    const auto& m = m_results->metrics;
    // The last two arguments are both flags and easy to swap: first the red mark for a bad figure,
    // then bold. Rows keep the order of the calls, and those of one category stand together.
    auto add = [&rows](const char* category, const char* name, std::string value, bool isNegative, bool highlight) {
        MetricRow row;
        row.category = category;
        row.name = name;
        row.value = std::move(value);
        row.isNegative = isNegative;
        row.highlight = highlight;
        rows.push_back(std::move(row));
    };
    // Returns, risk, equity and months come from the curve, after
    // commission; the trade statistics from the trades' own profits, before
    // it. The costs between them are shown so that the two add up.
    const auto costs = costBreakdown(*m_results);
    // Profit and cost rows carry a sign, while the equity rows below use the plain currency
    // format.
    const auto signedMoney = [this](double value) { return signedMoneyText(value, m_locale); };
    const auto money = [this](double value) { return formatCurrency(value).toStdString(); };
    const char* const trades = "Trades (before commission)";
    add("Returns", "Total Return", percentText(m.totalReturn), false, true);
    add("Returns", "Annualized Return (CAGR)", percentText(m.annualizedReturn), false, true);
    add("Profit and Costs", "Trade P&L (before commission)", signedMoney(costs.tradeProfit), false, false);
    // Commissions are negated, so that the trade profit and this row visibly add up to the net
    // figure in the next one.
    add("Profit and Costs", "Commissions", signedMoney(-costs.commissions), false, false);
    // The only row whose red mark depends on its value. Max Drawdown is marked whatever it is, and
    // the other rows never are.
    add("Profit and Costs", "Net P&L (after commission)", signedMoney(costs.netProfit), costs.netProfit < 0, true);
    add("Equity", "Initial Capital", money(m_results->configuration.initialCapital), false, false);
    add("Equity", "Final Equity", money(m.finalEquity), false, false);
    add("Equity", "Growth of $100", money(m.growthOf100), false, false);
    add("Risk", "Max Drawdown", percentText(m.maxDrawdown), true, true);
    add("Risk", "Max DD Duration",
        std::to_string(m.maxDrawdownDuration) + (m.maxDrawdownDuration == 1 ? " day" : " days"), false, false);
    add("Risk", "Annualized Volatility", percentText(m.annualizedVolatility), false, false);
    add("Risk-Adjusted", "Sharpe Ratio", ratioText(m.sharpeRatio), false, true);
    add("Risk-Adjusted", "Sortino Ratio", ratioText(m.sortinoRatio), false, true);
    add("Risk-Adjusted", "Calmar Ratio", ratioText(m.calmarRatio), false, false);
    add("Risk-Adjusted", "Recovery Factor", ratioText(m.recoveryFactor), false, false);
    add(trades, "Total Trades", std::to_string(m.totalTrades), false, false);
    // The row appears only if positions were open at the end, so the number of rows is not fixed.
    if (m.openTrades > 0) {
        add(trades, "Open at the Data's End", openTradesText(m, m_locale), false, false);
    }
    add(trades, "Win Rate", percentText(m.winRate), false, true);
    add(trades, "Profit Factor", ratioText(m.profitFactor), false, false);
    add(trades, "Payoff Ratio", ratioText(m.payoffRatio), false, false);
    add(trades, "Average Trade Return", percentText(m.averageReturn), false, false);
    add(trades, "Best Trade", percentText(m.bestReturn), false, false);
    add(trades, "Worst Trade", percentText(m.worstReturn), false, false);
    add(trades, "Avg Holding Days", fixedText(m.averageHoldingDays, 1), false, false);
    add("Monthly", "Best Month", percentText(m.largestMonthlyReturn), false, false);
    add("Monthly", "Worst Month", percentText(m.largestMonthlyLoss), false, false);
    add("Monthly", "Avg Monthly Return", percentText(m.averageMonthlyReturn), false, false);
    return rows;
}

std::vector<DashboardStat> BacktestResultsViewModel::dashboardStats() const {
    checkThread("dashboardStats");
    std::vector<DashboardStat> stats;
    if (!m_results) {
        return stats;
    }
    const auto& m = m_results->metrics;
    auto add = [&stats](const char* title, std::string value, Trend trend) {
        DashboardStat stat;
        stat.title = title;
        stat.value = std::move(value);
        stat.trend = trend;
        stats.push_back(std::move(stat));
    };
    // The return's arrow says whether it gained or lost.
    add("CAGR", percentText(m.annualizedReturn), signOf(m.annualizedReturn));
    // Above 1.5 is positive, above 1.0 neutral and the rest negative, so 1.2 shows as neutral.
    add("Sharpe", ratioText(m.sharpeRatio), grade(m.sharpeRatio, 1.5, 1.0));
    // The one trade figure among equity figures, before commission as all trade figures are.
    add("Win Rate (before commission)", percentText(m.winRate), grade(m.winRate, 0.55, 0.45));
    // Smaller drawdowns are better: below 0.15 positive, below 0.25 neutral.
    add("Max DD", percentText(m.maxDrawdown), grade(-m.maxDrawdown, -0.15, -0.25));
    return stats;
}

std::string BacktestResultsViewModel::costsLine() const {
    checkThread("costsLine");
    if (!m_results) {
        return {};
    }
    // Uses the same breakdown as metricRows, so the line and the table show the same three
    // amounts.
    const auto costs = costBreakdown(*m_results);
    const auto money = [this](double value) { return signedMoneyText(value, m_locale); };
    std::string line = "Trade P&L before commission " + money(costs.tradeProfit) + " \u00B7 Commissions " +
                       money(-costs.commissions) + " \u00B7 Net P&L after commission " + money(costs.netProfit);
    // Open positions are appended as a separate remark, because their profit is not part of the
    // three amounts before it.
    if (m_results->metrics.openTrades > 0) {
        line += " \u00B7 Open at the data's end, not counted: " + openTradesText(m_results->metrics, m_locale);
    }
    return line;
}

// Trades are chosen by the date they were entered, whatever the date of their exit, and keep the
// order of the results.
std::vector<Trade> BacktestResultsViewModel::filteredTrades() const {
    checkThread("filteredTrades");
    std::vector<Trade> trades;
    if (!m_results) {
        return trades;
    }
    switch (m_selectedPeriod.kind) {
    case TimePeriod::Kind::all:
        return m_results->trades;
    case TimePeriod::Kind::year:
        for (const auto& trade : m_results->trades) {
            // The year comes from the context's calendar, so a trade entered close to New Year is
            // placed by that calendar.
            if (m_context.calendar.year(trade.entryDate) == m_selectedPeriod.n) {
                trades.push_back(trade);
            }
        }
        return trades;
    case TimePeriod::Kind::lastNYears: {
        const auto now = m_context.now();
        // The cutoff is the present moment moved back n years, not the start of a calendar year,
        // and a trade entered exactly then is kept. The clock is read on each call, so the same
        // results can give a shorter list later. If the calendar cannot compute the date, the
        // cutoff is now and earlier trades drop out.
        const auto cutoff = m_context.calendar.addingYears(now, -m_selectedPeriod.n).value_or(now);
        for (const auto& trade : m_results->trades) {
            if (trade.entryDate >= cutoff) {
                trades.push_back(trade);
            }
        }
        return trades;
    }
    }
    return trades;
}

// Gives one price for each equity point and writes the name of the series to label. If the
// selected benchmark has no candles it falls back to buy and hold and sets that label, so the
// caller must show the returned label and not the selection.
std::vector<PricePoint> BacktestResultsViewModel::comparisonPrices(const BacktestResults& results,
                                                                   std::string& label) const {
    const auto& curve = results.equityCurve;
    if (m_comparisonBenchmark != BenchmarkType::buyAndHold) {
        const auto found = m_benchmarkPrices.find(m_comparisonBenchmark);
        if (found != m_benchmarkPrices.end() && !found->second.empty()) {
            const auto& candles = found->second;
            label = std::string(Coding::toString(m_comparisonBenchmark));
            std::vector<PricePoint> aligned;
            aligned.reserve(curve.size());
            for (const auto& point : curve) {
                // The last close at or before the point; the first close before the benchmark begins.
                const auto millis = Clock::toEpochMilliseconds(point.date);
                // Finds the first candle later than the point; the one before it is the last known
                // close. With candles at 10, 20 and 30, a point at 25 finds 30 and uses 20, and a
                // point at 20 also uses 20. A point at 5 finds the very first candle, which has
                // none before it, so that candle is used.
                auto after = std::upper_bound(candles.begin(), candles.end(), millis,
                                              [](std::int64_t at, const Candle& candle) { return at < candle.datetime; });
                const auto& candle = after == candles.begin() ? candles.front() : *(after - 1);
                aligned.push_back(PricePoint{point.date, candle.close});
            }
            return aligned;
        }
    }
    label = "Buy & Hold";
    // Both lines are drawn over the same dates, so a price curve of another length is not used.
    // The empty answer makes benchmarkComparisonData return nothing.
    if (results.priceCurve.size() != curve.size()) {
        return {};
    }
    return results.priceCurve;
}

std::optional<BacktestResultsViewModel::ComparisonSeries> BacktestResultsViewModel::benchmarkComparisonData() const {
    checkThread("benchmarkComparisonData");
    if (!m_results || m_results->equityCurve.empty()) {
        return std::nullopt;
    }
    std::string label;
    const auto prices = comparisonPrices(*m_results, label);
    // The first price becomes a divisor. Written as a negated comparison, the test also turns away
    // not-a-number, and infinity needs the separate check.
    if (prices.empty() || !(prices.front().close > 0) || !std::isfinite(prices.front().close)) {
        return std::nullopt;
    }
    const double capital = m_results->configuration.initialCapital;
    const double first = prices.front().close;
    // Scales the prices as if the whole starting capital had bought at the first one. With 100,000
    // and a first close of 400, a later close of 440 gives 110,000. The comparison line therefore
    // begins exactly at the initial capital.
    auto comparison =
        chartSeries(prices, label, [capital, first](const PricePoint& price) { return capital * price.close / first; });
    return ComparisonSeries{equityCurveData(), std::move(comparison)};
}

QString BacktestResultsViewModel::formatCurrency(double value) const {
    return PeloxDesignSystem::DisplayFormat::money(value, m_locale);
}

QString BacktestResultsViewModel::monthName(const MonthlyReturn& monthly) const {
    // The range is checked before Qt is asked for a name. A month outside 1 to 12, or one without
    // a name in the locale, is shown as its number, so the label is never blank.
    const QString name = monthly.month >= 1 && monthly.month <= 12
                             ? m_locale.monthName(static_cast<int>(monthly.month), QLocale::ShortFormat)
                             : QString();
    return name.isEmpty() ? QString::number(monthly.month) : name;
}

} // namespace MeanReversionCore

#include "moc_BacktestResultsViewModel.cpp"
