// The auth package's configuration, read from the application's property list
// (AppInfo::PropertyList) with a default per key: the back end's address and
// key, the redirect address of mail links and OAuth returns, the profile table
// and its optional column groups, sign-in switches, avatar settings, the
// sign-in layout and brand texts. Values are read once, when the configuration
// is made, and never change afterwards; tests build their own from their own
// property lists.
//
// Readers: text (a non-empty text, else the default; not trimmed), switch (a
// Boolean, or a text that is "yes", "true" or "1" after lowercasing and
// trimming spaces and tabs; other texts are off; other kinds take the
// default), whole number (an integer, or a text of an optional sign and
// digits that fits 64 bits; anything else takes the default).
#pragma once

#include "PeloxAuth/AuthContract.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace AppInfo {
class PropertyList;
}

namespace PeloxAuth {

struct ProfileSchemaConfig {
    bool hasDisplayFields = true;
    bool hasRoleFields = true;
    bool hasOnboardingField = true;
    // The back end keeps linked Google accounts (its owner-only
    // "google_credentials" table; the profile row holds none of it).
    bool hasGoogleOAuthFields = true;

    static ProfileSchemaConfig allEnabled() { return {true, true, true, true}; }
    static ProfileSchemaConfig allDisabled() { return {false, false, false, false}; }
    static ProfileSchemaConfig displayOnly() { return {true, false, false, false}; }

    // The columns selected from the profile table, joined with ", ". The Google
    // account is not among them: it is read from its own table.
    QString selectFields() const;

    bool operator==(const ProfileSchemaConfig&) const = default;
};

enum class AuthStyle { gradient, splitView, glassmorphism, minimal, hero };

namespace AuthStyles {
QList<AuthStyle> allCases();
QString rawValue(AuthStyle style);
// Exact, case-sensitive.
std::optional<AuthStyle> fromRawValue(const QString& raw);
QString displayName(AuthStyle style);
QString styleDescription(AuthStyle style);
} // namespace AuthStyles

enum class ThemeMode { system, light, dark };

namespace ThemeModes {
QList<ThemeMode> allCases();
QString rawValue(ThemeMode mode);
std::optional<ThemeMode> fromRawValue(const QString& raw);
} // namespace ThemeModes

struct OnboardingSlide {
    QString title;
    QString subtitle;
    QString imageName;
    bool operator==(const OnboardingSlide&) const = default;
};

class AppConfig {
public:
    // Where the back end sends mail links and OAuth returns when
    // "SUPABASE_REDIRECT_URL_MACOS" is empty or blank: the application's own
    // "corvak" scheme, whose "auth-callback" host the URL router hands to the
    // session owner.
    static constexpr const char* defaultRedirectURL = "corvak://auth-callback";

    explicit AppConfig(const AppInfo::PropertyList& list);

    // A legal page's setting as an address a browser can open (http or https
    // with a host); none otherwise, and the link then does nothing.
    static std::optional<QUrl> legalPageURL(const QString& setting);

    // The configuration of the running application, from PropertyList::main().
    static const AppConfig& shared();

    QString appName, appDescription, bundleIdentifier;
    QString primaryColorHex, primaryColorHexDark, secondaryColorHex, secondaryColorHexDark;
    QString accentColorHex, accentColorHexDark, errorColorHex, errorColorHexDark;
    QString successColorHex, successColorHexDark, warningColorHex, warningColorHexDark;
    QString logoImageName;
    bool showLogoOnLaunch = true;
    bool animateLogoOnLaunch = true;
    // Empty when no back end is configured; not parsed here.
    QString supabaseURL;
    QString supabaseAnonKey;
    QString supabaseRedirectURL;
    QString profileTableName;
    bool profileLoadingEnabled = true;
    ProfileSchemaConfig profileSchema;
    bool emailVerificationEnabled = false;
    bool socialAuthEnabled = true;
    bool githubAuthEnabled = false;
    bool appleAuthEnabled = false;
    bool googleAuthEnabled = false;
    bool profilePhotosEnabled = true;
    QString avatarBucketName;
    qint64 avatarMaxSize = 512;
    qint64 avatarCompressionQuality = 80;
    bool darkModeEnabled = true;
    AuthStyle authStyle = AuthStyle::splitView;
    bool biometricAuthEnabled = false;
    QString cameraUsageDescription, photoLibraryUsageDescription, faceIDUsageDescription;
    QList<OnboardingSlide> onboardingSlides;
    QString supportEmail;
    // The app's own legal pages, read from the keys the app's property list
    // names them by ("PrivacyPolicyURL", "TermsOfServiceURL"), so every
    // sign-in screen links to the pages Settings shows.
    QString privacyPolicyURL, termsOfServiceURL;
    QString appVersion, buildNumber;
    // The Google OAuth client of the desktop sign-in ("GIDClientID") and the
    // hosts of Google's endpoints; the client secret lives in the keychain.
    QString googleClientId;
    QString googleAuthorizationEndpoint, googleTokenEndpoint, googleScopeHost;
    // The back end's documentation page on API keys, named by the key diagnostics.
    QString supabaseKeyDocumentationURL;

    PeloxAuthProviderOptions enabledAuthProviders() const;
    QList<PeloxAuthProviderConfigurationIssue> authConfigurationIssues() const;

    QColor primaryColor() const;
    QColor secondaryColor() const;
    QColor accentColor() const;
    QColor errorColor() const;
    QColor successColor() const;
    QColor warningColor() const;

    // True when an address is configured and parses as an http(s) URL with a host.
    bool isBackendConfigured() const;
    // The sentence that refuses the first address of this configuration that
    // would carry tokens or secrets in clear text (AppInfo::SecureAddress):
    // the back end ("SUPABASE_URL", or "SUPABASE_PROTOCOL" with
    // "SUPABASE_HOST") and Google's endpoints; nothing when all may be used.
    std::optional<QString> insecureAddress() const;
    // The redirect address parsed; nothing when it does not parse.
    std::optional<QUrl> redirectUrl() const;

    // The colour of a hex text (#RGB, #RRGGBB or #AARRGGBB); nothing otherwise.
    static std::optional<QColor> colorFromHex(const QString& hex);
};

} // namespace PeloxAuth
