// Screens of the sign-in chrome: the offline banner over signed-in content,
// the full-window offline screen a signed-out user sees, the page a
// deactivated account sees instead of the window, and the Google account card
// and settings row, connected and not.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Shell/DeactivatedAccountView.h"
#include "PeloxAuthChrome/GoogleAccountStatusCard.h"
#include "PeloxAuthChrome/OfflineStatusBanner.h"
#include "PeloxAuthChrome/OfflineUnauthenticatedView.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QVBoxLayout>

namespace Screens {

namespace {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// Stand-in signed-in content under the banner: a heading and a few lines.
std::unique_ptr<QWidget> bannerOverContent(ScreenFixture&) {
    auto window = std::make_unique<PeloxComponents::ThemedSurface>(ColorRole::primaryBackground);
    auto* column = new QVBoxLayout(window.get());
    column->setContentsMargins(24, 8, 24, 24);
    auto* banner = new PeloxAuthChrome::OfflineStatusBanner(
        QStringLiteral("Working offline — changes sync when you reconnect."), window.get());
    column->addWidget(banner, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addWidget(new PeloxComponents::ThemedText(QStringLiteral("Account"), FontRole::title1));
    column->addWidget(new PeloxComponents::ThemedText(QStringLiteral("Positions and balances as last loaded."),
                                                      FontRole::body, ColorRole::secondaryText));
    column->addStretch(1);
    return window;
}

std::unique_ptr<QWidget> offlineScreen(ScreenFixture&) {
    auto window = std::make_unique<PeloxComponents::ThemedSurface>(ColorRole::primaryBackground);
    auto* column = new QVBoxLayout(window.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new PeloxAuthChrome::OfflineUnauthenticatedView([] {}, window.get()));
    return window;
}

std::unique_ptr<QWidget> deactivatedAccount(ScreenFixture&) {
    auto window = std::make_unique<PeloxComponents::ThemedSurface>(ColorRole::primaryBackground);
    auto* column = new QVBoxLayout(window.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new Corvak::DeactivatedAccountView(window.get()));
    return window;
}

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> googleCard(bool connected) {
    return [connected](ScreenFixture&) -> std::unique_ptr<QWidget> {
        auto window = std::make_unique<PeloxComponents::ThemedSurface>(ColorRole::secondaryBackground);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(24, 24, 24, 24);
        auto* card = new PeloxAuthChrome::GoogleAccountStatusCard(
            connected, connected ? std::optional(QStringLiteral("ada.lovelace@gmail.com")) : std::nullopt, [] {},
            [] {}, window.get());
        column->addWidget(card);
        column->addStretch(1);
        return window;
    };
}

} // namespace

void registerOfflineScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("offline-banner"), QSize(720, 220), bannerOverContent);
    screens.add(QStringLiteral("offline-screen"), QSize(960, 680), offlineScreen);
    screens.add(QStringLiteral("deactivated-account"), QSize(960, 680), deactivatedAccount);
    screens.add(QStringLiteral("google-account-connected"), QSize(420, 240), googleCard(true));
    screens.add(QStringLiteral("google-account-disconnected"), QSize(420, 240), googleCard(false));
}

} // namespace Screens
