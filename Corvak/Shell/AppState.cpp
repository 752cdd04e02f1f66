#include "Corvak/Shell/AppState.h"

namespace Corvak {

AppState::AppState(QObject* parent) : AppState(nullptr, parent) {}

AppState::AppState(AppConfiguration* configuration, QObject* parent)
    : QObject(parent), m_configuration(configuration ? configuration : new AppConfiguration(this)) {}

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

} // namespace Corvak

#include "moc_AppState.cpp"
