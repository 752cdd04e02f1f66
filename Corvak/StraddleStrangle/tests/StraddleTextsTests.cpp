/*
 * Checks the strings, optional figures and card layouts that StraddleTexts builds from quotes,
 * trades and backtest results. Many tests are tables: a row pairs inputs with the exact text
 * expected, and a loop feeds the rows to one function. The tests share no data, only the fixture's
 * United States English locale, set before each one so that grouping commas and month names don't
 * depend on the machine. No test reads the system clock; instants are fixed epoch values or
 * calendar dates. A figure that can't be given is expected as an empty optional or as the dash,
 * depending on the function.
 */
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
    // The default locale is process-wide and stays set after the test, so a test that needs
    // another one must set it after this has run. Without it a machine set to German could group
    // 12345 as "12.345" where the tests want "12,345".
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

// Returns, drawdowns and win rates come in as fractions: 0.1234 becomes 12.34 and reads "+12.3%",
// while a win rate of 0.333 is cut to whole percent, "33%". Zero gets the plus here, "+0.0%",
// unlike the result cards and the backtest board, which show "0.0%", so the two formats can't be
// merged.
TEST_F(StraddleTextsTest, SaveSummaryUsesFixedFormatsWithTheSignOnReturns) {
    struct Case {
        double totalReturn, sharpe, drawdown, winRate;
        std::int64_t trades;
        // In the order saveSummary returns its rows: return, Sharpe, drawdown, win rate, trades.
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
        // Fatal, because the loop below indexes c.values by the row count.
        ASSERT_EQ(rows.size(), c.values.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // Only the value is compared; the label just names the failing row, so renaming a
            // label doesn't fail this test.
            EXPECT_EQ(rows[k].second, QString::fromUtf8(c.values[k])) << rows[k].first.toStdString();
        }
    }
}

// Debit and credit are dollars for the whole position, while the combined mark is per share. With
// 10 contracts of 100 shares the debit is (4.2 + 3.8) x 1000 = 8000 and the credit (4.0 + 3.6) x
// 1000 = 7600; the mark is 4.1 + 3.7 = 7.8.
TEST_F(StraddleTextsTest, LiveFiguresNeedBothLegsAboveZero) {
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
    // A fraction of the underlying price, not a percentage: 7.8 / 250 = 0.0312.
    EXPECT_DOUBLE_EQ(*figures.breakEvenMove, 7.8 / 250);

    // A bid of zero (a closed market) and a missing ask are no price; the
    // missing put mark falls back to the chain's mark of the put contract.
    quote.putBid = 0;
    quote.putAsk.reset();
    quote.putMark.reset();
    SchwabKit::SchwabOptionContract put;
    put.mark = 3.5;
    quote.putContract = put;
    quote.underlyingPrice = 0;
    // Each figure drops out on its own. The lost ask takes the debit and the zero bid takes the
    // credit, yet the mark survives as 4.1 + 3.5 = 7.6. The break-even move would divide by the
    // underlying price, so a price of zero leaves it empty although the combined mark is known.
    const auto partial = StraddleTexts::liveFigures(quote, 10);
    EXPECT_FALSE(partial.debitAtAsk);
    EXPECT_FALSE(partial.creditAtBid);
    ASSERT_TRUE(partial.combinedMark);
    EXPECT_DOUBLE_EQ(*partial.combinedMark, 7.6);
    EXPECT_FALSE(partial.breakEvenMove) << "no underlying price, no break-even move";
}

