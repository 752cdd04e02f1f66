// The user's light/dark choice: follow the system, or force light or dark.
// Stored under "selectedThemeMode" as its raw value.
#pragma once

#include "PeloxComponents/Theme/ColorScheme.h"

#include "platform/Coding/Enumeration.h"

#include <QString>

#include <optional>

namespace PeloxComponents {

enum class ThemeMode { system, light, dark };

constexpr auto codingEnumeration(ThemeMode) {
    return Coding::stringEnumeration<ThemeMode>(
        "ThemeMode", {{ThemeMode::system, "system"}, {ThemeMode::light, "light"}, {ThemeMode::dark, "dark"}});
}

QString rawValue(ThemeMode mode);
std::optional<ThemeMode> themeModeFromRawValue(const QString& text);
// "System", "Light", "Dark".
QString displayName(ThemeMode mode);
// The symbol name of the mode's icon.
QString icon(ThemeMode mode);
// The scheme the mode forces: none for system.
std::optional<ColorScheme> preferredColorScheme(ThemeMode mode);

} // namespace PeloxComponents
