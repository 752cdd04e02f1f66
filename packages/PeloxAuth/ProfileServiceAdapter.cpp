#include "PeloxAuth/ProfileServiceAdapter.h"

#include "PeloxAuth/ProfileService.h"
#include "platform/Backend/JsonText.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Coding/Iso8601.h"

namespace PeloxAuth {

namespace ProfileAdapter {

namespace {

const PeloxJSONValue* member(const PeloxJSONObject& row, const std::optional<QString>& column) {
    if (!column) {
        return nullptr;
    }
    const auto it = row.find(*column);
    return it == row.end() ? nullptr : &it->second;
}

std::optional<QString> text(const PeloxJSONObject& row, const std::optional<QString>& column) {
    const auto* value = member(row, column);
    return value ? value->stringValue() : std::nullopt;
}

bool flag(const PeloxJSONObject& row, const std::optional<QString>& column) {
    const auto* value = member(row, column);
    return value && value->boolValue().value_or(false);
}

std::optional<QUrl> parsedUrl(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) {
        return std::nullopt;
    }
    const QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid()) {
        return std::nullopt;
    }
    return url;
}

// An internet date-time with a zone, with fractional seconds or without.
std::optional<Clock::Instant> internetDateTime(const QString& text) {
    const auto bytes = text.toStdString();
    if (auto instant = Coding::parseIso8601(bytes, Coding::FractionalSeconds::required)) {
        return instant;
    }
    return Coding::parseIso8601(bytes, Coding::FractionalSeconds::forbidden);
}

} // namespace

Outcome<PeloxProfileSnapshot> makeSnapshot(const PeloxJSONObject& row, const PeloxProfileColumnMapping& mapping) {
    const auto idText = text(row, mapping.id);
    const auto id = idText ? QUuid::fromString(*idText) : QUuid();
    if (id.isNull()) {
        return tl::unexpected(Error(AuthError::profileNotFound));
    }
    PeloxProfileSnapshot snapshot;
    snapshot.id = id;
    snapshot.email = text(row, mapping.email);
    snapshot.username = text(row, mapping.username);
    snapshot.firstName = text(row, mapping.firstName);
    snapshot.lastName = text(row, mapping.lastName);
    snapshot.displayName = text(row, mapping.displayName);
    snapshot.avatarURL = parsedUrl(text(row, mapping.avatarURL));
    snapshot.isVerified = flag(row, mapping.isVerified);
    snapshot.onboardingCompleted = flag(row, mapping.onboardingCompleted);
    if (const auto* metadata = member(row, mapping.metadata); metadata && metadata->objectValue()) {
        snapshot.metadata = *metadata->objectValue();
    }
    if (const auto updated = text(row, mapping.updatedAt)) {
        snapshot.updatedAt = internetDateTime(*updated);
    }
    return snapshot;
}

PeloxProfileSnapshot makeSnapshot(const SupabaseUserProfile& profile) {
    PeloxProfileSnapshot snapshot;
    snapshot.id = profile.id;
    snapshot.email = profile.email;
    snapshot.username = profile.username;
    snapshot.firstName = profile.firstName;
    snapshot.lastName = profile.lastName;
    snapshot.avatarURL = parsedUrl(profile.avatarURL);
    snapshot.isVerified = profile.isAdmin || profile.isSuperAdmin;
    snapshot.onboardingCompleted = profile.onboardingCompleted.value_or(false);
    snapshot.updatedAt = profile.updatedAt;
    return snapshot;
}

SupabaseUserProfile makeProfileRow(const PeloxProfileSnapshot& snapshot, Clock::Instant now) {
    SupabaseUserProfile profile;
    profile.id = snapshot.id;
    profile.username = snapshot.username;
    profile.firstName = snapshot.firstName;
    profile.lastName = snapshot.lastName;
    profile.email = snapshot.email;
    if (snapshot.avatarURL) {
        profile.avatarURL = snapshot.avatarURL->toString(QUrl::FullyEncoded);
    }
    profile.onboardingCompleted = snapshot.onboardingCompleted;
    profile.createdAt = now;
    profile.updatedAt = snapshot.updatedAt.value_or(now);
    return profile;
}

