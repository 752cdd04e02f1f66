// Signs the demo user in, once: as soon as the session owner has loaded and
// finds nobody signed in. signedIn() follows the first time the user is in
// (the links the demonstration was started with wait for it). A sign-out afterwards is left alone (the person
// trying the demo sees the sign-in form and can sign in again with the form).
// A failed sign-in shows in the gate's form through the session owner's error
// text. Main thread.
#pragma once

#include "Corvak/Demo/DemoMode.h"

#include <QObject>
#include <QPointer>

namespace Corvak {

class SessionOwner;

class DemoSignIn : public QObject {
    Q_OBJECT
public:
    DemoSignIn(SessionOwner& session, DemoMode::Credentials credentials, QObject* parent = nullptr);

    bool hasAsked() const { return m_asked; }

signals:
    void signedIn();

private:
    void sessionChanged();

    QPointer<SessionOwner> m_session;
    DemoMode::Credentials m_credentials;
    bool m_asked = false;
    bool m_announced = false;
};

} // namespace Corvak
