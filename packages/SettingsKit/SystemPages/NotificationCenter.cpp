#include "SettingsKit/SystemPages/NotificationCenter.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>

#include <QCoro/QCoroSignal>

namespace SettingsKit {

namespace {

struct Capabilities {
    std::optional<QStringList> list; // none: no server answered
    std::optional<QString> error;    // a failure other than a missing server
};

class DesktopNotificationCenter final : public NotificationCenter {
public:
    explicit DesktopNotificationCenter(std::optional<QDBusConnection> bus) : m_bus(std::move(bus)) {}

    QCoro::Task<NotificationCenterSettings> notificationSettings() override {
        const auto capabilities = co_await readCapabilities(connection());
        NotificationCenterSettings settings;
        if (capabilities.list) {
            settings.authorizationStatus = 2;
            settings.alertSetting = 2;
            settings.soundSetting = capabilities.list->contains(QStringLiteral("sound")) ? 2 : 0;
            settings.badgeSetting = 0;
        }
        co_return settings;
    }

    QCoro::Task<Answer> requestAuthorization(int) override {
        const auto capabilities = co_await readCapabilities(connection());
        co_return Answer{capabilities.list.has_value(), capabilities.error};
    }

private:
    QDBusConnection connection() const { return m_bus ? *m_bus : QDBusConnection::sessionBus(); }

    static QCoro::Task<Capabilities> readCapabilities(QDBusConnection bus) {
        if (!bus.isConnected()) {
            co_return Capabilities{std::nullopt, std::nullopt};
        }
        const auto call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetCapabilities"));
        QDBusPendingCallWatcher watcher(bus.asyncCall(call, 5000));
        if (!watcher.isFinished()) {
            co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
        }
        const QDBusPendingReply<QStringList> reply = watcher;
        if (reply.isValid()) {
            co_return Capabilities{reply.value(), std::nullopt};
        }
        const auto type = reply.error().type();
        if (type == QDBusError::ServiceUnknown || type == QDBusError::UnknownObject) {
            co_return Capabilities{std::nullopt, std::nullopt};
        }
        co_return Capabilities{std::nullopt, reply.error().message()};
    }

    std::optional<QDBusConnection> m_bus;
};

} // namespace

std::shared_ptr<NotificationCenter> NotificationCenter::desktop() {
    static const std::shared_ptr<NotificationCenter> shared = std::make_shared<DesktopNotificationCenter>(std::nullopt);
    return shared;
}

std::shared_ptr<NotificationCenter> NotificationCenter::onBus(QDBusConnection bus) {
    return std::make_shared<DesktopNotificationCenter>(std::move(bus));
}

} // namespace SettingsKit
