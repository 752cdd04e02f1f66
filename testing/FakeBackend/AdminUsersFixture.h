// The user-and-permission part of the fake back end: the profile table with
// the columns role management and the user administration read (the four role
// flags, system role, organization and active flag), the page catalogue
// "permissions" (unique by key), the override table
// "user_permission_overrides" (a fresh id per row, unique per user and key)
// and the read-only "role_type_lookup". Writes reach realtime subscribers of
// the tables, so the channels "rbac:user:<ID>" and "rbac:global" hear them.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Json.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace Testing {

class FakeBackend;

struct AdminProfileSeed {
    QUuid id;
    QString username;
    QString firstName;
    QString lastName;
    QString email;
    QString systemRole = QStringLiteral("user");
    bool isAdmin = false;
    bool isAdvertiser = false;
    bool isModerator = false;
    bool isSuperAdmin = false;
    bool isActive = true;
    QString createdAt = QStringLiteral("2026-01-01T09:00:00.000Z");
    std::optional<QUuid> districtId;
};

// A profile row with every column the admin screens read; empty texts are null.
Coding::Json adminProfileRow(const AdminProfileSeed& seed);
Coding::Json permissionDefinitionRow(const QString& key, const QString& displayName, const QString& section,
                                     bool enabled = true);

// Creates the four tables (empty unless rows are given) with their keys and defaults.
void serveAdminUsers(FakeBackend& backend, QList<Coding::Json> profiles = {}, QList<Coding::Json> permissions = {});

// The demonstration's users and catalogue, added to the profile table as it
// stands: the demo user (DemoUser) as the super administrator,
// administrators, a moderator, advertisers and plain users, and Corvak's
// pages by section with one override granted by the super administrator.
// Given `now`, every one of them joined some weeks before it (the super
// administrator first); without it they joined on fixed days of 2025.
void serveDemoAdminUsers(FakeBackend& backend, std::optional<Clock::Instant> now = std::nullopt);

} // namespace Testing