// One quote is made to reach many branches at once: a strangle with two strikes, a call contract
// but no put contract, and a put bid of zero beside a usable put ask and mark.
TEST_F(StraddleTextsTest, TheQuoteBoardShowsEveryWidgetInOrderWithItsTexts) {
    using Kind = StraddleTexts::BoardCard::Kind;
    using PeloxPatternKit::WidgetBrick;
    StraddleKit::StraddleConfig config;
    config.mode = StraddleKit::StraddleMode::strangle;
    config.contractsPerLeg = 2;
    // The configured 30 days show up only in the strikes card's hint; the expiry card counts the
    // quote's own 7 days.
    config.dteAtEntry = 30;
    SchwabKit::SchwabOptionContract call;
    call.symbol = "SPY   250321C00252500";
    StraddleLiveQuote quote;
    quote.symbol = QStringLiteral("SPY");
    quote.underlyingPrice = 250;
    quote.callContract = call;
    quote.callStrike = 252.5;
    quote.putStrike = 250;
    // The ":7" behind the date must not reach the screen: both the expiry card and the call card's
    // hint read "Mar 21, 2025".
    quote.expirationDate = QStringLiteral("2025-03-21:7");
    quote.daysToExpiration = 7;
    quote.callBid = 4.0;
    quote.callAsk = 4.2;
    quote.callMark = 4.1;
    // This zero accounts for two dashes below: the put card's bid and the cost card's credit,
    // which needs both bids.
    quote.putBid = 0;
    quote.putAsk = 3.8;
    quote.putMark = 3.9;

    struct Expected {
        const char* name;
        Kind kind;
        WidgetBrick brick;
        std::vector<std::pair<const char*, const char*>> figures;  // metric: {value, unit}
        const char* detailOrHint;
    };
    // The worked figures: the debit is (4.2 + 3.8) x 100 x 2 = $1,600, the combined mark 4.1 + 3.9
    // = $8.00, and the break-even move 8 / 250 = 3.2%. The put card still shows its streamed
    // prices without a contract; only its hint says that none was found.
    const std::vector<Expected> expected{
        {"straddleUnderlyingCard", Kind::metric, WidgetBrick::regular, {{"$250.00", "SPY last price"}},
         "Strangle · 2 per leg"},
        {"straddleExpiryCard", Kind::metric, WidgetBrick::regular, {{"7", "days to expiry"}}, "Expires Mar 21, 2025"},
        {"straddleStrikesCard", Kind::summary, WidgetBrick::regular,
         {{"Call strike", "$252.5"}, {"Put strike", "$250"}, {"Contracts", "2"}}, "Strangle at the nearest 30-day expiry"},
        {"straddleCostCard", Kind::summary, WidgetBrick::regular, {{"Debit at ask", "$1,600"}, {"Credit at bid", "—"}},
         "Both legs, 2 contracts each"},
        {"straddleCallCard", Kind::summary, WidgetBrick::regular,
         {{"Call mark", "$4.10"}, {"Bid", "$4.00"}, {"Ask", "$4.20"}}, "SPY $252.5 Call \u00B7 Mar 21, 2025"},
        {"straddlePutCard", Kind::summary, WidgetBrick::regular, {{"Put mark", "$3.90"}, {"Bid", "—"}, {"Ask", "$3.80"}},
         "No put contract found"},
        {"straddleCombinedMarkCard", Kind::metric, WidgetBrick::regular, {{"$8.00", "combined mark"}},
         "±3.2% to break even"},
    };
    const auto cards = StraddleTexts::quoteBoard(quote, config);
    ASSERT_EQ(cards.size(), expected.size());
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const auto& card = cards[k];
        const auto& want = expected[k];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(card.name, QString::fromLatin1(want.name));
        EXPECT_EQ(card.kind, want.kind);
        EXPECT_EQ(card.brick, want.brick);
        // The pairs mean different things by kind: a metric card has one pair of value and unit, a
        // summary card a list of label and value. The last column is likewise the detail of a
        // metric and the hint of a summary.
        if (want.kind == Kind::metric) {
            EXPECT_EQ(card.value.value_or(StraddleTexts::dash), QString::fromUtf8(want.figures[0].first));
            EXPECT_EQ(card.unit, QString::fromUtf8(want.figures[0].second));
            EXPECT_EQ(card.detail, QString::fromUtf8(want.detailOrHint));
        } else {
            ASSERT_EQ(card.stats.size(), want.figures.size());
            for (std::size_t f = 0; f < want.figures.size(); ++f) {
                EXPECT_EQ(card.stats[f].first, QString::fromUtf8(want.figures[f].first));
                EXPECT_EQ(card.stats[f].second, QString::fromUtf8(want.figures[f].second));
            }
            EXPECT_EQ(card.hint, QString::fromUtf8(want.detailOrHint));
        }
    }
    // The spoken name is checked for the call card alone, at index 4, so it depends on the card
    // order verified above.
    EXPECT_EQ(cards[4].accessibleName, QStringLiteral("Call contract. Mark $4.10, bid $4.00, ask $4.20"));

    // Without a contract on either leg: only the first three, with no expiry.
    quote.callContract.reset();
    // The put contract was not set to begin with, so clearing the call leaves no leg. The quote
    // still holds its expiration date and 7 days, yet the expiry card must stay empty: what counts
    // is whether a contract is there, not leftover fields.
    const auto bare = StraddleTexts::quoteBoard(quote, config);
    ASSERT_EQ(bare.size(), 3u);
    EXPECT_FALSE(bare[1].value);
    EXPECT_EQ(bare[1].detail, QStringLiteral("No expiration found"));
    // Both marks needed for the combined mark.
    quote.callContract = call;
    quote.putMark.reset();
    // One contract is enough to bring back the full board. With the put mark gone and no put
    // contract whose mark could stand in, the last card has a call mark only and must not show it
    // as the combined one.
    const auto waiting = StraddleTexts::quoteBoard(quote, config);
    EXPECT_FALSE(waiting.back().value);
    EXPECT_EQ(waiting.back().detail, QStringLiteral("Waiting for both marks"));
}

