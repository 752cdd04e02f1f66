/*
 * Builds dashboard widgets on the fixture's client and clock and reads back what they show by
 * looking up child widgets by object name, so those names are part of what is tested. A test signs
 * in, makes an AdminContext, and hands it to the dashboard together with hooks that supply the
 * host's two user screens. The administrator check finishes asynchronously, so its result is read
 * only after waiting on the context. The dashboard holds a pointer to a context declared before
 * it, which therefore outlives it within each test.
 */
#include "PeloxAdminKit/Console/AdminContext.h"
#include "PeloxAdminKit/Console/AdminPanelView.h"
#include "PeloxAdminKit/Console/PeloxAdminDashboard.h"

#include "AdminConsoleFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

using namespace AdminConsoleTesting;

class AdminDashboardTest : public AdminConsoleTest {
protected:
    void SetUp() override {
        AdminConsoleTest::SetUp();
        seed();
    }
    // The hooks keep a pointer to the fixture's clock, and the lambdas capture the fixture itself,
    // so neither may be used after the test object is gone. Both factories raise builtScreens,
    // which lets a test tell a screen that was built once from one rebuilt on a section change.
    AdminDashboardHooks hooks() {
        AdminDashboardHooks made;
        made.clock = &clock;
        made.userManagementScreen = [this](AdminContext& context, QWidget* parent) -> QWidget* {
            ++builtScreens;
            // The host's screen must work on the very client the test signed in with, so the
            // address is compared.
            EXPECT_EQ(&context.supabaseClient(), client.get());
            // The label gets the parent it is handed, and Qt then deletes it with that parent.
            auto* label = new QLabel(QStringLiteral("user management"), parent);
            label->setObjectName(QStringLiteral("hostUserManagement"));
            return label;
        };
        made.userRolesScreen = [this](AdminContext&, QWidget* parent) -> QWidget* {
            ++builtScreens;
            auto* label = new QLabel(QStringLiteral("user roles"), parent);
            label->setObjectName(QStringLiteral("hostUserRoles"));
            return label;
        };
        return made;
    }
    QStringList sectionRows(PeloxAdminDashboard& dashboard) {
        QStringList rows;
        auto* list = dashboard.findChild<QListWidget*>("dashboardSections");
        // Without a section list the loop ends at once and the result is empty, so a caller sees a
        // failed comparison and not a crash.
        for (int i = 0; list && i < list->count(); ++i) {
            rows << list->item(i)->text();
        }
        return rows;
    }
    int builtScreens = 0;
};

// The hooks are complete here, so zero built screens shows that the missing context alone stops
// the dashboard from calling them.
TEST_F(AdminDashboardTest, WithoutAContextTheDashboardShowsOnlyItsNotice) {
    PeloxAdminDashboard dashboard(nullptr, hooks());
    dashboard.show();
    EXPECT_NE(dashboard.findChild<QWidget*>("adminContextRequired"), nullptr);
    EXPECT_EQ(dashboard.findChild<QListWidget*>("dashboardSections"), nullptr);
    EXPECT_EQ(dashboard.checksRun(), 0);
    EXPECT_EQ(builtScreens, 0);
}

