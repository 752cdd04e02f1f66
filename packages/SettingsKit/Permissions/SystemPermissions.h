// The operating-system permissions the settings window can show and let the
// user grant: thirteen kinds with their label, symbol, colour and usage text,
// five statuses, the checker contract, the two built-in checkers and the
// provider with which a host registers a checker for a kind.
//
// The notification checker asks the desktop's notification service through a
// NotificationAuthorizer; the default one looks for a notification server on
// the session bus (a desktop has no per-application consent, so a running
// server means notifications are allowed). Main thread.
#pragma once

#include "SettingsKit/Permissions/SettingsPage.h"

#include "platform/Coding/Enumeration.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace SettingsKit {

enum class AppPermission {
    camera,
    microphone,
    photoLibrary,
    location,
    locationAlways,
    notifications,
    contacts,
    calendar,
    speechRecognition,
    tracking,
    biometrics,
    bluetooth,
    motion,
};

constexpr auto codingEnumeration(AppPermission) {
    return Coding::stringEnumeration<AppPermission>("AppPermission", {
                                                                         {AppPermission::camera, "camera"},
                                                                         {AppPermission::microphone, "microphone"},
                                                                         {AppPermission::photoLibrary, "photoLibrary"},
                                                                         {AppPermission::location, "location"},
                                                                         {AppPermission::locationAlways, "locationAlways"},
                                                                         {AppPermission::notifications, "notifications"},
                                                                         {AppPermission::contacts, "contacts"},
                                                                         {AppPermission::calendar, "calendar"},
                                                                         {AppPermission::speechRecognition, "speechRecognition"},
                                                                         {AppPermission::tracking, "tracking"},
                                                                         {AppPermission::biometrics, "biometrics"},
                                                                         {AppPermission::bluetooth, "bluetooth"},
                                                                         {AppPermission::motion, "motion"},
                                                                     });
}

enum class PermissionStatus { authorized, denied, notDetermined, limited, restricted };

constexpr auto codingEnumeration(PermissionStatus) {
    return Coding::stringEnumeration<PermissionStatus>("PermissionStatus",
                                                       {
                                                           {PermissionStatus::authorized, "authorized"},
                                                           {PermissionStatus::denied, "denied"},
                                                           {PermissionStatus::notDetermined, "notDetermined"},
                                                           {PermissionStatus::limited, "limited"},
                                                           {PermissionStatus::restricted, "restricted"},
                                                       });
}

namespace AppPermissions {
const std::vector<AppPermission>& allCases();
QString rawValue(AppPermission permission); // also its id
std::optional<AppPermission> fromRawValue(const QString& raw);
QString displayName(AppPermission permission);
QString systemImage(AppPermission permission);
NamedColor color(AppPermission permission);
QString usageDescription(AppPermission permission);
bool isCommonKind(AppPermission permission);
} // namespace AppPermissions

namespace PermissionStatuses {
QString rawValue(PermissionStatus status);
std::optional<PermissionStatus> fromRawValue(const QString& raw);
QString displayName(PermissionStatus status);
QString systemImage(PermissionStatus status);
NamedColor color(PermissionStatus status);
// The status of a platform authorisation value: 0 not determined, 1 denied,
// 2 authorized, 3 provisional and 4 ephemeral (both limited); any other value
// counts as not determined.
PermissionStatus fromNotificationAuthorization(int platformStatus);
} // namespace PermissionStatuses

class PermissionChecker {
public:
    virtual ~PermissionChecker() = default;
    virtual AppPermission permissionType() const = 0;
    // The current status, without asking the user.
    virtual QCoro::Task<PermissionStatus> checkStatus() = 0;
    // Asks the user where the platform still can; failures become a status.
    virtual QCoro::Task<PermissionStatus> requestAccess() = 0;
};

// The desktop's notification service as the notification checker sees it.
class NotificationAuthorizer {
public:
    struct Answer {
        bool granted = false;
        std::optional<QString> error;
    };
    virtual ~NotificationAuthorizer() = default;
    // The platform's authorisation value (see fromNotificationAuthorization).
    virtual QCoro::Task<int> authorizationStatus() = 0;
    // Asks for alerts, badges and sounds (option bits 1 | 2 | 4).
    virtual QCoro::Task<Answer> requestAuthorization(int options) = 0;

    // The session bus's notification server; made once, shared.
    static std::shared_ptr<NotificationAuthorizer> desktop();
};

class NotificationPermissionChecker final : public PermissionChecker {
public:
    explicit NotificationPermissionChecker(AppPermission permission = AppPermission::notifications,
                                           std::shared_ptr<NotificationAuthorizer> authorizer = {});
    AppPermission permissionType() const override { return m_permission; }
    QCoro::Task<PermissionStatus> checkStatus() override;
    QCoro::Task<PermissionStatus> requestAccess() override;

private:
    AppPermission m_permission;
    std::shared_ptr<NotificationAuthorizer> m_authorizer;
};

// The checker of a kind that has no real one: always restricted, asks nothing.
class UnavailablePermissionChecker final : public PermissionChecker {
public:
    explicit UnavailablePermissionChecker(AppPermission permission) : m_permission(permission) {}
    AppPermission permissionType() const override { return m_permission; }
    QCoro::Task<PermissionStatus> checkStatus() override { co_return PermissionStatus::restricted; }
    QCoro::Task<PermissionStatus> requestAccess() override { co_return PermissionStatus::restricted; }

private:
    AppPermission m_permission;
};

// Registers a checker factory for one kind in the settings configuration.
struct PermissionCheckerProvider {
    using Factory = std::function<std::unique_ptr<PermissionChecker>()>;

    AppPermission permission = AppPermission::notifications;
    Factory make;

    AppPermission id() const { return permission; }

    // The built-in provider: notifications, with the notification checker.
    static const PermissionCheckerProvider& notifications();
    // The checker for a kind: the configuration's first provider of that kind,
    // else the built-in one (notifications), else an unavailable checker.
    static std::unique_ptr<PermissionChecker> checker(AppPermission permission);
};

} // namespace SettingsKit
