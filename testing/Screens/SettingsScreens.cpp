// Screens of the Settings window over the signed-in demo user: the first page
// with the sidebar's groups, a search with its hits, the Updates page, and the
// developer pages that F12 shows.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/MainWindow.h"
#include "Corvak/Shell/SettingsWindow.h"
#include "SettingsKit/Content/SettingsView.h"
#include "SettingsKit/Content/SidebarSettingsStyle.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include <QLineEdit>

#include <chrono>

namespace Screens {

using namespace std::chrono_literals;

namespace {

constexpr QSize settingsSize{800, 940};

// The window over the demo user's main window, shown and settled, with `prepare` applied.
std::unique_ptr<QWidget> settingsWindow(ScreenFixture& fixture,
                                        const std::function<void(SettingsKit::SidebarContainer&)>& prepare = {}) {
    SettingsKit::SettingsConfiguration::shared().setShowDeveloperSettings(false);
    auto window = std::make_unique<Corvak::SettingsWindow>(&fixture.hostWindow());
    window->show();
    fixture.settle(300ms);
    if (auto* view = window->settingsView()) {
        if (auto* sidebar = qobject_cast<SettingsKit::SidebarContainer*>(view->containerWidget()); sidebar && prepare) {
            prepare(*sidebar);
        }
    }
    fixture.settle(500ms);
    return window;
}

std::function<void(SettingsKit::SidebarContainer&)> openPage(const QString& title) {
    return [title](SettingsKit::SidebarContainer& sidebar) {
        sidebar.setPageRequest(SettingsKit::SettingsPageRequest{title, QUuid::createUuid()});
    };
}

} // namespace

void registerSettingsScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("settings"), settingsSize, [](ScreenFixture& f) { return settingsWindow(f); });
    screens.add(QStringLiteral("settings-search"), settingsSize, [](ScreenFixture& f) {
        return settingsWindow(f, [](SettingsKit::SidebarContainer& sidebar) {
            sidebar.searchField()->setFocus();
            sidebar.searchField()->setText(QStringLiteral("u"));
        });
    });
    screens.add(QStringLiteral("settings-search-none"), settingsSize, [](ScreenFixture& f) {
        return settingsWindow(f, [](SettingsKit::SidebarContainer& sidebar) {
            sidebar.searchField()->setText(QStringLiteral("bluetooth"));
        });
    });
    screens.add(QStringLiteral("settings-updates"), settingsSize,
                [](ScreenFixture& f) { return settingsWindow(f, openPage(QStringLiteral("Updates"))); });
    screens.add(QStringLiteral("settings-developer"), settingsSize, [](ScreenFixture& f) {
        return settingsWindow(f, [](SettingsKit::SidebarContainer& sidebar) {
            SettingsKit::SettingsConfiguration::shared().toggleDeveloperSettings();
            sidebar.setPageRequest(SettingsKit::SettingsPageRequest{QStringLiteral("Developer"), QUuid::createUuid()});
        });
    });
}

} // namespace Screens
