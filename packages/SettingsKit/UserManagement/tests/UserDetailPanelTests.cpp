// The user detail panel's edits of role, organization and active flag against
// the fake back end: what Save Changes sends, in which order, and what a
// refusal in the middle leaves behind.
#include "SettingsKit/UserManagement/UserManagementPanels.h"

#include "UserManagementFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

using namespace UserManagementTesting;

namespace {

const QUuid southId = QUuid::fromString(QStringLiteral("d15d15d1-4444-4444-8444-444444444444"));

class UserDetailPanelTest : public UserManagementTest {
protected:
    std::unique_ptr<SettingsKit::UMUserDetailPanel> makePanel(const SettingsKit::UserProfileRow& user) {
        SettingsKit::RoleCatalogue roles{
            {{"teacher", "Teacher", "person", Qt::darkGreen}, {"admin", "Administrator", "shield", Qt::darkRed}},
            "teacher"};
        SettingsKit::UserAccessModel access{{{"reports.view", "Reports", "Main"}, {"grades.edit", "Grades", "Main"}},
                                            {{"teacher", {"reports.view"}}, {"admin", {"reports.view", "grades.edit"}}}};
        auto panel = std::make_unique<SettingsKit::UMUserDetailPanel>(
            user, *service, roles, access,
            std::vector<SettingsKit::OrganizationOption>{{districtId, "North"}, {southId, "South"}}, [] {}, [] {});
        panel->resize(700, 900);
        panel->show();
        EXPECT_TRUE(Testing::waitUntil([&] { return !panel->isLoadingOverrides(); }));
        return panel;
    }
    QStringList patches() {
        QStringList bodies;
        for (const auto& request : requestsTo(QStringLiteral("profiles"))) {
            if (request.method == "PATCH") {
                auto body = bodyOf(request);
                body.erase("updated_at");
                bodies << QString::fromStdString(body.dump());
            }
        }
        return bodies;
    }
    int reloads() {
        int count = 0;
        for (const auto& request : requestsTo(QStringLiteral("profiles"))) {
            count += request.method == "GET";
        }
        return count;
    }
    SettingsKit::UserProfileRow anna() {
        SettingsKit::UserProfileRow row;
        row.id = annaId;
        row.username = QStringLiteral("anna");
        row.systemRole = QStringLiteral("Teacher");
        row.organizationId = districtId;
        row.isActive = true;
        row.createdAt = QStringLiteral("2026-01-01 09:00:00.000Z");
        return row;
    }
};

TEST_F(UserDetailPanelTest, AnUnknownRoleOpensAsTheDefaultWithoutChanges) {
    auto panel = makePanel(anna());
    EXPECT_EQ(panel->selectedRole(), QStringLiteral("teacher"));
    EXPECT_FALSE(panel->hasChanges());
    auto* save = panel->findChild<QAbstractButton*>(QStringLiteral("detailSave"));
    EXPECT_FALSE(save->isEnabled());
    panel->setSelectedRole(QStringLiteral("admin"));
    EXPECT_TRUE(save->isEnabled());
    panel->setSelectedRole(QStringLiteral("teacher"));
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("detailUserId"))->text(), SettingsKit::uuidText(annaId));
    EXPECT_NE(panel->findChild<QLabel*>(QStringLiteral("detailCreated"))->text(), QStringLiteral("2026-01-01 09:00:00.000Z"));
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("detailUpdated"))->text(), QStringLiteral("—"));
}

TEST_F(UserDetailPanelTest, SaveSendsOnlyTheChangedFieldsInOrderEachFollowedByAReload) {
    auto panel = makePanel(anna());
    const int before = reloads();
    panel->findChild<QAbstractButton*>(QStringLiteral("detailActive"))->click();
    finish(panel->saveChanges());
    EXPECT_EQ(patches(), QStringList{R"({"is_active":false})"});
    EXPECT_EQ(reloads(), before + 1);

    auto second = makePanel(anna());
    second->findChild<QComboBox*>(QStringLiteral("detailRole"))->setCurrentIndex(1);
    second->setSelectedOrganization(std::nullopt);
    second->setActive(false);
    finish(second->saveChanges());
    EXPECT_EQ(patches(), (QStringList{R"({"is_active":false})", R"({"system_role":"admin"})", R"({"district_id":null})",
                                      R"({"is_active":false})"}));
    EXPECT_EQ(reloads(), before + 4);
    EXPECT_FALSE(second->saveError().has_value());
}

TEST_F(UserDetailPanelTest, ARefusalStopsTheSaveKeepsEarlierFieldsAndShowsTheReason) {
    auto panel = makePanel(anna());
    panel->setSelectedRole(QStringLiteral("admin"));
    panel->setSelectedOrganization(southId);
    panel->setActive(false);
    // The organization patch is refused; the role patch before it is not.
    fake.interceptor = [](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        if (request.method == "PATCH" && request.body.contains("district_id")) {
            return Testing::HttpResponse::json(
                R"({"code":"42501","message":"permission denied for column district_id","details":null,"hint":null})",
                403);
        }
        return std::nullopt;
    };
    finish(panel->saveChanges());
    EXPECT_EQ(patches(), (QStringList{R"({"system_role":"admin"})", QStringLiteral(R"({"district_id":"%1"})")
                                                                        .arg(SettingsKit::uuidText(southId))}));
    ASSERT_TRUE(panel->saveError().has_value());
    EXPECT_TRUE(panel->saveError()->contains(QStringLiteral("permission denied for column district_id")));
    EXPECT_FALSE(panel->isSaving());
    EXPECT_TRUE(panel->findChild<QAbstractButton*>(QStringLiteral("detailSave"))->isEnabled());
    fake.interceptor = nullptr;
}

} // namespace
