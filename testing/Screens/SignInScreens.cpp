// The sign-in screens at the sign-in window's size: the signed-out main
// window's gate, then each screen of the sign-in flow on its own, over the
// session owner of the fixture's back end (nothing on them is sent).
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Account/BackendSession.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthScreens/EmailVerificationView.h"
#include "PeloxAuthScreens/ForgotPasswordView.h"
#include "PeloxAuthScreens/SetNewPasswordView.h"
#include "PeloxAuthScreens/SignInView.h"
#include "PeloxAuthScreens/SignUpView.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxDesignSystem/AccessibilityEnvironment.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace Screens {

namespace {

// The size the sign-in window cannot be made smaller than.
constexpr QSize signInWindowSize{960, 640};

using MakeScreen = std::function<QWidget*(PeloxAuth::SupabaseAuthManager&, QWidget* parent)>;

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> authScreen(MakeScreen make) {
    return [make = std::move(make)](ScreenFixture& f) -> std::unique_ptr<QWidget> {
        auto window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(24, 24, 24, 24);
        auto* session = dynamic_cast<Corvak::BackendSession*>(f.app().backend()->session.get());
        if (session) {
            layout->addWidget(make(session->authManager(), window.get()));
        }
        PeloxComponents::withThemeManager(window.get(), PeloxComponents::ThemeManager::shared());
        // The screens' entrance animations are drawn at their end.
        SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(window.get(), true);
        return window;
    };
}

void fill(QWidget& root, const char* name, const QString& text) {
    if (auto* field = root.findChild<QLineEdit*>(QString::fromLatin1(name))) {
        field->setText(text);
    }
}

} // namespace

void registerSignInScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("sign-in"), ScreenRegistry::mainWindowSize, [](ScreenFixture& f) {
        auto window = f.signedOutWindow();
        SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(window.get(), true);
        return window;
    });
    screens.add(QStringLiteral("signin"), signInWindowSize, authScreen([](auto& auth, QWidget* parent) {
                    // The social row is drawn; nothing presses it, so no service is built.
                    const auto noService = [] { return std::unique_ptr<PeloxAuth::SocialAuthService>(); };
                    return new PeloxAuth::SignInView(auth, {[] {}, [] {}, {}}, {true, true, true}, noService, parent);
                }));
    screens.add(QStringLiteral("signup"), signInWindowSize, authScreen([](auto& auth, QWidget* parent) {
                    auto* view = new PeloxAuth::SignUpView(auth, nullptr, {[] {}, {}, {}}, parent);
                    fill(*view, "auth.firstName", QStringLiteral("Ada"));
                    fill(*view, "auth.lastName", QStringLiteral("Lovelace"));
                    fill(*view, "auth.email", QStringLiteral("ada@example.com"));
                    fill(*view, "auth.password", QStringLiteral("analytical"));
                    fill(*view, "auth.confirmPassword", QStringLiteral("analytical"));
                    return view;
                }));
    screens.add(QStringLiteral("verify-email"), signInWindowSize, authScreen([](auto& auth, QWidget* parent) {
                    return new PeloxAuth::EmailVerificationView(auth, QStringLiteral("ada@example.com"), [] {}, parent);
                }));
    screens.add(QStringLiteral("forgot-password"), signInWindowSize, authScreen([](auto& auth, QWidget* parent) {
                    return new PeloxAuth::ForgotPasswordView(auth, QStringLiteral("ada@example.com"), [] {}, parent);
                }));
    screens.add(QStringLiteral("set-new-password"), signInWindowSize, authScreen([](auto& auth, QWidget* parent) {
                    auto* view = new PeloxAuth::SetNewPasswordView(auth, parent);
                    fill(*view, "auth.newPassword", QStringLiteral("a new passphrase"));
                    fill(*view, "auth.confirmPassword", QStringLiteral("a new passphrase"));
                    return view;
                }));
}

} // namespace Screens
