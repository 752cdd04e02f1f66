// The admin console's screen and the admin kit's entry: a section list on
// the left (Users, System, Analytics, Settings, Logs) and the selected
// section on the right. It needs an AdminContext; without one it shows the
// notice "Admin Context Required". With one it runs the context's check once
// each time it is shown and makes no access decision of its own: whoever
// presents it decides who may see it.
//
// The Users section shows the screens the host supplies through the hooks
// (the user roles screen and the user management screen), each built with
// the context, or a placeholder when the host supplies none. System shows
// the admin panel, Analytics, Settings and Logs the panel's analytics,
// configuration and log screens, all over one view model on the context's
// client. Main thread.
#pragma once

#include "PeloxAdminKit/Console/AdminPanelView.h"

#include "platform/Coding/Enumeration.h"

#include <QWidget>

#include <functional>
#include <map>

class QListWidget;
class QStackedWidget;

namespace Clock {
class TimeSource;
}

namespace PeloxAdminKit {

class AdminContext;
class AdminPanelViewModel;

inline constexpr const char* version = "1.0.0";

// The dashboard's own five sections (not the panel's nine).
enum class DashboardSection { users, system, analytics, settings, logs };
constexpr auto codingEnumeration(DashboardSection) {
    return Coding::stringEnumeration<DashboardSection>("AdminSection", {{DashboardSection::users, "Users"},
                                                                        {DashboardSection::system, "System"},
                                                                        {DashboardSection::analytics, "Analytics"},
                                                                        {DashboardSection::settings, "Settings"},
                                                                        {DashboardSection::logs, "Logs"}});
}
const char* icon(DashboardSection section);
// The descriptor's title and one-line description.
QString descriptorTitle(DashboardSection section);
QString descriptorDescription(DashboardSection section);

struct AdminDashboardHooks {
    using ContextScreen = std::function<QWidget*(AdminContext& context, QWidget* parent)>;
    // The user roles screen (the role flags of the profile table).
    ContextScreen userRolesScreen;
    // The user management screen (rows, roles, page access).
    ContextScreen userManagementScreen;
    // The admin panel's users section; the view model's list when none.
    AdminPanelView::ScreenFactory panelUsersScreen;
    // The clock of the figures; the system clock when none.
    const Clock::TimeSource* clock = nullptr;
};

// The Users section: the host's screens in tabs, or the placeholder.
class PeloxUserManagement : public QWidget {
    Q_OBJECT
public:
    PeloxUserManagement(AdminContext* context, const AdminDashboardHooks& hooks, QWidget* parent = nullptr);
};

class PeloxAdminDashboard : public QWidget {
    Q_OBJECT
public:
    // The context is not owned and may be null (the notice).
    explicit PeloxAdminDashboard(AdminContext* context, AdminDashboardHooks hooks = {}, QWidget* parent = nullptr);
    ~PeloxAdminDashboard() override;

    DashboardSection selectedSection() const { return m_selected; }
    void selectSection(DashboardSection section);
    // The selected section's screen, or null in the notice.
    QWidget* currentScreen() const;
    // The view model of the System, Analytics, Settings and Logs sections, made on first use.
    AdminPanelViewModel* panelViewModel();
    int checksRun() const { return m_checksRun; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeSection(DashboardSection section);

    AdminContext* m_context;
    AdminDashboardHooks m_hooks;
    DashboardSection m_selected = DashboardSection::users;
    QListWidget* m_list = nullptr;
    QStackedWidget* m_detail = nullptr;
    std::map<DashboardSection, QWidget*> m_screens;
    AdminPanelViewModel* m_viewModel = nullptr;
    int m_checksRun = 0;
};

} // namespace PeloxAdminKit
