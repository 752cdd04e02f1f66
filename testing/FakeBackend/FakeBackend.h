// A fake of the hosted back end on 127.0.0.1, speaking its wire protocols to
// the client under test: the auth server (password, PKCE code, identity-token
// and refresh grants, sign-up, magic links, recovery, verification, user
// reads and updates, sign-out), PostgREST tables held in memory with the
// filters, ordering, ranges, counts, single-object reads, inserts, upserts,
// updates, deletes and RPC the client uses, storage buckets, edge functions,
// and a realtime socket (Phoenix channels with postgres-changes, in the
// protocol versions 1.0.0 and 2.0.0) on the same origin, at
// "/realtime/v1/websocket".
//
// It reads requests as the real servers do: a "+" in a query is a space,
// HEAD answers as GET without the body, a GET's "Range" header narrows the
// rows its offset and limit ask for (HEAD ignores the header), a counted read
// that is part of the total answers 206, a range that shares no row with the
// offset and limit or a counted read that starts past the last row is refused
// (416, "PGRST103"), a filter on a column the table does not have is refused
// (400, "42703"), and so is a select or an order naming one when the table's
// columns are named (setColumns), and a bulk write whose rows differ in keys
// is refused unless "columns" names them.
//
// The tables, policies, triggers and buckets of docs/backend/schema.sql are
// the fake's own (BackendSchema, RowPolicies): a table a test creates under
// one of the schema's names takes the schema's columns, types, defaults, keys
// and row policies, so the fake answers a caller as the real server would:
// rows the caller may not see are left out of reads, updates and deletes
// (200 [] or 0 rows), a write the policies refuse answers 403 (401 for the
// anonymous key) with "42501", a privilege the anonymous role lacks answers
// 401 "permission denied for table …", a column the table lacks "PGRST204",
// a value the column's type does not take "22P02" ("22007" for a time), a
// null in a not-null column "23502", a conflict target that is no key
// "42P10", a malformed filter or order "PGRST100", a negative limit 416
// "PGRST103" and a negative offset 400 "2201X". Realtime sends a change only
// for a table the schema publishes, to subscribers whose policies let them
// read the row, and storage holds the buckets to the schema's storage
// policies. The service role key (serviceRoleKey()) passes every policy, as
// the real one does; tables the schema does not name keep no rules.
//
// Sessions expire by the injected clock, so a test moves a ManualClock to make
// an access token expire. Mails the server would send are kept in an outbox
// with the link they carry. Writes through the table API are announced to
// realtime subscribers of the table, as the real server does.
//
// Every request is recorded by the underlying LoopbackHttpServer, so a test
// checks method, path, query, headers and body of what the client sent.
// Lives on the thread that made it; the wait functions run its event loop.
#pragma once

#include "testing/FakeBackend/BackendSchema.h"
#include "testing/FakeBackend/RowPolicies.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Coding/Json.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWebSocketServer.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace Testing {

class FakeBackend : public QObject {
    Q_OBJECT
public:
    struct User {
        QUuid id;
        QString email;
        QString password;
        bool confirmed = true;
        Coding::Json userMetadata = Coding::Json::object();
        Coding::Json appMetadata = Coding::Json::object();
        std::optional<qint64> lastSignInSeconds;
    };

    struct Mail {
        // "signup", "magiclink", "recovery", "email_change"
        QString kind;
        QString email;
        QString redirectTo;
        // The PKCE authorization code the link carries (empty without PKCE).
        QString code;
        // The one-time code for verifyOTP.
        QString otp;
        // The link the mail holds: redirect_to with ?code= (PKCE) or with the
        // session in the fragment (implicit flow).
        QUrl link;
    };

    struct StoredObject {
        QByteArray data;
        QByteArray contentType;
        QByteArray cacheControl;
    };

    struct FunctionCall {
        QString name;
        RecordedRequest request;
    };

    using FunctionHandler = std::function<HttpResponse(const RecordedRequest&)>;
    using RpcHandler = std::function<HttpResponse(const Coding::Json& params)>;

    explicit FakeBackend(const Clock::TimeSource& clock, QObject* parent = nullptr);
    ~FakeBackend() override;

    QUrl url() const;
    // ws://127.0.0.1:PORT/realtime/v1/websocket, the address a client derives
    // from url() (the key goes into its query).
    QUrl realtimeUrl() const;
    QString anonKey() const { return m_anonKey; }
    // The project's publishable key, which the gateway takes as the anon key
    // is taken; with legacyKeysEnabled false the anon key (a legacy key) is
    // refused as a project's whose legacy keys are switched off.
    QString publishableKey() const { return m_publishableKey; }
    bool legacyKeysEnabled = true;
    // The key of the service role, which passes every row policy (a fixture
    // seeding rows through the wire, as the research loop writes them).
    QString serviceRoleKey() const { return m_serviceRoleKey; }
    LoopbackHttpServer& http() { return m_http; }
    LoopbackWebSocketServer& socket() { return m_socket; }

