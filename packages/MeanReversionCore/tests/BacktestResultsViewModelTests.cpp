// The back-test results state holder: chart series, monthly returns and
// their grades, trade distributions, the metrics table and its formats, the
// costs between the trade figures and the equity, the dashboard's trend
// boundaries, trade periods, and the comparison line drawn from the loaded
// prices.
#include "KitFixtures.h"

#include "MeanReversionCore/backtest/PerformanceMetrics.h"
#include "MeanReversionCore/viewmodels/BacktestResultsViewModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace MeanReversionCore;
using KitFixtures::day;
using Zone = MeanReversionIndex::Zone;
using Reason = Trade::ExitReason;
using Trend = DashboardStat::Trend;
using Color = MonthlyReturn::ReturnColor;

// Each trade has 10 shares and lasts two days, so its profit is ten times the price difference and
// its entry notional ten times the entry price: 100 to 110 earns 100 on 1,000. The expected costs
// and returns below rely on that.
Trade trade(std::int64_t entryDay, Zone zone, Reason reason, double entry, double exit,
            Trade::Side side = Trade::Side::long_) {
    Trade made;
    made.entryDate = day(entryDay);
    made.exitDate = day(entryDay + 2);
    made.entryPrice = entry;
    made.exitPrice = exit;
    made.quantity = 10;
    made.side = side;
    made.entryZone = zone;
    made.exitReason = reason;
    return made;
}

// Places one point on each day from day 0. The closes must be empty or at least as many as the
// equities, because they are read by the same index. The metrics keep their defaults, so a test
// that shows them has to set them itself.
BacktestResults resultsWith(const std::vector<double>& equities, const std::vector<double>& closes = {}) {
    BacktestResults results;
    results.configuration.initialCapital = 100'000;
    // Starting from the capital, not from the first point, makes a curve that opens below 100,000
    // show a drawdown at once.
    double peak = results.configuration.initialCapital;
    for (std::size_t i = 0; i < equities.size(); ++i) {
        peak = std::max(peak, equities[i]);
        results.equityCurve.push_back(EquityPoint::make(day(static_cast<std::int64_t>(i)), equities[i], peak));
        results.priceCurve.push_back(PricePoint{day(static_cast<std::int64_t>(i)), closes.empty() ? 100 : closes[i]});
    }
    results.symbol = "SPY";
    return results;
}

// The row of that name, or an empty row and a failure.
MetricRow rowNamed(const std::vector<MetricRow>& rows, const std::string& name) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const MetricRow& r) { return r.name == name; });
    // A non-fatal check, since the fatal ones cannot be used in a function that returns a value.
    // The empty row returned on a miss keeps the caller from reading past the end, and the test
    // goes on to report its other failures.
    EXPECT_NE(found, rows.end()) << name;
    return found == rows.end() ? MetricRow{} : *found;
}

class BacktestResultsViewModelTests : public testing::Test {
protected:
    // Day 400 is 2025-02-04. The model's context holds a pointer to this clock, so the clock has
    // to be declared first: members are built in order of declaration and destroyed in reverse.
    Clock::ManualClock clock{day(400)};
    // A fixed calendar and locale keep dates and money formats independent of the machine the
    // tests run on.
    BacktestResultsViewModel model{TimeContext{Calendar::utc(), &clock}, QLocale(QLocale::English, QLocale::UnitedStates)};
};

// Before any results are set, the model returns empty lists rather than rows filled with zeros, so
// a view can tell "no run yet" from a run that earned nothing.
TEST_F(BacktestResultsViewModelTests, NoResultsGiveNothing) {
    EXPECT_TRUE(model.equityCurveData().empty());
    EXPECT_TRUE(model.drawdownData().empty());
    EXPECT_TRUE(model.monthlyReturns().empty());
    EXPECT_TRUE(model.zoneDistribution().empty());
    EXPECT_TRUE(model.exitReasonDistribution().empty());
    EXPECT_TRUE(model.metricRows().empty());
    EXPECT_TRUE(model.dashboardStats().empty());
    EXPECT_TRUE(model.costsLine().empty());
    EXPECT_TRUE(model.filteredTrades().empty());
    // An absent optional, not a pair of empty series.
    EXPECT_FALSE(model.benchmarkComparisonData());
    EXPECT_EQ(model.selectedPeriod(), TimePeriod::all());
    EXPECT_EQ(model.comparisonBenchmark(), BenchmarkType::buyAndHold);
}

