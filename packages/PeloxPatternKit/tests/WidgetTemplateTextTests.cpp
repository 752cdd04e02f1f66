/*
 * Checks the figures and sentences that the metric, trend, distribution, score, status, ranked,
 * queue, week and days widgets display or speak. The functions under test take plain values and
 * return a result, so no window is needed and the tests share no state. Many cases are table rows
 * run through one loop, with the row's name or input in the failure message where it helps. The
 * service tests follow a longer path: a list of service states is condensed into a summary, and
 * the spoken sentence is built from that summary together with the list.
 */
#include "PeloxPatternKit/Data/WidgetFigureText.h"
#include "PeloxPatternKit/Data/WidgetServiceState.h"
#include "PeloxPatternKit/Data/WidgetListText.h"
#include "PeloxPatternKit/Data/WidgetDaysGrid.h"

#include <gtest/gtest.h>

#include <vector>

#include <limits>

namespace PeloxPatternKit {
namespace {

using std::nullopt;
using opt = std::optional<std::string>;
using Health = WidgetServiceState::Health;

// The expected domains fit one calculation: take the middle of the values, widen the span to at
// least 1, then add 7.5 percent of it at both ends. For 100 and 300 that is 15 on each side,
// giving 85 to 315. For 0.1 and -0.2 the middle is -0.05, the span becomes 1 and the padding
// 0.075, giving -0.625 to 0.525. No values give 0 to 1.
TEST(WidgetFigureTextTest, TrendDomainKeepsRoomAroundTheValues) {
    struct Row {
        std::vector<double> values;
        double low;
        double high;
    };
    const Row rows[] = {
        {{}, 0, 1},
        {{5, 5, 5}, 4.425, 5.575},
        {{100, 300}, 85, 315},
        // A flat series far from zero: a fifth of its magnitude.
        {{-50, -50}, -55.75, -44.25},
        // Small moves around zero still span at least 1.
        {{0.1, -0.2}, -0.625, 0.525},
    };
    for (const auto& row : rows) {
        const auto [low, high] = WidgetFigureText::trendDomain(row.values);
        // The padding is not exact in binary floating point, so the bounds are compared with a
        // tolerance.
        EXPECT_NEAR(low, row.low, 1e-9);
        EXPECT_NEAR(high, row.high, 1e-9);
    }
}

TEST(WidgetFigureTextTest, ScoreShowsRoundedValuesAndClampsTheRing) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Halves round away from zero, so 7.5 gives 8 and -2.5 gives -3. A small negative value must
    // read 0 and not -0.
    EXPECT_EQ(WidgetFigureText::scoreDisplayValue(7.5, nullopt), "8");
    EXPECT_EQ(WidgetFigureText::scoreDisplayValue(-2.5, nullopt), "-3");
    EXPECT_EQ(WidgetFigureText::scoreDisplayValue(-0.4, nullopt), "0");
    // This value is beyond the range of a 64-bit integer, so the text cannot be made by converting
    // to one first.
    EXPECT_EQ(WidgetFigureText::scoreDisplayValue(1e20, nullopt), "100000000000000000000");
    // A ready-made text wins over the number, but not over a missing value: the next call shows
    // the dash although the same text is passed.
    EXPECT_EQ(WidgetFigureText::scoreDisplayValue(7.5, opt("7/9")), "7/9");
    EXPECT_EQ(WidgetFigureText::scoreDisplayValue(nullopt, opt("7/9")), "\u2014");
    // NaN counts as missing, as it has no rounded form.
    EXPECT_EQ(WidgetFigureText::scoreDisplayValue(nan, nullopt), "\u2014");

