#include "Corvak/Shell/SignInFlowSurfaceSession.h"

#include "Corvak/Shell/SignInFlowSurface.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuth/SupabaseClientFactory.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "platform/AppInfo/PropertyList.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Clock/SystemClock.h"
#include "platform/OAuth/MemorySecretStore.h"

#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>

namespace Corvak::SignInPreview {

namespace {

// The configuration of one preview flow: the app's name, no social
// providers (their buttons would open the browser for a real account) and
// the back end on the closed loopback port.
PeloxAuth::AppConfig previewConfig(const QString& authStyle) {
    return PeloxAuth::AppConfig(AppInfo::PropertyList(
        QJsonObject{{"APP_NAME", "Corvak"},
                    {"APP_DESCRIPTION", "Research, rehearse and review short-dated options trades"},
                    {"AUTH_STYLE", authStyle},
                    {"SUPABASE_URL", signInPreviewBackendAddress()},
                    {"SUPABASE_ANON_KEY", "sb_publishable_signInPreview"},
                    {"SUPABASE_AUTH_APPLE_ENABLED", false},
                    {"SUPABASE_AUTH_GOOGLE_ENABLED", false},
                    {"ENABLE_EMAIL_VERIFICATION", true}},
        {}));
}

} // namespace

PreviewSession::PreviewSession(const QString& authStyle)
    : m_config(previewConfig(authStyle)), m_secrets(std::make_shared<OAuth::MemorySecretStore>()) {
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

PreviewSession::~PreviewSession() {
    m_auth.reset();
    m_client.reset();
}

PreviewPage::PreviewPage(const QString& authStyle, QWidget* parent)
    : QWidget(parent), m_session(std::make_unique<PreviewSession>(authStyle)) {}

PreviewPage::~PreviewPage() {
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    while (!m_kept.empty()) {
        m_kept.pop_back();
    }
}

QWidget* previewPage(const QString& authStyle, const QString& objectName, QWidget* parent,
                     const std::function<QWidget*(PreviewSession& session, PreviewPage* page)>& build) {
    auto* page = new PreviewPage(authStyle, parent);
    page->setObjectName(objectName);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    PreviewSession* session = &page->session();
    if (!session->auth()) {
        auto* refusal = new QLabel(QObject::tr("The preview session could not be made: %1").arg(session->error()), page);
        refusal->setObjectName(QStringLiteral("signInFlows.error"));
        refusal->setWordWrap(true);
        layout->addWidget(refusal);
        return page;
    }
    layout->addWidget(build(*session, page));
    PeloxComponents::withThemeManager(page, PeloxComponents::ThemeManager::shared());
    return page;
}

} // namespace Corvak::SignInPreview
