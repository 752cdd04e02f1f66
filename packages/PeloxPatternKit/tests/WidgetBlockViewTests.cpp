// Wiring of the widget frame and blocks: the open action, selection callbacks
// with the right ids, inert blocks, limits and the filter menu's content.
#include "PeloxPatternKit/Widgets/WidgetActionList.h"
#include "PeloxPatternKit/Widgets/WidgetColumnBars.h"
#include "PeloxPatternKit/Widgets/WidgetFilterMenu.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetLabeledColumns.h"
#include "PeloxPatternKit/Widgets/WidgetOpenButton.h"
#include "PeloxPatternKit/Widgets/WidgetRankedBars.h"
#include "PeloxPatternKit/Widgets/WidgetSegmentBar.h"

#include <QAccessible>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>

namespace PeloxPatternKit {
namespace {

using PeloxDesignSystem::DesignTypographyRole;
using PeloxDesignSystem::WidgetSurface;

// show makes each widget a child of host, so host's destructor deletes it. Members are destroyed
// in reverse order of declaration: host goes first and takes the widgets with it while record and
// selected still exist. Keep host declared last.
class WidgetBlockViewTest : public ::testing::Test {
protected:
    // Larger than the 400 by 160 that show uses by default, so a block placed at the origin lies
    // wholly inside the host.
    WidgetBlockViewTest() { host.resize(600, 400); }

    // Shows `widget` at `size` inside the host.
    template <typename W>
    W* show(W* widget, QSize size = {400, 160}) {
        // Reparenting hides a widget in Qt, which is why it is shown explicitly below. The host
        // has no layout, so nothing there overrides the geometry set next.
        widget->setParent(&host);
        widget->setGeometry(QRect(QPoint(0, 0), size));
        host.show();
        widget->show();
        // Delivers the pending show, resize and layout events, so positions are settled before a
        // test aims a click.
        QCoreApplication::processEvents();
        return widget;
    }

    QStringList selected;
    // Appends ids in the order they are reported, so a test can compare the whole list and catch
    // extra or missing calls. It captures this and must not be called once the fixture is gone.
    WidgetSelectAction record = [this](const QString& id) { selected << id; };
    QWidget host;
};

TEST_F(WidgetBlockViewTest, OpenActionRunsOnceFromAnywhereOnTheCard) {
    int opened = 0;
    auto* frame = show(new WidgetFrame(WidgetSurface::Surface::standard, [&] { ++opened; }));
    auto* layout = new QVBoxLayout(frame->body());
    auto* text = new WidgetLabel(QStringLiteral("Net P&L"), DesignTypographyRole::caption,
                                 &PeloxDesignSystem::DesignTheme::secondaryText);
    layout->addWidget(text);
    // The label joined the frame after show had already processed events. This second pass shows
    // it and lays it out, which the click at its centre relies on.
    QCoreApplication::processEvents();
    // Without a position QTest clicks the widget's centre. The label is a child of the body, so
    // the count rises only if its click gets through to the frame.
    QTest::mouseClick(text, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    // Aimed at the frame itself, 20 pixels in from the bottom right corner: (380, 140) at the
    // default size.
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 20, frame->height() - 20));
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(frame->isOpenable());
    // An openable card must be able to take focus and must be announced as a button.
    EXPECT_NE(frame->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frame)->role(), QAccessible::Button);
}

TEST_F(WidgetBlockViewTest, CardWithoutOpenActionIgnoresClicksButItsControlsWork) {
    auto* frame = show(new WidgetFrame(WidgetSurface::Surface::standard, nullptr));
    int refreshed = 0;
    auto* layout = new QVBoxLayout(frame->body());
    auto* refresh = new QPushButton(QStringLiteral("Refresh"));
    layout->addWidget(refresh);
    QObject::connect(refresh, &QPushButton::clicked, [&] { ++refreshed; });
    // Listens to the base button signal, since a card without an open action has no callback to
    // count. It is read after both clicks, so a press on Refresh that also counted as a card click
    // would fail here too.
    int cardClicks = 0;
    QObject::connect(frame, &QAbstractButton::clicked, [&] { ++cardClicks; });
    QCoreApplication::processEvents();
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(5, frame->height() - 5));
    QTest::mouseClick(refresh, Qt::LeftButton);
    EXPECT_EQ(cardClicks, 0);
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(frame->isOpenable());
    EXPECT_EQ(frame->focusPolicy(), Qt::NoFocus);
    // Not announced as a button, although it is one underneath.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frame)->role(), QAccessible::Grouping);
}

