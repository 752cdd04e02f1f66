#include "SettingsKit/Permissions/SystemPermissions.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <QCoro/QCoroSignal>

#include <array>

namespace SettingsKit {

namespace {

struct PermissionRow {
    AppPermission permission;
    const char* displayName;
    const char* systemImage;
    NamedColor color;
    const char* usage;
};

constexpr std::array<PermissionRow, 13> permissionRows{{
    {AppPermission::camera, "Camera", "camera.fill", NamedColor::orange,
     "Used to capture photos and videos within the app."},
    {AppPermission::microphone, "Microphone", "mic.fill", NamedColor::red, "Used for voice input and audio recording."},
    {AppPermission::photoLibrary, "Photo Library", "photo.on.rectangle.angled", NamedColor::pink,
     "Used to select and save photos."},
    {AppPermission::location, "Location (While Using)", "location.fill", NamedColor::blue,
     "Used to provide location-based features while the app is in use."},
    {AppPermission::locationAlways, "Location (Always)", "location.circle.fill", NamedColor::blue,
     "Used to provide location-based features even when the app is in the background."},
    {AppPermission::notifications, "Notifications", "bell.badge.fill", NamedColor::red,
     "Used to send you alerts, reminders, and updates."},
    {AppPermission::contacts, "Contacts", "person.crop.circle.fill", NamedColor::cyan,
     "Used to find friends and share content."},
    {AppPermission::calendar, "Calendar", "calendar", NamedColor::red, "Used to create and manage events."},
    {AppPermission::speechRecognition, "Speech Recognition", "waveform", NamedColor::indigo,
     "Used to convert speech to text."},
    {AppPermission::tracking, "App Tracking", "hand.raised.fill", NamedColor::yellow,
     "Used to deliver personalized ads and measure ad effectiveness."},
    {AppPermission::biometrics, "Face ID / Touch ID", "faceid", NamedColor::green,
     "Used to authenticate securely with Face ID or Touch ID."},
    {AppPermission::bluetooth, "Bluetooth", "antenna.radiowaves.left.and.right", NamedColor::blue,
     "Used to connect to nearby devices."},
    {AppPermission::motion, "Motion & Fitness", "figure.walk", NamedColor::green,
     "Used to track fitness and activity data."},
}};

struct StatusRow {
    PermissionStatus status;
    const char* displayName;
    const char* systemImage;
    NamedColor color;
};

constexpr std::array<StatusRow, 5> statusRows{{
    {PermissionStatus::authorized, "Authorized", "checkmark.circle.fill", NamedColor::green},
    {PermissionStatus::denied, "Denied", "xmark.circle.fill", NamedColor::red},
    {PermissionStatus::notDetermined, "Not Set", "questionmark.circle", NamedColor::gray},
    {PermissionStatus::limited, "Limited", "minus.circle", NamedColor::orange},
    {PermissionStatus::restricted, "Restricted", "lock.circle", NamedColor::gray},
}};

const PermissionRow& rowOf(AppPermission permission) { return permissionRows[static_cast<size_t>(permission)]; }
const StatusRow& rowOf(PermissionStatus status) { return statusRows[static_cast<size_t>(status)]; }

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename E>
std::optional<E> parse(const QString& raw) {
    const QByteArray text = raw.toUtf8();
    return Coding::fromString<E>(std::string_view(text.constData(), static_cast<size_t>(text.size())));
}

constexpr auto notificationServer = "org.freedesktop.Notifications";

// A desktop notification server grants every application; with none running
// nothing can be shown, and the user has not set anything up yet.
class DesktopNotificationAuthorizer final : public NotificationAuthorizer {
public:
    QCoro::Task<int> authorizationStatus() override {
        const bool present = co_await serverIsRunning();
        co_return present ? 2 : 0;
    }
    QCoro::Task<Answer> requestAuthorization(int) override {
        const bool present = co_await serverIsRunning();
        co_return Answer{present, std::nullopt};
    }

private:
    static QCoro::Task<bool> serverIsRunning() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            co_return false;
        }
        const QDBusMessage call =
            QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                           QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"))
            << QString::fromLatin1(notificationServer);
        QDBusPendingCallWatcher watcher(bus.asyncCall(call));
        if (!watcher.isFinished()) {
            co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
        }
        const QDBusPendingReply<bool> reply = watcher;
        co_return reply.isValid() && reply.value();
    }
};

} // namespace

