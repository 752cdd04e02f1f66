// The address and password the forms of the welcome-style flow share: what is
// typed on the sign-in form is already filled in on the sign-up and reset
// forms, and back again. The flow's root owns one; each form reads it when it
// is built and writes every edit into it. Main thread.
#pragma once

#include <QObject>
#include <QString>

namespace PeloxAuth {

class AuthCredentials : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QString& email() const { return m_email; }
    const QString& password() const { return m_password; }
    void setEmail(const QString& email) {
        if (m_email != email) {
            m_email = email;
            emit changed();
        }
    }
    void setPassword(const QString& password) {
        if (m_password != password) {
            m_password = password;
            emit changed();
        }
    }
    void clear() {
        setEmail({});
        setPassword({});
    }

signals:
    void changed();

private:
    QString m_email;
    QString m_password;
};

} // namespace PeloxAuth
