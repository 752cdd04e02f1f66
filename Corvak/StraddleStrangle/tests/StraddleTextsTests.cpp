#include "Corvak/StraddleStrangle/StraddleTexts.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include <limits>
#include <tuple>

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

TEST_F(StraddleTextsTest, StreamStatusIsLiveOnlyWithABidAboveACent) {
    using Level = StraddleTexts::StreamStatusLevel;
    const auto quoteWith = [](std::optional<double> callBid, std::optional<double> putBid) {
        StraddleLiveQuote quote;
        quote.callBid = callBid;
        quote.putBid = putBid;
        return std::optional(quote);
    };
    struct Case {
        std::optional<QString> state;
        bool connected;
        std::optional<StraddleLiveQuote> quote;
        Level level;
        const char* text;
    };
    const Case cases[] = {
        {std::nullopt, false, quoteWith(2.0, 2.0), Level::offline, "Stream no service"},
        {QStringLiteral("Logging In"), false, quoteWith(2.0, 2.0), Level::offline, "Stream logging in"},
        {QStringLiteral("Connected"), true, std::nullopt, Level::waiting, "Connected, waiting for quotes"},
        {QStringLiteral("Connected"), true, quoteWith(0.01, std::nullopt), Level::waiting, "Connected, waiting for quotes"},
        {QStringLiteral("Connected"), true, quoteWith(0.0, 0.02), Level::live, "Live quotes active"},
    };
    for (const auto& c : cases) {
        const auto status = StraddleTexts::streamStatus(c.state, c.connected, c.quote);
        EXPECT_EQ(status.level, c.level) << c.text;
        EXPECT_EQ(status.text, QString::fromUtf8(c.text));
    }
}

TEST_F(StraddleTextsTest, QuotePricesShowOnlyWhenAboveZero) {
    const std::pair<std::optional<double>, const char*> cases[] = {
        {4.1, "$4.10"}, {0.01, "$0.01"}, {0.0, "—"}, {-1.0, "—"}, {std::nullopt, "—"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(StraddleTexts::quotePriceText(value), QString::fromUtf8(text)) << value.value_or(-99);
    }
}

TEST_F(StraddleTextsTest, ExpirationReadsTheDateBeforeTheFirstColonElseTheTextAsGiven) {
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-21", "Mar 21, 2025"},
        {"2025-03-21:7", "Mar 21, 2025"},
        {":2025-03-21:7", "Mar 21, 2025"},
        {"2025-02-30", "2025-02-30"},
        {"2025-07-18T20:00:00.000+00:00", "Jul 18, 2025"},
        {"2025-07-1T20:00", "2025-07-1T20:00"},
        {"N/A", "N/A"},
        {"", ""},
    };
    for (const auto& [given, shown] : cases) {
        EXPECT_EQ(StraddleTexts::expirationText(QString::fromUtf8(given)), QString::fromUtf8(shown)) << given;
    }
}

