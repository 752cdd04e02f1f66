#include "Corvak/Demo/DemoSignIn.h"

#include "Corvak/Shell/SessionOwner.h"

namespace Corvak {

DemoSignIn::DemoSignIn(SessionOwner& session, DemoMode::Credentials credentials, QObject* parent)
    : QObject(parent), m_session(&session), m_credentials(std::move(credentials)) {
    connect(&session, &SessionOwner::changed, this, &DemoSignIn::sessionChanged);
    sessionChanged();
}

void DemoSignIn::sessionChanged() {
    if (m_asked || !m_session || m_session->isLoading()) {
        return;
    }
    m_asked = true;
    if (!m_session->isAuthenticated()) {
        m_session->signIn(m_credentials.email, m_credentials.password);
    }
}

} // namespace Corvak
