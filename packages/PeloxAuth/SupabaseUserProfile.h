// One row of the back end's profile table, as the profile service loads,
// publishes and caches it. Every field but the id has a rule for a missing or
// null member, so tables without some column groups still decode; a member of
// the wrong JSON kind fails the whole row. Table rows carry ISO 8601 times;
// the cached copy carries seconds since 2001-01-01, the form of stored records.
#pragma once

#include "platform/Backend/BackendError.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/Json.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace PeloxAuth {

struct SupabaseUserProfile {
    enum class DateForm { iso8601, referenceDateSeconds };

    QUuid id;
    std::optional<QString> username;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> email;
    std::optional<QString> avatarURL;
    std::optional<bool> onboardingCompleted;
    bool isAdmin = false;
    bool isSuperAdmin = false;
    Clock::Instant createdAt{};
    Clock::Instant updatedAt{};
    std::optional<QString> googleUserId;
    std::optional<QString> googleAccessToken;
    std::optional<QString> googleRefreshToken;
    std::optional<QStringList> googleScopes;
    std::optional<Clock::Instant> googleTokenExpiry;

    bool operator==(const SupabaseUserProfile&) const = default;

    bool isGoogleLinked() const { return googleUserId && googleRefreshToken; }
    bool isGoogleTokenExpired(Clock::Instant now) const { return !googleTokenExpiry || *googleTokenExpiry <= now; }

    // `now` fills a missing creation or update time.
    static Backend::Result<SupabaseUserProfile> fromJson(const Coding::Json& json, DateForm form, Clock::Instant now);
    Coding::Json toJson(DateForm form) const;
};

} // namespace PeloxAuth

Q_DECLARE_METATYPE(PeloxAuth::SupabaseUserProfile)
