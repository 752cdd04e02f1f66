// Screens of the auth package's templates and pieces: the compact flow's
// desktop notice, the four screen templates (wired to the demo user's session
// owner and profile service, so what they show comes from the demo back end),
// the backdrop with its card, header, fields and social row, and the sign-in
// gate in its two offline states. Entrance animations are drawn at their end.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Account/BackendSession.h"
#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/ReachabilityMonitor.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuth/SupabaseClientFactory.h"
#include "PeloxAuthScreens/AuthBackdrop.h"
#include "PeloxAuthScreens/AuthComponents.h"
#include "PeloxAuthScreens/AuthGateView.h"
#include "PeloxAuthScreens/PeloxAuthTemplates.h"
#include "PeloxAuthScreens/SignInView.h"
#include "PeloxAuthScreens/iOSAuthenticationView.h"
#include "platform/AppInfo/PropertyList.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "testing/WaitUntil.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxDesignSystem/AccessibilityEnvironment.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Screens {

namespace {

using PeloxComponents::ColorRole;

Corvak::BackendSession* session(ScreenFixture& f) {
    return dynamic_cast<Corvak::BackendSession*>(f.app().backend()->session.get());
}

// A window on the theme's background whose animations are drawn at their end.
std::unique_ptr<QWidget> window(QMargins margins = {}) {
    auto root = std::make_unique<PeloxComponents::ThemedSurface>(ColorRole::primaryBackground);
    // Passing the widget to the layout installs it there, which is why the builders below can go
    // straight to root->layout()->addWidget.
    auto* layout = new QVBoxLayout(root.get());
    layout->setContentsMargins(margins);
    // The motion flag and the theme manager go on the root before a caller builds views under it,
    // so a view that looks them up during construction already finds them.
    SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(root.get(), true);
    PeloxComponents::withThemeManager(root.get(), PeloxComponents::ThemeManager::shared());
    return root;
}

// Looks a template's field up by object name among the descendants of root and sets the text of
// its inner input. A name that matches nothing is passed over silently, so a renamed field shows
// as an empty box in the picture, not as an error.
void type(QWidget& root, const char* name, const QString& text) {
    if (auto* field = root.findChild<PeloxAuth::PeloxTemplateTextField*>(QString::fromLatin1(name))) {
        field->input()->setText(text);
    }
}

std::unique_ptr<QWidget> compactFlow(ScreenFixture& f) {
    // At the registered size of 720 by 320 the margins leave 672 by 272 for the flow.
    auto root = window({24, 24, 24, 24});
    if (auto* backend = session(f)) {
        // The view works on the session's own manager and profile service, so the session has to
        // outlive the window.
        root->layout()->addWidget(new PeloxAuth::iOSAuthenticationView(backend->authManager(),
                                                                       &backend->profileService(), root.get()));
    }
    return root;
}

// Both modes share this one configuration and differ only in initialMode; the sign-up fields are
// set for sign-in too.
PeloxAuth::PeloxEmailAuthConfiguration emailConfiguration(PeloxAuth::PeloxAuthTemplateMode mode) {
    PeloxAuth::PeloxEmailAuthConfiguration configuration;
    configuration.appName = QStringLiteral("Corvak");
    configuration.headline = QStringLiteral("Welcome back");
    configuration.subheadline = QStringLiteral("Sign in to review today's research and your saved runs.");
    configuration.initialMode = mode;
    configuration.enabledProviders = {PeloxAuth::PeloxAuthProviderOptions::emailPassword |
                                      PeloxAuth::PeloxAuthProviderOptions::google |
                                      PeloxAuth::PeloxAuthProviderOptions::apple |
                                      PeloxAuth::PeloxAuthProviderOptions::github};
    // emailTemplate fills these three by object name, so a field dropped here turns its type()
    // call into a no-op.
    configuration.signUpFields = {PeloxAuth::PeloxAuthField::firstName(), PeloxAuth::PeloxAuthField::lastName(),
                                  PeloxAuth::PeloxAuthField::username()};
    configuration.footerNote = QStringLiteral("Corvak reads your broker accounts only; it never places orders.");
    return configuration;
}

// Returns a builder, not a screen. The mode is captured by value because the builder runs after
// this call has returned.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)> emailTemplate(PeloxAuth::PeloxAuthTemplateMode mode) {
    return [mode](ScreenFixture& f) -> std::unique_ptr<QWidget> {
        auto root = window();
        auto* backend = session(f);
        if (!backend) {
            return root;
        }
        // The handlers below run when the form is used, long after this builder is done, so they
        // capture this pointer by value and not the local variables by reference.
        auto* auth = &backend->authManager();
        auto* view = new PeloxAuth::PeloxEmailAuthTemplate(
            emailConfiguration(mode),
            [auth](QString email, QString password) -> PeloxAuth::PeloxTemplateResult {
                // Email and password are taken by value so that the coroutine's frame owns them
                // while it is suspended; references could dangle once the caller's arguments are
                // gone.
                auto pending = auth->signIn(email, password);
                co_return co_await std::move(pending);
            },
            [](PeloxAuth::PeloxSignUpRequest) -> PeloxAuth::PeloxTemplateResult { co_return PeloxAuth::Outcome<void>(); },
            [auth](QString email) -> PeloxAuth::PeloxTemplateResult {
                auto pending = auth->sendPasswordReset(email);
                co_return co_await std::move(pending);
            },
            [](PeloxAuth::PeloxAuthProviderKind) -> PeloxAuth::PeloxTemplateResult {
                // Like the sign-up handler above, this answers success at once and starts nothing,
                // so neither registering nor picking a provider reaches the back end from this
                // screen.
                co_return PeloxAuth::Outcome<void>();
            },
            root.get());
        root->layout()->addWidget(view);
        // Filled after the view is built, since type() can only find fields that exist. Sign-in
        // gets just the address and leaves the password empty.
        if (mode == PeloxAuth::PeloxAuthTemplateMode::signUp) {
            type(*view, "template.field.first_name", QStringLiteral("Ada"));
            type(*view, "template.field.last_name", QStringLiteral("Lovelace"));
            type(*view, "template.field.username", QStringLiteral("ada"));
            type(*view, "template.email", QStringLiteral("ada@example.com"));
            type(*view, "template.password", QStringLiteral("analytical"));
            // Same text as the password, so the form has no mismatch to show.
            type(*view, "template.confirmPassword", QStringLiteral("analytical"));
        } else {
            type(*view, "template.email", QStringLiteral("demo@corvak.app"));
        }
        return root;
    };
}

