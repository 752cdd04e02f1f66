// How the Account tables share their width among columns: room to spare
// grows columns towards their ideal widths, a narrow table cuts its widest
// text columns first (never below their titles, nor below the first lines
// of a column that keeps them) and scrolls only when even that does not fit,
// and a figure is never cut.
#include "Corvak/Account/AccountTableModel.h"

#include <gtest/gtest.h>

namespace Corvak {
namespace {

TEST(AccountTableFit, ColumnsShareTheWidthWithoutCuttingTheirContent) {
    using Spans = std::vector<AccountColumnSpan>;
    struct Case {
        const char* name;
        int available;
        Spans spans;
        std::vector<int> expected;
    };
    const Spans timeAndMoney{{.minimum = 100, .ideal = 130, .needed = 110, .header = 60},
                             {.minimum = 64, .ideal = 84, .needed = 70, .numeric = true}};
    // An instrument and a side, then an amount.
    const Spans textsAndMoney{{.minimum = 160, .ideal = 280, .needed = 200, .header = 50},
                              {.minimum = 80, .ideal = 110, .needed = 80, .header = 40},
                              {.minimum = 64, .ideal = 84, .needed = 70, .numeric = true}};
    const std::vector<Case> cases{
        {"room for every ideal width", 400, timeAndMoney, {130, 84}},
        {"exactly the needed widths", 180, timeAndMoney, {110, 70}},
        {"narrower than needed cuts the text, not the figure", 150, timeAndMoney, {80, 70}},
        {"a text is never cut below its title; then the table scrolls", 100, timeAndMoney, {60, 70}},
        {"the widest text gives first", 250, textsAndMoney, {100, 80, 70}},
        {"texts above the level are cut to it alike", 200, textsAndMoney, {65, 65, 70}},
        {"the spare room goes in proportion to what each lacks", 197, timeAndMoney, {110 + 10, 70 + 7}},
        {"a minimum above the content holds", 60, {{.minimum = 60, .ideal = 90, .needed = 20}}, {60}},
        {"a minimum above the content gives way to a narrower table", 50, {{.minimum = 60, .ideal = 90, .needed = 20}}, {50}},
        {"a long text stops at its ideal width", 100, {{.minimum = 40, .ideal = 80, .needed = 300}}, {80}},
        {"a long figure gets all it needs", 100, {{.minimum = 40, .ideal = 80, .needed = 130, .numeric = true}}, {130}},
        {"nothing lacking keeps the floors", 1000, {{.minimum = 50, .ideal = 50, .needed = 10}}, {50}},
        // The instrument's first line needs 120, its second line 200.
        {"a kept first line is not cut; the other text gives", 250,
         {{.minimum = 160, .ideal = 280, .needed = 200, .header = 50, .mainLine = 120},
          {.minimum = 80, .ideal = 110, .needed = 80, .header = 40},
          {.minimum = 64, .ideal = 84, .needed = 70, .numeric = true}},
         {120, 60, 70}},
        {"a kept first line holds even when the table must scroll", 150,
         {{.minimum = 160, .ideal = 280, .needed = 200, .header = 50, .mainLine = 120},
          {.minimum = 80, .ideal = 110, .needed = 80, .header = 40}},
         {120, 40}},
        {"a kept first line longer than the ideal width is not cut", 100,
         {{.minimum = 40, .ideal = 80, .needed = 300, .mainLine = 300}}, {300}},
        {"no columns", 300, {}, {}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(fitColumnWidths(test.available, test.spans), test.expected) << test.name;
    }
}

} // namespace
} // namespace Corvak
