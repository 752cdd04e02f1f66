// The state behind the Google account settings row: whether a Google account
// is connected (the Google sign-in has a current user), its e-mail as the
// token holder publishes it, a connection under way, and the error to show.
//
// Rules it keeps:
// - connectAccount() runs the Google connection of the social sign-in bridge
//   for the user; isConnecting is set before it starts and cleared on both
//   outcomes. Success reports statusChanged(true); a failure shows its
//   description in the error alert. Either way connectFinished() carries the
//   outcome: the Google account's e-mail ("Unknown" when it has none) or the
//   error. A second press while one runs does nothing.
// - disconnectAccount() first deletes the user's linked-account row on the
//   back end. Only when the back end has done so does it sign the Google client out,
//   clear the stored tokens and report statusChanged(false); when the back end
//   refuses, the account stays connected and the error is shown, so the user
//   is never told it is gone while the profile still holds its tokens.
// - Work still running when the object goes away is cancelled: it reports
//   nothing afterwards.
//
// Main thread.
#pragma once

#include "PeloxAuth/AuthError.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUuid>

#include <functional>

namespace OAuth {
class GoogleSignIn;
}

namespace PeloxAuth {
class GoogleTokenManager;
class SocialAuthService;
class UserLinkingService;
} // namespace PeloxAuth

namespace PeloxAuthChrome {

class GoogleAccountConnection : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY changed)
    Q_PROPERTY(bool isConnecting READ isConnecting NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(bool showError READ showError NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
public:
    GoogleAccountConnection(QUuid userId, PeloxAuth::SocialAuthService& social, PeloxAuth::GoogleTokenManager& tokens,
                            PeloxAuth::UserLinkingService& linking, OAuth::GoogleSignIn& google,
                            QObject* parent = nullptr);
    ~GoogleAccountConnection() override;

    bool isConnected() const;
    bool isConnecting() const { return m_isConnecting; }
    // Empty when the token holder has no e-mail.
    QString email() const;
    bool showError() const { return m_showError; }
    const QString& errorMessage() const { return m_errorMessage; }

    void connectAccount();
    void disconnectAccount();
    // The alert's "OK": hides the error.
    void dismissError();

    using ConnectionObserver = std::function<void(const PeloxAuth::Outcome<QString>&)>;
    // Hears the outcome of each connection until `context` is gone.
    void observeConnections(QObject* context, ConnectionObserver observer);

signals:
    void changed();
    // True after a successful connection, false after a completed disconnection.
    void statusChanged(bool connected);

private:
    void fail(const QString& message);
    void report(const PeloxAuth::Outcome<QString>& outcome);

    QUuid m_userId;
    PeloxAuth::SocialAuthService& m_social;
    PeloxAuth::GoogleTokenManager& m_tokens;
    PeloxAuth::UserLinkingService& m_linking;
    OAuth::GoogleSignIn& m_google;
    bool m_isConnecting = false;
    bool m_showError = false;
    QString m_errorMessage;
    QList<QPair<QPointer<QObject>, ConnectionObserver>> m_observers;
    Concurrency::TaskOwner m_work; // last member: destroyed (and cancelled) first
};

} // namespace PeloxAuthChrome
