#include "Corvak/StraddleStrangle/StraddleTexts.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>

namespace Corvak {
namespace {

class StraddleTextsTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

TEST_F(StraddleTextsTest, SaveSummaryUsesFixedFormatsWithTheSignOnReturns) {
    struct Case {
        double totalReturn, sharpe, drawdown, winRate;
        std::int64_t trades;
        std::vector<const char*> values;
    };
    const Case cases[] = {
        {0.1234, 1.5, 0.2, 0.5, 12, {"+12.3%", "1.50", "20.0%", "50%", "12"}},
        {-0.05, -0.25, 0.031, 0.333, 3, {"-5.0%", "-0.25", "3.1%", "33%", "3"}},
        {0, 0, 0, 0, 0, {"+0.0%", "0.00", "0.0%", "0%", "0"}},
    };
    for (const auto& c : cases) {
        StraddleKit::StraddleMetrics metrics;
        metrics.totalReturn = c.totalReturn;
        metrics.sharpeRatio = c.sharpe;
        metrics.maxDrawdown = c.drawdown;
        metrics.winRate = c.winRate;
        metrics.totalTrades = c.trades;
        const auto rows = StraddleTexts::saveSummary(metrics);
        ASSERT_EQ(rows.size(), c.values.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k].second, QString::fromUtf8(c.values[k])) << rows[k].first.toStdString();
        }
    }
}

TEST_F(StraddleTextsTest, LiveFiguresNeedBothLegs) {
    StraddleLiveQuote quote;
    quote.underlyingPrice = 250;
    quote.callBid = 4.0;
    quote.callAsk = 4.2;
    quote.callMark = 4.1;
    quote.putBid = 3.6;
    quote.putAsk = 3.8;
    quote.putMark = 3.7;
    const auto figures = StraddleTexts::liveFigures(quote, 10);
    EXPECT_DOUBLE_EQ(*figures.debitAtAsk, 8000);
    EXPECT_DOUBLE_EQ(*figures.creditAtBid, 7600);
    EXPECT_DOUBLE_EQ(*figures.combinedMark, 7.8);
    EXPECT_DOUBLE_EQ(*figures.breakEvenMove, 7.8 / 250);

    quote.putMark.reset();
    quote.putAsk.reset();
    quote.underlyingPrice = 0;
    const auto partial = StraddleTexts::liveFigures(quote, 10);
    EXPECT_FALSE(partial.debitAtAsk);
    EXPECT_FALSE(partial.combinedMark);
    EXPECT_FALSE(partial.breakEvenMove);
    EXPECT_TRUE(partial.creditAtBid);
}

TEST_F(StraddleTextsTest, ResultTilesShowDashesWithoutTradesAndInfinityForALosslessRun) {
    StraddleKit::StraddleMetrics none;
    none.finalEquity = 100000;
    for (const auto& tile : StraddleTexts::resultTiles(none)) {
        EXPECT_EQ(tile.value, StraddleTexts::dash) << tile.title.toStdString();
    }
    EXPECT_EQ(StraddleTexts::profitFactorText(std::numeric_limits<double>::infinity()), QStringLiteral("∞"));
    EXPECT_EQ(StraddleTexts::profitFactorText(std::numeric_limits<double>::quiet_NaN()), StraddleTexts::dash);
    EXPECT_EQ(StraddleTexts::profitFactorText(2), QStringLiteral("2.00"));
    EXPECT_EQ(StraddleTexts::priceText(std::nullopt), StraddleTexts::dash);
}

} // namespace
} // namespace Corvak
