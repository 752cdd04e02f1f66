// Tab items, the tab view's selection (chosen tabs, the gated programmatic
// selection), navigation link rows and the split view's columns.
#include "PeloxComponents/Kit/Themed/Layout/tests/ThemedAreaTestSupport.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationLink.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationSplitView.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabSection.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabView.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using namespace ThemedAreaTests;

// A selected prominent item's title and a badge's count read on their fills
// for a deep and a pale brand and error colour, in both schemes.
TEST(ThemedTabSection, TitleAndBadgeReadOnTheirFills) {
    // Two deep and pale reds, a pale blue and a mid green, each tried in both schemes, give eight
    // passes. A pale fill needs dark ink and a deep one light ink, so a fixed ink colour would
    // fail some of them.
    const QColor fills[] = {QColor(200, 30, 40), QColor(242, 155, 150), QColor(158, 178, 220), QColor(52, 199, 89)};
    for (const QColor& fill : fills) {
        for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
            // Names the pass in a failure message, for example "#c81e28 dark" for the first fill.
            SCOPED_TRACE(fill.name().toStdString() + (scheme == ColorScheme::dark ? " dark" : " light"));
            ThemeDefinition definition =
                PeloxComponentsTests::oneColorDefinition(QStringLiteral("tab-fill"), QColor(255, 255, 255), QColor(30, 30, 30));
            // One colour takes both roles, so a single pass checks the title on the brand fill and
            // the badge on its own fill.
            definition.colors.brandPrimary = fill;
            definition.colors.error = fill;
            const ResolvedTheme theme(BasicTheme::make(definition), scheme);
            const auto look = themedTabSectionLook(theme, ThemedTabSectionTheme::prominent(),
                                                   ThemedTabSectionModel::make(QStringLiteral("Home"), QStringLiteral("house"),
                                                                               QStringLiteral("12")),
                                                   true);
            // A ratio of 4.5 to 1 is the WCAG AA minimum for text of normal size.
            EXPECT_GE(contrastRatio(look.foreground, look.background.backgroundColor), 4.5);
            EXPECT_GE(contrastRatio(look.badgeInk, look.badgeFill), 4.5);
        }
    }
}

// Checks the look as a table of four styles, each selected and unselected, and then the layouts
// and the disabled state, which change sizes and opacity instead of colours.
TEST(ThemedTabSection, StyleAndSelectionPickForegroundSurfaceAndBorder) {
    const ResolvedTheme theme = resolvedAreaTheme();
    using Style = ThemedTabSectionTheme::Style;
    // One row of the table: a style and selection state, followed by the look they must give. An
    // empty border means that no border is drawn, which is not the same as a transparent one.
    struct Case {
        Style style;
        bool selected;
        QColor foreground;
        QColor fill;
        std::optional<QColor> border;
        double radius;
    };
    const QColor clear = Qt::transparent;
    const QColor brand = areaColor(ColorRole::brandPrimary);
    const QColor secondaryText = areaColor(ColorRole::secondaryText);
    // Minimal has a border only while selected, and the other styles have none. The radius depends
    // on the style alone: 8 for standard and prominent, 4 for minimal and 20 for pill.
    const Case cases[] = {
        {Style::standard, true, brand, areaSecondaryBackground, std::nullopt, 8},
        {Style::standard, false, secondaryText, areaTertiaryBackground, std::nullopt, 8},
        {Style::prominent, true, Qt::white, brand, std::nullopt, 8},
        {Style::prominent, false, secondaryText, clear, std::nullopt, 8},
        {Style::minimal, true, brand, clear, brand, 4},
        {Style::minimal, false, secondaryText, clear, std::nullopt, 4},
        {Style::pill, true, brand, withAlpha(brand, 0.1), std::nullopt, 20},
        {Style::pill, false, secondaryText, areaTertiaryBackground, std::nullopt, 20},
    };
    const ThemedTabSectionModel model = ThemedTabSectionModel::make(QStringLiteral("Home"), QStringLiteral("house"));
    for (const Case& sample : cases) {
        // Gives each row its own number for the failure message: the style's enum value doubled,
        // plus one when selected, so value 2 gives 4 unselected and 5 selected.
        SCOPED_TRACE(static_cast<int>(sample.style) * 2 + sample.selected);
        const auto look = themedTabSectionLook(theme, {sample.style, ThemedTabSectionTheme::Layout::comfortable}, model,
                                               sample.selected);
        EXPECT_EQ(look.foreground, sample.foreground);
        // Compares 8-bit channels. QColor stores 16 bits per channel, so a tint such as brand at
        // alpha 0.1 could differ in the low bits by the way it was computed and still be the same
        // colour on screen.
        EXPECT_EQ(look.background.backgroundColor.rgba(), sample.fill.rgba());
        EXPECT_EQ(look.background.borderColor, sample.border);
        EXPECT_EQ(look.background.shape.cornerRadius, sample.radius);
    }
    // The layout presets are checked unselected, as only their sizes and fonts matter here.
    const auto compact = themedTabSectionLook(theme, ThemedTabSectionTheme::compact(), model, false);
    EXPECT_EQ(compact.iconSize, 20);
    EXPECT_EQ(compact.padding, 8);
    EXPECT_EQ(compact.titleFont, theme.font(FontRole::caption));
    const auto spacious = themedTabSectionLook(theme, ThemedTabSectionTheme::spacious(), model, false);
    EXPECT_EQ(spacious.iconSize, 28);
    EXPECT_EQ(spacious.spacing, 8);
    // A default theme is enough, since the half opacity has to come from the disabled model.
    EXPECT_EQ(themedTabSectionLook(theme, {}, ThemedTabSectionModel::disabled(QStringLiteral("Off"), QStringLiteral("house")),
                                   false)
                  .opacity,
              0.5);
    // Two items of the same title and symbol have their own ids.
    EXPECT_NE(ThemedTabSectionModel::make(QStringLiteral("A"), QStringLiteral("house")),
              ThemedTabSectionModel::make(QStringLiteral("A"), QStringLiteral("house")));
}

