// The swipeable tab view: bar layout, badges, label colours, presets and the
// derived theme; the view paged with the keyboard, by clicks and from code.
#include "NavigationTestSupport.h"

#include "PeloxComponents/Kit/Navigation/SwipeableTabView.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include "testing/WaitUntil.h"

#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace NavigationTests;
using namespace PeloxComponents::Kit;

// Tests the tabs from pure layout functions and presets up to the live view. tabBarScrolls,
// tabBarFrames, tabBadgeText and tabLabelLook work out the bar from plain values; SwipeableTabView
// uses such frames for drawing and hit testing, builds pages on demand and signals selection
// changes and taps separately. This helper supplies four tabs for the paging test: the second has
// a badge of 3, and the third is disabled, with an enabled tab on either side, so that stepping
// over it can be seen. Their order matters, because the test addresses the frames by index.
std::vector<SwipeableTabItem> fourTabs() {
    return {{QStringLiteral("overview"), QStringLiteral("Overview"), std::nullopt, std::nullopt, std::nullopt, false},
            {QStringLiteral("positions"), QStringLiteral("Positions"), std::nullopt, 3, std::nullopt, false},
            {QStringLiteral("settings"), QStringLiteral("Settings"), std::nullopt, std::nullopt, std::nullopt, true},
            {QStringLiteral("history"), QStringLiteral("History"), std::nullopt, std::nullopt, std::nullopt, false}};
}

// Checks the functions behind the bar with numbers alone. In auto mode up to four tabs share the
// width and the fifth makes the bar scroll; the other modes ignore the count, so two tabs can
// scroll and nine can stay fixed.
TEST(SwipeableTabLayout, WhenTheBarScrollsAndWhatBadgesSay) {
    const std::tuple<TabLayoutMode, int, bool> layouts[] = {
        {TabLayoutMode::auto_, 4, false},      {TabLayoutMode::auto_, 5, true},     {TabLayoutMode::scrollable, 2, true},
        {TabLayoutMode::equalWidth, 9, false}, {TabLayoutMode::contentFit, 9, false}};
    for (const auto& [mode, count, scrolls] : layouts) {
        EXPECT_EQ(tabBarScrolls(mode, count), scrolls) << count;
    }
    // Zero and negative counts give no badge at all, not an empty one. 99 is the last number
    // written out, and from 100 on the text stays "99+". The numbers are formatted by the locale,
    // so the expected texts are too.
    const std::pair<std::optional<int>, std::optional<QString>> badges[] = {
        {std::nullopt, std::nullopt},   {0, std::nullopt},
        {-2, std::nullopt},             {1, QLocale().toString(1)},
        {99, QLocale().toString(99)},   {100, QStringLiteral("99+")},
        {12000, QStringLiteral("99+")}};
    for (const auto& [count, text] : badges) {
        EXPECT_EQ(tabBadgeText(count), text) << count.value_or(-999);
    }
    EXPECT_EQ(tabBarSizeHeight(TabBarSize::compact), 36);
    EXPECT_EQ(tabBarSizeHeight(TabBarSize::regular), 44);
    EXPECT_EQ(tabBarSizeHeight(TabBarSize::large), 52);

    // In a fixed bar 300 / 3 gives 100 for each tab, so the second starts at 100. The measured
    // widths 40, 80 and 60 and the padding of 16 play no part.
    const std::vector<QRectF> fixed = tabBarFrames({40, 80, 60}, 300, false, 0, 16, 44);
    ASSERT_EQ(fixed.size(), 3u);
    EXPECT_EQ(fixed[1], QRectF(100, 0, 100, 44)) << "the width is shared equally";
    // In a scrolling bar the measured widths count. The first tab starts after the padding at 16,
    // and the third at 16 + 40 + 4 + 80 + 4 = 144.
    const std::vector<QRectF> scrolling = tabBarFrames({40, 80, 60}, 300, true, 4, 16, 44);
    EXPECT_EQ(scrolling[0], QRectF(16, 0, 40, 44));
    EXPECT_EQ(scrolling[2], QRectF(16 + 40 + 4 + 80 + 4, 0, 60, 44));
    // An empty list must be handled before the width is shared out, as there is no count to divide
    // by.
    EXPECT_TRUE(tabBarFrames({}, 300, false, 0, 16, 44).empty());
}

