// Corvak's Users page (the settings framework's user management over
// Corvak's roles and pages) against a back end of its own on loopback holding
// the demonstration's users: a selected user's detail with the page access
// grid, the list filtered to one role, and a plain administrator's page with
// the super administrator selected, whose role it shows but may not give.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/UserAdmin/UserManagementPage.h"
#include "SettingsKit/UserManagement/UserManagementService.h"
#include "SettingsKit/UserManagement/UserManagementView.h"

#include "platform/Backend/BackendClient.h"
#include "testing/FakeBackend/AdminConsoleFixture.h"
#include "testing/FakeBackend/DemoUser.h"
#include "testing/FakeBackend/FakeBackend.h"

#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>

namespace Screens {

using namespace std::chrono_literals;

namespace {

// The signed-in super administrator: the demo user.
const QUuid corvakUserAdminOwner = Testing::DemoUser::id;

std::unique_ptr<QWidget> corvakUserAdmin(ScreenFixture& fixture,
                                         const std::function<void(Corvak::UserManagementPage&)>& arrange,
                                         Corvak::CorvakRole viewer = Corvak::CorvakRole::superAdmin) {
    Corvak::UserManagementPage* page = nullptr;
    auto window = fixture.panel([&](QWidget* parent) {
        auto* host = new QWidget(parent);
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* backend = new Testing::FakeBackend(fixture.clock(), host);
        backend->createTable(QStringLiteral("profiles"));
        // The demo back end's company, so this screen counts the users the
        // console over the demo does.
        Testing::seedDemoAdminCompany(*backend, fixture.clock().now());
        Backend::ClientOptions options;
        options.url = backend->url();
        options.anonKey = backend->anonKey();
        options.clock = &fixture.clock();
        auto client = Backend::BackendClient::make(options, host);
        if (!client) {
            return host;
        }
        page = new Corvak::UserManagementPage(*client->release(), [] { return std::optional(corvakUserAdminOwner); },
                                              viewer, host);
        page->setMinimumSize(1180, 700);
        layout->addWidget(page);
        return host;
    });
    // The screen loads on showing; the capture shows it only at the end.
    if (page) {
        page->service().loadAll();
    }
    for (int i = 0; i < 30 && page && page->view().filteredUsers().empty(); ++i) {
        fixture.settle(100ms);
    }
    if (page) {
        arrange(*page);
        fixture.settle(500ms);
    }
    return window;
}

} // namespace

void registerCorvakUserAdminScreens(ScreenRegistry& screens) {
    const auto main = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("corvak-user-management"), main, [](ScreenFixture& fixture) {
        return corvakUserAdmin(fixture, [](Corvak::UserManagementPage& page) {
            const auto users = page.view().filteredUsers();
            const auto riya = std::find_if(users.begin(), users.end(),
                                           [](const auto& user) { return user.username == QLatin1String("rpatel"); });
            if (riya != users.end()) {
                page.view().selectUser(*riya);
            }
        });
    });
    screens.add(QStringLiteral("corvak-user-management-administrator"), main, [](ScreenFixture& fixture) {
        return corvakUserAdmin(
            fixture,
            [](Corvak::UserManagementPage& page) {
                const auto users = page.view().filteredUsers();
                const auto owner = std::find_if(users.begin(), users.end(),
                                                [](const auto& user) { return user.id == corvakUserAdminOwner; });
                if (owner != users.end()) {
                    page.view().selectUser(*owner);
                }
            },
            Corvak::CorvakRole::admin);
    });
    screens.add(QStringLiteral("corvak-user-management-moderators"), main, [](ScreenFixture& fixture) {
        return corvakUserAdmin(fixture, [](Corvak::UserManagementPage& page) {
            page.view().setRoleFilter(QStringLiteral("moderator"));
        });
    });
}

} // namespace Screens