// The status reads one state: live only in the market's session with a bid
// above a cent and every leg streaming live, so the chain's prices, a leg
// that stopped or a delayed quote never read "Live quotes active"; outside
// the session it says the market is closed and when the last quotes stood.
TEST_F(StraddleTextsTest, StreamStatusIsLiveOnlyInTheSessionWithABidAboveACentAndEveryLegStreamingLive) {
    using Level = StraddleTexts::StreamStatusLevel;
    // Only the bids matter to these cases; the other quote fields stay at their defaults.
    const auto quoteWith = [](std::optional<double> callBid, std::optional<double> putBid) {
        StraddleLiveQuote quote;
        quote.callBid = callBid;
        quote.putBid = putBid;
        return std::optional(quote);
    };
    // Friday June 14, 2024: 10:42:13 AM in New York, in the session.
    const auto open = Clock::fromEpochMilliseconds(1'718'376'133'000);
    // The same day at 8:00 AM, before the open; the Thursday's last item at
    // 3:59:58 PM; the Friday at 4:30 PM, after the close; the Saturday.
    const auto beforeOpen = Clock::fromEpochMilliseconds(1'718'366'400'000);
    const auto thursdayClose = Clock::fromEpochMilliseconds(1'718'308'798'000);
    const auto afterClose = Clock::fromEpochMilliseconds(1'718'397'000'000);
    // 11:00 AM in New York, an hour inside a weekday's session, so only the day of the week can
    // close the market here.
    const auto saturday = Clock::fromEpochMilliseconds(1'718'463'600'000);
    // The members are, in order: whether the leg streams, the time of its last quote, and whether
    // it is delayed. A streaming leg may have no time yet, as here.
    const Corvak::QuoteTime live{true, std::nullopt};
    const Corvak::QuoteTime loaded{false, open};
    const Corvak::QuoteTime delayed{true, std::nullopt, true};
    const Corvak::QuoteTime streamedYesterday{true, thursdayClose};
    // Equal to "loaded" in value; the second name tells the after-close case, where the leg
    // streamed earlier in the day and then stopped.
    const Corvak::QuoteTime stoppedToday{false, open};
    const Corvak::QuoteTime unknown{false, std::nullopt};
    struct Case {
        std::optional<QString> state;
        bool connected;
        std::optional<StraddleLiveQuote> quote;
        std::vector<Corvak::QuoteTime> legs;
        Clock::Instant now;
        Level level;
        const char* text;
    };
    const auto connected = std::optional(QStringLiteral("Connected"));
    // In the session, a missing connection comes first, then the bids, then the legs. Bids of 0.01
    // and none leave the line waiting, as a cent itself is not above a cent; bids of 0.0 and 0.02
    // go live, so one leg's bid is enough. The legs are stricter: one that doesn't stream, or is
    // delayed, holds the level at waiting. When the market is closed, the latest time of the legs
    // is shown, as a clock time with seconds if it is from the same day as now, otherwise with its
    // date and without seconds.
    const Case cases[] = {
        {std::nullopt, false, quoteWith(2.0, 2.0), {live, live}, open, Level::offline, "Stream no service"},
        {QStringLiteral("Logging In"), false, quoteWith(2.0, 2.0), {live, live}, open, Level::offline,
         "Stream logging in"},
        {QStringLiteral("Disconnected"), false, quoteWith(2.0, 2.0), {loaded, loaded}, open, Level::offline,
         "Stream disconnected · Quotes as of 10:42:13 AM ET"},
        {connected, true, std::nullopt, {}, open, Level::waiting, "Connected, waiting for quotes"},
        {connected, true, quoteWith(0.01, std::nullopt), {live, live}, open, Level::waiting,
         "Connected, waiting for quotes"},
        {connected, true, quoteWith(0.0, 0.02), {live, live}, open, Level::live, "Live quotes active"},
        // The chain's bids, which do not stream.
        {connected, true, quoteWith(2.0, 2.0), {loaded, loaded}, open, Level::waiting,
         "Connected, waiting for quotes · Quotes as of 10:42:13 AM ET"},
        {connected, true, quoteWith(2.0, 2.0), {live, loaded}, open, Level::waiting,
         "Connected, waiting for quotes · Quotes as of 10:42:13 AM ET"},
        {connected, true, quoteWith(2.0, 2.0), {live, unknown}, open, Level::waiting,
         "Connected, waiting for quotes · Quotes not streaming"},
        {connected, true, quoteWith(2.0, 2.0), {live, delayed}, open, Level::waiting, "Delayed quotes active"},
        // Before the open both legs stream and bid, yet nothing trades: the
        // quotes are the last session's.
        {connected, true, quoteWith(2.0, 2.0), {streamedYesterday, streamedYesterday}, beforeOpen, Level::closed,
         "Market closed · last quotes as of Jun 13, 2024, 3:59 PM ET"},
        {connected, true, quoteWith(2.0, 2.0), {streamedYesterday, {false, beforeOpen}}, beforeOpen, Level::closed,
         "Market closed · last quotes as of 8:00:00 AM ET"},
        {connected, true, quoteWith(2.0, 2.0), {stoppedToday, {true, thursdayClose, true}}, afterClose, Level::closed,
         "Market closed · last delayed quotes as of 10:42:13 AM ET"},
        {connected, true, quoteWith(2.0, 2.0), {streamedYesterday, streamedYesterday}, saturday, Level::closed,
         "Market closed · last quotes as of Jun 13, 2024, 3:59 PM ET"},
        {connected, true, quoteWith(2.0, 2.0), {live, unknown}, beforeOpen, Level::closed,
         "Market closed · no quotes yet"},
    };
    for (const auto& c : cases) {
        // The instant is passed in, which is what lets one run cover the session, the hours around
        // it and the weekend.
        const auto status = StraddleTexts::streamStatus(c.state, c.connected, c.quote, c.legs, c.now);
        EXPECT_EQ(status.level, c.level) << c.text;
        EXPECT_EQ(status.text, QString::fromUtf8(c.text));
    }
}

