// Groups and items: hiding when empty, hiding outside a search's results,
// what they hand to the style, and their registered widgets.
#include "ContentFixture.h"

#include "SettingsKit/Content/SettingsGroup.h"
#include "SettingsKit/Content/SingleColumnSettingsStyle.h"

#include <QLabel>
#include <QWidget>

namespace SettingsKit::Testing {
namespace {

using B = SettingsContentBuilder;

SettingsContext searching(std::initializer_list<QUuid> ids) {
    auto context = SettingsContext::defaults();
    context.searchResultIDs = QSet<QUuid>(ids);
    return context;
}

TEST_F(ContentTest, AGroupHiddenWhenEmptyCountsOnlyNodesNotPlainViews) {
    const auto context = SettingsContext::defaults();
    const auto hiding = inlineGroup("Only text", {B::expression(pageView("Text"))}, true);
    const auto showing = inlineGroup("Only text", {B::expression(pageView("Text"))}, false);
    QWidget parent;
    EXPECT_TRUE(hiding->makeNodes(context).empty());
    EXPECT_EQ(hiding->makeWidget(context, &parent), nullptr);
    const auto nodes = showing->makeNodes(context);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_TRUE(nodes[0].children().empty());
    QWidget* shown = showing->makeWidget(context, &parent);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->findChild<QLabel*>("page:Text"), nullptr);
}

TEST_F(ContentTest, DuringASearchGroupsShowForThemselvesOrADirectChildAndItemsOnlyForThemselves) {
    const auto sounds = std::make_shared<SettingsItem>("Sounds", std::nullopt, QStringList{}, true, pageView("Sounds"));
    const auto volume = std::make_shared<SettingsItem>("Volume", std::nullopt, QStringList{}, true, pageView("Volume"));
    const auto inner = std::make_shared<SettingsGroup>("Inner", SettingsGroupPresentation::inline_, std::nullopt,
                                                       std::nullopt, std::nullopt, std::nullopt, false,
                                                       B::block({volume}));
    const auto outer = std::make_shared<SettingsGroup>("Outer", SettingsGroupPresentation::inline_, std::nullopt,
                                                       std::nullopt, std::nullopt, std::nullopt, false,
                                                       B::block({sounds, inner}));
    QWidget parent;
    // The group itself matched: shown, but its items that did not match hide.
    QWidget* own = outer->makeWidget(searching({outer->id()}), &parent);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->findChild<QLabel*>("page:Sounds"), nullptr);
    // A direct child matched: shown with that child.
    QWidget* child = outer->makeWidget(searching({sounds->id()}), &parent);
    ASSERT_NE(child, nullptr);
    EXPECT_NE(child->findChild<QLabel*>("page:Sounds"), nullptr);
    // Only a grandchild matched: the outer group hides.
    EXPECT_EQ(outer->makeWidget(searching({volume->id()}), &parent), nullptr);
    // No match at all hides everything; no search shows everything.
    EXPECT_EQ(outer->makeWidget(searching({}), &parent), nullptr);
    EXPECT_EQ(sounds->makeWidget(searching({}), &parent), nullptr);
    QWidget* all = outer->makeWidget(SettingsContext::defaults(), &parent);
    ASSERT_NE(all, nullptr);
    EXPECT_NE(all->findChild<QLabel*>("page:Sounds"), nullptr);
    EXPECT_NE(all->findChild<QLabel*>("page:Volume"), nullptr);
}

// A style that records what it was asked to lay out.
class RecordingStyle final : public SettingsStyle {
public:
    mutable std::vector<SettingsGroupConfiguration> groups;
    mutable std::vector<SettingsItemConfiguration> items;

    SettingsContainerWidget* makeContainer(const SettingsContainerConfiguration&, const SettingsContext&,
                                           QWidget*) const override {
        return nullptr;
    }
    QWidget* makeGroup(const SettingsGroupConfiguration& configuration, const SettingsContext& context,
                       QWidget* parent) const override {
        groups.push_back(configuration);
        return configuration.content(context, parent);
    }
    QWidget* makeItem(const SettingsItemConfiguration& configuration, const SettingsContext& context,
                      QWidget* parent) const override {
        items.push_back(configuration);
        return configuration.content(context, parent);
    }
};

TEST_F(ContentTest, GroupsAndItemsHandTheirConfigurationToTheStyle) {
    auto style = std::make_shared<RecordingStyle>();
    auto context = SettingsContext::defaults();
    context.style = style;
    const SettingsGroup group("Network", SettingsGroupPresentation::inline_, QStringLiteral("wifi"), QColor(Qt::cyan),
                              QStringLiteral("Applies to every window."), std::nullopt, true,
                              B::block({std::make_shared<SettingsItem>("Proxy", QStringLiteral("globe"), QStringList{},
                                                                       true, pageView("Proxy"))}));
    QWidget parent;
    ASSERT_NE(group.makeWidget(context, &parent), nullptr);
    ASSERT_EQ(style->groups.size(), 1u);
    EXPECT_EQ(style->groups[0].title, "Network");
    EXPECT_EQ(style->groups[0].icon, QStringLiteral("wifi"));
    EXPECT_EQ(style->groups[0].baseColor, QColor(Qt::cyan));
    EXPECT_EQ(style->groups[0].footer, QStringLiteral("Applies to every window."));
    EXPECT_EQ(style->groups[0].presentation, SettingsGroupPresentation::inline_);
    EXPECT_EQ(titles(style->groups[0].children), QStringList{"Proxy"});
    ASSERT_EQ(style->items.size(), 1u);
    EXPECT_EQ(style->items[0].title, "Proxy");
    EXPECT_EQ(style->items[0].icon, QStringLiteral("globe"));
    // The node carries no footer: its page configuration has none.
    EXPECT_EQ(group.makeNodes(context)[0].asGroupConfiguration().footer, std::nullopt);
}

TEST_F(ContentTest, AnItemAlwaysReportsItsNodeAndTheSingleColumnStyleShowsItsControlAlone) {
    auto context = SettingsContext::defaults();
    context.style = std::make_shared<SingleColumnSettingsStyle>();
    const SettingsItem quiet("Quiet", std::nullopt, {"silent"}, false, pageView("Quiet"));
    const auto nodes = quiet.makeNodes(context);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_FALSE(nodes[0].searchableFlag());
    EXPECT_EQ(nodes[0].tags(), QStringList{"silent"});
    QWidget parent;
    QWidget* shown = quiet.makeWidget(context, &parent);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), "page:Quiet");
}

} // namespace
} // namespace SettingsKit::Testing
