// The quick launch card's shortcuts and the columns its width allows.
#include <gtest/gtest.h>

#include <cmath>

#include "CardGridKit/Overview/QuickLaunchModel.h"

namespace CardGridOverview {
namespace {

TEST(QuickLaunchModel, SamplesIdsAndColumns) {
    const auto samples = QuickLaunchAction::samples();
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_EQ(samples[1].id, "Inbox") << "without an id the title is the id";
    EXPECT_EQ(samples[3].icon, "book.pages");
    EXPECT_EQ(QuickLaunchAction::make("docs", "Documents", "", "book.pages", {}).id, "docs");
    struct Case {
        double width;
        int columns;
    };
    // Columns of at least 150 with 8 between: 308 fits two, 307 one.
    for (const Case c : {Case{100, 1}, Case{307, 1}, Case{308, 2}, Case{466, 3}, Case{0, 1}, Case{-5, 1},
                         Case{std::nan(""), 1}, Case{1e12, 64}}) {
        EXPECT_EQ(quickLaunchColumns(c.width, 8), c.columns) << c.width;
    }
}

} // namespace
} // namespace CardGridOverview