// Whatever the stream, the legs and the hour, the one line never reads two
// states: an active stream never stands beside an age or "not streaming",
// and a closed market never reads live or waiting.
TEST_F(StraddleTextsTest, TheStatusLineNeverReadsTwoStates) {
    using Level = StraddleTexts::StreamStatusLevel;
    const auto open = Clock::fromEpochMilliseconds(1'718'376'133'000);
    const auto beforeOpen = Clock::fromEpochMilliseconds(1'718'366'400'000);
    // Six leg states: streaming without a time, with a time, and delayed; not streaming with a
    // time, without one, and delayed.
    const std::vector<Corvak::QuoteTime> times{
        {true, std::nullopt}, {true, open}, {true, open, true}, {false, open}, {false, std::nullopt}, {false, open, true}};
    StraddleLiveQuote quote;
    // Both bids lie well above a cent, so the bid rule can't hide a wrong mix of stream and leg
    // states behind "waiting".
    quote.callBid = 2.0;
    quote.putBid = 2.0;
    // Walks 2 instants x 2 connection states x 6 call states x 6 put states x 2 leg counts = 288
    // status lines. The checks are rules on the wording, not full texts, so a new phrase passes as
    // long as it keeps to them.
    for (const auto now : {open, beforeOpen}) {
        for (const bool isConnected : {true, false}) {
            for (const auto& call : times) {
                for (const auto& put : times) {
                    for (const auto& legs : {std::vector{call, put}, std::vector{call}}) {
                        const auto status = StraddleTexts::streamStatus(
                            isConnected ? QStringLiteral("Connected") : QStringLiteral("Disconnected"), isConnected,
                            quote, legs, now);
                        const QString& text = status.text;
                        // Matches the live and the delayed wording alike; neither may carry an
                        // addition behind the dot.
                        if (text.contains(QStringLiteral("active"))) {
                            EXPECT_FALSE(text.contains(QStringLiteral(" · "))) << text.toStdString();
                        }
                        // The closed wording is asked for only while connected. A disconnected
                        // stream before the open is held to the other two rules alone.
                        if (now == beforeOpen && isConnected) {
                            EXPECT_EQ(status.level, Level::closed) << text.toStdString();
                            EXPECT_TRUE(text.startsWith(QStringLiteral("Market closed"))) << text.toStdString();
                            EXPECT_FALSE(text.contains(QStringLiteral("waiting"))) << text.toStdString();
                        }
                        // One separator at most: a state and a single addition to it.
                        EXPECT_LE(text.count(QStringLiteral(" · ")), 1) << text.toStdString();
                    }
                }
            }
        }
    }
}

// This text explains prices that may be old, so it is empty when there are no legs or when all of
// them stream, even if one streams delayed. As soon as one leg doesn't stream, the latest time
// among all legs is given, whichever leg it belongs to.
TEST_F(StraddleTextsTest, TheLegsAgeGivesTheLatestTimeUnlessEveryLegStreams) {
    // 14:42:13 UTC, 10:42:13 in New York in June.
    const auto early = Clock::fromEpochMilliseconds(1'718'376'133'000);
    const auto later = early + std::chrono::seconds(5);
    // In the fourth case the later time is the streaming leg's: 10:42:13 plus 5 seconds reads
    // "10:42:18" although the other leg stopped earlier. A leg without a time is passed over if
    // the other has one; with no time at all the text falls back to "Quotes not streaming".
    const struct {
        std::vector<Corvak::QuoteTime> legs;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{{true, early}, {true, later}}, ""},
        {{{true, early, true}, {true, later}}, ""},
        {{{true, later}, {false, early}}, "Quotes as of 10:42:18 AM ET"},
        {{{false, early}, {false, std::nullopt}}, "Quotes as of 10:42:13 AM ET"},
        {{{false, early, true}}, "Quotes delayed, as of 10:42:13 AM ET"},
        {{{false, std::nullopt}}, "Quotes not streaming"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StraddleTexts::legsAgeText(c.legs), QString::fromUtf8(c.text)) << c.text;
    }
}

