/*
 * Checks the options and then wires up one client: an HTTP layer, the auth client, a request
 * context and the realtime connection. Table queries, function calls and storage buckets share
 * that context, whose bearer callback asks the auth client for a token when it is called, so they
 * need no notice of a sign-in or refresh. The realtime client is told instead: each auth state
 * change reaches followSession by signal, which passes the token on or withdraws it.
 */
#include "platform/Backend/BackendClient.h"

#include "platform/AppInfo/SecureAddress.h"
#include "platform/Clock/SystemClock.h"

#include <QNetworkAccessManager>

namespace Backend {

// Returns the first failed check as an invalidInput error, so no client is built from unusable
// options. The constructor repeats none of these checks and relies on them.
Result<std::unique_ptr<BackendClient>> BackendClient::make(ClientOptions options, QObject* parent) {
    const auto scheme = options.url.scheme().toLower();
    if (!options.url.isValid() || options.url.host().isEmpty() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))) {
        return tl::unexpected(BackendError::make(BackendError::Kind::invalidInput,
                                                 QStringLiteral("Invalid Supabase URL format")));
    }
    // Every request carries the key and, once signed in, the user's tokens.
    for (const auto& [setting, address] :
         {std::pair{QStringLiteral("The back-end address"), options.url},
          std::pair{QStringLiteral("The realtime address"), options.realtime.url.value_or(QUrl())}}) {
        if (const auto refusal = AppInfo::SecureAddress::refusal(setting, address)) {
            return tl::unexpected(BackendError::make(BackendError::Kind::invalidInput, *refusal));
        }
    }
    if (options.anonKey.trimmed().isEmpty()) {
        return tl::unexpected(BackendError::make(BackendError::Kind::invalidInput,
                                                 QStringLiteral("The back-end key is not configured.")));
    }
    return std::unique_ptr<BackendClient>(new BackendClient(std::move(options), parent));
}

BackendClient::BackendClient(ClientOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options)) {
    // A clock or network manager from the options is only borrowed and must outlive the client;
    // the client owns just the manager it creates itself.
    m_clock = m_options.clock ? m_options.clock : &Clock::SystemClock::shared();
    QNetworkAccessManager* network = m_options.network;
    if (!network) {
        m_ownNetwork = std::make_unique<QNetworkAccessManager>();
        network = m_ownNetwork.get();
    }
    m_http = std::make_shared<Http>(m_options, network);
    m_auth = new AuthClient(m_http, m_options, *m_clock, this);

    m_context = std::make_shared<PostgrestContext>();
    m_context->http = m_http;
    m_context->schema = m_options.schema;
    // Queries share the context and may outlive the auth client. The QPointer then reads as null
    // and the callback falls back to the key, which is captured by copy so that it does not depend
    // on this object.
    QPointer<AuthClient> auth(m_auth);
    const auto anonKey = m_options.anonKey;
    m_context->bearer = [auth, anonKey]() -> QCoro::Task<Result<QString>> {
        if (!auth) {
            co_return anonKey;
        }
        co_return co_await auth->bearerToken();
    };
    m_functions = std::make_unique<FunctionsClient>(m_context, m_options.functionsRegion);

    QUrl realtimeUrl;
    if (m_options.realtime.url) {
        realtimeUrl = *m_options.realtime.url;
    } else {
        realtimeUrl = m_http->endpoint(QStringLiteral("/realtime/v1/websocket"));
        // make() lets only http and https through, so https becomes wss and http becomes ws.
        realtimeUrl.setScheme(realtimeUrl.scheme() == QStringLiteral("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
    }
    m_realtime = new RealtimeClient(realtimeUrl, m_options.anonKey, m_options.realtime, this);
    // Connected last, because followSession uses both m_auth and m_realtime.
    connect(m_auth, &AuthClient::authStateChanged, this, &BackendClient::followSession);
}

BackendClient::~BackendClient() = default;

void BackendClient::followSession(AuthChangeEvent event) {
    switch (event) {
    case AuthChangeEvent::initialSession:
    case AuthChangeEvent::signedIn:
    case AuthChangeEvent::tokenRefreshed:
    case AuthChangeEvent::userUpdated:
    case AuthChangeEvent::passwordRecovery:
        // An initialSession event can come without a session; the realtime client's token is then
        // left alone.
        if (const auto session = m_auth->currentSession()) {
            m_realtime->setAuth(session->accessToken);
        }
        break;
    case AuthChangeEvent::signedOut:
        m_realtime->setAuth(std::nullopt);
        if (m_options.realtime.disconnectOnSessionLoss) {
            m_realtime->disconnectSocket();
        }
        break;
    default:
        break;
    }
}

PostgrestQuery BackendClient::from(const QString& table) const {
    return PostgrestQuery(m_context, table);
}

PostgrestQuery BackendClient::from(const QString& schema, const QString& table) const {
    // Works on a copy of the context: changing the shared one would switch the schema of the
    // client's other queries too.
    auto context = std::make_shared<PostgrestContext>(*m_context);
    context->schema = schema;
    return PostgrestQuery(context, table);
}

PostgrestQuery BackendClient::rpc(const QString& function, const Coding::Json& params) const {
    PostgrestQuery query(m_context, function, true);
    // The parameters travel as the inserted value, and representation asks for the result to be
    // sent back.
    query.insert(params, Returning::representation);
    return query;
}

StorageBucket BackendClient::storage(const QString& bucket) const {
    return StorageBucket(m_context, bucket);
}

} // namespace Backend

#include "moc_BackendClient.cpp"
