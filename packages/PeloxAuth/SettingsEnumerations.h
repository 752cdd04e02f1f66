// The closed value sets of a generic preferences screen: the categories such
// a screen lists, and the theme, font-size, language and notification-sound
// options of the platform settings manager. Each case has a raw value that is
// at once its display text and, for theme and language, the stored value.
// Construction from a raw value is exact and case-sensitive, comparing texts
// by Unicode canonical equivalence (a decomposed "n" + combining tilde matches
// the precomposed letter). Pure functions of the case.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace PeloxAuth {

enum class SettingsCategory { general, account, appearance, notifications, privacy, dataSync, support, legal, management, advanced };
enum class ThemeOption { system, light, dark };
enum class FontSizeOption { small, medium, large, extraLarge };
enum class LanguageOption { english, spanish, french, german, japanese, chinese };
enum class NotificationSound { defaultSound, chime, bell, ping, pop, none };

namespace SettingsCategories {
QList<SettingsCategory> allCases();
QList<SettingsCategory> coreCategories();
QList<SettingsCategory> extendedCategories();
QString rawValue(SettingsCategory category);
std::optional<SettingsCategory> fromRawValue(const QString& raw);
// The identity and title: the raw value.
inline QString id(SettingsCategory category) { return rawValue(category); }
QString icon(SettingsCategory category);
QString summary(SettingsCategory category);
} // namespace SettingsCategories

namespace ThemeOptions {
QList<ThemeOption> allCases();
QString rawValue(ThemeOption option);
std::optional<ThemeOption> fromRawValue(const QString& raw);
QString summary(ThemeOption option);
} // namespace ThemeOptions

namespace FontSizeOptions {
QList<FontSizeOption> allCases();
QString rawValue(FontSizeOption option);
std::optional<FontSizeOption> fromRawValue(const QString& raw);
double scaleFactor(FontSizeOption option);
} // namespace FontSizeOptions

namespace LanguageOptions {
QList<LanguageOption> allCases();
QString rawValue(LanguageOption option);
std::optional<LanguageOption> fromRawValue(const QString& raw);
// ISO 639-1.
QString languageCode(LanguageOption option);
} // namespace LanguageOptions

namespace NotificationSounds {
QList<NotificationSound> allCases();
QString rawValue(NotificationSound sound);
std::optional<NotificationSound> fromRawValue(const QString& raw);
} // namespace NotificationSounds

} // namespace PeloxAuth

Q_DECLARE_METATYPE(PeloxAuth::ThemeOption)