TEST_F(StraddleTextsTest, QuotePricesShowOnlyWhenAboveZero) {
    const std::pair<std::optional<double>, const char*> cases[] = {
        {4.1, "$4.10"}, {0.01, "$0.01"}, {0.0, "—"}, {-1.0, "—"}, {std::nullopt, "—"},
    };
    for (const auto& [value, text] : cases) {
        // The -99 only stands in for an empty optional in the failure message; it is not an input.
        EXPECT_EQ(StraddleTexts::quotePriceText(value), QString::fromUtf8(text)) << value.value_or(-99);
    }
}

// The date may have a suffix, a leading colon or a time behind it. ":2025-03-21:7" has nothing
// before its first colon, yet still gives Mar 21, 2025. Text that holds no real date comes back
// unchanged rather than empty or corrected: February 30 does not roll over into March, and the
// one-digit day in "2025-07-1T20:00" is not accepted.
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

// The spread is relative to the midpoint: bid 1.9 and ask 2.1 differ by 0.2 around 2.0, which
// gives 0.1. A zero, negative or missing side gives no spread, and neither does a leg without a
// contract, even with two good prices.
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
        // Fatal, so the expected value is read below only if it exists.
        ASSERT_EQ(spread.has_value(), c.spread.has_value()) << c.bid.value_or(-1) << " " << c.ask.value_or(-1);
        if (spread) {
            EXPECT_NEAR(*spread, *c.spread, 1e-12);
        }
    }
}

// The grid mixes two sources: most details come from the chain's contracts, while a streamed price
// in the quote goes before the chain's. The put leaves delta, volatility, open interest and volume
// unset to check that unset values give dashes, not zeros.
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

    // The call streams; the put's prices stand as of 10:42:13 in New York.
    const auto putTime = Clock::fromEpochMilliseconds(
        QDateTime::fromString(QStringLiteral("2024-06-14T14:42:13Z"), Qt::ISODate).toMSecsSinceEpoch());
    // The call's time comes first, then the put's. Both hold the same instant, so the "Live" and
    // "10:42:13 AM ET" in the last row differ only through the streaming flag.
    const auto rows = StraddleTexts::contractGrid(quote, Corvak::QuoteTime{true, putTime},
                                                  Corvak::QuoteTime{false, putTime});
    // The call's spread uses the streamed bid with the chain's ask: (4.1 - 3.9) / 4.0 = 5.0%. The
    // put has chain prices only: (3.2 - 3.0) / 3.1 = 6.45%, shown as 6.5%. Strikes have two
    // decimals here, unlike the quote board's "$252.5".
    const std::vector<std::tuple<const char*, const char*, const char*>> expected = {
        {"Last", "$4.05", "—"},
        {"Strike", "$252.50", "$250.00"},
        {"Delta", "0.512", "—"},
        {"Implied volatility", "25.3%", "—"},
        {"Open interest", "12,345", "—"},
        {"Volume", "987", "—"},
        {"Spread", "5.0%", "6.5%"},
        {"Quote", "Live", "10:42:13 AM ET"},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto& [label, callText, putText] = expected[k];
        EXPECT_EQ(rows[k].label, QString::fromUtf8(label));
        EXPECT_EQ(rows[k].call.value_or(StraddleTexts::dash), QString::fromUtf8(callText)) << label;
        EXPECT_EQ(rows[k].put.value_or(StraddleTexts::dash), QString::fromUtf8(putText)) << label;
    }
    // Where the grid shows a dash, the spoken text says "not available".
    EXPECT_EQ(StraddleTexts::contractGridAccessibleValue(rows[0]), QStringLiteral("Call $4.05, put not available"));

    // Without a put contract the column is empty, even where the quote holds prices.
    quote.putContract.reset();
    quote.putBid = 3.0;
    quote.putAsk = 3.2;
    // Called without leg times, which are optional. The streamed put prices just set would be
    // enough for a spread, so this fails if any row looks at prices before it looks for the
    // contract.
    for (const auto& row : StraddleTexts::contractGrid(quote)) {
        EXPECT_FALSE(row.put.has_value()) << row.label.toStdString();
    }
}

// Amounts are rounded to whole dollars, so -45.6 reads "-$46". Zero has neither sign nor colour.
TEST_F(StraddleTextsTest, TradePnLCarriesItsSignAndTone) {
    using LiveSimStudioKit::MarketTone;
    const std::tuple<double, const char*, MarketTone> cases[] = {
        {120.4, "+$120", MarketTone::bullish},
        {-45.6, "-$46", MarketTone::bearish},
        {0, "$0", MarketTone::neutral},
        {std::numeric_limits<double>::quiet_NaN(), "", MarketTone::neutral},
    };
    for (const auto& [value, text, tone] : cases) {
        // An empty text marks the NaN case, where only the tone is pinned down: NaN is neither
        // above nor below zero and must come out neutral.
        if (*text) {
            EXPECT_EQ(StraddleTexts::pnlText(value), QString::fromUtf8(text)) << value;
        }
        EXPECT_EQ(StraddleTexts::pnlTone(value), tone) << value;
    }
}