PeloxJSONObject makeUpdatePayload(const PeloxProfilePatch& patch, const PeloxProfileColumnMapping& mapping) {
    PeloxJSONObject payload;
    payload[mapping.id] = PeloxJSONValue(patch.id.toString(QUuid::WithoutBraces).toUpper());
    const std::pair<const std::optional<QString>*, const std::optional<QString>*> texts[] = {
        {&mapping.email, &patch.email},         {&mapping.username, &patch.username},
        {&mapping.firstName, &patch.firstName}, {&mapping.lastName, &patch.lastName},
        {&mapping.displayName, &patch.displayName},
    };
    for (const auto& [column, value] : texts) {
        if (*column && *value) {
            payload[**column] = PeloxJSONValue(**value);
        }
    }
    if (mapping.avatarURL) {
        if (patch.avatarURL) {
            payload[*mapping.avatarURL] = PeloxJSONValue(patch.avatarURL->toString(QUrl::FullyEncoded));
        } else if (patch.clearsAvatar) {
            payload[*mapping.avatarURL] = PeloxJSONValue(nullptr);
        }
    }
    if (mapping.isVerified && patch.isVerified) {
        payload[*mapping.isVerified] = PeloxJSONValue(*patch.isVerified);
    }
    if (mapping.onboardingCompleted && patch.onboardingCompleted) {
        payload[*mapping.onboardingCompleted] = PeloxJSONValue(*patch.onboardingCompleted);
    }
    if (mapping.metadata && patch.metadata) {
        payload[*mapping.metadata] = PeloxJSONValue(*patch.metadata);
    }
    return payload;
}

QString fileExtension(const QString& contentType) {
    const auto type = contentType.toLower();
    if (type == QStringLiteral("image/png")) {
        return QStringLiteral("png");
    }
    if (type == QStringLiteral("image/webp")) {
        return QStringLiteral("webp");
    }
    if (type == QStringLiteral("image/gif")) {
        return QStringLiteral("gif");
    }
    if (type == QStringLiteral("image/heic") || type == QStringLiteral("image/heif")) {
        return QStringLiteral("heic");
    }
    return QStringLiteral("jpg");
}

} // namespace ProfileAdapter