// Holds each configuration preset against a row of expected values, then spot-checks the theme
// presets and the theme derived from the fixture.
TEST(SwipeableTabPresets, ConfigsAndThemes) {
    struct Case {
        SwipeableTabConfig config;
        TabLayoutMode layout;
        TabBarPosition position;
        TabBarSize size;
        TabDisplayMode display;
        bool underline;
        bool separator;
    };
    const Case cases[] = {
        {SwipeableTabConfig::default_(), TabLayoutMode::equalWidth, TabBarPosition::top, TabBarSize::regular,
         TabDisplayMode::labelOnly, true, true},
        {SwipeableTabConfig::compact(), TabLayoutMode::equalWidth, TabBarPosition::top, TabBarSize::compact,
         TabDisplayMode::iconBesideLabel, true, false},
        {SwipeableTabConfig::scrollable(), TabLayoutMode::scrollable, TabBarPosition::top, TabBarSize::regular,
         TabDisplayMode::labelOnly, true, true},
        {SwipeableTabConfig::iconOnly(), TabLayoutMode::equalWidth, TabBarPosition::top, TabBarSize::compact,
         TabDisplayMode::iconOnly, true, true},
        {SwipeableTabConfig::bottomBar(), TabLayoutMode::equalWidth, TabBarPosition::bottom, TabBarSize::large,
         TabDisplayMode::iconAboveLabel, false, true}};
    for (const Case& sample : cases) {
        EXPECT_EQ(sample.config.layoutMode, sample.layout);
        EXPECT_EQ(sample.config.position, sample.position);
        EXPECT_EQ(sample.config.size, sample.size);
        EXPECT_EQ(sample.config.displayMode, sample.display);
        EXPECT_EQ(sample.config.showUnderline, sample.underline);
        EXPECT_EQ(sample.config.showSeparator, sample.separator);
        // From here on the values are the same in all five presets, so they are checked once in
        // the loop and have no column in the table.
        EXPECT_EQ(sample.config.underlineHeight, 2);
        EXPECT_TRUE(sample.config.enableSwipe && sample.config.enableHaptics && sample.config.animateTransitions &&
                    sample.config.enableAccessibilityHints);
    }
    EXPECT_EQ(SwipeableTabTheme::default_().tabBarHeight, 44);
    EXPECT_EQ(SwipeableTabTheme::compact().horizontalPadding, 12);
    EXPECT_EQ(SwipeableTabTheme::large().selectedFontWeight, FontWeight::bold);
    EXPECT_EQ(SwipeableTabTheme::large().underlineHeight, 3);
    EXPECT_EQ(SwipeableTabTheme::subtle().indicatorColor, SystemColors::accent().opacity(0.7));
    EXPECT_EQ(SwipeableTabTheme::default_().selectionAnimation, ThemeAnimation::spring(0.3, 0.7));

    const ThemePointer theme = navigationTheme();
    const SwipeableTabTheme derived = SwipeableTabTheme::fromTheme(*theme);
    EXPECT_EQ(derived.indicatorColor, ThemeColor(KitTests::kitBrand));
    EXPECT_EQ(derived.separatorColor, ThemeColor(navigationSeparator));
    EXPECT_EQ(derived.disabledColor, ThemeColor(KitTests::kitTertiaryText));
    EXPECT_EQ(derived.badgeColor, ThemeColor(KitTests::kitError));
    // Compared with the fixture's layout and not with a number, so the test checks where the value
    // comes from.
    EXPECT_EQ(derived.horizontalPadding, theme->layout()->spacingMedium());
    EXPECT_EQ(derived.iconLabelSpacing, theme->layout()->spacingXS());
    EXPECT_EQ(derived.underlineAnimation, theme->animations()->springSnappy());
}

