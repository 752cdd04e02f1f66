// The application's one owner of the read-only Robinhood connection for the
// current app user: OAuth tokens (refresh token in the secret store, access
// token in memory only), the agent session on the endpoint "/mcp/trading"
// (JSON-RPC 2.0 over HTTP, the Model Context Protocol), the tool catalogue, and
// the reads the workspace shows with the facts gathered from them.
//
// Rules it keeps:
// - Every user change, sign-in and disconnect raises the generation. Each
//   asynchronous step compares its generation after every suspension and drops
//   a stale result without writing anything: a stale attempt's failure never
//   clears the catalogue or error of a newer connection.
// - Callers of refreshConnection() within one generation share one token request.
// - The agent session lives in one RobinhoodAgentClient that the workspace's
//   reads and the export both call: an access token that runs out, or that the
//   agent refuses (401), is renewed once with the stored refresh token and the
//   call is sent again; a new sign-in is asked for only when Robinhood refuses
//   that refresh grant (or refuses the fresh token too). A session the agent
//   ended (404) is opened anew by the client. Token grants never overlap, so a
//   rotated refresh token is always the one sent next.
// - A temporary failure schedules one retry on the injected clock, waiting 5,
//   10, 20, ... up to 120 seconds; an established connection resets the wait to 5.
// - Only tools that are readable and not denied are ever called (both guards,
//   before every "tools/call").
// - Nothing here logs a token, an authorization header, a code or a session id.
//
// Main thread only; coroutines hold the service through a QPointer.
#pragma once

#include "Corvak/Robinhood/RobinhoodConnectionState.h"
#include "Corvak/Robinhood/RobinhoodCredentialStore.h"
#include "Corvak/Robinhood/RobinhoodEndpoints.h"
#include "Corvak/Robinhood/RobinhoodExportError.h"
#include "Corvak/Robinhood/RobinhoodReadArchive.h"
#include "Corvak/Routing/CallbackTargets.h"

#include "RobinhoodKit/RobinhoodAuthError.h"
#include "RobinhoodKit/RobinhoodOAuth.h"
#include "RobinhoodKit/RobinhoodReadFill.h"
#include "RobinhoodKit/RobinhoodReadRecord.h"
#include "RobinhoodKit/RobinhoodRpc.h"
#include "RobinhoodKit/RobinhoodToolGuards.h"
#include "RobinhoodKit/client/RobinhoodAgentClient.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/SerialExecutor.h"
#include "platform/Concurrency/SharedFuture.h"
#include "platform/Concurrency/TaskOwner.h"
#include "platform/OpenAPIRuntime/ClientTransport.h"

#include <QObject>
#include <QUuid>

#include <tl/expected.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvak {

class RobinhoodAuthService final : public QObject, public RobinhoodRedirectTarget {
    Q_OBJECT
public:
    using AuthError = RobinhoodKit::RobinhoodAuthError;
    using Token = RobinhoodKit::RobinhoodOAuth::RobinhoodToken;

    static constexpr std::chrono::seconds defaultRetryDelay{5};
    static constexpr std::chrono::seconds maximumRetryDelay{120};
    static constexpr int maximumCataloguePages = 20;

    struct HttpReply {
        int status = 0;
        RobinhoodKit::RobinhoodHeaders headers;
        std::string body;
    };

    struct Options {
        RobinhoodEndpoints endpoints;
        const Clock::TimeSource* clock = nullptr;
        Clock::Duration retryDelay = defaultRetryDelay;
        bool automaticallyRetries = true;
        // The "clientInfo" version; "1" when empty.
        QString clientVersion;
        // Where finished account reads are kept per user; none keeps nothing.
        RobinhoodReadArchive* archive = nullptr;
    };

    RobinhoodAuthService(OpenAPIRuntime::ClientTransport& transport, RobinhoodCredentialStore& credentials,
                         Options options, QObject* parent = nullptr);
    ~RobinhoodAuthService() override;

    const RobinhoodConnectionState& state() const { return m_state; }
    bool isSigningIn() const { return m_isSigningIn; }
    const std::optional<QString>& signInError() const { return m_signInError; }
    const std::optional<QString>& toolsError() const { return m_toolsError; }
    const std::vector<RobinhoodKit::RobinhoodTool>& tools() const { return m_tools; }
    int catalogRevision() const { return m_catalogRevision; }
    const std::vector<RobinhoodKit::RobinhoodReadRecord>& reads() const { return m_reads; }
    const RobinhoodKit::RobinhoodReadFill::Facts& readFacts() const { return m_readFacts; }
    const std::optional<QString>& selectedSymbol() const { return m_selectedSymbol; }
    std::optional<QUuid> userID() const { return m_userID; }
    int generation() const { return m_generation; }
    Clock::Duration retryDelay() const { return m_retryDelay; }
    bool hasPendingRetry() const { return m_retryTask.isRunning(); }
    // The agent session's id and negotiated protocol version, when a session is open.
    std::optional<QString> sessionID() const;
    std::optional<QString> protocolVersion() const;
    const RobinhoodEndpoints& endpoints() const { return m_options.endpoints; }
    // The read archive, or none; its problem() says when saved reads could not be opened.
    const RobinhoodReadArchive* archive() const { return m_options.archive; }

