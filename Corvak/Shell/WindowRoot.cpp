#include "Corvak/Shell/WindowRoot.h"

#include "Corvak/AutoResearch/AutoResearchAccess.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"
#include "Corvak/Shell/MainShellView.h"

#include <QSettings>
#include <QVBoxLayout>

namespace Corvak {

WindowRoot::WindowRoot(AdminAccessValue* access, QString windowID, std::function<void()> openWhatsNew,
                       QWidget* parent)
    : QWidget(parent), m_access(access), m_windowID(std::move(windowID)),
      m_navigation(new AppNavigationModel(this)), m_featureState(new FeatureStateStore(this)) {
    setObjectName(QStringLiteral("windowRoot"));
    // The Robinhood views of this window keep their export in its feature-state store.
    if (const auto* robinhood = robinhoodWorkspaceEnvironment(parent)) {
        auto own = std::make_shared<RobinhoodWorkspaceEnvironment>(*robinhood);
        own->featureState = m_featureState;
        own->windowID = m_windowID;
        setRobinhoodWorkspaceEnvironment(this, std::move(own));
    }
    // The research rows belong to the signed-in user: another user starts
    // with a new store.
    if (auto* research = autoResearchAccess(parent)) {
        connect(research, &AutoResearchAccess::userChanged, m_featureState, &FeatureStateStore::dropAutoResearch);
    }
    auto& accessValue = m_access ? *m_access : m_deniedAccess;
    m_shell = new MainShellView(*m_navigation, accessValue, std::move(openWhatsNew), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_shell);

    connect(m_navigation, &AppNavigationModel::selectedSectionChanged, this, [this](AppSection section) {
        QSettings settings;
        settings.setValue(settingsKey(m_windowID), AppSections::rawValue(section));
    });
    connect(&accessValue, &AdminAccessValue::changed, this, &WindowRoot::handleAccessChange);
    handleAccessChange(accessValue.value());
}

WindowRoot::~WindowRoot() {
    // The section views go before the holders they show: a view still up when
    // its holder is released would hear the holder's last signals (a stream
    // dropping the holder's contracts) and call into a holder half destroyed.
    delete m_shell;
    m_shell = nullptr;
    m_featureState->reset();
}

QString WindowRoot::settingsKey(const QString& windowID) {
    return QStringLiteral("windows/%1/selectedSection").arg(windowID);
}

std::optional<QString> WindowRoot::storedSection() const {
    const QSettings settings;
    const auto value = settings.value(settingsKey(m_windowID));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString();
}

AdminAccess WindowRoot::access() const {
    return m_access ? m_access->value() : AdminAccess::denied;
}

void WindowRoot::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_restored) {
        m_restored = true;
        restoreStoredSection();
    }
}

void WindowRoot::restoreStoredSection() {
    const auto stored = storedSection();
    if (!stored) {
        return;
    }
    const auto section = AppSections::fromRawValue(*stored);
    if (!section) {
        return;
    }
    if (AppSections::requiresSuperAdmin(*section) && access() == AdminAccess::denied) {
        return;
    }
    if (!m_shell->isPermitted(*section)) {
        return;
    }
    m_navigation->restore(*section);
}

void WindowRoot::openSectionLink(const QUrl& url) {
    const auto current = access();
    const auto section = AppSections::sectionFromURL(url);
    // A link never opens a section the user's page permissions leave out.
    if (section && !m_shell->isPermitted(*section)) {
        return;
    }
    if (section && AppSections::isAvailable(*section, current)) {
        m_navigation->setSelectedSection(*section);
        return;
    }
    if (current != AdminAccess::checking) {
        return;
    }
    if (section && AppSections::requiresSuperAdmin(*section)) {
        m_linkAwaitingAccess = url;
    }
}

void WindowRoot::handleAccessChange(AdminAccess current) {
    switch (current) {
    case AdminAccess::checking:
        break;
    case AdminAccess::granted:
        if (const auto link = std::exchange(m_linkAwaitingAccess, std::nullopt)) {
            openSectionLink(*link);
        }
        break;
    case AdminAccess::denied:
        m_linkAwaitingAccess.reset();
        m_navigation->removeSuperAdminSections(fallbackSection);
        break;
    }
}

} // namespace Corvak

#include "moc_WindowRoot.cpp"
