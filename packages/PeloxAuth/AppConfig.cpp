#include "PeloxAuth/AppConfig.h"

#include "platform/AppInfo/PropertyList.h"
#include "platform/AppInfo/SecureAddress.h"

#include <QJsonValue>

#include <limits>

namespace PeloxAuth {

namespace {

class Reader {
public:
    explicit Reader(const AppInfo::PropertyList& list) : m_list(list) {}

    QString text(const char* key, const QString& fallback) const {
        const auto value = m_list.value(QString::fromLatin1(key));
        if (value && value->isString() && !value->toString().isEmpty()) {
            return value->toString();
        }
        return fallback;
    }

    bool flag(const char* key, bool fallback) const {
        const auto value = m_list.value(QString::fromLatin1(key));
        if (!value) {
            return fallback;
        }
        if (value->isBool()) {
            return value->toBool();
        }
        if (value->isString()) {
            auto text = value->toString().toLower();
            while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t')) {
                text.remove(0, 1);
            }
            while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t')) {
                text.chop(1);
            }
            return text == QStringLiteral("yes") || text == QStringLiteral("true") || text == QStringLiteral("1");
        }
        return fallback;
    }

    qint64 number(const char* key, qint64 fallback) const {
        const auto value = m_list.value(QString::fromLatin1(key));
        if (!value) {
            return fallback;
        }
        if (value->isDouble()) {
            const double number = value->toDouble();
            if (number == static_cast<double>(static_cast<qint64>(number))) {
                return static_cast<qint64>(number);
            }
            return fallback;
        }
        if (value->isString()) {
            const auto text = value->toString();
            if (text.isEmpty()) {
                return fallback;
            }
            int start = (text.front() == u'+' || text.front() == u'-') ? 1 : 0;
            if (start == text.size()) {
                return fallback;
            }
            for (int i = start; i < text.size(); ++i) {
                if (text[i] < u'0' || text[i] > u'9') {
                    return fallback;
                }
            }
            bool ok = false;
            const auto parsed = text.toLongLong(&ok);
            return ok ? parsed : fallback;
        }
        return fallback;
    }

private:
    const AppInfo::PropertyList& m_list;
};

} // namespace

QString ProfileSchemaConfig::selectFields() const {
    QStringList columns{QStringLiteral("id"), QStringLiteral("email"), QStringLiteral("created_at"), QStringLiteral("updated_at")};
    if (hasDisplayFields) {
        columns << QStringLiteral("username") << QStringLiteral("first_name") << QStringLiteral("last_name")
                << QStringLiteral("avatar_url");
    }
    if (hasRoleFields) {
        columns << QStringLiteral("is_admin") << QStringLiteral("is_super_admin");
    }
    if (hasOnboardingField) {
        columns << QStringLiteral("onboarding_completed");
    }
    return columns.join(QStringLiteral(", "));
}

namespace AuthStyles {

QList<AuthStyle> allCases() {
    return {AuthStyle::gradient, AuthStyle::splitView, AuthStyle::glassmorphism, AuthStyle::minimal, AuthStyle::hero};
}

QString rawValue(AuthStyle style) {
    switch (style) {
    case AuthStyle::gradient: return QStringLiteral("gradient");
    case AuthStyle::splitView: return QStringLiteral("splitView");
    case AuthStyle::glassmorphism: return QStringLiteral("glassmorphism");
    case AuthStyle::minimal: return QStringLiteral("minimal");
    case AuthStyle::hero: return QStringLiteral("hero");
    }
    return {};
}

std::optional<AuthStyle> fromRawValue(const QString& raw) {
    for (const auto style : allCases()) {
        if (rawValue(style) == raw) {
            return style;
        }
    }
    return std::nullopt;
}

QString displayName(AuthStyle style) {
    switch (style) {
    case AuthStyle::gradient: return QStringLiteral("Gradient Overlay");
    case AuthStyle::splitView: return QStringLiteral("Split View");
    case AuthStyle::glassmorphism: return QStringLiteral("Glass Morphism");
    case AuthStyle::minimal: return QStringLiteral("Minimal");
    case AuthStyle::hero: return QStringLiteral("Hero");
    }
    return {};
}

QString styleDescription(AuthStyle style) {
    switch (style) {
    case AuthStyle::gradient: return QStringLiteral("Full-bleed background image with centered overlay forms");
    case AuthStyle::splitView: return QStringLiteral("Image on left, sign-in forms on right with a light background");
    case AuthStyle::glassmorphism: return QStringLiteral("Frosted glass effect with subtle backgrounds");
    case AuthStyle::minimal: return QStringLiteral("Clean, simple design with solid colors");
    case AuthStyle::hero: return QStringLiteral("Dramatic gradient with animated elements");
    }
    return {};
}

} // namespace AuthStyles

