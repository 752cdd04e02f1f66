// The one client of the hosted back end: auth, tables (PostgREST), storage,
// edge functions and realtime channels, built from ClientOptions. Every part
// talks to hosts derived from the one address (or set in the options), sends
// the project key as "apikey", and uses the signed-in user's access token as
// bearer, or the key itself when nobody is signed in.
//
// The realtime socket follows the session: a sign-in or refresh hands the new
// access token to the joined channels, a sign-out drops it and, when the
// options say so, closes the socket.
//
// Lives on the main thread and owns its parts.
#pragma once

#include "platform/Backend/AuthClient.h"
#include "platform/Backend/ClientOptions.h"
#include "platform/Backend/Functions.h"
#include "platform/Backend/Postgrest.h"
#include "platform/Backend/Realtime.h"
#include "platform/Backend/Storage.h"

#include <QObject>

#include <memory>

class QNetworkAccessManager;

namespace Backend {

class BackendClient : public QObject {
    Q_OBJECT
public:
    // The address must be an http or https URL with a host, plain http (and a
    // ws realtime address) only to this computer (AppInfo::SecureAddress), and
    // the key must not be empty; make() checks them and answers a clear error
    // otherwise.
    static Result<std::unique_ptr<BackendClient>> make(ClientOptions options, QObject* parent = nullptr);
    ~BackendClient() override;

    AuthClient& auth() { return *m_auth; }
    const AuthClient& auth() const { return *m_auth; }

    // A query on a table of the configured schema.
    PostgrestQuery from(const QString& table) const;
    // A call of a database function; params is a JSON object.
    PostgrestQuery rpc(const QString& function, const Coding::Json& params = Coding::Json::object()) const;
    // The same client's tables in another schema.
    PostgrestQuery from(const QString& schema, const QString& table) const;

    StorageBucket storage(const QString& bucket) const;
    const FunctionsClient& functions() const { return *m_functions; }
    RealtimeClient& realtime() { return *m_realtime; }

    const ClientOptions& options() const { return m_options; }
    const Clock::TimeSource& clock() const { return *m_clock; }

private:
    BackendClient(ClientOptions options, QObject* parent);
    void followSession(AuthChangeEvent event);

    ClientOptions m_options;
    const Clock::TimeSource* m_clock;
    std::unique_ptr<QNetworkAccessManager> m_ownNetwork;
    std::shared_ptr<Http> m_http;
    AuthClient* m_auth = nullptr;
    std::shared_ptr<PostgrestContext> m_context;
    std::unique_ptr<FunctionsClient> m_functions;
    RealtimeClient* m_realtime = nullptr;
};

} // namespace Backend
