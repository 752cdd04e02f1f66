// The permissions page: the system permissions the host registered in the
// settings configuration, one row each, sorted by name, or a short note when
// none is left. Kinds this platform has no notion of (speech recognition,
// tracking, motion) are never listed. Each row gets a fresh checker from its
// provider. Main thread.
#pragma once

#include "SettingsKit/Permissions/SystemPermissions.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <vector>

namespace SettingsKit {

// The providers the page lists, in order: supported kinds only, by display
// name (plain comparison), equal names in registration order.
std::vector<PermissionCheckerProvider> listedPermissionProviders(const std::vector<PermissionCheckerProvider>& providers);

// The providers Corvak registers on Linux: the notification checker, and the
// unavailable checker for the kinds the desktop grants to no single
// application (camera, microphone, location, contacts, calendar, biometrics,
// Bluetooth).
std::vector<PermissionCheckerProvider> desktopPermissionProviders();

class PermissionSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit PermissionSettingsPage(QWidget* parent = nullptr);
};

} // namespace SettingsKit
