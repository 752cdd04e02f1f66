/*
 * Chooses between two sign-in flows by the configured style, builds the chosen one as a child and
 * lets it fill the whole widget.
 */
#include "PeloxAuthWelcome/DefaultAuthRootView.h"

#include "PeloxAuth/AppConfig.h"

#include "PeloxAuthDesktop/SplitAuthView.h"

#include <QVBoxLayout>

namespace PeloxAuth {

DefaultAuthRootView::DefaultAuthRootView(SupabaseAuthManager& auth, ProfileService* profile,
                                         AuthenticationServices services, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("defaultAuthRoot"));
    // The split view is handed this same object, so the style and that flow's settings come from
    // one configuration.
    const AppConfig& config = services.config != nullptr ? *services.config : AppConfig::shared();
    m_style = config.authStyle;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_style == AuthStyle::splitView) {
        PeloxAuthDesktop::SplitAuthOptions options;
        options.config = &config;
        // The split view has its own options type, so services are carried over one by one; one
        // not listed here does not reach it.
        options.services.makeSocialAuth = services.makeSocialAuth;
        options.services.openUrl = services.openUrl;
        options.pickPhotoFile = services.pickPhotoFile;
        m_flow = new PeloxAuthDesktop::SplitAuthView(auth, profile, PeloxAuthDesktop::PanelOrder::formRight,
                                                     QStringLiteral("AuthBackground"), options, this);
    } else {
        m_flow = new MacAuthenticationView(auth, profile, std::move(services), this);
    }
    layout->addWidget(m_flow);
}

} // namespace PeloxAuth

#include "moc_DefaultAuthRootView.cpp"
