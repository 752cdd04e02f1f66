#include "PeloxAuth/ProfileService.h"

#include "PeloxAuth/NotificationCenter.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Backend/JsonText.h"

#include "platform/Clock/TimeSource.h"
#include "platform/PrivateFiles/OwnerOnly.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace PeloxAuth {

namespace {

QString canonical(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

ProfileService::ProfileService(Backend::BackendClient& client, const AppConfig& config, QString tableName,
                               QString selectFields, const Clock::TimeSource& clock, QSettings* settings, QObject* parent)
    : QObject(parent), m_client(&client), m_config(config), m_tableName(std::move(tableName)),
      m_selectFields(std::move(selectFields)), m_clock(clock), m_settings(settings) {
    if (!m_settings) {
        m_ownSettings = std::make_unique<QSettings>();
        m_settings = m_ownSettings.get();
    }
}

QSettings& ProfileService::settings() const {
    return *m_settings;
}

void ProfileService::keepSettingsPrivate() const {
    // The settings file is made owner-only before a profile is cached in it;
    // later saves keep the mode (Qt writes the file anew with the old one's).
    const QFileInfo file(settings().fileName());
    if (!file.isAbsolute() || !QDir().mkpath(file.absolutePath())) {
        return;
    }
    if (const auto error = PrivateFiles::OwnerOnly::file(QFile::encodeName(file.absoluteFilePath()).toStdString())) {
        qWarning("Could not make the settings file private to this user: %s", error.message().c_str());
    }
}

QString ProfileService::cacheKey(const QUuid& userId) {
    return QStringLiteral("PeloxAuth.profileCache.") + canonical(userId);
}

void ProfileService::setLoading(bool value) {
    if (m_isLoading != value) {
        m_isLoading = value;
        emit isLoadingChanged();
    }
}

void ProfileService::setError(std::optional<Error> error) {
    m_error = std::move(error);
    emit errorChanged();
}

std::optional<SupabaseUserProfile> ProfileService::cachedProfile(const QUuid& userId) const {
    const auto bytes = settings().value(cacheKey(userId)).toByteArray();
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    auto json = Coding::parseJson(bytes.toStdString());
    if (!json) {
        return std::nullopt;
    }
    auto profile = SupabaseUserProfile::fromJson(*json, SupabaseUserProfile::DateForm::referenceDateSeconds, m_clock.now());
    if (!profile) {
        return std::nullopt;
    }
    // The settings file is the user's own to edit, so role flags found in it
    // (older copies kept them) never count: only the back end's row says who
    // is an administrator.
    profile->isAdmin = false;
    profile->isSuperAdmin = false;
    return std::optional<SupabaseUserProfile>(std::move(*profile));
}

void ProfileService::setProfile(std::optional<SupabaseUserProfile> profile) {
    const auto previousId = m_profile ? std::optional<QUuid>(m_profile->id) : std::nullopt;
    const bool changed = m_profile != profile;
    m_profile = profile;
    if (changed) {
        emit profileChanged();
    }
    if (profile) {
        // The cached copy never holds the Google tokens.
        auto cached = *profile;
        cached.googleAccessToken.reset();
        cached.googleRefreshToken.reset();
        auto json = cached.toJson(SupabaseUserProfile::DateForm::referenceDateSeconds);
        // Nor the role flags: a copy the user can edit must not say who is an administrator.
        json.erase("is_admin");
        json.erase("is_super_admin");
        keepSettingsPrivate();
        settings().setValue(cacheKey(profile->id), Backend::Json::toBytes(json));
    } else if (previousId) {
        settings().remove(cacheKey(*previousId));
    }
    NotificationCenter::defaultCenter().post(Notifications::userProfileDidChange,
                                             profile ? QVariant::fromValue(*profile) : QVariant());
}

void ProfileService::clearProfile() {
    ++m_loadGeneration;
    m_loadingUser.reset();
    setLoading(false);
    setProfile(std::nullopt);
    setError(std::nullopt);
}

bool ProfileService::isMissingProfileError(const Error& error) {
    if (const auto* backend = error.backend(); backend && backend->kind == Backend::BackendError::Kind::postgrest) {
        return backend->code == QStringLiteral("PGRST116") || backend->code == QStringLiteral("42P01") ||
               backend->code == QStringLiteral("PGRST205");
    }
    const auto text = error.description();
    return text.contains(QStringLiteral("PGRST116")) || text.contains(QStringLiteral("Cannot coerce"));
}

QCoro::Task<> ProfileService::loadProfile(QUuid userId) {
    QPointer<ProfileService> self(this);
    if (!m_config.profileLoadingEnabled || !m_client) {
        co_return;
    }
    if (m_isLoading && m_loadingUser == userId) {
        co_return;
    }
    if (!m_profile || m_profile->id != userId) {
        if (auto cached = cachedProfile(userId)) {
            setProfile(std::move(cached));
        } else if (m_profile) {
            // Another user's row must not stand for this one, least of all
            // its role flags; that user's cached copy stays.
            m_profile.reset();
            emit profileChanged();
            NotificationCenter::defaultCenter().post(Notifications::userProfileDidChange, QVariant());
        }
    }
    const auto generation = ++m_loadGeneration;
    m_loadingUser = userId;
    setLoading(true);
    setError(std::nullopt);

    auto client = m_client;
    auto answer = co_await client->from(m_tableName)
                      .select(m_selectFields)
                      .eq(QStringLiteral("id"), canonical(userId))
                      .single()
                      .execute();
    // A result for a user who is no longer the one asked for is dropped.
    if (!self || generation != m_loadGeneration) {
        co_return;
    }
    m_loadingUser.reset();
    if (!answer) {
        const Error error(answer.error());
        if (isMissingProfileError(error)) {
            setProfile(std::nullopt);
        } else {
            setError(error);
        }
        setLoading(false);
        co_return;
    }
    auto row = SupabaseUserProfile::fromJson(answer->data, SupabaseUserProfile::DateForm::iso8601, m_clock.now());
    if (!row) {
        setError(Error(row.error()));
    } else {
        setProfile(std::move(*row));
    }
    setLoading(false);
}

QCoro::Task<Outcome<bool>> ProfileService::fetchIsDeactivated(QUuid userId) {
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    // The account's entry among the deactivated ones outlives a profile row
    // an administrator deleted; a back end without that table keeps none.
    auto listed = co_await client->from(QStringLiteral("deactivated_accounts"))
                      .select(QStringLiteral("user_id"))
                      .eq(QStringLiteral("user_id"), canonical(userId))
                      .execute();
    if (!listed) {
        const Error error(listed.error());
        if (!isMissingProfileError(error)) {
            co_return tl::unexpected(error);
        }
    } else if (listed->data.is_array() && !listed->data.empty()) {
        co_return true;
    }
    // A list read, not a single object: no row is an answer here, not a failure.
    auto answer = co_await client->from(m_tableName)
                      .select(QStringLiteral("is_active"))
                      .eq(QStringLiteral("id"), canonical(userId))
                      .execute();
    if (!answer) {
        const Error error(answer.error());
        const auto* backend = error.backend();
        // A profile table without the column (42703) keeps no deactivations.
        const bool noColumn = backend && backend->kind == Backend::BackendError::Kind::postgrest &&
                              backend->code == QStringLiteral("42703");
        if (noColumn || isMissingProfileError(error)) {
            co_return false;
        }
        co_return tl::unexpected(error);
    }
    if (!answer->data.is_array() || answer->data.empty()) {
        co_return false;
    }
    const auto& row = answer->data.front();
    const auto flag = row.is_object() ? row.find("is_active") : row.end();
    co_return row.is_object() && flag != row.end() && flag->is_boolean() && !flag->get<bool>();
}

QString ProfileService::imageContentType(const QByteArray& bytes) {
    if (bytes.size() < 4) {
        return QStringLiteral("application/octet-stream");
    }
    if (bytes.startsWith("RIFF") && bytes.size() >= 12 && bytes.mid(8, 4) == "WEBP") {
        return QStringLiteral("image/webp");
    }
    if (bytes.startsWith("\xFF\xD8\xFF")) {
        return QStringLiteral("image/jpeg");
    }
    if (bytes.startsWith("\x89PNG")) {
        return QStringLiteral("image/png");
    }
    if (bytes.startsWith("GIF8")) {
        return QStringLiteral("image/gif");
    }
    if (bytes.size() >= 12 && bytes.mid(4, 4) == "ftyp") {
        return QStringLiteral("image/heic");
    }
    return QStringLiteral("image/jpeg");
}

std::optional<QByteArray> ProfileService::prepareAvatar(const QByteArray& imageData, int maxSize, int quality) {
    QImage image;
    if (!image.loadFromData(imageData) || image.isNull() || maxSize <= 0) {
        return std::nullopt;
    }
    const double scale = std::min({1.0, static_cast<double>(maxSize) / image.height(), static_cast<double>(maxSize) / image.width()});
    const QSize target(std::max(1, static_cast<int>(image.width() * scale)), std::max(1, static_cast<int>(image.height() * scale)));
    const QImage scaled = target == image.size() ? image : image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!scaled.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", std::clamp(quality, 0, 100))) {
        return std::nullopt;
    }
    return jpeg;
}

QCoro::Task<Outcome<QString>> ProfileService::uploadImage(QByteArray data, QString bucket, QString path) {
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    Backend::FileOptions options;
    options.contentType = imageContentType(data);
    options.cacheControl = QStringLiteral("max-age=3600");
    auto storage = client->storage(bucket);
    auto stored = co_await storage.upload(path, data, options);
    if (!stored) {
        co_return tl::unexpected(Error(stored.error()));
    }
    co_return storage.getPublicURL(path).toString(QUrl::FullyEncoded);
}

QCoro::Task<Outcome<QString>> ProfileService::uploadAvatar(QByteArray imageData, QUuid userId) {
    QPointer<ProfileService> self(this);
    if (!m_config.profilePhotosEnabled) {
        co_return tl::unexpected(Error(AuthError::featureDisabled));
    }
    const auto jpeg = prepareAvatar(imageData, static_cast<int>(m_config.avatarMaxSize),
                                    static_cast<int>(m_config.avatarCompressionQuality));
    if (!jpeg) {
        co_return tl::unexpected(Error(AuthError::imageCompressionFailed));
    }
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(Error(AuthError::invalidConfiguration));
    }
    const auto seconds = std::chrono::floor<std::chrono::seconds>(m_clock.now().time_since_epoch()).count();
    const auto path = userId.toString(QUuid::WithoutBraces).toLower() + QStringLiteral("/avatar_") +
                      QString::number(seconds) + QStringLiteral(".jpg");
    Backend::FileOptions options;
    options.contentType = QStringLiteral("image/jpeg");
    options.cacheControl = QStringLiteral("max-age=3600");
    auto storage = client->storage(m_config.avatarBucketName);
    auto stored = co_await storage.upload(path, *jpeg, options);
    if (!stored) {
        co_return tl::unexpected(Error(stored.error()));
    }
    const auto url = storage.getPublicURL(path).toString(QUrl::FullyEncoded);
    if (self && m_config.profileSchema.hasDisplayFields) {
        Coding::Json patch = Coding::Json::object();
        patch["avatar_url"] = url.toStdString();
        auto updated = co_await client->from(m_tableName).update(patch).eq(QStringLiteral("id"), canonical(userId)).execute();
        if (!updated) {
            co_return tl::unexpected(Error(updated.error()));
        }
        if (self) {
            co_await loadProfile(userId);
        }
    }
    co_return url;
}

} // namespace PeloxAuth

#include "moc_ProfileService.cpp"
