// Ties the signed-in session to the rest of the program. On every change of the
// session key (signed in and not loading, user id) it sets
// AppState::isAuthenticated and runs the hand-over steps in order with the
// signed-in user's id, or none after sign-out (the broker services take the
// back-end client and the user from these steps).
//
// A hand-over still running when the next change arrives is cancelled: its
// token is cancelled and its generation becomes stale, and it checks both
// after every step, so a slow answer never installs the previous user's state
// after the new one. Main thread.
#pragma once

#include "Corvak/Shell/AppState.h"
#include "Corvak/Shell/BackendServices.h"

#include "platform/Concurrency/Generation.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <optional>

namespace Corvak {

class SessionHandOver : public QObject {
    Q_OBJECT
public:
    struct Key {
        bool isSignedIn = false;
        std::optional<QUuid> userID;
        friend bool operator==(const Key&, const Key&) = default;
    };

    // The fixed user id the broker services keep their data under when the
    // program runs without a back end.
    static QUuid localUserID() { return QUuid(QStringLiteral("00000000-0000-0000-0000-000000000001")); }

    SessionHandOver(AppState& state, QList<BackendServices::UserStep> steps, QObject* parent = nullptr);

    void handleSessionChange(const Key& key);
    // Without a back end: hands over the local user once, leaving
    // isAuthenticated untouched.
    void handOverLocalUser();

    bool isRunning() const { return m_task.isRunning(); }

private:
    void run(std::optional<QUuid> userID);

    QPointer<AppState> m_state;
    QList<BackendServices::UserStep> m_steps;
    Concurrency::Generation m_generation;
    Concurrency::TaskOwner m_task; // last member: cancelled first on destruction
};

} // namespace Corvak