// Shows which colour wins. A tab's own colour applies only while it is selected, an unselected tab
// takes the theme's colour, and a disabled tab takes the disabled colour at half opacity even if
// it is selected and has a colour of its own.
TEST(SwipeableTabLabel, ColourTextIconAndPadding) {
    const SwipeableTabTheme theme = SwipeableTabTheme::default_();
    const ThemeColor own = SystemColors::orange();
    const SwipeableTabItem coloured{QStringLiteral("a"), QStringLiteral("Alerts"), QStringLiteral("bell"), 5, own, false};
    // Differs from the coloured tab in the disabled flag alone, so the change in colour and
    // opacity is due to that flag.
    SwipeableTabItem disabled = coloured;
    disabled.isDisabled = true;
    struct Case {
        SwipeableTabItem item;
        bool selected;
        ThemeColor colour;
        double opacity;
    };
    const Case cases[] = {{coloured, true, own, 1.0},
                          {coloured, false, theme.unselectedColor, 1.0},
                          {disabled, true, theme.disabledColor, 0.5}};
    for (const Case& sample : cases) {
        const TabLabelLook look = tabLabelLook(theme, SwipeableTabConfig::default_(), sample.item, sample.selected);
        EXPECT_EQ(look.color, sample.colour);
        EXPECT_EQ(look.opacity, sample.opacity);
        // The weight follows selection only: the disabled tab, being selected, is semibold as
        // well.
        EXPECT_EQ(look.font.weight, sample.selected ? FontWeight::semibold : FontWeight::regular);
        // The item does have a bell icon. It is left out because the default configuration shows
        // labels only.
        EXPECT_FALSE(look.icon) << "label only";
    }
    EXPECT_EQ(tabUnderlineColor(theme, coloured), own);
    SwipeableTabItem plain = coloured;
    // Without a colour of its own the tab's underline falls back to the theme's indicator colour.
    plain.color.reset();
    EXPECT_EQ(tabUnderlineColor(theme, plain), theme.indicatorColor);

    const TabLabelLook iconOnly = tabLabelLook(theme, SwipeableTabConfig::iconOnly(), coloured, false);
    EXPECT_FALSE(iconOnly.showsText);
    EXPECT_EQ(iconOnly.icon, QStringLiteral("bell"));
    // Labels without text get half the theme's horizontal padding on a side.
    EXPECT_EQ(iconOnly.horizontalPadding, theme.horizontalPadding / 2);
    // With the icon above the label, the icon takes the selected weight just as the text does, and
    // the badge is kept.
    const TabLabelLook stacked = tabLabelLook(theme, SwipeableTabConfig::bottomBar(), coloured, true);
    EXPECT_TRUE(stacked.stacked);
    EXPECT_EQ(stacked.iconFont.weight, FontWeight::semibold);
    EXPECT_EQ(stacked.badge, QLocale().toString(5));
}

