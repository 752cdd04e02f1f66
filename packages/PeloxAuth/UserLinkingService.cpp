#include "PeloxAuth/UserLinkingService.h"

#include "platform/Backend/JsonText.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Coding/Iso8601.h"

#include <QCoreApplication>

namespace PeloxAuth {

namespace {

using Json = Coding::Json;

QString canonical(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::string timeText(Clock::Instant instant) {
    return Backend::Json::formatTime(instant).toStdString();
}

Error notConfigured() {
    return Error(UserLinkingError{UserLinkingError::Kind::supabaseNotConfigured, {}});
}

} // namespace

UserLinkingService::UserLinkingService(const AppConfig& config, const Clock::TimeSource* clock, QObject* parent)
    : QObject(parent), m_config(config), m_clock(clock) {}

UserLinkingService& UserLinkingService::shared() {
    static auto* service = new UserLinkingService(AppConfig::shared(), nullptr, QCoreApplication::instance());
    return *service;
}

void UserLinkingService::configure(Backend::BackendClient* client) {
    m_client = client;
}

Clock::Instant UserLinkingService::now() const {
    if (m_clock) {
        return m_clock->now();
    }
    return Clock::SystemClock::shared().now();
}

QCoro::Task<Outcome<void>> UserLinkingService::update(QUuid userId, Coding::Json body) {
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(notConfigured());
    }
    body["updated_at"] = timeText(now());
    auto answer = co_await client->from(m_config.profileTableName)
                      .update(body, Backend::Returning::minimal)
                      .eq(QStringLiteral("id"), canonical(userId))
                      .execute();
    if (!answer) {
        co_return tl::unexpected(Error(answer.error()));
    }
    co_return Outcome<void>();
}

QCoro::Task<Outcome<void>> UserLinkingService::storeGoogleCredentials(QUuid userId, GoogleTokenModel token) {
    if (!m_config.profileSchema.hasGoogleOAuthFields) {
        co_return Outcome<void>();
    }
    Json body = Json::object();
    if (token.userId) {
        body["google_user_id"] = token.userId->toStdString();
    }
    body["google_access_token"] = token.accessToken.toStdString();
    if (token.refreshToken) {
        body["google_refresh_token"] = token.refreshToken->toStdString();
    }
    if (token.grantedScopes) {
        Json scopes = Json::array();
        for (const auto& scope : *token.grantedScopes) {
            scopes.push_back(scope.toStdString());
        }
        body["google_scopes"] = scopes;
    }
    body["google_token_expiry"] = timeText(token.expiry);
    co_return co_await update(userId, std::move(body));
}

QCoro::Task<Outcome<void>> UserLinkingService::updateGoogleAccessToken(QUuid userId, QString accessToken,
                                                                       Clock::Instant expiry) {
    if (!m_config.profileSchema.hasGoogleOAuthFields) {
        co_return Outcome<void>();
    }
    Json body = Json::object();
    body["google_access_token"] = accessToken.toStdString();
    body["google_token_expiry"] = timeText(expiry);
    co_return co_await update(userId, std::move(body));
}

QCoro::Task<Outcome<void>> UserLinkingService::unlinkGoogleAccount(QUuid userId) {
    if (!m_config.profileSchema.hasGoogleOAuthFields) {
        co_return Outcome<void>();
    }
    Json body = Json::object();
    for (const char* column : {"google_user_id", "google_access_token", "google_refresh_token", "google_scopes",
                               "google_token_expiry"}) {
        body[column] = nullptr;
    }
    co_return co_await update(userId, std::move(body));
}

QCoro::Task<Outcome<std::optional<GoogleTokenModel>>> UserLinkingService::fetchGoogleCredentials(QUuid userId) {
    if (!m_config.profileSchema.hasGoogleOAuthFields) {
        co_return std::optional<GoogleTokenModel>();
    }
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(notConfigured());
    }
    auto answer = co_await client->from(m_config.profileTableName)
                      .select(QStringLiteral(
                          "google_user_id, google_access_token, google_refresh_token, google_scopes, google_token_expiry"))
                      .eq(QStringLiteral("id"), canonical(userId))
                      .single()
                      .execute();
    if (!answer) {
        co_return tl::unexpected(Error(answer.error()));
    }
    const auto& row = answer->data;
    if (!row.is_object()) {
        co_return tl::unexpected(Error(Backend::BackendError::make(Backend::BackendError::Kind::decoding,
                                                                   QStringLiteral("The profile is not an object."))));
    }
    const auto access = Backend::Json::text(row, "google_access_token");
    const auto expiryText = Backend::Json::text(row, "google_token_expiry");
    const auto expiry = expiryText ? Coding::parseIso8601(expiryText->toStdString(), Coding::FractionalSeconds::forbidden)
                                   : std::nullopt;
    if (!access || !expiry) {
        co_return std::optional<GoogleTokenModel>();
    }
    GoogleTokenModel model;
    model.accessToken = *access;
    model.expiry = *expiry;
    model.refreshToken = Backend::Json::text(row, "google_refresh_token");
    model.userId = Backend::Json::text(row, "google_user_id");
    if (const auto it = row.find("google_scopes"); it != row.end() && it->is_array()) {
        QStringList scopes;
        for (const auto& scope : *it) {
            if (scope.is_string()) {
                scopes << QString::fromStdString(scope.get<std::string>());
            }
        }
        model.grantedScopes = scopes;
    }
    co_return std::optional<GoogleTokenModel>(std::move(model));
}

QCoro::Task<Outcome<bool>> UserLinkingService::hasGoogleCredentials(QUuid userId) {
    auto credentials = co_await fetchGoogleCredentials(userId);
    if (!credentials) {
        co_return tl::unexpected(credentials.error());
    }
    co_return credentials->has_value();
}

} // namespace PeloxAuth

#include "moc_UserLinkingService.cpp"
