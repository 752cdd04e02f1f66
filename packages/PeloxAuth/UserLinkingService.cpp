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

// The owner-only table of the linked Google account, one row a user.
const QString credentialsTable = QStringLiteral("google_credentials");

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

QCoro::Task<Outcome<void>> UserLinkingService::write(Backend::PostgrestQuery query) {
    auto answer = co_await query.execute();
    if (!answer) {
        co_return tl::unexpected(Error(answer.error()));
    }
    co_return Outcome<void>();
}

QCoro::Task<Outcome<void>> UserLinkingService::signedInAs(QPointer<Backend::BackendClient> client, QUuid userId,
                                                          bool writes) {
    auto session = co_await client->auth().session();
    // Without a session the request goes with the anonymous key, which the
    // back end refuses the table to.
    if (!session && session.error().kind == Backend::BackendError::Kind::sessionMissing) {
        co_return Outcome<void>();
    }
    if (!session) {
        co_return tl::unexpected(Error(session.error()));
    }
    if (session->user.id != userId) {
        co_return tl::unexpected(
            writes ? Error(UserLinkingError{UserLinkingError::Kind::updateFailed,
                                            QStringLiteral("the Google account belongs to another user")})
                   : Error(UserLinkingError{UserLinkingError::Kind::profileNotFound, {}}));
    }
    co_return Outcome<void>();
}

QCoro::Task<Outcome<void>> UserLinkingService::storeGoogleCredentials(QUuid userId, GoogleTokenModel token) {
    if (!m_config.profileSchema.hasGoogleOAuthFields) {
        co_return Outcome<void>();
    }
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(notConfigured());
    }
    Json body = Json::object();
    body["user_id"] = canonical(userId).toStdString();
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
    body["updated_at"] = timeText(now());
    // An upsert on the owner's id: a column left out (a refresh token Google
    // did not send again) keeps its value.
    co_return co_await write(client->from(credentialsTable)
                                 .upsert(body, QStringLiteral("user_id"), false, Backend::Returning::minimal));
}

QCoro::Task<Outcome<void>> UserLinkingService::updateGoogleAccessToken(QUuid userId, QString accessToken,
                                                                       Clock::Instant expiry) {
    if (!m_config.profileSchema.hasGoogleOAuthFields) {
        co_return Outcome<void>();
    }
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(notConfigured());
    }
    Json body = Json::object();
    body["google_access_token"] = accessToken.toStdString();
    body["google_token_expiry"] = timeText(expiry);
    body["updated_at"] = timeText(now());
    // The count tells an update of the row from one that found none.
    auto answer = co_await client->from(credentialsTable)
                      .update(body, Backend::Returning::minimal, Backend::CountOption::exact)
                      .eq(QStringLiteral("user_id"), canonical(userId))
                      .execute();
    if (!answer) {
        co_return tl::unexpected(Error(answer.error()));
    }
    if (answer->count.value_or(0) == 0) {
        co_return tl::unexpected(Error(
            UserLinkingError{UserLinkingError::Kind::updateFailed, QStringLiteral("no Google account is linked")}));
    }
    co_return Outcome<void>();
}

QCoro::Task<Outcome<void>> UserLinkingService::unlinkGoogleAccount(QUuid userId) {
    if (!m_config.profileSchema.hasGoogleOAuthFields) {
        co_return Outcome<void>();
    }
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(notConfigured());
    }
    if (auto owner = co_await signedInAs(client, userId, true); !owner) {
        co_return tl::unexpected(owner.error());
    }
    if (!client) {
        co_return tl::unexpected(notConfigured());
    }
    co_return co_await write(client->from(credentialsTable)
                                 .remove(Backend::Returning::minimal)
                                 .eq(QStringLiteral("user_id"), canonical(userId)));
}

QCoro::Task<Outcome<std::optional<GoogleTokenModel>>> UserLinkingService::fetchGoogleCredentials(QUuid userId) {
    if (!m_config.profileSchema.hasGoogleOAuthFields) {
        co_return std::optional<GoogleTokenModel>();
    }
    auto client = m_client;
    if (!client) {
        co_return tl::unexpected(notConfigured());
    }
    if (auto owner = co_await signedInAs(client, userId, false); !owner) {
        co_return tl::unexpected(owner.error());
    }
    if (!client) {
        co_return tl::unexpected(notConfigured());
    }
    auto answer = co_await client->from(credentialsTable)
                      .select(QStringLiteral(
                          "google_user_id, google_access_token, google_refresh_token, google_scopes, google_token_expiry"))
                      .eq(QStringLiteral("user_id"), canonical(userId))
                      .limit(1)
                      .execute();
    if (!answer) {
        co_return tl::unexpected(Error(answer.error()));
    }
    if (!answer->data.is_array()) {
        co_return tl::unexpected(Error(Backend::BackendError::make(
            Backend::BackendError::Kind::decoding, QStringLiteral("The Google credentials are not a list of rows."))));
    }
    // No row: Google is not linked.
    if (answer->data.empty()) {
        co_return std::optional<GoogleTokenModel>();
    }
    const auto& row = answer->data.front();
    if (!row.is_object()) {
        co_return tl::unexpected(Error(Backend::BackendError::make(
            Backend::BackendError::Kind::decoding, QStringLiteral("The Google credentials are not an object."))));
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