    QCoro::Task<> setUser(std::optional<QUuid> userID);
    QCoro::Task<> refreshConnection();
    QCoro::Task<> disconnect();

    // OAuth: the client id for a redirect address (registering when needed),
    // the authorize URL with PKCE and the resource indicator, the redirect check.
    QCoro::Task<tl::expected<QString, AuthError>> registeredClientID(QUuid userID, QUrl redirectURI);
    QUrl authorizeURL(const QString& clientID, const QUrl& redirectURI, const QString& state, const QString& challenge) const;
    tl::expected<QString, AuthError> handleCallback(const QUrl& url, const QString& expectedState, const QUrl& redirectURI) const;
    static bool sameCallbackAddress(const QUrl& a, const QUrl& b);

    // Starts a sign-in for `redirectURI` (registers, makes PKCE and, unless
    // given, the state) and returns the authorize URL; the redirect then goes
    // to handleRedirect().
    QCoro::Task<tl::expected<QUrl, AuthError>> beginSignIn(QUrl redirectURI, QString state = {});
    QCoro::Task<> handleRedirect(QUrl url) override;

    // The browser half of an interactive sign-in.
    struct SignInBrowser {
        // Shows the authorize page and resolves with the redirect the browser
        // was sent to, an empty URL when the user closed the sign-in, or the
        // failure's description.
        std::function<QCoro::Task<tl::expected<QUrl, QString>>(QUrl authorizeURL)> authenticate;
        // Ends a running authenticate() as closed by the user.
        std::function<void()> close;
    };
    // How long the loopback listener waits for the browser's return.
    static constexpr std::chrono::minutes signInTimeout{5};
    // The interactive sign-in: makes the state, listens on 127.0.0.1 for the
    // redirect (a return without that state never counts, however early it
    // comes), begins the sign-in for that address, shows the authorize page
    // in the browser, and exchanges the code of the first redirect from
    // either the listener or the browser (a return to the listener closes the
    // browser). The listener's page forwards the browser to the app's
    // callback address, which brings the app forward; that second delivery
    // of the same return is ignored. Failures end in signInError and the
    // state; isSigningIn is true meanwhile.
    QCoro::Task<> signIn(SignInBrowser browser);
    // Ends the running sign-in as the user closing it: the browser's wait and
    // the listener stop, no message is shown.
    void cancelSignIn();

    // The pages of the loopback listener: the return that counts gets a page
    // that forwards the browser to the app's callback with the same query.
    static QByteArray loopbackConnectedPage(const QUrl& redirect);
    static QByteArray loopbackNotFoundPage();

    // Reads.
    std::optional<RobinhoodKit::RobinhoodReadRecord> readRecord(const std::string& tool,
                                                                const RobinhoodKit::RobinhoodArguments& arguments) const;
    std::vector<RobinhoodKit::RobinhoodReadRecord> readRecords(const std::string& tool) const;
    void selectSymbol(const QString& text);
    QCoro::Task<> startRead(std::string tool, RobinhoodKit::RobinhoodArguments arguments, std::optional<std::string> cursor = {});
    QCoro::Task<> loadSection(RobinhoodKit::RobinhoodReadSection section);
    QCoro::Task<> loadSymbolSection(std::vector<std::string> tools);
    QCoro::Task<std::vector<RobinhoodKit::RobinhoodSymbolMatch>> searchSymbols(QString text);

    // The order-history export's calls: one "tools/call" under the generation
    // the export started with, behind both guards and the catalogue, returning
    // the call's payload and the exact text of the message that carried it.
    struct ExportReply {
        RobinhoodKit::RobinhoodCallPayload payload;
        std::string text;
    };
    // The generation to export under; none unless connected with a token.
    std::optional<int> exportSession() const;
    QCoro::Task<tl::expected<ExportReply, RobinhoodExportError>> exportCall(std::string tool, RobinhoodKit::RobinhoodArguments arguments,
                                                                           int generation);
    // Gives up the connection after the agent refused the access token again:
    // the stored refresh token is dropped and the user must sign in. Returns
    // the error that stops the export (the connection ended when the
    // generation moved on meanwhile).
    QCoro::Task<RobinhoodExportError> refuseExportAccess(int generation, AuthError error);
    // The number of exports running; the workspace holds back its own refreshes meanwhile.
    int runningExports() const { return m_runningExports; }
    void beginExport();
    // Never goes below zero.
    void endExport();

signals:
    void stateChanged();
    void signInErrorChanged();
    void toolsChanged();
    void readsChanged();
    void readFactsChanged();
    void selectedSymbolChanged();
    void runningExportsChanged();
    void signingInChanged();

private:
    struct PendingSignIn {
        QString state;
        QString verifier;
        QString clientID;
        QUrl redirectURI;
    };

