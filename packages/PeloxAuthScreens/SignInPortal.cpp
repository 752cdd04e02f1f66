/*
 * Holds one signed-out page at a time and swaps it through showPage. The pages receive callbacks
 * that call showPage again, so a page can ask for its own replacement while its click handler is
 * still running. Only the reset address, kept in m_resetEmail, survives a swap.
 */
#include "PeloxAuthScreens/SignInPortal.h"

#include "PeloxAuthScreens/ForgotPasswordView.h"
#include "PeloxAuthScreens/SignUpView.h"

#include <QVBoxLayout>

namespace PeloxAuth {

SignInPortal::SignInPortal(SupabaseAuthManager& auth, ProfileService* profile, SocialSwitches social,
                           SignInView::SocialAuthFactory makeSocialAuth, QWidget* parent)
    : QWidget(parent), m_auth(auth), m_profile(profile), m_social(social),
      m_makeSocialAuth(std::move(makeSocialAuth)) {
    setObjectName(QStringLiteral("signInPortal"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    showPage(Page::signIn);
}

void SignInPortal::showPage(Page page) {
    if (m_current) {
        // The old page may be the caller, so its deletion is deferred to the event loop; until
        // then it is out of the layout and hidden, and cannot appear beside the new one.
        m_layout->removeWidget(m_current);
        m_current->hide();
        m_current->deleteLater();
    }
    m_page = page;
    // Each page is built afresh: a screen shown again starts from its initial
    // state, as the screens expect.
    switch (page) {
    case Page::signIn:
        // The factory is copied, not moved, because every later visit needs it again.
        m_current = new SignInView(m_auth,
                                   {[this] { showPage(Page::forgotPassword); }, [this] { showPage(Page::signUp); }, {}},
                                   m_social, m_makeSocialAuth, this);
        break;
    case Page::signUp:
        m_current = new SignUpView(m_auth, m_profile, {[this] { showPage(Page::signIn); }, {}, {}}, this);
        break;
    case Page::forgotPassword: {
        auto* view = new ForgotPasswordView(m_auth, m_resetEmail, [this] { showPage(Page::signIn); }, this);
        // Writes each edit back, so the next visit is built with the last address typed.
        connect(view, &ForgotPasswordView::emailEdited, this, [this](const QString& text) { m_resetEmail = text; });
        m_current = view;
        break;
    }
    }
    m_layout->addWidget(m_current);
    m_current->show();
}

} // namespace PeloxAuth

#include "moc_SignInPortal.cpp"
