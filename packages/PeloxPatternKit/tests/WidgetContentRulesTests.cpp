// The content templates' rules: limits per width class, built texts and the
// spoken sentences of the summary, quote, spotlight, launcher and person
// widgets, and which contact links may leave for the desktop.
#include "PeloxPatternKit/Data/WidgetContentRules.h"

#include <gtest/gtest.h>

#include <string>

namespace PeloxPatternKit {
namespace {

using B = WidgetBrick;
using Role = PeloxDesignSystem::DesignTypographyRole;

// One row gathers what a single width class gets from seven separate functions. Going from sixth
// to regular changes just the tags and the detail lines, both from 0 to 2.
TEST(WidgetContentRulesTest, LimitsPerWidthClass) {
    struct Row { B brick; int figures; int tags; int detailLines; int quoteLines; bool quoteBeside; int noteLines; int tiles; };
    const Row rows[] = {
        {B::sixth, 3, 0, 0, 4, false, 4, 2},
        {B::regular, 3, 2, 2, 4, false, 4, 2},
        {B::medium, 4, 4, 2, 4, true, 4, 4},
        {B::fullRow, 4, 4, 6, 6, true, 10, 6},
    };
    for (const Row& row : rows) {
        const std::string name(brickTitle(row.brick));
        EXPECT_EQ(SummaryRules::columnLimit(row.brick), row.figures) << name;
        EXPECT_EQ(SpotlightRules::tagLimit(row.brick), row.tags) << name;
        EXPECT_EQ(SpotlightRules::detailLineLimit(row.brick), row.detailLines) << name;
        EXPECT_EQ(QuoteRules::lastResortLineLimit(row.brick), row.quoteLines) << name;
        EXPECT_EQ(QuoteRules::isSideBySide(row.brick), row.quoteBeside) << name;
        EXPECT_EQ(NoteRules::lineLimit(row.brick), row.noteLines) << name;
        EXPECT_EQ(LauncherRules::columns(row.brick), row.tiles) << name;
    }
}

// The comparison is exact: a trailing space is not trimmed, and neither a hyphen nor empty text
// counts as the dash.
TEST(WidgetContentRulesTest, PlaceholderIsTheEmDashOnly) {
    EXPECT_TRUE(isPlaceholderValue("\u2014"));
    EXPECT_FALSE(isPlaceholderValue("-"));
    EXPECT_FALSE(isPlaceholderValue(""));
    EXPECT_FALSE(isPlaceholderValue("\u2014 "));
}

TEST(WidgetContentRulesTest, SummaryTextsAndSentence) {
    const std::vector<WidgetStatItem> stats{{"Trades", "12"}, {"Open", "3"}, {"Wins", "\u2014"}};
    // The first stat is left out and the others read value before lower-cased label. A placeholder
    // dash is kept as a value, so Wins still appears.
    EXPECT_EQ(SummaryRules::compactLine(stats), "3 open \u00B7 \u2014 wins");
    // Nothing remains once the first stat is left out, so the line is empty.
    EXPECT_EQ(SummaryRules::compactLine({{"Trades", "12"}}), "");
    EXPECT_EQ(SummaryRules::compactLine({}), "");

    struct Row { std::vector<WidgetStatItem> stats; std::optional<std::string> next; std::optional<std::string> detail; std::string spoken; };
    const std::vector<WidgetStatItem> five{{"P&L", "+$412"}, {"Win rate", "64%"}, {"Trades", "11"}, {"Open", "2"}, {"Fees", "$8.40"}};
    const Row rows[] = {
        {five, std::nullopt, std::nullopt, "+$412 P&L, 64% Win rate, 11 Trades, 2 Open, $8.40 Fees"},
        {{{"Trades", "12"}}, "SPY 0DTE", "at 10:30", "12 Trades, Next: SPY 0DTE, at 10:30"},
        {{}, "FOMC", std::nullopt, "Next: FOMC"},
        {{{"Trades", "12"}}, std::nullopt, "dropped without a next", "12 Trades"},
        {{{"", ""}}, std::nullopt, std::nullopt, " "},
    };
    // The spoken form lists all five stats, one more than the widest card's four columns, and
    // keeps the case of the labels. A detail is spoken only behind a next item. A stat with blank
    // value and label still yields the space between them.
    for (const Row& row : rows) {
        EXPECT_EQ(SummaryRules::spokenLabel(row.stats, row.next, row.detail), row.spoken);
    }
}

TEST(WidgetContentRulesTest, QuoteRolesByLengthAndSentence) {
    // Each shorter list is the tail of the one before, so the length of the text moves just the
    // starting role: 60 characters start at display, 61 to 140 at title and 141 at headline.
    const std::vector<Role> fromDisplay{Role::display, Role::title, Role::headline, Role::body};
    const std::vector<Role> fromTitle{Role::title, Role::headline, Role::body};
    const std::vector<Role> fromHeadline{Role::headline, Role::body};
    struct Row { std::string text; std::vector<Role> roles; };
    const Row rows[] = {
        {std::string(60, 'a'), fromDisplay},
        {std::string(61, 'a'), fromTitle},
        {std::string(140, 'a'), fromTitle},
        {std::string(141, 'a'), fromHeadline},
        {"", fromDisplay},
        // Sixty accented letters written with combining marks are sixty characters.
        {[] { std::string s; for (int i = 0; i < 60; ++i) s += "e\u0301"; return s; }(), fromDisplay},
    };
    for (const Row& row : rows) {
        // The failure message shows bytes, not characters. The accented row would print 180, as
        // the letter takes one byte and the mark two in UTF-8. Counted by bytes it would start at
        // headline, and by code points (120) at title.
        EXPECT_EQ(QuoteRules::candidateRoles(row.text), row.roles) << row.text.size();
    }
    EXPECT_EQ(QuoteRules::spokenLabel("Cut losses early.", "Desk rule"), "Cut losses early., Desk rule");
    EXPECT_EQ(QuoteRules::spokenLabel(std::nullopt, std::nullopt), "No quote yet");
    EXPECT_EQ(QuoteRules::spokenLabel(std::nullopt, "Desk rule"), "No quote yet, Desk rule");
}

TEST(WidgetContentRulesTest, SpotlightSentence) {
    EXPECT_EQ(SpotlightRules::spokenLabel("Iron fly on SPX", "Sell the 5,400 straddle", "Added Monday"),
              "Iron fly on SPX. Sell the 5,400 straddle. Added Monday");
    // A missing part takes its separator with it, while the empty detail in the next call still
    // counts as a part and leaves its separator behind.
    EXPECT_EQ(SpotlightRules::spokenLabel(std::nullopt, "detail", "context"), "detail. context");
    EXPECT_EQ(SpotlightRules::spokenLabel("Title", "", std::nullopt), "Title. ");
}

TEST(WidgetContentRulesTest, LauncherGridPadsTheLastRow) {
    using Cells = std::vector<std::vector<std::optional<std::size_t>>>;
    constexpr std::nullopt_t none = std::nullopt;
    // Cells hold item indices: five items in two columns make three rows and six cells, the last
    // one empty. The parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(LauncherRules::rows(5, 2), (Cells{{0, 1}, {2, 3}, {4, none}}));
    EXPECT_EQ(LauncherRules::rows(5, 6), (Cells{{0, 1, 2, 3, 4, none}}));
    EXPECT_EQ(LauncherRules::rows(4, 4), (Cells{{0, 1, 2, 3}}));
    // No items give no rows, not one row of empty cells.
    EXPECT_EQ(LauncherRules::rows(0, 2), Cells{});
    EXPECT_EQ(LauncherRules::tooltip("Scanner", std::nullopt), "Scanner");
    EXPECT_EQ(LauncherRules::tooltip("Scanner", "Unusual option volume"), "Scanner: Unusual option volume");
}

TEST(WidgetContentRulesTest, PersonWordingCadenceAndSentence) {
    struct Day { long long days; const char* text; };
    // Of these counts 1 alone takes the singular. A negative count is passed through without
    // clamping.
    for (const Day& row : {Day{1, "1 day ago"}, Day{0, "0 days ago"}, Day{12, "12 days ago"}, Day{-1, "-1 days ago"}}) {
        EXPECT_EQ(PersonRules::dayWording(row.days), row.text);
    }
    EXPECT_EQ(PersonRules::dayCount(std::nullopt), "\u2014");
    EXPECT_EQ(PersonRules::dayCount(4), "4");

    using Cadence = PersonRules::Cadence;
    struct Row { std::optional<int> cadence; std::optional<int> since; bool next; std::optional<Cadence> bar; };
    const Row rows[] = {
        {7, 3, true, Cadence{7, 3}},
        {7, 12, true, Cadence{7, 7}},  // full once the days reach the cadence
        {0, 3, true, std::nullopt},
        {7, 3, false, std::nullopt},
        {7, std::nullopt, true, std::nullopt},
        {std::nullopt, 3, true, std::nullopt},
    };
    for (const Row& row : rows) {
        // A bar needs a non-zero cadence, a known day count and a next item; lacking one of them
        // there is no bar, not an empty one.
        EXPECT_EQ(PersonRules::cadence(row.cadence, row.since, row.next), row.bar);
    }
    EXPECT_EQ(PersonRules::spokenLabel("Dana", "Call on Tuesday", "Due Friday"), "Dana, Call on Tuesday. Due Friday");
    EXPECT_EQ(PersonRules::spokenLabel("Dana", "Call on Tuesday", std::nullopt), "Dana, Call on Tuesday");
}

TEST(WidgetContentRulesTest, OnlyCallMessageAndMailLinksLeave) {
    struct Row { const char* url; bool allowed; };
    const Row rows[] = {
        {"tel:+12125550100", true}, {"sms:+12125550100", true}, {"mailto:dana@example.com", true},
        {"MAILTO:dana@example.com", true}, {"https://example.com", false}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false}, {"tel", false}, {"", false}, {"x-tel:1", false},
    };
    for (const Row& row : rows) {
        // The whole scheme is compared, ignoring case: MAILTO passes, x-tel fails although it ends
        // in tel, and tel without a colon is not a link.
        EXPECT_EQ(PersonRules::isContactLink(row.url), row.allowed) << row.url;
    }
}

} // namespace
} // namespace PeloxPatternKit