// The factory that describes inert widgets is asked about every object anyone
// wants described, objects the kit never made and objects half made or half
// destroyed among them: it answers for the widgets marked inert and leaves
// everything else untouched (a question about memory holding no object at all
// must not read it).
TEST_F(WidgetBlockViewTest, OnlyWidgetsMarkedInertAreDescribedAndNoOtherObjectIsTouched) {
    QWidget group;
    markInert(&group);
    QWidget text;
    // The second argument turns the description from a group into static text.
    markInert(&text, true);
    QWidget plain;
    QObject object;
    // Zeroed storage with a QWidget's size and alignment, in which no constructor has run. Using
    // it as an object would follow null internal pointers.
    alignas(QWidget) std::array<std::byte, sizeof(QWidget)> noObject{};
    auto* destroyed = new QWidget;
    markInert(destroyed);
    // Converted while the widget is still alive, because the table needs a QObject pointer after
    // the delete. From then on it is only an address to look up and must not be dereferenced.
    QObject* const destroyedAddress = destroyed;
    delete destroyed;

    struct Case {
        const char* name;
        QObject* object;
        // No role means the factory must return null for this object.
        std::optional<QAccessible::Role> role;
    };
    const Case cases[] = {
        {"a widget marked as a group", &group, QAccessible::Grouping},
        {"a widget marked as static text", &text, QAccessible::StaticText},
        {"a widget never marked", &plain, std::nullopt},
        {"an object that is no widget", &object, std::nullopt},
        {"memory holding no object", reinterpret_cast<QObject*>(noObject.data()), std::nullopt},
        {"the address of a marked widget since destroyed", destroyedAddress, std::nullopt},
    };
    for (const Case& c : cases) {
        // The class name is the same in each case, even for the plain QObject, so the answer has
        // to come from the object's address.
        QAccessibleInterface* const description = inertAccessibleInterface(QStringLiteral("QWidget"), c.object);
        if (!c.role) {
            EXPECT_EQ(description, nullptr) << c.name;
            continue;
        }
        // Ends the test on null, because the next lines dereference the description.
        ASSERT_NE(description, nullptr) << c.name;
        EXPECT_EQ(description->role(), *c.role) << c.name;
        EXPECT_EQ(description->object(), c.object) << c.name;
        // Qt's cache owns it from here and lets it go with its widget.
        QAccessible::registerAccessibleInterface(description);
    }
}

TEST_F(WidgetBlockViewTest, ColumnBarsAreButtonsOnlyWithASelectionAction) {
    // The 7.9 is there for the spoken text: it is read as 7, so the fraction is cut off, whereas
    // rounding would give 8.
    const std::vector<WidgetSegment> segments{{"wins", "Wins", 12, Qt::green, std::nullopt},
                                              {"losses", "Losses", 7.9, Qt::red, std::nullopt}};
    // With neither predicate nor action there are no buttons, and the block itself speaks its
    // segments in one joined name.
    auto* inert = show(new WidgetColumnBars(segments));
    EXPECT_TRUE(inert->buttons().empty());
    EXPECT_EQ(inert->accessibleName(), QStringLiteral("Wins 12, Losses 7"));

    auto* bars = show(new WidgetColumnBars(segments, [](const QString& id) { return id == "wins"; }, record));
    ASSERT_EQ(bars->buttons().size(), 2U);
    // Columns are found by object name, which is widgetColumn- followed by the segment id.
    QTest::mouseClick(bars->findChild<WidgetItemView*>(QStringLiteral("widgetColumn-losses")), Qt::LeftButton);
    EXPECT_EQ(selected, QStringList{QStringLiteral("losses")});
    // The predicate answers true for wins alone, hence the first button is the checked one.
    EXPECT_TRUE(bars->buttons()[0]->isChecked());
    // The caller owns selection: clicking does not select the column by itself.
    EXPECT_FALSE(bars->buttons()[1]->isChecked());
    EXPECT_EQ(bars->buttons()[1]->accessibleName(), QStringLiteral("Losses 7"));
}

TEST_F(WidgetBlockViewTest, SegmentBarReportsTheSegmentUnderTheClick) {
    // Values 3, 0 and 1 share 200 pixels at roughly three to one, so the boundary lies near x 150:
    // 190 falls in puts, 10 in calls and 149 in the gap, which reports nothing. The zero segment
    // is still spoken, as None 0.
    auto* bar = show(new WidgetSegmentBar({{"calls", "Calls", 3, Qt::blue, std::nullopt},
                                           {"none", "None", 0, Qt::gray, std::nullopt},
                                           {"puts", "Puts", 1, Qt::red, std::nullopt}},
                                          [](const QString&) { return true; }, record),
                     {200, 36});
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(190, 18));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(10, 18));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(149, 18));  // the gap between the two
    EXPECT_EQ(selected, (QStringList{QStringLiteral("puts"), QStringLiteral("calls")}));
    EXPECT_EQ(bar->accessibleName(), QStringLiteral("Calls 3, None 0, Puts 1"));
}

