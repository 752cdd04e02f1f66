// The administrator's user screens against a back end of their own on
// loopback holding the demonstration's users and pages: the user roles list,
// its role sheet (placed in the window), the page management screen and one
// user's permission editor.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxAdminKit/Console/AdminPanelViewModel.h"
#include "PeloxAdminKit/Users/AdminUserActions.h"
#include "PeloxAdminKit/Users/AdminUserManagementView.h"
#include "PeloxAdminKit/Users/PageManagementView.h"
#include "PeloxAdminKit/Users/PermissionsAdminService.h"
#include "PeloxAdminKit/Users/UserPermissionsEditorView.h"
#include "PeloxAdminKit/Users/UserRolesManagementView.h"

#include "PeloxAuth/AppConfig.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Coding/Iso8601.h"
#include "testing/FakeBackend/AdminConsoleFixture.h"
#include "testing/FakeBackend/DemoUser.h"
#include "testing/FakeBackend/FakeBackend.h"

#include <QHBoxLayout>
#include <QString>
#include <QVBoxLayout>

#include <string>

namespace Screens {

using namespace std::chrono_literals;

namespace {

Backend::BackendClient* adminScreensClient(ScreenFixture& fixture, QWidget* owner) {
    auto* backend = new Testing::FakeBackend(fixture.clock(), owner);
    // The demo back end's company, so this screen counts the users the
    // console over the demo does.
    Testing::seedDemoAdminCompany(*backend, fixture.clock().now());
    Backend::ClientOptions options;
    options.url = backend->url();
    options.anonKey = backend->anonKey();
    options.clock = &fixture.clock();
    auto client = Backend::BackendClient::make(options, owner);
    return client ? client->release() : nullptr;
}

PeloxAdminKit::UserRoleConfiguration adminScreensRoles() {
    return PeloxAdminKit::UserRoleConfiguration::make(
        {PeloxAdminKit::UserRoleType::superAdmin, PeloxAdminKit::UserRoleType::admin,
         PeloxAdminKit::UserRoleType::moderator, PeloxAdminKit::UserRoleType::advertiser},
        QStringLiteral("profiles"), PeloxAuth::ProfileSchemaConfig::allEnabled());
}

std::unique_ptr<QWidget> userRoles(ScreenFixture& fixture, bool filtered) {
    PeloxAdminKit::UserRolesManagementView* view = nullptr;
    auto window = fixture.panel([&](QWidget* parent) {
        auto* host = new QWidget(parent);
        host->setMinimumSize(1180, 700);
        auto* row = new QHBoxLayout(host);
        row->setContentsMargins(0, 0, 0, 0);
        if (auto* client = adminScreensClient(fixture, host)) {
            view = new PeloxAdminKit::UserRolesManagementView(*client, adminScreensRoles(), {}, host);
            row->addWidget(view);
        }
        return host;
    });
    for (int i = 0; i < 20 && view && (view->isLoading() || view->users().empty()); ++i) {
        fixture.settle(100ms);
    }
    if (view && filtered) {
        view->setSelectedFilter(PeloxAdminKit::UserRoleFilter::advertisers);
        view->setSearchText(QStringLiteral("t"));
    }
    fixture.settle(300ms);
    return window;
}

} // namespace

void registerAdminUsersScreens(ScreenRegistry& screens) {
    const auto main = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("admin-user-roles"), main, [](ScreenFixture& fixture) { return userRoles(fixture, false); });
    screens.add(QStringLiteral("admin-user-roles-filtered"), main,
                [](ScreenFixture& fixture) { return userRoles(fixture, true); });
    screens.add(QStringLiteral("admin-user-roles-sheet"), {560, 620}, [](ScreenFixture& fixture) {
        auto window = fixture.panel([&](QWidget* parent) {
            auto* host = new QWidget(parent);
            host->setMinimumSize(520, 580);
            auto* layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
            if (auto* client = adminScreensClient(fixture, host)) {
                PeloxAdminKit::UserRoleItem riya;
                riya.id = QUuid(QStringLiteral("5e7a1c03-0000-4000-8000-000000000003"));
                riya.username = QStringLiteral("rpatel");
                riya.displayName = QStringLiteral("Riya Patel");
                riya.isAdvertiser = true;
                // The day she joined is her row's in the demo company.
                if (const auto* backend = host->findChild<Testing::FakeBackend*>()) {
                    for (const auto& row : backend->rows(QStringLiteral("profiles"))) {
                        if (row.value("username", std::string()) == "rpatel") {
                            riya.createdAt = Coding::parseIso8601(row.value("created_at", std::string()),
                                                                  Coding::FractionalSeconds::allowed);
                        }
                    }
                }
                auto* sheet = new PeloxAdminKit::UserRoleDetailSheet(riya, *client, adminScreensRoles(), {}, {}, host);
                // Drawn in the window rather than as a sheet of its own.
                sheet->setWindowFlags(Qt::Widget);
                layout->addWidget(sheet);
            }
            return host;
        });
        fixture.settle(300ms);
        return window;
    });
    screens.add(QStringLiteral("admin-user-actions"), {420, 260}, [](ScreenFixture& fixture) {
        auto window = fixture.panel([&](QWidget* parent) {
            auto* host = new QWidget(parent);
            host->setMinimumSize(380, 220);
            auto* layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
            if (auto* client = adminScreensClient(fixture, host)) {
                layout->addWidget(new PeloxAdminKit::AdminUserActionsPanel(
                    *client, QStringLiteral("profiles"),
                    {QUuid(QStringLiteral("5e7a1c01-0000-4000-8000-000000000001")), QStringLiteral("Maya Hartley"),
                     Testing::DemoUser::colleagueEmail(u"mhartley"), false, true},
                    {}, host));
            }
            layout->addStretch(1);
            return host;
        });
        fixture.settle(200ms);
        return window;
    });
    // The admin panel's user detail of the demo's first listed user, placed in the window.
    screens.add(QStringLiteral("admin-user-detail"), {520, 760}, [](ScreenFixture& fixture) {
        PeloxAdminKit::AdminPanelViewModel* model = nullptr;
        QWidget* frame = nullptr;
        auto window = fixture.panel([&](QWidget* parent) {
            frame = new QWidget(parent);
            frame->setMinimumSize(480, 720);
            new QVBoxLayout(frame);
            if (auto* client = adminScreensClient(fixture, frame)) {
                PeloxAdminKit::AdminPanelOptions options;
                options.console = [](const QString&) {};
                model = new PeloxAdminKit::AdminPanelViewModel(*client, std::move(options), fixture.clock(), frame);
                model->loadUsers();
            }
            return frame;
        });
        for (int i = 0; i < 20 && model && model->users().empty(); ++i) {
            fixture.settle(100ms);
        }
        if (model && !model->users().empty()) {
            auto* detail = new PeloxAdminKit::UserDetailView(model->users().front(), *model, fixture.clock(), frame);
            detail->setWindowFlags(Qt::Widget);
            frame->layout()->setContentsMargins(0, 0, 0, 0);
            frame->layout()->addWidget(detail);
        }
        fixture.settle(300ms);
        return window;
    });
    screens.add(QStringLiteral("admin-page-management"), {760, 680}, [](ScreenFixture& fixture) {
        auto window = fixture.panel([&](QWidget* parent) {
            auto* host = new QWidget(parent);
            host->setMinimumSize(680, 600);
            auto* layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
            if (auto* client = adminScreensClient(fixture, host)) {
                auto* service = new PeloxAdminKit::PermissionsAdminService(
                    *client, Testing::DemoUser::id, PeloxAdminKit::SupabasePermissionGateway::TableNames::standard(), host);
                layout->addWidget(new PeloxAdminKit::PageManagementView(*service, host));
            }
            return host;
        });
        fixture.settle(500ms);
        return window;
    });
    screens.add(QStringLiteral("admin-user-permissions"), main, [](ScreenFixture& fixture) {
        auto window = fixture.panel([&](QWidget* parent) {
            auto* host = new QWidget(parent);
            host->setMinimumSize(1180, 700);
            auto* layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
            if (auto* client = adminScreensClient(fixture, host)) {
                auto* service = new PeloxAdminKit::PermissionsAdminService(
                    *client, Testing::DemoUser::id, PeloxAdminKit::SupabasePermissionGateway::TableNames::standard(), host);
                layout->addWidget(new PeloxAdminKit::UserPermissionsEditorView(
                    {QUuid(QStringLiteral("5e7a1c03-0000-4000-8000-000000000003")), QStringLiteral("Riya Patel"),
                     QStringLiteral("user")},
                    {QStringLiteral("user"), QStringLiteral("admin")}, *service, host));
            }
            return host;
        });
        fixture.settle(600ms);
        return window;
    });
}

} // namespace Screens
