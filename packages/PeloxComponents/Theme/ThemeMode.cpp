/*
 * Maps each theme mode to its stored text, its label, its icon and the colour scheme it forces,
 * through plain functions that keep no state.
 */
#include "PeloxComponents/Theme/ThemeMode.h"
#include "platform/Symbols/SymbolLiteral.h"

using namespace Symbols::Literals;

namespace PeloxComponents {

QString rawValue(ThemeMode mode) {
    const auto raw = Coding::toString(mode);
    // The length is passed explicitly, so the conversion does not depend on a terminating null.
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

std::optional<ThemeMode> themeModeFromRawValue(const QString& text) {
    return Coding::fromString<ThemeMode>(text.toStdString());
}

QString displayName(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::system:
        return QStringLiteral("System");
    case ThemeMode::light:
        return QStringLiteral("Light");
    case ThemeMode::dark:
        return QStringLiteral("Dark");
    }
    // Reached only by a value outside the three enumerators, such as a cast integer; it yields an
    // empty string.
    return {};
}

QString icon(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::system:
        return "iphone"_symbol;
    case ThemeMode::light:
        return "sun.max.fill"_symbol;
    case ThemeMode::dark:
        return "moon.fill"_symbol;
    }
    return {};
}

std::optional<ColorScheme> preferredColorScheme(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::system:
        // No value means nothing is forced, which callers must tell apart from light.
        return std::nullopt;
    case ThemeMode::light:
        return ColorScheme::light;
    case ThemeMode::dark:
        return ColorScheme::dark;
    }
    return std::nullopt;
}

} // namespace PeloxComponents
