/*
 * Mirrors the current user of the Google sign-in into m_state and runs the account operations as
 * coroutines. Changes arrive by two ways, the sign-in's currentUserChanged signal through follow()
 * and the operations' own results, and both end in setState(), which alone emits stateChanged().
 * The operations owned by m_work can outlive a suspension in which the model is destroyed, so they
 * hold it by QPointer and check that before using it again. The two token coroutines are awaited
 * by the caller instead and return their errors.
 */
#include "PeloxAuthChrome/GoogleAuthViewModel.h"

#include "platform/OAuth/FormPost.h"

#include <QNetworkAccessManager>
#include <QPointer>

namespace PeloxAuthChrome {

namespace {

// disconnect() hands this to the revocation request, and its local sign-out waits until that
// request is over.
constexpr std::chrono::seconds revocationTimeout{15};

} // namespace

// Only refreshFailed uses the message: with "timeout" it reads "Failed to refresh Google token:
// timeout". A google error without a cause gives an empty string.
QString GoogleAuthError::description() const {
    switch (kind) {
    case Kind::refreshFailed:
        return QObject::tr("Failed to refresh Google token: ") + message;
    case Kind::notSignedIn:
        return QObject::tr("Not signed in to Google. Please sign in first.");
    case Kind::noAccessToken:
        return QObject::tr("No Google access token available");
    case Kind::google:
        return cause ? cause->description() : QString();
    }
    return {};
}

bool GoogleAuthViewModel::State::operator==(const State& other) const {
    if (m_user.has_value() != other.m_user.has_value()) {
        return false;
    }
    // An empty id is an absent one: two absent ids are equal, and an absent
    // one never equals a present one.
    return !m_user || m_user->userId == other.m_user->userId;
}

// An empty window check is replaced by the application-wide one, so signIn() can call m_hasWindow
// without testing it. The state starts from the user the sign-in already has, since the signal
// connected below reports only later changes.
GoogleAuthViewModel::GoogleAuthViewModel(OAuth::GoogleSignIn& google, QStringList scopes,
                                         QNetworkAccessManager& network, QUrl revocationEndpoint,
                                         PeloxAuth::WindowCheck hasWindow, QObject* parent)
    : QObject(parent), m_google(google), m_scopes(std::move(scopes)), m_network(network),
      m_revocationEndpoint(std::move(revocationEndpoint)),
      m_hasWindow(hasWindow ? std::move(hasWindow) : PeloxAuth::WindowCheck(&PeloxAuth::hasApplicationWindow)),
      m_state(google.currentUser() ? State::signedIn(*google.currentUser()) : State::signedOut()) {
    connect(&m_google, &OAuth::GoogleSignIn::currentUserChanged, this, &GoogleAuthViewModel::follow);
}

GoogleAuthViewModel::~GoogleAuthViewModel() = default;

// Four paths contain "gmail", two "calendar" and one "contacts", the words the access checks below
// look for in the granted scopes.
QStringList GoogleAuthViewModel::scopePaths() {
    return {QStringLiteral("/auth/gmail.readonly"),    QStringLiteral("/auth/gmail.modify"),
            QStringLiteral("/auth/gmail.compose"),     QStringLiteral("/auth/gmail.labels"),
            QStringLiteral("/auth/calendar.readonly"), QStringLiteral("/auth/calendar.events"),
            QStringLiteral("/auth/contacts.readonly")};
}

// Keeps scheme, host and port and replaces the rest: path "/token" with query "a=1" becomes
// "/revoke" with no query.
QUrl GoogleAuthViewModel::revocationEndpointFor(const QUrl& tokenEndpoint) {
    QUrl url = tokenEndpoint;
    url.setPath(QStringLiteral("/revoke"));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

void GoogleAuthViewModel::setState(State state) {
    // Compared before the move, as afterwards the two would no longer be old and new. The new
    // value is stored even when equal: the same account may come with a fresh token, which is kept
    // without a signal.
    const bool changed = !(state == m_state);
    m_state = std::move(state);
    if (changed) {
        emit stateChanged();
    }
}

void GoogleAuthViewModel::follow() {
    const auto& user = m_google.currentUser();
    setState(user ? State::signedIn(*user) : State::signedOut());
}

std::optional<QString> GoogleAuthViewModel::accessToken() const {
    if (!m_state.isSignedIn()) {
        return std::nullopt;
    }
    // As the sign-in holds it now: a refresh replaces the token in place.
    const auto& held = m_google.currentUser();
    // If the state holds account A with an old token and the sign-in holds A with a new one, the
    // new one is returned. If the sign-in holds another account or none, the state's own copy is
    // used, so a token never comes from a different account than the state shows.
    const auto& user = held && held->userId == m_state.user()->userId ? held : m_state.user();
    if (user->accessToken.isEmpty()) {
        return std::nullopt;
    }
    return user->accessToken;
}

std::optional<QString> GoogleAuthViewModel::userEmail() const {
    const auto& user = m_state.user();
    return user ? user->email : std::nullopt;
}

QStringList GoogleAuthViewModel::grantedScopes() const {
    const auto& user = m_state.user();
    return user && user->grantedScopes ? *user->grantedScopes : QStringList();
}

// A substring match, and one scope is enough: "/auth/gmail.readonly" alone makes hasGmailAccess()
// true, though it does not allow composing. Signed out, the list is empty and the answer is false.
bool GoogleAuthViewModel::anyGrantedScopeContains(const QString& text) const {
    const QStringList granted = grantedScopes();
    return std::any_of(granted.begin(), granted.end(),
                       [&](const QString& scope) { return scope.contains(text, Qt::CaseSensitive); });
}

bool GoogleAuthViewModel::hasGmailAccess() const {
    return anyGrantedScopeContains(QStringLiteral("gmail"));
}

bool GoogleAuthViewModel::hasCalendarAccess() const {
    return anyGrantedScopeContains(QStringLiteral("calendar"));
}

bool GoogleAuthViewModel::hasContactsAccess() const {
    return anyGrantedScopeContains(QStringLiteral("contacts"));
}

void GoogleAuthViewModel::signIn() {
    if (!m_hasWindow()) {
        return;
    }
    m_work.start([self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const QStringList scopes = self->m_scopes;
        auto user = co_await self->m_google.signIn(std::nullopt, scopes, token);
        // The model may have been destroyed during the wait, so nothing of it may be touched
        // before this test.
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (user) {
            self->setState(State::signedIn(*user));
        }
    });
}

void GoogleAuthViewModel::signOut() {
    // Set before the coroutine starts, so views show the account gone without waiting for the
    // sign-in's own sign-out.
    setState(State::signedOut());
    m_work.start([self = QPointer(this)](Concurrency::CancellationToken) -> QCoro::Task<> {
        if (self) {
            co_await self->m_google.signOut();
        }
    });
}

void GoogleAuthViewModel::disconnect() {
    m_work.start([self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        // A copy, because the sign-in's current user can change while the request below is
        // awaited.
        const auto user = self->m_google.currentUser();
        if (user && self->m_revocationEndpoint.isValid()) {
            // With refresh token "r" and access token "a" this sends "r"; with an empty refresh
            // token it sends "a"; with both empty no request is made and only the sign-out runs.
            const QString grant = user->refreshToken.isEmpty() ? user->accessToken : user->refreshToken;
            if (!grant.isEmpty()) {
                const OAuth::FormFields fields{{QStringLiteral("token"), grant}};
                const QUrl endpoint = self->m_revocationEndpoint;
                // Whatever Google answers, the link is dropped here.
                auto revoked = co_await OAuth::postForm(self->m_network, endpoint, fields, revocationTimeout, token);
                static_cast<void>(revoked);
                if (token.isCancelled() || !self) {
                    co_return;
                }
            }
        }
        co_await self->m_google.signOut();
        if (token.isCancelled() || !self) {
            co_return;
        }
        // If the sign-out has already moved the state through follow(), this finds it equal and
        // emits nothing.
        self->setState(State::signedOut());
    });
}

void GoogleAuthViewModel::restorePreviousSignIn() {
    m_work.start([self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto restored = co_await self->m_google.restorePreviousSignIn();
        static_cast<void>(restored);
        if (token.isCancelled() || !self) {
            co_return;
        }
        // The result is dropped because the sign-in's current user tells the outcome: follow()
        // gives signed in or signed out accordingly.
        self->follow();
    });
}

bool GoogleAuthViewModel::handle(const QUrl&) const {
    return false;
}

QCoro::Task<GoogleAuthResult<void>> GoogleAuthViewModel::refreshTokensIfNeeded() {
    if (!m_state.isSignedIn()) {
        co_return tl::unexpected(GoogleAuthError::notSignedIn());
    }
    // After this wait only the local result is used, not the model, which may be gone by then.
    auto refreshed = co_await m_google.refreshTokensIfNeeded();
    if (!refreshed) {
        co_return tl::unexpected(GoogleAuthError::google(refreshed.error()));
    }
    co_return GoogleAuthResult<void>();
}

QCoro::Task<GoogleAuthResult<QString>> GoogleAuthViewModel::validAccessToken() {
    // Taken before the wait so that a model destroyed meanwhile is noticed; the caller then gets
    // notSignedIn instead of a read through a dead object. A refresh error is passed on first.
    QPointer self(this);
    auto refreshed = co_await refreshTokensIfNeeded();
    if (!refreshed) {
        co_return tl::unexpected(refreshed.error());
    }
    if (!self) {
        co_return tl::unexpected(GoogleAuthError::notSignedIn());
    }
    // The sign-in's user carries the refreshed token.
    const auto& user = m_google.currentUser();
    if (!user || user->accessToken.isEmpty()) {
        co_return tl::unexpected(GoogleAuthError::noAccessToken());
    }
    co_return user->accessToken;
}

} // namespace PeloxAuthChrome

#include "moc_GoogleAuthViewModel.cpp"