std::unique_ptr<QWidget> resetTemplate(ScreenFixture& f) {
    auto root = window();
    auto* backend = session(f);
    if (!backend) {
        return root;
    }
    auto* auth = &backend->authManager();
    // The braces give app name, headline, explanation and button title in that order. The empty
    // handler after the request handler means that leaving the form does nothing here.
    auto* view = new PeloxAuth::PeloxPasswordResetTemplate(
        {QStringLiteral("Corvak"), QStringLiteral("Reset your password"),
         QStringLiteral("Enter the address you sign in with and we'll mail you a link to choose a new password."),
         QStringLiteral("Send Reset Link")},
        [auth](QString email) -> PeloxAuth::PeloxTemplateResult {
            auto pending = auth->sendPasswordReset(email);
            co_return co_await std::move(pending);
        },
        [] {}, root.get());
    root->layout()->addWidget(view);
    // The address has to be in place before send(), or the request would go out without it.
    type(*view, "template.email", QStringLiteral("demo@corvak.app"));
    // The request goes to the demo back end; the screen shows its answer.
    view->send();
    // Waits for the request to end; a picture taken right after send() could still show the form
    // at work. Either outcome ends the wait, so an error would be drawn as well as a success.
    Testing::waitUntil([view] { return !view->isWorking(); });
    return root;
}

