// The auth package's ready-made signed-out root: it reads the configured
// sign-in style once, when it is built, and shows the split-panel view (side
// panel on the left with the picture "AuthBackground", the form on the right,
// opening on sign-in) for `splitView`, and the welcome-style flow for every
// other style. It keeps no state of its own. Main thread.
#pragma once

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuthWelcome/MacAuthenticationView.h"

#include <QWidget>

namespace PeloxAuth {

class DefaultAuthRootView : public QWidget {
    Q_OBJECT
public:
    DefaultAuthRootView(SupabaseAuthManager& auth, ProfileService* profile, AuthenticationServices services = {},
                        QWidget* parent = nullptr);

    AuthStyle style() const { return m_style; }
    // The flow shown: a PeloxAuthDesktop::SplitAuthView or a MacAuthenticationView.
    QWidget* flow() const { return m_flow; }

private:
    AuthStyle m_style;
    QWidget* m_flow;
};

} // namespace PeloxAuth