namespace {

QString canonical(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

Outcome<PeloxJSONObject> rowObject(const Coding::Json& data) {
    if (!data.is_object()) {
        return tl::unexpected(Error(Backend::BackendError::make(Backend::BackendError::Kind::decoding,
                                                                QStringLiteral("The profile is not an object."))));
    }
    return toPeloxJSONObject(data);
}

} // namespace

PeloxProfileColumnMapping ProfileService::columnMapping() const {
    PeloxProfileColumnMapping mapping;
    mapping.tableName = m_config.profileTableName;
    mapping.id = QStringLiteral("id");
    mapping.email = QStringLiteral("email");
    mapping.updatedAt = QStringLiteral("updated_at");
    if (m_config.profileSchema.hasDisplayFields) {
        mapping.username = QStringLiteral("username");
        mapping.firstName = QStringLiteral("first_name");
        mapping.lastName = QStringLiteral("last_name");
        mapping.avatarURL = QStringLiteral("avatar_url");
    }
    if (m_config.profileSchema.hasOnboardingField) {
        mapping.onboardingCompleted = QStringLiteral("onboarding_completed");
    }
    return mapping;
}

PeloxAvatarStorageConfiguration ProfileService::avatarStorage() const {
    return {m_config.avatarBucketName, QString(), QStringLiteral("avatar"), QStringLiteral("max-age=3600"), false};
}

std::optional<PeloxProfileSnapshot> ProfileService::currentProfile() const {
    if (!m_profile) {
        return std::nullopt;
    }
    return ProfileAdapter::makeSnapshot(*m_profile);
}

QString ProfileService::contractSelectClause(const PeloxProfileColumnMapping& mapping) const {
    // The row's roles and creation time travel along, so republishing keeps them.
    auto columns = mapping.selectClause();
    columns += QStringLiteral(",created_at");
    if (m_config.profileSchema.hasRoleFields) {
        columns += QStringLiteral(",is_admin,is_super_admin");
    }
    return columns;
}

void ProfileService::republish(const PeloxProfileSnapshot& snapshot, const PeloxJSONObject& row) {
    auto profile = ProfileAdapter::makeProfileRow(snapshot, m_clock.now());
    const auto flagOf = [&row](const char* column) -> std::optional<bool> {
        const auto it = row.find(QString::fromLatin1(column));
        return it == row.end() ? std::nullopt : it->second.boolValue();
    };
    // The row's roles and creation time, or what the published profile of the
    // same user holds, are kept; so is its Google link, which the contract's
    // columns do not carry.
    const bool sameUser = m_profile && m_profile->id == profile.id;
    profile.isAdmin = flagOf("is_admin").value_or(sameUser && m_profile->isAdmin);
    profile.isSuperAdmin = flagOf("is_super_admin").value_or(sameUser && m_profile->isSuperAdmin);
    const auto created = row.find(QStringLiteral("created_at"));
    const auto createdText = created == row.end() ? std::nullopt : created->second.stringValue();
    if (const auto time = createdText ? Backend::Json::parseTime(*createdText) : std::nullopt) {
        profile.createdAt = *time;
    } else if (sameUser) {
        profile.createdAt = m_profile->createdAt;
    }
    if (sameUser) {
        profile.googleUserId = m_profile->googleUserId;
        profile.googleAccessToken = m_profile->googleAccessToken;
        profile.googleRefreshToken = m_profile->googleRefreshToken;
        profile.googleScopes = m_profile->googleScopes;
        profile.googleTokenExpiry = m_profile->googleTokenExpiry;
    }
    setProfile(std::move(profile));
}

QCoro::Task<Outcome<std::optional<PeloxProfileSnapshot>>> ProfileService::fetchProfile(QUuid userId) {
    QPointer<ProfileService> self(this);
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    const auto mapping = columnMapping();
    auto answer = co_await client->from(mapping.tableName)
                      .select(contractSelectClause(mapping))
                      .eq(mapping.id, canonical(userId))
                      .single()
                      .execute();
    if (!answer) {
        co_return tl::unexpected(Error(answer.error()));
    }
    auto row = rowObject(answer->data);
    if (!row) {
        co_return tl::unexpected(row.error());
    }
    auto snapshot = ProfileAdapter::makeSnapshot(*row, mapping);
    if (!snapshot) {
        co_return tl::unexpected(snapshot.error());
    }
    if (self) {
        republish(*snapshot, *row);
    }
    co_return std::optional<PeloxProfileSnapshot>(std::move(*snapshot));
}

QCoro::Task<Outcome<PeloxProfileSnapshot>> ProfileService::updateProfile(PeloxProfilePatch patch) {
    QPointer<ProfileService> self(this);
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    const auto mapping = columnMapping();
    const auto payload = toBackendJSONObject(ProfileAdapter::makeUpdatePayload(patch, mapping));
    auto answer = co_await client->from(mapping.tableName)
                      .upsert(payload, mapping.id, false, Backend::Returning::representation)
                      .select(contractSelectClause(mapping))
                      .single()
                      .execute();
    if (!answer) {
        co_return tl::unexpected(Error(answer.error()));
    }
    auto row = rowObject(answer->data);
    if (!row) {
        co_return tl::unexpected(row.error());
    }
    auto snapshot = ProfileAdapter::makeSnapshot(*row, mapping);
    if (!snapshot) {
        co_return tl::unexpected(snapshot.error());
    }
    if (self) {
        republish(*snapshot, *row);
    }
    co_return std::move(*snapshot);
}

QCoro::Task<Outcome<QUrl>> ProfileService::uploadAvatar(QByteArray imageData, QUuid userId,
                                                        std::optional<QString> contentType) {
    if (!m_config.profilePhotosEnabled) {
        co_return tl::unexpected(Error(AuthError::featureDisabled));
    }
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    const auto storageConfig = avatarStorage();
    const auto type = contentType ? *contentType : imageContentType(imageData);
    const auto path = storageConfig.objectPath(userId, ProfileAdapter::fileExtension(type), m_clock.now());
    Backend::FileOptions options;
    options.contentType = type;
    options.cacheControl = storageConfig.cacheControl;
    options.upsert = storageConfig.allowsUpsert;
    auto storage = client->storage(storageConfig.bucketName);
    auto stored = co_await storage.upload(path, imageData, options);
    if (!stored) {
        co_return tl::unexpected(Error(stored.error()));
    }
    co_return storage.getPublicURL(path);
}

QCoro::Task<Outcome<void>> ProfileService::removeAvatar(QUuid userId) {
    QPointer<ProfileService> self(this);
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    const auto storageConfig = avatarStorage();
    const auto folder = storageConfig.folderPath(userId);
    auto storage = client->storage(storageConfig.bucketName);
    auto listed = co_await storage.list(folder);
    if (!listed) {
        co_return tl::unexpected(Error(listed.error()));
    }
    QStringList paths;
    for (const auto& object : *listed) {
        paths << folder + u'/' + object.name;
    }
    if (!paths.isEmpty()) {
        auto removed = co_await storage.remove(paths);
        if (!removed) {
            co_return tl::unexpected(Error(removed.error()));
        }
    }
    if (!self) {
        co_return Outcome<void>();
    }
    const auto current = currentProfile();
    if (current && current->avatarURL) {
        PeloxProfilePatch patch;
        patch.id = userId;
        patch.clearsAvatar = true;
        auto cleared = co_await updateProfile(patch);
        if (!cleared) {
            co_return tl::unexpected(cleared.error());
        }
    }
    co_return Outcome<void>();
}

} // namespace PeloxAuth
