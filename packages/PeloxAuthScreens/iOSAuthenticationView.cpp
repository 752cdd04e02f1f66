#include "PeloxAuthScreens/iOSAuthenticationView.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QVBoxLayout>

namespace PeloxAuth {

iOSAuthenticationView::iOSAuthenticationView(SupabaseAuthManager& auth, ProfileService* profile, QWidget* parent)
    : Themed<QWidget>(parent), m_auth(auth), m_profile(profile) {
    setObjectName(QStringLiteral("iOSAuthenticationView"));
    auto* layout = new QVBoxLayout(this);
    auto* notice = new PeloxComponents::ThemedText(desktopNotice(), PeloxComponents::FontRole::body,
                                                   PeloxComponents::ColorRole::secondaryText, this);
    notice->setObjectName(QStringLiteral("auth.compactNotice"));
    layout->addWidget(notice, 0, Qt::AlignCenter);
}

QString iOSAuthenticationView::desktopNotice() {
    return tr("On the desktop, Corvak signs you in from its sign-in window.");
}

} // namespace PeloxAuth

#include "moc_iOSAuthenticationView.cpp"
