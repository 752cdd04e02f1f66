// The sidebar style: how its selection follows pages and page requests, and
// the wiring of its container (rows select pages, the search field drives the
// settings view, F12 switches the developer pages).
#include "ContentFixture.h"

#include "SettingsKit/Content/SettingsView.h"
#include "SettingsKit/Content/SidebarSettingsStyle.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "testing/WaitUntil.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>

namespace SettingsKit::Testing {
namespace {

using B = SettingsContentBuilder;

// Tests the sidebar on two levels. The selection rule is a plain function from pages, current
// selection and optional request to the next selection, and a table covers it without widgets. The
// rest goes through a real SettingsView: rows, search field and page requests change the
// container's selection at once, while the detail page and the result list follow through the
// event loop, so those checks wait. The remaining tests vary the style to see which parts depend
// on the chrome and which on the toggle flag.
SettingsGroupConfiguration page(const QString& title) {
    SettingsGroupConfiguration configuration;
    configuration.title = title;
    return configuration;
}

// Reduces a selection to its title, or to nothing when no group is selected, so that a table row
// can state both outcomes as one optional value.
std::optional<QString> selectedTitle(const SidebarSelection& selection) {
    if (!selection.selectedGroup) {
        return std::nullopt;
    }
    return selection.selectedGroup->title;
}

TEST(SidebarSelectionTest, FollowsPagesAndRequests) {
    // Two ids are enough: one for a request that may already have been applied, and one that is
    // new.
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    const QList<SettingsGroupConfiguration> pages{page("General"), page("Notifications"), page("About")};
    struct Row {
        const char* name;
        QList<SettingsGroupConfiguration> pages;
        SidebarSelection current;
        std::optional<SettingsPageRequest> request;
        std::optional<QString> selected;
        // The id that the result should remember, which is not the same as the id requested: it
        // stays empty when the request could not be carried out.
        std::optional<QUuid> applied;
    };
    // A request counts as done by its id, not by its title. With About selected and the first id
    // applied, asking for Notifications under the first id leaves About, while the same title
    // under the second id selects Notifications and records that id. A title that matches no page
    // records nothing, so the request can still succeed once such a page appears.
    const std::vector<Row> rows = {
        {"first appearance picks the first page", pages, {}, std::nullopt, "General", std::nullopt},
        {"a request selects its page", pages, {page("General"), std::nullopt},
         SettingsPageRequest{"Notifications", first}, "Notifications", first},
        {"an applied request changes nothing", pages, {page("About"), first},
         SettingsPageRequest{"Notifications", first}, "About", first},
        {"a new id selects the page again", pages, {page("About"), first},
         SettingsPageRequest{"Notifications", second}, "Notifications", second},
        {"an unknown title keeps the selection and stays pending", pages, {page("About"), std::nullopt},
         SettingsPageRequest{"Missing", first}, "About", std::nullopt},
        {"a vanished selection gives way to the first page", {page("General"), page("About")},
         {page("Notifications"), std::nullopt}, std::nullopt, "General", std::nullopt},
        {"no pages clear the selection", {}, {page("General"), std::nullopt}, std::nullopt, std::nullopt,
         std::nullopt},
    };
    for (const auto& row : rows) {
        const auto next = updatedSidebarSelection(row.pages, row.current, row.request);
        // The row name is added to the failure text, as one loop runs all the cases.
        EXPECT_EQ(selectedTitle(next), row.selected) << row.name;
        EXPECT_EQ(next.appliedRequestID, row.applied) << row.name;
    }
}

// Two pages with one item each, so that an item title such as Sounds identifies exactly one page
// both in a search and in the detail area.
class FixedContainer final : public SettingsContainer {
public:
    SettingsContentPointer settingsBody() const override {
        return B::block({inlineGroup("Preferences", {navigationGroup("General", {item("Language")}),
                                                     navigationGroup("Notifications", {item("Sounds")})})});
    }
};

// Gives each test a shown view with the default style, and direct access to the sidebar container
// inside it.
class SidebarContainerTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        view = std::make_unique<SettingsView>(std::make_shared<FixedContainer>(), SettingsContext::defaults());
        view->resize(800, 600);
        // Focus, key and F12 handling depend on a visible view, so it is shown before the test
        // starts.
        view->show();
        container = qobject_cast<SidebarContainer*>(view->containerWidget());
        // A failed assertion in SetUp makes GoogleTest skip the test body, so the tests can use
        // the container without checking it again.
        ASSERT_NE(container, nullptr);
    }
    void TearDown() override {
        // The view goes first, while whatever the base fixture set up is still in place.
        view.reset();
        ContentTest::TearDown();
    }

