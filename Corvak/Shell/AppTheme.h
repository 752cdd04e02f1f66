// The theme choices the product configuration can carry under "SelectedTheme".
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace Corvak {

enum class AppTheme { apple, tactical, system, light, dark };

namespace AppThemes {

inline constexpr std::array<AppTheme, 5> allCases = {AppTheme::apple, AppTheme::tactical, AppTheme::system,
                                                     AppTheme::light, AppTheme::dark};

QString rawValue(AppTheme theme);
// Exact, case-sensitive match of a raw value.
std::optional<AppTheme> fromRawValue(const QString& raw);

} // namespace AppThemes

} // namespace Corvak
