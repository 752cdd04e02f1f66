#include "Corvak/Shell/AppConfiguration.h"

namespace Corvak {

QString AppThemes::rawValue(AppTheme theme) {
    switch (theme) {
    case AppTheme::apple:
        return QStringLiteral("apple");
    case AppTheme::tactical:
        return QStringLiteral("tactical");
    case AppTheme::system:
        return QStringLiteral("system");
    case AppTheme::light:
        return QStringLiteral("light");
    case AppTheme::dark:
        return QStringLiteral("dark");
    }
    return {};
}

std::optional<AppTheme> AppThemes::fromRawValue(const QString& raw) {
    for (const auto theme : allCases) {
        if (rawValue(theme) == raw) {
            return theme;
        }
    }
    return std::nullopt;
}

namespace {

QString stringOr(const AppInfo::PropertyList& list, const char* key, const QString& fallback) {
    return list.string(QString::fromLatin1(key)).value_or(fallback);
}

std::optional<QUrl> urlFrom(const AppInfo::PropertyList& list, const char* key) {
    const auto text = list.string(QString::fromLatin1(key));
    if (!text) {
        return std::nullopt;
    }
    const QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid() || text->isEmpty()) {
        return std::nullopt;
    }
    return url;
}

} // namespace

AppConfiguration::AppConfiguration(QObject* parent) : AppConfiguration(AppInfo::PropertyList::main(), parent) {}

AppConfiguration::AppConfiguration(const AppInfo::PropertyList& list, QObject* parent)
    : QObject(parent), m_list(list) {
    appName = stringOr(list, "CFBundleDisplayName", QStringLiteral("{{APP_NAME}}"));
    bundleIdentifier = stringOr(list, "CFBundleIdentifier", QStringLiteral("com.peloxapps.Corvak"));
    version = stringOr(list, "CFBundleShortVersionString", QStringLiteral("1.0"));
    buildNumber = stringOr(list, "CFBundleVersion", QStringLiteral("1"));
    companyName = stringOr(list, "CompanyName", QStringLiteral("Pelox"));
    supportEmail = stringOr(list, "SupportEmail", QString::fromLatin1(defaultSupportEmail));
    privacyPolicyURL = urlFrom(list, "PrivacyPolicyURL");
    termsOfServiceURL = urlFrom(list, "TermsOfServiceURL");

    const auto theme = list.string(QStringLiteral("SelectedTheme")).value_or(QStringLiteral("tactical"));
    m_selectedTheme = AppThemes::fromRawValue(theme).value_or(AppTheme::apple);

    isSupabaseEnabled = propertyListFlag(QStringLiteral("EnableSupabase"));
    isTalvenKitEnabled = propertyListFlag(QStringLiteral("EnableTalvenKit"));
    isAppleLoginEnabled = propertyListFlag(QStringLiteral("EnableAppleLogin"));
    isGitHubLoginEnabled = propertyListFlag(QStringLiteral("EnableGitHubLogin"));
    isGoogleLoginEnabled = propertyListFlag(QStringLiteral("EnableGoogleLogin"));
    isEmailVerificationEnabled = propertyListFlag(QStringLiteral("EnableEmailVerification"));
    areWidgetsEnabled = propertyListFlag(QStringLiteral("EnableWidgets"));
    areNotificationsEnabled = propertyListFlag(QStringLiteral("EnableNotifications"));
    watchOSTargetEnabled = list.string(QStringLiteral("EnablewatchOSTarget")) == QStringLiteral("true");
}

void AppConfiguration::setSelectedTheme(AppTheme theme) {
    if (theme == m_selectedTheme) {
        return;
    }
    m_selectedTheme = theme;
    emit selectedThemeChanged(theme);
}

bool AppConfiguration::propertyListFlag(const AppInfo::PropertyList& list, const QString& key) {
    const auto value = list.string(key);
    return value && (*value == QLatin1String("YES") || *value == QLatin1String("true") || *value == QLatin1String("1"));
}

bool AppConfiguration::isSupabaseConfigured(const AppInfo::PropertyList& list) {
    if (!propertyListFlag(list, QStringLiteral("EnableSupabase"))) {
        return false;
    }
    // An address is given when the key holds text other than its build
    // setting left unexpanded. It is not parsed here: a back end is asked for,
    // and one whose address does not parse reports so instead of the app
    // starting without sign-in as if none had been configured.
    const auto given = [&list](const char* key) {
        const auto name = QString::fromLatin1(key);
        const auto value = list.string(name).value_or(QString());
        return !value.isEmpty() && value != QStringLiteral("$(") + name + QLatin1Char(')');
    };
    return given("SUPABASE_URL") || given("SUPABASE_HOST");
}

bool AppConfiguration::propertyListFlag(const QString& key) const {
    return propertyListFlag(m_list, key);
}

bool AppConfiguration::isSupabaseConfigured() const {
    return isSupabaseEnabled && isSupabaseConfigured(m_list);
}

} // namespace Corvak

#include "moc_AppConfiguration.cpp"
