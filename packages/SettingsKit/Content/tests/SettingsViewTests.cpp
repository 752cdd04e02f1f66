// The settings view: its page list, the search content it hands the style,
// the result sections and the no-results view.
#include "ContentFixture.h"

#include "SettingsKit/Content/HighlightedText.h"
#include "SettingsKit/Content/SettingsPageRow.h"
#include "SettingsKit/Content/SettingsView.h"
#include "SettingsKit/Content/SidebarSettingsStyle.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "PeloxPatternKit/EmptyStateView.h"

#include "testing/WaitUntil.h"

#include <QLabel>

namespace SettingsKit::Testing {
namespace {

using B = SettingsContentBuilder;

// Exercises the path from a settings body to the widgets shown for it. A container returns a
// content tree, makeNodes flattens it against a context, and settingsPages and
// settingsSearchResults read those nodes. SettingsView wraps the same path and offers its result
// as a container configuration, whose content callback builds either the page list, the search
// hits or the no-results view. The last test counts calls to settingsBody to tell a deferred
// rebuild from an immediate one. Widgets made directly by a test are parented to a local host,
// which frees them when the test ends.
class FixedContainer final : public SettingsContainer {
public:
    explicit FixedContainer(SettingsContentPointer body) : m_body(std::move(body)) {}
    SettingsContentPointer settingsBody() const override { return m_body; }

private:
    SettingsContentPointer m_body;
};

// The tree has one of each case the tests need: a loose item, an inline group that holds pages, a
// page with search tags but no children, and a page nested in another page. The top-level order
// matters, because the tests use nodes[0] as the loose item and nodes[2] as Developer.
SettingsContentPointer sampleBody() {
    return B::block({
        item("Top-level item"),
        inlineGroup("Preferences", {navigationGroup("General", {item("Language"), item("Region")}),
                                    navigationGroup("Appearance", {}, {"theme", "dark mode"})}),
        navigationGroup("Developer", {navigationGroup("Logs")}),
    });
}

// Preferences is missing from the expected titles because an inline group is no page itself,
// though its children are. Logs is missing because it sits inside Developer, and the loose item
// because it is not a group.
TEST_F(ContentTest, PagesAreTheNavigationGroupsOutsideOtherPages) {
    const auto nodes = sampleBody()->makeNodes(SettingsContext::defaults());
    EXPECT_EQ(titles(settingsPages(nodes)), (QStringList{"General", "Appearance", "Developer"}));
}

TEST_F(ContentTest, SearchRunsOnlyForTextAndSpacesCount) {
    const auto nodes = sampleBody()->makeNodes(SettingsContext::defaults());
    const DefaultSettingsSearch search;
    EXPECT_TRUE(settingsSearchResults(nodes, "", search).empty());
    // A lone space is text: the search runs (and its normalised query is empty).
    EXPECT_TRUE(settingsSearchResults(nodes, " ", search).empty());
    // No title contains "theme"; it is only a tag on Appearance, so this hit proves that tags are
    // searched.
    EXPECT_EQ(settingsSearchResults(nodes, "theme", search).size(), 1u);
    EXPECT_EQ(noResultsTitle("abc"), "No Results for \"abc\"");
    EXPECT_EQ(noResultsMessage(), "Check the spelling or try a different search");
}

TEST_F(ContentTest, AResultSectionShowsTheGroupRowAndItsItemsIndented) {
    auto context = SettingsContext::defaults();
    // The text goes into the context as well as into the search call, since
    // makeSearchResultSection takes the context and has no query argument of its own.
    context.searchText = QStringLiteral("region");
    const auto nodes = sampleBody()->makeNodes(context);
    const auto results = settingsSearchResults(nodes, context.searchText, *context.search);
    ASSERT_EQ(results.size(), 1u);
    QWidget host;
    QWidget* section = makeSearchResultSection(results[0], context, &host);
    ASSERT_NE(section, nullptr);
    const auto rows = section->findChildren<SettingsPageRow*>();
    // One group row for General plus its two items. Language is listed too, although the query
    // only matches Region.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->objectName(), "searchResultGroup");
    EXPECT_EQ(rows[0]->indent(), 0);
    EXPECT_EQ(rows[1]->indent(), 22);
    EXPECT_EQ(rows[2]->indent(), 22);
    for (auto* row : rows) {
        // The item rows carry the tag of their group, not one of their own, so choosing an item
        // leads to the page that holds it.
        EXPECT_EQ(row->tag().title, "General");
    }
    const auto texts = section->findChildren<HighlightedText*>();
    ASSERT_EQ(texts.size(), 3);
    // The texts follow the row order, group first, so index 2 is the second item.
    EXPECT_EQ(texts[2]->plainText(), "Region");
    EXPECT_EQ(texts[2]->query(), "region");

    // A link hit is one row; a hit whose group node is an item shows nothing.
    SettingsSearchResult link(nodes[2], {}, true, 0);
    QWidget* linkSection = makeSearchResultSection(link, context, &host);
    ASSERT_NE(linkSection, nullptr);
    EXPECT_EQ(linkSection->findChildren<SettingsPageRow*>().size(), 1);
    // nodes[0] is the top-level item. It has no page to open, so the caller has to accept a null
    // section.
    SettingsSearchResult itemHit(nodes[0], {}, false, 0);
    EXPECT_EQ(makeSearchResultSection(itemHit, context, &host), nullptr);
}

TEST_F(ContentTest, TheViewHandsTheStyleTheBodyTheHitsOrTheNoResultsView) {
    SettingsView view(std::make_shared<FixedContainer>(sampleBody()), SettingsContext::defaults());
    // The configuration is fetched again after each search change below, so that its content
    // callback reflects the new text.
    auto configuration = view.containerConfiguration();
    EXPECT_EQ(configuration.title, "Settings");
    ASSERT_TRUE(configuration.searchText.has_value());
    EXPECT_EQ(titles(configuration.pages), (QStringList{"General", "Appearance", "Developer"}));
    QWidget host;
    QWidget* body = configuration.content(view.context(), &host);
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body->findChild<SettingsPageRow*>("sidebarNavigationLink"), nullptr);
    EXPECT_EQ(body->findChild<QWidget*>("settingsSearchResults"), nullptr);