TEST_F(StraddleTextsTest, TradeOpensIntoBothLegsUnderTheirHeadings) {
    StraddleKit::StraddleTrade trade;
    // Noon in the machine's own time zone, which keeps the date some hours away from midnight on
    // either side.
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
    // The sum of the legs, 230 - 250. Each leg's result in turn is its premium change times 100:
    // (5.5 - 3.2) x 100 = 230 and (0.4 - 2.9) x 100 = -250.
    trade.totalPnL = -20;
    trade.peakSpot = 259;
    trade.troughSpot = 249.5;
    trade.holdingBars = 6;

    const auto summary = StraddleTexts::tradeSummary(trade);
    EXPECT_EQ(summary.entryDate, QStringLiteral("Mar 5, 2025"));
    EXPECT_EQ(summary.holding, QStringLiteral("6 bars"));
    EXPECT_EQ(summary.pnl, QStringLiteral("-$20"));
    EXPECT_EQ(summary.tone, LiveSimStudioKit::MarketTone::bearish);

    // The first column is the heading a line stands under; it is empty for lines about the trade
    // as a whole, which come before and after the two legs. Spot prices and premiums have two
    // decimals, so 250.125 reads "$250.13", while strikes drop needless zeros.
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
        // Only the profit lines may have a tone; one on a price or a reason would colour a line
        // that is neither gain nor loss.
        EXPECT_EQ(lines[k].tone.has_value(), lines[k].label == QStringLiteral("P&L")) << label;
    }
}

TEST_F(StraddleTextsTest, ResultCardsInOrderWithTheirHintsAndDashesWithoutTrades) {
    using PeloxPatternKit::WidgetBrick;
    using Figures = std::vector<std::pair<QString, QString>>;
    StraddleKit::StraddleMetrics traded;
    traded.totalReturn = 0.1234;
    traded.annualizedReturn = -0.05;
    traded.sharpeRatio = 1.234;
    traded.maxDrawdown = 0.1234;
    traded.finalEquity = 112340;
    traded.totalTrades = 12;
    traded.winRate = 0.5;
    // A profit factor of infinity is a real result and reads "∞"; it must not fall to the dash
    // that stands for no trades or for NaN.
    traded.profitFactor = std::numeric_limits<double>::infinity();
    traded.avgHoldingBars = 6.6;
    traded.callWinRate = 0.25;
    traded.putWinRate = 0.75;
    traded.avgCallPnL = 120;
    traded.avgPutPnL = -45;
    // Trades stay at zero and only the equity is set. Return, drawdown and Sharpe then still read
    // as zeros, while the figures that need a trade to mean anything, such as win rates and profit
    // factor, become dashes.
    StraddleKit::StraddleMetrics none;
    none.finalEquity = 100000;

    struct Case {
        StraddleKit::StraddleMetrics metrics;
        std::vector<Figures> figures;
        QStringList hints;
    };
    const Case cases[] = {
        {traded,
         {{{"Total return", "+12.3%"}, {"Annualized", "-5.0%"}, {"Sharpe", "1.23"}, {"Max drawdown", "12.3%"}},
          {{"Trades", "12"}, {"Win rate", "50%"}, {"Profit factor", "∞"}},
          {{"Call wins", "25%"}, {"Put wins", "75%"}}},
         {"Final equity $112,340", "Average hold 7 bars", "Average P&L: call +$120, put -$45"}},
        {none,
         {{{"Total return", "0.0%"}, {"Annualized", "0.0%"}, {"Sharpe", "0.00"}, {"Max drawdown", "0.0%"}},
          {{"Trades", "0"}, {"Win rate", "—"}, {"Profit factor", "—"}},
          {{"Call wins", "—"}, {"Put wins", "—"}}},
         {"Final equity $100,000", "No trades in this run", "No trades in this run"}},
    };
    for (const auto& c : cases) {
        // The second hint differs between the two cases, so it tells them apart in a failure.
        SCOPED_TRACE(c.hints[1].toStdString());
        const auto cards = StraddleTexts::resultCards(c.metrics);
        ASSERT_EQ(cards.size(), 3u);
        EXPECT_EQ(cards[0].brick, WidgetBrick::medium);
        EXPECT_EQ(cards[1].brick, WidgetBrick::regular);
        EXPECT_EQ(cards[2].brick, WidgetBrick::regular);
        for (std::size_t k = 0; k < cards.size(); ++k) {
            EXPECT_EQ(cards[k].stats, c.figures[k]);
            EXPECT_EQ(cards[k].hint, c.hints[static_cast<qsizetype>(k)]);
        }
    }
    EXPECT_EQ(StraddleTexts::profitFactorText(std::numeric_limits<double>::quiet_NaN()), StraddleTexts::dash);
    // A strike shows only the decimals it needs: none for 250, one for 252.5, two for 252.25.
    EXPECT_EQ(StraddleTexts::strikeText(250), QStringLiteral("$250"));
    EXPECT_EQ(StraddleTexts::strikeText(252.5), QStringLiteral("$252.5"));
    EXPECT_EQ(StraddleTexts::strikeText(252.25), QStringLiteral("$252.25"));
}

