/*
 * Fills the fake back end with what the admin console reads: profiles, system log, feature flags,
 * a page catalogue and three tables that matter for their row counts. The row builders turn typed
 * values into JSON in one id and time format, and the seeding functions hand lists of such rows to
 * the back end. Times are counted back from the caller's `now`, so the data keeps its age whenever
 * it is seeded. Profiles and the page catalogue may have been seeded before; the code reads them
 * back first and builds on what it finds.
 */
#include "testing/FakeBackend/AdminConsoleFixture.h"

#include "testing/FakeBackend/AdminUsersFixture.h"
#include "testing/FakeBackend/DemoUser.h"
#include "testing/FakeBackend/FakeBackend.h"

#include "platform/Coding/Iso8601.h"

namespace Testing {

namespace {

// A time that cannot be formatted becomes an empty string rather than stopping the seeding.
std::string adminSeedTime(Clock::Instant at) { return Coding::formatIso8601(at, true).value_or(std::string()); }
// Ids are upper case without braces, the same form AdminUsersFixture.cpp writes, so ids from both
// seeds compare equal as text.
std::string adminSeedId(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper().toStdString(); }
// Group and number stand in the first eight characters too, which lists
// show of an id, so no two rows read alike there.
QUuid adminSeedUuid(int group, int n) {
    // Group 1, number 1 gives ad010001-0000-4000-8000-000100000001. The digits are decimal, which
    // are valid hex digits too. The widths are minimums: a group above 99 or a number above 9999
    // would lengthen the first block and the text would no longer be a UUID.
    return QUuid(QStringLiteral("ad%1%2-0000-4000-8000-%3%4")
                     .arg(group, 2, 10, QLatin1Char('0'))
                     .arg(n, 4, 10, QLatin1Char('0'))
                     .arg(group, 4, 10, QLatin1Char('0'))
                     .arg(n, 8, 10, QLatin1Char('0')));
}

} // namespace

// The is_admin flag is derived: it is set for a super administrator or for the system role
// "admin". A super administrator's system_role stays whatever the caller passed, "user" by
// default. The row counts as last updated when it was created.
Coding::Json adminProfileRow(const QUuid& id, const QString& email, const QString& username, const QString& firstName,
                             const QString& lastName, Clock::Instant createdAt, bool isSuperAdmin,
                             const QString& systemRole, bool isActive) {
    return Coding::Json{{"id", adminSeedId(id)},
                        {"email", email.toStdString()},
                        {"created_at", adminSeedTime(createdAt)},
                        {"updated_at", adminSeedTime(createdAt)},
                        {"username", username.toStdString()},
                        {"first_name", firstName.toStdString()},
                        {"last_name", lastName.toStdString()},
                        {"avatar_url", nullptr},
                        {"is_admin", isSuperAdmin || systemRole == QStringLiteral("admin")},
                        {"is_advertiser", false},
                        {"is_moderator", false},
                        {"is_super_admin", isSuperAdmin},
                        {"onboarding_completed", true},
                        {"system_role", systemRole.toStdString()},
                        {"district_id", nullptr},
                        {"is_active", isActive}};
}

// Without metadata the column holds JSON null, as the declaration's default argument is nullptr.
Coding::Json adminLogRow(const QUuid& id, Clock::Instant at, const QString& level, const QString& category,
                         const QString& message, const Coding::Json& metadata) {
    return Coding::Json{{"id", adminSeedId(id)},
                        {"created_at", adminSeedTime(at)},
                        {"level", level.toStdString()},
                        {"category", category.toStdString()},
                        {"message", message.toStdString()},
                        {"metadata", metadata}};
}

Coding::Json adminFlagRow(const QUuid& id, const QString& key, const QString& name, const QString& description,
                          bool enabled, const QString& category) {
    return Coding::Json{{"id", adminSeedId(id)},        {"key", key.toStdString()},
                        {"name", name.toStdString()},   {"description", description.toStdString()},
                        {"is_enabled", enabled},        {"category", category.toStdString()}};
}

// Ids run from 1 to `count`, so a count of 0 makes an empty table. The rows have no other column;
// they are there to be counted.
void seedNumberedRows(FakeBackend& backend, const QString& table, int count) {
    QList<Coding::Json> rows;
    rows.reserve(count);
    for (int n = 1; n <= count; ++n) {
        rows.append(Coding::Json{{"id", n}});
    }
    backend.createTable(table, std::move(rows));
}

// The order matters. The first call adds the demo user and seven colleagues and creates the page
// catalogue; the second then reads those profiles back, appends its own eight (8 + 8 = 16) and
// leaves the catalogue alone because it is no longer empty. The other way round, the console would
// seed its shorter catalogue first.
void seedDemoAdminCompany(FakeBackend& backend, Clock::Instant now) {
    serveDemoAdminUsers(backend, now);
    seedAdminConsole(backend, now);
}

void seedAdminConsole(FakeBackend& backend, Clock::Instant now, const AdminConsoleSeed& seed) {
    using namespace std::chrono;
    // Both helpers count back from `now`: days(3) is 72 hours earlier, whatever the calendar or
    // time zone.
    const auto minutes = [&](int n) { return now - std::chrono::minutes(n); };
    const auto days = [&](int n) { return now - hours(24 * n); };

    // This is a copy of the rows, so changes to it reach the back end only through the createTable
    // call after the loops.
    auto profiles = backend.rows(QStringLiteral("profiles"));
    for (auto& row : profiles) {
        // Columns are filled in only when absent, so a role or an inactive state that a test set
        // beforehand survives. A row flagged is_super_admin but lacking a role gets "admin".
        if (!row.contains("system_role")) {
            row["system_role"] = row.value("is_super_admin", false) ? "admin" : "user";
        }
        if (!row.contains("is_active")) {
            row["is_active"] = true;
        }
        if (!row.contains("district_id")) {
            row["district_id"] = nullptr;
        }
    }
    struct Person {
        const char* first;
        const char* last;
        const char* username;
        const char* role;
        bool active;
    };
    const Person people[] = {{"Mara", "Lindholm", "mara", "admin", true},     {"Teo", "Baptiste", "teo", "user", true},
                             {"Ines", "Carvalho", "ines", "user", true},      {"Jonas", "Weber", "jonas", "user", false},
                             {"Priya", "Raman", "priya", "user", true},       {"Kofi", "Mensah", "kofi", "user", true},
                             {"Sofia", "Marchetti", "sofia", "user", true},   {"Ravi", "Kapoor", "ravi", "user", true}};
    for (int n = 0; n < seed.profiles; ++n) {
        // The 8 here and in the email below is the length of `people`; adding a person means
        // changing both. Past the eighth profile the list starts over.
        const auto& person = people[n % 8];
        // Repeated people get their index in the address to keep it distinct: n = 8 is Mara again,
        // with "mara8" as the name the address is made from. The username column still reads
        // "mara".
        const auto email = DemoUser::colleagueEmail(QString::fromLatin1(person.username) +
                                                    (n >= 8 ? QString::number(n) : QString()));
        // The first two profiles joined 40 and 80 minutes ago, the others n + 1 days ago, starting
        // with 3 days for n = 2. A figure for new users of the last 24 hours therefore gains two
        // from this list. Ids start at 1, as n + 1.
        profiles.append(adminProfileRow(adminSeedUuid(1, n + 1), email, QString::fromLatin1(person.username),
                                        QString::fromLatin1(person.first), QString::fromLatin1(person.last),
                                        n < 2 ? minutes(40 * (n + 1)) : days(n + 1),
                                        false, QString::fromLatin1(person.role), person.active));
    }
    // The whole list goes back, earlier rows first and the new colleagues after them.
    backend.createTable(QStringLiteral("profiles"), std::move(profiles));

    const Coding::Json signIn{{"ip", "127.0.0.1"}, {"method", "password"}};
    // Eight entries, newest first. The first six lie within the last 24 hours and the others 30
    // hours and 3 days back, so a time filter has something to leave out. All of DEBUG, INFO,
    // WARNING, ERROR and CRITICAL occur. Numbers inside the metadata are written as strings, and
    // four entries have none.
    backend.createTable(
        QStringLiteral("system_logs"),
        {adminLogRow(adminSeedUuid(2, 1), minutes(3), QStringLiteral("INFO"), QStringLiteral("Auth"),
                     QStringLiteral("User signed in"), signIn),
         adminLogRow(adminSeedUuid(2, 2), minutes(11), QStringLiteral("WARNING"), QStringLiteral("API"),
                     QStringLiteral("Request rate near the project limit"), Coding::Json{{"requests_per_minute", "812"}}),
         adminLogRow(adminSeedUuid(2, 3), minutes(26), QStringLiteral("ERROR"), QStringLiteral("Database"),
                     QStringLiteral("Statement timeout on embeddings search"),
                     Coding::Json{{"table", "embeddings"}, {"timeout_ms", "8000"}}),
         adminLogRow(adminSeedUuid(2, 4), minutes(58), QStringLiteral("INFO"), QStringLiteral("Functions"),
                     QStringLiteral("schwab-auth-session answered 200")),
         adminLogRow(adminSeedUuid(2, 5), minutes(95), QStringLiteral("DEBUG"), QStringLiteral("Realtime"),
                     QStringLiteral("Channel rbac:global joined")),
         adminLogRow(adminSeedUuid(2, 6), minutes(190), QStringLiteral("ERROR"), QStringLiteral("Storage"),
                     QStringLiteral("Upload refused: file larger than the bucket limit"),
                     Coding::Json{{"bucket", "avatars"}, {"size", "6291456"}}),
         adminLogRow(adminSeedUuid(2, 7), now - hours(30), QStringLiteral("CRITICAL"), QStringLiteral("Database"),
                     QStringLiteral("Replica lag above 60 seconds")),
         adminLogRow(adminSeedUuid(2, 8), days(3), QStringLiteral("INFO"), QStringLiteral("Auth"),
                     QStringLiteral("Password reset mail sent"))});
    // Three flags are on and one is off, in two categories, so both states and the grouping have
    // rows to show.
    backend.createTable(
        QStringLiteral("feature_flags"),
        {adminFlagRow(adminSeedUuid(3, 1), QStringLiteral("email_verification"), QStringLiteral("Email Verification"),
                      QStringLiteral("Require email verification for new users"), true, QStringLiteral("General")),
         adminFlagRow(adminSeedUuid(3, 2), QStringLiteral("profile_photos"), QStringLiteral("Profile Photos"),
                      QStringLiteral("Allow users to upload profile photos"), true, QStringLiteral("General")),
         adminFlagRow(adminSeedUuid(3, 3), QStringLiteral("onboarding"), QStringLiteral("Onboarding Flow"),
                      QStringLiteral("Show onboarding for new users"), true, QStringLiteral("General")),
         adminFlagRow(adminSeedUuid(3, 4), QStringLiteral("live_simulation_replay"), QStringLiteral("Session Replay"),
                      QStringLiteral("Replay recorded sessions in the live simulation"), false, QStringLiteral("Research"))});
    // The user administration's tables: roles and the sections as pages,
    // unless a seed of the user screens (the demo's) has made them already.
    if (backend.rows(QStringLiteral("permissions")).isEmpty()) {
        // The test above looks at "permissions" alone, yet it decides for the roles and the
        // overrides as well: an earlier seed of the catalogue keeps its own versions of all three
        // tables.
        backend.createTable(QStringLiteral("role_type_lookup"),
                            {Coding::Json{{"id", adminSeedId(adminSeedUuid(4, 1))}, {"code", "user"}, {"name", "User"},
                                          {"description", "Works in the research and trading sections"},
                                          {"is_active", true}, {"sort_order", 1}},
                             Coding::Json{{"id", adminSeedId(adminSeedUuid(4, 2))}, {"code", "admin"}, {"name", "Administrator"},
                                          {"description", "Manages users and their page access"},
                                          {"is_active", true}, {"sort_order", 2}}});
        QList<Coding::Json> pages;
        // These are the keys without their prefix; the loop makes "section.optionsPicker" out of
        // "optionsPicker". AdminUsersFixture.cpp lists the same fourteen sections, so a key added
        // here belongs there too.
        const std::pair<const char*, const char*> sections[] = {
            {"optionsPicker", "Options Picker"},   {"liveSimulation", "Live Simulation"}, {"priceAction", "Price Action"},
            {"straddleStrangle", "Straddle/Strangle"}, {"meanReversion", "Mean Reversion"}, {"account", "Account"},
            {"robinhood", "Robinhood"},           {"tradeForensics", "Trade Forensics"}, {"algorithmStudio", "Algorithm Studio"},
            {"experimentLog", "Experiment Log"},  {"autoResearch", "AutoResearch"},    {"algorithmLibrary", "Algorithm Library"},
            {"termLibrary", "Term Library"},      {"features", "Features"}};
        for (const auto& [key, name] : sections) {
            pages << Coding::Json{{"key", std::string("section.") + key}, {"display_name", name}, {"section", "Sections"},
                                  {"description", nullptr}, {"is_enabled", true}, {"disabled_by", nullptr}, {"disabled_at", nullptr}};
        }
        backend.createTable(QStringLiteral("permissions"), std::move(pages));
        backend.createTable(QStringLiteral("user_permission_overrides"));
        // One user can have at most one override per page. The key and the defaults are set after
        // the table they belong to has been created.
        backend.addUniqueKey(QStringLiteral("user_permission_overrides"), {QStringLiteral("user_id"), QStringLiteral("permission_key")});
        backend.setColumnDefaults(QStringLiteral("user_permission_overrides"),
                                  Coding::Json{{"id", "gen_random_uuid()"}, {"granted_at", "2026-01-01T00:00:00.000Z"}});
    }
    // With the default seed these are 1284, 96 and 4210 rows. Tests that check the console's
    // figures can pass smaller counts.
    seedNumberedRows(backend, QStringLiteral("safari_tabs"), seed.safariTabs);
    seedNumberedRows(backend, QStringLiteral("tab_collections"), seed.tabCollections);
    seedNumberedRows(backend, QStringLiteral("embeddings"), seed.embeddings);
}

} // namespace Testing
