/*
 * Sorts a "corvak" link by its address and hands it to the matching registered sign-in target.
 * handleOpenURL() asks route() for the decision, logs the redacted link and starts a coroutine it
 * does not wait for, so it can return while the exchange is still running. A callback without a
 * registered target is logged and goes no further.
 */
#include "Corvak/Routing/UrlRouter.h"

#include "Corvak/DebugLog/DebugLogManager.h"

namespace Corvak {

namespace {

// The target may be destroyed while the exchange runs: after the await it is
// reached only through the guard.
QCoro::Task<> completeSchwabSignIn(UrlRouter::Target<SchwabSignInTarget> target, QUrl url) {
    auto* signIn = target.get();
    if (signIn == nullptr) {
        co_return;
    }
    // Without a pending state there is nothing to check the callback against, so the link counts
    // as expired and no exchange starts.
    const auto state = signIn->pendingOAuthState();
    if (!state) {
        signIn->setSignInError(QString::fromUtf8(UrlRouter::expiredSchwabLinkMessage));
        co_return;
    }
    const auto failure = co_await signIn->completeSignIn(url, *state);
    auto* after = target.get();
    if (failure && after != nullptr) {
        after->setSignInError(*failure);
    }
}

QCoro::Task<> passAuthCallback(AuthCallbackTarget* target, QUrl url) {
    co_await target->handleAuthCallback(url);
}

} // namespace

UrlRouter::UrlRouter(QObject* parent) : QObject(parent) {}

UrlRouter::Route UrlRouter::route(const QUrl& url, const QString& redirectURL) {
    if (url.scheme() != QLatin1String("corvak")) {
        return Route::ignored;
    }
    if (url.host() == QLatin1String("auth-callback")) {
        return Route::authCallback;
    }
    // Every string starts with an empty one, so without the empty check each "corvak" link would
    // become an authentication callback. Matching the prefix lets a callback carry a query after
    // the redirect address.
    if (!redirectURL.isEmpty() && url.toString(QUrl::FullyEncoded).startsWith(redirectURL)) {
        return Route::authCallback;
    }
    if (url.host() == QLatin1String("schwab") && url.path() == QLatin1String("/callback")) {
        return Route::schwabCallback;
    }
    if (url.host() == QLatin1String("robinhood") && url.path() == QLatin1String("/callback")) {
        return Route::robinhoodCallback;
    }
    return Route::ignored;
}

QString UrlRouter::redactedForLog(const QUrl& url) {
    // Query, fragment and user info can carry codes or tokens; scheme, host and path stay to show
    // which callback came.
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

UrlRouter::Route UrlRouter::handleOpenURL(const QUrl& url) {
    const auto decided = route(url, m_redirectURL);
    auto& log = DebugLogManager::shared();
    switch (decided) {
    case Route::ignored:
        break;
    case Route::authCallback:
        log.info(QStringLiteral("Sign-in callback %1").arg(redactedForLog(url)), QStringLiteral("Router"));
        if (auto* target = m_auth.get()) {
            // The coroutine starts at once and goes on after `running` is destroyed, with its own
            // copy of the URL.
            auto running = passAuthCallback(target, url);
        }
        break;
    case Route::schwabCallback:
        log.info(QStringLiteral("Schwab callback %1").arg(redactedForLog(url)), QStringLiteral("Router"));
        if (m_schwab.get() != nullptr) {
            auto running = completeSchwabSignIn(m_schwab, url);
        }
        break;
    case Route::robinhoodCallback:
        log.info(QStringLiteral("Robinhood callback %1").arg(redactedForLog(url)), QStringLiteral("Router"));
        if (auto* target = m_robinhood.get()) {
            auto running = target->handleRedirect(url);
        }
        break;
    }
    return decided;
}

} // namespace Corvak

#include "moc_UrlRouter.cpp"
