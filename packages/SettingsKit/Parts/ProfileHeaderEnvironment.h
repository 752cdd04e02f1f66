// The profile header's configuration and the switch that hides the sidebar's
// header, as values of the widget environment: the settings container sets
// them on its window, the sidebar and the profile pages read them.
#pragma once

#include "SettingsKit/ProfileHeaderConfiguration.h"

#include "SharedInterfaces/Environment.h"

#include <QImage>

#include <optional>

namespace SettingsKit {

struct ProfileHeaderConfigurationKey {
    using Value = std::optional<ProfileHeaderConfiguration>;
    static Value defaultValue() { return std::nullopt; }
};

struct SettingsHidesSidebarProfileKey {
    using Value = bool;
    static Value defaultValue() { return false; }
};

// The ready picture, else the picture its bytes decode to, else nothing.
std::optional<QImage> displayImage(const ProfileHeaderConfiguration& configuration);

} // namespace SettingsKit
