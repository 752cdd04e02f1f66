// The admin console over the demo user, a super administrator, on the demo
// back end's tables: the dashboard's users section (the user management
// screen), the admin panel with each of its sections, the dashboard's log
// and settings sections, the query builder with real rows, the API test with
// a real answer, the export sheets, and the Settings window's Admin page.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/MainWindow.h"
#include "Corvak/Shell/SettingsWindow.h"

#include "PeloxAdminKit/Console/AdminPanelView.h"
#include "PeloxAdminKit/Console/AdminPanelViewModel.h"
#include "PeloxAdminKit/Console/DatabaseSectionView.h"
#include "PeloxAdminKit/Console/DetailViews.h"
#include "PeloxAdminKit/Console/ExportOptionsView.h"
#include "PeloxAdminKit/Console/PeloxAdminDashboard.h"
#include "PeloxAdminKit/Console/SystemLogsView.h"

#include "SettingsKit/Content/SidebarSettingsStyle.h"
#include "SettingsKit/Content/SettingsView.h"

#include <QComboBox>
#include <QLineEdit>

namespace Screens {

using namespace std::chrono_literals;
using PeloxAdminKit::AdminSection;
using PeloxAdminKit::DashboardSection;

namespace {

// The admin console in a window, at `section`, with `arrange` applied once it settled.
std::unique_ptr<QWidget> adminConsole(ScreenFixture& fixture, DashboardSection section,
                                      const std::function<void(PeloxAdminKit::PeloxAdminDashboard&)>& arrange = {}) {
    auto window = fixture.panel([&](QWidget* parent) -> QWidget* {
        auto* backend = fixture.app().backend();
        if (!backend || !backend->adminConsole) {
            return new QWidget(parent);
        }
        auto* console = backend->adminConsole(parent);
        // As in the console's own window.
        console->setMinimumSize(1180, 720);
        return console;
    });
    auto* dashboard = window->findChild<PeloxAdminKit::PeloxAdminDashboard*>();
    if (dashboard) {
        dashboard->selectSection(section);
    }
    fixture.settle(900ms);
    if (dashboard && arrange) {
        arrange(*dashboard);
        fixture.settle(700ms);
    }
    return window;
}

std::function<void(PeloxAdminKit::PeloxAdminDashboard&)> panelSection(AdminSection section) {
    return [section](PeloxAdminKit::PeloxAdminDashboard& dashboard) {
        if (auto* panel = dashboard.findChild<PeloxAdminKit::AdminPanelView*>()) {
            panel->openSection(section);
        }
    };
}

} // namespace

void registerAdminScreens(ScreenRegistry& screens) {
    const auto main = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("admin-dashboard"), main,
                [](ScreenFixture& f) { return adminConsole(f, DashboardSection::users); });
    screens.add(QStringLiteral("admin-panel"), main, [](ScreenFixture& f) { return adminConsole(f, DashboardSection::system); });
    screens.add(QStringLiteral("admin-panel-search"), main, [](ScreenFixture& f) {
        return adminConsole(f, DashboardSection::system, [](PeloxAdminKit::PeloxAdminDashboard& dashboard) {
            if (auto* panel = dashboard.findChild<PeloxAdminKit::AdminPanelView*>()) {
                panel->setSearchText(QStringLiteral("system"));
            }
        });
    });
    const std::pair<const char*, AdminSection> sections[] = {
        {"admin-panel-overview", AdminSection::overview},       {"admin-panel-database", AdminSection::database},
        {"admin-panel-configuration", AdminSection::configuration}, {"admin-panel-ai-models", AdminSection::aiModels},
        {"admin-panel-users", AdminSection::users},             {"admin-panel-logs", AdminSection::logs},
        {"admin-panel-api-testing", AdminSection::apiTesting},  {"admin-panel-analytics", AdminSection::analytics},
        {"admin-panel-monitoring", AdminSection::monitoring}};
    for (const auto& [name, section] : sections) {
        screens.add(QString::fromLatin1(name), main, [section = section](ScreenFixture& f) {
            return adminConsole(f, DashboardSection::system, panelSection(section));
        });
    }
    screens.add(QStringLiteral("admin-api-test-answer"), main, [](ScreenFixture& f) {
        return adminConsole(f, DashboardSection::system, [](PeloxAdminKit::PeloxAdminDashboard& dashboard) {
            panelSection(AdminSection::apiTesting)(dashboard);
            if (auto* test = dashboard.findChild<PeloxAdminKit::APITestingView*>()) {
                test->endpointEdit()->setText(QStringLiteral("/rest/v1/feature_flags?select=key,is_enabled"));
                test->runTest();
            }
        });
    });
    screens.add(QStringLiteral("admin-query-builder"), {860, 600}, [](ScreenFixture& f) -> std::unique_ptr<QWidget> {
        auto console = adminConsole(f, DashboardSection::system, panelSection(AdminSection::database));
        auto* dashboard = console->findChild<PeloxAdminKit::PeloxAdminDashboard*>();
        if (!dashboard || !dashboard->panelViewModel()) {
            return console;
        }
        auto builder = std::make_unique<PeloxAdminKit::QueryBuilderView>(*dashboard->panelViewModel(), QStringLiteral("system_logs"));
        builder->columnsEdit()->setText(QStringLiteral("created_at, level, category, message"));
        builder->filterColumnEdit()->setText(QStringLiteral("level"));
        builder->operatorChoice()->setCurrentText(QStringLiteral("in"));
        builder->filterValueEdit()->setText(QStringLiteral("ERROR, CRITICAL"));
        builder->show();
        builder->execute();
        f.settle(600ms);
        console->hide();
        builder->setProperty("keepAlive", QVariant::fromValue(static_cast<QObject*>(console.release())));
        return builder;
    });
    screens.add(QStringLiteral("admin-logs"), main, [](ScreenFixture& f) { return adminConsole(f, DashboardSection::logs); });
    screens.add(QStringLiteral("admin-settings"), main,
                [](ScreenFixture& f) { return adminConsole(f, DashboardSection::settings); });
    screens.add(QStringLiteral("admin-analytics"), main,
                [](ScreenFixture& f) { return adminConsole(f, DashboardSection::analytics); });
    screens.add(QStringLiteral("admin-export"), {460, 260}, [](ScreenFixture& f) -> std::unique_ptr<QWidget> {
        auto console = adminConsole(f, DashboardSection::system);
        auto* dashboard = console->findChild<PeloxAdminKit::PeloxAdminDashboard*>();
        if (!dashboard || !dashboard->panelViewModel()) {
            return console;
        }
        auto sheet = std::make_unique<PeloxAdminKit::ExportOptionsView>(*dashboard->panelViewModel());
        sheet->show();
        f.settle(300ms);
        console->hide();
        sheet->setProperty("keepAlive", QVariant::fromValue(static_cast<QObject*>(console.release())));
        return sheet;
    });
    screens.add(QStringLiteral("admin-log-export"), {460, 360}, [](ScreenFixture& f) -> std::unique_ptr<QWidget> {
        auto console = adminConsole(f, DashboardSection::logs);
        auto* logs = console->findChild<PeloxAdminKit::SystemLogsView*>();
        if (!logs) {
            return console;
        }
        auto* sheet = logs->openExport();
        sheet->setAttribute(Qt::WA_DeleteOnClose, false);
        sheet->setParent(nullptr, Qt::Window);
        sheet->show();
        f.settle(300ms);
        console->hide();
        sheet->setProperty("keepAlive", QVariant::fromValue(static_cast<QObject*>(console.release())));
        return std::unique_ptr<QWidget>(sheet);
    });
    screens.add(QStringLiteral("settings-admin"), {1100, 940}, [](ScreenFixture& f) -> std::unique_ptr<QWidget> {
        auto window = std::make_unique<Corvak::SettingsWindow>(&f.hostWindow());
        window->resize(1100, 940);
        window->show();
        f.settle(600ms);
        if (auto* view = window->settingsView()) {
            if (auto* sidebar = qobject_cast<SettingsKit::SidebarContainer*>(view->containerWidget())) {
                sidebar->setPageRequest(SettingsKit::SettingsPageRequest{QStringLiteral("Admin"), QUuid::createUuid()});
            }
        }
        f.settle(1200ms);
        return window;
    });
}

} // namespace Screens