std::unique_ptr<QWidget> profileTemplate(ScreenFixture& f) {
    auto root = window();
    auto* backend = session(f);
    if (!backend) {
        return root;
    }
    const auto profile = backend->profileService().currentProfile();
    // With nobody signed in this is the null id, so the template still gets a value and the screen
    // is still built.
    const QUuid user = backend->currentUserID().value_or(QUuid());
    auto* profiles = &backend->profileService();
    auto* view = new PeloxAuth::PeloxProfileSetupTemplate(
        {QStringLiteral("Corvak"), QStringLiteral("Finish your profile"),
         QStringLiteral("Tell us how to address you. You can change this later in Settings."),
         {PeloxAuth::PeloxAuthField::firstName(), PeloxAuth::PeloxAuthField::lastName(),
          PeloxAuth::PeloxAuthField::displayName()},
         true},
        user, profile,
        [profiles](PeloxAuth::PeloxProfilePatch patch) -> PeloxAuth::PeloxTemplateResult {
            // The patch is moved into the call; it is not used again afterwards.
            auto pending = profiles->updateProfile(std::move(patch));
            auto stored = co_await std::move(pending);
            // updateProfile yields a value on success, but the template wants only success or
            // failure. An error is passed on unchanged, while a stored profile is dropped and
            // becomes an empty success.
            if (!stored) {
                co_return tl::make_unexpected(stored.error());
            }
            co_return PeloxAuth::Outcome<void>();
        },
        root.get());
    root->layout()->addWidget(view);
    return root;
}

// The fixture parameter has no name because this screen is built from fixed text alone and needs
// no session.
std::unique_ptr<QWidget> permissionTemplate(ScreenFixture&) {
    auto root = window();
    // Each entry gives an id, a title, an explanation and a symbol name. The introduction says
    // "three things", so it has to change along with the number of entries. Both button handlers
    // are empty.
    root->layout()->addWidget(new PeloxAuth::PeloxPermissionEducationTemplate(
        {QStringLiteral("Corvak"), QStringLiteral("Before we ask"),
         QStringLiteral("Corvak asks for three things. Here is what each one is for."),
         {{QStringLiteral("notifications"), QStringLiteral("Notifications"),
           QStringLiteral("A reminder before your Schwab connection expires, so streaming quotes never stop "
                          "mid-session."),
           QStringLiteral("bell.fill")},
          {QStringLiteral("keyring"), QStringLiteral("Keyring"),
           QStringLiteral("Broker refresh tokens and API keys are kept in the system keyring, never in plain files."),
           QStringLiteral("key.fill")},
          {QStringLiteral("files"), QStringLiteral("Research folder"),
           QStringLiteral("Read access to your research checkout, to launch its scripts and read their run "
                          "artifacts."),
           QStringLiteral("folder")}},
         QStringLiteral("Continue"), QStringLiteral("Open System Settings")},
        [] {}, [] {}, root.get()));
    return root;
}