namespace ThemeModes {

QList<ThemeMode> allCases() {
    return {ThemeMode::system, ThemeMode::light, ThemeMode::dark};
}

QString rawValue(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::system: return QStringLiteral("System");
    case ThemeMode::light: return QStringLiteral("Light");
    case ThemeMode::dark: return QStringLiteral("Dark");
    }
    return {};
}

std::optional<ThemeMode> fromRawValue(const QString& raw) {
    for (const auto mode : allCases()) {
        if (rawValue(mode) == raw) {
            return mode;
        }
    }
    return std::nullopt;
}

} // namespace ThemeModes

AppConfig::AppConfig(const AppInfo::PropertyList& list) {
    const Reader read(list);
    appName = read.text("APP_NAME", QStringLiteral("Pelox App"));
    appDescription = read.text("APP_DESCRIPTION", QStringLiteral("Your multiplatform project management companion"));
    bundleIdentifier = read.text("CFBundleIdentifier", QStringLiteral("com.pelox.app"));
    primaryColorHex = read.text("THEME_PRIMARY_COLOR", QStringLiteral("#007AFF"));
    primaryColorHexDark = read.text("THEME_PRIMARY_COLOR", QStringLiteral("#0A84FF"));
    secondaryColorHex = read.text("THEME_SECONDARY_COLOR", QStringLiteral("#FF9500"));
    secondaryColorHexDark = read.text("THEME_SECONDARY_COLOR", QStringLiteral("#FF9F0A"));
    accentColorHex = read.text("THEME_ACCENT_COLOR", QStringLiteral("#AF52DE"));
    accentColorHexDark = read.text("THEME_ACCENT_COLOR", QStringLiteral("#BF5AF2"));
    errorColorHex = read.text("THEME_ERROR_COLOR", QStringLiteral("#FF3B30"));
    errorColorHexDark = read.text("THEME_ERROR_COLOR", QStringLiteral("#FF453A"));
    successColorHex = read.text("THEME_SUCCESS_COLOR", QStringLiteral("#34C759"));
    successColorHexDark = read.text("THEME_SUCCESS_COLOR", QStringLiteral("#32D74B"));
    warningColorHex = read.text("THEME_WARNING_COLOR", QStringLiteral("#FF9500"));
    warningColorHexDark = read.text("THEME_WARNING_COLOR", QStringLiteral("#FF9F0A"));
    logoImageName = read.text("LOGO_IMAGE_NAME", QStringLiteral("AppLogo"));
    showLogoOnLaunch = read.flag("SHOW_LOGO_ON_LAUNCH", true);
    animateLogoOnLaunch = read.flag("ANIMATE_LOGO_ON_LAUNCH", true);

    supabaseURL = read.text("SUPABASE_URL", QString());
    if (supabaseURL.isEmpty()) {
        const auto protocol = read.text("SUPABASE_PROTOCOL", QStringLiteral("https"));
        const auto host = read.text("SUPABASE_HOST", QString());
        if (!host.isEmpty()) {
            supabaseURL = protocol + QStringLiteral("://") + host;
        }
    }
    supabaseAnonKey = read.text("SUPABASE_ANON_KEY", QString());
    // Mail links and OAuth returns must come back on the scheme the URL router
    // owns; an address on the bundle identifier's scheme would reach nobody.
    supabaseRedirectURL = read.text("SUPABASE_REDIRECT_URL_MACOS", QString());
    if (supabaseRedirectURL.trimmed().isEmpty()) {
        supabaseRedirectURL = QString::fromLatin1(defaultRedirectURL);
    }
    profileTableName = read.text("PROFILE_TABLE_NAME", QStringLiteral("profiles"));
    profileLoadingEnabled = read.flag("PROFILE_LOADING_ENABLED", true);
    profileSchema = {read.flag("PROFILE_HAS_DISPLAY_FIELDS", true), read.flag("PROFILE_HAS_ROLE_FIELDS", true),
                     read.flag("PROFILE_HAS_ONBOARDING_FIELD", true), read.flag("PROFILE_HAS_GOOGLE_OAUTH_FIELDS", true)};
    emailVerificationEnabled = read.flag("ENABLE_EMAIL_VERIFICATION", false);
    socialAuthEnabled = read.flag("ENABLE_SOCIAL_AUTH", true);
    githubAuthEnabled = read.flag("SUPABASE_AUTH_GITHUB_ENABLED", false);
    appleAuthEnabled = read.flag("SUPABASE_AUTH_APPLE_ENABLED", false);
    googleAuthEnabled = read.flag("SUPABASE_AUTH_GOOGLE_ENABLED", false);
    profilePhotosEnabled = read.flag("ENABLE_PROFILE_PHOTOS", true);
    avatarBucketName = read.text("AVATAR_BUCKET_NAME", QStringLiteral("avatars"));
    avatarMaxSize = read.number("AVATAR_MAX_SIZE", 512);
    avatarCompressionQuality = read.number("AVATAR_COMPRESSION_QUALITY", 80);
    darkModeEnabled = read.flag("ENABLE_DARK_MODE", true);
    const auto style = read.text("AUTH_STYLE", QStringLiteral("splitView")).toLower();
    authStyle = AuthStyle::splitView;
    for (const auto candidate : AuthStyles::allCases()) {
        if (AuthStyles::rawValue(candidate).toLower() == style) {
            authStyle = candidate;
            break;
        }
    }
    biometricAuthEnabled = read.flag("ENABLE_BIOMETRIC_AUTH", false);
    cameraUsageDescription = read.text("NSCameraUsageDescription",
                                       QStringLiteral("This app needs access to your camera to take profile photos."));
    photoLibraryUsageDescription = read.text(
        "NSPhotoLibraryUsageDescription", QStringLiteral("This app needs access to your photos to select a profile picture."));
    faceIDUsageDescription =
        read.text("NSFaceIDUsageDescription", QStringLiteral("This app uses Face ID to securely authenticate you."));
    supportEmail = read.text("SUPPORT_EMAIL", QStringLiteral("support@corvak.app"));
    // One key per page for the whole app: the sign-in screens' links and the
    // Settings pages show the same documents (the demonstration points both
    // at its own copies). An empty value counts as missing.
    privacyPolicyURL = read.text("PrivacyPolicyURL", QStringLiteral("https://corvak.app/legal/privacy"));
    termsOfServiceURL = read.text("TermsOfServiceURL", QStringLiteral("https://corvak.app/legal/terms"));
    appVersion = read.text("APP_VERSION", read.text("CFBundleShortVersionString", QStringLiteral("1.0.0")));
    buildNumber = read.text("APP_BUILD", read.text("CFBundleVersion", QStringLiteral("1")));
    googleClientId = read.text("GIDClientID", QString());
    googleAuthorizationEndpoint =
        read.text("GOOGLE_AUTHORIZATION_ENDPOINT", QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth"));
    googleTokenEndpoint = read.text("GOOGLE_TOKEN_ENDPOINT", QStringLiteral("https://oauth2.googleapis.com/token"));
    googleScopeHost = read.text("GOOGLE_SCOPE_HOST", QStringLiteral("https://www.googleapis.com"));
    supabaseKeyDocumentationURL =
        read.text("SUPABASE_KEY_DOCUMENTATION_URL", QStringLiteral("https://supabase.com/docs/guides/api/api-keys"));
}

std::optional<QUrl> AppConfig::legalPageURL(const QString& setting) {
    const QUrl url(setting.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) || url.host().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

const AppConfig& AppConfig::shared() {
    static const AppConfig config(AppInfo::PropertyList::main());
    return config;
}

PeloxAuthProviderOptions AppConfig::enabledAuthProviders() const {
    PeloxAuthProviderOptions options{PeloxAuthProviderOptions::emailPassword};
    if (!socialAuthEnabled) {
        return options;
    }
    if (googleAuthEnabled) {
        options.insert(PeloxAuthProviderKind::google);
    }
    if (appleAuthEnabled) {
        options.insert(PeloxAuthProviderKind::apple);
    }
    if (githubAuthEnabled) {
        options.insert(PeloxAuthProviderKind::github);
    }
    return options;
}

QList<PeloxAuthProviderConfigurationIssue> AppConfig::authConfigurationIssues() const {
    if (socialAuthEnabled && !googleAuthEnabled && !appleAuthEnabled && !githubAuthEnabled) {
        return {{QStringLiteral("social-auth-empty"), PeloxAuthProviderConfigurationIssue::Severity::warning,
                 QStringLiteral("ENABLE_SOCIAL_AUTH is enabled but no social provider flags are enabled.")}};
    }
    return {};
}

std::optional<QColor> AppConfig::colorFromHex(const QString& hex) {
    auto text = hex;
    while (!text.isEmpty() && !text.front().isLetterOrNumber()) {
        text.remove(0, 1);
    }
    while (!text.isEmpty() && !text.back().isLetterOrNumber()) {
        text.chop(1);
    }
    // Scan leading hexadecimal digits, as a scanner would.
    quint64 value = 0;
    for (const QChar c : text) {
        const int digit = QString(c).toInt(nullptr, 16);
        const bool isDigit = (c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f');
        if (!isDigit) {
            break;
        }
        value = value * 16 + static_cast<quint64>(digit);
    }
    switch (text.size()) {
    case 3:
        return QColor(static_cast<int>((value >> 8) & 0xF) * 17, static_cast<int>((value >> 4) & 0xF) * 17,
                      static_cast<int>(value & 0xF) * 17, 255);
    case 6:
        return QColor(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                      static_cast<int>(value & 0xFF), 255);
    case 8:
        return QColor(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                      static_cast<int>(value & 0xFF), static_cast<int>((value >> 24) & 0xFF));
    default:
        return std::nullopt;
    }
}

QColor AppConfig::primaryColor() const { return colorFromHex(primaryColorHex).value_or(QColor(0, 122, 255)); }
QColor AppConfig::secondaryColor() const { return colorFromHex(secondaryColorHex).value_or(QColor(255, 149, 0)); }
QColor AppConfig::accentColor() const { return colorFromHex(accentColorHex).value_or(QColor(175, 82, 222)); }
QColor AppConfig::errorColor() const { return colorFromHex(errorColorHex).value_or(QColor(255, 59, 48)); }
QColor AppConfig::successColor() const { return colorFromHex(successColorHex).value_or(QColor(52, 199, 89)); }
QColor AppConfig::warningColor() const { return colorFromHex(warningColorHex).value_or(QColor(255, 149, 0)); }

bool AppConfig::isBackendConfigured() const {
    const QUrl url(supabaseURL, QUrl::StrictMode);
    const auto scheme = url.scheme().toLower();
    return !supabaseURL.isEmpty() && url.isValid() && !url.host().isEmpty() &&
           (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

std::optional<QString> AppConfig::insecureAddress() const {
    const std::pair<const char*, const QString*> addresses[] = {
        {"SUPABASE_URL", &supabaseURL},
        {"GOOGLE_AUTHORIZATION_ENDPOINT", &googleAuthorizationEndpoint},
        {"GOOGLE_TOKEN_ENDPOINT", &googleTokenEndpoint},
    };
    for (const auto& [setting, address] : addresses) {
        if (auto refusal = AppInfo::SecureAddress::refusal(QString::fromLatin1(setting), QUrl(*address, QUrl::StrictMode))) {
            return refusal;
        }
    }
    return std::nullopt;
}

std::optional<QUrl> AppConfig::redirectUrl() const {
    const QUrl url(supabaseRedirectURL, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

} // namespace PeloxAuth
