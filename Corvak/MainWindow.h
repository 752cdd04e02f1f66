// A main window of Corvak (1240 by 780): its content (Shell/MainWindowContent)
// and its menus: "About Corvak" and "Check for Updates…" (enabled while the
// update controller allows a check), "Settings…", "Admin Console…" (for a
// super administrator only), "What's New in Corvak", and
// the sidebar command; with a back end, the Account menu, and the signed-in
// user's profile provider and the Schwab connection in the window's
// environment. In the demonstration mode the title and a banner above the
// content say that demonstration data is shown. There is deliberately
// no command that opens a second main window. Closing the window resets its
// feature state.
#pragma once

#include <QMainWindow>

class QAction;

namespace Corvak {

class CorvakApp;
class CorvakUpdateController;
class MainWindowContent;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int defaultWidth = 1240;
    static constexpr int defaultHeight = 780;

    // `updates` defaults to the process's controller; building the menus is
    // its first use, which starts the updater.
    explicit MainWindow(CorvakApp& app, QString windowID = QStringLiteral("main"),
                        CorvakUpdateController* updates = nullptr, QWidget* parent = nullptr);

    MainWindowContent& content() { return *m_content; }
    QAction* checkForUpdatesAction() const { return m_checkForUpdates; }
    QAction* whatsNewAction() const { return m_whatsNew; }
    QAction* toggleSidebarAction() const { return m_toggleSidebar; }
    QAction* openSettingsAction() const { return m_openSettings; }
    QAction* openAdminConsoleAction() const { return m_openAdminConsole; }

private:
    void buildMenus(CorvakUpdateController& updates);

    CorvakApp& m_app;
    MainWindowContent* m_content;
    QAction* m_checkForUpdates = nullptr;
    QAction* m_whatsNew = nullptr;
    QAction* m_toggleSidebar = nullptr;
    QAction* m_openSettings = nullptr;
    QAction* m_openAdminConsole = nullptr;
};

} // namespace Corvak
