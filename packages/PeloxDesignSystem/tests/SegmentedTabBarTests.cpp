// The segmented tab bar keeps a tab bar's wiring and shows every title whole.
#include "PeloxDesignSystem/SegmentedTabBar.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace PeloxDesignSystem {
namespace {

// The test first compares each tab's width with the advance of its own title, then clicks the
// fourth tab and expects one change that carries index 3.
TEST(SegmentedTabBarTest, EverySegmentFitsItsTitleAndAClickChoosesIt) {
    SegmentedTabBar bar;
    for (const auto* title : {"Overview", "Metrics", "Timeline", "Console", "Artifacts"}) {
        bar.addTab(QString::fromUtf8(title));
    }
    // Without expanding, tabs take no share of spare room in the bar, so the widths below come
    // from the titles.
    bar.setExpanding(false);
    bar.show();
    // Adding the first tab makes it current and emits a change, so the spy starts after the tabs
    // are in.
    QSignalSpy changes(&bar, &QTabBar::currentChanged);
    for (int index = 0; index < bar.count(); ++index) {
        EXPECT_GT(bar.tabRect(index).width(), bar.fontMetrics().horizontalAdvance(bar.tabText(index)))
            << bar.tabText(index).toStdString();
    }
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(3).center());
    EXPECT_EQ(bar.currentIndex(), 3);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 3);
}

} // namespace
} // namespace PeloxDesignSystem
