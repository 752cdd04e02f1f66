// The views between having no Robinhood connection and the workspace.
// RobinhoodConnectButton runs the browser sign-in (a spinner with Cancel
// beside it while it runs, the last failure under it); RobinhoodConnectView explains the connection or
// asks to sign in again; RobinhoodConnectionScreen picks the workspace, the
// unavailable panel with "Retry", the connection check or the connect view by
// the service's state; RobinhoodConnectionStatusView is the compact status row
// with one action and a confirmation before it disconnects.
//
// None keeps data beyond a confirmation dialog: each is a function of the
// service's state, isSigningIn and signInError, rebuilt when they change.
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include "platform/Clock/TimeSource.h"

#include <QPointer>
#include <QWidget>

#include <functional>

#include <QCoro/QCoroTask>

class QLabel;
class QMessageBox;
class QPushButton;
class QProgressBar;
class QVBoxLayout;

namespace Corvak {

class RobinhoodAuthService;

using RobinhoodSignIn = std::function<QCoro::Task<>(RobinhoodAuthService&)>;

class RobinhoodConnectButton final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    RobinhoodConnectButton(RobinhoodAuthService& service, QString title, RobinhoodSignIn signIn, QWidget* parent = nullptr);

    void signIn();
    void themeDidChange() override;

private:
    void refresh();

    QPointer<RobinhoodAuthService> m_service;
    QString m_title;
    RobinhoodSignIn m_signIn;
    QPushButton* m_button = nullptr;
    QProgressBar* m_busy = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_error = nullptr;
};

class RobinhoodConnectionScreen final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    enum class Showing { workspace, unavailable, checking, connect };

    RobinhoodConnectionScreen(RobinhoodAuthService& service, RobinhoodSignIn signIn, const Clock::TimeSource& clock, QWidget* parent = nullptr);

    Showing showing() const { return m_showing; }
    QWidget* content() const { return m_content; }
    void themeDidChange() override;

private:
    void rebuild();

    QPointer<RobinhoodAuthService> m_service;
    RobinhoodSignIn m_signIn;
    const Clock::TimeSource& m_clock;
    Showing m_showing = Showing::checking;
    QVBoxLayout* m_column = nullptr;
    QPointer<QWidget> m_content;
};

class RobinhoodConnectionStatusView final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    RobinhoodConnectionStatusView(RobinhoodAuthService& service, RobinhoodSignIn signIn, QWidget* parent = nullptr);

    QString statusLine() const;
    void askToDisconnect();
    void themeDidChange() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void arrange();

    QPointer<RobinhoodAuthService> m_service;
    RobinhoodSignIn m_signIn;
    QVBoxLayout* m_column = nullptr;
    QPointer<QWidget> m_content;
    QWidget* m_label = nullptr;
    QWidget* m_action = nullptr;
    QPointer<QMessageBox> m_confirmation;
};

// An empty-state panel: a symbol, a title, a description and an optional action.
QWidget* robinhoodEmptyState(const QString& symbol, const QString& title, const QString& description, QWidget* action,
                             const PeloxComponents::ResolvedTheme& theme, QWidget* parent);

} // namespace Corvak