    // The ring is limited to its range while the text is not: 12 on a ring of 0 to 10 draws as 10.
    // A missing value rests at the lower bound, which is 2 in the third call and not zero.
    EXPECT_DOUBLE_EQ(WidgetFigureText::scoreGaugeValue(12, 0, 10), 10);
    EXPECT_DOUBLE_EQ(WidgetFigureText::scoreGaugeValue(-3, 0, 10), 0);
    EXPECT_DOUBLE_EQ(WidgetFigureText::scoreGaugeValue(nullopt, 2, 10), 2);
    EXPECT_DOUBLE_EQ(WidgetFigureText::scoreGaugeValue(6.5, 0, 10), 6.5);
}

TEST(WidgetFigureTextTest, SpokenSentencesOfTheFigureCards) {
    EXPECT_EQ(WidgetFigureText::metricAccessibilityLabel(opt("+$412"), "today", opt("Daily loss limit near"),
                                                         opt("3 trades closed")),
              "+$412 today. Daily loss limit near. 3 trades closed");
    // Without a value the unit is dropped as well, but the closing context is still spoken. The
    // trend and distribution sentences below drop everything else in that case.
    EXPECT_EQ(WidgetFigureText::metricAccessibilityLabel(nullopt, "today", nullopt, opt("Market closed")),
              "Nothing measured yet. Market closed");

    EXPECT_EQ(WidgetFigureText::trendAccessibilityLabel(opt("$25,310"), "account", opt("+1.2%"), nullopt),
              "$25,310 account +1.2%");
    EXPECT_EQ(WidgetFigureText::trendAccessibilityLabel(nullopt, "account", opt("+1.2%"), opt("30 days")),
              "No data yet");

    const std::vector<WidgetFigureText::SpokenSegment> segments{{"Wins", "14"}, {"Losses", "6"}};
    EXPECT_EQ(WidgetFigureText::distributionAccessibilityLabel(opt("20"), "trades", opt("70% win rate"), segments,
                                                               "No closed trades yet"),
              "20 trades. 70% win rate. Wins 14, Losses 6");
    // A value of "0" is present, so the empty text is not used. With no segments the separator
    // before them remains, hence the trailing space.
    EXPECT_EQ(WidgetFigureText::distributionAccessibilityLabel(opt("0"), "trades", nullopt, {}, "No closed trades"),
              "0 trades. ");
    EXPECT_EQ(WidgetFigureText::distributionAccessibilityLabel(nullopt, "trades", opt("ctx"), segments,
                                                               "No closed trades yet"),
              "No closed trades yet");

    const std::vector<WidgetFigureText::SpokenStat> stats{{"Done", "7"}, {"Open", "2"}};
    EXPECT_EQ(WidgetFigureText::scoreAccessibilityLabel("Checklist", 78, "78", "of 100", opt("Two items open"), stats),
              "Checklist 78, of 100. Two items open. Done 7. Open 2");
    // The missing context leaves no gap or doubled separator between the caption and the stats.
    EXPECT_EQ(WidgetFigureText::scoreAccessibilityLabel("Checklist", 78, "78", "of 100", nullopt, stats),
              "Checklist 78, of 100. Done 7. Open 2");
    // A missing score changes the wording, and the context and the stats are left out. The dash
    // passed as display text is not spoken.
    EXPECT_EQ(WidgetFigureText::scoreAccessibilityLabel("Checklist", nullopt, "\u2014", "of 100", opt("x"), stats),
              "Checklist: nothing yet, of 100");
}

// The id doubles as the name, so the ids used in the tables are the words that appear in the
// captions and sentences.
WidgetServiceState service(std::string id, Health health, opt detail = nullopt) {
    return {id, id, health, std::move(detail)};
}

// The rows stand in the order of allHealths, which the loop relies on. A lower rank is more
// severe: down is 0 and up is 4, with checking and unknown between the problems and the healthy
// state.
TEST(WidgetServiceStateTest, HealthWordsAndRanks) {
    struct Row {
        Health health;
        const char* word;
        const char* spoken;
        int rank;
    };
    const Row rows[] = {
        {Health::up, "up", "up", 4},
        {Health::degraded, "degraded", "degraded", 1},
        {Health::down, "down", "down", 0},
        {Health::checking, "checking\u2026", "checking\u2026", 2},
        {Health::unknown, "not checked", "not checked", 3},
    };
    // An ASSERT, because the loop indexes allHealths by the row number and would read past its end
    // if the sizes differed.
    ASSERT_EQ(std::size(rows), WidgetServiceState::allHealths.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(WidgetServiceState::allHealths[i], rows[i].health);
        EXPECT_EQ(service("s", rows[i].health).statusWord(), rows[i].word);
        EXPECT_EQ(WidgetServiceState::spokenWord(rows[i].health), rows[i].spoken);
        EXPECT_EQ(WidgetServiceState::severityRank(rows[i].health), rows[i].rank);
    }
    // A detail replaces the status word while the service is up. When it is down the word stays,
    // so a measured time cannot hide the failure.
    EXPECT_EQ(service("s", Health::up, "42 ms").statusWord(), "42 ms");
    EXPECT_EQ(service("s", Health::down, "42 ms").statusWord(), "down");
}

// The first three numbers of a summary are the services in the list, those with a result and those
// that are up. Unknown and checking services count in the first alone: three up and one unknown
// give 4, 3, 3. The fourth value names the problem service, the flag tells whether one is still
// being checked, and the last is the caption.
TEST(WidgetServiceStateTest, SummaryCaptionFooterAndSentence) {
    struct Row {
        const char* name;
        std::vector<WidgetServiceState> services;
        WidgetServiceSummary summary;
        const char* sentence;
    };
    const Row rows[] = {
        {"no services", {}, {0, 0, 0, nullopt, false, nullopt}, "Service status not checked yet"},
        {"all checking", {service("a", Health::checking), service("b", Health::checking)},
         {2, 0, 0, nullopt, true, nullopt}, "Checking services"},
        {"nothing checked", {service("a", Health::unknown)}, {1, 0, 0, nullopt, false, "Not checked yet"},
         "Service status not checked yet"},
        {"three up, one unknown",
         {service("a", Health::up), service("b", Health::up), service("c", Health::unknown), service("d", Health::up)},
         {4, 3, 3, nullopt, false, "1 not checked"}, "3 of 4 services up"},
        {"all normal", {service("a", Health::up)}, {1, 1, 1, nullopt, false, "All normal"}, "1 of 1 services up"},
        {"down wins over an earlier degraded",
         {service("quotes", Health::degraded), service("streamer", Health::down), service("orders", Health::up)},
         {3, 3, 1, "streamer", false, "streamer down"}, "1 of 3 services up. streamer down"},
        {"a problem shows while others check",
         {service("quotes", Health::checking), service("chains", Health::degraded)},
         {2, 1, 0, "chains", true, "chains degraded"}, "0 of 2 services up. chains degraded"},
        {"checking with some up: no caption", {service("a", Health::up), service("b", Health::checking)},
         {2, 1, 1, nullopt, true, nullopt}, "1 of 2 services up"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto summary = WidgetServiceSummary::of(row.services);
        EXPECT_EQ(summary, row.summary);
        // The sentence counts against the whole list and not the checked services, hence "3 of 4".
        // With no results at all it says whether a check is running.
        EXPECT_EQ(WidgetStatusText::accessibilityLabel(summary, row.services), row.sentence);
    }
}

// Sorting is by rank and keeps the given order among equals: d1 stays before d2, and u1 before u2.
TEST(WidgetServiceStateTest, GridOrderAndFooter) {
    const std::vector<WidgetServiceState> services{
        service("u1", Health::up),      service("k1", Health::unknown), service("d1", Health::down),
        service("c1", Health::checking), service("g1", Health::degraded), service("d2", Health::down),
        service("u2", Health::up)};
    std::vector<std::string> order;
    for (const auto& s : WidgetStatusText::sortedBySeverity(services)) {
        order.push_back(s.id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"d1", "d2", "g1", "c1", "k1", "u1", "u2"}));

    // Seven services with three shown leave four. A running check takes the place of the update
    // time, as the next call shows.
    EXPECT_EQ(WidgetStatusText::footer(7, 3, false, opt("Updated 9:41")), "4 more \u00B7 Updated 9:41");
    EXPECT_EQ(WidgetStatusText::footer(7, 3, true, opt("Updated 9:41")), "4 more \u00B7 Checking\u2026");
    // Without a shown limit there is no overflow to count.
    EXPECT_EQ(WidgetStatusText::footer(7, nullopt, false, opt("Updated 9:41")), "Updated 9:41");
    // Fewer services than the limit must not give a negative count, and with nothing to say the
    // footer is absent, not empty.
    EXPECT_EQ(WidgetStatusText::footer(2, 3, false, nullopt), nullopt);
    EXPECT_EQ(WidgetStatusText::footer(0, 3, true, nullopt), "Checking\u2026");
}

// The overflow is the larger of the total and the row count, less the rows really drawn. With five
// rows, a total of 20 and room for eight, five are drawn and 15 remain. A total of 2 against three
// rows is overruled by the rows. With no rows the total is ignored, but a footnote still shows.
TEST(WidgetRankedTextTest, FooterCountsRowsBeyondThoseDrawn) {
    struct Row {
        const char* name;
        std::size_t rows;
        std::optional<int> total;
        std::size_t drawn;
        opt footnote;
        opt footer;
    };
    const Row rows[] = {
        {"no rows, no footer", 0, 12, 3, nullopt, nullopt},
        {"no rows, footnote alone", 0, nullopt, 3, opt("Scored 9:41"), opt("Scored 9:41")},
        {"five rows, three drawn", 5, nullopt, 3, nullopt, opt("2 more")},
        {"overflow then footnote", 5, nullopt, 3, opt("Scored 9:41"), opt("2 more \u00B7 Scored 9:41")},
        {"total beyond the rows", 5, 20, 8, nullopt, opt("15 more")},
        {"total not beyond the drawn rows", 3, 2, 3, nullopt, nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(WidgetRankedText::footer(row.rows, row.total, row.drawn, row.footnote), row.footer) << row.name;
    }
}

// The count covers all entries of the list, the 1-point ones between the rows included. The five
// entries add up to 30 + 1 + 30 + 1 + 30 = 92, and three of them to 61. Entries of height zero fit
// even into no space.
TEST(WidgetRankedTextTest, OnlyWholeRowsCountAsShown) {
    struct Case {
        std::vector<int> heights;
        int available;
        std::size_t fit;
    };
    const Case cases[] = {
        {{30, 1, 30, 1, 30}, 200, 5},
        {{30, 1, 30, 1, 30}, 92, 5},   // exactly to the edge
        {{30, 1, 30, 1, 30}, 91, 4},   // the last row would be cut by one point
        {{30, 1, 30, 1, 30}, 61, 3},
        {{30, 1, 30, 1, 30}, 29, 0},
        {{30}, 0, 0},
        {{}, 50, 0},
        {{0, 0}, 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WidgetRankedText::wholeItemsThatFit(c.heights, c.available), c.fit)
            << c.heights.size() << " items in " << c.available;
    }
}

TEST(WidgetRankedTextTest, CompactBodyAndSentence) {
    const std::vector<std::string> titles{"SPY 580C", "SPY 585C", "QQQ 500C", "IWM 220C"};
    // The order of preference is the notice, then the first title, then a text for the empty list.
    // A count of zero reads "None", whereas an unknown count reads "Nothing yet".
    EXPECT_EQ(WidgetRankedText::compactBody(opt("Spreads wide"), opt("SPY 580C"), 4, "Nothing yet", "None"),
              "Spreads wide");
    EXPECT_EQ(WidgetRankedText::compactBody(nullopt, opt("SPY 580C"), 4, "Nothing yet", "None"), "SPY 580C");
    EXPECT_EQ(WidgetRankedText::compactBody(nullopt, nullopt, 0, "Nothing yet", "None"), "None");
    EXPECT_EQ(WidgetRankedText::compactBody(nullopt, nullopt, nullopt, "Nothing yet", "None"), "Nothing yet");

    // Four titles are passed, but the limit of 3 cuts the spoken ones while the count stays at
    // four.
    EXPECT_EQ(WidgetRankedText::accessibilityLabel(4, "alternates", nullopt, titles, 3, "Nothing here yet."),
              "4 alternates. First: SPY 580C, SPY 585C, QQQ 500C");
    EXPECT_EQ(WidgetRankedText::accessibilityLabel(4, "alternates", opt("Stale quotes"), titles, 1, "n"),
              "4 alternates. Stale quotes. First: SPY 580C");
    EXPECT_EQ(WidgetRankedText::accessibilityLabel(nullopt, "alternates", nullopt, {}, 3, "Nothing here yet."),
              "Nothing here yet.");
    // Zero is a known count and is spoken as such; the empty text is for a missing count. Without
    // titles the "First:" part is left out.
    EXPECT_EQ(WidgetRankedText::accessibilityLabel(0, "alternates", nullopt, {}, 3, "Nothing here yet."),
              "0 alternates");
}

TEST(WidgetListTextTest, QueueAndWeekSentences) {
    EXPECT_EQ(WidgetQueueText::accessibilityLabel(3, "fills to review", opt("SPY 580C"), opt("Slipped 12 cents")),
              "3 fills to review. First: SPY 580C, Slipped 12 cents");
    // Unlike the ranked list, a queue of zero does not speak its count.
    EXPECT_EQ(WidgetQueueText::accessibilityLabel(0, "fills to review", nullopt, nullopt), "All caught up");

    EXPECT_EQ(WidgetWeekText::dueUnit(1), "day due now");
    EXPECT_EQ(WidgetWeekText::dueUnit(0), "days due now");
    EXPECT_EQ(WidgetWeekText::dueUnit(2), "days due now");
    EXPECT_EQ(WidgetWeekText::nextDetail(opt("Journal")), "Next: Journal");
    EXPECT_EQ(WidgetWeekText::nextDetail(nullopt), nullopt);
    // The argument is the number of items in the week: with none there was nothing to do, while
    // five without a next one means they are finished.
    EXPECT_EQ(WidgetWeekText::noNextItemText(0), "Nothing due this week");
    EXPECT_EQ(WidgetWeekText::noNextItemText(5), "All done for this week");
    EXPECT_EQ(WidgetWeekText::accessibilityLabel(5, "reviews", 3, opt("Journal")),
              "5 reviews this week, 3 done. Next: Journal");
    // No next item adds nothing to the sentence, so it ends without a full stop.
    EXPECT_EQ(WidgetWeekText::accessibilityLabel(5, "reviews", 5, nullopt), "5 reviews this week, 5 done");
    EXPECT_EQ(WidgetWeekText::completeAccessibilityLabel("Journal"), "Mark \u201CJournal\u201D done");

    EXPECT_EQ(WidgetDaysGrid::accessibilityLabel(opt("18"), "trading days", opt("since May")),
              "18 trading days since May");
    // The context belongs to the value, so "since May" is not spoken when there is no value.
    EXPECT_EQ(WidgetDaysGrid::accessibilityLabel(nullopt, "trading days", opt("since May")), "No activity yet");
}

} // namespace
} // namespace PeloxPatternKit
