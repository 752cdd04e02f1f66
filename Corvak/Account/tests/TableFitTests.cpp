// How the Account tables share their width among columns: room to spare
// grows columns towards their ideal widths, a narrow table keeps what the
// content needs and scrolls, and a figure is never cut.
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
    const Spans timeAndMoney{{.minimum = 100, .ideal = 130, .needed = 110},
                             {.minimum = 64, .ideal = 84, .needed = 70, .numeric = true}};
    const std::vector<Case> cases{
        {"room for every ideal width", 400, timeAndMoney, {130, 84}},
        {"exactly the needed widths", 180, timeAndMoney, {110, 70}},
        {"narrower than needed keeps the needed widths", 120, timeAndMoney, {110, 70}},
        {"the spare room goes in proportion to what each lacks", 197, timeAndMoney, {110 + 10, 70 + 7}},
        {"a minimum above the content holds", 50, {{.minimum = 60, .ideal = 90, .needed = 20}}, {60}},
        {"a long text stops at its ideal width", 100, {{.minimum = 40, .ideal = 80, .needed = 300}}, {80}},
        {"a long figure gets all it needs", 100, {{.minimum = 40, .ideal = 80, .needed = 130, .numeric = true}}, {130}},
        {"nothing lacking keeps the floors", 1000, {{.minimum = 50, .ideal = 50, .needed = 10}}, {50}},
        {"no columns", 300, {}, {}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(fitColumnWidths(test.available, test.spans), test.expected) << test.name;
    }
}

} // namespace
} // namespace Corvak
