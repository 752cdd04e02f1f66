// The ready-made columns and their cells: widths and limits of each
// preset, the status cell in its status's colour (empty without one), the
// date cell relative to now (the error colour once past, not at now
// exactly; an em dash without a date), and the selection's none case.
#include "PeloxComponents/Kit/Outline/Model/OutlineItem.h"
#include "PeloxComponents/Kit/Outline/tests/OutlineTestItems.h"
#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using namespace OutlineTests;
using namespace std::chrono;

TEST(OutlineColumnPresetTests, EachPresetHasItsIdLimitsAndAlignment) {
    struct Case {
        OutlineColumnConfiguration column;
        std::string id;
        double width, minWidth, maxWidth;
        OutlineAlignment alignment;
    };
    // The result of the cast is used without a check, so a column built with this function may
    // only be given TestTask items.
    const auto rankOf = [](const AnyOutlineItem& item) { return item.as<TestTask>()->rank; };
    // Each row holds the built column, then the expected id, width, least width, greatest width
    // and alignment. The last row asks for a width of 900 with a limit of 300 and expects 900
    // back, so a preset does not clamp the width it is given.
    const Case cases[] = {
        {OutlineColumnPresets::name("Task", 320, 120), "name", 320, 120, 600, OutlineAlignment::left},
        {OutlineColumnPresets::subtitle("Notes", 180), "subtitle", 180, 100, 400, OutlineAlignment::left},
        {OutlineColumnPresets::status<double>(
             "Rank", 90, rankOf, [](const double&) { return OutlineTint::green; },
             [](const double& rank) { return std::to_string(static_cast<int>(rank)); }),
         "status", 90, 80, 150, OutlineAlignment::center},
        {OutlineColumnPresets::date("Due", 120, [](const AnyOutlineItem&) { return std::optional<Clock::Instant>(); },
                                    nullptr),
         "date", 120, 80, 150, OutlineAlignment::left},
        {OutlineColumnPresets::custom("desk", "Desk", 900, OutlineAlignment::right, &OutlineColumnPresets::nameCell),
         "desk", 900, 50, 300, OutlineAlignment::right},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.column.id, c.id);
        EXPECT_EQ(c.column.width, c.width) << c.id;
        EXPECT_EQ(c.column.minWidth, c.minWidth) << c.id;
        EXPECT_EQ(c.column.maxWidth, c.maxWidth) << c.id;
        EXPECT_EQ(c.column.alignment, c.alignment) << c.id;
        EXPECT_TRUE(c.column.isResizable) << c.id;
        EXPECT_FALSE(c.column.isEditable) << c.id;
    }
    EXPECT_EQ(OutlineColumnPresets::standard()[0].width, 300);
    EXPECT_EQ(OutlineColumnPresets::nameOnly()[0].width, 280);
    EXPECT_EQ(OutlineColumnPresets::taskList()[0].title, "Task");
    // Index 2 is the status row of the table above, so moving rows there breaks these lines. The
    // rank 3.0 passes through the text function, which cuts it to a whole number and gives "3".
    const OutlineCell status = cases[2].column.cellProvider(rankedTask("a", "A", 3.0));
    EXPECT_EQ(status.text, "3");
    EXPECT_EQ(status.textTint, OutlineTint::green);
    EXPECT_TRUE(status.badge);
    EXPECT_EQ(cases[2].column.cellProvider(rankedTask("b", "B", std::nullopt)), OutlineCell{}) << "no status, empty";
}

TEST(OutlineColumnPresetTests, DateCellsTellTheDateAgainstNow) {
    const Clock::Instant now = Clock::fromEpochMilliseconds(1'772'600'000'000);
    struct Case {
        std::optional<Clock::Instant> date;
        std::string text;
        std::optional<OutlineTint> tint;
    };
    // One fixed instant serves as now, so the texts don't depend on when the test runs. Larger
    // spans are told in whole units: 15 days are a little over two weeks and give "2 wk.", 400
    // days a little over a year and give "1 yr.". The rows at now and one second before it mark
    // where red begins.
    const Case cases[] = {
        {std::nullopt, "\u2014", OutlineTint::gray},
        {now, "in 0 sec.", std::nullopt},
        {now - seconds(1), "1 sec. ago", OutlineTint::red},
        {now - minutes(5), "5 min. ago", OutlineTint::red},
        {now + hours(2), "in 2 hr.", std::nullopt},
        {now + days(1), "in 1 day", std::nullopt},
        {now - days(3), "3 days ago", OutlineTint::red},
        {now + days(15), "in 2 wk.", std::nullopt},
        {now - days(400), "1 yr. ago", OutlineTint::red},
    };
    for (const Case& c : cases) {
        const OutlineCell cell = OutlineColumnPresets::dateCell(c.date, now);
        EXPECT_EQ(cell.text, c.text);
        EXPECT_EQ(cell.textTint, c.tint) << c.text;
    }
    Clock::ManualClock clock(now);
    // The column takes its now from the clock passed in, which stands at the same instant as
    // above, so a date three hours earlier reads "3 hr. ago".
    const OutlineColumnConfiguration column = OutlineColumnPresets::date(
        "Due", 100, [](const AnyOutlineItem& item) { return item.as<TestTask>()->date; }, &clock);
    EXPECT_EQ(column.cellProvider(rankedTask("t", "T", std::nullopt, now - hours(3))).text, "3 hr. ago");

    EXPECT_TRUE(OutlineSelection::none().isNone());
    // A multiple selection without items is still not "none": the two differ in kind, not in the
    // number of items. Code that wants to know whether anything is selected must look at the items
    // too.
    EXPECT_FALSE(OutlineSelection::multiple({}).isNone());
    EXPECT_TRUE(OutlineSelection::multiple({}).items.empty());
    // The kind also counts in comparisons, so the same single item makes two unequal selections.
    EXPECT_NE(OutlineSelection::single(task("a", "A")), OutlineSelection::multiple({task("a", "A")}));
}

} // namespace