std::unique_ptr<QWidget> backdrop(ScreenFixture& f) {
    auto root = window();
    auto* background = new PeloxAuth::ModernAuthBackground(root.get());
    root->layout()->addWidget(background);
    auto* centre = new QVBoxLayout(background);
    // Made without a parent: the form is filled first and handed to its container at the end.
    auto* form = new QWidget;
    // The fixed width keeps the fields from stretching across the 1240 pixel wide screen.
    form->setFixedWidth(360);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // Without a session the logo name stays an empty string and the rest of the backdrop is still
    // drawn.
    const QString logo = session(f) ? session(f)->appConfig().logoImageName : QString();
    column->addWidget(new PeloxAuth::AuthHeader(QStringLiteral("Corvak"),
                                                QStringLiteral("Short-dated options research"), logo, form));
    // Adds to the column's own spacing of 16, so the header stands 24 pixels above the first
    // field.
    column->addSpacing(8);
    auto* email = new PeloxAuth::ModernAuthTextField({QStringLiteral("Email"), QStringLiteral("envelope.fill"), false,
                                                      true, false, PeloxAuth::AuthTextContentType::username,
                                                      QStringLiteral("auth.email")},
                                                     form);
    email->setText(QStringLiteral("demo@corvak.app"));
    column->addWidget(email);
    // Left empty, unlike the email field, so the picture shows one filled and one unfilled field.
    column->addWidget(new PeloxAuth::ModernAuthTextField({QStringLiteral("Password"), QStringLiteral("lock.fill"), true,
                                                          false, false, PeloxAuth::AuthTextContentType::password,
                                                          QStringLiteral("auth.password")},
                                                         form));
    column->addWidget(new PeloxAuth::ModernPrimaryButton(QStringLiteral("Sign In"), form));
    column->addWidget(new PeloxAuth::ModernSecondaryButton(QStringLiteral("Continue with a magic link"),
                                                           QStringLiteral("envelope.fill"), form));
    column->addWidget(new PeloxAuth::AuthDivider(form));
    // The three handlers are empty: the row is here to be drawn, not to start a sign-in.
    column->addWidget(new PeloxAuth::ModernSocialAuthRow([] {}, [] {}, [] {}, form));
    column->addWidget(new PeloxAuth::AuthFooter({}, {}, form));
    centre->addStretch(1);
    // The equal stretches above and below centre the card vertically, and the alignment keeps it
    // at its own width instead of the full width of the background.
    centre->addWidget(new PeloxAuth::ModernAuthContainer(form), 0, Qt::AlignHCenter);
    centre->addStretch(1);
    return root;
}

// A network path that is gone, for the gate's offline states.
class OfflinePath final : public PeloxAuth::PathSource {
public:
    // The answer never changes, so a monitor on this source has no moment at which it could report
    // a connection.
    PeloxAuth::PathStatus currentStatus() const override { return PeloxAuth::PathStatus::unsatisfied; }
};

// A session owner of its own on the demo back end, with nobody signed in.
struct SignedOutSession {
    // Order matters: members are destroyed last to first, so the manager goes before the client
    // and the configuration it was built on.
    std::unique_ptr<PeloxAuth::AppConfig> config;
    std::unique_ptr<Backend::BackendClient> client;
    std::unique_ptr<PeloxAuth::SupabaseAuthManager> manager;
};

