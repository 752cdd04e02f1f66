#include "packages/PeloxAuthScreens/AuthGateView.h"

#include "packages/PeloxAuth/ReachabilityMonitor.h"
#include "packages/PeloxAuth/SupabaseAuthManager.h"
#include "packages/PeloxAuthScreens/AuthScreenParts.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxAuth {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

AuthGateView::AuthGateView(SupabaseAuthManager& auth, ReachabilityMonitor& reachability, bool showsOfflineChrome,
                           QString offlineBannerMessage, ContentFactory authenticated, ContentFactory unauthenticated,
                           ContentFactory passwordRecovery, QWidget* parent)
    : QWidget(parent), m_auth(auth), m_reachability(reachability), m_showsOfflineChrome(showsOfflineChrome),
      m_authenticated(std::move(authenticated)), m_unauthenticated(std::move(unauthenticated)),
      m_passwordRecovery(std::move(passwordRecovery)) {
    setObjectName(QStringLiteral("authGate"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_banner = new QLabel(QStringLiteral("⚠ ") + offlineBannerMessage, this);
    m_banner->setObjectName(QStringLiteral("auth.offlineBanner"));
    m_banner->setTextFormat(Qt::PlainText);
    m_banner->setAlignment(Qt::AlignCenter);
    m_banner->setContentsMargins(0, 8, 0, 4);
    m_banner->hide();
    m_layout->addWidget(m_banner);

    connect(&m_auth, &SupabaseAuthManager::isLoadingChanged, this, &AuthGateView::update);
    connect(&m_auth, &SupabaseAuthManager::isAuthenticatedChanged, this, &AuthGateView::update);
    connect(&m_auth, &SupabaseAuthManager::isPasswordRecoveryChanged, this, &AuthGateView::update);
    connect(&m_reachability, &ReachabilityMonitor::isOnlineChanged, this, &AuthGateView::update);
    update();
}

QWidget* AuthGateView::offlineBanner() const {
    return m_banner;
}

void AuthGateView::update() {
    const auto choice = chooseAuthGateContent({m_auth.isLoading(), m_auth.isPasswordRecovery(),
                                               m_auth.isAuthenticated(), m_showsOfflineChrome,
                                               m_reachability.isOnline()});
    m_banner->setVisible(choice.showsOfflineBanner);
    if (m_built && choice.content == m_choice.content) {
        if (choice != m_choice) {
            m_choice = choice;
            emit choiceChanged();
        }
        return;
    }
    m_built = true;
    m_choice = choice;
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->deleteLater();
        m_content->hide();
    }
    m_content = build(choice.content);
    m_layout->addWidget(m_content, 1);
    m_content->show();
    emit choiceChanged();
}

QWidget* AuthGateView::build(AuthGateContent content) {
    switch (content) {
    case AuthGateContent::loading: {
        auto* box = new QWidget(this);
        box->setObjectName(QStringLiteral("auth.loading"));
        auto* layout = new QVBoxLayout(box);
        auto* progress = new QProgressBar(box);
        progress->setRange(0, 0);
        progress->setMaximumWidth(200);
        layout->addWidget(progress, 0, Qt::AlignCenter);
        return box;
    }
    case AuthGateContent::passwordRecovery:
        if (m_passwordRecovery) {
            return m_passwordRecovery(this);
        }
        return new QWidget(this);
    case AuthGateContent::authenticated:
        return m_authenticated(this);
    case AuthGateContent::offline:
        return makeOfflineNotice();
    case AuthGateContent::signIn:
        return m_unauthenticated(this);
    }
    return new QWidget(this);
}

QWidget* AuthGateView::makeOfflineNotice() {
    auto* notice = new QWidget(this);
    notice->setObjectName(QStringLiteral("auth.offlineNotice"));
    auto* outer = new QVBoxLayout(notice);
    outer->addStretch();
    auto* column = AuthScreenParts::centredColumn(notice, 420);
    auto* layout = new QVBoxLayout(column);
    layout->addWidget(AuthScreenParts::header(tr("You're offline"), {}, column));
    auto* text = new QLabel(tr("Sign-in needs an internet connection. We'll bring you in the moment we're back "
                               "online."),
                            column);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter);
    layout->addWidget(text);
    auto* retry = new QPushButton(tr("Check Connection"), column);
    retry->setObjectName(QStringLiteral("auth.checkConnection"));
    layout->addWidget(retry, 0, Qt::AlignHCenter);
    outer->addStretch();
    // A retry does not change the rule; it only replaces the notice with a
    // fresh one.
    connect(retry, &QPushButton::clicked, this, [this] {
        ++m_offlineRetryNonce;
        m_built = false;
        update();
    });
    return notice;
}

} // namespace PeloxAuth
