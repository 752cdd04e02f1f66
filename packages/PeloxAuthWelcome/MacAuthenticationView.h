// The root of the welcome-style desktop sign-in flow. It holds the address
// and password the forms share and one mode that picks the screen (welcome,
// sign-in, sign-up, password reset, e-mail verification), draws the backdrop
// behind every screen, keeps each screen at most 420 points wide, and lays out
// at no less than 960 by 640 points.
//
// Each screen starts fresh whenever it is shown. Its ways out are the flow's
// events; authFlowStep() says where each leads, under which of the theme's
// animations the new screen fades in (none under reduce motion), and whether
// the shared credentials are forgotten (going back from the verification
// screen). The welcome screen keeps its own fields and hands over the address
// it typed when it leads to the verification or reset screen.
//
// Social sign-in: "Continue with Apple" and "Continue with Google" each build
// a fresh social sign-in service and run the provider's sign-in; a failure
// other than the user's own cancel is shown on the welcome screen. Signing in
// is visible to the rest of the application only through the session owner;
// the flow never leaves the sign-in screens by itself. Main thread.
#pragma once

#include "PeloxAuthWelcome/WelcomeFlowRules.h"
#include "platform/Concurrency/TaskOwner.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <list>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace PeloxDesignSystem {
class MotionAware;
}

namespace PeloxAuth {

class AppConfig;
class AuthBackdrop;
class AuthCredentials;
class MacWelcomeView;
class ProfileService;
class SocialAuthService;
class SupabaseAuthManager;

struct AuthenticationServices {
    // The application's configuration when not given.
    const AppConfig* config = nullptr;
    // Builds the social sign-in bridge for one Apple or Google sign-in;
    // without it the welcome screen offers no provider buttons.
    std::function<std::unique_ptr<SocialAuthService>()> makeSocialAuth;
    // Opens a legal page; the system browser when not given.
    std::function<void(const QUrl&)> openUrl;
    // Asks for a profile picture file; a file dialog when not given.
    std::function<std::optional<QString>(QWidget* parent)> pickPhotoFile;
};

class MacAuthenticationView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    static constexpr int screenMaxWidth = 420;
    static constexpr QSize minimumContentSize{960, 640};

    MacAuthenticationView(SupabaseAuthManager& auth, ProfileService* profile, AuthenticationServices services = {},
                          QWidget* parent = nullptr);
    ~MacAuthenticationView() override;

    AuthMode authMode() const { return m_mode; }
    AuthCredentials& credentials() const { return *m_credentials; }
    QWidget* currentScreen() const { return m_screen; }
    AuthBackdrop* backdrop() const { return m_backdrop; }
    const AppConfig& config() const { return m_config; }

    // A way out of the current screen; ignored when that screen has none.
    void handle(AuthFlowEvent event);
    // Shows a mode at once (the screens renderer and hosts that restore a flow).
    void showMode(AuthMode mode);

    void signInWithApple();
    void signInWithGoogle();
    // Sign-ins started with a provider that have not finished yet.
    int socialSignInsRunning() const { return m_socialRunning; }

signals:
    void modeChanged(AuthMode mode);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void present(AuthMode mode, std::optional<AuthFlowAnimation> animation);
    QWidget* buildScreen(AuthMode mode, QWidget* parent);
    void reportSocialFailure(SocialAuthService& service);

    SupabaseAuthManager& m_auth;
    ProfileService* m_profile;
    AuthenticationServices m_services;
    const AppConfig& m_config;
    AuthCredentials* m_credentials;
    AuthMode m_mode = AuthMode::welcome;
    AuthBackdrop* m_backdrop;
    QVBoxLayout* m_column;
    QPointer<QWidget> m_screen;
    QPointer<MacWelcomeView> m_welcome;
    QPointer<PeloxDesignSystem::MotionAware> m_transition;
    int m_socialRunning = 0;
    bool m_googleRunning = false;
    std::list<Concurrency::TaskOwner> m_appleSignIns;
    Concurrency::TaskOwner m_googleSignIn;
};

} // namespace PeloxAuth
