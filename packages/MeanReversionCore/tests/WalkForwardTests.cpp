// Walk-forward windows against a table: which calendar years each window
// covers, its label and in-sample flag, gaps in the data, windows too short
// for the index, and the bounds on the window and the step.
#include "KitFixtures.h"

#include "MeanReversionCore/backtest/BacktestEngine.h"
#include "MeanReversionCore/backtest/WalkForwardAnalyzer.h"
#include "platform/Coding/CivilTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace MeanReversionCore;
using Result = WalkForwardAnalyzer::WalkForwardResult;

// One candle a day over the given years, on a wave that crosses its mean often.
std::vector<Candle> dailyCandles(std::int64_t firstYear, std::int64_t lastYear, int stride = 1) {
    std::vector<Candle> candles;
    const auto start = Coding::CivilTime{firstYear, 1, 1}.toInstant().value();
    // The first instant after the last year is the exclusive end, so 31 December of the last year
    // is still covered.
    const auto end = Coding::CivilTime{lastYear + 1, 1, 1}.toInstant().value();
    int index = 0;
    // The index counts candles and not days, so a larger stride thins out the dates but leaves the
    // wave per candle unchanged.
    for (auto at = start; at < end; at += std::chrono::days(stride), ++index) {
        // A slow wave of about 27 candles with a quick one of about 4 on top. The amplitudes add
        // up to 8, so closes stay between 92 and 108 and are always positive.
        const double close = 100 + 6 * std::sin(index * 0.23) + 2 * std::sin(index * 1.7);
        candles.push_back(Candle::make(Clock::toEpochMilliseconds(at), close, close + 1, close - 1, close, 1000));
    }
    return candles;
}

std::vector<Candle> joined(std::vector<Candle> first, const std::vector<Candle>& second) {
    // Nothing is sorted here, so the first series must end before the second begins for the result
    // to be in date order.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class WalkForwardTests : public testing::Test {
protected:
    std::vector<Result> analyze(const std::vector<Candle>& candles, std::int64_t windowYears = 3,
                                std::int64_t stepYears = 1) {
        const WalkForwardAnalyzer analyzer(time.context());
        auto results = analyzer.analyze(candles, "SPY", windowYears, stepYears,
                                        MeanReversionIndex::Configuration::sensitivePreset(),
                                        BacktestConfiguration::aggressivePreset());
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // be used in a method that returns a list. After a failure the caller gets an empty list.
        EXPECT_TRUE(results);
        return results ? *results : std::vector<Result>{};
    }

    KitFixtures::UtcContext time;
};

// A window is produced only while its end year lies before the last year of the data. With candles
// up to 2024 the last start is 2021, giving 2021-2023, and 2022-2024 does not appear.
TEST_F(WalkForwardTests, ThreeYearWindowsSteppingOneLeaveOutTheLastYear) {
    const auto results = analyze(dailyCandles(2015, 2024));
    struct Row {
        const char* period;
        std::int64_t start, end;
        bool inSample;
    };
    const Row table[] = {{"2015-2017", 2015, 2017, true},  {"2016-2018", 2016, 2018, true},
                         {"2017-2019", 2017, 2019, false}, {"2018-2020", 2018, 2020, false},
                         {"2019-2021", 2019, 2021, false}, {"2020-2022", 2020, 2022, false},
                         {"2021-2023", 2021, 2023, false}};
    // Must come before the loop, which uses the index of a result to read the table.
    ASSERT_EQ(results.size(), std::size(table));
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(table[i].period);
        EXPECT_EQ(results[i].period, table[i].period);
        EXPECT_EQ(results[i].startYear, table[i].start);
        EXPECT_EQ(results[i].endYear, table[i].end);
        EXPECT_EQ(results[i].isInSample, table[i].inSample);
        EXPECT_GT(results[i].metrics.totalTrades, 0);
    }
}