    // Auth.
    QUuid addUser(const QString& email, const QString& password, Coding::Json userMetadata = Coding::Json::object(),
                  bool confirmed = true);
    // The same under a given id, for a user whose profile row already exists.
    void addUser(const QUuid& id, const QString& email, const QString& password,
                 Coding::Json userMetadata = Coding::Json::object());
    std::optional<User> user(const QUuid& id) const;
    std::optional<User> userByEmail(const QString& email) const;
    // What only the back end writes: the user's application metadata, sent
    // with the sessions issued from now on.
    void setAppMetadata(const QUuid& id, const Coding::Json& metadata);
    // Lifetime of every access token issued from now on.
    int accessTokenLifetimeSeconds = 3600;
    bool autoConfirmSignUps = true;
    // A session for the user as the token endpoint would answer it (JSON text).
    QByteArray issueSession(const QUuid& userId);
    // Ends every refresh token of the user, as a sign-out elsewhere would.
    void revokeSessions(const QUuid& userId);
    bool isAccessTokenValid(const QString& token) const;
    // Identity tokens the id_token grant accepts, per provider.
    void acceptIdToken(const QString& provider, const QString& idToken, const QString& email);
    // The user who completes an OAuth sign-in at /auth/v1/authorize.
    QString oauthUserEmail;
    QList<Mail> mails() const { return m_mails; }
    int refreshGrantCount() const { return m_refreshGrants; }

    // Tables. A table's columns are those setColumns() names, else every key
    // its rows, column defaults and unique keys hold; a table with neither
    // rows nor named columns takes a filter on any column. Only named columns
    // make a select or an order of another column fail.
    void createTable(const QString& table, QList<Coding::Json> rows = {});
    void setColumns(const QString& table, const QStringList& columns);
    QList<Coding::Json> rows(const QString& table) const;
    // Every request to the table answers with this PostgREST error until cleared.
    void failTable(const QString& table, int status, const QString& code, const QString& message);
    // Writes a row as the research loop would, outside the table API: it
    // replaces the row with the same key columns (an UPDATE) or appends it (an
    // INSERT), and announces the change to realtime subscribers.
    void upsertRow(const QString& table, const Coding::Json& row, const QStringList& keyColumns);
    void clearFailure(const QString& table);
    // Values a row written through the table API gets for columns it leaves
    // out when it is inserted (a column's database default); updates keep the
    // stored values. The text "gen_random_uuid()" gives each new row a fresh id.
    void setColumnDefaults(const QString& table, const Coding::Json& defaults);
    // A unique key of the table beside the primary key: an insert that repeats
    // it is refused (23505) and an upsert may name it as its conflict target.
    void addUniqueKey(const QString& table, const QStringList& columns);
    // Answers a request before the fake's own handling when it gives a
    // response (a dropped connection, an outage), for the requests a test picks.
    std::function<std::optional<HttpResponse>(const RecordedRequest&)> interceptor;
    void setRpc(const QString& function, RpcHandler handler);

    // Storage.
    void createBucket(const QString& bucket);
    // Uploads larger than this many bytes are refused with 413, as a bucket
    // with a file size limit answers.
    void setBucketFileSizeLimit(const QString& bucket, qint64 bytes);
    std::optional<StoredObject> object(const QString& bucket, const QString& path) const;
    QStringList objectPaths(const QString& bucket) const;
    void putObject(const QString& bucket, const QString& path, const QByteArray& data,
                   const QByteArray& contentType = "application/octet-stream");

    // Functions.
    void setFunction(const QString& name, FunctionHandler handler);
    QList<FunctionCall> functionCalls() const { return m_functionCalls; }

    // Realtime.
    // Announces a change to every channel subscribed to the table (and filter).
    void publishChange(const QString& table, const QString& type, const Coding::Json& record,
                       const Coding::Json& oldRecord = Coding::Json::object());
    // Stops answering heartbeats, as a half-dead connection would.
    bool answerHeartbeats = true;
    int heartbeatCount() const { return m_heartbeats; }
    // Joined channels over all connections.
    int joinedChannelCount() const;
    QStringList realtimeAccessTokens() const { return m_realtimeTokens; }

