#include "SettingsKit/UserManagement/PageManagementView.h"

#include "UserManagementFixture.h"

#include "PeloxPatternKit/EmptyStateView.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QStackedWidget>

using namespace UserManagementTesting;
using SettingsKit::PermissionDefinitionDTO;

namespace {

PermissionDefinitionDTO page(const QString& key, const QString& section) {
    return {key, key, section};
}

QStringList sectionNames(const std::vector<SettingsKit::PageSection>& sections) {
    QStringList names;
    for (const auto& section : sections) {
        names << section.name;
    }
    return names;
}

} // namespace

TEST(PageManagementGrouping, OrdersSectionsByCodePointOrByTheGivenOrder) {
    const std::vector<PermissionDefinitionDTO> pages{page("b1", "Billing"), page("a1", "admin"), page("r1", "Reports"),
                                                     page("b2", "Billing")};
    struct Case {
        std::optional<QStringList> order;
        QStringList expected;
    };
    const Case cases[] = {
        {std::nullopt, {"Billing", "Reports", "admin"}},
        {QStringList{"Reports", "Billing"}, {"Reports", "Billing"}},
        {QStringList{"Reports", "Missing", "Reports"}, {"Reports", "Reports"}},
        {QStringList{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sectionNames(SettingsKit::groupedDefinitions(pages, c.order)), c.expected);
    }
    const auto billing = SettingsKit::groupedDefinitions(pages, std::nullopt)[0];
    ASSERT_EQ(billing.items.size(), 2u);
    EXPECT_EQ(billing.items[0].key, "b1");
    EXPECT_EQ(billing.items[1].key, "b2");
    EXPECT_TRUE(SettingsKit::groupedDefinitions({}, std::nullopt).empty());
}

class PageManagementViewTest : public UserManagementTest {
protected:
    void SetUp() override {
        UserManagementTest::SetUp();
        fake.createTable("permissions", {definitionRow("reports.view", "Reports"), definitionRow("billing.view", "Billing")});
        view = std::make_unique<SettingsKit::PageManagementView>(*service, std::nullopt);
    }

    QWidget* currentPage() const { return view->findChild<QStackedWidget*>()->currentWidget(); }
    QAbstractButton* toggle(const QString& key) const {
        return view->findChild<QAbstractButton*>(QStringLiteral("pageSwitch:") + key);
    }
    bool settled() const { return !view->isLoading(); }

    std::unique_ptr<SettingsKit::PageManagementView> view;
};

TEST_F(PageManagementViewTest, ShowsLoadingUntilTheFirstFetchThenTheSections) {
    EXPECT_EQ(currentPage()->objectName(), "pageManagementLoading");
    view->show();
    ASSERT_TRUE(Testing::waitUntil([&] { return settled(); }));
    EXPECT_EQ(currentPage()->objectName(), "pageManagementList");
    ASSERT_NE(toggle("reports.view"), nullptr);
    EXPECT_TRUE(toggle("reports.view")->isChecked());
}

TEST_F(PageManagementViewTest, ConfirmedSwitchIsAppliedAndAFailedOneShowsTheErrorUntilRefresh) {
    view->show();
    ASSERT_TRUE(Testing::waitUntil([&] { return settled(); }));
    toggle("billing.view")->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !view->definitions()[0].isEnabled; }));
    EXPECT_EQ(fake.rows("permissions")[1]["is_enabled"], false);

    fake.interceptor = [](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        if (request.method == "PATCH") {
            return Testing::HttpResponse::json(R"({"code":"42501","message":"not allowed"})", 403);
        }
        return std::nullopt;
    };
    toggle("reports.view")->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return view->errorMessage().has_value(); }));
    EXPECT_TRUE(view->errorMessage()->startsWith("Failed to update: ")) << view->errorMessage()->toStdString();
    EXPECT_TRUE(view->errorMessage()->contains("not allowed"));
    EXPECT_EQ(currentPage()->objectName(), "pageManagementError");
    const auto* failure = view->findChild<PeloxPatternKit::EmptyStateView*>("pageManagementFailure");
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->title(), "Failed to Load");
    const auto reports = std::find_if(view->definitions().begin(), view->definitions().end(),
                                      [](const auto& row) { return row.key == "reports.view"; });
    EXPECT_TRUE(reports->isEnabled);

    fake.interceptor = nullptr;
    view->findChild<QPushButton*>("pageManagementRefresh")->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return settled() && !view->errorMessage(); })) << view->errorMessage().value_or("none").toStdString() << " loading " << view->isLoading();
    EXPECT_EQ(currentPage()->objectName(), "pageManagementList");
    EXPECT_TRUE(toggle("reports.view")->isChecked());
    EXPECT_FALSE(toggle("billing.view")->isChecked());
}

TEST_F(PageManagementViewTest, FailedFetchShowsTheBackEndsText) {
    fake.failTable("permissions", 500, "XX000", "catalogue unavailable");
    view->show();
    ASSERT_TRUE(Testing::waitUntil([&] { return settled(); }));
    ASSERT_TRUE(view->errorMessage());
    EXPECT_TRUE(view->errorMessage()->contains("catalogue unavailable"));
    EXPECT_EQ(currentPage()->objectName(), "pageManagementError");
}