    QCoro::Task<tl::expected<HttpReply, AuthError>> post(QUrl url, OpenAPIRuntime::HttpFields headers, std::string body);
    QCoro::Task<tl::expected<Token, AuthError>> postForm(RobinhoodKit::RobinhoodOAuth::FormPairs pairs);
    QCoro::Task<bool> refreshAccessToken(int generation);
    QCoro::Task<tl::expected<void, AuthError>> establishConnection(Token token, QString clientID,
                                                                   std::optional<QString> previousRefreshToken, QUuid userID,
                                                                   int generation);
    QCoro::Task<tl::expected<void, RobinhoodKit::RobinhoodReplyError>> initializeSession(Token token, int generation);
    // The refresh grant with the stored refresh token (the rotated one saved),
    // for the agent client's renewals: the new access token, or the refusal.
    QCoro::Task<tl::expected<RobinhoodKit::RobinhoodAgentAccess, AuthError>> renewAccess(int generation);
    // The stored credentials and the refresh grant made with them, one grant at a time.
    struct Grant {
        RobinhoodStoredCredentials stored;
        tl::expected<Token, AuthError> token;
    };
    QCoro::Task<std::optional<Grant>> grantFromStoredRefresh(QUuid userID);
    // The grant itself, run by m_grants when its turn comes.
    QCoro::Task<std::optional<Grant>> grantInTurn(QUuid userID);
    QCoro::Task<> applyConnectionFailure(AuthError error, QUuid userID, QString clientID);
    QCoro::Task<> applyFailureWithStoredClient(AuthError error);
    QCoro::Task<> exchangeCode(QUrl callbackURL);
    QCoro::Task<> runReads(std::vector<std::string> tools, RobinhoodKit::RobinhoodReadFill::SymbolSource symbols);
    QCoro::Task<> loadFactReads();
    void storeRead(RobinhoodKit::RobinhoodReadRecord record);
    void removeReads(const std::string& key);
    void loadArchivedReads();
    const RobinhoodKit::RobinhoodTool* catalogueTool(const std::string& name) const;
    void resetSession();
    void scheduleRetry();
    void nextGeneration();

    void setState(RobinhoodConnectionState state);
    void setSignInError(std::optional<QString> text);
    void setSigningIn(bool signingIn);
    void setToolsError(std::optional<QString> text);
    void setTools(std::vector<RobinhoodKit::RobinhoodTool> tools);
    void setReadFacts(RobinhoodKit::RobinhoodReadFill::Facts facts);
    void setSelectedSymbol(std::optional<QString> symbol);

    OpenAPIRuntime::ClientTransport& m_transport;
    RobinhoodCredentialStore& m_credentials;
    Options m_options;
    const Clock::TimeSource* m_clock;

    RobinhoodConnectionState m_state;
    bool m_isSigningIn = false;
    std::optional<QString> m_signInError;
    std::optional<QString> m_toolsError;
    std::vector<RobinhoodKit::RobinhoodTool> m_tools;
    int m_catalogRevision = 0;
    std::vector<RobinhoodKit::RobinhoodReadRecord> m_reads;
    RobinhoodKit::RobinhoodReadFill::Facts m_readFacts;
    std::optional<QString> m_selectedSymbol;
    std::optional<QUuid> m_userID;
    std::optional<PendingSignIn> m_pending;
    std::optional<QString> m_accessToken;
    int m_generation = 0;
    Clock::Duration m_retryDelay;
    int m_refreshGeneration = -1;
    // The state of the sign-in whose return was taken last: the browser's
    // forward of that same return to the app's address is no expired link.
    QString m_takenSignInState;
    // The running interactive sign-in's stop and its browser's close.
    std::shared_ptr<Concurrency::CancellationSource> m_stopSignIn;
    std::function<void()> m_closeSignInBrowser;
    int m_runningExports = 0;

    std::unique_ptr<RobinhoodKit::RobinhoodAgentClient> m_agent;
    Concurrency::SerialExecutor m_grants;

    // Last members: cancelled first on destruction.
    Concurrency::SharedFuture<bool> m_refresh;
    Concurrency::TaskOwner m_retryTask;
};

} // namespace Corvak
