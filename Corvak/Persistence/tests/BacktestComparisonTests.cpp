// The run history's texts and comparison rules, apart from its widgets.
#include "Fixtures.h"

#include "Corvak/Persistence/BacktestComparison.h"
#include "Corvak/Persistence/BacktestRunRow.h"
#include "Corvak/Persistence/CorvakSchema.h"
#include "Corvak/Persistence/NumberFormatting.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace PersistenceTest;
using namespace Corvak;

class BacktestComparisonTests : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(m_previous); }

    QLocale m_previous;
};

TEST_F(BacktestComparisonTests, NumbersFormatAsTheHistoryShowsThem) {
    struct Case {
        QString actual;
        const char* expected;
    };
    const Case cases[] = {
        {formatSignedPercentOneDecimal(0.052), "+5.2%"},
        {formatSignedPercentOneDecimal(-0.031), "-3.1%"},
        {formatSignedPercentOneDecimal(0), "0.0%"},
        {formatSignedPercentOneDecimal(0.0004), "0.0%"},
        {formatSignedPercentOneDecimal(-0.0004), "0.0%"},
        {formatSignedPercentOneDecimal(0.001), "+0.1%"},
        {formatSignedPercentOneDecimal(-0.001), "-0.1%"},
        {formatPercentOneDecimal(0.123), "12.3%"},
        {formatPercentOneDecimal(0.08), "8.0%"},
        {formatNumberTwoDecimals(1.8), "1.80"},
        {formatNumberTwoDecimals(1234.5), "1,234.50"},
        {formatNumberTwoDecimals(-0.001), "0.00"},
        {formatProfitFactor(1.857), "1.86"},
        {formatProfitFactor(0), "0.00"},
        {formatProfitFactor(std::numeric_limits<double>::infinity()), "∞"},
        {formatPercentWhole(0.55), "55%"},
        {formatDollarsWhole(104250.4), "$104,250"},
        {formatWholeNumber(1234), "1234"},
        {formatRunDate(Clock::fromEpochMilliseconds(1'772'712'000'000)), "Mar 5, 2026"},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(testCase.actual.toStdString(), testCase.expected);
    }
}

TEST_F(BacktestComparisonTests, TheFormattersFollowTheCurrentLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatNumberTwoDecimals(1234.5).toStdString(), "1.234,50");
    EXPECT_EQ(formatSignedPercentOneDecimal(0.052).toStdString(), "+5,2\u00A0%");
}

TEST_F(BacktestComparisonTests, ARowMarksTheBetterValueOnlyWhenTheyDifferAndTheMetricHasADirection) {
    const BacktestRun tuned{.versionLabel = "Tuned"};
    const BacktestRun base{.versionLabel = "Base"};
    struct Case {
        const char* description;
        std::optional<bool> higherIsBetter;
        double a;
        double b;
        bool aBetter;
        bool bBetter;
    };
    const Case cases[] = {
        {"higher wins", true, 0.052, 0.031, true, false},
        {"higher wins on the right", true, 0.01, 0.02, false, true},
        {"lower wins", false, 0.08, 0.12, true, false},
        {"equal values", true, 0.05, 0.05, false, false},
        {"no direction", std::nullopt, 35, 41, false, false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        const auto row =
            compareRow(QStringLiteral("M"), testCase.higherIsBetter, formatPercentOneDecimal, tuned, base, testCase.a, testCase.b);
        EXPECT_EQ(row.aIsBetter, testCase.aBetter);
        EXPECT_EQ(row.bIsBetter, testCase.bBetter);
    }

    const auto spoken = compareRow(QStringLiteral("Total return"), true, formatSignedPercentOneDecimal, tuned, base,
                                   0.052, 0.031);
    EXPECT_EQ(spoken.accessibleValue.toStdString(), "Tuned +5.2%, Base +3.1%. Tuned is better");
    const auto even = compareRow(QStringLiteral("Total return"), true, formatSignedPercentOneDecimal, tuned, base,
                                 0.03, 0.03);
    EXPECT_EQ(even.accessibleValue.toStdString(), "Tuned +3.0%, Base +3.0%");

    const auto rows = compareRuns(tuned, base);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[2].label, QStringLiteral("Max drawdown"));
    EXPECT_EQ(rows[5].label, QStringLiteral("Trades"));
}

TEST_F(BacktestComparisonTests, ThePairIsTheTwoSelectedRunsInListOrder) {
    StorageFixture fixture;
    fixture.writeMainStore(4);
    ObjectStore::Configuration configuration;
    configuration.name = "CorvakData";
    configuration.url = fixture.mainStorePath().toStdString();
    auto container = ObjectStore::Container::open(SchemaV4::schema(), configuration);
    ASSERT_TRUE(container.has_value());
    auto runs = *container->mainContext().fetch(
        ObjectStore::FetchDescriptor<BacktestRun>().sortedBy(&BacktestRun::runDate, ObjectStore::SortOrder::reverse));
    ASSERT_EQ(runs.size(), 3u);
    const auto tuned = runs[0]->id;
    const auto base = runs[1]->id;
    const auto wide = runs[2]->id;
    const auto gone = ObjectStore::Uuid::random();
    const QString hint = QStringLiteral("Select two runs to compare them. Hold Ctrl to select more than one.");

    struct Case {
        const char* description;
        RunSelection selection;
        std::optional<std::pair<ObjectStore::Uuid, ObjectStore::Uuid>> pair;
    };
    const std::vector<Case> cases = {
        {"nothing selected", {}, std::nullopt},
        {"one selected", {base}, std::nullopt},
        {"two selected", {wide, tuned}, std::make_pair(tuned, wide)},
        {"three selected", {tuned, base, wide}, std::nullopt},
        {"one of two is gone", {base, gone}, std::nullopt},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        const auto pair = comparisonPair(runs, testCase.selection);
        ASSERT_EQ(pair.has_value(), testCase.pair.has_value());
        if (pair) {
            EXPECT_EQ(pair->first->id, testCase.pair->first) << "the higher run stands left";
            EXPECT_EQ(pair->second->id, testCase.pair->second);
            EXPECT_TRUE(comparisonHint(runs, testCase.selection).isEmpty());
        } else {
            EXPECT_EQ(comparisonHint(runs, testCase.selection), hint);
        }
    }
    const std::vector<BacktestRunRef> single{runs[0]};
    EXPECT_TRUE(comparisonHint(single, {}).isEmpty()) << "one run asks for nothing";
}

TEST_F(BacktestComparisonTests, TheSummaryLineJoinsFourFiguresWithMiddleDots) {
    const BacktestRun run{.sharpeRatio = 1.42, .maxDrawdown = 0.083, .winRate = 0.57, .totalTrades = 35};
    EXPECT_EQ(runSummaryLine(run).toStdString(), "Sharpe 1.42 \u00B7 Drawdown 8.3% \u00B7 Win 57% \u00B7 35 trades");
    EXPECT_EQ(toneOf(0.0), MarketTone::neutral);
    EXPECT_EQ(toneOf(std::nan("")), MarketTone::neutral);
    EXPECT_EQ(toneOf(-0.1), MarketTone::bearish);
    EXPECT_EQ(toneOf(0.1), MarketTone::bullish);
    // A toned figure is written in the theme's colours, which read on its grounds.
    EXPECT_EQ(toneStyle(0.1), PeloxComponents::ThemeTextStyle::success);
    EXPECT_EQ(toneStyle(-0.1), PeloxComponents::ThemeTextStyle::error);
    EXPECT_EQ(toneStyle(0.0), std::nullopt);
}

} // namespace
