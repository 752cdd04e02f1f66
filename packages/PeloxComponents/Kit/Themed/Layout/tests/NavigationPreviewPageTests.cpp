// The rows of the further-page test for the navigation stack, link, split
// view, tab view and tab section pages: tabs in order, the selected
// sections, badges, title modes and chevrons.
#include "PeloxComponents/Kit/Themed/Layout/tests/PreviewPageTestSupport.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationLink.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationSplitView.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationStack.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabSection.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabView.h"

#include "platform/Symbols/Symbols.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace PreviewPageTests {

namespace {

// The titles of the selected tab sections, in page order.
QStringList selectedTitles(const QWidget& page) {
    QStringList titles;
    // The search crosses the whole page, so one with several groups of sections yields the
    // selected titles of the groups one after another.
    for (const ThemedTabSection* section : page.findChildren<ThemedTabSection*>()) {
        if (section->viewModel()->isSelected()) {
            titles.append(section->viewModel()->model().title);
        }
    }
    return titles;
}

// The tab titles of the page's tab widget.
QStringList tabTitles(const QWidget& page) {
    QStringList titles;
    // Without a tab widget the list stays empty, so a comparison with expected titles fails
    // cleanly instead of reading through a null pointer.
    if (const auto* tabs = page.findChild<QTabWidget*>()) {
        for (int index = 0; index < tabs->count(); ++index) {
            titles.append(tabs->tabText(index));
        }
    }
    return titles;
}

} // namespace

