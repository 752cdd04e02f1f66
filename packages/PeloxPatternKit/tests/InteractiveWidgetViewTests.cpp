// Wiring of the donut and the interactive templates: the open action, the
// nothing-yet state, selection callbacks with the picked item's id (segments,
// columns, ranked rows and heat cells, placeholders included), the header's
// filter menu and action button, and which blocks each width class shows.
#include "PeloxPatternKit/Widgets/ColumnComparisonWidget.h"
#include "PeloxPatternKit/Widgets/DonutWidget.h"
#include "PeloxPatternKit/Widgets/FilterableDistributionWidget.h"
#include "PeloxPatternKit/Widgets/HeatGridWidget.h"
#include "PeloxPatternKit/Widgets/RankedBarsWidget.h"
#include "PeloxPatternKit/Widgets/WidgetFilterMenu.h"
#include "PeloxPatternKit/Widgets/WidgetIconButton.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetLabeledColumns.h"
#include "PeloxPatternKit/Widgets/WidgetNothingYet.h"
#include "PeloxPatternKit/Widgets/WidgetRankedBars.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace PeloxPatternKit {
namespace {

// Shared ground for the widget tests: show() places a widget in a visible window, and picked
// collects the ids that record receives. GoogleTest builds a new fixture for each test, so picks
// don't carry over to the next test but do add up within one.
class InteractiveWidgetViewTest : public ::testing::Test {
protected:
    template <typename W>
    W* show(W* widget, QSize size = {812, 176}) {
        // The host becomes the parent and with it the owner, so a test can show several widgets
        // and delete none. They share the top left corner, the newest in front.
        widget->setParent(&host);
        widget->setGeometry(QRect(QPoint(0, 0), size));
        host.resize(1300, 900);
        host.show();
        // setParent() hides a widget, and a child added to a visible window stays hidden, so it
        // needs its own show().
        widget->show();
        // Lets pending layout and show events run, so that child positions are settled before a
        // test clicks or looks at them.
        QCoreApplication::processEvents();
        return widget;
    }