// The data gives two windows, 2015-2017 and 2016-2018. The second is compared with an engine run
// on just its own candles, so equity, open positions or index history carried over from 2015 would
// show up as a difference.
TEST_F(WalkForwardTests, EachWindowIsAFreshBacktestOfItsYears) {
    const auto candles = dailyCandles(2015, 2019);
    const auto results = analyze(candles);
    ASSERT_EQ(results.size(), 2u);
    std::vector<Candle> window;
    for (const auto& candle : candles) {
        const auto year = Calendar::utc().year(candle.date());
        if (year >= 2016 && year <= 2018) {
            window.push_back(candle);
        }
    }
    const BacktestEngine engine(MeanReversionIndex::Configuration::sensitivePreset(),
                                BacktestConfiguration::aggressivePreset(), time.context());
    const auto direct = engine.run(window, "SPY").metrics;
    EXPECT_EQ(results[1].metrics.totalTrades, direct.totalTrades);
    EXPECT_DOUBLE_EQ(results[1].metrics.finalEquity, direct.finalEquity);
    EXPECT_DOUBLE_EQ(results[1].metrics.sharpeRatio, direct.sharpeRatio);
}

TEST_F(WalkForwardTests, WindowsWithoutCandlesAreSkipped) {
    // The years 2012 to 2015 have no candles. Only 2012-2014 and 2013-2015 fall wholly in that gap
    // and are dropped. 2011-2013 and 2014-2016 each still touch one year of data and are kept.
    const auto results = analyze(joined(dailyCandles(2010, 2011), dailyCandles(2016, 2020)));
    std::vector<std::string> periods;
    for (const auto& result : results) {
        periods.push_back(result.period);
    }
    EXPECT_EQ(periods, (std::vector<std::string>{"2010-2012", "2011-2013", "2014-2016", "2015-2017", "2016-2018",
                                                 "2017-2019"}));
}

TEST_F(WalkForwardTests, AWindowTooShortForTheIndexHasEmptyMetrics) {
    // A stride of 73 days leaves five candles in 2010. That window is still reported, with the
    // starting capital and no trades, and is not dropped like a window without candles.
    const auto results = analyze(joined(dailyCandles(2010, 2010, 73), dailyCandles(2011, 2012)), 1);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].period, "2010-2010");
    EXPECT_EQ(results[0].metrics.totalTrades, 0);
    EXPECT_EQ(results[0].metrics.finalEquity, 100'000);
    EXPECT_EQ(results[0].metrics.growthOf100, 100);
    EXPECT_GT(results[1].metrics.totalTrades, 0);
}

TEST_F(WalkForwardTests, TooLittleDataGivesNoWindows) {
    EXPECT_TRUE(analyze({}).empty());
    // Three full years are not enough for a three-year window, since it would end in the last
    // year. One more year gives exactly one window.
    EXPECT_TRUE(analyze(dailyCandles(2020, 2022)).empty());
    EXPECT_EQ(analyze(dailyCandles(2020, 2023)).size(), 1u);
    // A window length of zero or less is not an error and gives an empty list, unlike a step below
    // one.
    EXPECT_TRUE(analyze(dailyCandles(2020, 2023), 0).empty());
    EXPECT_TRUE(analyze(dailyCandles(2020, 2023), -4).empty());
}

TEST_F(WalkForwardTests, AStepBelowOneYearIsRejected) {
    const WalkForwardAnalyzer analyzer(time.context());
    for (const std::int64_t step : {0, -1}) {
        const auto results = analyzer.analyze(dailyCandles(2015, 2020), "SPY", 3, step, {}, {});
        ASSERT_FALSE(results);
        // The message is compared word for word, so a change of its text has to be made here too.
        EXPECT_EQ(results.error().message, "The walk-forward step must be at least one year.");
    }
    // Starts at 2015, 2018 and 2021, so the windows touch without overlapping.
    EXPECT_EQ(analyze(dailyCandles(2015, 2024), 3, 3).size(), 3u);
}

// Both ends are inclusive and the whole window must lie inside: a start of 2000 and an end of 2018
// pass, while 1999 or 2019 at either end does not.
TEST(WalkForwardSampleTests, InSampleIsTheFixedRangeTwoThousandToTwentyEighteen) {
    EXPECT_FALSE(WalkForwardAnalyzer::isInSample(1999, 2001));
    EXPECT_TRUE(WalkForwardAnalyzer::isInSample(2000, 2002));
    EXPECT_TRUE(WalkForwardAnalyzer::isInSample(2016, 2018));
    EXPECT_FALSE(WalkForwardAnalyzer::isInSample(2017, 2019));
}

} // namespace
