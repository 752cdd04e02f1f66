/*
 * Builds the users, page catalogue and permission overrides that user administration works on, and
 * puts them into the fake back end. Seed values become JSON rows first; the rows then go into
 * tables whose unique keys and column defaults are set right after creation. Two entry points
 * share the permission tables: one takes the caller's rows and creates the profile table, the
 * other writes a fixed demonstration company into the profile table by id. The demonstration adds
 * its override last, since the table for it must exist by then.
 */
#include "testing/FakeBackend/AdminUsersFixture.h"

#include "testing/FakeBackend/DemoUser.h"
#include "testing/FakeBackend/FakeBackend.h"

#include "platform/Coding/Iso8601.h"

#include <chrono>

namespace Testing {

namespace {

// An empty text stands for a value the user never gave, so it is stored as null and not as "".
Coding::Json adminSeedText(const QString& text) {
    return text.isEmpty() ? Coding::Json(nullptr) : Coding::Json(text.toStdString());
}

// Overrides refer to users by this text, so a profile's id and an override's user_id must both be
// written in upper case without braces.
QString adminSeedUuid(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

Coding::Json adminProfileRow(const AdminProfileSeed& seed) {
    Coding::Json row = Coding::Json::object();
    row["id"] = adminSeedUuid(seed.id).toStdString();
    row["username"] = adminSeedText(seed.username);
    row["first_name"] = adminSeedText(seed.firstName);
    row["last_name"] = adminSeedText(seed.lastName);
    row["email"] = adminSeedText(seed.email);
    row["avatar_url"] = nullptr;
    row["system_role"] = seed.systemRole.toStdString();
    // A user without a district gets an explicit null, so the column is present in the row either
    // way.
    row["district_id"] = seed.districtId ? Coding::Json(adminSeedUuid(*seed.districtId).toStdString()) : Coding::Json(nullptr);
    row["is_active"] = seed.isActive;
    row["is_admin"] = seed.isAdmin;
    row["is_advertiser"] = seed.isAdvertiser;
    row["is_moderator"] = seed.isModerator;
    row["is_super_admin"] = seed.isSuperAdmin;
    row["onboarding_completed"] = true;
    // The time is passed through as text without being parsed, so the seed must already hold it in
    // the ISO form of its default.
    row["created_at"] = seed.createdAt.toStdString();
    row["updated_at"] = seed.createdAt.toStdString();
    return row;
}

// A page that is switched off here still has null in disabled_by and disabled_at; a caller that
// needs them must fill them in on the returned row.
Coding::Json permissionDefinitionRow(const QString& key, const QString& displayName, const QString& section,
                                     bool enabled) {
    Coding::Json row = Coding::Json::object();
    row["key"] = key.toStdString();
    row["display_name"] = displayName.toStdString();
    row["section"] = section.toStdString();
    row["description"] = nullptr;
    row["is_enabled"] = enabled;
    row["disabled_by"] = nullptr;
    row["disabled_at"] = nullptr;
    return row;
}

namespace {

// Each table is created before its key or defaults are set. Rows inserted later without an id or
// granted_at take the defaults, of which granted_at is a fixed instant and so the same in every
// run. The role table starts empty.
void servePermissionTables(FakeBackend& backend, QList<Coding::Json> permissions) {
    backend.createTable(QStringLiteral("permissions"), std::move(permissions));
    backend.addUniqueKey(QStringLiteral("permissions"), {QStringLiteral("key")});
    backend.createTable(QStringLiteral("user_permission_overrides"));
    backend.addUniqueKey(QStringLiteral("user_permission_overrides"),
                         {QStringLiteral("user_id"), QStringLiteral("permission_key")});
    backend.setColumnDefaults(QStringLiteral("user_permission_overrides"),
                              Coding::Json{{"id", "gen_random_uuid()"}, {"granted_at", "2026-01-01T00:00:00.000Z"}});
    backend.createTable(QStringLiteral("role_type_lookup"));
}

} // namespace

// Both lists are taken by value and moved on, so a caller can give up its rows without a copy.
void serveAdminUsers(FakeBackend& backend, QList<Coding::Json> profiles, QList<Coding::Json> permissions) {
    backend.createTable(QStringLiteral("profiles"), std::move(profiles));
    servePermissionTables(backend, std::move(permissions));
}

void serveDemoAdminUsers(FakeBackend& backend, std::optional<Clock::Instant> now) {
    // The number stands in the first group too, so the ids differ in the
    // eight characters that lists show of them.
    const auto id = [](int n) {
        // id(3) is 5e7a1c03-0000-4000-8000-000000000003. The first block has the number in hex and
        // the last in decimal, so id(10) starts with 5e7a1c0a and ends in 10. Two hex digits hold
        // numbers up to 255.
        return QUuid(QStringLiteral("5e7a1c%1-0000-4000-8000-%2")
                         .arg(n, 2, 16, QLatin1Char('0'))
                         .arg(n, 12, 10, QLatin1Char('0')));
    };
    QList<Coding::Json> profiles;
    // The braces fill the fields in the order they are declared, from id to email; moving a field
    // in AdminProfileSeed would shift these values. The later fields are set by name.
    AdminProfileSeed owner{DemoUser::id, QString::fromLatin1(DemoUser::username), QString::fromLatin1(DemoUser::firstName),
                           QString::fromLatin1(DemoUser::lastName), QString::fromLatin1(DemoUser::email)};
    owner.systemRole = QStringLiteral("super_admin");
    owner.isAdmin = true;
    owner.isSuperAdmin = true;
    // The day a profile joined: `daysBefore` days before now at that hour, or
    // the fixed day.
    const auto joined = [&now](int daysBefore, const QString& fixed) {
        if (!now) {
            return fixed;
        }
        const auto at = *now - std::chrono::days(daysBefore);
        // Should the computed time not format, the fixed day stands in for it, so a profile has a
        // join date in any case.
        return QString::fromStdString(Coding::formatIso8601(at, true).value_or(fixed.toStdString()));
    };
    // 200 days puts the owner before the colleagues, the earliest of whom joined 140 days ago. The
    // fixed days keep that order: 1 September against 2 October.
    owner.createdAt = joined(200, QStringLiteral("2025-09-01T08:00:00.000Z"));
    profiles << adminProfileRow(owner);
    struct Person {
        const char* username;
        const char* first;
        const char* last;
        const char* role;
        bool admin, advertiser, moderator, active;
    };
    // The list covers the cases the screens must show: Sofia Becker is inactive, Tunde Adeyemi has
    // two role flags under one system role, Liam O'Keefe has an apostrophe in his name, and
    // quant_lab has no name, which is stored as null.
    const Person people[] = {
        {"mhartley", "Maya", "Hartley", "admin", true, false, false, true},
        {"okeefe", "Liam", "O'Keefe", "moderator", false, false, true, true},
        {"rpatel", "Riya", "Patel", "advertiser", false, true, false, true},
        {"jnakamura", "Jun", "Nakamura", "user", false, false, false, true},
        {"sbecker", "Sofia", "Becker", "user", false, false, false, false},
        {"tadeyemi", "Tunde", "Adeyemi", "moderator", false, true, true, true},
        {"quant_lab", "", "", "user", false, false, false, true},
    };
    // Numbers start at 1 and follow the order of the list, so reordering it changes who has which
    // id. The override at the end relies on this.
    int n = 1;
    for (const auto& person : people) {
        AdminProfileSeed seed{id(n), QString::fromUtf8(person.username), QString::fromUtf8(person.first),
                              QString::fromUtf8(person.last),
                              DemoUser::colleagueEmail(QString::fromUtf8(person.username))};
        seed.systemRole = QString::fromUtf8(person.role);
        seed.isAdmin = person.admin;
        seed.isAdvertiser = person.advertiser;
        seed.isModerator = person.moderator;
        seed.isActive = person.active;
        // With `now`, the first colleague joined 150 - 10 = 140 days before it and the seventh 80
        // days before. Without it they joined from 2025-10-02 to 2025-10-08, one a day.
        seed.createdAt =
            joined(150 - 10 * n, QStringLiteral("2025-10-%1T10:00:00.000Z").arg(n + 1, 2, 10, QLatin1Char('0')));
        profiles << adminProfileRow(seed);
        ++n;
    }
    // Corvak's page catalogue: its sections by sidebar group, its settings
    // pages and the administrator's rights.
    const char* const catalogue[][3] = {
        {"section.optionsPicker", "Options Picker", "Trading"},
        {"section.liveSimulation", "Live Simulation", "Research"},
        {"section.priceAction", "Price Action", "Research"},
        {"section.straddleStrangle", "Straddle/Strangle", "Research"},
        {"section.meanReversion", "Mean Reversion", "Research"},
        {"section.account", "Account", "Trading"},
        {"section.robinhood", "Robinhood", "Trading"},
        {"section.tradeForensics", "Trade Forensics", "Research"},
        {"section.algorithmStudio", "Algorithm Studio", "Research"},
        {"section.experimentLog", "Experiment Log", "Research"},
        {"section.autoResearch", "AutoResearch", "Research"},
        {"section.algorithmLibrary", "Algorithm Library", "Reference"},
        {"section.termLibrary", "Term Library", "Reference"},
        {"section.features", "Features", "Reference"},
        {"settings.account", "Account settings", "Settings"},
        {"settings.updates", "Updates", "Settings"},
        {"settings.data", "Data", "Settings"},
        {"settings.themes", "Themes", "Settings"},
        {"admin.manage_users", "User Management", "Administration"},
        {"admin.manage_global_pages", "Page Management", "Administration"},
        {"admin.console", "Admin Console", "Administration"},
    };
    QList<Coding::Json> pages;
    for (const auto& entry : catalogue) {
        // One page switched off for everyone, so the page screens show both
        // states: page management itself, which stays with the super
        // administrators (a protected right), so no section leaves the
        // demonstration's window.
        const bool enabled = qstrcmp(entry[0], "admin.manage_global_pages") != 0;
        pages << permissionDefinitionRow(QString::fromUtf8(entry[0]), QString::fromUtf8(entry[1]),
                                         QString::fromUtf8(entry[2]), enabled);
    }
    // Added beside the rows the table already has.
    for (const auto& row : profiles) {
        // Rows are matched by id, so a demo user already in the table is updated instead of
        // appearing twice, and seeding again adds no duplicates.
        backend.upsertRow(QStringLiteral("profiles"), row, {QStringLiteral("id")});
    }
    // This has to come before the override below, which goes into a table created here.
    servePermissionTables(backend, pages);
    // The third person in the list, rpatel, is granted the AutoResearch page by the demo user,
    // with no expiry. The row brings its own id and time, so the defaults are not used and it is
    // the same in every run. Its id has 00 where the users' ids have their number, which starts at
    // 1.
    backend.upsertRow(QStringLiteral("user_permission_overrides"),
                      Coding::Json{{"id", "5e7a1c00-0000-4000-8000-00000000aa01"},
                                   {"user_id", id(3).toString(QUuid::WithoutBraces).toUpper().toStdString()},
                                   {"permission_key", "section.autoResearch"},
                                   {"mode", "GRANT"},
                                   {"granted_by", adminSeedUuid(DemoUser::id).toStdString()},
                                   {"granted_at", "2025-11-02T14:30:00.000Z"},
                                   {"expires_at", nullptr}},
                      {QStringLiteral("id")});
}

} // namespace Testing