    // Finds the label of an item in the page that is currently shown in the detail area, or null
    // if that page does not have it. The label's object name is "page:" followed by the title.
    QWidget* detailText(const QString& title) const {
        return container->detailPage()->findChild<QLabel*>(QStringLiteral("page:") + title);
    }

    std::unique_ptr<SettingsView> view;
    // Belongs to the view's widget tree and is invalid once the view is reset.
    SidebarContainer* container = nullptr;
};

TEST_F(SidebarContainerTest, ShowsTheFirstPageAndARowClickSelectsAnother) {
    ASSERT_TRUE(container->selectedGroup().has_value());
    EXPECT_EQ(container->selectedGroup()->title, "General");
    EXPECT_NE(detailText("Language"), nullptr);
    SettingsPageRow* notifications = nullptr;
    // The link rows share one object name, so the tag's title has to tell them apart.
    for (auto* row : container->findChildren<SettingsPageRow*>("sidebarNavigationLink")) {
        if (row->tag().title == "Notifications") {
            notifications = row;
        }
    }
    ASSERT_NE(notifications, nullptr);
    QTest::mouseClick(notifications, Qt::LeftButton);
    EXPECT_EQ(container->selectedGroup()->title, "Notifications");
    EXPECT_TRUE(notifications->isSelected());
    // The selection has already changed at this point, but the detail page is replaced later, so
    // its label has to be waited for.
    EXPECT_TRUE(::Testing::waitUntil([&] { return detailText("Sounds") != nullptr; }));
    // Keyboard: Up from the focused row moves to the page above.
    notifications->setFocus();
    // Notifications is the second page, so one step up lands on General and changes the selection
    // without a click.
    QTest::keyClick(notifications, Qt::Key_Up);
    EXPECT_EQ(container->selectedGroup()->title, "General");
    // The sidebar cannot be collapsed by dragging, and starts 244 points wide.
    EXPECT_FALSE(container->splitter()->childrenCollapsible());
    EXPECT_EQ(container->splitter()->sizes().first(), 244);
}

TEST_F(SidebarContainerTest, TypingSearchesAndChoosingAHitOpensItsPage) {
    QLineEdit* field = container->searchField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->placeholderText(), "Search settings");
    QTest::keyClicks(field, "sounds");
    // The view has the full text as soon as the keys are sent; only the rebuilt result list below
    // needs waiting for.
    EXPECT_EQ(view->searchText(), "sounds");
    EXPECT_TRUE(::Testing::waitUntil(
        [&] { return container->findChild<QWidget*>("searchResultSection") != nullptr; }));
    const auto items = container->findChildren<SettingsPageRow*>("searchResultItem");
    // Group rows in the results have another object name, so only the matching item is counted
    // here.
    ASSERT_EQ(items.size(), 1);
    // An item row stands for the page that contains it, so clicking Sounds selects Notifications.
    QTest::mouseClick(items[0], Qt::LeftButton);
    EXPECT_EQ(container->selectedGroup()->title, "Notifications");
    // The field keeps its text; clearing it brings the groups back.
    EXPECT_EQ(field->text(), "sounds");
    field->clear();
    EXPECT_EQ(view->searchText(), "");
    EXPECT_TRUE(::Testing::waitUntil(
        [&] { return container->findChild<QWidget*>("searchResultSection") == nullptr; }));
    // Clearing the search swaps the list but must not reset the selection to the first page.
    EXPECT_EQ(container->selectedGroup()->title, "Notifications");
}

TEST_F(SidebarContainerTest, F12FlipsTheDeveloperPagesWhileShownAndOtherKeysPassThrough) {
    auto& configuration = SettingsConfiguration::shared();
    // The flag lives in the shared configuration, so the test first makes sure that it starts out
    // false; each F12 then inverts it.
    ASSERT_FALSE(configuration.showDeveloperSettings());
    // Sent to the search field on purpose: the shortcut has to work even while a text field has
    // the focus.
    QTest::keyClick(container->searchField(), Qt::Key_F12);
    EXPECT_TRUE(configuration.showDeveloperSettings());
    QTest::keyClick(container->searchField(), Qt::Key_F12);
    EXPECT_FALSE(configuration.showDeveloperSettings());
    QTest::keyClick(container->searchField(), Qt::Key_A);
    // The letter arrives in the field, which shows that the key handling takes F12 and lets
    // ordinary typing through.
    EXPECT_EQ(container->searchField()->text(), "a");
    view->hide();
    // A second, visible window receives the key, so the flag staying false shows that a hidden
    // settings view no longer reacts to F12.
    QWidget other;
    other.show();
    QTest::keyClick(&other, Qt::Key_F12);
    EXPECT_FALSE(configuration.showDeveloperSettings());
}