    QWidget host;
    QStringList picked;
    // Captures this, so copies given to widgets write into this fixture's list and may be called
    // just while the fixture lives.
    WidgetSelectAction record = [this](const QString& id) { picked << id; };
};

// The id serves as the title too, and the number as its own text: 5 becomes "5".
WidgetDonutSlice slice(const char* id, double value) {
    return {QString::fromLatin1(id), QString::fromLatin1(id), value, QString::number(value), Qt::blue, std::nullopt};
}

TEST_F(InteractiveWidgetViewTest, DonutOpensOnceAndShowsNothingYetWithoutAValue) {
    int opened = 0;
    DonutWidget::Fields fields;
    fields.value = QStringLiteral("$4,860");
    fields.unit = QStringLiteral("premium");
    fields.slices = {slice("a", 5), slice("b", 4), slice("c", 3), slice("d", 2), slice("e", 1)};
    // Receives the sum of the folded slices: d and e give 2 + 1 = 3, written as "$3".
    fields.remainderText = [](double sum) { return QStringLiteral("$%1").arg(sum); };
    fields.onOpen = [&] { ++opened; };
    auto* donut = show(new DonutWidget(fields), {399, 176});
    EXPECT_TRUE(donut->isOpenable());
    // Clicks a label inside the legend and not the card itself: a click on a child must still open
    // the donut, and must do so once.
    QTest::mouseClick(donut->findChild<QWidget*>(QStringLiteral("donutLegendLabel")), Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    // Five slices on a regular card: three rows and a remainder row for the other two, summed.
    EXPECT_EQ(donut->findChildren<QWidget*>(QStringLiteral("donutLegendRow")).size(), 3);
    auto* remainder = donut->findChild<QWidget*>(QStringLiteral("donutLegendRemainder"));
    ASSERT_NE(remainder, nullptr);
    EXPECT_EQ(remainder->findChild<WidgetLabel*>(QStringLiteral("donutLegendValue"))->text(), QStringLiteral("$3"));

    // Clearing the value is enough for the nothing-yet state, although the five slices are still
    // set. Without onOpen the donut is no longer openable.
    fields.value.reset();
    fields.onOpen = nullptr;
    auto* empty = show(new DonutWidget(fields), {399, 176});
    EXPECT_FALSE(empty->isOpenable());
    EXPECT_NE(empty->findChild<WidgetNothingYet*>(), nullptr);
    EXPECT_EQ(empty->findChild<QWidget*>(QStringLiteral("donutRing")), nullptr);

    // The value is back, so what is missing now comes from the width: sixth keeps the ring and
    // drops the legend, in line with donutLegendCapacity, which has no capacity for it.
    fields.value = QStringLiteral("1");
    fields.brick = WidgetBrick::sixth;
    auto* sixth = show(new DonutWidget(fields), {192, 176});
    EXPECT_NE(sixth->findChild<QWidget*>(QStringLiteral("donutRing")), nullptr);
    EXPECT_EQ(sixth->findChild<QWidget*>(QStringLiteral("donutLegend")), nullptr);
}

// Base fields for the distribution tests, with ids that differ from the titles so a pick shows
// which of them was reported. "win" is answered as selected; onSelect, the action and the filters
// are left for each test to set.
FilterableDistributionWidget::Fields distribution() {
    FilterableDistributionWidget::Fields fields;
    fields.value = QStringLiteral("64");
    fields.unit = QStringLiteral("trades");
    fields.segments = {{QStringLiteral("win"), QStringLiteral("Winners"), 38, Qt::green, std::nullopt},
                       {QStringLiteral("loss"), QStringLiteral("Losers"), 17, Qt::red, std::nullopt}};
    fields.isSelected = [](const QString& id) { return id == QLatin1String("win"); };
    fields.brick = WidgetBrick::medium;
    return fields;
}

TEST_F(InteractiveWidgetViewTest, DistributionLegendReportsTheClickedSegment) {
    auto fields = distribution();
    fields.onSelect = record;
    auto* widget = show(new FilterableDistributionWidget(fields));
    // The entries are expected in the order of the segments: index 0 is "win", index 1 is "loss".
    const auto entries = widget->findChildren<WidgetItemView*>(QStringLiteral("distributionLegendEntry"));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0]->isChecked());
    EXPECT_FALSE(entries[1]->isChecked());
    // One pixel from the left edge and on the last row of pixels: the whole rectangle of the entry
    // has to take the click, not just its dot or text.
    QTest::mouseClick(entries[1], Qt::LeftButton, {}, QPoint(1, entries[1]->height() - 1));
    EXPECT_EQ(picked, QStringList{QStringLiteral("loss")});
    // The widget never selects on its own: the look waits for the caller.
    EXPECT_FALSE(entries[1]->isChecked());

    // The entries are still built without a callback, but clicking one reports nothing, so picked
    // stays at the one id from before.
    fields.onSelect = nullptr;
    auto* inert = show(new FilterableDistributionWidget(fields));
    const auto inertEntries = inert->findChildren<WidgetItemView*>(QStringLiteral("distributionLegendEntry"));
    QTest::mouseClick(inertEntries[1], Qt::LeftButton);
    EXPECT_EQ(picked.size(), 1);
}

TEST_F(InteractiveWidgetViewTest, HeaderShowsTheFilterMenuOnlyWithAFilterTitle) {
    auto fields = distribution();
    int actions = 0;
    fields.action = WidgetHeaderAction{QStringLiteral("Export"), QStringLiteral("square.and.arrow.up"), [&] { ++actions; }};
    auto* plain = show(new FilterableDistributionWidget(fields));
    EXPECT_FALSE(plain->hasFilters());
    // The title falls back to "Filter" even though no filters are set, so test for filters with
    // hasFilters(), not with the title.
    EXPECT_EQ(plain->filterTitle(), QStringLiteral("Filter"));
    EXPECT_EQ(plain->findChild<WidgetFilterMenu*>(), nullptr);
    auto* button = plain->header()->actionButton();
    // The action button doesn't depend on filters: it is there although the menu isn't.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Export"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(actions, 1);

    int built = 0;
    // The builder appends to the menu it is given. One entry and a count of one together show that
    // looking at the menu didn't run it a second time, which would have doubled the entries.
    fields.filters = WidgetFilters{QStringLiteral("Strategies"), [&](QMenu* menu) {
                                       ++built;
                                       menu->addAction(QStringLiteral("Breakouts"));
                                   }};
    // Clears the callback alone. The action itself stays set, so the header still creates its
    // button.
    fields.action->onAction = nullptr;
    auto* filtered = show(new FilterableDistributionWidget(fields));
    auto* menu = filtered->findChild<WidgetFilterMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->accessibleName(), QStringLiteral("Strategies"));
    EXPECT_EQ(menu->menu()->actions().size(), 1);
    EXPECT_EQ(built, 1);
    // An action without anything to do shows, disabled.
    EXPECT_FALSE(filtered->header()->actionButton()->isEnabled());
}

