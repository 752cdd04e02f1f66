// The back-end session as the shell sees it: whether a user is signed in, the
// user's id, loading, and the e-mail and password sign-in of the gate's form.
// The back end's session owner implements it (behind its own service
// protocol); the shell never talks to the back end itself.
//
// changed() follows every change of isAuthenticated, isLoading, currentUserID
// or errorText. Main thread.
#pragma once

#include "Corvak/Routing/CallbackTargets.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

namespace Corvak {

class SessionOwner : public QObject, public AuthCallbackTarget {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isAuthenticated() const = 0;
    virtual bool isLoading() const = 0;
    virtual std::optional<QUuid> currentUserID() const = 0;
    // The last sign-in failure as the user's sentence; empty when none.
    virtual QString errorText() const = 0;

    virtual void signIn(const QString& email, const QString& password) = 0;
    virtual void signOut() = 0;

signals:
    void changed();
};

} // namespace Corvak
