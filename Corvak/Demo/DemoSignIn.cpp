/*
 * Follows the session's changes: it waits out loading, announces the first authenticated state and
 * asks for a sign-in at most once.
 */
#include "Corvak/Demo/DemoSignIn.h"

#include "Corvak/Shell/SessionOwner.h"

namespace Corvak {

DemoSignIn::DemoSignIn(SessionOwner& session, DemoMode::Credentials credentials, QObject* parent)
    : QObject(parent), m_session(&session), m_credentials(std::move(credentials)) {
    connect(&session, &SessionOwner::changed, this, &DemoSignIn::sessionChanged);
    // The session may have loaded before the connection above, with no further change to report.
    sessionChanged();
}

void DemoSignIn::sessionChanged() {
    if (!m_session || m_session->isLoading()) {
        return;
    }
    if (m_session->isAuthenticated()) {
        if (!m_announced) {
            m_announced = true;
            emit signedIn();
        }
        return;
    }
    if (!m_asked) {
        // Set first, so a change raised during signIn() cannot ask again.
        m_asked = true;
        m_session->signIn(m_credentials.email, m_credentials.password);
    }
}

} // namespace Corvak

#include "moc_DemoSignIn.cpp"
