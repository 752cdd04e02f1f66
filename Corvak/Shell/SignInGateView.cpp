#include "Corvak/Shell/SignInGateView.h"

#include "Corvak/Account/BackendSession.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/DeactivatedAccountView.h"
#include "Corvak/Shell/WindowRoot.h"
#include "PeloxAuthChrome/OfflineStatusBanner.h"
#include "PeloxAuthChrome/OfflineUnauthenticatedView.h"
#include "PeloxAuth/ReachabilityMonitor.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuthScreens/AuthGateView.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthScreens/SetNewPasswordView.h"
#include "PeloxAuthScreens/SignInPortal.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace Corvak {

SignInGateView::SignInGateView(CorvakApp& app, QString windowID, std::function<void()> openWhatsNew, QWidget* parent)
    : QWidget(parent), m_app(app), m_session(*app.backend()->session), m_windowID(std::move(windowID)),
      m_openWhatsNew(std::move(openWhatsNew)),
      m_access([this] { return m_app.adminAccess().access(m_session.currentUserID()); }),
      m_adminCheck(app.adminAccess(), app.backend()->isSuperAdmin), m_profile(app.backend()->loadProfile),
      m_checksAccounts(static_cast<bool>(app.backend()->isDeactivated)),
      m_accountCheck([self = QPointer(this), check = app.backend()->isDeactivated,
                      clock = app.backend()->clock ? app.backend()->clock : &Clock::SystemClock::shared()](
                         std::optional<QUuid> userID, Concurrency::CancellationToken token) -> QCoro::Task<> {
          if (!userID || !check) {
              co_return;
          }
          // Asked at the sign-in, then again while the user stays signed in:
          // an account deactivated meanwhile is told so within the interval.
          for (bool first = true;; first = false) {
              const bool deactivated = co_await check(*userID);
              if (token.isCancelled() || !self) {
                  co_return;
              }
              if (first || deactivated) {
                  self->accountChecked(*userID, deactivated);
              }
              if (deactivated) {
                  co_return;
              }
              const bool waited = co_await Concurrency::sleep(*clock, BackendServices::accountRecheckInterval, token);
              if (!waited || token.isCancelled() || !self) {
                  co_return;
              }
          }
      }) {
    setObjectName(QStringLiteral("signInGate"));
    m_stack = new QStackedLayout(this);

    m_loading = new QWidget(this);
    auto* loadingLayout = new QVBoxLayout(m_loading);
    auto* progress = new QProgressBar(m_loading);
    progress->setRange(0, 0);
    progress->setMaximumWidth(240);
    loadingLayout->addWidget(progress, 0, Qt::AlignCenter);
    m_stack->addWidget(m_loading);

    m_form = new QWidget(this);
    m_form->setObjectName(QStringLiteral("signInForm"));
    m_stack->addWidget(m_form);
    // With the auth package's session owner the sign-in screens stand here;
    // any other session owner gets the minimal e-mail and password form.
    if (auto* backend = dynamic_cast<BackendSession*>(&m_session)) {
        m_auth = &backend->authManager();
        auto* layout = new QVBoxLayout(m_form);
        layout->setContentsMargins(0, 0, 0, 0);
        // The demonstration's user has a password made for the run and shown
        // nowhere: after a sign-out the gate offers the way back in.
        if (m_app.isDemo() && m_app.signInDemoUser()) {
            auto* again = new QPushButton(QStringLiteral("Sign in as the demo user"), m_form);
            again->setObjectName(QStringLiteral("signInAsDemoUser"));
            connect(again, &QPushButton::clicked, this, [this] { m_app.signInDemoUser()(); });
            layout->addWidget(again, 0, Qt::AlignHCenter);
        }
        connect(m_auth, &PeloxAuth::SupabaseAuthManager::isPasswordRecoveryChanged, this, &SignInGateView::showContent);
        m_reachability = &PeloxAuth::ReachabilityMonitor::shared();
        connect(m_reachability, &PeloxAuth::ReachabilityMonitor::isOnlineChanged, this, &SignInGateView::showContent);
        m_offlineBanner = new PeloxAuthChrome::OfflineStatusBanner(
            QString::fromUtf8(PeloxAuth::AuthGateView::defaultOfflineBannerMessage), this);
        m_offlineBanner->hide();
    } else {
        buildMinimalForm();
    }

    connect(&m_session, &SessionOwner::changed, this, &SignInGateView::sessionChanged);
    connect(&app.adminAccess(), &AdminAccessModel::answerChanged, &m_access, &AdminAccessValue::refresh);
    // The reactions also run once with the initial session.
    sessionChanged();
}

