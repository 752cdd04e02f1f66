// The session as the Account menu commands read it: the session owner the host
// assigned (none until it has one), whether someone is signed in, and the
// signed-in user. changed() follows an assignment and every change of the
// session owner's sign-in state or user. Main thread.
#pragma once

#include "PeloxAuth/SupabaseAuthManager.h"

#include <QObject>
#include <QPointer>

namespace PeloxAuth {

class AuthMenuState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static AuthMenuState& shared();

    SupabaseAuthManager* authManager() const { return m_authManager; }
    void setAuthManager(SupabaseAuthManager* manager);

    // False without a session owner.
    bool isAuthenticated() const { return m_authManager && m_authManager->isAuthenticated(); }
    std::optional<Backend::User> currentUser() const {
        return m_authManager ? m_authManager->currentUser() : std::nullopt;
    }

signals:
    void changed();

private:
    QPointer<SupabaseAuthManager> m_authManager;
    QMetaObject::Connection m_authenticated;
    QMetaObject::Connection m_user;
};

} // namespace PeloxAuth
