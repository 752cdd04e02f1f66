#include "PeloxAuth/SupabaseUserProfile.h"

#include "platform/Backend/JsonText.h"

namespace PeloxAuth {

namespace {

using Json = Coding::Json;

Backend::BackendError wrongKind(const char* key) {
    return Backend::BackendError::make(Backend::BackendError::Kind::decoding,
                                       QStringLiteral("The profile's \"%1\" has the wrong kind.").arg(QLatin1String(key)));
}

const Json* member(const Json& json, const char* key) {
    const auto it = json.find(key);
    return it == json.end() || it->is_null() ? nullptr : &*it;
}

bool readText(const Json& json, const char* key, std::optional<QString>& out) {
    if (const auto* value = member(json, key)) {
        if (!value->is_string()) {
            return false;
        }
        out = QString::fromStdString(value->get<std::string>());
    }
    return true;
}

bool readDate(const Json& json, const char* key, SupabaseUserProfile::DateForm form, std::optional<Clock::Instant>& out) {
    const auto* value = member(json, key);
    if (!value) {
        return true;
    }
    if (form == SupabaseUserProfile::DateForm::referenceDateSeconds) {
        if (!value->is_number()) {
            return false;
        }
        out = Clock::fromReferenceDateSeconds(value->get<double>());
        return out.has_value();
    }
    if (!value->is_string()) {
        return false;
    }
    out = Backend::Json::parseTime(QString::fromStdString(value->get<std::string>()));
    return out.has_value();
}

Json dateJson(Clock::Instant instant, SupabaseUserProfile::DateForm form) {
    if (form == SupabaseUserProfile::DateForm::referenceDateSeconds) {
        return Clock::toReferenceDateSeconds(instant);
    }
    return Backend::Json::formatTime(instant, true).toStdString();
}

} // namespace

Backend::Result<SupabaseUserProfile> SupabaseUserProfile::fromJson(const Coding::Json& json, DateForm form,
                                                                   Clock::Instant now) {
    if (!json.is_object()) {
        return tl::unexpected(Backend::BackendError::make(Backend::BackendError::Kind::decoding,
                                                          QStringLiteral("The profile is not an object.")));
    }
    SupabaseUserProfile profile;
    const auto* id = member(json, "id");
    if (!id || !id->is_string() || QUuid::fromString(QString::fromStdString(id->get<std::string>())).isNull()) {
        return tl::unexpected(Backend::BackendError::make(Backend::BackendError::Kind::decoding,
                                                          QStringLiteral("The profile has no valid id.")));
    }
    profile.id = QUuid::fromString(QString::fromStdString(id->get<std::string>()));
    for (const auto& [key, field] : {std::pair{"username", &profile.username}, std::pair{"first_name", &profile.firstName},
                                     std::pair{"last_name", &profile.lastName}, std::pair{"email", &profile.email},
                                     std::pair{"avatar_url", &profile.avatarURL},
                                     std::pair{"google_user_id", &profile.googleUserId},
                                     std::pair{"google_access_token", &profile.googleAccessToken},
                                     std::pair{"google_refresh_token", &profile.googleRefreshToken}}) {
        if (!readText(json, key, *field)) {
            return tl::unexpected(wrongKind(key));
        }
    }
    for (const auto& [key, field] : {std::pair{"onboarding_completed", &profile.onboardingCompleted}}) {
        if (const auto* value = member(json, key)) {
            if (!value->is_boolean()) {
                return tl::unexpected(wrongKind(key));
            }
            *field = value->get<bool>();
        }
    }
    for (const auto& [key, field] : {std::pair{"is_admin", &profile.isAdmin}, std::pair{"is_super_admin", &profile.isSuperAdmin}}) {
        if (const auto* value = member(json, key)) {
            if (!value->is_boolean()) {
                return tl::unexpected(wrongKind(key));
            }
            *field = value->get<bool>();
        }
    }
    std::optional<Clock::Instant> created, updated;
    if (!readDate(json, "created_at", form, created)) {
        return tl::unexpected(wrongKind("created_at"));
    }
    if (!readDate(json, "updated_at", form, updated)) {
        return tl::unexpected(wrongKind("updated_at"));
    }
    profile.createdAt = created.value_or(now);
    profile.updatedAt = updated.value_or(now);
    if (const auto* scopes = member(json, "google_scopes")) {
        if (!scopes->is_array()) {
            return tl::unexpected(wrongKind("google_scopes"));
        }
        QStringList list;
        for (const auto& scope : *scopes) {
            if (!scope.is_string()) {
                return tl::unexpected(wrongKind("google_scopes"));
            }
            list << QString::fromStdString(scope.get<std::string>());
        }
        profile.googleScopes = list;
    }
    if (!readDate(json, "google_token_expiry", form, profile.googleTokenExpiry)) {
        return tl::unexpected(wrongKind("google_token_expiry"));
    }
    return profile;
}

Coding::Json SupabaseUserProfile::toJson(DateForm form) const {
    Json json = Json::object();
    auto put = [&json](const char* key, const std::optional<QString>& value) {
        if (value) {
            json[key] = value->toStdString();
        }
    };
    json["id"] = id.toString(QUuid::WithoutBraces).toStdString();
    put("username", username);
    put("first_name", firstName);
    put("last_name", lastName);
    put("email", email);
    put("avatar_url", avatarURL);
    if (onboardingCompleted) {
        json["onboarding_completed"] = *onboardingCompleted;
    }
    json["is_admin"] = isAdmin;
    json["is_super_admin"] = isSuperAdmin;
    json["created_at"] = dateJson(createdAt, form);
    json["updated_at"] = dateJson(updatedAt, form);
    put("google_user_id", googleUserId);
    put("google_access_token", googleAccessToken);
    put("google_refresh_token", googleRefreshToken);
    if (googleScopes) {
        Json scopes = Json::array();
        for (const auto& scope : *googleScopes) {
            scopes.push_back(scope.toStdString());
        }
        json["google_scopes"] = scopes;
    }
    if (googleTokenExpiry) {
        json["google_token_expiry"] = dateJson(*googleTokenExpiry, form);
    }
    return json;
}

} // namespace PeloxAuth