TEST_F(WidgetBlockViewTest, LabeledColumnsSelectByIdAndStayInertWithoutAnAction) {
    // Monday has no text of its own and is spoken as label plus value, "Mon, 12". Tuesday's last
    // field replaces that text entirely.
    const std::vector<WidgetColumn> columns{{"mon", "Mon", "12", 0.4, Qt::blue, std::nullopt},
                                            {"tue", "Tue", "3", 1.5, Qt::blue, QStringLiteral("Tuesday, 3 trades")}};
    // A predicate without an action leaves the items inert: not checkable and announced as static
    // text.
    auto* inert = show(new WidgetLabeledColumns(columns, true, [](const QString&) { return false; }));
    QTest::mouseClick(inert->items()[0], Qt::LeftButton);
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_FALSE(inert->items()[0]->isCheckable());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(inert->items()[0])->role(), QAccessible::StaticText);
    EXPECT_EQ(inert->items()[0]->accessibleName(), QStringLiteral("Mon, 12"));
    EXPECT_EQ(inert->items()[1]->accessibleName(), QStringLiteral("Tuesday, 3 trades"));

    auto* live = show(new WidgetLabeledColumns(columns, false, [](const QString& id) { return id == "tue"; }, record));
    // Searches below live alone, since the inert block is still a child of the same host.
    QTest::mouseClick(live->findChild<WidgetItemView*>(QStringLiteral("widgetColumn-tue")), Qt::LeftButton);
    EXPECT_EQ(selected, QStringList{QStringLiteral("tue")});
    EXPECT_TRUE(live->items()[1]->isChecked());
    EXPECT_FALSE(live->items()[0]->isChecked());
}

TEST_F(WidgetBlockViewTest, RankedBarsDrawTheFirstRowsUpToTheLimit) {
    std::vector<WidgetBarRow> rows;
    for (int i = 0; i < 7; ++i) {
        rows.push_back({QString::number(i), QStringLiteral("Strategy %1").arg(i), QString::number(10 - i), 0.1 * i,
                        std::nullopt, std::nullopt});
    }
    struct Row { int limit; QStringList ids; };
    // Seven rows against four limits: 3 keeps the first three in order, 0 and -2 keep none, and 9
    // exceeds the supply and keeps them all.
    for (const Row& row : {Row{3, {"0", "1", "2"}}, Row{0, {}}, Row{-2, {}}, Row{9, {"0", "1", "2", "3", "4", "5", "6"}}}) {
        auto* bars = show(new WidgetRankedBars(rows, row.limit, nullptr, record));
        QStringList ids;
        for (const WidgetItemView* item : bars->items()) {
            ids << item->id();
        }
        EXPECT_EQ(ids, row.ids) << row.limit;
        // Deleting a child removes it from its parent, so the host will not delete it a second
        // time and the next round starts without it.
        delete bars;
    }
    // A null predicate does not make the rows inert; the action alone is enough for a click to
    // report.
    auto* bars = show(new WidgetRankedBars(rows, 3, nullptr, record));
    QTest::mouseClick(bars->items()[2], Qt::LeftButton);
    EXPECT_EQ(selected, QStringList{QStringLiteral("2")});
}

TEST_F(WidgetBlockViewTest, ActionListRowsAreButtons) {
    // Optional fields left empty add nothing to the spoken name: Deploy is joined by a comma with
    // its 3, Review with Open trades.
    auto* list = show(new WidgetActionList({{"deploy", "Deploy", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                             QStringLiteral("3"), std::nullopt},
                                            {"review", "Review", QStringLiteral("Open trades"), Qt::red, std::nullopt,
                                             std::nullopt, std::nullopt, std::nullopt}},
                                           5, false, [](const QString& id) { return id == "review"; }, record));
    ASSERT_EQ(list->items().size(), 2U);
    EXPECT_EQ(list->items()[0]->accessibleName(), QStringLiteral("Deploy, 3"));
    EXPECT_EQ(list->items()[1]->accessibleName(), QStringLiteral("Review, Open trades"));
    QTest::mouseClick(list->items()[1], Qt::LeftButton);
    EXPECT_EQ(selected, QStringList{QStringLiteral("review")});
}

TEST_F(WidgetBlockViewTest, FilterMenuBuildsItsContentOnceAndSpeaksItsTitle) {
    int built = 0;
    // The builder has to run without the menu being opened: built is already 1 once show returns.
    // The two actions counted at the end match a single run.
    auto* menu = show(new WidgetFilterMenu(QStringLiteral("Strategy"), QStringLiteral("line.3.horizontal.decrease"),
                                           [&](QMenu* content) {
                                               ++built;
                                               content->addAction(QStringLiteral("Breakouts"));
                                               content->addAction(QStringLiteral("Mean reversion"));
                                           }),
                      {28, 28});
    EXPECT_EQ(built, 1);
    EXPECT_EQ(menu->accessibleName(), QStringLiteral("Strategy"));
    EXPECT_EQ(menu->toolTip(), QStringLiteral("Strategy"));
    // The title is carried by the tooltip and the accessible name; the 28 pixel button itself
    // holds no text.
    EXPECT_EQ(menu->text(), QString());
    EXPECT_EQ(menu->menu()->actions().size(), 2);
}

} // namespace
} // namespace PeloxPatternKit
