// The fixed settings categories with their icons and sort positions. Sorting by
// sortOrder() gives general, appearance, behavior, notifications,
// integrations, performance, privacy, advanced, which differs from the order
// of declaration.
#pragma once

#include "platform/Coding/Enumeration.h"

#include <QString>

namespace SharedInterfaces {

enum class ModuleSettingsCategory {
    general,
    appearance,
    behavior,
    privacy,
    advanced,
    integrations,
    notifications,
    performance,
};

constexpr auto codingEnumeration(ModuleSettingsCategory) {
    return Coding::stringEnumeration<ModuleSettingsCategory>(
        "ModuleSettingsCategory", {
                                      {ModuleSettingsCategory::general, "General"},
                                      {ModuleSettingsCategory::appearance, "Appearance"},
                                      {ModuleSettingsCategory::behavior, "Behavior"},
                                      {ModuleSettingsCategory::privacy, "Privacy"},
                                      {ModuleSettingsCategory::advanced, "Advanced"},
                                      {ModuleSettingsCategory::integrations, "Integrations"},
                                      {ModuleSettingsCategory::notifications, "Notifications"},
                                      {ModuleSettingsCategory::performance, "Performance"},
                                  });
}

QString icon(ModuleSettingsCategory category);
int sortOrder(ModuleSettingsCategory category);

} // namespace SharedInterfaces
