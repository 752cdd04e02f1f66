// The application-level handler of "corvak" URLs: it recognises the three
// sign-in callbacks and hands each to the service that waits for it. Open-section
// links (host "open") are not handled here; each window root opens them.
//
// Routing table, first match wins, every comparison exact and case-sensitive:
//   0. scheme absent or not "corvak"                      -> ignored
//   1. host "auth-callback"                               -> back-end session owner
//   2. redirect URL configured and the URL begins with it  -> back-end session owner
//   3. host "schwab" and path "/callback"                  -> Schwab sign-in
//   4. host "robinhood" and path "/callback"               -> Robinhood sign-in
//   5. anything else                                       -> ignored
//
// Callback URLs carry codes and tokens: the router never logs a query, a
// fragment or user info. Targets are looked up when a URL arrives; a missing
// target drops the callback.
//
// A target that is a QObject is watched: once it is destroyed it counts as
// missing, and work the router started for it (the Schwab sign-in awaits the
// code exchange) never touches it after it is gone. A target that is not a
// QObject must be cleared by whoever registered it before it goes. Main
// thread.
#pragma once

#include "Corvak/Routing/CallbackTargets.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace Corvak {

class UrlRouter : public QObject {
    Q_OBJECT
public:
    enum class Route { ignored, authCallback, schwabCallback, robinhoodCallback };

    // The Schwab message for a callback that arrives with no sign-in pending.
    static constexpr const char* expiredSchwabLinkMessage =
        "That Schwab sign-in link has expired. Use Connect Schwab in Corvak to sign in.";

    explicit UrlRouter(QObject* parent = nullptr);

    static Route route(const QUrl& url, const QString& redirectURL);
    // The URL without query, fragment or user info: the only form that is logged.
    static QString redactedForLog(const QUrl& url);

    // The back end's authentication redirect URL (empty: none configured).
    void setRedirectURL(const QString& redirectURL) { m_redirectURL = redirectURL; }
    QString redirectURL() const { return m_redirectURL; }

    // The targets are not owned (see above for their lifetime).
    void setAuthCallbackTarget(AuthCallbackTarget* target) { m_auth = Target<AuthCallbackTarget>(target); }
    void setSchwabSignInTarget(SchwabSignInTarget* target) { m_schwab = Target<SchwabSignInTarget>(target); }
    void setRobinhoodRedirectTarget(RobinhoodRedirectTarget* target) {
        m_robinhood = Target<RobinhoodRedirectTarget>(target);
    }

    // Decides the route and starts the target's work; returns at once.
    Route handleOpenURL(const QUrl& url);

    // A registered target and, when it is a QObject, the guard that tells
    // whether it still exists.
    template <typename T>
    struct Target {
        Target() = default;
        explicit Target(T* target) : pointer(target), guard(dynamic_cast<QObject*>(target)), watched(guard) {}

        // The target, or null when none is registered or it has been destroyed.
        T* get() const { return watched && guard.isNull() ? nullptr : pointer; }

        T* pointer = nullptr;
        QPointer<QObject> guard;
        bool watched = false;
    };

private:
    QString m_redirectURL;
    Target<AuthCallbackTarget> m_auth;
    Target<SchwabSignInTarget> m_schwab;
    Target<RobinhoodRedirectTarget> m_robinhood;
};

} // namespace Corvak