void SignInGateView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeOfflineBanner();
}

void SignInGateView::placeOfflineBanner() {
    if (!m_offlineBanner) {
        return;
    }
    const QSize size = m_offlineBanner->sizeHint().boundedTo(QSize(width(), m_offlineBanner->sizeHint().height()));
    m_offlineBanner->setGeometry((width() - size.width()) / 2, 0, size.width(), size.height());
    m_offlineBanner->raise();
}

void SignInGateView::showOfflineScreen() {
    // Each "Check Connection" builds the screen afresh and asks the monitor
    // again; the form comes back when the monitor reports the network.
    if (m_offline) {
        m_stack->removeWidget(m_offline);
        m_offline->deleteLater();
    }
    auto* offline = new PeloxAuthChrome::OfflineUnauthenticatedView(
        [this] {
            showOfflineScreen();
            if (m_reachability) {
                m_reachability->checkAgain();
            }
        },
        this);
    m_offline = offline;
    m_stack->addWidget(offline);
    m_stack->setCurrentWidget(offline);
}

void SignInGateView::buildMinimalForm() {
    auto* outer = new QVBoxLayout(m_form);
    outer->addStretch();
    auto* column = new QWidget(m_form);
    column->setMaximumWidth(480);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(24, 24, 24, 24);
    columnLayout->setSpacing(20);
    auto* title = new QLabel(QStringLiteral("Corvak"), column);
    auto font = title->font();
    font.setPointSizeF(font.pointSizeF() * 2.2);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    columnLayout->addWidget(title);
    auto* fields = new QFormLayout;
    m_email = new QLineEdit(column);
    m_email->setObjectName(QStringLiteral("email"));
    m_email->setPlaceholderText(QStringLiteral("you@example.com"));
    m_password = new QLineEdit(column);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    fields->addRow(QStringLiteral("E-mail"), m_email);
    fields->addRow(QStringLiteral("Password"), m_password);
    columnLayout->addLayout(fields);
    m_error = new QLabel(column);
    m_error->setObjectName(QStringLiteral("signInError"));
    m_error->setWordWrap(true);
    columnLayout->addWidget(m_error);
    m_signIn = new QPushButton(QStringLiteral("Sign In"), column);
    m_signIn->setObjectName(QStringLiteral("signIn"));
    m_signIn->setDefault(true);
    columnLayout->addWidget(m_signIn);
    outer->addWidget(column, 0, Qt::AlignHCenter);
    outer->addStretch();

    const auto updateButton = [this] {
        m_signIn->setEnabled(!m_email->text().trimmed().isEmpty() && !m_password->text().isEmpty() &&
                             !m_session.isLoading());
    };
    connect(&m_session, &SessionOwner::changed, this, updateButton);
    connect(m_email, &QLineEdit::textChanged, this, updateButton);
    connect(m_password, &QLineEdit::textChanged, this, updateButton);
    connect(m_signIn, &QPushButton::clicked, this, [this] {
        m_session.signIn(m_email->text().trimmed(), m_password->text());
        m_password->clear(); // the password is not kept in the form
    });
    connect(m_password, &QLineEdit::returnPressed, m_signIn, &QPushButton::click);
    updateButton();
}

bool SignInGateView::accountCleared() const {
    if (!m_checksAccounts) {
        return true;
    }
    const auto userID = m_session.currentUserID();
    return userID && m_account && m_account->userID == *userID && !m_account->deactivated;
}

void SignInGateView::accountChecked(QUuid userID, bool deactivated) {
    m_account = AccountAnswer{userID, deactivated};
    if (deactivated && m_session.currentUserID() == userID) {
        m_tellDeactivated = true;
        m_session.signOut();
    }
    sessionChanged();
}

void SignInGateView::showDeactivatedPage() {
    // The sign-in screens that led here are spent ("Welcome back!"); the way
    // back builds them afresh.
    if (m_portal) {
        m_portal->deleteLater();
        m_portal = nullptr;
    }
    if (!m_deactivated) {
        auto* page = new DeactivatedAccountView(this);
        connect(page, &DeactivatedAccountView::backToSignIn, this, [this] {
            m_tellDeactivated = false;
            if (m_deactivated) {
                m_stack->removeWidget(m_deactivated);
                m_deactivated->deleteLater();
                m_deactivated = nullptr;
            }
            showContent();
        });
        m_deactivated = page;
        m_stack->addWidget(page);
    }
    m_stack->setCurrentWidget(m_deactivated);
}

