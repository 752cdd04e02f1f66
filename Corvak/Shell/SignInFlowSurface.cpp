/*
 * Builds a tabbed gallery of sign-in screens and registers it with the developer surfaces under
 * the id corvak.signInFlows. The tabs that need an account go through previewPage(), which hands a
 * builder a PreviewSession and the page; the builder passes the session's config or auth manager
 * to the view it returns. The onboarding and permissions tabs need no session here and are put
 * together by hand. No tab exists until the registered builder runs, and that builder then makes
 * them all at once under one QTabWidget. Callbacks that would open a link or hand over to a host
 * do nothing.
 */
#include "Corvak/Shell/SignInFlowSurface.h"

#include "Corvak/Shell/SignInFlowSurfacePages.h"
#include "Corvak/Shell/SignInFlowSurfaceSession.h"
#include "PeloxAuth/OnboardingConfiguration.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthDesktop/MacSplitAuthView.h"
#include "PeloxAuthOnboarding/MacOnboardingWindowScene.h"
#include "PeloxAuthOnboarding/OnboardingContainerView.h"
#include "PeloxAuthScreens/PeloxAuthTemplates.h"
#include "PeloxAuthWelcome/DefaultAuthRootView.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

namespace Corvak {

using namespace Symbols::Literals;

namespace {

using SignInPreview::PreviewSession;
using SignInPreview::previewPage;

// The split-panel flow in its ready-made desktop form, over a preview session.
QWidget* splitFlowPage(QWidget* parent) {
    return previewPage(QStringLiteral("splitView"), QStringLiteral("signInFlows.split"), parent,
                       [](PreviewSession& session, QWidget* page) -> QWidget* {
                           PeloxAuthDesktop::SplitAuthOptions options;
                           // The view gets the address of the session's config, not a copy, so the
                           // session has to outlive it. The view is a child of the page, which is
                           // also what keeps the session.
                           options.config = &session.config();
                           options.services.openUrl = [](const QUrl&) {};
                           return new PeloxAuthDesktop::MacSplitAuthView(*session.auth(), nullptr, options, page);
                       });
}

// One sign-in flow over a preview session owned by the returned page.
QWidget* flowPage(const QString& authStyle, const QString& objectName, QWidget* parent) {
    // The style is a parameter because it goes to previewPage() before the view exists;
    // DefaultAuthRootView itself is only handed the resulting config. The Welcome tab passes
    // "gradient".
    return previewPage(authStyle, objectName, parent, [](PreviewSession& session, QWidget* page) -> QWidget* {
        PeloxAuth::AuthenticationServices services;
        services.config = &session.config();
        // Legal links would open pages of a product that does not exist.
        services.openUrl = [](const QUrl&) {};
        return new PeloxAuth::DefaultAuthRootView(*session.auth(), nullptr, services, page);
    });
}

// The email sign-in template, signing in, up and resetting through the
// preview session's auth manager.
QWidget* emailTemplatePage(QWidget* parent) {
    return previewPage(QStringLiteral("splitView"), QStringLiteral("signInFlows.emailTemplate"), parent,
                       [](PreviewSession& session, QWidget* page) -> QWidget* {
                           PeloxAuth::PeloxEmailAuthConfiguration configuration;
                           configuration.appName = QStringLiteral("Corvak");
                           configuration.headline = QObject::tr("Welcome back");
                           configuration.subheadline =
                               QObject::tr("Sign in to review today's research and your saved runs.");
                           // Email and password is the one provider switched on, which is why the
                           // provider callback at the end of the constructor call can be an empty
                           // success. Adding a provider here means giving that callback real work.
                           configuration.enabledProviders = {PeloxAuth::PeloxAuthProviderOptions::emailPassword};
                           // Extra fields for sign-up; what the user enters reaches the second
                           // callback inside the PeloxSignUpRequest.
                           configuration.signUpFields = {PeloxAuth::PeloxAuthField::firstName(),
                                                         PeloxAuth::PeloxAuthField::lastName()};
                           configuration.footerNote =
                               QObject::tr("Corvak reads your broker accounts only; it never places orders.");
                           // The callbacks capture this bare pointer, so the session that owns the
                           // manager must live as long as the template. Capturing the session
                           // reference itself would tie them to the builder's argument instead.
                           PeloxAuth::SupabaseAuthManager* auth = session.auth();
                           return new PeloxAuth::PeloxEmailAuthTemplate(
                               configuration,
                               [auth](QString email, QString password) -> PeloxAuth::PeloxTemplateResult {
                                   // The call is made in its own statement, so the captured
                                   // pointer is read before the coroutine suspends at co_await;
                                   // afterwards only locals in its frame are used. The strings are
                                   // taken by value for the same reason: they stay alive while the
                                   // request is pending.
                                   auto pending = auth->signIn(email, password);
                                   co_return co_await std::move(pending);
                               },
                               [auth](PeloxAuth::PeloxSignUpRequest request) -> PeloxAuth::PeloxTemplateResult {
                                   auto pending = auth->signUp(std::move(request));
                                   auto made = co_await std::move(pending);
                                   // Signing up yields a result with a value, while the template
                                   // expects an outcome without one. A failure is passed on with
                                   // its error unchanged, and a success drops the value and
                                   // becomes an empty outcome.
                                   if (!made) {
                                       co_return tl::make_unexpected(made.error());
                                   }
                                   co_return PeloxAuth::Outcome<void>();
                               },
                               [auth](QString email) -> PeloxAuth::PeloxTemplateResult {
                                   auto pending = auth->sendPasswordReset(email);
                                   co_return co_await std::move(pending);
                               },
                               // No provider is offered, so nothing calls this.
                               [](PeloxAuth::PeloxAuthProviderKind) -> PeloxAuth::PeloxTemplateResult {
                                   co_return PeloxAuth::Outcome<void>();
                               },
                               page);
                       });
}

// The reset step on its own, outside the email template. It makes the same sendPasswordReset()
// call as the email template's third callback, so a change to how resets are sent belongs in both.
QWidget* resetTemplatePage(QWidget* parent) {
    return previewPage(QStringLiteral("splitView"), QStringLiteral("signInFlows.resetTemplate"), parent,
                       [](PreviewSession& session, QWidget* page) -> QWidget* {
                           PeloxAuth::SupabaseAuthManager* auth = session.auth();
                           // The braces fill the configuration by position: app name, headline,
                           // explanation, button text. Swapping two of these strings still
                           // compiles, so keep the order when editing. The empty callback after
                           // the reset one leaves this page showing, as there is no sign-in screen
                           // to go back to.
                           return new PeloxAuth::PeloxPasswordResetTemplate(
                               {QStringLiteral("Corvak"), QObject::tr("Reset your password"),
                                QObject::tr("Enter the address you sign in with and we'll mail you a link to choose a "
                                            "new password."),
                                QObject::tr("Send Reset Link")},
                               [auth](QString email) -> PeloxAuth::PeloxTemplateResult {
                                   auto pending = auth->sendPasswordReset(email);
                                   co_return co_await std::move(pending);
                               },
                               [] {}, page);
                       });
}

// Needs no auth manager, so it skips previewPage() and does by hand what this page requires: the
// object name, a layout without margins and the shared theme manager.
QWidget* permissionsTemplatePage(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("signInFlows.permissionsTemplate"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each entry in the inner list is an id, a title, an explanation and a symbol name, again
    // matched by position. The _symbol literals are Latin-1 text, hence the conversion to QString.
    layout->addWidget(new PeloxAuth::PeloxPermissionEducationTemplate(
        {QStringLiteral("Corvak"), QObject::tr("Before we ask"),
         QObject::tr("Corvak asks for three things. Here is what each one is for."),
         {{QStringLiteral("notifications"), QObject::tr("Notifications"),
           QObject::tr("A reminder before your Schwab connection expires, so streaming quotes never stop mid-session."),
           QString::fromLatin1("bell.fill"_symbol)},
          {QStringLiteral("keyring"), QObject::tr("Keyring"),
           QObject::tr("Broker refresh tokens and API keys are kept in the system keyring, never in plain files."),
           QString::fromLatin1("key.fill"_symbol)},
          {QStringLiteral("files"), QObject::tr("Research folder"),
           QObject::tr("Read access to your research checkout, to launch its scripts and read their run artifacts."),
           QString::fromLatin1("folder"_symbol)}},
         QObject::tr("Continue"), std::nullopt},
        // The page explains and asks for nothing, so Continue has nothing to hand over to.
        [] {}, {}, page));
    // Set once the template is already in the page, so the page and what it contains take their
    // theme from the same shared manager.
    PeloxComponents::withThemeManager(page, PeloxComponents::ThemeManager::shared());
    return page;
}

// Makes a fresh configuration on each call. onboardingPage() calls it twice, for the embedded card
// and for the window, so both show the same pages without sharing an object.
PeloxAuth::OnboardingConfiguration corvakOnboarding() {
    PeloxAuth::OnboardingConfiguration config;
    config.finalButtonText = QObject::tr("Get Started");
    const std::pair<const char*, const char*> pages[] = {
        {"Research the options", "Scored picks, live chains and level-one quotes from your broker, read only."},
        {"Rehearse first", "Run strategies live, over history or over recorded sessions against a virtual broker."},
        {"Review round trips", "Pair the option trades of your history and export them for a closer look."}};
    qint64 id = 0;
    for (const auto& [title, subtitle] : pages) {
        PeloxAuth::OnboardingPage page;
        // Ids follow the order of the array: 0, 1 and 2 for the three pages. Inserting a page in
        // the middle renumbers those after it.
        page.id = id++;
        page.title = QObject::tr(title);
        page.subtitle = QObject::tr(subtitle);
        config.pages << page;
    }
    return config;
}

QWidget* onboardingPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("signInFlows.onboarding"));
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(40, 40, 40, 40);
    columns->setSpacing(32);
    auto* layout = new QVBoxLayout;
    columns->addLayout(layout, 1);
    // The last page's button has nothing to hand over to here; the card stays.
    layout->addWidget(new PeloxAuthOnboarding::OnboardingContainerView(corvakOnboarding(), [] {}, page));
    // The same card in its own borderless window, as a host shows it at first
    // launch; skipping or finishing closes the window. The page owns the
    // scene, so closing the page closes the window too.
    auto scene = std::make_shared<QPointer<PeloxAuthOnboarding::MacOnboardingWindowScene>>();
    // The scene's constructor needs this callback before the scene exists, so the callback holds a
    // shared slot that is filled just below. The slot is a QPointer, which owns nothing and turns
    // null when the page deletes the scene; a late call then does nothing.
    const auto closeWindow = [scene] {
        if (*scene) {
            (*scene)->close();
        }
    };
    *scene = new PeloxAuthOnboarding::MacOnboardingWindowScene(corvakOnboarding(), closeWindow, closeWindow, page);
    // Pressing the button works again after the window was closed, because closeWindow only closes
    // the scene and does not delete it.
    auto* open = new QPushButton(QObject::tr("Open in a Window"), page);
    open->setObjectName(QStringLiteral("signInFlows.openOnboardingWindow"));
    QObject::connect(open, &QPushButton::clicked, page, [scene] {
        if (*scene) {
            (*scene)->openWindow(PeloxAuthOnboarding::MacOnboardingWindowScene::identifier());
        }
    });
    layout->addWidget(open, 0, Qt::AlignHCenter);
    // What a host's check after sign-in would still ask of the preview user.
    auto* answer = SignInPreview::onboardingAnswerPanel(page);
    // A fixed width gives spare room to the card's column, the only one with a stretch. At the
    // gallery's minimum width of 1100, margins of 80, spacing of 32 and these 380 leave at most
    // 608 for the card.
    answer->setFixedWidth(380);
    columns->addWidget(answer);
    return page;
}

} // namespace

