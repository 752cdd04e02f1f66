// The services that wait for sign-in callbacks of the "corvak" scheme. Each is
// implemented by its service when that service exists (the back-end session
// owner, the Schwab sign-in, the Robinhood sign-in) and registered with the
// UrlRouter; until then no target is registered and the callback is dropped.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>

namespace Corvak {

// The back-end session owner: exchanges an authentication callback for a
// session; the result tells whether it succeeded.
class AuthCallbackTarget {
public:
    virtual ~AuthCallbackTarget() = default;
    virtual QCoro::Task<bool> handleAuthCallback(QUrl url) = 0;
};

// The Schwab sign-in: a callback completes the sign-in started in the browser.
class SchwabSignInTarget {
public:
    virtual ~SchwabSignInTarget() = default;
    // The state value of a sign-in started in this run and not yet completed.
    virtual std::optional<QString> pendingOAuthState() const = 0;
    // Validates the callback against the state and exchanges the code; the
    // error is the user's sentence.
    virtual QCoro::Task<std::optional<QString>> completeSignIn(QUrl url, QString state) = 0;
    virtual void setSignInError(const QString& text) = 0;
};

// The Robinhood sign-in: completes a pending sign-in from its redirect, and
// reports an expired link itself when none is pending.
class RobinhoodRedirectTarget {
public:
    virtual ~RobinhoodRedirectTarget() = default;
    virtual QCoro::Task<> handleRedirect(QUrl url) = 0;
};

} // namespace Corvak
