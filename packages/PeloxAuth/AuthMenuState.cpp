/*
 * Relays the sign-in and user changes of a replaceable session owner through one signal.
 */
#include "PeloxAuth/AuthMenuState.h"

#include <QCoreApplication>

namespace PeloxAuth {

AuthMenuState& AuthMenuState::shared() {
    static auto* state = new AuthMenuState(QCoreApplication::instance());
    return *state;
}

void AuthMenuState::setAuthManager(SupabaseAuthManager* manager) {
    // The old owner's links go first; if kept, they would still raise changed() for a session no
    // longer shown.
    disconnect(m_authenticated);
    disconnect(m_user);
    m_authManager = manager;
    if (manager) {
        m_authenticated = connect(manager, &SupabaseAuthManager::isAuthenticatedChanged, this, &AuthMenuState::changed);
        m_user = connect(manager, &SupabaseAuthManager::currentUserChanged, this, &AuthMenuState::changed);
    }
    emit changed();
}

} // namespace PeloxAuth

#include "moc_AuthMenuState.cpp"
