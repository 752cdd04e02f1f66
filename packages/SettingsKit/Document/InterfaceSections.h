// The interface sections of the settings document: general, appearance,
// GitHub, privacy and developer, with their enumerations. Each section's field
// table is its codec: the key, the member (whose type is the key's type) and,
// through the member's initialiser, the default a missing key or a null takes.
// A present value of the wrong kind, or a text that is no raw value of its
// enumeration, fails the whole document.
#pragma once

#include "SettingsKit/Document/Base64Data.h"

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SettingsKit {

enum class AppearanceMode { system, light, dark };
constexpr auto codingEnumeration(AppearanceMode) {
    return Coding::stringEnumeration<AppearanceMode>(
        "AppearanceMode", {{AppearanceMode::system, "system"}, {AppearanceMode::light, "light"}, {AppearanceMode::dark, "dark"}});
}
std::string_view iconName(AppearanceMode mode);

enum class BackgroundMode { solid, gradient, image, wallpaper, customGradient };
constexpr auto codingEnumeration(BackgroundMode) {
    return Coding::stringEnumeration<BackgroundMode>("BackgroundMode", {{BackgroundMode::solid, "solid"},
                                                                        {BackgroundMode::gradient, "gradient"},
                                                                        {BackgroundMode::image, "image"},
                                                                        {BackgroundMode::wallpaper, "wallpaper"},
                                                                        {BackgroundMode::customGradient, "customGradient"}});
}
std::string_view displayName(BackgroundMode mode);

enum class InterfaceScale { small, medium, large };
constexpr auto codingEnumeration(InterfaceScale) {
    return Coding::stringEnumeration<InterfaceScale>(
        "InterfaceScale", {{InterfaceScale::small, "small"}, {InterfaceScale::medium, "medium"}, {InterfaceScale::large, "large"}});
}
double scaleFactor(InterfaceScale scale);

struct GeneralSettings {
    AppearanceMode appearanceMode = AppearanceMode::system;
    bool isAutoSaveEnabled = true;
    bool showInMenuBar = false;
    bool launchAtLogin = false;

    static constexpr std::string_view codingTypeName = "GeneralSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("appearanceMode", &GeneralSettings::appearanceMode),
        Coding::defaulted("isAutoSaveEnabled", &GeneralSettings::isAutoSaveEnabled),
        Coding::defaulted("showInMenuBar", &GeneralSettings::showInMenuBar),
        Coding::defaulted("launchAtLogin", &GeneralSettings::launchAtLogin));
    bool operator==(const GeneralSettings&) const = default;
};

struct AppearanceSettings {
    std::string selectedThemeId = "universal-default";
    BackgroundMode backgroundMode = BackgroundMode::solid;
    std::vector<std::string> gradientColors{"#007AFF", "#5856D6"};
    double gradientAngle = 45.0;
    std::optional<std::string> backgroundImagePath;
    std::optional<Base64Data> backgroundImageData;
    std::optional<std::string> selectedWallpaperId;
    bool useBackgroundExtensionEffect = true;
    std::string gradientType = "Linear";
    double fontScale = 1.0;
    InterfaceScale interfaceScale = InterfaceScale::medium;
    bool enableBlurEffects = true;
    bool enableAnimations = true;

    static constexpr std::string_view codingTypeName = "AppearanceSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("selectedThemeId", &AppearanceSettings::selectedThemeId),
        Coding::defaulted("backgroundMode", &AppearanceSettings::backgroundMode),
        Coding::defaulted("gradientColors", &AppearanceSettings::gradientColors),
        Coding::defaulted("gradientAngle", &AppearanceSettings::gradientAngle),
        Coding::field("backgroundImagePath", &AppearanceSettings::backgroundImagePath),
        Coding::field("backgroundImageData", &AppearanceSettings::backgroundImageData),
        Coding::field("selectedWallpaperId", &AppearanceSettings::selectedWallpaperId),
        Coding::defaulted("useBackgroundExtensionEffect", &AppearanceSettings::useBackgroundExtensionEffect),
        Coding::defaulted("gradientType", &AppearanceSettings::gradientType),
        Coding::defaulted("fontScale", &AppearanceSettings::fontScale),
        Coding::defaulted("interfaceScale", &AppearanceSettings::interfaceScale),
        Coding::defaulted("enableBlurEffects", &AppearanceSettings::enableBlurEffects),
        Coding::defaulted("enableAnimations", &AppearanceSettings::enableAnimations));
    bool operator==(const AppearanceSettings&) const = default;
};

struct GitHubSettings {
    std::string defaultRepository;
    bool autoFetchEnabled = true;
    bool useSSHForCloning = false;
    bool showPrivateRepos = true;

    static constexpr std::string_view codingTypeName = "GitHubSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("defaultRepository", &GitHubSettings::defaultRepository),
        Coding::defaulted("autoFetchEnabled", &GitHubSettings::autoFetchEnabled),
        Coding::defaulted("useSSHForCloning", &GitHubSettings::useSSHForCloning),
        Coding::defaulted("showPrivateRepos", &GitHubSettings::showPrivateRepos));
    bool operator==(const GitHubSettings&) const = default;
};

struct PrivacySettings {
    bool enableAnalytics = false;
    bool enableCrashReporting = true;
    bool clearDataOnExit = false;
    bool shareUsageData = false;
    bool dataVisibilityPublic = false;

    static constexpr std::string_view codingTypeName = "PrivacySettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("enableAnalytics", &PrivacySettings::enableAnalytics),
        Coding::defaulted("enableCrashReporting", &PrivacySettings::enableCrashReporting),
        Coding::defaulted("clearDataOnExit", &PrivacySettings::clearDataOnExit),
        Coding::defaulted("shareUsageData", &PrivacySettings::shareUsageData),
        Coding::defaulted("dataVisibilityPublic", &PrivacySettings::dataVisibilityPublic));
    bool operator==(const PrivacySettings&) const = default;
};

struct DeveloperSettings {
    bool debugModeEnabled = false;
    bool verboseLogging = false;
    bool showPerformanceMetrics = false;
    bool experimentalFeaturesEnabled = false;

    static constexpr std::string_view codingTypeName = "DeveloperSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("debugModeEnabled", &DeveloperSettings::debugModeEnabled),
        Coding::defaulted("verboseLogging", &DeveloperSettings::verboseLogging),
        Coding::defaulted("showPerformanceMetrics", &DeveloperSettings::showPerformanceMetrics),
        Coding::defaulted("experimentalFeaturesEnabled", &DeveloperSettings::experimentalFeaturesEnabled));
    bool operator==(const DeveloperSettings&) const = default;
};

} // namespace SettingsKit