TEST_F(BacktestResultsViewModelTests, EquityAndDrawdownSeries) {
    QSignalSpy changed(&model, &BacktestResultsViewModel::resultsChanged);
    model.setResults(resultsWith({100'000, 110'000, 99'000}));
    EXPECT_EQ(changed.count(), 1);
    const auto equity = model.equityCurveData();
    ASSERT_EQ(equity.size(), 3u);
    EXPECT_EQ(equity[1].value, 110'000);
    EXPECT_EQ(equity[1].date, day(1));
    EXPECT_EQ(equity[1].label, "Equity");
    const auto drawdown = model.drawdownData();
    ASSERT_EQ(drawdown.size(), 3u);
    // The chart value is a percentage and negative: 99,000 is 10% under the peak of 110,000, so
    // -10. The equity point itself stores this as a positive fraction.
    EXPECT_DOUBLE_EQ(drawdown[2].value, -10);
    EXPECT_EQ(drawdown[2].label, "Drawdown %");
    // Each call builds new points with new ids, so an id taken from one call cannot be looked up
    // in the result of another.
    EXPECT_NE(model.equityCurveData()[0].id, equity[0].id);
}

TEST_F(BacktestResultsViewModelTests, MonthlyReturnsFromFirstPointToFirstPoint) {
    // One point a day from 2024-01-01: 20 points stay in January.
    model.setResults(resultsWith(std::vector<double>(20, 100'000)));
    EXPECT_TRUE(model.monthlyReturns().empty());

    // 40 points reach 9 February: January closes at 1 February's equity.
    std::vector<double> equities(40, 100'000);
    // Index 31 is 1 February, so January runs from 100,000 to 105,000 and returns 0.05. February
    // has no March point to close it and is left out.
    for (std::size_t i = 31; i < equities.size(); ++i) {
        equities[i] = 105'000;
    }
    model.setResults(resultsWith(equities));
    auto months = model.monthlyReturns();
    ASSERT_EQ(months.size(), 1u);
    EXPECT_EQ(months[0].year, 2024);
    EXPECT_EQ(months[0].month, 1);
    EXPECT_DOUBLE_EQ(months[0].returnPercent, 0.05);
    EXPECT_EQ(model.monthName(months[0]), "Jan");

    // A month that opens with no equity gives no entry; the next opens afresh.
    std::vector<double> withZero(70, 100'000);
    for (std::size_t i = 0; i < 31; ++i) {
        withZero[i] = 0;
    }
    // Index 60 is 1 March because 2024 is a leap year: 31 + 29. January opened at zero, which
    // cannot be a divisor, and is dropped; February then runs from 100,000 to 90,000, which gives
    // -0.1.
    withZero[60] = 90'000; // 1 March
    model.setResults(resultsWith(withZero));
    months = model.monthlyReturns();
    ASSERT_EQ(months.size(), 1u);
    EXPECT_EQ(months[0].month, 2);
    EXPECT_DOUBLE_EQ(months[0].returnPercent, -0.1);
}

TEST_F(BacktestResultsViewModelTests, ReturnColours) {
    struct Case {
        double value;
        Color color;
    };
    // The limits are not symmetric: +0.05 is still plain positive, while -0.05 already counts as
    // strong negative. A month of exactly zero is graded negative.
    const Case cases[] = {{0.051, Color::strongPositive}, {0.05, Color::positive},     {0.001, Color::positive},
                          {0, Color::negative},           {-0.049, Color::negative},   {-0.05, Color::strongNegative},
                          {-0.2, Color::strongNegative}};
    for (const auto& c : cases) {
        MonthlyReturn monthly;
        monthly.returnPercent = c.value;
        EXPECT_EQ(monthly.color(), c.color) << c.value;
    }
    MonthlyReturn odd;
    // A month outside 1 to 12 has no name, so its number is shown instead.
    odd.month = 13;
    EXPECT_EQ(model.monthName(odd), "13");
}

TEST_F(BacktestResultsViewModelTests, DistributionsByZoneAndExitReason) {
    auto results = resultsWith({100'000, 100'000});
    // The profits are 100, 0, 100 and -50. The short belongs to the winners although its price
    // fell, so the counts have to use the trade's profit and not the direction of the price.
    results.trades = {
        trade(0, Zone::redLower, Reason::meanReversion, 100, 110),
        trade(1, Zone::redLower, Reason::stopLoss, 100, 100),           // break-even: not winning
        trade(2, Zone::redUpper, Reason::meanReversion, 100, 90, Trade::Side::short_), // a winning short
        trade(3, Zone::yellowLower, Reason::timeStop, 100, 95),
    };
    model.setResults(results);

    const auto zones = model.zoneDistribution();
    // All six zones are listed in a fixed order, including those without trades. Their averages
    // and win rates are 0, not the NaN that dividing by zero trades would give.
    ASSERT_EQ(zones.size(), 6u);
    EXPECT_EQ(zones[0].zone, Zone::greenUpper);
    EXPECT_EQ(zones[0].totalTrades, 0);
    EXPECT_EQ(zones[0].avgReturn, 0);
    EXPECT_EQ(zones[0].winRate(), 0);
    EXPECT_EQ(zones[5].zone, Zone::redLower);
    EXPECT_EQ(zones[5].totalTrades, 2);
    EXPECT_EQ(zones[5].winningTrades, 1);
    // The mean of the single trades' returns: (0.10 + 0) / 2.
    EXPECT_DOUBLE_EQ(zones[5].avgReturn, 0.05);
    EXPECT_DOUBLE_EQ(zones[5].winRate(), 0.5);
    // Position 4 is the upper red zone, which holds the winning short.
    EXPECT_EQ(zones[4].winningTrades, 1);
    EXPECT_DOUBLE_EQ(zones[4].avgReturn, 0.1);

    const auto reasons = model.exitReasonDistribution();
    // Unlike the zones, only the exit reasons that occur are listed. The two reasons with one
    // trade each are checked by count alone, so their mutual order is left open here.
    ASSERT_EQ(reasons.size(), 3u);
    EXPECT_EQ(reasons[0].reason, Reason::meanReversion);
    EXPECT_EQ(reasons[0].totalTrades, 2);
    EXPECT_EQ(reasons[0].winningTrades, 2);
    EXPECT_EQ(reasons[1].totalTrades, 1);
    EXPECT_EQ(reasons[2].totalTrades, 1);
}

TEST_F(BacktestResultsViewModelTests, MetricRowsAndTheirFormats) {
    auto results = resultsWith({100'000});
    // The metrics are filled in by hand, not calculated. They need not agree with each other,
    // since only their display is under test.
    auto& m = results.metrics;
    m.totalReturn = 0.1234;
    m.annualizedReturn = -0.05;
    m.maxDrawdown = 0.2;
    m.maxDrawdownDuration = 1;
    m.sharpeRatio = 1.234;
    m.sortinoRatio = std::numeric_limits<double>::quiet_NaN();
    m.payoffRatio = std::numeric_limits<double>::infinity();
    // Negative infinity is used to show that the sign is dropped: the table prints the same symbol
    // as for positive infinity.
    m.calmarRatio = -std::numeric_limits<double>::infinity();
    m.totalTrades = 1234;
    m.winRate = 0.5;
    // The nearest double to 2.005 lies just below it, so two decimals give 2.00 and not 2.01.
    m.profitFactor = 2.005;
    // 3.25 is held exactly, so one decimal is a true tie, and it goes to the even digit: 3.2.
    m.averageHoldingDays = 3.25;
    m.growthOf100 = 112.346;
    m.finalEquity = 1'234'567.891;
    model.setResults(results);

    const auto rows = model.metricRows();
    // The exact count catches a row that is added or dropped without its name being checked below.
    ASSERT_EQ(rows.size(), 26u);
    // Captures the rows by reference, so the lambda must not outlive them.
    const auto row = [&rows](const std::string& name) { return rowNamed(rows, name); };
    EXPECT_EQ(rows.front().name, "Total Return");
    EXPECT_EQ(rows.back().name, "Avg Monthly Return");
    EXPECT_EQ(row("Total Return").value, "12.34%");
    EXPECT_TRUE(row("Total Return").highlight);
    EXPECT_EQ(row("Total Return").category, "Returns");
    EXPECT_EQ(row("Annualized Return (CAGR)").value, "-5.00%");
    EXPECT_EQ(row("Max Drawdown").value, "20.00%");
    // The drawdown is stored as a positive number, so this flag comes from what the metric means
    // and not from its sign.
    EXPECT_TRUE(row("Max Drawdown").isNegative);
    EXPECT_EQ(row("Max DD Duration").value, "1 day");
    EXPECT_EQ(row("Sharpe Ratio").value, "1.23");
    EXPECT_EQ(row("Sortino Ratio").value, "\u2014") << "undefined";
    EXPECT_EQ(row("Payoff Ratio").value, "\u221E");
    EXPECT_EQ(row("Calmar Ratio").value, "\u221E");
    // Counts are written without group separators, unlike the money amounts below.
    EXPECT_EQ(row("Total Trades").value, "1234");
    EXPECT_EQ(row("Profit Factor").value, "2.00");
    EXPECT_EQ(row("Avg Holding Days").value, "3.2");
    EXPECT_EQ(row("Growth of $100").value, "$112.35");
    EXPECT_EQ(row("Final Equity").value, "$1,234,567.89");
    EXPECT_EQ(row("Best Month").category, "Monthly");
    // Taken from the run's configuration; the other money figures here come from its metrics.
    EXPECT_EQ(row("Initial Capital").value, "$100,000.00");
    EXPECT_EQ(row("Recovery Factor").category, "Risk-Adjusted"); // from the curve, after commission
    // These figures are deliberately no part of the table, and a row with one of these names fails
    // the test.
    for (const char* absent : {"Downside Deviation", "Winning Trades", "Losing Trades", "Peak Equity"}) {
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const MetricRow& r) { return r.name == absent; }), 0);
    }
}

// The table says which figures are before commission and shows the costs
// between them and the equity: trade P&L plus commissions is the net P&L,
// and initial capital plus net P&L the final equity.
TEST_F(BacktestResultsViewModelTests, CostsSeparateTheTradeFiguresFromTheEquity) {
    // The expected texts carry explicit signs, and the last field tells whether the net figure
    // should be marked as a loss.
    struct Case {
        const char* name;
        QLocale locale;
        double commission;
        const char* tradeProfit;
        const char* commissions;
        const char* netProfit;
        bool netIsNegative;
    };
    // The entry notional is 2,500, so 0.001 a leg costs 2 × 0.001 × 2,500 = 5 and 0.05 costs 250,
    // more than the profit of 100. A zero commission is written without any sign. German puts the
    // currency sign last, after a no-break space, so an ordinary space there would not match.
    const Case cases[] = {
        {"English", QLocale(QLocale::English, QLocale::UnitedStates), 0.001, "+$100.00", "-$5.00", "+$95.00", false},
        {"costs that turn a profit into a loss", QLocale(QLocale::English, QLocale::UnitedStates), 0.05, "+$100.00",
         "-$250.00", "-$150.00", true},
        {"no commission", QLocale(QLocale::English, QLocale::UnitedStates), 0, "+$100.00", "$0.00", "+$100.00",
         false},
        {"German", QLocale(QLocale::German, QLocale::Germany), 0.001, "+100,00\u00A0$", "-5,00\u00A0$",
         "+95,00\u00A0$", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // +100, −100 and +100 before commission, on 1000, 1000 and 500 of entry notional.
        auto results = resultsWith({100'000, 100'000});
        results.trades = {trade(0, Zone::yellowLower, Reason::meanReversion, 100, 110),
                          trade(1, Zone::redUpper, Reason::stopLoss, 100, 110, Trade::Side::short_),
                          trade(2, Zone::redLower, Reason::timeStop, 50, 60)};
        results.configuration.commission = test.commission;
        const double net = 100 - 2 * test.commission * 2500;
        // The same net result is written into both the last point of the curve and the final
        // equity, so the two sources agree whichever of them is read.
        results.equityCurve.back() = EquityPoint::make(day(1), 100'000 + net, 100'000);
        results.metrics.finalEquity = 100'000 + net;
        // The locale is given to the constructor, so each case needs its own model and cannot use
        // the fixture's.
        BacktestResultsViewModel shown{TimeContext{Calendar::utc(), &clock}, test.locale};
        shown.setResults(results);
        const auto rows = shown.metricRows();
        const auto row = [&rows](const std::string& name) { return rowNamed(rows, name); };
        // The model returns UTF-8 text. Decoding both sides lets the no-break spaces and signs be
        // compared as characters.
        EXPECT_EQ(QString::fromStdString(row("Trade P&L (before commission)").value), QString::fromUtf8(test.tradeProfit));
        EXPECT_EQ(QString::fromStdString(row("Commissions").value), QString::fromUtf8(test.commissions));
        const auto netRow = row("Net P&L (after commission)");
        EXPECT_EQ(QString::fromStdString(netRow.value), QString::fromUtf8(test.netProfit));
        EXPECT_EQ(netRow.isNegative, test.netIsNegative);
        EXPECT_EQ(netRow.category, "Profit and Costs");
        // With no open trade the line ends at the net figure; the next test shows the part that is
        // added for one.
        EXPECT_EQ(QString::fromStdString(shown.costsLine()),
                  QStringLiteral("Trade P&L before commission %1 \u00B7 Commissions %2 \u00B7 Net P&L after commission %3")
                      .arg(QString::fromUtf8(test.tradeProfit), QString::fromUtf8(test.commissions),
                           QString::fromUtf8(test.netProfit)));
        for (const char* before : {"Win Rate", "Profit Factor", "Payoff Ratio", "Average Trade Return", "Best Trade",
                                   "Worst Trade", "Total Trades"}) {
            // These figures come from prices alone. Their category has to say so, because a run
            // can show a good win rate here and still lose money once commission is taken.
            EXPECT_EQ(row(before).category, "Trades (before commission)") << before;
        }
    }
}

// The one trade still open at the data's end (+$20.48 at the last close) is
// shown as open, apart from every closed-trade figure and from the costs.
TEST_F(BacktestResultsViewModelTests, ATradeOpenAtTheDataEndIsShownApart) {
    // The closed trade loses 10 × 10 = 100 on a notional of 1,000 and pays 2 × 0.0005 × 1,000 = 1,
    // while the open one stands at 10 × 2.048 = 20.48.
    auto results = resultsWith({100'000, 99'890});
    results.configuration.commission = 0.0005;
    results.trades = {trade(0, Zone::redLower, Reason::stopLoss, 100, 90),
                      trade(3, Zone::redLower, Reason::endOfData, 100, 102.048)};
    results.metrics = calculateMetrics(results.trades, results.equityCurve, 100'000, 0, 252, Calendar::utc());
    // Set after the metrics are calculated, because the assignment above replaces the whole
    // structure. 100,000 - 100 - 1 = 99,899.
    results.metrics.finalEquity = 99'899;
    model.setResults(results);

    const auto rows = model.metricRows();
    const auto row = [&rows](const std::string& name) { return rowNamed(rows, name); };
    EXPECT_EQ(row("Total Trades").value, "1");
    // Counting the open gain as a winner would turn this into 50% and make the best trade
    // positive. The profit and payoff figures are 0.00 for the same reason: the closed trades hold
    // no gain at all.
    EXPECT_EQ(row("Win Rate").value, "0.00%");
    EXPECT_EQ(row("Profit Factor").value, "0.00");
    EXPECT_EQ(row("Payoff Ratio").value, "0.00");
    EXPECT_EQ(row("Best Trade").value, "-10.00%");
    const auto open = row("Open at the Data's End");
    EXPECT_EQ(open.value, "1 trade, +$20.48");
    EXPECT_EQ(open.category, "Trades (before commission)");
    // The closed loser alone: −$100 and its $1.00 commission.
    EXPECT_EQ(row("Trade P&L (before commission)").value, "-$100.00");
    EXPECT_EQ(row("Commissions").value, "-$1.00");
    EXPECT_EQ(model.costsLine(), "Trade P&L before commission -$100.00 \u00B7 Commissions -$1.00 \u00B7 Net P&L after "
                                 "commission -$101.00 \u00B7 Open at the data's end, not counted: 1 trade, +$20.48");

    // By zone it is not counted; by exit it stands under its own reason, as
    // no winner.
    const auto zones = model.zoneDistribution();
    // Both trades were entered in this zone, but only the closed one is counted.
    EXPECT_EQ(zones[5].totalTrades, 1);
    EXPECT_EQ(zones[5].winningTrades, 0);
    const auto reasons = model.exitReasonDistribution();
    ASSERT_EQ(reasons.size(), 2u);
    // Searched by reason, since two groups of one trade each have no order that this test fixes.
    const auto endOfData = std::find_if(reasons.begin(), reasons.end(),
                                        [](const ExitReasonDistribution& r) { return r.reason == Reason::endOfData; });
    ASSERT_NE(endOfData, reasons.end());
    EXPECT_EQ(endOfData->totalTrades, 1);
    EXPECT_EQ(endOfData->winningTrades, 0);
}

TEST_F(BacktestResultsViewModelTests, MoneyMetricsAreWrittenAsEveryScreenWritesMoney) {
    struct Case {
        const char* name;
        QLocale locale;
        const char* finalEquity;
    };
    const Case cases[] = {
        {"English", QLocale(QLocale::English, QLocale::UnitedStates), "$86,606.96"},
        {"the C locale reads as English", QLocale::c(), "$86,606.96"},
        {"German", QLocale(QLocale::German, QLocale::Germany), "86.606,96\u00A0$"},
    };
    for (const auto& test : cases) {
        BacktestResultsViewModel shown{TimeContext{Calendar::utc(), &clock}, test.locale};
        auto results = resultsWith({100'000});
        results.metrics.finalEquity = 86'606.961;
        shown.setResults(results);
        const auto rows = shown.metricRows();
        const auto found = std::find_if(rows.begin(), rows.end(), [](const MetricRow& r) { return r.name == "Final Equity"; });
        ASSERT_NE(found, rows.end()) << test.name;
        EXPECT_EQ(QString::fromStdString(found->value), QString::fromUtf8(test.finalEquity)) << test.name;
    }
}

TEST_F(BacktestResultsViewModelTests, DashboardTrendBoundaries) {
    // One row sets all four inputs, and each expected trend depends on its own input only.
    struct Case {
        double cagr, sharpe, winRate, drawdown;
        Trend cagrTrend, sharpeTrend, winTrend, drawdownTrend;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The Sharpe ratio is positive above 1.5, and 1.0 is already negative; the win rate behaves
    // the same at 0.55 and 0.45. For the drawdown smaller is better: 0.15 is neutral and 0.25
    // negative. A value exactly on the upper limit does not earn the better grade. NaN fails every
    // comparison and ends as negative in all four.
    const Case cases[] = {
        {0.11, 1.6, 0.56, 0.1, Trend::positive, Trend::positive, Trend::positive, Trend::positive},
        {0.1, 1.5, 0.55, 0.15, Trend::positive, Trend::neutral, Trend::neutral, Trend::neutral},
        {0.05, 1.0, 0.45, 0.25, Trend::positive, Trend::negative, Trend::negative, Trend::negative},
        // The return's arrow follows its sign: a small gain points up.
        {0.0094, 1.6, 0.56, 0.1, Trend::positive, Trend::positive, Trend::positive, Trend::positive},
        {0, 1.6, 0.56, 0.1, Trend::neutral, Trend::positive, Trend::positive, Trend::positive},
        {-0.0094, 1.6, 0.56, 0.1, Trend::negative, Trend::positive, Trend::positive, Trend::positive},
        {nan, nan, nan, nan, Trend::negative, Trend::negative, Trend::negative, Trend::negative},
    };
    for (const auto& c : cases) {
        auto results = resultsWith({100'000});
        results.metrics.annualizedReturn = c.cagr;
        results.metrics.sharpeRatio = c.sharpe;
        results.metrics.winRate = c.winRate;
        results.metrics.maxDrawdown = c.drawdown;
        model.setResults(results);
        const auto stats = model.dashboardStats();
        // The cards are read by position below, so both their number and their order are fixed.
        ASSERT_EQ(stats.size(), 4u);
        EXPECT_EQ(stats[0].title, "CAGR");
        EXPECT_EQ(stats[0].trend, c.cagrTrend) << c.cagr;
        EXPECT_EQ(stats[1].title, "Sharpe");
        EXPECT_EQ(stats[1].trend, c.sharpeTrend) << c.sharpe;
        EXPECT_EQ(stats[2].title, "Win Rate (before commission)");
        EXPECT_EQ(stats[2].trend, c.winTrend) << c.winRate;
        EXPECT_EQ(stats[3].title, "Max DD");
        EXPECT_EQ(stats[3].trend, c.drawdownTrend) << c.drawdown;
    }
    // The model still holds the last case, so the NaN row has to stay last in the table. The card
    // prints the value as it is, without the dash that the metrics table uses for an undefined
    // ratio.
    EXPECT_EQ(model.dashboardStats()[0].value, "nan%");
}

TEST_F(BacktestResultsViewModelTests, TradesOfAPeriod) {
    auto results = resultsWith({100'000});
    // The entry dates lie on both sides of each period tested below. Their exits come two days
    // later, so the last two trades end after the clock's present.
    results.trades = {trade(-400, Zone::redLower, Reason::stopLoss, 100, 99),  // 2022-11-27
                      trade(10, Zone::redLower, Reason::stopLoss, 100, 99),    // 2024-01-11
                      trade(399, Zone::redLower, Reason::stopLoss, 100, 99),   // 2025-02-03
                      trade(400, Zone::redLower, Reason::stopLoss, 100, 99)};  // now
    model.setResults(results);
    EXPECT_EQ(model.filteredTrades().size(), 4u);
    // A calendar year, unlike lastNYears, which counts back from the clock.
    model.setSelectedPeriod(TimePeriod::year(2024));
    ASSERT_EQ(model.filteredTrades().size(), 1u);
    EXPECT_EQ(model.filteredTrades()[0].entryDate, day(10));
    model.setSelectedPeriod(TimePeriod::year(2023));
    EXPECT_TRUE(model.filteredTrades().empty());
    // Now is 2025-02-04: a year back is 2024-02-04.
    model.setSelectedPeriod(TimePeriod::lastNYears(1));
    // Only days 399 and 400 remain, as 2024-01-11 lies just before the limit.
    EXPECT_EQ(model.filteredTrades().size(), 2u);
    model.setSelectedPeriod(TimePeriod::lastNYears(2));
    // The limit moves to 2023-02-04, which brings in the trade of January 2024 but not the one of
    // November 2022.
    EXPECT_EQ(model.filteredTrades().size(), 3u);
    // Zero years leaves a range that starts at the present moment, and a trade entered exactly
    // then is included. The trade of day 399 ends after that moment and is still left out, so the
    // entry date decides.
    model.setSelectedPeriod(TimePeriod::lastNYears(0));
    ASSERT_EQ(model.filteredTrades().size(), 1u);
    EXPECT_EQ(model.filteredTrades()[0].entryDate, clock.now());
    // The two kinds of period differ even when they hold the same number.
    EXPECT_NE(TimePeriod::year(2024), TimePeriod::lastNYears(2024));
}

TEST_F(BacktestResultsViewModelTests, BuyAndHoldFollowsTheSymbolsPrices) {
    // The whole capital is put in at the first close: 100,000 / 200 = 500 units, worth 110,000 at
    // 220 and 90,000 at 180. The comparison line therefore starts at the same height as the
    // equity.
    model.setResults(resultsWith({100'000, 101'000, 102'000}, {200, 220, 180}));
    const auto series = model.benchmarkComparisonData();
    ASSERT_TRUE(series);
    EXPECT_EQ(series->first.size(), 3u);
    // A reference is enough here because the optional has a name and lives to the end of the test.
    const auto& line = series->second;
    ASSERT_EQ(line.size(), 3u);
    EXPECT_DOUBLE_EQ(line[0].value, 100'000);
    EXPECT_DOUBLE_EQ(line[1].value, 110'000);
    EXPECT_DOUBLE_EQ(line[2].value, 90'000);
    EXPECT_EQ(line[2].label, "Buy & Hold");
    EXPECT_EQ(line[2].date, day(2));

    model.setResults(resultsWith({}));
    // An empty curve gives no starting price and no dates to draw, so nothing is returned even
    // though results are set.
    EXPECT_FALSE(model.benchmarkComparisonData());
}

// Selecting a benchmark and supplying its prices are separate steps, and the chart has to show
// something useful between them.
TEST_F(BacktestResultsViewModelTests, ASelectedBenchmarkIsDrawnOnceItsPricesAreLoaded) {
    model.setResults(resultsWith({100'000, 101'000, 102'000, 103'000}, {200, 220, 180, 190}));
    model.setComparisonBenchmark(BenchmarkType::spy);
    // Not loaded yet: the symbol's own buy-and-hold line.
    EXPECT_EQ(model.benchmarkComparisonData()->second.back().label, "Buy & Hold");

    // SPY has no bar on day 2; its day-1 close carries over.
    std::vector<Candle> spy{KitFixtures::candleOn(0, 1, 1, 400), KitFixtures::candleOn(1, 1, 1, 404),
                            KitFixtures::candleOn(3, 1, 1, 420)};
    model.setBenchmarkPrices(BenchmarkType::spy, spy);
    // Copied, because the optional returned by the call is destroyed at the end of this statement
    // and a reference into it would dangle.
    const auto line = model.benchmarkComparisonData()->second;
    // One point for each day of the equity curve, not for each SPY candle, so that both lines
    // share their dates.
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line[0].label, "SPY");
    EXPECT_DOUBLE_EQ(line[0].value, 100'000);
    EXPECT_DOUBLE_EQ(line[1].value, 101'000);
    // The first close buys 100,000 / 400 = 250 units. Day 2 repeats 250 × 404, and day 3 moves on
    // to 250 × 420.
    EXPECT_DOUBLE_EQ(line[2].value, 101'000);
    EXPECT_DOUBLE_EQ(line[3].value, 105'000);

    // Prices belong to the benchmark they were loaded for. With only SPY loaded, QQQ falls back to
    // the symbol's own line and does not borrow SPY's.
    model.setComparisonBenchmark(BenchmarkType::qqq);
    EXPECT_EQ(model.benchmarkComparisonData()->second.back().label, "Buy & Hold");
    EXPECT_EQ(Coding::fromString<BenchmarkType>("Buy & Hold"), BenchmarkType::buyAndHold);
    // The text must match exactly: a lower-case name gives no benchmark instead of a near match.
    EXPECT_FALSE(Coding::fromString<BenchmarkType>("spy"));
}

TEST_F(BacktestResultsViewModelTests, SelectionsAreHeldForTheViews) {
    // The spies are connected before the setters run, since a spy records only the signals sent
    // after it is made.
    QSignalSpy trade(&model, &BacktestResultsViewModel::selectedTradeChanged);
    QSignalSpy benchmark(&model, &BacktestResultsViewModel::comparisonBenchmarkChanged);
    model.setSelectedTrade(Trade{});
    model.setComparisonBenchmark(BenchmarkType::qqq);
    EXPECT_TRUE(model.selectedTrade());
    EXPECT_EQ(model.comparisonBenchmark(), BenchmarkType::qqq);
    // One setter call sends one signal, and neither setter sets off the other's.
    EXPECT_EQ(trade.count(), 1);
    EXPECT_EQ(benchmark.count(), 1);
}

} // namespace
