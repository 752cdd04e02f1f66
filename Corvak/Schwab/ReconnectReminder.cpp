#include "Corvak/Schwab/ReconnectReminder.h"

#include "SettingsKit/Document/Settings.h"
#include "platform/Concurrency/Sleep.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QPointer>
#include <QVariantMap>

namespace Corvak {

namespace {

constexpr const char* notificationService = "org.freedesktop.Notifications";

// Sends a desktop notification when a notification service is on the bus.
void notifyDesktop(const QDBusConnection& bus, const ReminderRequest& request, bool sound) {
    if (!bus.isConnected() || bus.interface() == nullptr ||
        !bus.interface()->isServiceRegistered(QString::fromLatin1(notificationService)).value()) {
        return;
    }
    auto message = QDBusMessage::createMethodCall(QString::fromLatin1(notificationService),
                                                  QStringLiteral("/org/freedesktop/Notifications"),
                                                  QString::fromLatin1(notificationService), QStringLiteral("Notify"));
    // The desktop notification protocol's "suppress-sound" hint keeps the server from playing one.
    QVariantMap hints;
    if (!sound) {
        hints.insert(QStringLiteral("suppress-sound"), true);
    }
    message << QStringLiteral("Corvak") << 0u << QString() << request.title << request.body << QStringList()
            << hints << -1;
    bus.asyncCall(message);
}

} // namespace

NotificationRule notificationRuleOf(const SettingsKit::Settings& store) {
    return [store = QPointer<const SettingsKit::Settings>(&store)](Clock::Instant now) {
        return store ? SettingsKit::notificationDecision(store->preferences().notifications, now)
                     : SettingsKit::NotificationDecision{};
    };
}

ReconnectReminderCenter::ReconnectReminderCenter(const Clock::TimeSource& clock, bool useDesktopNotifications,
                                                 QObject* parent)
    : QObject(parent), m_clock(clock) {
    if (useDesktopNotifications) {
        m_notificationBus = QDBusConnection::sessionBus();
    }
}

ReconnectReminderCenter::ReconnectReminderCenter(const Clock::TimeSource& clock, QDBusConnection notificationBus,
                                                 QObject* parent)
    : QObject(parent), m_clock(clock), m_notificationBus(std::move(notificationBus)) {}

ReconnectReminderCenter::~ReconnectReminderCenter() = default;

std::optional<ReminderRequest> ReconnectReminderCenter::pending(const QString& identifier) const {
    const auto found = m_pending.constFind(identifier);
    if (found == m_pending.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool ReconnectReminderCenter::schedule(const ReminderRequest& original) {
    ReminderRequest request = original;
    request.fireAt = std::chrono::floor<std::chrono::minutes>(request.fireAt);
    remove(request.identifier);
    m_pending.insert(request.identifier, request);
    auto owner = std::make_shared<Concurrency::TaskOwner>();
    m_waits.insert(request.identifier, owner);
    owner->start([self = QPointer(this), request, clock = &m_clock](Concurrency::CancellationToken token) -> QCoro::Task<> {
        Clock::Instant wakeAt = request.fireAt;
        for (;;) {
            const bool reached = co_await Concurrency::sleepUntil(*clock, wakeAt, token);
            if (!reached || token.isCancelled() || !self) {
                co_return;
            }
            // The settings are read when the reminder is due, so a change
            // made while it waited counts.
            SettingsKit::NotificationDecision decision;
            if (self->m_rule) {
                decision = self->m_rule(clock->now());
            }
            using Action = SettingsKit::NotificationDecision::Action;
            if (decision.action == Action::holdUntil && decision.until > clock->now()) {
                wakeAt = decision.until;
                continue;
            }
            self->m_pending.remove(request.identifier);
            if (decision.action == Action::drop) {
                emit self->reminderWithheld(request);
                co_return;
            }
            self->deliver(request, decision.sound);
            co_return;
        }
    });
    return true;
}

void ReconnectReminderCenter::remove(const QString& identifier) {
    m_pending.remove(identifier);
    if (auto owner = m_waits.take(identifier)) {
        owner->cancel();
    }
}

void ReconnectReminderCenter::deliver(const ReminderRequest& request, bool sound) {
    emit reminderDelivered(request);
    if (m_notificationBus) {
        notifyDesktop(*m_notificationBus, request, sound);
    }
}

} // namespace Corvak

#include "moc_ReconnectReminder.cpp"
