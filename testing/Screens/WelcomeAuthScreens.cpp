// The welcome-style sign-in flow at its smallest size, over the session owner
// of the fixture's back end: the welcome screen with both providers, then the
// sign-in, sign-up, password-reset and verification screens with what a user
// would have typed. Motion is reduced so every screen is drawn at rest.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Account/BackendSession.h"
#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthWelcome/AuthCredentials.h"
#include "PeloxAuthWelcome/MacAuthenticationView.h"
#include "platform/AppInfo/PropertyList.h"

#include "PeloxAuthDesktop/ThemedAuthComponents.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "SharedInterfaces/Environment.h"

#include <QJsonObject>

namespace Screens {

namespace {

// Builds the sign-in flow's view once per screen and shows it in the mode asked for. A shared
// builder takes the session from the fixture's back end, attaches this configuration, the
// reduced-motion setting and the theme manager, lets an optional callback fill in credentials, and
// then switches mode. Sign-up goes on to type into named fields of the finished view. The
// configuration is a function-local static, made on first use and kept until the program ends, so
// the pointer handed to the services stays valid.
const PeloxAuth::AppConfig& welcomeConfig() {
    static const PeloxAuth::AppConfig config(AppInfo::PropertyList(
        QJsonObject{{"APP_NAME", "Corvak"},
                    {"SUPABASE_AUTH_APPLE_ENABLED", true},
                    {"SUPABASE_AUTH_GOOGLE_ENABLED", true},
                    {"ENABLE_EMAIL_VERIFICATION", true},
                    {"PrivacyPolicyURL", "https://corvak.example/privacy"},
                    {"TermsOfServiceURL", "https://corvak.example/terms"}},
        {}));
    return config;
}

using Prepare = std::function<void(PeloxAuth::MacAuthenticationView&)>;

// The callback is moved into the returned builder, which keeps its own copy. It may be empty, as
// for the welcome screen, and is then skipped.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)> welcomeScreen(PeloxAuth::AuthMode mode, Prepare prepare) {
    return [mode, prepare = std::move(prepare)](ScreenFixture& f) -> std::unique_ptr<QWidget> {
        // The cast gives null when the session is of another type; the screen is then an empty
        // widget instead of a crash.
        auto* session = dynamic_cast<Corvak::BackendSession*>(f.app().backend()->session.get());
        if (!session) {
            return std::make_unique<QWidget>();
        }
        PeloxAuth::AuthenticationServices services;
        services.config = &welcomeConfig();
        // The provider buttons are drawn; nothing presses them, so no service is built.
        services.makeSocialAuth = [] { return std::unique_ptr<PeloxAuth::SocialAuthService>(); };
        auto view = std::make_unique<PeloxAuth::MacAuthenticationView>(session->authManager(), nullptr, services);
        // Set before showMode, so that the change of mode already runs with reduced motion.
        SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(view.get(), true);
        PeloxComponents::withThemeManager(view.get(), PeloxComponents::ThemeManager::shared());
        if (prepare) {
            // Credentials go in before the mode is shown, so the screen appears with them already
            // present.
            prepare(*view);
        }
        view->showMode(mode);
        return view;
    };
}

// Searches the whole widget tree by object name and type. If no field matches, nothing is typed
// and no error is raised, so a renamed field would simply stay empty.
void typeInto(QWidget& root, const char* name, const QString& text) {
    if (auto* field = root.findChild<PeloxAuthDesktop::MacEntryField*>(QString::fromLatin1(name))) {
        field->setText(text);
    }
}

} // namespace

void registerWelcomeAuthScreens(ScreenRegistry& screens) {
    // A laptop window; the flow itself lays out at no less than 960 by 640.
    constexpr QSize size = ScreenRegistry::mainWindowSize;
    using PeloxAuth::AuthMode;
    screens.add(QStringLiteral("welcome-screen"), size, welcomeScreen(AuthMode::welcome, {}));
    screens.add(QStringLiteral("welcome-signin"), size, welcomeScreen(AuthMode::signIn, [](auto& view) {
                    view.credentials().setEmail(QStringLiteral("ada@example.com"));
                    view.credentials().setPassword(QStringLiteral("analytical-engine"));
                }));
    // Runs the shared builder at once instead of registering it, because the names and the
    // confirmation are typed into fields of the view after showMode.
    screens.add(QStringLiteral("welcome-signup"), size, [](ScreenFixture& f) {
        auto view = welcomeScreen(AuthMode::signUp, [](auto& flow) {
            flow.credentials().setEmail(QStringLiteral("ada@example.com"));
            flow.credentials().setPassword(QStringLiteral("Analytical1"));
        })(f);
        typeInto(*view, "signUp.firstName", QStringLiteral("Ada"));
        typeInto(*view, "signUp.lastName", QStringLiteral("Lovelace"));
        // One character short of the password "Analytical1", so the screen is drawn with a
        // confirmation that does not match.
        typeInto(*view, "signUp.confirm", QStringLiteral("Analytical"));
        return view;
    });
    screens.add(QStringLiteral("welcome-reset"), size, welcomeScreen(AuthMode::forgotPassword, [](auto& view) {
                    view.credentials().setEmail(QStringLiteral("ada@example.com"));
                }));
    screens.add(QStringLiteral("welcome-verify"), size, welcomeScreen(AuthMode::emailVerification, [](auto& view) {
                    view.credentials().setEmail(QStringLiteral("ada.lovelace@example.com"));
                }));
}

} // namespace Screens
