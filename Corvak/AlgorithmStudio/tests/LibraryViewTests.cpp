// Wiring of the algorithm library: the search field and category menu narrow
// the list, a row opens its entry's detail page, Back returns to the list as
// it was, and a route to no entry shows the unavailable page.
#include "AlgorithmStudioKit/AlgorithmLibrary.h"
#include "Corvak/AlgorithmStudio/AlgorithmDetailView.h"
#include "Corvak/AlgorithmStudio/AlgorithmLibraryView.h"
#include "Corvak/AlgorithmStudio/StudioLabel.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioKit;
using Corvak::AlgorithmLibraryView;

QStringList shownRows(const AlgorithmLibraryView& view) {
    QStringList names;
    for (auto* row : view.findChildren<QPushButton*>())
        if (row->objectName().startsWith(QStringLiteral("algorithmRow-"))) names << row->objectName().mid(13);
    return names;
}

bool showsDestination(const AlgorithmLibraryView& view) {
    return view.findChild<QStackedWidget*>()->currentWidget()->objectName() == QStringLiteral("libraryDestination");
}

TEST(LibraryViewTests, SelectingARowShowsItsDetailAndBackKeepsTheSearch) {
    AlgorithmLibraryView view;
    view.findChild<QLineEdit*>(QStringLiteral("librarySearch"))->setText(QStringLiteral("MRI"));
    EXPECT_EQ(shownRows(view), (QStringList{"backtest-engine", "mean-reversion-index"}));

    view.findChild<QPushButton*>(QStringLiteral("algorithmRow-backtest-engine"))->click();
    ASSERT_TRUE(view.route().has_value());
    EXPECT_EQ(view.route()->algorithmID, "backtest-engine");
    EXPECT_TRUE(showsDestination(view));
    auto* detail = view.findChild<Corvak::AlgorithmDetailView*>();
    ASSERT_TRUE(detail);
    const auto entry = AlgorithmLibrary::algorithm("backtest-engine");
    EXPECT_EQ(detail->findChild<Corvak::StudioLabel*>(QStringLiteral("categoryTitle"))->text(),
              QString::fromUtf8(categoryTitle(entry->category).data()));
    detail->setSelectedTab(DetailTab::steps);
    EXPECT_EQ(detail->findChildren<QWidget*>(QStringLiteral("stepRow")).size(),
              static_cast<qsizetype>(entry->steps.size()));

    view.findChild<QPushButton*>(QStringLiteral("libraryBack"))->click();
    EXPECT_FALSE(view.route().has_value());
    EXPECT_FALSE(showsDestination(view));
    EXPECT_FALSE(view.findChild<Corvak::AlgorithmDetailView*>());
    EXPECT_EQ(view.searchText(), QStringLiteral("MRI"));
    EXPECT_EQ(shownRows(view), (QStringList{"backtest-engine", "mean-reversion-index"}));
}

TEST(LibraryViewTests, CategoryMenuFiltersAndShowsItsChoice) {
    AlgorithmLibraryView view;
    auto* filter = view.findChild<QToolButton*>(QStringLiteral("categoryFilter"));
    const auto choose = [&](const QString& title) {
        filter->menu()->findChild<QAction*>(QStringLiteral("category-") + title)->trigger();
    };
    choose(QStringLiteral("Signal Generation"));
    EXPECT_EQ(view.selectedCategory(), AlgorithmCategory::signalGeneration);
    EXPECT_EQ(shownRows(view), (QStringList{"mean-reversion-index", "breakout-acceptance", "mean-reversion-signal"}));
    EXPECT_EQ(filter->property("accessibilityValue").toString(), QStringLiteral("Signal Generation"));

    choose(QStringLiteral("Data Processing"));
    EXPECT_TRUE(shownRows(view).isEmpty());
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("noAlgorithms")));
    view.setSearchText(QStringLiteral("  "));
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("noAlgorithms")));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("searchUnavailable")));

    view.setSearchText({});
    choose(QStringLiteral("All Categories"));
    EXPECT_FALSE(view.selectedCategory().has_value());
    EXPECT_EQ(filter->property("accessibilityValue").toString(), QStringLiteral("All Categories"));
    EXPECT_EQ(shownRows(view).size(), static_cast<qsizetype>(AlgorithmLibrary::allAlgorithms().size()));
}

TEST(LibraryViewTests, RouteToNoEntryShowsAlgorithmUnavailable) {
    AlgorithmLibraryView view;
    view.push({"retired-algorithm"});
    EXPECT_TRUE(showsDestination(view));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("algorithmUnavailable")));
    EXPECT_FALSE(view.findChild<Corvak::AlgorithmDetailView*>());
}

} // namespace
