/*
 * Checks the texts and classes shown for a recommendation, from the raw option symbol up to the
 * finished display. ParsedOptionSymbol supplies root, date, side and strike, OptionPickDisplay
 * adds the formatted quotes of one candidate, and RecommendationDisplay joins the best pick, its
 * score and the ranked alternates. Expected texts are compared literally, which is why the tests
 * run on a fixture with a fixed locale.
 */
#include "Corvak/OptionsPicker/RecommendationDisplay.h"

#include "UsEnglishLocale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Corvak::OptionPickDisplay;
using Corvak::ParsedOptionSymbol;
using Corvak::RecommendationDisplay;
using Corvak::ScoreTier;
using Corvak::SpreadQuality;
using OptionsExpressionKit::OptionContractCandidate;
using OptionsExpressionKit::OptionRecommendation;
using OptionsExpressionKit::ScoreBreakdown;

// Gives the suite its own name for TEST_F; the locale is set before each test and restored after
// it.
class RecommendationDisplayTests : public OptionsPickerTest::UsEnglishLocale {};

// The symbol varies while the numbers stay fixed, so symbol and fields can disagree: the strike
// field is 450 whatever the symbol says. Texts that show another strike therefore prove that it
// was read from the symbol. The spread of 0.087 lies in the moderate class.
OptionContractCandidate candidate(std::string symbol) {
    return OptionContractCandidate{.symbol = std::move(symbol), .bid = 1.1, .ask = 1.2, .mid = 1.15,
                                   .spreadPct = 0.087, .volume = 12'345, .openInterest = 950, .dte = 3,
                                   .strike = 450, .delta = -0.523};
}

// After trimming, the root fills six characters padded with blanks, then come six for the date as
// yymmdd, one for the side and eight for the strike in thousandths: 00452500 is 452.5.
TEST_F(RecommendationDisplayTests, OptionSymbolsReadByPosition) {
    struct Case {
        const char* symbol;
        const char* underlying;
        std::optional<QDate> expiration;
        const char* expirationString;
        bool isCall;
        double strike;
    };
    // A symbol that ends too early keeps the defaults, a call with strike 0 and no date.
    // Unreadable parts do not spoil the others: a bad date still leaves the strike 450, and a bad
    // strike still leaves the date.
    const Case cases[] = {
        {"SPY   250117C00450000", "SPY", QDate(2025, 1, 17), "Jan 17", true, 450},
        {"SPY   250117P00452500", "SPY", QDate(2025, 1, 17), "Jan 17", false, 452.5},
        // The call letter is compared case-sensitively.
        {"SPY   250117c00450000", "SPY", QDate(2025, 1, 17), "Jan 17", false, 450},
        {" \tQQQ   250321C00500000\t ", "QQQ", QDate(2025, 3, 21), "Mar 21", true, 500},
        {"GOOGL 250620C01800000", "GOOGL", QDate(2025, 6, 20), "Jun 20", true, 1800},
        // Too short for a date: only the root is read.
        {"SPY   2501", "SPY", std::nullopt, "", true, 0},
        {"SPY", "SPY", std::nullopt, "", true, 0},
        {"", "", std::nullopt, "", true, 0},
        // Date characters that are not digits stay as they are.
        {"SPY   25JAN7C00450000", "SPY", std::nullopt, "25JAN7", true, 450},
        {"SPY   250117Cxxxxxxxx", "SPY", QDate(2025, 1, 17), "Jan 17", true, 0},
    };
    for (const auto& c : cases) {
        const ParsedOptionSymbol parsed(QString::fromUtf8(c.symbol));
        EXPECT_EQ(parsed.underlying, c.underlying) << c.symbol;
        EXPECT_EQ(parsed.expiration, c.expiration) << c.symbol;
        EXPECT_EQ(parsed.expirationString, c.expirationString) << c.symbol;
        EXPECT_EQ(parsed.isCall, c.isCall) << c.symbol;
        EXPECT_DOUBLE_EQ(parsed.strike, c.strike) << c.symbol;
    }
    // The strike is written without needless decimals, and an unreadable one shows as $0.
    EXPECT_EQ(ParsedOptionSymbol("SPY   250117C00450000").contractLabel(), "SPY $450 Call");
    EXPECT_EQ(ParsedOptionSymbol("SPY   250117Pxxxxxxxx").contractLabel(), "SPY $0 Put");
}

TEST_F(RecommendationDisplayTests, SpreadAndScoreFallIntoTheirClasses) {
    // Each limit belongs to the class above it: 0.05 is already moderate and 0.10 already wide.
    // NaN compares false with every limit, so it has to end up in wide rather than pass as a good
    // spread.
    const std::pair<double, SpreadQuality> spreads[] = {
        {0.0, SpreadQuality::tight},       {0.0499, SpreadQuality::tight}, {0.05, SpreadQuality::moderate},
        {0.0999, SpreadQuality::moderate}, {0.10, SpreadQuality::wide},    {NAN, SpreadQuality::wide},
    };
    for (const auto& [fraction, expected] : spreads)
        EXPECT_EQ(Corvak::spreadQuality(fraction), expected) << fraction;

    struct ScoreCase {
        double total;
        double score;
        ScoreTier tier;
    };
    // The total is scaled by 100 and held within 0 to 100, so 1.3 gives 100 and -0.2 gives 0.
    // Tiers start at 70 and 40 without rounding up: 69.99 is still fair.
    const ScoreCase scores[] = {
        {0.7, 70, ScoreTier::strong}, {0.4, 40, ScoreTier::fair},   {0.3999, 39.99, ScoreTier::weak},
        {1.3, 100, ScoreTier::strong}, {-0.2, 0, ScoreTier::weak}, {0.6999, 69.99, ScoreTier::fair},
    };
    for (const auto& [total, score, tier] : scores) {
        const RecommendationDisplay display(OptionRecommendation{
            .best = candidate("SPY   250117C00450000"), .scoreBreakdown = ScoreBreakdown{.total = total}});
        // Stops the test before the dereference below if there is no score.
        ASSERT_TRUE(display.score) << total;
        EXPECT_NEAR(*display.score, score, 1e-9) << total;
        EXPECT_EQ(display.scoreTier, tier) << total;
    }
}