// The three view models differ in one respect each: enabled with an action, disabled with an
// action, and enabled without one. The first two share a counter, so a total of 1 shows that the
// disabled one did not fire.
TEST(ThemedTabSection, TapsReachTheActionOnlyWhileEnabled) {
    int taps = 0;
    ThemedTabSectionViewModel enabled(ThemedTabSectionModel::make(QStringLiteral("A"), QStringLiteral("house")), [&] { ++taps; });
    ThemedTabSectionViewModel disabled(ThemedTabSectionModel::disabled(QStringLiteral("B"), QStringLiteral("house")),
                                       [&] { ++taps; });
    // No action is given, so tap() has to cope with an empty one.
    ThemedTabSectionViewModel actionless(ThemedTabSectionModel::make(QStringLiteral("C"), QStringLiteral("house")));
    enabled.tap();
    disabled.tap();
    actionless.tap();
    EXPECT_EQ(taps, 1);
    QSignalSpy changes(&enabled, &ThemedViewModel::changed);
    enabled.select();
    // The item is already selected by now, so this second call must not signal and the count stays
    // at 1.
    enabled.select();
    EXPECT_EQ(changes.count(), 1);

    // Declared after its view model, so it is destroyed first and never outlives the model it
    // shows.
    ThemedTabSection item(&disabled, ThemedTabSectionTheme::standard());
    item.show();
    // A disabled widget ignores mouse events, so the click leaves the counter at 1. This covers
    // the widget, where the direct tap() above covered the view model.
    QTest::mouseClick(&item, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(item.isEnabled());
    EXPECT_FALSE(disabled.isSelected()) << "the item never selects itself";
}

// Builds new pages on each call, so several views can use the same function without sharing
// widgets. The labels have no parent until a tab view puts them in its stack, and each carries its
// title as object name so that the tests can tell which page is current.
QList<ThemedTabPage> threeTabPages() {
    QList<ThemedTabPage> pages;
    for (const char* name : {"Home", "Search", "Profile"}) {
        auto* page = new QLabel(QString::fromLatin1(name));
        page->setObjectName(QString::fromLatin1(name));
        pages.append({QString::fromLatin1(name), QStringLiteral("house"), page});
    }
    return pages;
}

// Drives the selection by both routes, a click on an item and selectTab, and checks after each
// that the index, the page and the marks agree.
TEST(ThemedTabView, ChoosingATabAndSelectTabPageTheView) {
    QWidget root;
    setTheme(&root, areaTheme());
    auto* viewModel = ThemedTabViewViewModel::standard(&root);
    auto* tabs = new ThemedTabView(viewModel, ThemedTabViewTheme::standard(), threeTabPages, &root);
    root.show();
    EXPECT_EQ(viewModel->selectedIndex(), 0);
    EXPECT_EQ(tabs->currentPage()->objectName(), QStringLiteral("Home"));
    EXPECT_TRUE(tabs->tabItem(0)->viewModel()->isSelected());

    // Item names count from zero, so tab2 is the third tab, Profile. The click updates the view
    // model and the view before it returns, because the signal between them is a direct call
    // within one thread; no event loop has to run before the checks.
    QTest::mouseClick(tabs->findChild<ThemedTabSection*>(QStringLiteral("themed.tabView.tab2")), Qt::LeftButton);
    EXPECT_EQ(viewModel->selectedIndex(), 2);
    EXPECT_EQ(tabs->currentPage()->objectName(), QStringLiteral("Profile"));
    EXPECT_FALSE(tabs->tabItem(0)->viewModel()->isSelected());

    // Attached after the click, so the signal from that click is not counted.
    QSignalSpy changes(viewModel, &ThemedViewModel::changed);
    viewModel->selectTab(2);
    EXPECT_EQ(changes.count(), 0) << "the selected index again notifies nobody";
    // Moves from 2 to 1 through the same signal as the click, this time started by code.
    viewModel->selectTab(1);
    EXPECT_EQ(tabs->currentPage()->objectName(), QStringLiteral("Search"));
    // Any index is stored; outside the pages none shows.
    viewModel->selectTab(9);
    EXPECT_EQ(viewModel->selectedIndex(), 9);
    EXPECT_EQ(tabs->currentPage(), nullptr);
    // Negative values are stored in the same way. The view then finds no page for -1, just as it
    // found none for 9.
    viewModel->selectTab(-1);
    EXPECT_EQ(viewModel->selectedIndex(), -1);
}

TEST(ThemedTabView, WithoutInteractionOnlyTheUsersChoiceSelects) {
    QWidget root;
    // The last value is allowsTabBarInteraction, off here while the tab bar flag stays on.
    auto* viewModel = new ThemedTabViewViewModel({ThemedTabViewModel::TabStyle::automatic, true, false}, &root);
    auto* tabs = new ThemedTabView(viewModel, ThemedTabViewTheme::translucent(), threeTabPages, &root);
    root.show();
    // The flag stops this call before it writes, so the index keeps its starting value of 0.
    viewModel->selectTab(1);
    EXPECT_EQ(viewModel->selectedIndex(), 0);
    // The click writes through setSelectedIndex, which does not look at the flag, so the same
    // index 1 is now accepted.
    QTest::mouseClick(tabs->tabItem(1), Qt::LeftButton);
    EXPECT_EQ(viewModel->selectedIndex(), 1);
    EXPECT_EQ(tabs->currentPage()->objectName(), QStringLiteral("Search"));
    // A view made without a view model starts at the first tab.
    ThemedTabView fresh(ThemedTabViewTheme::standard(), threeTabPages);
    // The view created this model itself and is its parent, so both go when the local view leaves
    // scope.
    EXPECT_EQ(fresh.viewModel()->selectedIndex(), 0);
    EXPECT_EQ(fresh.count(), 3);
}

// Uses one model for the style and variant checks, so the differences between those looks come
// from the theme alone. The later checks vary the model instead.
TEST(ThemedNavigationLink, StyleAndVariantPickSizesFontsAndTheCard) {
    const ResolvedTheme theme = resolvedAreaTheme();
    const ThemedNavigationLinkModel model = ThemedNavigationLinkModel::withIcon(QStringLiteral("gear"), QStringLiteral("General"));
    const auto compact = themedNavigationLinkLook(theme, ThemedNavigationLinkTheme::compact(), model);
    const auto spacious = themedNavigationLinkLook(theme, ThemedNavigationLinkTheme::spacious(), model);
    EXPECT_EQ(compact.iconSide, 20);
    EXPECT_EQ(compact.chevronSize, 12);
    EXPECT_EQ(compact.verticalPadding, 8);
    EXPECT_EQ(compact.horizontalPadding, 12);
    EXPECT_EQ(compact.gap, 8);
    EXPECT_EQ(spacious.iconSide, 28);
    EXPECT_EQ(spacious.chevronSize, 16);
    EXPECT_EQ(spacious.verticalPadding, 16);
    EXPECT_EQ(spacious.horizontalPadding, 20);
    EXPECT_EQ(spacious.gap, 16);
    EXPECT_EQ(spacious.iconFont, theme.font(FontRole::headline));

    const auto prominent = themedNavigationLinkLook(theme, ThemedNavigationLinkTheme::prominent(), model);
    EXPECT_EQ(prominent.iconColor, areaColor(ColorRole::brandPrimary));
    EXPECT_EQ(prominent.titleFont, theme.font(FontRole::headline));
    const auto subtle = themedNavigationLinkLook(theme, ThemedNavigationLinkTheme::subtle(), model);
    EXPECT_EQ(subtle.iconColor, areaColor(ColorRole::tertiaryText));
    EXPECT_EQ(subtle.titleColor, areaColor(ColorRole::secondaryText));
    const auto card = themedNavigationLinkLook(theme, ThemedNavigationLinkTheme::card(), model);
    EXPECT_EQ(card.background.backgroundColor, areaSecondaryBackground);
    EXPECT_EQ(card.background.shape.cornerRadius, 8);
    const auto standard = themedNavigationLinkLook(theme, ThemedNavigationLinkTheme::standard(), model);
    // Only alpha is compared, because the other channels of a fully transparent colour have no
    // visible effect.
    EXPECT_EQ(standard.background.backgroundColor.alpha(), 0);
    EXPECT_EQ(standard.background.shape.cornerRadius, 0);

    // A model with just a title must leave the optional parts empty, yet it still shows the
    // chevron.
    const auto titled = themedNavigationLinkLook(theme, ThemedNavigationLinkTheme::standard(),
                                                 ThemedNavigationLinkModel::titled(QStringLiteral("Only")));
    EXPECT_FALSE(titled.icon);
    EXPECT_FALSE(titled.badge);
    EXPECT_FALSE(titled.subtitle);
    EXPECT_TRUE(titled.showsChevron);
    // An empty badge is present and drawn.
    EXPECT_TRUE(themedNavigationLinkLook(theme, {}, ThemedNavigationLinkModel::withBadge(QStringLiteral("A"), QString())).badge);

    ThemedNavigationLinkViewModel viewModel(model);
    QSignalSpy changes(&viewModel, &ThemedViewModel::changed);
    viewModel.activate();
    // Repeats the state set by the call before, so one signal is expected for the two calls.
    viewModel.activate();
    EXPECT_EQ(changes.count(), 1);
}

// Starts with the plain mappings and then works a real split view, where the toggle must change
// the view model's visibility and leave the model as it was given.
TEST(ThemedNavigationSplitView, VisibilityLivesInTheViewModelApartFromTheModel) {
    using Visibility = ThemedNavigationSplitViewModel::ColumnVisibility;
    EXPECT_EQ(splitViewVisibility(Visibility::detailOnly), SplitViewVisibility::detailOnly);
    EXPECT_EQ(splitViewVisibility(Visibility::all), SplitViewVisibility::all);
    EXPECT_EQ(splitViewVisibility(Visibility::automatic), SplitViewVisibility::automatic);
    using Width = ThemedNavigationSplitViewTheme::SidebarWidth;
    // A flexible width asks for its middle value, here 250, the same as a fixed 250.
    EXPECT_EQ(Width::flexible(150, 250, 400).requestedWidth(), Width::fixed(250).requestedWidth());
    // Automatic has no width to ask for, so the optional is empty; it is not a width of zero.
    EXPECT_FALSE(Width::automatic().requestedWidth());
    EXPECT_EQ(Width::wide().requestedWidth(), 360);
    EXPECT_FALSE(splitViewEmphasizesDetail(ThemedNavigationSplitViewTheme::Style::minimal));
    EXPECT_TRUE(splitViewEmphasizesDetail(ThemedNavigationSplitViewTheme::Style::emphasized));

    ThemedNavigationSplitViewViewModel detailOnly(ThemedNavigationSplitViewModel::detailOnly(QStringLiteral("Detail")));
    // The view model takes its starting visibility from the model it is given; after that the two
    // can differ.
    EXPECT_EQ(detailOnly.columnVisibility(), SplitViewVisibility::detailOnly);

    QWidget root;
    setTheme(&root, areaTheme());
    auto* viewModel = ThemedNavigationSplitViewViewModel::standard(std::nullopt, QStringLiteral("Detail"), &root);
    auto* split = new ThemedNavigationSplitView(viewModel, ThemedNavigationSplitViewTheme::narrowSidebar(),
                                                new QLabel(QStringLiteral("items")), new QLabel(QStringLiteral("detail")), &root);
    root.resize(900, 500);
    root.show();
    EXPECT_TRUE(split->isSidebarShown());
    QSignalSpy changes(viewModel, &ThemedViewModel::changed);
    // The sidebar is shown under automatic, so the toggle hides it by writing detailOnly to the
    // view model.
    QTest::mouseClick(split->findChild<QToolButton*>(QStringLiteral("themed.navigationSplitView.toggle")), Qt::LeftButton);
    EXPECT_EQ(viewModel->columnVisibility(), SplitViewVisibility::detailOnly);
    // The model still says automatic although the user has hidden the sidebar, so the original
    // setting is not lost.
    EXPECT_EQ(viewModel->model().columnVisibility, Visibility::automatic);
    EXPECT_FALSE(split->isSidebarShown());
    // Writes the value that the click left behind, so the count stays at the single signal from
    // that click.
    viewModel->setColumnVisibility(SplitViewVisibility::detailOnly);
    EXPECT_EQ(changes.count(), 1) << "its current value again notifies nobody";
    // Shows the sidebar again from code, without the toggle, so the view has to follow the view
    // model and not only its own button.
    viewModel->setColumnVisibility(SplitViewVisibility::all);
    EXPECT_TRUE(split->isSidebarShown());
}

} // namespace