// The first call builds the session from its fixture's back end and clock; later calls get that
// same session whatever fixture they pass. The first fixture must therefore live as long as the
// session is used.
SignedOutSession& signedOutSession(ScreenFixture& f) {
    // Made once and kept to the end of the process (never torn down after
    // the application object).
    static auto* made = new SignedOutSession([&f] {
        SignedOutSession value;
        QJsonObject settings;
        // These entries stand in for an application's property list, pointing the configuration at
        // the fixture's own back end.
        settings.insert(QStringLiteral("SUPABASE_URL"), f.peers().backend().url().toString());
        settings.insert(QStringLiteral("SUPABASE_ANON_KEY"), f.peers().backend().anonKey());
        settings.insert(QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.corvak.screens"));
        value.config = std::make_unique<PeloxAuth::AppConfig>(AppInfo::PropertyList(settings, {}, {}));
        PeloxAuth::ClientFactoryOptions options;
        // A new in-memory store holds no saved session, so there is nobody to restore and the
        // manager ends up signed out.
        options.secretStore = std::make_shared<OAuth::MemorySecretStore>();
        options.clock = &f.clock();
        options.schema = QStringLiteral("public");
        auto client = PeloxAuth::SupabaseClientFactory::makeClient(*value.config, options);
        // If no client can be made, client and manager stay null; callers have to test the manager
        // before using it.
        if (client) {
            value.client = std::move(*client);
            // The manager is given the objects behind the pointers, not the pointers themselves,
            // so moving the struct out of this lambda leaves its references valid.
            value.manager = std::make_unique<PeloxAuth::SupabaseAuthManager>(*value.client, *value.config, f.clock());
            // Waits for the start-up check, so that the gate finds a settled signed-out state and
            // not one that is still loading.
            Testing::waitUntil([&] { return !value.manager->isLoading(); });
        }
        return value;
    }());
    return *made;
}

std::unique_ptr<QWidget> gateSignedOutOffline(ScreenFixture& f) {
    auto root = window();
    auto& signedOut = signedOutSession(f);
    if (!signedOut.manager) {
        return root;
    }
    // The monitor takes over the path source and is itself a child of the window, so it lasts as
    // long as the gate that refers to it.
    auto* reachability = new PeloxAuth::ReachabilityMonitor(std::make_unique<OfflinePath>(), root.get());
    auto* manager = signedOut.manager.get();
    // The first factory makes the content for a signed-in user, the second the sign-in page.
    // Nobody is signed in here, so the content is a blank widget.
    root->layout()->addWidget(new PeloxAuth::AuthGateView(
        *manager, *reachability, true, QString::fromUtf8(PeloxAuth::AuthGateView::defaultOfflineBannerMessage),
        [](QWidget* parent) { return new QWidget(parent); },
        [manager](QWidget* parent) { return new PeloxAuth::SignInView(*manager, {}, {}, {}, parent); }, {}, root.get()));
    return root;
}

std::unique_ptr<QWidget> gateSignedInOffline(ScreenFixture& f) {
    auto root = window();
    auto* backend = session(f);
    if (!backend) {
        return root;
    }
    auto* reachability = new PeloxAuth::ReachabilityMonitor(std::make_unique<OfflinePath>(), root.get());
    auto* fixture = &f;
    // The reverse of the signed-out gate: the content is real and the sign-in page is the blank
    // widget, since the demo user's manager is used.
    root->layout()->addWidget(new PeloxAuth::AuthGateView(
        backend->authManager(), *reachability, true,
        QString::fromUtf8(PeloxAuth::AuthGateView::defaultOfflineBannerMessage),
        [fixture](QWidget* parent) {
            // The signed-in window as the content behind the banner.
            auto content = fixture->mainWindow(Corvak::AppSection::account);
            // Ownership passes from the smart pointer to the Qt parent set on the next line.
            // Without release() the widget would be deleted when this lambda returns.
            auto* widget = content.release();
            widget->setParent(parent);
            // Plain widget flags make it draw inside its parent and not open as a window of its
            // own.
            widget->setWindowFlags(Qt::Widget);
            return widget;
        },
        [](QWidget* parent) { return new QWidget(parent); }, {}, root.get()));
    return root;
}

} // namespace

// Pairs a screen name and a size with a builder. The two emailTemplate calls run here but only
// return builders; their views are made when those are called.
void registerAuthTemplateScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("auth-compact-flow"), QSize(720, 320), compactFlow);
    screens.add(QStringLiteral("auth-template-email"), QSize(960, 780),
                emailTemplate(PeloxAuth::PeloxAuthTemplateMode::signIn));
    // 200 pixels taller than the sign-in form, with room for the name, username and confirmation
    // fields.
    screens.add(QStringLiteral("auth-template-email-signup"), QSize(960, 980),
                emailTemplate(PeloxAuth::PeloxAuthTemplateMode::signUp));
    screens.add(QStringLiteral("auth-template-reset"), QSize(960, 640), resetTemplate);
    screens.add(QStringLiteral("auth-template-profile"), QSize(960, 720), profileTemplate);
    screens.add(QStringLiteral("auth-template-permission"), QSize(960, 780), permissionTemplate);
    screens.add(QStringLiteral("auth-backdrop"), QSize(1240, 780), backdrop);
    screens.add(QStringLiteral("auth-gate-offline"), QSize(1240, 780), gateSignedOutOffline);
    screens.add(QStringLiteral("auth-gate-offline-banner"), QSize(1240, 780), gateSignedInOffline);
}

} // namespace Screens
