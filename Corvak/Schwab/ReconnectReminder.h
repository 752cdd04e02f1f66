// The reminder to reconnect Schwab before the broker ends the connection:
// one pending reminder per identifier ("schwab.reconnect.reminder"), replaced
// by a newer one and removed on request.
//
// ReminderCenter is what the connection service talks to. The desktop
// implementation, ReconnectReminderCenter, waits on the injected clock until
// the reminder's minute and then shows it in two ways: as an in-app notice
// (the `reminderDelivered` signal, which the window shows while the app runs)
// and, where a notification service (org.freedesktop.Notifications) is on the
// session bus, or on the bus the center was given, as a desktop notification. The fire time
// is the reminder's minute with the seconds dropped, as a calendar trigger
// would match it.
//
// A reminder whose minute has come is shown only as the user's notification
// settings allow (the delivery rule, which the app reads from the settings
// document): with notifications off it is not shown, during quiet hours it
// waits for their end, and without sound its desktop notification is silent.
// Main thread.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"

#include "SettingsKit/Document/NotificationSettings.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace SettingsKit {
class Settings;
}

namespace Corvak {

struct ReminderRequest {
    QString identifier;
    QString title;
    QString body;
    // When it is shown (seconds dropped).
    Clock::Instant fireAt{};
};

class ReminderCenter {
public:
    virtual ~ReminderCenter() = default;
    // Replaces a pending reminder with the same identifier; false when the
    // reminder could not be registered.
    virtual bool schedule(const ReminderRequest& request) = 0;
    virtual void remove(const QString& identifier) = 0;
};

// What the user's notification settings make of a notification due at `now`.
using NotificationRule = std::function<SettingsKit::NotificationDecision(Clock::Instant now)>;

// The rule of the notification section of `store`'s settings document, read
// afresh for each notification.
NotificationRule notificationRuleOf(const SettingsKit::Settings& store);

class ReconnectReminderCenter final : public QObject, public ReminderCenter {
    Q_OBJECT
public:
    // Desktop notifications go to the session bus, unless turned off.
    explicit ReconnectReminderCenter(const Clock::TimeSource& clock, bool useDesktopNotifications = true,
                                     QObject* parent = nullptr);
    // Desktop notifications go to the notification service on `notificationBus`.
    ReconnectReminderCenter(const Clock::TimeSource& clock, QDBusConnection notificationBus,
                            QObject* parent = nullptr);
    ~ReconnectReminderCenter() override;

    bool schedule(const ReminderRequest& request) override;
    void remove(const QString& identifier) override;

    // Every reminder is shown at its minute when no rule is set.
    void setNotificationRule(NotificationRule rule) { m_rule = std::move(rule); }

    bool isPending(const QString& identifier) const { return m_pending.contains(identifier); }
    std::optional<ReminderRequest> pending(const QString& identifier) const;

signals:
    // The in-app notice: a reminder's minute has come and the settings let it show.
    void reminderDelivered(const Corvak::ReminderRequest& request);
    // A reminder the settings kept back: notifications are off.
    void reminderWithheld(const Corvak::ReminderRequest& request);

private:
    void deliver(const ReminderRequest& request, bool sound);

    const Clock::TimeSource& m_clock;
    // Where desktop notifications go; none when they are off.
    std::optional<QDBusConnection> m_notificationBus;
    NotificationRule m_rule;
    QHash<QString, ReminderRequest> m_pending;
    QHash<QString, std::shared_ptr<Concurrency::TaskOwner>> m_waits;
};

} // namespace Corvak