TEST_F(InteractiveWidgetViewTest, ColumnsReportTheClickedIdAndGiveWayToTheEmptyMessage) {
    ColumnComparisonWidget::Fields fields;
    fields.value = QStringLiteral("+$2,315");
    fields.unit = QStringLiteral("P&L");
    fields.footnote = QStringLiteral("Fridays carry the most risk");
    // The ids are lower case and the titles capitalised, so the pick below proves that the id is
    // handed over and not the text on show.
    fields.columns = {{QStringLiteral("mon"), QStringLiteral("Mon"), QStringLiteral("420"), 0.5, Qt::green, {}},
                      {QStringLiteral("tue"), QStringLiteral("Tue"), QStringLiteral("910"), 1, Qt::green, {}}};
    fields.onSelect = record;
    fields.emptyMessage = QStringLiteral("No sessions");
    fields.brick = WidgetBrick::medium;
    auto* widget = show(new ColumnComparisonWidget(fields));
    auto* columns = widget->findChild<WidgetLabeledColumns*>();
    ASSERT_NE(columns, nullptr);
    QTest::mouseClick(columns->items()[1], Qt::LeftButton);
    EXPECT_EQ(picked, QStringList{QStringLiteral("tue")});
    EXPECT_NE(widget->findChild<QWidget*>(QStringLiteral("columnComparisonFootnote")), nullptr);

    // The same fields, footnote included, in a narrower class: the footnote that medium shows is
    // left out on regular.
    fields.brick = WidgetBrick::regular;
    auto* narrow = show(new ColumnComparisonWidget(fields), {399, 176});
    EXPECT_EQ(narrow->findChild<QWidget*>(QStringLiteral("columnComparisonFootnote")), nullptr);

    // The columns are still set, but without a value they are not built and the message takes
    // their place.
    fields.value.reset();
    auto* empty = show(new ColumnComparisonWidget(fields));
    EXPECT_EQ(empty->findChild<WidgetLabeledColumns*>(), nullptr);
    EXPECT_NE(empty->findChild<QWidget*>(QStringLiteral("columnComparisonEmptyMessage")), nullptr);
}

TEST_F(InteractiveWidgetViewTest, RankedRowsReportTheirIdAndOverflowOnlyOnAFullRow) {
    RankedBarsWidget::Fields fields;
    fields.value = QStringLiteral("118");
    fields.unit = QStringLiteral("trades");
    // Eleven rows against the full-row limit of eight leave three over. Dividing by 20.0 keeps the
    // shares fractional, from 1.0 down to 0.5; integer division would turn each one after the
    // first into 0.
    for (int i = 0; i < 11; ++i) {
        fields.rows.push_back({QStringLiteral("s%1").arg(i), QStringLiteral("Strategy %1").arg(i),
                               QString::number(20 - i), (20 - i) / 20.0, std::nullopt, std::nullopt});
    }
    fields.onSelect = record;
    fields.brick = WidgetBrick::fullRow;
    auto* full = show(new RankedBarsWidget(fields), {1226, 352});
    ASSERT_NE(full->bars(), nullptr);
    ASSERT_EQ(full->bars()->items().size(), 8u);
    QTest::mouseClick(full->bars()->items()[2], Qt::LeftButton);
    EXPECT_EQ(picked, QStringList{QStringLiteral("s2")});
    auto* overflow = full->findChild<WidgetLabel*>(QStringLiteral("rankedBarsOverflow"));
    ASSERT_NE(overflow, nullptr);
    EXPECT_EQ(overflow->text(), QStringLiteral("3 more"));

    fields.brick = WidgetBrick::medium;
    auto* medium = show(new RankedBarsWidget(fields));
    // Eight of the eleven rows are cut here without a line that says so; the overflow text belongs
    // to the full row.
    EXPECT_EQ(medium->bars()->items().size(), 3u);
    EXPECT_EQ(medium->findChild<QWidget*>(QStringLiteral("rankedBarsOverflow")), nullptr);

    fields.brick = WidgetBrick::sixth;
    auto* sixth = show(new RankedBarsWidget(fields), {192, 176});
    // The narrowest card has a bars object with no items, so the accessible name is what carries
    // the leader: row 0 with its text "20".
    EXPECT_TRUE(sixth->bars()->items().empty());
    EXPECT_TRUE(sixth->accessibleName().endsWith(QStringLiteral("Ranked: Strategy 0 20")));
}

