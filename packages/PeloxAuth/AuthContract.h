// The headless auth contract of the package: what a session owner serves to
// the sign-in screens without the screens knowing the back end. The value types
// that cross it (the signed-in user, the service status, the sign-up request,
// the sign-in provider kinds, options and configuration issues) and the
// interface PeloxAuthServicing.
#pragma once

#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/PeloxJSONValue.h"
#include "platform/Clock/Instant.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <optional>

namespace PeloxAuth {

struct PeloxAuthenticatedUser {
    QUuid id;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<Clock::Instant> createdAt;
    std::optional<Clock::Instant> updatedAt;
    std::optional<Clock::Instant> lastSignInAt;
    bool isAnonymous = false;
    PeloxJSONObject appMetadata;
    PeloxJSONObject userMetadata;

    bool operator==(const PeloxAuthenticatedUser&) const = default;
};

struct PeloxAuthServiceStatus {
    enum class Case { loading = 0, signedOut = 1, signedIn = 2, passwordRecovery = 3, failed = 4 };
    Case kind = Case::loading;
    // signedIn: the user; passwordRecovery: the user or none.
    std::optional<PeloxAuthenticatedUser> user;
    // failed: the sentence to show.
    QString message;

    static PeloxAuthServiceStatus loading() { return {Case::loading, std::nullopt, {}}; }
    static PeloxAuthServiceStatus signedOut() { return {Case::signedOut, std::nullopt, {}}; }
    static PeloxAuthServiceStatus signedIn(PeloxAuthenticatedUser user) { return {Case::signedIn, std::move(user), {}}; }
    static PeloxAuthServiceStatus passwordRecovery(std::optional<PeloxAuthenticatedUser> user) {
        return {Case::passwordRecovery, std::move(user), {}};
    }
    static PeloxAuthServiceStatus failed(QString message) { return {Case::failed, std::nullopt, std::move(message)}; }

    bool operator==(const PeloxAuthServiceStatus&) const = default;
};

struct PeloxSignUpRequest {
    QString email;
    QString password;
    std::optional<QString> username;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> displayName;
    PeloxJSONObject metadata;

    // The metadata stored for the new user: `metadata`, with "username",
    // "first_name", "last_name" and "display_name" set from the fields that are
    // present and not blank (stored untrimmed).
    PeloxJSONObject resolvedMetadata() const;

    bool operator==(const PeloxSignUpRequest&) const = default;
};

enum class PeloxAuthProviderKind { emailPassword, magicLink, google, apple, github };

namespace ProviderKind {
QList<PeloxAuthProviderKind> allCases();
QString rawValue(PeloxAuthProviderKind kind);
std::optional<PeloxAuthProviderKind> fromRawValue(const QString& raw);
QString title(PeloxAuthProviderKind kind);
QString systemImage(PeloxAuthProviderKind kind);
int option(PeloxAuthProviderKind kind);
} // namespace ProviderKind

struct PeloxAuthProviderOptions {
    int rawValue = 0;

    static constexpr int emailPassword = 1;
    static constexpr int magicLink = 2;
    static constexpr int google = 4;
    static constexpr int apple = 8;
    static constexpr int github = 16;
    static constexpr int all = 31;

    bool contains(PeloxAuthProviderKind kind) const { return (rawValue & ProviderKind::option(kind)) != 0; }
    void insert(PeloxAuthProviderKind kind) { rawValue |= ProviderKind::option(kind); }
    // The kinds whose bits are set, in declaration order.
    QList<PeloxAuthProviderKind> kinds() const;

    bool operator==(const PeloxAuthProviderOptions&) const = default;
};

struct PeloxAuthProviderConfigurationIssue {
    enum class Severity { warning, error };
    QString id;
    Severity severity = Severity::warning;
    QString message;

    bool operator==(const PeloxAuthProviderConfigurationIssue&) const = default;
};

// The contract a session owner serves. Implementations are main-thread state
// holders; the read-only members are observable through the implementation's
// change signals.
class PeloxAuthServicing {
public:
    virtual ~PeloxAuthServicing() = default;

    virtual bool isAuthenticated() const = 0;
    virtual bool isLoading() const = 0;
    virtual std::optional<PeloxAuthenticatedUser> currentAuthenticatedUser() const = 0;
    virtual PeloxAuthServiceStatus status() const = 0;
    virtual PeloxAuthProviderOptions providerOptions() const = 0;

    virtual QCoro::Task<Outcome<void>> signIn(QString email, QString password) = 0;
    virtual QCoro::Task<Outcome<std::optional<PeloxAuthenticatedUser>>> signUp(PeloxSignUpRequest request) = 0;
    virtual QCoro::Task<Outcome<void>> signOut() = 0;
    virtual QCoro::Task<Outcome<void>> sendPasswordReset(QString email) = 0;
    virtual QCoro::Task<Outcome<void>> updatePassword(QString password) = 0;
    virtual QCoro::Task<Outcome<void>> updateEmail(QString email) = 0;
    virtual QCoro::Task<Outcome<void>> refreshSession() = 0;
    virtual QCoro::Task<bool> handleAuthCallback(QUrl url) = 0;
};

} // namespace PeloxAuth
