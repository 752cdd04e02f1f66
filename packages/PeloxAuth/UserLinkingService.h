// Keeps a connected Google account's credentials in the back end's
// "google_credentials" table, which only their owner may read or write (the
// profile row, which administrators read, holds none of them): stores them
// after a Google sign-in (an upsert on "user_id"), updates the access token
// after a refresh, reads them back and deletes the row when the user
// disconnects Google. Rows are found by "user_id", the back-end user id in its
// canonical text; every store and update also sets "updated_at" to now. Times
// are written in UTC to whole seconds with "Z"; read ones must have no
// fractional seconds.
//
// Rules it keeps:
// - Without Google fields (the profile schema's switch) nothing is sent:
//   writes succeed at once, reads find nothing.
// - Otherwise, without a back-end client every operation fails with
//   supabaseNotConfigured and sends nothing.
// - The row is its owner's alone, and the back end shows another user's to
//   no one: a read of it finds none and a delete removes none, without an
//   error. So a read or an unlink for an id other than the signed-in user's
//   fails (profileNotFound, updateFailed) before anything is sent. A store
//   for another user, and anything sent with the anonymous key alone, the
//   back end refuses (42501). An access token update that changes no row
//   fails with updateFailed: there is no linked account to update. Unlinking
//   one's own account when it has no row succeeds: nothing is left to remove.
// - Failures of the back-end client pass on unchanged.
// - Tokens never reach a log or an error text.
//
// The application configures the shared instance with its one client at
// start-up. Main thread.
#pragma once

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/GoogleTokenModel.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Backend/Postgrest.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

namespace PeloxAuth {

class UserLinkingService : public QObject {
    Q_OBJECT
public:
    // `clock` gives "now" for updated_at; the system clock when none.
    explicit UserLinkingService(const AppConfig& config, const Clock::TimeSource* clock = nullptr,
                                QObject* parent = nullptr);

    // Made without a client, over the application's configuration.
    static UserLinkingService& shared();

    void configure(Backend::BackendClient* client);
    Backend::BackendClient* client() const { return m_client; }

    QCoro::Task<Outcome<void>> storeGoogleCredentials(QUuid userId, GoogleTokenModel token);
    QCoro::Task<Outcome<void>> updateGoogleAccessToken(QUuid userId, QString accessToken, Clock::Instant expiry);
    QCoro::Task<Outcome<std::optional<GoogleTokenModel>>> fetchGoogleCredentials(QUuid userId);
    QCoro::Task<Outcome<bool>> hasGoogleCredentials(QUuid userId);
    QCoro::Task<Outcome<void>> unlinkGoogleAccount(QUuid userId);

private:
    QCoro::Task<Outcome<void>> write(Backend::PostgrestQuery query);
    // Nothing when the client's signed-in user is `userId` or no one is
    // signed in; else why the operation may not go on.
    static QCoro::Task<Outcome<void>> signedInAs(QPointer<Backend::BackendClient> client, QUuid userId, bool writes);
    Clock::Instant now() const;

    const AppConfig& m_config;
    const Clock::TimeSource* m_clock;
    QPointer<Backend::BackendClient> m_client;
};

} // namespace PeloxAuth