// Drives one view through keys, clicks and calls in a single sequence; each step starts from the
// selection the last one left. The builder notes each page it makes, so the test can tell building
// a page from showing it again.
TEST(SwipeableTabWidget, PagesWithTheKeyboardByClicksAndFromCode) {
    QWidget window;
    setTheme(&window, navigationTheme());
    window.resize(480, 300);
    QStringList built;
    auto* view = new SwipeableTabView(
        fourTabs(), QStringLiteral("overview"), SwipeableTabConfig::default_(),
        [&built](const QString& tab, QWidget* parent) {
            built << tab;
            auto* label = new QLabel(tab, parent);
            label->setObjectName(QStringLiteral("page.") + tab);
            return label;
        },
        std::nullopt, &window);
    view->setGeometry(0, 0, 480, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(built, QStringList{QStringLiteral("overview")}) << "only the shown page is built";
    // The spies are created after the view is shown, so the initial selection is not part of the
    // counts.
    QSignalSpy changes(view, &SwipeableTabView::selectionChanged);
    QSignalSpy activations(view, &SwipeableTabView::tabActivated);

    view->bar()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(view->bar(), Qt::Key_Right);
    EXPECT_EQ(view->selection(), QStringLiteral("positions"));
    QTest::keyClick(view->bar(), Qt::Key_Right);
    EXPECT_EQ(view->selection(), QStringLiteral("history")) << "the disabled tab is skipped";
    // History is the last tab, so there is no wrapping round to the first. The call reports false
    // and the selection stays where it is.
    EXPECT_FALSE(view->selectNext()) << "no tab after the last";
    QTest::keyClick(view->bar(), Qt::Key_Home);
    EXPECT_EQ(view->selection(), QStringLiteral("overview"));
    QTest::keyClick(view->bar(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(view->selection(), QStringLiteral("positions"));
    EXPECT_EQ(view->currentPage()->objectName(), QStringLiteral("page.positions"));
    // Two Right keys, Home and Ctrl+PageDown each moved the selection once. The refused
    // selectNext() adds nothing.
    EXPECT_EQ(changes.count(), 4);

    const std::vector<QRectF> frames = view->bar()->frames();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].width(), 120) << "four tabs share 480 points";
    // Four tabs of 120 points put the middle of the third at 300. The frames are in the bar's own
    // coordinates, so the click is sent to the bar and not to the view.
    QTest::mouseClick(view->bar(), Qt::LeftButton, {}, frames[2].center().toPoint());
    EXPECT_EQ(view->selection(), QStringLiteral("positions")) << "a click on a disabled tab selects nothing";
    // Only the difference matters, so the count so far is taken first. The test makes no claim
    // about which earlier steps reported a tap.
    const int activated = static_cast<int>(activations.count());
    QTest::mouseClick(view->bar(), Qt::LeftButton, {}, frames[1].center().toPoint());
    EXPECT_EQ(activations.count(), activated + 1) << "the selected tab still reports the tap";
    QTest::mouseClick(view->bar(), Qt::LeftButton, {}, frames[0].center().toPoint());
    EXPECT_EQ(view->selection(), QStringLiteral("overview"));
    // The view has come back to this page twice, once by Home and once by a click, without calling
    // the builder again.
    EXPECT_EQ(built.count(QStringLiteral("overview")), 1) << "a page is built once and kept";

    // From code, even to the disabled tab, which shows as selected.
    view->setSelection(QStringLiteral("settings"));
    EXPECT_EQ(view->currentPage()->objectName(), QStringLiteral("page.settings"));
    // The underline slides to its new place, so its frame is right only after the animation has
    // ended. The exact comparison relies on the animation finishing on the target value itself,
    // 240 here.
    ASSERT_TRUE(Testing::waitUntil([&] { return view->bar()->underlineFrame().left() == frames[2].left(); }));
    EXPECT_EQ(view->bar()->underlineFrame().width(), frames[2].width());
    EXPECT_EQ(view->bar()->underlineFrame().height(), 2);
}

// Uses more tabs than fit into 240 points and selects one near the end, which would lie outside
// the view if the bar did not scroll along.
TEST(SwipeableTabWidget, AScrollingBarKeepsTheSelectionInView) {
    QWidget window;
    setTheme(&window, navigationTheme());
    window.resize(240, 200);
    std::vector<SwipeableTabItem> days;
    // Seven tabs are over the limit of four for auto mode. Each name serves as both identifier and
    // title, so the test can select a tab by its name.
    for (const char* name : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}) {
        days.push_back({QString::fromLatin1(name), QString::fromLatin1(name), std::nullopt, std::nullopt, std::nullopt,
                        false});
    }
    SwipeableTabConfig config = SwipeableTabConfig::default_();
    // The default preset shares the width equally and would never scroll, so the mode has to be
    // set here.
    config.layoutMode = TabLayoutMode::auto_;
    config.position = TabBarPosition::bottom;
    // No page builder is passed, and the view has to work without one.
    auto* view = new SwipeableTabView(days, QStringLiteral("Monday"), config, {}, std::nullopt, &window);
    view->setGeometry(0, 0, 240, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(view->scrolls()) << "auto with seven tabs scrolls";
    EXPECT_GT(view->bar()->width(), 240);
    EXPECT_GT(view->bar()->mapTo(view, QPoint(0, 0)).y(), 100) << "the bar sits below the pages";
    view->setSelection(QStringLiteral("Saturday"));
    // Saturday is the sixth entry, index 5. Its frame is relative to the bar, which is itself
    // moved by scrolling, so the centre has to be mapped into the view before it is compared with
    // the visible range of 0 to 240.
    const QRectF saturday = view->bar()->frames()[5];
    const QPoint shown = view->bar()->mapTo(view, saturday.center().toPoint());
    EXPECT_GE(shown.x(), 0);
    EXPECT_LE(shown.x(), 240);
}

} // namespace