QString signInPreviewBackendAddress() {
    // Port 1 is privileged and unused on a desktop, so a connection to it is
    // refused at once without leaving the computer.
    return QStringLiteral("https://127.0.0.1:1");
}

// The builder lambda captures nothing, so it can be run again for a new parent and gives a
// separate gallery each time. The id is the surface's identity; the title and description are
// translated once, when this function runs.
void installSignInFlowSurface() {
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.signInFlows"), QObject::tr("Sign-in Flows"),
         QObject::tr("The package's sign-in flows, onboarding and templates, on a preview session apart from yours"),
         QString::fromLatin1("person.crop.circle"_symbol), [](QWidget* parent) {
             auto* tabs = new QTabWidget(parent);
             tabs->setObjectName(QStringLiteral("signInFlowsGallery"));
             // The pages are made with the tab widget as parent, and addTab() then moves them into
             // its inner stack, so deleting the gallery deletes them with their sessions.
             tabs->addTab(flowPage(QStringLiteral("gradient"), QStringLiteral("signInFlows.welcome"), tabs),
                          QObject::tr("Welcome"));
             tabs->addTab(splitFlowPage(tabs), QObject::tr("Split Panels"));
             tabs->addTab(onboardingPage(tabs), QObject::tr("Onboarding"));
             tabs->addTab(emailTemplatePage(tabs), QObject::tr("Email Template"));
             tabs->addTab(resetTemplatePage(tabs), QObject::tr("Password Reset Template"));
             tabs->addTab(permissionsTemplatePage(tabs), QObject::tr("Permissions Template"));
             tabs->addTab(SignInPreview::compactFlowPage(tabs), QObject::tr("Compact Flow"));
             tabs->addTab(SignInPreview::profileHeaderPage(tabs), QObject::tr("Profile Header"));
             tabs->addTab(SignInPreview::launchPage(tabs), QObject::tr("Launch"));
             tabs->addTab(SignInPreview::googleAccountPage(tabs), QObject::tr("Google Account"));
             tabs->setMinimumSize(1100, 720);
             return tabs;
         }});
}

} // namespace Corvak