// The table is built on the first call and handed out by reference from then on. A row holds the
// page id, its heading, empty when there is none, and a check run on the built page. The checks
// return void, which lets them use ASSERT macros; a failed one leaves only that check.
const std::vector<PageCase>& navigationPageCases() {
    static const std::vector<PageCase> cases = {
    {"themed-navigation-stack.styles", "",
     [](const QWidget& page) {
         // The parentheses around the list keep the preprocessor from splitting the macro
         // arguments at its commas. The same form returns in the checks below.
         EXPECT_EQ(tabTitles(page), (QStringList{"Standard", "Prominent", "Minimal"}));
         // Pages of a tab widget stay its descendants while hidden, so the 60 links are counted
         // over the three tabs together.
         EXPECT_EQ(pageSamples<ThemedNavigationLink>(page).size(), 60);
     }},
    {"themed-navigation-stack.title-display", "",
     [](const QWidget& page) {
         EXPECT_EQ(tabTitles(page), (QStringList{"Large", "Inline"}));
         const auto* tabs = page.findChild<QTabWidget*>();
         ASSERT_NE(tabs, nullptr);
         // The cast gives null when the index has no page or the page is another type, and the
         // assertion below stops before either pointer is used.
         const auto* large = qobject_cast<ThemedNavigationStack*>(tabs->widget(0));
         const auto* inline_ = qobject_cast<ThemedNavigationStack*>(tabs->widget(1));
         ASSERT_TRUE(large && inline_);
         EXPECT_EQ(large->viewModel()->model().toolbarTitleDisplayMode, ToolbarTitleDisplayMode::large);
         EXPECT_EQ(inline_->viewModel()->model().toolbarTitleDisplayMode, ToolbarTitleDisplayMode::inline_);
     }},
    {"themed-navigation-stack.interactive", "",
     [](const QWidget& page) { EXPECT_EQ(pageSamples<ThemedNavigationLink>(page).size(), 5); }},
    {"themed-navigation-link.variants", "",
     [](const QWidget& page) {
         QList<ThemedNavigationLinkTheme::Variant> variants;
         for (const ThemedNavigationLink* link : pageSamples<ThemedNavigationLink>(page)) {
             variants.append(link->linkTheme().variant);
         }
         using Variant = ThemedNavigationLinkTheme::Variant;
         // Comparing whole lists pins the number of links, their variants and their order in one
         // step.
         EXPECT_EQ(variants, (QList<Variant>{Variant::standard, Variant::prominent, Variant::subtle, Variant::card}));
     }},
    {"themed-navigation-link.styles", "",
     [](const QWidget& page) { EXPECT_EQ(pageSamples<ThemedNavigationLink>(page).size(), 3); }},
    {"themed-navigation-link.features", "",
     [](const QWidget& page) {
         const QList<ThemedNavigationLink*> links = pageSamples<ThemedNavigationLink>(page);
         // The count is asserted, not just expected, because both links are indexed next.
         ASSERT_EQ(links.size(), 2);
         EXPECT_FALSE(links[0]->viewModel()->model().showsChevron);
         EXPECT_TRUE(links[1]->viewModel()->model().showsChevron);
     }},
    {"themed-navigation-link.interactive", "",
     [](const QWidget& page) {
         QList<ThemedNavigationLinkTheme::Variant> variants;
         // Looking the links up by object name ties a position to a number whatever the child
         // order: item1 lands at index 0, item2 at index 1 and item10 at index 9.
         for (int number = 1; number <= 10; ++number) {
             const auto* link = page.findChild<ThemedNavigationLink*>(QStringLiteral("linkDemo.item%1").arg(number));
             ASSERT_NE(link, nullptr);
             variants.append(link->linkTheme().variant);
         }
         using Variant = ThemedNavigationLinkTheme::Variant;
         EXPECT_EQ(variants.count(Variant::card), 5);
         // Index 1 is item2, so the second link is a card while the first, checked next, is
         // standard.
         EXPECT_EQ(variants[1], Variant::card);
         EXPECT_EQ(variants[0], Variant::standard);
         // The loop above has already asserted that item10 exists, so its result is used without a
         // null check.
         const std::optional<QString> icon =
             page.findChild<ThemedNavigationLink*>(QStringLiteral("linkDemo.item10"))->viewModel()->model().icon;
         // Whether the symbol set knows this name decides what is right: a known name must be set
         // as the icon, an unknown one must leave it empty.
         EXPECT_EQ(icon.has_value(), Symbols::isKnown(QStringLiteral("10.circle.fill")));
         // The fallback equals the expected name, so an empty icon passes here and only a present
         // but different name fails.
         EXPECT_EQ(icon.value_or(QStringLiteral("10.circle.fill")), QStringLiteral("10.circle.fill"));
     }},
    {"themed-navigation-split-view.styles", "",
     [](const QWidget& page) {
         EXPECT_EQ(tabTitles(page), (QStringList{"Standard", "Emphasized", "Minimal"}));
         EXPECT_EQ(pageSamples<ThemedNavigationLink>(page).size(), 60);
     }},
    {"themed-navigation-split-view.sidebar-widths", "",
     [](const QWidget& page) {
         EXPECT_EQ(tabTitles(page), (QStringList{"Narrow", "Default", "Wide"}));
         const auto* tabs = page.findChild<QTabWidget*>();
         ASSERT_NE(tabs, nullptr);
         // Index 2 is the third tab, titled "Wide" in the list above.
         const auto* wide = qobject_cast<ThemedNavigationSplitView*>(tabs->widget(2));
         ASSERT_NE(wide, nullptr);
         EXPECT_EQ(wide->viewModel()->model().sidebarTitle, QStringLiteral("Wide"));
     }},
    {"themed-navigation-split-view.interactive", "",
     [](const QWidget& page) { EXPECT_EQ(pageSamples<ThemedNavigationLink>(page).size(), 20); }},
    {"themed-tab-view.standard-appearance", "",
     [](const QWidget& page) {
         const auto* tabs = page.findChild<ThemedTabView*>();
         ASSERT_NE(tabs, nullptr);
         EXPECT_EQ(tabs->count(), 4);
         EXPECT_EQ(tabs->viewModel()->selectedIndex(), 0);
         const QStringList texts = pageTexts(page);
         // The two lines together fix where the items end: 20 is there and 21 is not. The match is
         // on whole strings, so a longer text containing "Item 20" would not count.
         EXPECT_TRUE(texts.contains(QStringLiteral("Item 20")));
         EXPECT_FALSE(texts.contains(QStringLiteral("Item 21")));
     }},
    {"themed-tab-view.page-style", "",
     [](const QWidget& page) {
         const auto* tabs = page.findChild<ThemedTabView*>();
         ASSERT_NE(tabs, nullptr);
         EXPECT_EQ(tabs->count(), 5);
         EXPECT_EQ(tabs->tabTheme().pageIndicatorStyle, ThemedTabViewTheme::PageIndicatorStyle::always);
         // This note belongs to the variant without indicators, whose check below expects it five
         // times, so it must not appear here.
         EXPECT_FALSE(pageTexts(page).contains(QStringLiteral("No page indicators")));
     }},
    {"themed-tab-view.page-style-without-indicators", "",
     [](const QWidget& page) {
         const auto* tabs = page.findChild<ThemedTabView*>();
         ASSERT_NE(tabs, nullptr);
         EXPECT_EQ(tabs->count(), 5);
         // The count equals the number of tabs asserted above, so adding a tab to this page
         // affects both numbers.
         EXPECT_EQ(pageTexts(page).count(QStringLiteral("No page indicators")), 5);
     }},
    {"themed-tab-view.interactive", "",
     [](const QWidget& page) { EXPECT_EQ(page.findChild<ThemedTabView*>()->count(), 4); }},
    {"themed-tab-section.styles", "",
     [](const QWidget& page) {
         // The order follows the four styles named in the next check, so "Home" stands for both
         // the standard and the pill group.
         EXPECT_EQ(selectedTitles(page), (QStringList{"Home", "Search", "Activity", "Home"}));
         // The full list is compared, so any further ThemedText on the page besides the heading
         // makes this fail.
         EXPECT_EQ(pageTexts(page), (QStringList{"Standard Style", "Prominent Style", "Minimal Style", "Pill Style"}));
     }},
    {"themed-tab-section.layouts", "",
     [](const QWidget& page) {
         EXPECT_EQ(selectedTitles(page), (QStringList{"Home", "Search", "Activity"}));
         // The sections of the layouts are counted together: 12 in total, of which the three
         // titles above are the selected ones.
         EXPECT_EQ(pageSamples<ThemedTabSection>(page).size(), 12);
     }},
    {"themed-tab-section.badges", "Tab Sections with Badges",
     [](const QWidget& page) {
         QStringList badges;
         for (const ThemedTabSection* section : pageSamples<ThemedTabSection>(page)) {
             // A section without a badge adds "-", which keeps the positions aligned: the expected
             // list reads as none, 5, 12, none.
             badges.append(section->viewModel()->model().badge.value_or(QStringLiteral("-")));
         }
         EXPECT_EQ(badges, (QStringList{"-", "5", "12", "-"}));
         EXPECT_EQ(selectedTitles(page), QStringList{"Messages"});
     }},
    {"themed-tab-section.interactive", "",
     [](const QWidget& page) { EXPECT_EQ(pageSamples<ThemedTabSection>(page).size(), 4); }},
    };
    return cases;
}

} // namespace PreviewPageTests
