// The configuration form's rules: symbol options, ticker entry, the quick
// ranges against the New York calendar, and the preset, stepper, speed and
// import texts.
#include "LiveSimStudioKit/ConfigurationFormRules.h"
#include "StudioFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace LiveSimStudioKit;
using StudioFixtures::calendar;
using StudioFixtures::ny;

// The whole list order matters here: a symbol that is not among the common ones goes in front, and
// the common ones follow it in their usual order.
TEST(ConfigurationFormRulesTest, AHandEnteredSymbolLeadsTheCommonOnes) {
    // "SPY" is already a common symbol, so the list keeps its 22 entries and the ticker is not
    // shown twice.
    const auto common = symbolOptions("SPY");
    // A fatal check, because front() and back() on an empty vector are undefined.
    ASSERT_EQ(common.size(), 22u);
    EXPECT_EQ(common.front(), "SPY");
    EXPECT_EQ(common.back(), "AMC");

    const auto entered = symbolOptions("IWM");
    // 22 common symbols plus the entered one; "SPY" moves from index 0 to index 1.
    ASSERT_EQ(entered.size(), 23u);
    EXPECT_EQ(entered[0], "IWM");
    EXPECT_EQ(entered[1], "SPY");
    // The match is exact: a lower-case common ticker is a symbol of its own.
    EXPECT_EQ(symbolOptions("spy").front(), "spy");
}

// A blank entry is an outcome of its own and carries no message, so the form can tell "nothing
// typed" from "typed something wrong". A refused entry carries the message but no symbol, and an
// accepted one the cleaned symbol but no message.
TEST(ConfigurationFormRulesTest, TickerEntryIsTrimmedUpperCasedAndChecked) {
    using Outcome = TickerEntry::Outcome;
    const std::string badCharacters = "A ticker uses only letters, digits, \".\", \"-\" and \"/\".";
    const std::string tooLong = "A ticker has at most 10 characters.";
    // Each entry holds the outcome, the symbol and the message. Ten characters pass and eleven are
    // refused, which fixes the limit as inclusive. Trimming touches the ends only: " iwm " becomes
    // "IWM", while the inner blank of "SP Y" is a bad character. The bytes before "TF" are a
    // non-ASCII letter in UTF-8, so letters outside ASCII are refused too.
    const std::pair<const char*, TickerEntry> cases[] = {
        {" iwm ", {Outcome::accepted, "IWM", {}}},
        {"\tbrk.b\n", {Outcome::accepted, "BRK.B", {}}},
        {"BF-B", {Outcome::accepted, "BF-B", {}}},
        {"btc/usd", {Outcome::accepted, "BTC/USD", {}}},
        {"ABCDEFGHIJ", {Outcome::accepted, "ABCDEFGHIJ", {}}},
        {"   ", {Outcome::blank, {}, {}}},
        {"", {Outcome::blank, {}, {}}},
        {"ABCDEFGHIJK", {Outcome::refused, {}, tooLong}},
        {"SP Y", {Outcome::refused, {}, badCharacters}},
        {"SPY;DROP", {Outcome::refused, {}, badCharacters}},
        {"\xC3\xA9TF", {Outcome::refused, {}, badCharacters}},
        {"$SPY", {Outcome::refused, {}, badCharacters}},
    };
    for (const auto& [text, expected] : cases) {
        // The typed text is printed on failure, since all cases share this one line.
        EXPECT_EQ(checkTickerEntry(text), expected) << text;
    }
}

// Names the type for the table below, where nested braces alone would be hard to read as an
// optional range.
TradingRange range(Clock::Instant start, Clock::Instant end) { return {start, end}; }

