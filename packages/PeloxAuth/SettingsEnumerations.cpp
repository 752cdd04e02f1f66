#include "PeloxAuth/SettingsEnumerations.h"
#include "platform/Symbols/SymbolLiteral.h"

using namespace Symbols::Literals;

namespace PeloxAuth {

namespace {

template<typename T, typename RawValue>
std::optional<T> fromRaw(const QString& raw, const QList<T>& cases, RawValue rawValue) {
    const auto wanted = raw.normalized(QString::NormalizationForm_C);
    for (const auto value : cases) {
        if (rawValue(value).normalized(QString::NormalizationForm_C) == wanted) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

namespace SettingsCategories {

QList<SettingsCategory> allCases() {
    return {SettingsCategory::general,  SettingsCategory::account,  SettingsCategory::appearance,
            SettingsCategory::notifications, SettingsCategory::privacy, SettingsCategory::dataSync,
            SettingsCategory::support,  SettingsCategory::legal,    SettingsCategory::management,
            SettingsCategory::advanced};
}

QList<SettingsCategory> coreCategories() {
    return {SettingsCategory::general, SettingsCategory::account, SettingsCategory::appearance,
            SettingsCategory::notifications, SettingsCategory::privacy, SettingsCategory::advanced};
}

QList<SettingsCategory> extendedCategories() {
    return {SettingsCategory::account, SettingsCategory::appearance, SettingsCategory::notifications,
            SettingsCategory::privacy, SettingsCategory::dataSync,   SettingsCategory::general,
            SettingsCategory::support, SettingsCategory::legal,      SettingsCategory::management};
}

QString rawValue(SettingsCategory category) {
    switch (category) {
    case SettingsCategory::general: return QStringLiteral("General");
    case SettingsCategory::account: return QStringLiteral("Account & Profile");
    case SettingsCategory::appearance: return QStringLiteral("Appearance");
    case SettingsCategory::notifications: return QStringLiteral("Notifications");
    case SettingsCategory::privacy: return QStringLiteral("Privacy & Security");
    case SettingsCategory::dataSync: return QStringLiteral("Data & Sync");
    case SettingsCategory::support: return QStringLiteral("Support");
    case SettingsCategory::legal: return QStringLiteral("Legal & About");
    case SettingsCategory::management: return QStringLiteral("Account Management");
    case SettingsCategory::advanced: return QStringLiteral("Advanced");
    }
    return {};
}

std::optional<SettingsCategory> fromRawValue(const QString& raw) {
    return fromRaw(raw, allCases(), &rawValue);
}

QString icon(SettingsCategory category) {
    switch (category) {
    case SettingsCategory::general: return "gearshape"_symbol;
    case SettingsCategory::account: return "person.crop.circle"_symbol;
    case SettingsCategory::appearance: return "paintbrush"_symbol;
    case SettingsCategory::notifications: return "bell"_symbol;
    case SettingsCategory::privacy: return "hand.raised"_symbol;
    case SettingsCategory::dataSync: return "arrow.triangle.2.circlepath"_symbol;
    case SettingsCategory::support: return "questionmark.circle"_symbol;
    case SettingsCategory::legal: return "doc.text"_symbol;
    case SettingsCategory::management: return "trash"_symbol;
    case SettingsCategory::advanced: return "wrench.and.screwdriver"_symbol;
    }
    return {};
}

QString summary(SettingsCategory category) {
    switch (category) {
    case SettingsCategory::general: return QStringLiteral("Language, units, and general preferences");
    case SettingsCategory::account: return QStringLiteral("Profile, authentication, and account settings");
    case SettingsCategory::appearance: return QStringLiteral("Theme, fonts, and visual preferences");
    case SettingsCategory::notifications: return QStringLiteral("Push notifications and alert settings");
    case SettingsCategory::privacy: return QStringLiteral("Privacy, security, and data protection");
    case SettingsCategory::dataSync: return QStringLiteral("Sync, backup, and data management");
    case SettingsCategory::support: return QStringLiteral("Help, support, and feedback");
    case SettingsCategory::legal: return QStringLiteral("Terms, privacy policy, and app information");
    case SettingsCategory::management: return QStringLiteral("Data export, reset, and account deletion");
    case SettingsCategory::advanced: return QStringLiteral("Developer options and advanced settings");
    }
    return {};
}

} // namespace SettingsCategories

namespace ThemeOptions {

QList<ThemeOption> allCases() {
    return {ThemeOption::system, ThemeOption::light, ThemeOption::dark};
}

QString rawValue(ThemeOption option) {
    switch (option) {
    case ThemeOption::system: return QStringLiteral("System");
    case ThemeOption::light: return QStringLiteral("Light");
    case ThemeOption::dark: return QStringLiteral("Dark");
    }
    return {};
}

std::optional<ThemeOption> fromRawValue(const QString& raw) {
    return fromRaw(raw, allCases(), &rawValue);
}

QString summary(ThemeOption option) {
    switch (option) {
    case ThemeOption::system: return QStringLiteral("Follow system appearance");
    case ThemeOption::light: return QStringLiteral("Always use light mode");
    case ThemeOption::dark: return QStringLiteral("Always use dark mode");
    }
    return {};
}

} // namespace ThemeOptions

namespace FontSizeOptions {

QList<FontSizeOption> allCases() {
    return {FontSizeOption::small, FontSizeOption::medium, FontSizeOption::large, FontSizeOption::extraLarge};
}

QString rawValue(FontSizeOption option) {
    switch (option) {
    case FontSizeOption::small: return QStringLiteral("Small");
    case FontSizeOption::medium: return QStringLiteral("Medium");
    case FontSizeOption::large: return QStringLiteral("Large");
    case FontSizeOption::extraLarge: return QStringLiteral("Extra Large");
    }
    return {};
}

std::optional<FontSizeOption> fromRawValue(const QString& raw) {
    return fromRaw(raw, allCases(), &rawValue);
}

double scaleFactor(FontSizeOption option) {
    switch (option) {
    case FontSizeOption::small: return 0.9;
    case FontSizeOption::medium: return 1.0;
    case FontSizeOption::large: return 1.1;
    case FontSizeOption::extraLarge: return 1.2;
    }
    return 1.0;
}

} // namespace FontSizeOptions

namespace LanguageOptions {

QList<LanguageOption> allCases() {
    return {LanguageOption::english, LanguageOption::spanish,  LanguageOption::french,
            LanguageOption::german,  LanguageOption::japanese, LanguageOption::chinese};
}

QString rawValue(LanguageOption option) {
    switch (option) {
    case LanguageOption::english: return QStringLiteral("English");
    case LanguageOption::spanish: return QStringLiteral("Español");
    case LanguageOption::french: return QStringLiteral("Français");
    case LanguageOption::german: return QStringLiteral("Deutsch");
    case LanguageOption::japanese: return QStringLiteral("日本語");
    case LanguageOption::chinese: return QStringLiteral("中文");
    }
    return {};
}

std::optional<LanguageOption> fromRawValue(const QString& raw) {
    return fromRaw(raw, allCases(), &rawValue);
}

QString languageCode(LanguageOption option) {
    switch (option) {
    case LanguageOption::english: return QStringLiteral("en");
    case LanguageOption::spanish: return QStringLiteral("es");
    case LanguageOption::french: return QStringLiteral("fr");
    case LanguageOption::german: return QStringLiteral("de");
    case LanguageOption::japanese: return QStringLiteral("ja");
    case LanguageOption::chinese: return QStringLiteral("zh");
    }
    return {};
}

} // namespace LanguageOptions

namespace NotificationSounds {

QList<NotificationSound> allCases() {
    return {NotificationSound::defaultSound, NotificationSound::chime, NotificationSound::bell,
            NotificationSound::ping,         NotificationSound::pop,   NotificationSound::none};
}

QString rawValue(NotificationSound sound) {
    switch (sound) {
    case NotificationSound::defaultSound: return QStringLiteral("Default");
    case NotificationSound::chime: return QStringLiteral("Chime");
    case NotificationSound::bell: return QStringLiteral("Bell");
    case NotificationSound::ping: return QStringLiteral("Ping");
    case NotificationSound::pop: return QStringLiteral("Pop");
    case NotificationSound::none: return QStringLiteral("None");
    }
    return {};
}

std::optional<NotificationSound> fromRawValue(const QString& raw) {
    return fromRaw(raw, allCases(), &rawValue);
}

} // namespace NotificationSounds

} // namespace PeloxAuth
