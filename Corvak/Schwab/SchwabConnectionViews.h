// The views of the Schwab connection, in plain Qt widgets (the design system
// restyles them later). They read the sign-in service's state, isSigningIn
// and signInError and redraw on its change signals; every action goes through
// the service (signIn, checkConnection, disconnect).
//
// - SchwabConnectionGate wraps a feature's content: with no service, a
//   `required` feature shows SchwabNotConfiguredView and a `liveDataOnly` one
//   its content alone; otherwise connected and unavailable show the content
//   under the banner, checking shows a progress line for `required`, and
//   reconnectRequired and notConnected show SchwabConnectView for `required`.
//   A `liveDataOnly` feature always shows its content under the banner.
// - SchwabConnectionBanner: the reconnect reminder (connected, reconnect-by
//   less than 48 hours away, also when past), the ended-connection notice,
//   the unavailable reason with Retry, or the connect invitation; nothing in
//   the other states.
// - SchwabConnectButton: the sign-in button, disabled with a busy bar while a
//   sign-in runs, a Cancel button meanwhile (the browser cannot report a
//   cancel), and the last error under it.
// - SchwabConnectionStatusView: "Schwab" with the state's status text and one
//   action; Disconnect asks for confirmation first.
#pragma once

#include "Corvak/Schwab/SchwabAuthService.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;

namespace Corvak {

enum class SchwabRequirement { required, liveDataOnly };

// "tomorrow", "in 3 days", "in 5 hours", "2 hours ago", "yesterday", "now".
QString relativeDatePhrase(Clock::Instant date, Clock::Instant now);

class SchwabConnectButton final : public QWidget {
    Q_OBJECT
public:
    SchwabConnectButton(SchwabAuthService* authService, QString title, WebAuthenticationSession* session,
                        QWidget* parent = nullptr);

    QPushButton* button() const { return m_button; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* errorLabel() const { return m_error; }
    QProgressBar* busyIndicator() const { return m_busy; }

private:
    void refresh();

    QPointer<SchwabAuthService> m_auth;
    WebAuthenticationSession* m_session;
    QString m_title;
    QPushButton* m_button;
    QProgressBar* m_busy;
    QPushButton* m_cancel;
    QLabel* m_error;
};

// "Schwab Isn't Set Up" with what the app's configuration lacks
// (schwabSetupText over the window's SchwabSetup), read again whenever the
// view is shown, moves to another parent or its window's setup changes.
class SchwabNotConfiguredView final : public QWidget {
    Q_OBJECT
public:
    explicit SchwabNotConfiguredView(QWidget* parent = nullptr);

    QString descriptionText() const;

protected:
    bool event(QEvent* event) override;

private:
    void refresh();

    QLabel* m_description;
};

class SchwabConnectView final : public QWidget {
    Q_OBJECT
public:
    SchwabConnectView(SchwabAuthService* authService, QString featureName, WebAuthenticationSession* session,
                      QWidget* parent = nullptr);

    QString titleText() const;
    QString descriptionText() const;
    QString buttonTitle() const;

private:
    void refresh();

    QPointer<SchwabAuthService> m_auth;
    QString m_featureName;
    WebAuthenticationSession* m_session;
    QLabel* m_title;
    QLabel* m_description;
    QVBoxLayout* m_buttonSlot;
    SchwabConnectButton* m_button = nullptr;
    QString m_buttonTitle;
};

class SchwabConnectionBanner final : public QWidget {
    Q_OBJECT
public:
    SchwabConnectionBanner(SchwabAuthService* authService, QString featureName, WebAuthenticationSession* session,
                           const Clock::TimeSource* clock = nullptr, QWidget* parent = nullptr);

    // Empty when the banner shows nothing.
    QString text() const;
    // "Reconnect", "Sign In Again", "Retry", "Connect" or empty.
    QString controlTitle() const;
    QPushButton* retryButton() const { return m_retry; }
    // Re-reads the state (the reminder row depends on the time, too).
    void refresh();

private:
    QPointer<SchwabAuthService> m_auth;
    QString m_featureName;
    WebAuthenticationSession* m_session;
    const Clock::TimeSource* m_clock;
    QLabel* m_symbol;
    QLabel* m_text;
    QVBoxLayout* m_controlSlot;
    QPushButton* m_retry;
    SchwabConnectButton* m_connect = nullptr;
    QString m_controlTitle;
};

class SchwabConnectionGate final : public QWidget {
    Q_OBJECT
public:
    enum class Showing { content, contentWithBanner, connectView, progress, notConfigured };

    // The content is adopted (reparented to the gate).
    SchwabConnectionGate(QString featureName, SchwabRequirement requirement, QWidget* content,
                         SchwabAuthService* authService, WebAuthenticationSession* session,
                         const Clock::TimeSource* clock = nullptr, QWidget* parent = nullptr);

    Showing showing() const { return m_showing; }
    SchwabConnectionBanner* banner() const { return m_banner; }
    QWidget* content() const { return m_content; }

private:
    void refresh();

    QString m_featureName;
    SchwabRequirement m_requirement;
    QPointer<SchwabAuthService> m_auth;
    bool m_hasService;
    QWidget* m_content;
    QStackedLayout* m_stack;
    QWidget* m_contentPage;
    SchwabConnectionBanner* m_banner = nullptr;
    SchwabConnectView* m_connectView = nullptr;
    QWidget* m_progress;
    SchwabNotConfiguredView* m_notConfigured = nullptr;
    Showing m_showing = Showing::content;
};

class SchwabConnectionStatusView final : public QWidget {
    Q_OBJECT
public:
    SchwabConnectionStatusView(SchwabAuthService* authService, WebAuthenticationSession* session,
                               const Clock::TimeSource* clock = nullptr, QWidget* parent = nullptr);

    QString statusText() const;
    // "Disconnect", "Retry" or "Connect".
    QString actionTitle() const;
    // What the section under the status last failed to load from Schwab
    // (empty when nothing failed): a sign-in that is still good does not
    // make the line read "Connected" over accounts that did not load.
    void setLoadFailure(const QString& failure);
    QPushButton* actionButton() const { return m_action; }
    bool isConfirmingDisconnect() const { return m_confirming; }
    // Shows the confirmation; `confirm` decides it in tests, the dialog otherwise.
    void requestDisconnect(std::function<bool()> confirm = {});

private:
    void refresh();

    QPointer<SchwabAuthService> m_auth;
    WebAuthenticationSession* m_session;
    const Clock::TimeSource* m_clock;
    QLabel* m_symbol;
    QLabel* m_status;
    QPushButton* m_action;
    SchwabConnectButton* m_connect;
    QString m_loadFailure;
    bool m_confirming = false;
};

} // namespace Corvak