    static QString sha256Challenge(const QString& verifier);

private:
    struct Token {
        QUuid userId;
        qint64 expiresAt = 0;
        bool revoked = false;
    };
    struct Refresh {
        QUuid userId;
        bool used = false;
        bool revoked = false;
        QString accessToken;
    };
    struct FlowState {
        QUuid userId;
        QString challenge;
        QString kind;
    };
    struct Subscription {
        qint64 id;
        QString event;
        QString schema;
        QString table;
        QString filter;
    };
    struct Channel {
        int connection;
        QString topic;
        QString joinRef;
        QList<Subscription> subscriptions;
        // The bearer the channel joined with (or sent since): whose policies its changes pass.
        QString accessToken;
    };
    struct Failure {
        int status;
        QString code;
        QString message;
    };

    HttpResponse handle(const RecordedRequest& request);
    HttpResponse handleAuth(const RecordedRequest& request, const QString& path);
    static HttpResponse withAuthApiVersion(const RecordedRequest& request, HttpResponse response);
    HttpResponse handleRest(const RecordedRequest& request, const QString& path);
    // Inserts and upserts (POST), updates (PATCH) and deletes of a table's rows.
    HttpResponse handleTableWrite(const RecordedRequest& request, const QString& table, const RowPolicies::Caller& caller,
                                  bool wantsCount);
    // The caller of a request by its bearer: the anonymous or the service
    // role key, or a user's access token; nothing for an unknown or expired one.
    std::optional<RowPolicies::Caller> callerOf(const RecordedRequest& request, bool& expired) const;
    // A schema default of a column as the database computes it for a new row.
    Coding::Json columnDefault(const QString& table, const BackendSchema::Column& column) const;
    // now() as the database writes it into a time with time zone.
    Coding::Json databaseNow() const;
    // The first column the filters name that the table does not have.
    std::optional<QString> unknownFilterColumn(const QString& table, const QStringList& columns) const;
    HttpResponse handleStorage(const RecordedRequest& request, const QString& path);
    HttpResponse handleFunction(const RecordedRequest& request, const QString& path);
    void handleSocketMessage(const WebSocketMessage& message);
    bool speaksArrays(int connection) const;
    void sendFrame(int connection, const QString& joinRef, const QString& ref, const QString& topic,
                   const QString& event, const Coding::Json& payload);

    Coding::Json userJson(const User& user) const;
    Coding::Json sessionJson(const QUuid& userId);
    std::optional<QUuid> bearerUser(const RecordedRequest& request, bool& anonymous, bool& expired) const;
    QString newCode(const QUuid& userId, const QString& challenge, const QString& kind);
    void sendMail(const QString& kind, const User& user, const RecordedRequest& request, const Coding::Json& body);
    qint64 nowSeconds() const;

    const Clock::TimeSource& m_clock;
    LoopbackHttpServer m_http;
    LoopbackWebSocketServer m_socket;
    QString m_anonKey = QStringLiteral("anon-test-key");
    QString m_publishableKey = QStringLiteral("sb_publishable_test-key");
    QString m_serviceRoleKey = QStringLiteral("service-role-test-key");
    QMap<QUuid, User> m_users;
    QHash<QString, Token> m_accessTokens;
    QHash<QString, Refresh> m_refreshTokens;
    QHash<QString, FlowState> m_flows;
    QHash<QString, QPair<QString, QString>> m_idTokens;
    QHash<QString, QUuid> m_otps;
    QList<Mail> m_mails;
    int m_counter = 0;
    int m_refreshGrants = 0;
    QMap<QString, QList<Coding::Json>> m_tables;
    // A real server reads the pages of one query from an index instead of
    // scanning and sorting the table again for each page. The fake keeps the
    // last read's matching rows, in their order, for the next read of the same
    // filters and order (any offset and limit) on the same table, until the
    // table changes.
    struct ReadCache {
        QString table;
        QString shape;
        const Coding::Json* rows = nullptr;
        qsizetype rowCount = 0;
        QList<const Coding::Json*> matches;
    };
    std::unique_ptr<ReadCache> m_readCache;
    QHash<QString, Failure> m_failures;
    QHash<QString, Coding::Json> m_columnDefaults;
    QHash<QString, QSet<QString>> m_columns;
    QHash<QString, QList<QStringList>> m_uniqueKeys;
    QHash<QString, qint64> m_bucketLimits;
    QHash<QString, RpcHandler> m_rpcs;
    QMap<QString, QMap<QString, StoredObject>> m_buckets;
    // Signed-address tokens and the "bucket/path" each opens.
    QHash<QString, QString> m_signedTokens;
    QHash<QString, FunctionHandler> m_functions;
    QList<FunctionCall> m_functionCalls;
    QList<Channel> m_channels;
    qint64 m_subscriptionId = 1000;
    int m_heartbeats = 0;
    QStringList m_realtimeTokens;
};

} // namespace Testing
