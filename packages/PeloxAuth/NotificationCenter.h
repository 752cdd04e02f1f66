// The process-wide notification centre of the auth package: named
// announcements with an optional object ("userProfileDidChange",
// "pelox.auth.reachability.connectivity-restored", "themeDidChange",
// "ShowProfile", "ShowSignIn"). Observers connect to `posted` and pick the
// names they care about. Main thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace PeloxAuth {

class NotificationCenter : public QObject {
    Q_OBJECT
public:
    static NotificationCenter& defaultCenter();

    void post(const QString& name, const QVariant& object = {});

signals:
    void posted(const QString& name, const QVariant& object);
};

namespace Notifications {
inline const QString userProfileDidChange = QStringLiteral("userProfileDidChange");
inline const QString connectivityRestored = QStringLiteral("pelox.auth.reachability.connectivity-restored");
inline const QString themeDidChange = QStringLiteral("themeDidChange");
inline const QString showProfile = QStringLiteral("ShowProfile");
inline const QString showSignIn = QStringLiteral("ShowSignIn");
} // namespace Notifications

} // namespace PeloxAuth