// The rules take the current moment as an argument, so each row fixes its own "now" in New York
// time and the result does not hang on the day the test is run.
TEST(ConfigurationFormRulesTest, QuickRangesPickSessionsAndNeverEndInTheFuture) {
    // Thursday 12 June 2025 and the days around it; Monday 19 May 2025 follows
    // an ordinary weekend, Monday 26 May is Memorial Day, Friday 28 November
    // closes early and Friday 3 July 2026 is the observed Independence Day.
    struct Case {
        const char* name;
        // The three rules share one signature, which lets a single table hold them all.
        QuickRange (*rule)(const MarketCalendar&, Clock::Instant);
        Clock::Instant now;
        // Either a range with an empty message, or no range and the reason for the user.
        QuickRange expected;
    };
    // These two texts separate a trading day before 9:30 from a day without any session.
    const auto notStarted = QuickRange{std::nullopt, "Today's session has not started yet."};
    const auto closed = QuickRange{std::nullopt, "The market is closed today."};
    // A range for today ends at the earlier of now and the close: 11:00 stays 11:00, 17:00 becomes
    // 16:00, and at exactly 9:30 start and end are equal, which still counts as a range. Yesterday
    // means the last finished session, so Thursday at 16:00 already gives Thursday itself. Last
    // week starts seven calendar days back, moved to the session before when that day has none: 2
    // June leads to 26 May, a holiday, and so to Friday 23 May.
    const Case cases[] = {
        {"today mid-session ends now", todayRange, ny(2025, 6, 12, 11, 0),
         {range(ny(2025, 6, 12, 9, 30), ny(2025, 6, 12, 11, 0)), {}}},
        {"today after the close ends at the close", todayRange, ny(2025, 6, 12, 17, 0),
         {range(ny(2025, 6, 12, 9, 30), ny(2025, 6, 12, 16, 0)), {}}},
        {"today at the open", todayRange, ny(2025, 6, 12, 9, 30),
         {range(ny(2025, 6, 12, 9, 30), ny(2025, 6, 12, 9, 30)), {}}},
        {"today before the open", todayRange, ny(2025, 6, 12, 8, 0), notStarted},
        {"today on a Saturday", todayRange, ny(2025, 6, 14, 11, 0), closed},
        {"today on a holiday", todayRange, ny(2026, 7, 3, 11, 0), closed},
        {"today on an early close", todayRange, ny(2025, 11, 28, 15, 0),
         {range(ny(2025, 11, 28, 9, 30), ny(2025, 11, 28, 13, 0)), {}}},
        {"yesterday during a session is the day before", yesterdayRange, ny(2025, 6, 12, 11, 0),
         {range(ny(2025, 6, 11, 9, 30), ny(2025, 6, 11, 16, 0)), {}}},
        {"yesterday before the open is the day before", yesterdayRange, ny(2025, 6, 12, 8, 0),
         {range(ny(2025, 6, 11, 9, 30), ny(2025, 6, 11, 16, 0)), {}}},
        {"yesterday after the close is the finished session", yesterdayRange, ny(2025, 6, 12, 16, 0),
         {range(ny(2025, 6, 12, 9, 30), ny(2025, 6, 12, 16, 0)), {}}},
        {"yesterday on a Monday morning is Friday", yesterdayRange, ny(2025, 5, 19, 10, 0),
         {range(ny(2025, 5, 16, 9, 30), ny(2025, 5, 16, 16, 0)), {}}},
        {"yesterday after a holiday skips it", yesterdayRange, ny(2025, 5, 27, 10, 0),
         {range(ny(2025, 5, 23, 9, 30), ny(2025, 5, 23, 16, 0)), {}}},
        {"last week on a Monday morning", lastWeekRange, ny(2025, 5, 19, 10, 0),
         {range(ny(2025, 5, 12, 9, 30), ny(2025, 5, 19, 10, 0)), {}}},
        {"a week after a holiday Monday starts the Friday before it", lastWeekRange, ny(2025, 6, 2, 10, 0),
         {range(ny(2025, 5, 23, 9, 30), ny(2025, 6, 2, 10, 0)), {}}},
        {"last week on a Saturday ends at Friday's close", lastWeekRange, ny(2025, 6, 14, 11, 0),
         {range(ny(2025, 6, 6, 9, 30), ny(2025, 6, 13, 16, 0)), {}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rule(calendar(), c.now), c.expected) << c.name;
    }
}

TEST(ConfigurationFormRulesTest, TradingDayLineSpeedAndImportTexts) {
    EXPECT_EQ(tradingDaysText(0), "No trading days in range");
    EXPECT_EQ(tradingDaysText(1), "1 trading day");
    EXPECT_EQ(tradingDaysText(5), "5 trading days");
    // 14 and 15 June 2025 are a Saturday and a Sunday, so a range can be valid in time and still
    // have the zero count that gets its own text above.
    EXPECT_EQ(calendar().tradingDays(ny(2025, 6, 14, 10, 0), ny(2025, 6, 15, 15, 0)).size(), 0u);

    // Zero and everything from 100 up have words instead of figures. Between them the fraction is
    // cut off, not rounded: 2.5 shows as "2x".
    const std::pair<double, const char*> speeds[] = {{0, "Step"}, {1, "1x"}, {12, "12x"}, {99, "99x"},
                                                     {100, "Max"}, {1000, "Max"}, {2.5, "2x"}};
    for (const auto& [speed, label] : speeds) {
        EXPECT_EQ(speedLabel(speed), label) << speed;
    }
    // A count of zero leaves out the brackets altogether.
    EXPECT_EQ(importButtonTitle(0), "Import Python Backtest");
    EXPECT_EQ(importButtonTitle(3), "Import Python Backtest (3 new)");
}

// Every call starts a new id source from the given number and takes its first id. The selection
// works by id, so the tests need a different number for each preset.
LiveSimKit::StrategyPreset preset(std::uint64_t id, std::string name) {
    LiveSimKit::StrategyPreset made;
    made.id = SignalKit::SequentialUuidSource(id).next();
    made.name = std::move(name);
    return made;
}

TEST(ConfigurationFormRulesTest, PresetsAreReadInDisplayOrder) {
    const std::vector<LiveSimKit::StrategyPreset> presets = {preset(1, "Conservative"), preset(2, "Balanced"),
                                                             preset(3, "balanced")};
    // Whatever order the selection arrives in, the first in display order shows.
    const std::vector<SignalKit::Uuid> both = {presets[1].id, presets[0].id};
    // Compares addresses, not contents: the result points into the caller's vector, so it is valid
    // only as long as that vector is alive and unchanged.
    EXPECT_EQ(shownPreset(presets, both), &presets[0]);
    EXPECT_EQ(selectedPresetDescription(presets, both), "Strict signals, lower risk, fewer trades.");
    EXPECT_EQ(selectedPresetDescription(presets, {presets[1].id}),
              "Middle ground between confirmation and trade frequency.");
    // The name must match exactly.
    EXPECT_EQ(selectedPresetDescription(presets, {presets[2].id}), std::nullopt);
    // Nothing selected: the picker shows the first preset but no description.
    EXPECT_EQ(shownPreset(presets, {}), &presets[0]);
    EXPECT_EQ(selectedPresetDescription(presets, {}), std::nullopt);
    // Without presets there is nothing to point to, so a caller has to check for null before using
    // the result.
    EXPECT_EQ(shownPreset({}, {}), nullptr);
    EXPECT_EQ(presetDescription("V10.3 Volume"), "94.4% WR, PF 18.31 \u2014 Wider MRI, later window, ~2.0 trades/wk");
}

// Each stepper is bounded by the other's value, which keeps the minimum from passing the maximum.
TEST(ConfigurationFormRulesTest, ContractSteppersStayValid) {
    // The argument is the current maximum. The upper bound is that value held between 1 and 10: 3
    // stays 3, 40 becomes 10, and 0 becomes 1, so the bounds never turn upside down.
    EXPECT_EQ(minContractsBounds(3), (StepperBounds{1, 3}));
    EXPECT_EQ(minContractsBounds(40), (StepperBounds{1, 10}));
    EXPECT_EQ(minContractsBounds(0), (StepperBounds{1, 1}));
    // The argument is the current minimum, held between 1 and 100 to give the lower bound: 4 stays
    // 4, 250 becomes 100 and leaves a single choice, and -2 becomes 1.
    EXPECT_EQ(maxContractsBounds(4), (StepperBounds{4, 100}));
    EXPECT_EQ(maxContractsBounds(250), (StepperBounds{100, 100}));
    EXPECT_EQ(maxContractsBounds(-2), (StepperBounds{1, 100}));
}

} // namespace
