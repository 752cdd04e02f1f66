#include "Corvak/Shell/AppState.h"

#include "Corvak/Persistence/WorkspaceSamples.h"

namespace Corvak {

AppState::AppState(QObject* parent) : AppState(nullptr, parent) {}

AppState::AppState(AppConfiguration* configuration, QObject* parent)
    : QObject(parent), m_configuration(configuration ? configuration : new AppConfiguration(this)) {
    setDashboardItems(sampleDashboardItems());
    setRecentItems(sampleRecentItems());
}

void AppState::setAuthenticated(bool authenticated) {
    if (authenticated == m_isAuthenticated) {
        return;
    }
    m_isAuthenticated = authenticated;
    emit isAuthenticatedChanged(authenticated);
}

void AppState::setAuthManager(SessionOwner* owner) {
    if (owner == m_authManager) {
        return;
    }
    m_authManager = owner;
    emit authManagerChanged();
}

void AppState::setUser(std::optional<AppUser> user) {
    m_user = std::move(user);
    emit userChanged();
}

void AppState::setDashboardItems(std::vector<DashboardItem> items) {
    if (items == m_dashboardItems) {
        return;
    }
    m_dashboardItems = std::move(items);
    emit dashboardItemsChanged();
}

void AppState::setRecentItems(std::vector<RecentItem> items) {
    m_recentItems = std::move(items);
    emit recentItemsChanged();
}

void AppState::setFavoriteItems(std::vector<AnyFavoriteItem> items) {
    m_favoriteItems = std::move(items);
    emit favoriteItemsChanged();
}

} // namespace Corvak

#include "moc_AppState.cpp"
