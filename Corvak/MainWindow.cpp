#include "Corvak/MainWindow.h"

#include "Corvak/Account/AccountDashboardRootView.h"
#include "Corvak/Admin/AdminConsoleAccess.h"
#include "Corvak/AutoResearch/AutoResearchAccess.h"
#include "Corvak/DebugLog/DebugConsoleSheetContent.h"
#include "Corvak/Demo/DemoBanner.h"
#include "Corvak/Demo/DemoMode.h"
#include "Corvak/Persistence/PersistenceController.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabSetup.h"
#include "Corvak/Shell/AboutPanel.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/MainShellView.h"
#include "Corvak/Shell/MainWindowContent.h"
#include "Corvak/Shell/PagePermissions.h"
#include "Corvak/Shell/PersistenceStoreStatus.h"
#include "Corvak/Shell/SettingsWindow.h"
#include "Corvak/Shell/WindowRoot.h"
#include "Corvak/Updates/CorvakUpdateController.h"
#include "Corvak/WhatsNew/WhatsNewWindow.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "SettingsKit/Content/SettingsWindow.h"
#include "SharedInterfaces/PermissionEvaluating.h"

#include <QApplication>
#include <QPointer>
#include <QDialog>
#include <QVBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

namespace Corvak {

MainWindow::MainWindow(CorvakApp& app, QString windowID, CorvakUpdateController* updates, QWidget* parent)
    : QMainWindow(parent), m_app(app) {
    setWindowTitle(m_app.isDemo() ? DemoMode::windowTitle() : QStringLiteral("Corvak"));
    resize(defaultWidth, defaultHeight);
    // The Schwab connection reaches the views inside the window (before they are built).
    if (auto* backend = m_app.backend(); backend && backend->schwab) {
        setSchwabConnection(this, backend->schwab);
    }
    // So does what the app's configuration lacks for it, which the views name when it is missing.
    setSchwabSetup(this, SchwabSetup::of(m_app.propertyList()));
    // So does the signed-in session's reader of the research tables.
    if (auto* backend = m_app.backend(); backend && backend->autoResearchSource && backend->session) {
        QPointer<SessionOwner> session(backend->session.get());
        auto access = std::make_shared<AutoResearchAccess>(
            [session]() -> std::optional<QUuid> {
                if (!session || !session->isAuthenticated() || session->isLoading()) {
                    return std::nullopt;
                }
                return session->currentUserID();
            },
            backend->autoResearchSource);
        connect(session, &SessionOwner::changed, access.get(), &AutoResearchAccess::refresh);
        setAutoResearchAccess(this, std::move(access));
    }
    // So does the Robinhood connection; each window root adds its own feature-state store.
    if (auto* robinhood = m_app.robinhood()) {
        setRobinhoodWorkspaceEnvironment(this, robinhood->environment(nullptr));
    }
    // The main store reaches the Account section for the one-time move of
    // the account-history cache rows earlier versions kept there.
    setMainStoreProvider(this, [status = QPointer<StoreStatus>(m_app.persistence())]() {
        const auto* persistence = qobject_cast<const PersistenceStoreStatus*>(status.data());
        return persistence ? persistence->controller().container() : std::nullopt;
    });
    m_content = new MainWindowContent(app, std::move(windowID), [] { WhatsNewWindow::open(); }, this);
    if (m_app.isDemo()) {
        auto* column = new QWidget(this);
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(new DemoBanner(column));
        layout->addWidget(m_content, 1);
        setCentralWidget(column);
    } else {
        setCentralWidget(m_content);
    }
    // The window and everything in it draw with the shared theme manager's theme.
    PeloxComponents::withThemeManager(this, PeloxComponents::ThemeManager::shared());
    buildMenus(updates ? *updates : CorvakUpdateController::shared());
}

void MainWindow::buildMenus(CorvakUpdateController& updates) {
    auto* application = menuBar()->addMenu(QStringLiteral("&Corvak"));
    auto* about = application->addAction(QStringLiteral("About Corvak"), this,
                                         [this] { AboutPanel::show(m_app.propertyList(), this); });
    m_checkForUpdates = application->addAction(QStringLiteral("Check for Updates…"), &updates,
                                               &CorvakUpdateController::checkForUpdates);
    m_checkForUpdates->setObjectName(QStringLiteral("checkForUpdates"));
    m_checkForUpdates->setEnabled(updates.canCheckForUpdates());
    connect(&updates, &CorvakUpdateController::canCheckForUpdatesChanged, m_checkForUpdates, &QAction::setEnabled);
    connect(application, &QMenu::aboutToShow, &updates, &CorvakUpdateController::refreshCanCheck);
    application->addSeparator();
    // "Settings…" (Ctrl+,) opens the one Settings window.
    m_openSettings = SettingsKit::openSettingsWindowAction(application, [this] { SettingsWindow::open(this); });
    application->addAction(m_openSettings);
    // "Admin Console…" opens the admin console's window; it is there only
    // while the signed-in user is a super administrator.
    auto& adminAccess = AdminConsoleAccess::shared();
    m_openAdminConsole = application->addAction(QStringLiteral("Admin Console…"), &adminAccess,
                                                [&adminAccess] { adminAccess.openWindow(); });
    m_openAdminConsole->setObjectName(QStringLiteral("openAdminConsole"));
    m_openAdminConsole->setVisible(adminAccess.isGranted());
    connect(&adminAccess, &AdminConsoleAccess::grantedChanged, m_openAdminConsole, &QAction::setVisible);
    application->addSeparator();
    auto* quit = application->addAction(QStringLiteral("Quit Corvak"), qApp, &QApplication::quit);
    quit->setShortcut(QKeySequence::Quit);

    auto* view = menuBar()->addMenu(QStringLiteral("&View"));
    m_toggleSidebar = view->addAction(QStringLiteral("Show Sidebar"));
    m_toggleSidebar->setObjectName(QStringLiteral("toggleSidebar"));
    m_toggleSidebar->setCheckable(true);
    m_toggleSidebar->setChecked(true);
    m_toggleSidebar->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+S")));
    connect(m_toggleSidebar, &QAction::toggled, this, [this](bool shown) {
        if (auto* root = m_content->windowRoot()) {
            root->shell().setSidebarVisible(shown);
        }
    });

    auto* console = view->addAction(QStringLiteral("Debug Console"), this, [this] {
        auto* sheet = new QDialog(this);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->setWindowTitle(QStringLiteral("Debug Console"));
        sheet->resize(720, 520);
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new DebugConsoleSheetContent([sheet] { sheet->close(); }, sheet));
        sheet->show();
    });
    console->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+D")));

    auto* help = menuBar()->addMenu(QStringLiteral("&Help"));
    m_whatsNew = help->addAction(QStringLiteral("What's New in Corvak"), this, [] { WhatsNewWindow::open(); });
    m_whatsNew->setObjectName(QStringLiteral("whatsNew"));

    // With a back end: the signed-in user's profile for the views inside this
    // window and its Settings, and the Account menu.
    if (auto* backend = m_app.backend()) {
        if (backend->profileProvider) {
            SharedInterfaces::setProfileDataProvider(this, backend->profileProvider);
        }
        // The signed-in user's page permissions decide which pages its Settings list.
        if (const auto& permissions = m_app.pagePermissions()) {
            SharedInterfaces::setPermissionEvaluator(this, permissions);
        }
        if (backend->installAccountMenu) {
            // The account menu's settings entry opens the Sign-In page.
            backend->installAccountMenu(*menuBar(), *application, about, [this] {
                SettingsWindow::open(this, SettingsKit::SettingsPageRequest{QStringLiteral("Sign-In"), QUuid::createUuid()});
            });
        }
    }
}

} // namespace Corvak

#include "moc_MainWindow.cpp"
