// The admin console's part of the fake back end: the tables the console
// reads (the profile table's users with their role and activity columns, the
// system log, the feature flags, the three counted tables) and the page
// catalogue of the user administration, seeded with a small, fixed company
// around the given time. The rows are the back end's, so the console's
// figures are counts and reads of them.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Json.h"

#include <QString>
#include <QUuid>

namespace Testing {

class FakeBackend;

struct AdminConsoleSeed {
    // Extra profiles beside those already in the table.
    int profiles = 8;
    // Rows of each counted table.
    int safariTabs = 1284;
    int tabCollections = 96;
    int embeddings = 4210;
};

Coding::Json adminProfileRow(const QUuid& id, const QString& email, const QString& username, const QString& firstName,
                             const QString& lastName, Clock::Instant createdAt, bool isSuperAdmin,
                             const QString& systemRole = QStringLiteral("user"), bool isActive = true);
Coding::Json adminLogRow(const QUuid& id, Clock::Instant at, const QString& level, const QString& category,
                         const QString& message, const Coding::Json& metadata = nullptr);
Coding::Json adminFlagRow(const QUuid& id, const QString& key, const QString& name, const QString& description,
                          bool enabled, const QString& category);

// Seeds every table of the console; rows already in "profiles" keep theirs
// and gain "system_role" and "is_active" when they lack them.
void seedAdminConsole(FakeBackend& backend, Clock::Instant now, const AdminConsoleSeed& seed = {});
// The demonstration's company as the demo back end holds it: the user
// screens' people and pages with the demo user (serveDemoAdminUsers) and
// the console's colleagues and tables (seedAdminConsole), so every admin
// screen over it counts the same 16 users with the super administrator's row.
void seedDemoAdminCompany(FakeBackend& backend, Clock::Instant now);
// A table of `count` numbered rows ({"id": n}).
void seedNumberedRows(FakeBackend& backend, const QString& table, int count);

} // namespace Testing