TEST_F(StraddleTextsTest, TheReturnsCardSaysThePeriodItsFiguresCover) {
    using namespace std::chrono;
    StraddleKit::StraddleBacktestResults results;
    EXPECT_EQ(StraddleTexts::periodText(results), QString()) << "no points, no period";
    // 03:00 UTC on 3 January 2024 is still 2 January in New York.
    for (const auto at : {sys_days{2024y / January / 3} + 3h, sys_days{2024y / June / 1} + 15h,
                          sys_days{2025y / June / 13} + 20h}) {
        StraddleKit::StraddleEquityPoint point;
        point.date = time_point_cast<Clock::Duration>(at);
        results.equityCurve.push_back(point);
    }
    const QString period = StraddleTexts::periodText(results);
    EXPECT_EQ(period, QStringLiteral("Jan 2, 2024 – Jun 13, 2025"));
    StraddleKit::StraddleMetrics metrics;
    metrics.finalEquity = 112340;
    // The period is added to the first card's hint behind a dot. Without it, as in the test above,
    // the hint is the final equity alone.
    EXPECT_EQ(StraddleTexts::resultCards(metrics, period).front().hint,
              QStringLiteral("Final equity $112,340 · Jan 2, 2024 – Jun 13, 2025"));
}

TEST_F(StraddleTextsTest, ThePeriodCoversEveryTradeFromItsEntryToItsLastLegsExit) {
    using namespace std::chrono;
    // 15:00 UTC is mid-morning in New York, so the day given here is also the day shown.
    const auto at = [](sys_days day) { return time_point_cast<Clock::Duration>(day + 15h); };
    StraddleKit::StraddleBacktestResults results;
    // The first trade opens on 19 January and closes on the 24th, where the
    // curve's first point stands; the last one's put leg outlives its call.
    StraddleKit::StraddleTrade first;
    first.entryDate = at(2022y / January / 19);
    first.callExitDate = at(2022y / January / 24);
    first.putExitDate = at(2022y / January / 21);
    StraddleKit::StraddleTrade last;
    last.entryDate = at(2022y / March / 1);
    last.callExitDate = at(2022y / March / 3);
    last.putExitDate = at(2022y / March / 8);
    results.trades = {first, last};
    for (const auto day : {2022y / January / 24, 2022y / March / 3}) {
        StraddleKit::StraddleEquityPoint point;
        point.date = at(day);
        results.equityCurve.push_back(point);
    }
    // The start is the earlier of the first entry (January 19) and the first curve point (January
    // 24); the end is the latest of the leg exits and the last point, here the put's exit on March
    // 8. Taking the curve alone would give January 24 to March 3.
    EXPECT_EQ(StraddleTexts::periodText(results), QStringLiteral("Jan 19, 2022 – Mar 8, 2022"));
    // Skipped bars before the first trade count from the first of them.
    StraddleKit::StraddleEquityPoint skipped;
    skipped.date = at(2022y / January / 14);
    results.equityCurve.insert(results.equityCurve.begin(), skipped);
    EXPECT_EQ(StraddleTexts::periodText(results), QStringLiteral("Jan 14, 2022 – Mar 8, 2022"));
    // A run saved before a leg open at the data's end was dated there: that
    // leg ran to the run's last bar.
    results.trades.back().putExitDate.reset();
    results.endDate = at(2022y / March / 10);
    // With the put's exit date gone, the latest dated exit is the call's on March 3; the end comes
    // from the run's end date, March 10.
    EXPECT_EQ(StraddleTexts::periodText(results), QStringLiteral("Jan 14, 2022 – Mar 10, 2022"));
}

