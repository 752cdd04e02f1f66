/*
 * Links and unlinks a user's Google account and tells the interface how it went. connectAccount()
 * and disconnectAccount() run as coroutines in the one task owner, m_work, and after each await
 * they check the token and a weak pointer before touching the object. State changes are announced
 * by signals, and the outcome of a connection also goes to the registered observers through
 * report(). Failures of either operation pass through fail(), which keeps the message for display.
 */
#include "PeloxAuthChrome/GoogleAccountConnection.h"

#include "PeloxAuth/GoogleTokenManager.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuth/UserLinkingService.h"
#include "platform/OAuth/GoogleSignIn.h"

#include <QPointer>

namespace PeloxAuthChrome {

GoogleAccountConnection::GoogleAccountConnection(QUuid userId, PeloxAuth::SocialAuthService& social,
                                                 PeloxAuth::GoogleTokenManager& tokens,
                                                 PeloxAuth::UserLinkingService& linking, OAuth::GoogleSignIn& google,
                                                 QObject* parent)
    : QObject(parent), m_userId(userId), m_social(social), m_tokens(tokens), m_linking(linking), m_google(google) {
    connect(&m_google, &OAuth::GoogleSignIn::currentUserChanged, this, &GoogleAccountConnection::changed);
    connect(&m_tokens, &PeloxAuth::GoogleTokenManager::emailChanged, this, &GoogleAccountConnection::changed);
}

GoogleAccountConnection::~GoogleAccountConnection() = default;

// Follows the Google sign-in's current user, not the link stored for m_userId.
bool GoogleAccountConnection::isConnected() const {
    return m_google.currentUser().has_value();
}

QString GoogleAccountConnection::email() const {
    return m_tokens.email().value_or(QString());
}

void GoogleAccountConnection::connectAccount() {
    if (m_isConnecting) {
        return;
    }
    // Set before the signal, so listeners already see the connection as busy and a repeated call
    // returns early.
    m_isConnecting = true;
    emit changed();
    m_work.start([self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto connected = co_await self->m_social.connectGoogleAccount(self->m_userId);
        if (token.isCancelled() || !self) {
            co_return;
        }
        // Cleared ahead of the signals and the report, so whoever is told finds the connection
        // finished.
        self->m_isConnecting = false;
        if (connected) {
            emit self->changed();
            emit self->statusChanged(true);
            // A slot run by the signals may have deleted this object, so the pointer is checked
            // again before reporting.
            if (self) {
                // A missing e-mail and an empty one are treated alike.
                const bool hasEmail = connected->email && !connected->email->isEmpty();
                self->report(hasEmail ? *connected->email : QStringLiteral("Unknown"));
            }
        } else {
            // The error is recorded before observers are told, so they can rely on it being in
            // place.
            self->fail(connected.error().description());
            if (self) {
                self->report(tl::unexpected(connected.error()));
            }
        }
    });
}

void GoogleAccountConnection::disconnectAccount() {
    if (m_isConnecting) {
        return;
    }
    m_work.start([self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto unlinked = co_await self->m_linking.unlinkGoogleAccount(self->m_userId);
        if (token.isCancelled() || !self) {
            co_return;
        }
        // Unlinking comes first: if it fails, the Google sign-in and the tokens are left as they
        // were.
        if (!unlinked) {
            self->fail(unlinked.error().description());
            co_return;
        }
        co_await self->m_google.signOut();
        if (token.isCancelled() || !self) {
            co_return;
        }
        co_await self->m_tokens.clearTokens();
        if (token.isCancelled() || !self) {
            co_return;
        }
        emit self->changed();
        emit self->statusChanged(false);
    });
}

void GoogleAccountConnection::dismissError() {
    if (m_showError) {
        // Only the flag is lowered; the message itself stays in m_errorMessage.
        m_showError = false;
        emit changed();
    }
}

// The observer is called for as long as its context lives; a null context means it is never
// called.
void GoogleAccountConnection::observeConnections(QObject* context, ConnectionObserver observer) {
    m_observers.append({QPointer(context), std::move(observer)});
}

void GoogleAccountConnection::report(const PeloxAuth::Outcome<QString>& outcome) {
    // An observer may add others or go away while it is told; tell a copy.
    const auto observers = m_observers;
    for (const auto& [context, observer] : observers) {
        // Checked for each entry during the loop, because an earlier observer may have destroyed a
        // later one's context.
        if (context && observer) {
            observer(outcome);
        }
    }
    // Entries whose context is gone are dropped here, after a report, and not at the moment the
    // context dies.
    m_observers.removeIf([](const auto& entry) { return entry.first.isNull(); });
}

void GoogleAccountConnection::fail(const QString& message) {
    m_errorMessage = message;
    m_showError = true;
    emit changed();
}

} // namespace PeloxAuthChrome

#include "moc_GoogleAccountConnection.cpp"
