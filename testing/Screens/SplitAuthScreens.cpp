// The split-panel sign-in view at the main window's size, one screen per
// panel, over the session owner of the fixture's back end: the sign-in panel
// with both social buttons, the sign-up panel part filled (rules and strength
// bar showing), the reset panel after a link went out, the verification panel
// after a refused sign-in and a resend, and the sign-in panel showing the back
// end's refusal of a wrong password.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Account/BackendSession.h"
#include "PeloxAuthDesktop/SplitAuthView.h"
#include "PeloxAuthDesktop/ThemedAuthComponents.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "platform/AppInfo/PropertyList.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QVBoxLayout>

namespace Screens {

namespace {

using PeloxAuthDesktop::SplitAuthView;

// The application's configuration with both social buttons switched on.
const PeloxAuth::AppConfig& socialConfig() {
    static const PeloxAuth::AppConfig config = [] {
        const auto& main = AppInfo::PropertyList::main();
        QJsonObject values;
        for (const auto& key : main.fileKeys()) {
            values.insert(key, main.value(key).value_or(QJsonValue()));
        }
        values.insert(QStringLiteral("SUPABASE_AUTH_APPLE_ENABLED"), true);
        values.insert(QStringLiteral("SUPABASE_AUTH_GOOGLE_ENABLED"), true);
        values.insert(QStringLiteral("APP_NAME"), QStringLiteral("Corvak"));
        values.insert(QStringLiteral("APP_DESCRIPTION"),
                      QStringLiteral("Research, rehearse and review short-dated options trades"));
        return PeloxAuth::AppConfig(AppInfo::PropertyList(values, {}, {}));
    }();
    return config;
}

using Prepare = std::function<void(ScreenFixture&, SplitAuthView&)>;

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> splitScreen(Prepare prepare) {
    return [prepare = std::move(prepare)](ScreenFixture& f) -> std::unique_ptr<QWidget> {
        auto window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto* session = dynamic_cast<Corvak::BackendSession*>(f.app().backend()->session.get());
        if (!session) {
            return window;
        }
        PeloxAuthDesktop::SplitAuthOptions options;
        options.config = &socialConfig();
        // Nothing presses the social buttons here, so no bridge is built.
        options.services.makeSocialAuth = [] { return std::unique_ptr<PeloxAuth::SocialAuthService>(); };
        auto* view = new SplitAuthView(session->authManager(), nullptr, PeloxAuthDesktop::PanelOrder::formRight,
                                       QStringLiteral("AuthBackground"), options, window.get());
        layout->addWidget(view);
        PeloxComponents::withThemeManager(window.get(), PeloxComponents::ThemeManager::shared());
        prepare(f, *view);
        return window;
    };
}

void type(SplitAuthView& view, const char* name, const QString& text) {
    if (auto* field = view.findChild<PeloxAuthDesktop::MacEntryField*>(QString::fromLatin1(name))) {
        field->setText(text);
    }
}

void press(SplitAuthView& view, const char* name) {
    if (auto* button = view.findChild<QAbstractButton*>(QString::fromLatin1(name))) {
        button->click();
    }
}

} // namespace

void registerSplitAuthScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("split-signin"), size, splitScreen([](ScreenFixture&, SplitAuthView& view) {
                    type(view, "split.signIn.email", QStringLiteral("ada@example.com"));
                }));
    screens.add(QStringLiteral("split-signup"), size, splitScreen([](ScreenFixture&, SplitAuthView& view) {
                    view.state().switchToSignUp();
                    type(view, "split.signUp.firstName", QStringLiteral("Ada"));
                    type(view, "split.signUp.lastName", QStringLiteral("Lovelace"));
                    type(view, "split.signUp.email", QStringLiteral("ada@example.com"));
                    type(view, "split.signUp.password", QStringLiteral("analytical1"));
                    type(view, "split.signUp.confirmPassword", QStringLiteral("analytical1"));
                }));
    screens.add(QStringLiteral("split-reset"), size, splitScreen([](ScreenFixture& f, SplitAuthView& view) {
                    type(view, "split.signIn.email", f.peers().email());
                    view.state().switchToForgotPassword();
                    view.state().submitPasswordReset();
                    Testing::waitUntil([&] { return !view.state().resetLoading(); });
                    f.settle();
                }));
    screens.add(QStringLiteral("split-verify"), size, splitScreen([](ScreenFixture& f, SplitAuthView& view) {
                    f.peers().backend().addUser(QStringLiteral("grace@example.com"), QStringLiteral("compiler-1952"),
                                                Coding::Json::object(), false);
                    type(view, "split.signIn.email", QStringLiteral("grace@example.com"));
                    type(view, "split.signIn.password", QStringLiteral("compiler-1952"));
                    press(view, "split.signIn.submit");
                    Testing::waitUntil([&] { return !view.state().signInLoading(); });
                    view.state().resendVerification();
                    Testing::waitUntil([&] { return !view.state().isResending(); });
                    f.settle();
                }));
    screens.add(QStringLiteral("split-error"), size, splitScreen([](ScreenFixture& f, SplitAuthView& view) {
                    type(view, "split.signIn.email", QStringLiteral("ada@example.com"));
                    type(view, "split.signIn.password", QStringLiteral("not-the-password"));
                    press(view, "split.signIn.submit");
                    Testing::waitUntil([&] { return !view.state().signInLoading(); });
                    f.settle();
                }));
}

} // namespace Screens
