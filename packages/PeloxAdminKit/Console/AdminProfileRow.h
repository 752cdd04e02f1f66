// The admin console's own reading of a profile-table row (not the profile
// service's row type): ten keys, "id" required as UUID text, each other key
// optional, with a missing key and a JSON null both giving no value. A value
// of the wrong JSON kind fails the whole row; other keys are ignored.
// Writing leaves out every absent field (no nulls).
//
// The console's user list maps each row to an AdminUser; the admin select
// list is the profile schema's without the Google token columns, so tokens
// never reach an admin screen or export.
#pragma once

#include "PeloxAdminKit/Console/AdminRecords.h"

#include "platform/Coding/Json.h"

#include <tl/expected.hpp>

namespace PeloxAuth {
struct ProfileSchemaConfig;
}

namespace PeloxAdminKit {

struct SupabaseUserProfile {
    QUuid id;
    std::optional<QString> email;
    std::optional<QString> username;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> avatarUrl;
    std::optional<bool> isAdmin;
    std::optional<bool> isSuperAdmin;
    std::optional<bool> isActive;
    std::optional<Clock::Instant> createdAt;
    std::optional<Clock::Instant> updatedAt;

    // The failure names the key that did not read.
    static tl::expected<SupabaseUserProfile, QString> fromJson(const Coding::Json& json);
    Coding::Json toJson() const;

    // First and last name (trimmed, non-empty, joined by a blank), else the
    // non-empty username, else the e-mail, else "Unknown".
    QString displayName() const;
    // The console's user: e-mail or display name, role from the super
    // administrator flag alone, `now` for a missing creation time.
    AdminUser adminUser(Clock::Instant now) const;
};

// The profile columns an admin screen selects: the schema's select list (no
// Google token is among them) and the active flag.
QString adminProfileSelect(const PeloxAuth::ProfileSchemaConfig& schema);

} // namespace PeloxAdminKit