namespace AppPermissions {
const std::vector<AppPermission>& allCases() {
    static const std::vector<AppPermission> cases = [] {
        const auto all = Coding::allCases<AppPermission>();
        return std::vector<AppPermission>(all.begin(), all.end());
    }();
    return cases;
}
QString rawValue(AppPermission permission) { return fromView(Coding::toString(permission)); }
std::optional<AppPermission> fromRawValue(const QString& raw) { return parse<AppPermission>(raw); }
QString displayName(AppPermission permission) { return QString::fromUtf8(rowOf(permission).displayName); }
QString systemImage(AppPermission permission) { return QString::fromUtf8(rowOf(permission).systemImage); }
NamedColor color(AppPermission permission) { return rowOf(permission).color; }
QString usageDescription(AppPermission permission) { return QString::fromUtf8(rowOf(permission).usage); }
bool isCommonKind(AppPermission permission) {
    return permission != AppPermission::speechRecognition && permission != AppPermission::tracking &&
           permission != AppPermission::motion;
}
} // namespace AppPermissions

namespace PermissionStatuses {
QString rawValue(PermissionStatus status) { return fromView(Coding::toString(status)); }
std::optional<PermissionStatus> fromRawValue(const QString& raw) { return parse<PermissionStatus>(raw); }
QString displayName(PermissionStatus status) { return QString::fromUtf8(rowOf(status).displayName); }
QString systemImage(PermissionStatus status) { return QString::fromUtf8(rowOf(status).systemImage); }
NamedColor color(PermissionStatus status) { return rowOf(status).color; }
PermissionStatus fromNotificationAuthorization(int platformStatus) {
    switch (platformStatus) {
    case 1:
        return PermissionStatus::denied;
    case 2:
        return PermissionStatus::authorized;
    case 3:
    case 4:
        return PermissionStatus::limited;
    default:
        return PermissionStatus::notDetermined;
    }
}
} // namespace PermissionStatuses

std::shared_ptr<NotificationAuthorizer> NotificationAuthorizer::desktop() {
    static const std::shared_ptr<NotificationAuthorizer> shared = std::make_shared<DesktopNotificationAuthorizer>();
    return shared;
}

NotificationPermissionChecker::NotificationPermissionChecker(AppPermission permission,
                                                             std::shared_ptr<NotificationAuthorizer> authorizer)
    : m_permission(permission), m_authorizer(authorizer ? std::move(authorizer) : NotificationAuthorizer::desktop()) {}

QCoro::Task<PermissionStatus> NotificationPermissionChecker::checkStatus() {
    auto authorizer = m_authorizer;
    const int status = co_await authorizer->authorizationStatus();
    co_return PermissionStatuses::fromNotificationAuthorization(status);
}

QCoro::Task<PermissionStatus> NotificationPermissionChecker::requestAccess() {
    auto authorizer = m_authorizer;
    const auto answer = co_await authorizer->requestAuthorization(1 | 2 | 4);
    co_return (!answer.error && answer.granted) ? PermissionStatus::authorized : PermissionStatus::denied;
}

const PermissionCheckerProvider& PermissionCheckerProvider::notifications() {
    static const PermissionCheckerProvider provider{
        AppPermission::notifications,
        [] { return std::make_unique<NotificationPermissionChecker>(AppPermission::notifications); }};
    return provider;
}

std::unique_ptr<PermissionChecker> PermissionCheckerProvider::checker(AppPermission permission) {
    for (const auto& provider : SettingsConfiguration::shared().permissionProviders()) {
        if (provider.permission == permission && provider.make) {
            return provider.make();
        }
    }
    if (permission == AppPermission::notifications) {
        return notifications().make();
    }
    return std::make_unique<UnavailablePermissionChecker>(permission);
}

} // namespace SettingsKit
