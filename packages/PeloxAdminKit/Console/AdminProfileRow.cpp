/*
 * Reads a profile row from JSON into a SupabaseUserProfile, writes it back, and turns it into the
 * console's AdminUser. fromJson settles the id first, then runs each optional key through a reader
 * for its kind, and the first key that does not fit ends the read with a sentence for the caller.
 * adminUser builds on displayName when the row has no e-mail. adminProfileSelect names the columns
 * to ask for, so that the active flag which adminUser relies on is in the rows. Nothing is shared
 * between calls.
 */
#include "PeloxAdminKit/Console/AdminProfileRow.h"

#include "PeloxAuth/AppConfig.h"

#include "platform/Coding/Iso8601.h"

#include <QStringList>

namespace PeloxAdminKit {

namespace {

QString profileRowText(const std::string& text) { return QString::fromStdString(text); }

} // namespace

tl::expected<SupabaseUserProfile, QString> SupabaseUserProfile::fromJson(const Coding::Json& json) {
    if (!json.is_object()) {
        return tl::unexpected(QStringLiteral("The profile row is not an object."));
    }
    SupabaseUserProfile row;
    const auto id = json.find("id");
    if (id == json.end() || !id->is_string()) {
        return tl::unexpected(QStringLiteral("The profile row has no id."));
    }
    // QUuid::fromString gives the null UUID for text it cannot parse, so the isNull test is the
    // format check. An all-zero id is refused by the same test.
    row.id = QUuid::fromString(profileRowText(id->get<std::string>()));
    if (row.id.isNull()) {
        return tl::unexpected(QStringLiteral("The profile row's id is not a UUID."));
    }
    // The three readers return false only for a value of the wrong kind; a missing key or a null
    // returns true and leaves the field empty. A username of 5 therefore fails the row, while a
    // null username does not.
    const auto readText = [&](const char* key, std::optional<QString>& into) -> bool {
        const auto it = json.find(key);
        if (it == json.end() || it->is_null()) {
            return true;
        }
        if (!it->is_string()) {
            return false;
        }
        into = profileRowText(it->get<std::string>());
        return true;
    };
    const auto readFlag = [&](const char* key, std::optional<bool>& into) -> bool {
        const auto it = json.find(key);
        if (it == json.end() || it->is_null()) {
            return true;
        }
        if (!it->is_boolean()) {
            return false;
        }
        into = it->get<bool>();
        return true;
    };
    const auto readDate = [&](const char* key, std::optional<Clock::Instant>& into) -> bool {
        const auto it = json.find(key);
        if (it == json.end() || it->is_null()) {
            return true;
        }
        if (!it->is_string()) {
            return false;
        }
        // The back end writes timestamps with or without a fraction, with a
        // blank or a "T" between date and time.
        auto text = it->get<std::string>();
        // A YYYY-MM-DD date fills indexes 0 to 9, so index 10 is the separator. The size test
        // keeps a bare date from being read past its tenth character.
        if (text.size() > 10 && text[10] == ' ') {
            text[10] = 'T';
        }
        // Text that does not parse leaves the field empty and returns false, so a malformed date
        // fails the row instead of passing for a missing one.
        into = Coding::parseIso8601(text, Coding::FractionalSeconds::allowed);
        return into.has_value();
    };
    // Each key is paired with a pointer to its field in `row`. Texts are read before flags and
    // flags before dates, so a row with a bad username and a bad is_admin reports the username.
    for (const auto& [key, field] : {std::pair{"email", &row.email}, std::pair{"username", &row.username},
                                     std::pair{"first_name", &row.firstName}, std::pair{"last_name", &row.lastName},
                                     std::pair{"avatar_url", &row.avatarUrl}}) {
        if (!readText(key, *field)) {
            return tl::unexpected(QStringLiteral("The profile row's \"%1\" is not text.").arg(QLatin1String(key)));
        }
    }
    for (const auto& [key, field] : {std::pair{"is_admin", &row.isAdmin}, std::pair{"is_super_admin", &row.isSuperAdmin},
                                     std::pair{"is_active", &row.isActive}}) {
        if (!readFlag(key, *field)) {
            return tl::unexpected(QStringLiteral("The profile row's \"%1\" is not true or false.").arg(QLatin1String(key)));
        }
    }
    for (const auto& [key, field] : {std::pair{"created_at", &row.createdAt}, std::pair{"updated_at", &row.updatedAt}}) {
        if (!readDate(key, *field)) {
            return tl::unexpected(QStringLiteral("The profile row's \"%1\" is not a date.").arg(QLatin1String(key)));
        }
    }
    return row;
}

Coding::Json SupabaseUserProfile::toJson() const {
    Coding::Json json = Coding::Json::object();
    // QUuid writes braces by default; they are left off to give the plain UUID form, which
    // fromJson also reads.
    json["id"] = id.toString(QUuid::WithoutBraces).toStdString();
    const auto text = [&](const char* key, const std::optional<QString>& value) {
        if (value) {
            json[key] = value->toStdString();
        }
    };
    text("email", email);
    text("username", username);
    text("first_name", firstName);
    text("last_name", lastName);
    text("avatar_url", avatarUrl);
    if (isAdmin) {
        json["is_admin"] = *isAdmin;
    }
    if (isSuperAdmin) {
        json["is_super_admin"] = *isSuperAdmin;
    }
    if (createdAt) {
        json["created_at"] = Coding::formatIso8601(*createdAt, true).value_or(std::string());
    }
    if (updatedAt) {
        json["updated_at"] = Coding::formatIso8601(*updatedAt, true).value_or(std::string());
    }
    return json;
}

// A first name of " Ann " with a last name of only blanks gives "Ann". The username is tested for
// emptiness without trimming, and a present e-mail is returned as it is.
QString SupabaseUserProfile::displayName() const {
    QStringList parts;
    for (const auto& part : {firstName, lastName}) {
        if (part && !part->trimmed().isEmpty()) {
            parts << part->trimmed();
        }
    }
    if (!parts.isEmpty()) {
        return parts.join(QLatin1Char(' '));
    }
    if (username && !username->isEmpty()) {
        return *username;
    }
    if (email) {
        return *email;
    }
    return QStringLiteral("Unknown");
}

AdminUser SupabaseUserProfile::adminUser(Clock::Instant now) const {
    // A missing flag counts as false. The one value sets both the role and isSuperAdmin, so the
    // two agree; is_admin is not consulted. The initializer below follows AdminUser's field order,
    // and the last sign-in stays empty because the row carries none.
    const bool superAdmin = isSuperAdmin.value_or(false);
    // A row without the active flag counts as active.
    return AdminUser{id,
                     email ? *email : displayName(),
                     username,
                     superAdmin ? UserRole::superAdmin : UserRole::user,
                     createdAt.value_or(now),
                     std::nullopt,
                     isActive.value_or(true),
                     superAdmin};
}

QString adminProfileSelect(const PeloxAuth::ProfileSchemaConfig& schema) {
    // The split and the join use the same ", ", so the schema's columns keep their order. The test
    // below compares whole names and adds the flag only once: "id, email" becomes "id, email,
    // is_active".
    auto kept = schema.selectFields().split(QStringLiteral(", "));
    // The active flag, which the profile schema leaves out: a deactivated user
    // must not list as active.
    if (!kept.contains(QStringLiteral("is_active"))) {
        kept << QStringLiteral("is_active");
    }
    return kept.join(QStringLiteral(", "));
}

} // namespace PeloxAdminKit