TEST_F(RecommendationDisplayTests, ContractTextsAndSummary) {
    // Covers the rounding of each text: 0.087 becomes 8.7%, -0.523 becomes -0.52 and 12,345
    // becomes 12.3K, while 950 stays below the shortened form.
    const OptionPickDisplay pick(candidate("SPY   250117P00450000"));
    EXPECT_EQ(pick.expiryText, "Jan 17 \u00B7 3 DTE");
    EXPECT_EQ(pick.bidText, "$1.10");
    EXPECT_EQ(pick.askText, "$1.20");
    EXPECT_EQ(pick.midText, "$1.15");
    EXPECT_EQ(pick.spreadText, "8.7%");
    EXPECT_EQ(pick.deltaText, "-0.52");
    EXPECT_EQ(pick.volumeText, "12.3K");
    EXPECT_EQ(pick.openInterestText, "950");
    EXPECT_EQ(pick.spreadQuality, SpreadQuality::moderate);
    EXPECT_EQ(pick.accessibilitySummary(),
              "SPY $450 Put, expires Jan 17 \u00B7 3 DTE. Bid $1.10, ask $1.20, mid $1.15. Spread 8.7%, moderate "
              "spread. Delta -0.52. Volume 12.3K, open interest 950.");
}

TEST_F(RecommendationDisplayTests, PlaceholderPickHasNoScore) {
    const RecommendationDisplay placeholder(
        OptionRecommendation{.best = OptionContractCandidate::placeholder(), .rationale = "No contract passed."});
    EXPECT_FALSE(placeholder.hasPick);
    EXPECT_FALSE(placeholder.score);
    EXPECT_FALSE(placeholder.scoreTier);
    EXPECT_EQ(placeholder.best.parsed.underlying, "N/A");
    // A missing expiration shows as a dash, while the day count is still written.
    EXPECT_EQ(placeholder.best.expiryText, "\u2014 \u00B7 0 DTE");
    EXPECT_EQ(placeholder.best.midText, "$0.00");
    EXPECT_EQ(placeholder.rationale, "No contract passed.");
    EXPECT_TRUE(placeholder.alternates.empty());
    EXPECT_TRUE(placeholder.alternateRows.empty());

    // Only the exact placeholder text means "no pick"; a good candidate
    // without a breakdown still has no score.
    const RecommendationDisplay named(OptionRecommendation{.best = candidate("N/A SPY")});
    // The symbol begins with the placeholder's text but is not equal to it, so a prefix comparison
    // would fail here.
    EXPECT_TRUE(named.hasPick);
    EXPECT_FALSE(named.score);
}

TEST_F(RecommendationDisplayTests, AlternatesBecomeRankedRows) {
    OptionRecommendation recommendation{.best = candidate("SPY   250117C00450000")};
    for (const char* symbol : {"SPY   250117C00451000", "SPY   250117C00452500", "SPY   250124P00449000"})
        recommendation.alternates.push_back(candidate(symbol));
    const RecommendationDisplay display(recommendation);

    // The sizes are asserted first because the lines below index into both lists.
    ASSERT_EQ(display.alternates.size(), 3u);
    ASSERT_EQ(display.alternateRows.size(), 3u);
    EXPECT_EQ(display.alternates[1].parsed.strike, 452.5);
    const auto& first = display.alternateRows[0];
    EXPECT_EQ(first.id, "SPY   250117C00451000");
    EXPECT_EQ(first.title, "$451 Call \u00B7 Jan 17");
    EXPECT_EQ(first.detail, "Delta -0.52 \u00B7 8.7% spread");
    // Ranks start at 2 since the best pick holds the first place; the row at index 2 therefore
    // shows 4.
    EXPECT_EQ(first.symbol, "2.circle");
    EXPECT_EQ(first.trailing, "$1.15 mid");
    EXPECT_FALSE(first.marker);
    EXPECT_EQ(display.alternateRows[1].title, "$452.5 Call \u00B7 Jan 17");
    EXPECT_EQ(display.alternateRows[2].title, "$449 Put \u00B7 Jan 24");
    EXPECT_EQ(display.alternateRows[2].symbol, "4.circle");

    // Equal recommendations give equal displays; a changed alternate does not.
    EXPECT_EQ(RecommendationDisplay(recommendation), display);
    // The mid moves from 1.15 to 2 in the last alternate only, so equality must reach into every
    // row.
    recommendation.alternates[2].mid = 2;
    EXPECT_NE(RecommendationDisplay(recommendation), display);
}

} // namespace
