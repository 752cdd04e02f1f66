// The single-column style: links push their page onto the navigation path,
// Back pops it, sections show footers, and the themed style is the branded
// sidebar.
#include "ContentFixture.h"

#include "SettingsKit/Content/CustomSettingsGroup.h"
#include "SettingsKit/Content/SettingsGroup.h"
#include "SettingsKit/Content/SettingsView.h"
#include "SettingsKit/Content/SidebarSettingsStyle.h"
#include "SettingsKit/Content/SingleColumnSettingsStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>

namespace SettingsKit::Testing {
namespace {

using B = SettingsContentBuilder;

// Follows one body through two styles. In the single-column style a click on a link pushes the
// page onto the view's navigation path and the stack shows it, and Back pops it again; the body
// has one group with children and one custom page without, because the two open differently. The
// themed style then lays out the same body as a sidebar, which leaves out the group's footer.
class FixedContainer final : public SettingsContainer {
public:
    SettingsContentPointer settingsBody() const override {
        return B::block({std::make_shared<SettingsGroup>(
            "Preferences", SettingsGroupPresentation::inline_, std::nullopt, std::nullopt,
            QStringLiteral("Shared by every window."), std::nullopt, true,
            B::block({navigationGroup("General", {item("Language")}),
                      std::make_shared<CustomSettingsGroup>("Sync", QStringLiteral("icloud"), std::nullopt,
                                                            QStringList{}, pageView("Sync page"))}))});
    }
};

// Finds a link by title among the rows that can be seen. Earlier pages stay in the stack while
// another is on top, so without the visibility test a click could go to a row the user cannot
// reach. The view must be shown first, or no row counts as visible and the result is null.
SettingsPageRow* link(QWidget* root, const QString& title) {
    for (auto* row : root->findChildren<SettingsPageRow*>("singleColumnLink")) {
        if (row->tag().title == title && row->isVisible()) {
            return row;
        }
    }
    return nullptr;
}

TEST_F(ContentTest, SingleColumnLinksPushTheirPageAndBackPopsIt) {
    auto context = SettingsContext::defaults();
    context.style = std::make_shared<SingleColumnSettingsStyle>();
    SettingsView view(std::make_shared<FixedContainer>(), context);
    view.resize(600, 500);
    view.show();
    auto* container = qobject_cast<SingleColumnContainer*>(view.containerWidget());
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->searchField(), nullptr);
    auto* footer = container->findChild<QLabel*>("singleColumnFooter");
    // The footer text comes from the inline Preferences group, so finding it shows that this style
    // draws such a group as a section with its footer.
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->text(), "Shared by every window.");

    // A group with children opens as a list; a page without children is shown as it is.
    SettingsPageRow* general = link(container, "General");
    ASSERT_NE(general, nullptr);
    QTest::mouseClick(general, Qt::LeftButton);
    // The path belongs to the view, not to the container, so the click has to travel from the row
    // back to the view.
    ASSERT_EQ(view.navigationPath().size(), 1);
    EXPECT_EQ(view.navigationPath()[0].title, "General");
    QWidget* top = container->stack()->currentWidget();
    // General has children, so its page is a scrolling list with the item's content in it.
    EXPECT_NE(top->findChild<QScrollArea*>(), nullptr);
    EXPECT_NE(top->findChild<QLabel*>("page:Language"), nullptr);

    auto* back = top->findChild<QPushButton*>("singleColumnBack");
    ASSERT_NE(back, nullptr);
    back->click();
    // An empty path means the root list, so one Back undoes the one push.
    EXPECT_TRUE(view.navigationPath().isEmpty());

    // This lookup only succeeds because Back has made the root list the visible page again.
    QTest::mouseClick(link(container, "Sync"), Qt::LeftButton);
    top = container->stack()->currentWidget();
    // Sync has a page of its own and no children, so it is placed directly, without the scroll
    // area used for lists.
    EXPECT_EQ(top->findChild<QScrollArea*>(), nullptr);
    EXPECT_NE(top->findChild<QLabel*>("page:Sync page"), nullptr);
}

TEST_F(ContentTest, TheThemedStyleIsTheBrandedSidebar) {
    auto context = SettingsContext::defaults();
    context.style = std::make_shared<ThemedSettingsStyle>();
    SettingsView view(std::make_shared<FixedContainer>(), context);
    auto* container = qobject_cast<SidebarContainer*>(view.containerWidget());
    ASSERT_NE(container, nullptr);
    // The sidebar cannot be collapsed, as with the default style and unlike a sidebar style that
    // keeps its toggle.
    EXPECT_FALSE(container->splitter()->childrenCollapsible());
    // The sidebar style shows no footer of an inline group.
    EXPECT_EQ(container->findChild<QLabel*>("singleColumnFooter"), nullptr);
    // The inline group is still drawn as a section, so the missing footer is a matter of the style
    // and not of a missing group.
    EXPECT_NE(container->findChild<QWidget*>("sidebarInlineSection"), nullptr);
}

} // namespace
} // namespace SettingsKit::Testing
