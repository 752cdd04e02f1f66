// The application's root state, created once and shared by every window: the
// product name, the product configuration, whether a user is signed in, the
// session owner when there is a back end, the workspace user, and the
// dashboard, recent and favourite lists. It starts with the sample dashboard
// tiles and recent items and no favourites. Writing isAuthenticated with its
// current value, or a dashboard list equal to the current one tile by tile,
// notifies nobody; every other write notifies. Main thread.
#pragma once

#include "Corvak/Persistence/AppUser.h"
#include "Corvak/Persistence/DashboardItem.h"
#include "Corvak/Persistence/FavoriteItem.h"
#include "Corvak/Persistence/RecentItem.h"
#include "Corvak/Shell/AppConfiguration.h"
#include "Corvak/Shell/SessionOwner.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

namespace Corvak {

class AppState : public QObject {
    Q_OBJECT
public:
    explicit AppState(QObject* parent = nullptr);
    // With a configuration of the caller's (tests).
    explicit AppState(AppConfiguration* configuration, QObject* parent = nullptr);

    QString appName() const { return QStringLiteral("Corvak"); }
    AppConfiguration& configuration() const { return *m_configuration; }

    bool isAuthenticated() const { return m_isAuthenticated; }
    void setAuthenticated(bool authenticated);

    SessionOwner* authManager() const { return m_authManager; }
    void setAuthManager(SessionOwner* owner);

    const std::optional<AppUser>& user() const { return m_user; }
    void setUser(std::optional<AppUser> user);

    const std::vector<DashboardItem>& dashboardItems() const { return m_dashboardItems; }
    void setDashboardItems(std::vector<DashboardItem> items);

    const std::vector<RecentItem>& recentItems() const { return m_recentItems; }
    void setRecentItems(std::vector<RecentItem> items);

    // Favourites of mixed kinds (tiles, projects, tasks) in one list.
    const std::vector<AnyFavoriteItem>& favoriteItems() const { return m_favoriteItems; }
    void setFavoriteItems(std::vector<AnyFavoriteItem> items);

signals:
    void isAuthenticatedChanged(bool authenticated);
    void authManagerChanged();
    void userChanged();
    void dashboardItemsChanged();
    void recentItemsChanged();
    void favoriteItemsChanged();

private:
    AppConfiguration* m_configuration;
    bool m_isAuthenticated = false;
    QPointer<SessionOwner> m_authManager;
    std::optional<AppUser> m_user;
    std::vector<DashboardItem> m_dashboardItems;
    std::vector<RecentItem> m_recentItems;
    std::vector<AnyFavoriteItem> m_favoriteItems;
};

} // namespace Corvak
