// The application's root state, created once and shared by every window: the
// product name, the product configuration, whether a user is signed in and the
// session owner when there is a back end. Writing isAuthenticated with its
// current value notifies nobody. Main thread.
#pragma once

#include "Corvak/Shell/AppConfiguration.h"
#include "Corvak/Shell/SessionOwner.h"

#include <QObject>
#include <QPointer>
#include <QString>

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

signals:
    void isAuthenticatedChanged(bool authenticated);
    void authManagerChanged();

private:
    AppConfiguration* m_configuration;
    bool m_isAuthenticated = false;
    QPointer<SessionOwner> m_authManager;
};

} // namespace Corvak
