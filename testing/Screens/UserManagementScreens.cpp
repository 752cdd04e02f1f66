// The settings framework's user administration, against a back end of its
// own on loopback holding a small school: the user list with a selected
// user's detail and access grid, the list filtered by role and search, the
// creation panel, and the page management screen.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "SettingsKit/UserManagement/PageManagementView.h"
#include "SettingsKit/UserManagement/SupabaseUserManagementGateway.h"
#include "SettingsKit/UserManagement/UserManagementService.h"
#include "SettingsKit/UserManagement/UserManagementView.h"

#include "platform/Backend/BackendClient.h"
#include "testing/FakeBackend/FakeBackend.h"

#include <QVBoxLayout>

namespace Screens {

using namespace std::chrono_literals;

namespace {

// Builds every screen over a fresh fake back end seeded with eight profiles, six permissions and
// one override. A client, a gateway and a service are stacked on that back end, and the views talk
// to the service. For the user list screens the data is loaded and waited for before a callback
// per screen selects, filters or starts a creation; the page management screen only settles.
// Roles, access rules and district names are handed to the view from code, so their keys have to
// agree with the seeded rows.
const QUuid northId = QUuid::fromString(QStringLiteral("d15d15d1-3333-4333-8333-333333333333"));
const QUuid southId = QUuid::fromString(QStringLiteral("d15d15d1-4444-4444-8444-444444444444"));

// The number n gives both the id and the creation day: 3 becomes an id ending in 000000000003 and
// the date 2025-06-03. It therefore has to be unique and between 1 and 30. A null first name, last
// name or email and an absent district become JSON null, but username and role are stored
// unchecked and must be real strings.
Coding::Json profile(int n, const char* username, const char* first, const char* last, const char* email,
                     const char* role, std::optional<QUuid> district, bool active) {
    Coding::Json row = Coding::Json::object();
    row["id"] = SettingsKit::uuidText(QUuid(QStringLiteral("0c1d2e3f-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'))))
                    .toStdString();
    row["username"] = username;
    row["first_name"] = first ? Coding::Json(first) : Coding::Json(nullptr);
    row["last_name"] = last ? Coding::Json(last) : Coding::Json(nullptr);
    row["email"] = email ? Coding::Json(email) : Coding::Json(nullptr);
    row["avatar_url"] = nullptr;
    row["system_role"] = role;
    row["district_id"] = district ? Coding::Json(SettingsKit::uuidText(*district).toStdString()) : Coding::Json(nullptr);
    row["is_active"] = active;
    row["created_at"] = QStringLiteral("2025-06-%1T09:00:00.000Z").arg(n, 2, 10, QLatin1Char('0')).toStdString();
    row["updated_at"] = row["created_at"];
    return row;
}

// Makes one row of the permissions table. The disabled_by and disabled_at fields stay null even
// when enabled is false, as in the admin.billing row.
Coding::Json page(const char* key, const char* name, const char* section, bool enabled) {
    Coding::Json row = Coding::Json::object();
    row["key"] = key;
    row["display_name"] = name;
    row["section"] = section;
    row["description"] = nullptr;
    row["is_enabled"] = enabled;
    row["disabled_by"] = nullptr;
    row["disabled_at"] = nullptr;
    return row;
}

// A back end, its client, the gateway and the service, owned by the panel.
struct Administration {
    Testing::FakeBackend* backend = nullptr;
    // Stays null when the client could not be made, so callers check it before building a view.
    SettingsKit::UserManagementService* service = nullptr;
};

// Seeds the tables first, then builds client, gateway and service in that order, since each is
// constructed from the one before. The owner is passed to the back end, the client and the
// service, which ties them to the host widget.
Administration makeAdministration(ScreenFixture& fixture, QWidget* owner) {
    Administration made;
    made.backend = new Testing::FakeBackend(fixture.clock(), owner);
    // The rows cover the sparse cases too: Dana is inactive and has no email, and guest7 has no
    // names, email or district and a role that schoolRoles does not list.
    made.backend->createTable(
        QStringLiteral("profiles"),
        {profile(1, "aline", "Aline", "Duchêne", "aline.duchene@north.example.org", "admin", northId, true),
         profile(2, "bo", "Bo", "Lindqvist", "bo.lindqvist@north.example.org", "teacher", northId, true),
         profile(3, "chidi", "Chidi", "Okafor", "chidi.okafor@south.example.org", "teacher", southId, true),
         profile(4, "dana", "Dana", "Ruiz", nullptr, "student", southId, false),
         profile(5, "emre", "Emre", "Yılmaz", "emre.yilmaz@south.example.org", "student", southId, true),
         profile(6, "fatima", "Fatima", "Zahra", "fatima.zahra@north.example.org", "student", northId, true),
         profile(7, "guest7", nullptr, nullptr, nullptr, "visitor", std::nullopt, true),
         profile(8, "hannah", "Hannah", "Søndergaard", "hannah.s@north.example.org", "teacher", northId, true)});
    made.backend->createTable(QStringLiteral("role_type_lookup"));
    // The id is that of profile 3, Chidi. His teacher role lacks reports.export in schoolAccess,
    // so this GRANT adds something the role does not give, and the first screen selects him.
    made.backend->createTable(QStringLiteral("user_permission_overrides"),
                              {Coding::Json{{"user_id", SettingsKit::uuidText(QUuid(QStringLiteral(
                                                            "0c1d2e3f-0000-4000-8000-000000000003"))).toStdString()},
                                            {"permission_key", "reports.export"},
                                            {"mode", "GRANT"}}});
    made.backend->createTable(QStringLiteral("permissions"),
                              {page("reports.view", "Reports", "Reports", true),
                               page("reports.export", "Export reports", "Reports", true),
                               page("grades.edit", "Edit grades", "Classes", true),
                               page("classes.view", "Classes", "Classes", true),
                               page("admin.users", "User administration", "Administration", true),
                               page("admin.billing", "Billing", "Administration", false)});
    Backend::ClientOptions options;
    options.url = made.backend->url();
    options.anonKey = made.backend->anonKey();
    // The client gets the same clock as the fake back end, so both work from one time.
    options.clock = &fixture.clock();
    auto client = Backend::BackendClient::make(options, owner);
    // On failure the result is returned early with the back end set and the service still null.
    if (!client) {
        return made;
    }
    // Releasing the pointer keeps the client from being destroyed with the local handle when this
    // function returns, while the gateway made from it is still in use.
    auto* backendClient = client->release();
    // The callback answers with the id of profile 1, Aline, the administrator among the seeded
    // users.
    auto gateway = std::make_shared<SettingsKit::SupabaseUserManagementGateway>(*backendClient, [] {
        return std::optional(QUuid(QStringLiteral("0c1d2e3f-0000-4000-8000-000000000001")));
    });
    made.service = new SettingsKit::UserManagementService(gateway, [](const QString&) {}, owner);
    return made;
}

// The first string of each entry matches the system_role values in the profile rows; "visitor",
// the role of guest7, has no entry here.
SettingsKit::RoleCatalogue schoolRoles() {
    return {{{"admin", "Administrator", "shield.fill", QColor(0xd9, 0x48, 0x3b)},
             {"teacher", "Teacher", "person", QColor(0x2f, 0x7d, 0xd1)},
             {"student", "Student", "book.closed", QColor(0x2e, 0x9d, 0x5b)}},
            "student"};
}

// Lists the permissions with their title and group, then the keys each role holds: a teacher has
// three of the six, a student one. The keys and groups repeat those of the seeded permissions
// table, so a change belongs in both places.
SettingsKit::UserAccessModel schoolAccess() {
    return {{{"reports.view", "Reports", "Reports"},
             {"reports.export", "Export reports", "Reports"},
             {"classes.view", "Classes", "Classes"},
             {"grades.edit", "Edit grades", "Classes"},
             {"admin.users", "User administration", "Administration"},
             {"admin.billing", "Billing", "Administration"}},
            {{"admin", {"reports.view", "reports.export", "classes.view", "grades.edit", "admin.users", "admin.billing"}},
             {"teacher", {"reports.view", "classes.view", "grades.edit"}},
             {"student", {"classes.view"}}}};
}

// Builds the view inside the panel callback, loads the data, waits for users and only then runs
// arrange. The view and service pointers are filled in by that callback and stay null if there is
// no service, in which case the bare host is returned and the later steps are skipped.
std::unique_ptr<QWidget> userManagement(ScreenFixture& fixture, const std::function<void(SettingsKit::UserManagementView&)>& arrange) {
    SettingsKit::UserManagementView* view = nullptr;
    SettingsKit::UserManagementService* service = nullptr;
    auto window = fixture.panel([&](QWidget* parent) {
        auto* host = new QWidget(parent);
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        const auto made = makeAdministration(fixture, host);
        if (!made.service) {
            return host;
        }
        service = made.service;
        view = new SettingsKit::UserManagementView(*made.service, schoolRoles(), schoolAccess(),
                                                   {{northId, "North Campus"}, {southId, "South Campus"}}, true,
                                                   QStringList{"Reports", "Classes", "Administration"}, host);
        view->setMinimumSize(1180, 700);
        layout->addWidget(view);
        return host;
    });
    if (service) {
        service->loadAll();
    }
    // Waits in steps of 100 ms, at most 20 of them or 2 seconds, and stops as soon as a user is
    // listed. If none appears, arrange still runs, on an empty list.
    for (int i = 0; i < 20 && view && view->filteredUsers().empty(); ++i) {
        fixture.settle(100ms);
    }
    if (view) {
        arrange(*view);
        // Gives whatever arrange set off time to finish before the window is handed back.
        fixture.settle(400ms);
    }
    return window;
}

} // namespace

void registerUserManagementScreens(ScreenRegistry& screens) {
    const auto main = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("user-management"), main, [](ScreenFixture& fixture) {
        return userManagement(fixture, [](SettingsKit::UserManagementView& view) {
            const auto users = view.filteredUsers();
            // Looks the user up by name, so the order of the list does not matter; if he is not
            // there, nothing is selected.
            const auto chidi = std::find_if(users.begin(), users.end(), [](const auto& user) { return user.username == "chidi"; });
            if (chidi != users.end()) {
                view.selectUser(*chidi);
            }
        });
    });
    screens.add(QStringLiteral("user-management-filtered"), main, [](ScreenFixture& fixture) {
        return userManagement(fixture, [](SettingsKit::UserManagementView& view) {
            // Three seeded profiles are teachers. Bo and Hannah have "north" in their email
            // addresses, while Chidi's has "south".
            view.setRoleFilter(QStringLiteral("teacher"));
            view.setSearchText(QStringLiteral("north"));
        });
    });
    screens.add(QStringLiteral("user-management-create"), main, [](ScreenFixture& fixture) {
        return userManagement(fixture, [](SettingsKit::UserManagementView& view) { view.startCreating(); });
    });
    screens.add(QStringLiteral("user-management-pages"), {720, 640}, [](ScreenFixture& fixture) {
        auto window = fixture.panel([&](QWidget* parent) {
            auto* host = new QWidget(parent);
            auto* layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
            const auto made = makeAdministration(fixture, host);
            if (made.service) {
                auto* pages = new SettingsKit::PageManagementView(
                    *made.service, QStringList{"Reports", "Classes", "Administration"}, host);
                pages->setMinimumSize(660, 580);
                layout->addWidget(pages);
            }
            return host;
        });
        // There is no list to poll here as in userManagement, so a fixed half second is allowed
        // for the page.
        fixture.settle(500ms);
        return window;
    });
}

} // namespace Screens