// Setting the same request again is harmless: once its id has been applied, it must not pull the
// user back from a page chosen since.
TEST_F(SidebarContainerTest, APageRequestSelectsItsPageOnce) {
    const QUuid id = QUuid::createUuid();
    container->setPageRequest(SettingsPageRequest{"Notifications", id});
    EXPECT_EQ(container->selectedGroup()->title, "Notifications");
    // Stands for the user moving away after the request was carried out.
    container->activateRow(page("General"));
    container->setPageRequest(SettingsPageRequest{"Notifications", id});
    EXPECT_EQ(container->selectedGroup()->title, "General");
    // Same title with a fresh id, which is how a caller asks for the same page a second time.
    container->setPageRequest(SettingsPageRequest{"Notifications", QUuid::createUuid()});
    EXPECT_EQ(container->selectedGroup()->title, "Notifications");
}

// The header needs three things together: native chrome, a profile in the context and no request
// to hide it. The rows take one away at a time.
TEST_F(ContentTest, OnlyTheNativeChromeShowsTheProfileHeaderAndOnlyWhenNotHidden) {
    ProfileHeaderConfiguration profile;
    profile.name = QStringLiteral("Ada King");
    profile.email = QStringLiteral("ada@example.com");
    struct Row {
        const char* name;
        SidebarChrome chrome;
        bool withProfile;
        bool hidden;
        bool shows;
    };
    const std::vector<Row> rows = {
        {"native with a profile", SidebarChrome::native, true, false, true},
        {"native, hidden", SidebarChrome::native, true, true, false},
        {"native without a profile", SidebarChrome::native, false, false, false},
        {"brand chrome", SidebarChrome::pelox, true, false, false},
    };
    for (const auto& row : rows) {
        auto context = SettingsContext::defaults();
        // The last argument keeps the sidebar toggle in all rows, including the one with brand
        // chrome.
        context.style = std::make_shared<SidebarSettingsStyle>(row.chrome, SidebarBadgeColor::page, false);
        if (row.withProfile) {
            // Left unset in the other case, so the context keeps its default and the header has
            // nothing to show.
            context.profileHeaderConfiguration = profile;
        }
        context.hidesSidebarProfile = row.hidden;
        SettingsView view(std::make_shared<FixedContainer>(), context);
        auto* container = qobject_cast<SidebarContainer*>(view.containerWidget());
        ASSERT_NE(container, nullptr) << row.name;
        EXPECT_EQ(container->profileHeader() != nullptr, row.shows) << row.name;
        if (row.shows) {
            EXPECT_NE(container->profileHeader()->findChild<QWidget*>("settingsProfileDivider"), nullptr);
        }
        // The native sidebar can be collapsed when the style keeps the toggle, and starts 250 wide.
        EXPECT_TRUE(container->splitter()->childrenCollapsible()) << row.name;
    }
}

TEST(SidebarStyleTest, WidthsAndTheFlagConstructor) {
    EXPECT_EQ(SidebarSettingsStyle::sidebarWidth(SidebarChrome::pelox), 244);
    EXPECT_EQ(SidebarSettingsStyle::sidebarWidth(SidebarChrome::native), 250);
    // With both flags false the result is the plain variant: native chrome, badges in the page's
    // colour and the toggle kept.
    const auto native = SidebarSettingsStyle::fromFlags(false, false);
    EXPECT_EQ(native.chrome(), SidebarChrome::native);
    EXPECT_EQ(native.badgeColor(), SidebarBadgeColor::page);
    EXPECT_FALSE(native.removesSidebarToggle());
    // Compares the pointers, so the default style has to be one shared object and not a new one
    // for each call.
    EXPECT_EQ(defaultSettingsStyle(), defaultSettingsStyle());
    // The function returns the style through its general interface, so the cast is needed to read
    // the settings particular to the sidebar.
    const auto* fallback = dynamic_cast<const SidebarSettingsStyle*>(defaultSettingsStyle().get());
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->chrome(), SidebarChrome::pelox);
    EXPECT_EQ(fallback->badgeColor(), SidebarBadgeColor::brand);
    EXPECT_TRUE(fallback->removesSidebarToggle());
}

} // namespace
} // namespace SettingsKit::Testing