TEST_F(AdminDashboardTest, ASuperAdministratorSeesTheFiveSectionsAndTheHostsUserScreens) {
    signInWithProfile(true);
    AdminContext context(*client, {});
    PeloxAdminDashboard dashboard(&context, hooks());
    dashboard.show();
    EXPECT_EQ(sectionRows(dashboard), (QStringList{"Users", "System", "Analytics", "Settings", "Logs"}));
    EXPECT_EQ(dashboard.selectedSection(), DashboardSection::users);
    auto* tabs = dashboard.findChild<QTabWidget*>("userScreens");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_NE(dashboard.findChild<QWidget*>("hostUserRoles"), nullptr);
    EXPECT_NE(dashboard.findChild<QWidget*>("hostUserManagement"), nullptr);
    // Not loading is not enough by itself, since it says nothing about whether a user id has
    // arrived; the super administrator answer is read only once both hold.
    ASSERT_TRUE(Testing::waitUntil([&] { return !context.isLoading() && context.currentUserId(); }));
    EXPECT_TRUE(context.isSuperAdmin());
    EXPECT_EQ(dashboard.checksRun(), 1);

    // Row 1 is System. Choosing it in the list, as a user would, must move the dashboard too;
    // later steps call selectSection directly.
    dashboard.findChild<QListWidget*>("dashboardSections")->setCurrentRow(1);
    EXPECT_EQ(dashboard.selectedSection(), DashboardSection::system);
    auto* panel = dashboard.currentScreen()->findChild<AdminPanelView*>("adminPanel");
    ASSERT_NE(panel, nullptr);
    // The panel's figures load asynchronously, and a connected status shows that a load has
    // succeeded.
    ASSERT_TRUE(Testing::waitUntil([&] { return dashboard.panelViewModel()->adminStats().apiStatus == APIStatus::connected; }));
    // The panel's analytics and logs open as the dashboard's own sections, so
    // the list names what shows; its other sections stay inside the panel.
    auto* list = dashboard.findChild<QListWidget*>("dashboardSections");
    panel->openSection(AdminSection::logs);
    EXPECT_EQ(dashboard.selectedSection(), DashboardSection::logs);
    // The enumerators must be numbered in row order for this to hold: Logs is the fifth row, so
    // its value has to be 4.
    EXPECT_EQ(list->currentRow(), static_cast<int>(DashboardSection::logs));
    // The panel must not also open its own copy of a section the dashboard has taken over.
    EXPECT_EQ(panel->currentScreen(), nullptr);
    panel->openSection(AdminSection::analytics);
    EXPECT_EQ(dashboard.selectedSection(), DashboardSection::analytics);
    EXPECT_EQ(list->currentRow(), static_cast<int>(DashboardSection::analytics));
    // Returns to the section that hosts the panel, because the previous step left the dashboard on
    // Analytics and the next one expects System to stay selected.
    dashboard.selectSection(DashboardSection::system);
    panel->openSection(AdminSection::database);
    EXPECT_EQ(dashboard.selectedSection(), DashboardSection::system);
    EXPECT_NE(panel->currentScreen(), nullptr);
    dashboard.selectSection(DashboardSection::logs);
    EXPECT_NE(dashboard.currentScreen()->findChild<QWidget*>("systemLogs"), nullptr);
    dashboard.selectSection(DashboardSection::settings);
    EXPECT_NE(dashboard.currentScreen()->findChild<QWidget*>("configurationSection"), nullptr);
    dashboard.selectSection(DashboardSection::analytics);
    EXPECT_NE(dashboard.currentScreen()->findChild<QWidget*>("analyticsView"), nullptr);
    // Switching sections runs no second check.
    EXPECT_EQ(dashboard.checksRun(), 1);
    // Two is one call for each host factory, made when the Users section was first built; none of
    // the section changes above added another.
    EXPECT_EQ(builtScreens, 2);
}

TEST_F(AdminDashboardTest, APlainUserIsAnsweredNoAndTheDashboardDecidesNothingItself) {
    signInWithProfile(false);
    AdminContext context(*client, {});
    PeloxAdminDashboard dashboard(&context, hooks());
    dashboard.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return !context.isLoading() && context.currentUserId(); }));
    EXPECT_FALSE(context.isSuperAdmin());
    // Being refused is an ordinary answer, so it must leave no error message behind.
    EXPECT_EQ(context.errorMessage(), std::nullopt);
    // Who may see the dashboard is the presenter's decision; it shows its sections.
    EXPECT_EQ(sectionRows(dashboard).size(), 5);
}

TEST_F(AdminDashboardTest, WithoutHostScreensTheUsersSectionShowsItsPlaceholder) {
    signInWithProfile(true);
    AdminContext context(*client, {});
    // Only the clock is set, so both screen factories stay empty and the Users section has nothing
    // to put into tabs.
    AdminDashboardHooks bare;
    bare.clock = &clock;
    PeloxAdminDashboard dashboard(&context, bare);
    dashboard.show();
    EXPECT_NE(dashboard.findChild<QWidget*>("userManagementPlaceholder"), nullptr);
    EXPECT_EQ(dashboard.findChild<QTabWidget*>("userScreens"), nullptr);
}