TEST_F(StraddleTextsTest, TrendPointsThinLongCurvesAndAlwaysEndOnTheLastPoint) {
    const auto curveOf = [](std::size_t n) {
        std::vector<StraddleKit::StraddleEquityPoint> curve(n);
        for (std::size_t i = 0; i < n; ++i) {
            curve[i].date = Clock::Instant{} + std::chrono::days(i);
            // The equity encodes the index, so a point's value tells which curve point was kept:
            // 100238 is index 238.
            curve[i].equity = 100000 + static_cast<double>(i);
        }
        return curve;
    };
    // beforeLast: the equity of the last point but one (the curve's index).
    struct Case { std::size_t n, points; double beforeLast; };
    // The counts fit a step of n / 120 in whole numbers, at least 1, plus the last point if the
    // step misses it. For 239 the step is 1 and all points stay. For 240 it is 2: indexes 0 to 238
    // give 120 points, and 239 is added, 121 in all. For 359 the step lands on the last index,
    // 358, so nothing is added and 180 remain. For 360 the step is 3, giving 120 points plus the
    // last.
    const Case cases[] = {{0, 0, 0},          {1, 1, 100000},       {119, 119, 100117}, {120, 120, 100118},
                          {121, 121, 100119}, {239, 239, 100237},   {240, 121, 100238}, {250, 126, 100248},
                          {359, 180, 100356}, {360, 121, 100357}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const auto curve = curveOf(c.n);
        const auto points = StraddleTexts::makeTrendPoints(curve);
        ASSERT_EQ(points.size(), c.points);
        if (c.n == 0) {
            continue;
        }
        EXPECT_EQ(points.front().date, curve.front().date);
        EXPECT_EQ(points.back().date, curve.back().date);
        EXPECT_EQ(points.back().value, curve.back().equity);
        // A single point has none before it, so that case compares the point with itself.
        EXPECT_EQ(points[points.size() > 1 ? points.size() - 2 : 0].value,
                  points.size() > 1 ? c.beforeLast : curve.back().equity);
        // The longest result is a curve of 239 points kept whole; at 240 the step doubles and the
        // count falls.
        EXPECT_LE(points.size(), 239u);
    }
}

TEST_F(StraddleTextsTest, BacktestBoardShowsTheTrendAndRiskWithDashesWithoutTrades) {
    using PeloxPatternKit::WidgetTrendDirection;
    StraddleKit::StraddleBacktestResults results;
    results.symbol = "SPY";
    // A reference into results, so the later changes to m reach the next backtestCards call
    // without copying anything back.
    auto& m = results.metrics;
    m.totalTrades = 12;
    m.totalReturn = 0.1234;
    m.finalEquity = 112340.4;
    m.winRate = 0.583;
    m.maxDrawdown = 0.0456;
    m.sharpeRatio = 1.234;
    m.profitFactor = 1.8;
    const std::vector<PeloxPatternKit::WidgetTrendPoint> points = {{Clock::Instant{}, 1}, {Clock::Instant{} + std::chrono::days(1), 2}};
    auto cards = StraddleTexts::backtestCards(results, points);
    ASSERT_EQ(cards.size(), 2u);
    const auto& trend = cards[0];
    EXPECT_EQ(trend.kind, StraddleTexts::BoardCard::Kind::trend);
    EXPECT_EQ(trend.brick, PeloxPatternKit::WidgetBrick::medium);
    EXPECT_EQ(trend.value, "+12.3%");
    EXPECT_EQ(trend.unit, "total return");
    EXPECT_EQ(trend.change, "Final $112,340");
    EXPECT_EQ(trend.direction, WidgetTrendDirection::better);
    EXPECT_EQ(trend.detail, QString::fromUtf8("SPY \u00B7 12 trades"));
    // The points are passed through as given; thinning them is left to makeTrendPoints.
    EXPECT_EQ(trend.points, points);
    const auto& risk = cards[1];
    EXPECT_EQ(risk.kind, StraddleTexts::BoardCard::Kind::summary);
    EXPECT_EQ(risk.brick, PeloxPatternKit::WidgetBrick::regular);
    using Stats = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(risk.stats, (Stats{{"Win rate", "58%"}, {"Max drawdown", "4.6%"}, {"Sharpe", "1.23"}}));
    EXPECT_EQ(risk.hint, "Profit factor 1.80");

    // The win rate of 0.583 and the profit factor of 1.8 are left in place on purpose of the
    // check: with no trades the card must show the dash and its hint regardless, so the trade
    // count decides and not the figures.
    m.totalTrades = 0;
    m.totalReturn = 0;
    m.finalEquity = 100000;
    cards = StraddleTexts::backtestCards(results, {});
    EXPECT_EQ(cards[0].value, "0.0%");
    EXPECT_EQ(cards[0].direction, WidgetTrendDirection::flat);
    EXPECT_EQ(cards[0].detail, QString::fromUtf8("SPY \u00B7 0 trades"));
    EXPECT_EQ(cards[1].stats[0].second, StraddleTexts::dash);
    EXPECT_EQ(cards[1].hint, "No trades in this run");
    // The direction follows the sign of the total return: above zero is better, zero flat, below
    // zero worse. The trade count is still zero here and has no say in it.
    m.totalReturn = -0.05;
    EXPECT_EQ(StraddleTexts::backtestCards(results, {})[0].direction, WidgetTrendDirection::worse);
    EXPECT_EQ(StraddleTexts::noBacktestText("AAPL"), "Run a backtest on AAPL to see its return, risk and trades.");
}

} // namespace
} // namespace Corvak