TEST_F(StraddleTextsTest, SpreadNeedsAContractAndPositiveBidAndAsk) {
    struct Case {
        bool contract;
        std::optional<double> bid, ask, spread;
    };
    const Case cases[] = {
        {true, 1.9, 2.1, 0.1},
        {true, 0.0, 0.2, std::nullopt},
        {true, 1.0, std::nullopt, std::nullopt},
        {true, 1.0, -1.0, std::nullopt},
        {false, 1.9, 2.1, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto spread = StraddleTexts::spread(c.contract, c.bid, c.ask);
        ASSERT_EQ(spread.has_value(), c.spread.has_value()) << c.bid.value_or(-1) << " " << c.ask.value_or(-1);
        if (spread) {
            EXPECT_NEAR(*spread, *c.spread, 1e-12);
        }
    }
}

TEST_F(StraddleTextsTest, ContractGridShowsEachLegsDetailsAndDashesWhatIsMissing) {
    SchwabKit::SchwabOptionContract call;
    call.last = 4.05;
    call.strikePrice = 252.5;
    call.delta = 0.51234;
    call.volatility = 25.3;
    call.openInterest = 12345;
    call.totalVolume = 987;
    call.bid = 9.0;  // the chain's bid; the streamed one below wins
    call.ask = 4.1;
    SchwabKit::SchwabOptionContract put;
    put.last = 0;  // a last of zero never traded today
    put.strikePrice = 250;
    put.bid = 3.0;
    put.ask = 3.2;
    StraddleLiveQuote quote;
    quote.callContract = call;
    quote.putContract = put;
    quote.callBid = 3.9;

    const auto rows = StraddleTexts::contractGrid(quote);
    const std::vector<std::tuple<const char*, const char*, const char*>> expected = {
        {"Last", "$4.05", "—"},
        {"Strike", "$252.50", "$250.00"},
        {"Delta", "0.512", "—"},
        {"Implied volatility", "25.3%", "—"},
        {"Open interest", "12,345", "—"},
        {"Volume", "987", "—"},
        {"Spread", "5.0%", "6.5%"},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto& [label, callText, putText] = expected[k];
        EXPECT_EQ(rows[k].label, QString::fromUtf8(label));
        EXPECT_EQ(rows[k].call.value_or(StraddleTexts::dash), QString::fromUtf8(callText)) << label;
        EXPECT_EQ(rows[k].put.value_or(StraddleTexts::dash), QString::fromUtf8(putText)) << label;
    }
    EXPECT_EQ(StraddleTexts::contractGridAccessibleValue(rows[0]), QStringLiteral("Call $4.05, put not available"));

    // Without a put contract the column is empty, even where the quote holds prices.
    quote.putContract.reset();
    quote.putBid = 3.0;
    quote.putAsk = 3.2;
    for (const auto& row : StraddleTexts::contractGrid(quote)) {
        EXPECT_FALSE(row.put.has_value()) << row.label.toStdString();
    }
}

TEST_F(StraddleTextsTest, TradePnLCarriesItsSignAndTone) {
    using LiveSimStudioKit::MarketTone;
    const std::tuple<double, const char*, MarketTone> cases[] = {
        {120.4, "+$120", MarketTone::bullish},
        {-45.6, "-$46", MarketTone::bearish},
        {0, "$0", MarketTone::neutral},
        {std::numeric_limits<double>::quiet_NaN(), "", MarketTone::neutral},
    };
    for (const auto& [value, text, tone] : cases) {
        if (*text) {
            EXPECT_EQ(StraddleTexts::pnlText(value), QString::fromUtf8(text)) << value;
        }
        EXPECT_EQ(StraddleTexts::pnlTone(value), tone) << value;
    }
}

TEST_F(StraddleTextsTest, TradeOpensIntoBothLegsUnderTheirHeadings) {
    StraddleKit::StraddleTrade trade;
    trade.entryDate = Clock::fromEpochMilliseconds(QDateTime(QDate(2025, 3, 5), QTime(12, 0)).toMSecsSinceEpoch());
    trade.entrySpot = 250.125;
    trade.callStrike = 255;
    trade.putStrike = 245;
    trade.estimatedCallPremium = 3.2;
    trade.estimatedCallExitPremium = 5.5;
    trade.callExitSpot = 258.4;
    trade.callPnL = 230;
    trade.callExitReason = StraddleKit::ExitReason::trailFromPeak;
    trade.estimatedPutPremium = 2.9;
    trade.estimatedPutExitPremium = 0.4;
    trade.putExitSpot = 252;
    trade.putPnL = -250;
    trade.putExitReason = StraddleKit::ExitReason::invalidation;
    trade.totalPnL = -20;
    trade.peakSpot = 259;
    trade.troughSpot = 249.5;
    trade.holdingBars = 6;

    const auto summary = StraddleTexts::tradeSummary(trade);
    EXPECT_EQ(summary.entryDate, QStringLiteral("Mar 5, 2025"));
    EXPECT_EQ(summary.holding, QStringLiteral("6 bars"));
    EXPECT_EQ(summary.pnl, QStringLiteral("-$20"));
    EXPECT_EQ(summary.tone, LiveSimStudioKit::MarketTone::bearish);

    const std::vector<std::tuple<const char*, const char*, const char*>> expected = {
        {"", "Entry spot", "$250.13"},
        {"", "Call strike", "$255"},
        {"", "Put strike", "$245"},
        {"Call", "Entry bid", "$3.20"},
        {"Call", "Exit bid", "$5.50"},
        {"Call", "Exit spot", "$258.40"},
        {"Call", "P&L", "+$230"},
        {"Call", "Exit reason", "Trail from Peak"},
        {"Put", "Entry bid", "$2.90"},
        {"Put", "Exit bid", "$0.40"},
        {"Put", "Exit spot", "$252.00"},
        {"Put", "P&L", "-$250"},
        {"Put", "Exit reason", "Invalidation"},
        {"", "Peak / trough", "$259.00 / $249.50"},
        {"", "Holding", "6 bars"},
    };
    const auto lines = StraddleTexts::tradeDetail(trade);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const auto& [leg, label, value] = expected[k];
        EXPECT_EQ(lines[k].leg, QString::fromUtf8(leg)) << label;
        EXPECT_EQ(lines[k].label, QString::fromUtf8(label));
        EXPECT_EQ(lines[k].value, QString::fromUtf8(value)) << label;
        EXPECT_EQ(lines[k].tone.has_value(), lines[k].label == QStringLiteral("P&L")) << label;
    }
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