void SignInGateView::sessionChanged() {
    m_access.refresh();
    const auto userID = m_session.currentUserID();
    m_adminCheck.setUser(userID);
    m_profile.setUser(userID);
    // Every signed-in user is checked anew, so an account activated again
    // opens the window at its next sign-in.
    if (!m_session.isAuthenticated() || !userID) {
        m_account.reset();
    }
    m_accountCheck.setUser(m_session.isAuthenticated() ? userID : std::nullopt);
    const SessionHandOver::Key key{m_session.isAuthenticated() && !m_session.isLoading() && accountCleared(), userID};
    if (key != m_lastKey) {
        m_lastKey = key;
        m_app.sessionHandOver().handleSessionChange(key);
    }
    showContent();
}

void SignInGateView::showContent() {
    if (m_error) {
        m_error->setText(m_session.errorText());
    }
    const bool offline = m_reachability && !m_reachability->isOnline();
    if (m_offlineBanner) {
        m_offlineBanner->setVisible(offline && !m_session.isLoading() && m_session.isAuthenticated() &&
                                    accountCleared() && !(m_auth && m_auth->isPasswordRecovery()));
        placeOfflineBanner();
    }
    if (m_session.isLoading()) {
        m_stack->setCurrentWidget(m_loading);
        return;
    }
    // A followed reset link signs the user in as well; the new password comes first.
    if (m_auth && m_auth->isPasswordRecovery()) {
        if (!m_recovery) {
            m_recovery = new PeloxAuth::SetNewPasswordView(*m_auth, this);
            m_stack->addWidget(m_recovery);
        }
        m_stack->setCurrentWidget(m_recovery);
        return;
    }
    if (m_recovery) {
        m_stack->removeWidget(m_recovery);
        m_recovery->deleteLater();
    }
    if (m_session.isAuthenticated() && m_session.currentUserID() && !accountCleared()) {
        // Until the back end answers, nothing of the window shows; a
        // deactivated account waits here for its sign-out.
        if (m_account && m_account->userID == *m_session.currentUserID() && m_account->deactivated) {
            showDeactivatedPage();
        } else {
            m_stack->setCurrentWidget(m_loading);
        }
        return;
    }
    if (m_session.isAuthenticated() && m_session.currentUserID()) {
        m_tellDeactivated = false;
        if (m_deactivated) {
            m_stack->removeWidget(m_deactivated);
            m_deactivated->deleteLater();
            m_deactivated = nullptr;
        }
        if (!m_windowRoot) {
            m_windowRoot = new WindowRoot(&m_access, m_windowID, m_openWhatsNew, this);
            m_stack->addWidget(m_windowRoot);
        }
        // The next signed-out visit starts with fresh sign-in screens.
        if (m_portal) {
            m_portal->deleteLater();
            m_portal = nullptr;
        }
        m_stack->setCurrentWidget(m_windowRoot);
        return;
    }
    if (m_windowRoot) {
        m_stack->removeWidget(m_windowRoot);
        delete m_windowRoot; // resets the window's feature state
    }
    if (m_tellDeactivated) {
        showDeactivatedPage();
        return;
    }
    if (offline) {
        if (!m_offline || m_stack->currentWidget() != m_offline) {
            showOfflineScreen();
        }
        return;
    }
    if (m_offline) {
        m_stack->removeWidget(m_offline);
        m_offline->deleteLater();
        m_offline = nullptr;
    }
    if (m_auth && !m_portal) {
        // The social rows follow the configuration switches; their service is
        // built from the back end on the first press.
        auto* backend = dynamic_cast<BackendSession*>(&m_session);
        QPointer<BackendSession> weakBackend(backend);
        m_portal = new PeloxAuth::SignInPortal(*m_auth, &backend->profileService(),
                                               PeloxAuth::SocialSwitches::from(backend->appConfig()),
                                               [weakBackend]() -> std::unique_ptr<PeloxAuth::SocialAuthService> {
                                                   return weakBackend ? weakBackend->makeSocialAuth() : nullptr;
                                               },
                                               m_form);
        m_form->layout()->addWidget(m_portal);
    }
    m_stack->setCurrentWidget(m_form);
}

} // namespace Corvak

#include "moc_SignInGateView.cpp"
