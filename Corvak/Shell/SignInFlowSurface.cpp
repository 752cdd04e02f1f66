#include "Corvak/Shell/SignInFlowSurface.h"

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/OnboardingConfiguration.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuth/SupabaseClientFactory.h"
#include "PeloxAuthOnboarding/OnboardingContainerView.h"
#include "PeloxAuthWelcome/DefaultAuthRootView.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "platform/AppInfo/PropertyList.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Clock/SystemClock.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace Corvak {

using namespace Symbols::Literals;

namespace {

// The configuration of one preview flow: the app's name, no social
// providers (their buttons would open the browser for a real account) and
// the back end on the closed loopback port.
PeloxAuth::AppConfig previewConfig(const QString& authStyle) {
    return PeloxAuth::AppConfig(AppInfo::PropertyList(
        QJsonObject{{"APP_NAME", "Corvak"},
                    {"AUTH_STYLE", authStyle},
                    {"SUPABASE_URL", signInPreviewBackendAddress()},
                    {"SUPABASE_ANON_KEY", "sb_publishable_signInPreview"},
                    {"SUPABASE_AUTH_APPLE_ENABLED", false},
                    {"SUPABASE_AUTH_GOOGLE_ENABLED", false},
                    {"ENABLE_EMAIL_VERIFICATION", true}},
        {}));
}

// A session owner that is not the app's: its own configuration, a secret
// store in memory, its own network access and client, and its own auth
// manager. Destroyed with the page, the auth manager first.
class PreviewSession final : public QObject {
public:
    PreviewSession(const QString& authStyle, QObject* parent)
        : QObject(parent), m_config(previewConfig(authStyle)), m_secrets(std::make_shared<OAuth::MemorySecretStore>()) {
        PeloxAuth::ClientFactoryOptions options;
        options.keychainService = QStringLiteral("corvak.signInPreview");
        options.secretStore = m_secrets;
        options.clock = &Clock::SystemClock::shared();
        options.network = &m_network;
        auto client = PeloxAuth::SupabaseClientFactory::makeClient(m_config, options);
        if (!client) {
            m_error = client.error().description();
            return;
        }
        m_client = std::move(*client);
        m_auth = std::make_unique<PeloxAuth::SupabaseAuthManager>(*m_client, m_config, Clock::SystemClock::shared());
    }

    ~PreviewSession() override {
        m_auth.reset();
        m_client.reset();
    }

    const PeloxAuth::AppConfig& config() const { return m_config; }
    PeloxAuth::SupabaseAuthManager* auth() const { return m_auth.get(); }
    const QString& error() const { return m_error; }

private:
    PeloxAuth::AppConfig m_config;
    std::shared_ptr<OAuth::MemorySecretStore> m_secrets;
    QNetworkAccessManager m_network;
    std::unique_ptr<Backend::BackendClient> m_client;
    std::unique_ptr<PeloxAuth::SupabaseAuthManager> m_auth;
    QString m_error;
};

// One sign-in flow over a preview session owned by the returned page.
QWidget* flowPage(const QString& authStyle, const QString& objectName, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(objectName);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* session = new PreviewSession(authStyle, page);
    if (!session->auth()) {
        auto* refusal = new QLabel(QObject::tr("The preview session could not be made: %1").arg(session->error()), page);
        refusal->setObjectName(QStringLiteral("signInFlows.error"));
        refusal->setWordWrap(true);
        layout->addWidget(refusal);
        return page;
    }
    PeloxAuth::AuthenticationServices services;
    services.config = &session->config();
    // Legal links would open pages of a product that does not exist.
    services.openUrl = [](const QUrl&) {};
    layout->addWidget(new PeloxAuth::DefaultAuthRootView(*session->auth(), nullptr, services, page));
    PeloxComponents::withThemeManager(page, PeloxComponents::ThemeManager::shared());
    return page;
}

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
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(40, 40, 40, 40);
    // The last page's button has nothing to hand over to here; the card stays.
    layout->addWidget(new PeloxAuthOnboarding::OnboardingContainerView(corvakOnboarding(), [] {}, page));
    return page;
}

} // namespace

QString signInPreviewBackendAddress() {
    // Port 1 is privileged and unused on a desktop, so a connection to it is
    // refused at once without leaving the computer.
    return QStringLiteral("https://127.0.0.1:1");
}

void installSignInFlowSurface() {
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.signInFlows"), QObject::tr("Sign-in Flows"),
         QObject::tr("The welcome-style and split-panel sign-in flows and the onboarding card, over a preview session "
                     "that never touches your account"),
         QString::fromLatin1("person.crop.circle"_symbol), [](QWidget* parent) {
             auto* tabs = new QTabWidget(parent);
             tabs->setObjectName(QStringLiteral("signInFlowsGallery"));
             tabs->addTab(flowPage(QStringLiteral("gradient"), QStringLiteral("signInFlows.welcome"), tabs),
                          QObject::tr("Welcome"));
             tabs->addTab(flowPage(QStringLiteral("splitView"), QStringLiteral("signInFlows.split"), tabs),
                          QObject::tr("Split Panels"));
             tabs->addTab(onboardingPage(tabs), QObject::tr("Onboarding"));
             tabs->setMinimumSize(1100, 720);
             return tabs;
         }});
}

} // namespace Corvak