    // Setting the text through the configuration writes to the view itself, which is how a search
    // field in a style can drive the view without knowing it.
    configuration.searchText->set("dark mode");
    EXPECT_EQ(view.searchText(), "dark mode");
    configuration = view.containerConfiguration();
    QWidget* hits = configuration.content(view.context(), &host);
    ASSERT_NE(hits, nullptr);
    EXPECT_EQ(hits->objectName(), "settingsSearchResults");
    // "dark mode" is a tag of Appearance, which has no children, so the section is the group row
    // alone.
    EXPECT_EQ(hits->findChildren<SettingsPageRow*>().size(), 1);
    // The page list does not depend on the search.
    EXPECT_EQ(configuration.pages.size(), 3);

    view.setSearchText("abc");
    // The cast doubles as the check of the kind of view: it gives null if the content is a result
    // list or a page list.
    auto* none = qobject_cast<PeloxPatternKit::EmptyStateView*>(
        view.containerConfiguration().content(view.context(), &host));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->title(), "No Results for \"abc\"");
    EXPECT_EQ(none->systemImage(), "magnifyingglass");
    EXPECT_EQ(none->message(), "Check the spelling or try a different search");
}

// Counts how often the view asks for its content.
class CountingContainer final : public SettingsContainer {
public:
    // Mutable because settingsBody is const and still has to count its calls.
    mutable int bodies = 0;
    SettingsContentPointer settingsBody() const override {
        ++bodies;
        return sampleBody();
    }
};

// Changes to the shared configuration are gathered and answered by one rebuild from the event
// loop, while a change of the search text rebuilds before the call returns.
TEST_F(ContentTest, ABurstOfConfigurationChangesRebuildsTheViewOnce) {
    auto container = std::make_shared<CountingContainer>();
    SettingsView view(container, SettingsContext::defaults());
    // Taken after construction, which may ask for the body itself; the test only compares against
    // this starting value.
    const int before = container->bodies;
    auto& configuration = SettingsConfiguration::shared();
    configuration.setSupportEmail(QStringLiteral("help@example.com"));
    configuration.setShowsSendFeedback(false);
    // Setting the flag to false and then to true guarantees at least one real change, whatever
    // value it had before.
    configuration.setShowsSendFeedback(true);
    EXPECT_EQ(container->bodies, before);
    EXPECT_TRUE(::Testing::waitUntil([&] { return container->bodies == before + 1; }));
    // Nothing else is left pending.
    QCoreApplication::processEvents();
    // A second queued rebuild would have run in processEvents and made this before + 2.
    EXPECT_EQ(container->bodies, before + 1);
    // Typing rebuilds at once.
    view.setSearchText("gen");
    EXPECT_EQ(container->bodies, before + 2);
}

} // namespace
} // namespace SettingsKit::Testing