TEST_F(InteractiveWidgetViewTest, HeatCellsReportTheirRowAndColumnPlaceholdersIncluded) {
    // A heat cell is identified by a pair of names and not by one string, so this test keeps its
    // own list beside picked.
    std::vector<WidgetHeatCellID> cellsPicked;
    HeatGridWidget::Fields fields;
    fields.value = QStringLiteral("57%");
    fields.unit = QStringLiteral("win rate");
    // Joined with "|", both names below would read "a|b|c".
    fields.rows = {QStringLiteral("a|b"), QStringLiteral("a")};
    fields.columns = {QStringLiteral("c"), QStringLiteral("b|c")};
    fields.cells = {{QStringLiteral("a"), QStringLiteral("b|c"), 62, std::nullopt},
                    {QStringLiteral("a|b"), QStringLiteral("c"), 24.9, std::nullopt}};
    // Compares both names. A key joined with "|" would mark the first and the last cell as
    // selected together.
    fields.isSelected = [](const WidgetHeatCellID& id) { return id == WidgetHeatCellID{"a", "b|c"}; };
    fields.onSelect = [&](const WidgetHeatCellID& id) { cellsPicked.push_back(id); };
    auto* grid = show(new HeatGridWidget(fields), {1226, 352});
    const auto& cells = grid->cellViews();
    // Views run row by row in the order of rows and columns, not of fields.cells: 0 is "a|b"/"c"
    // with 24.9 spoken as 25, 1 and 2 are placeholders, and 3 is "a"/"b|c" with 62.
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0]->accessibleName(), QStringLiteral("a|b c: 25 percent"));
    EXPECT_EQ(cells[1]->accessibleName(), QStringLiteral("a|b b|c: no evidence"));
    EXPECT_FALSE(cells[0]->isChecked());
    EXPECT_TRUE(cells[3]->isChecked());
    QTest::mouseClick(cells[3], Qt::LeftButton);
    QTest::mouseClick(cells[1], Qt::LeftButton);  // a placeholder
    ASSERT_EQ(cellsPicked.size(), 2u);
    EXPECT_EQ(cellsPicked[0], (WidgetHeatCellID{"a", "b|c"}));
    EXPECT_EQ(cellsPicked[1], (WidgetHeatCellID{"a|b", "b|c"}));

    // Without onSelect a click on a filled cell adds nothing to the two picks made above.
    fields.onSelect = nullptr;
    auto* inert = show(new HeatGridWidget(fields), {1226, 352});
    QTest::mouseClick(inert->cellViews()[0], Qt::LeftButton);
    EXPECT_EQ(cellsPicked.size(), 2u);

    // Rows and columns are still set, yet no views are built: a grid without any cell shows its
    // message instead of four placeholders.
    fields.cells.clear();
    auto* empty = show(new HeatGridWidget(fields), {1226, 352});
    EXPECT_TRUE(empty->cellViews().empty());
    EXPECT_NE(empty->findChild<QWidget*>(QStringLiteral("heatGridEmptyMessage")), nullptr);
}

} // namespace
} // namespace PeloxPatternKit
