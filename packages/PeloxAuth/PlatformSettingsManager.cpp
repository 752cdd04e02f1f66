/*
 * Loads, saves, resets, exports and imports the preferences. Loaded and imported values go through
 * the setters, so they raise the same change signal as any other assignment. Only
 * setSelectedTheme() writes to the store by itself; the other persisted values get there through
 * saveSettings(), which resetToDefaults() and importSettings() call as their last step.
 * Construction loads at once, so a theme notification is posted before the constructor returns.
 */
#include "PeloxAuth/PlatformSettingsManager.h"

#include "PeloxAuth/NotificationCenter.h"
#include "platform/Backend/JsonText.h"

#include <QCoreApplication>

namespace PeloxAuth {

namespace {

// These are the names the values are stored under; after renaming one, values saved under the old
// name are no longer found.
const QString themeKey = QStringLiteral("selectedTheme");
const QString languageKey = QStringLiteral("selectedLanguage");
const QString autoSyncKey = QStringLiteral("autoSyncEnabled");
const QString autoSaveKey = QStringLiteral("autoSaveEnabled");
const QString hapticKey = QStringLiteral("hapticFeedbackEnabled");

// Today at the hour, in the local time zone: only the time of day counts.
QDateTime todayAt(int hour) {
    return QDateTime(QDate::currentDate(), QTime(hour, 0));
}

} // namespace

// Both quiet-hour times carry the same date, so the end at 07:00 lies before the start at 22:00
// and the range has to be read as crossing midnight. Nothing can be connected to changed() yet
// while loadSettings() runs here.
PlatformSettingsManager::PlatformSettingsManager(QSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_quietHoursStart(todayAt(22)), m_quietHoursEnd(todayAt(7)) {
    loadSettings();
}

PlatformSettingsManager& PlatformSettingsManager::shared() {
    // Store and manager are created on the first call and owned by the application object, so that
    // object must exist first and shared() must not be used after it is destroyed. QSettings takes
    // its location from the organization and application names, which therefore need to be set
    // before this call.
    static auto* settings = [] {
        auto* store = new QSettings(QCoreApplication::instance());
        // The group is never closed, so the manager's keys all land below it, for example
        // "PlatformSettings/selectedTheme".
        store->beginGroup(QStringLiteral("PlatformSettings"));
        return store;
    }();
    static auto* manager = new PlatformSettingsManager(*settings, QCoreApplication::instance());
    return *manager;
}

void PlatformSettingsManager::setSelectedTheme(ThemeOption value) {
    // The field changes first and changed() fires before the store is written, so a directly
    // connected slot that reads the store still finds the old text. By the time themeDidChange is
    // posted, both hold the new theme.
    assign(m_selectedTheme, value, "selectedTheme");
    m_settings.setValue(themeKey, ThemeOptions::rawValue(value));
    NotificationCenter::defaultCenter().post(Notifications::themeDidChange, QVariant::fromValue(value));
}

void PlatformSettingsManager::updateProfile(std::optional<QString> displayName, std::optional<QString> email,
                                            std::optional<QString> avatarURL) {
    setDisplayName(displayName.value_or(QString()));
    setEmail(email.value_or(QString()));
    setAvatarURL(avatarURL.value_or(QString()));
}

// Theme and language are assigned even when their keys are missing, while the three switches then
// keep their current values. Reloading from an empty store thus resets the first two only.
void PlatformSettingsManager::loadSettings() {
    const auto theme = m_settings.value(themeKey);
    if (theme.isValid()) {
        // The setter writes back, so an unknown stored text is replaced in the store by the raw
        // value of system.
        setSelectedTheme(ThemeOptions::fromRawValue(theme.toString()).value_or(ThemeOption::system));
    } else {
        setSelectedTheme(ThemeOption::system);
    }
    const auto language = m_settings.value(languageKey, QStringLiteral("English")).toString();
    setSelectedLanguage(LanguageOptions::fromRawValue(language).value_or(LanguageOption::english));
    // The validity test separates a missing key from a stored false; toBool() alone would turn a
    // missing key into false and override the default of true.
    if (const auto value = m_settings.value(autoSyncKey); value.isValid()) {
        setAutoSyncEnabled(value.toBool());
    }
    if (const auto value = m_settings.value(autoSaveKey); value.isValid()) {
        setAutoSaveEnabled(value.toBool());
    }
    if (const auto value = m_settings.value(hapticKey); value.isValid()) {
        setHapticFeedbackEnabled(value.toBool());
    }
}

void PlatformSettingsManager::saveSettings() {
    m_settings.setValue(themeKey, ThemeOptions::rawValue(m_selectedTheme));
    m_settings.setValue(languageKey, LanguageOptions::rawValue(m_selectedLanguage));
    m_settings.setValue(autoSyncKey, m_autoSyncEnabled);
    m_settings.setValue(autoSaveKey, m_autoSaveEnabled);
    m_settings.setValue(hapticKey, m_hapticFeedbackEnabled);
}

// Repeats the defaults of the member initializers in the header, so a changed default has to be
// edited in both places. Profile texts, the biometric and two-factor switches and the quiet-hour
// times keep their values.
void PlatformSettingsManager::resetToDefaults() {
    setSelectedLanguage(LanguageOption::english);
    setAutoSyncEnabled(true);
    setAutoSaveEnabled(true);
    setHapticFeedbackEnabled(true);
    setShowUnitsInMetric(false);
    setLaunchAtStartup(false);
    setSelectedTheme(ThemeOption::system);
    setSelectedFontSize(FontSizeOption::medium);
    setSelectedAppIcon(QStringLiteral("default"));
    setShowSidebarOnLaunch(true);
    setPushNotificationsEnabled(true);
    setEmailNotificationsEnabled(true);
    setSoundNotificationsEnabled(true);
    setSelectedNotificationSound(NotificationSound::defaultSound);
    setQuietHoursEnabled(false);
    setAnalyticsEnabled(true);
    setCrashReportingEnabled(true);
    setDataVisibilityPublic(false);
    setShareUsageData(false);
    setCacheSize(100.0);
    setOfflineModeEnabled(false);
    setBackgroundSyncEnabled(true);
    setDataCompressionEnabled(true);
    setDeveloperModeEnabled(false);
    setDebugLoggingEnabled(false);
    setBetaFeaturesEnabled(false);
    saveSettings();
}

std::optional<QByteArray> PlatformSettingsManager::exportSettings() const {
    Coding::Json json = Coding::Json::object();
    json["selectedLanguage"] = LanguageOptions::rawValue(m_selectedLanguage).toStdString();
    // Written as a text because importSettings() rejects a document that contains a JSON boolean.
    json["autoSyncEnabled"] = m_autoSyncEnabled ? "true" : "false";
    json["selectedTheme"] = ThemeOptions::rawValue(m_selectedTheme).toStdString();
    return Backend::Json::toBytes(json);
}

bool PlatformSettingsManager::importSettings(const QByteArray& bytes) {
    const auto json = Backend::Json::parse(bytes);
    if (!json || !json->is_object()) {
        return false;
    }
    // All members are checked before the first setter runs, so a single number, even under an
    // unknown key, rejects the document while nothing has changed yet.
    for (const auto& [key, value] : json->items()) {
        if (!value.is_string()) {
            return false;
        }
    }
    if (const auto language = Backend::Json::text(*json, "selectedLanguage")) {
        // An unknown language becomes English, whereas a missing key leaves the current language
        // alone.
        setSelectedLanguage(LanguageOptions::fromRawValue(*language).value_or(LanguageOption::english));
    }
    if (const auto autoSync = Backend::Json::text(*json, "autoSyncEnabled")) {
        // Only the exact text "false" turns syncing off; "False" or "0" turns it on.
        setAutoSyncEnabled(*autoSync != QStringLiteral("false"));
    }
    saveSettings();
    return true;
}

} // namespace PeloxAuth

#include "moc_PlatformSettingsManager.cpp"
