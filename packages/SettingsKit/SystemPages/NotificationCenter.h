// What the notification page reads of the desktop's notification service:
// the authorisation and the sound, badge and alert delivery settings, with the
// platform's values (authorisation 0 not determined, 1 denied, 2 authorized,
// 3 provisional, 4 ephemeral; a delivery setting 0 not supported, 1 disabled,
// 2 enabled), and the request for permission.
//
// The desktop one asks the freedesktop notification service on a D-Bus
// connection (the session bus unless given another) for its capabilities. A
// server that answers shows every application's notifications: authorized,
// alerts enabled, sound enabled when the server plays sounds, badges not
// supported. With no server answering nothing is set up: not determined. A
// desktop asks the user nothing, so a request reads the service again:
// granted when a server answers; a bus failure other than "no server" is the
// request's error. Main thread.
#pragma once

#include <QDBusConnection>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace SettingsKit {

struct NotificationCenterSettings {
    int authorizationStatus = 0;
    int soundSetting = 0;
    int badgeSetting = 0;
    int alertSetting = 0;
    bool operator==(const NotificationCenterSettings&) const = default;
};

class NotificationCenter {
public:
    struct Answer {
        bool granted = false;
        std::optional<QString> error;
    };
    virtual ~NotificationCenter() = default;
    virtual QCoro::Task<NotificationCenterSettings> notificationSettings() = 0;
    // Asks for alerts, sounds and badges (option bits 4 | 2 | 1).
    virtual QCoro::Task<Answer> requestAuthorization(int options) = 0;

    // The session bus's notification service; made once, shared.
    static std::shared_ptr<NotificationCenter> desktop();
    static std::shared_ptr<NotificationCenter> onBus(QDBusConnection bus);
};

} // namespace SettingsKit
