// A page the host adds to the settings window: its key (also the key of its
// view in the configuration), name, symbol, tint, section, sort order, switch,
// who may see it and the permission key the user must hold.
#pragma once

#include "SettingsKit/Permissions/SettingsPage.h"

#include "SharedInterfaces/SettingsVisibility.h"

#include <QString>

#include <optional>

namespace SettingsKit {

struct CustomSettingsPage {
    QString id;
    QString name;
    QString icon;
    NamedColor color = NamedColor::blue;
    // Absent: the unnamed group (the same group as an empty name).
    std::optional<QString> section;
    int order = 0;
    bool isEnabled = true;
    SharedInterfaces::SettingsVisibility visibility = SharedInterfaces::SettingsVisibility::everyone;
    std::optional<QString> requiredPermission;

    bool operator==(const CustomSettingsPage&) const = default;
};

// One group of visible custom pages: the section's name ("" for the unnamed
// group) and its pages in list order.
struct CustomPageSection {
    QString section;
    std::vector<CustomSettingsPage> pages;

    bool operator==(const CustomPageSection&) const = default;
};

} // namespace SettingsKit
