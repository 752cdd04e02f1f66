// The values and rules behind the package's four screen templates (e-mail
// sign-in and sign-up, password reset, profile set-up, permission education):
// their configurations, the extra text fields of a form (PeloxAuthField), the
// form's name values, and the pure rules the templates apply: when a form may
// be submitted, what a sign-up request or a profile patch carries, and which
// social providers get a button. The templates own only the form; the rules
// here are tested by table.
//
// Texts are compared and trimmed as the user sees them: password lengths count
// user-perceived characters, a confirmation matches under Unicode canonical
// equivalence, and names lose white space and line breaks at both ends. The
// e-mail address is never trimmed.
#pragma once

#include "PeloxAuth/AuthContract.h"
#include "PeloxAuth/ProfileContract.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace PeloxAuth {

enum class PeloxAuthTemplateMode { signIn, signUp };

struct PeloxAuthField {
    enum class Kind { username, firstName, lastName, displayName };

    QString id;
    Kind kind = Kind::username;
    QString title;
    QString placeholder;
    QString systemImage;
    bool isRequired = false;

    bool operator==(const PeloxAuthField&) const = default;

    // The four ready-made fields.
    static const PeloxAuthField& username();
    static const PeloxAuthField& firstName();
    static const PeloxAuthField& lastName();
    static const PeloxAuthField& displayName();
};

// The four name values of a form; every field of a kind edits its kind's slot.
struct PeloxAuthFieldSlots {
    QString username;
    QString firstName;
    QString lastName;
    QString displayName;

    QString& operator[](PeloxAuthField::Kind kind);
    const QString& operator[](PeloxAuthField::Kind kind) const;
    bool operator==(const PeloxAuthFieldSlots&) const = default;
};

// Whether every required field's slot holds more than white space.
bool requiredFieldsFilled(const QList<PeloxAuthField>& fields, const PeloxAuthFieldSlots& names);
// The text without white space and line breaks at either end; none when that
// leaves nothing.
std::optional<QString> trimmedOrNone(const QString& text);

// A header's texts and its symbol.
struct PeloxTemplateHeaderText {
    QString eyebrow;
    QString title;
    QString subtitle;
    QString systemImage;
    bool operator==(const PeloxTemplateHeaderText&) const = default;
};

struct PeloxEmailAuthConfiguration {
    QString appName;
    QString headline;
    QString subheadline;
    PeloxAuthTemplateMode initialMode = PeloxAuthTemplateMode::signIn;
    PeloxAuthProviderOptions enabledProviders;
    QList<PeloxAuthField> signUpFields;
    int minimumPasswordLength = 8;
    bool showsForgotPassword = true;
    std::optional<QString> footerNote;

    bool operator==(const PeloxEmailAuthConfiguration&) const = default;
};

// The form of the e-mail template as typed.
struct PeloxEmailAuthForm {
    QString email;
    QString password;
    QString confirmPassword;
    PeloxAuthFieldSlots names;
};

namespace EmailAuthRules {

PeloxTemplateHeaderText header(const PeloxEmailAuthConfiguration& configuration, PeloxAuthTemplateMode mode);
// An address with "@" and "." (in any order); in sign-in mode a password, in
// sign-up mode one of at least the minimum length with a matching
// confirmation and every required field filled.
bool canSubmit(const PeloxEmailAuthConfiguration& configuration, PeloxAuthTemplateMode mode,
               const PeloxEmailAuthForm& form);
// E-mail and password exactly as typed, the four name values trimmed (absent
// when blank), no metadata.
PeloxSignUpRequest signUpRequest(const PeloxEmailAuthForm& form);
// The providers that get a button: Google, Apple, GitHub, in this order,
// when enabled; e-mail and magic link never do.
QList<PeloxAuthProviderKind> socialProviders(PeloxAuthProviderOptions options);
// "Continue with Google" and its symbol.
QString socialButtonTitle(PeloxAuthProviderKind provider);
QString socialButtonSymbol(PeloxAuthProviderKind provider);
QString primaryTitle(PeloxAuthTemplateMode mode);
QString primarySymbol(PeloxAuthTemplateMode mode);
QString modeSwitchTitle(PeloxAuthTemplateMode mode);
// Whether the forgot-password link is offered.
bool offersForgotPassword(const PeloxEmailAuthConfiguration& configuration, PeloxAuthTemplateMode mode,
                          bool hasForgotPasswordAction);
QString resetRequestedMessage();

} // namespace EmailAuthRules

struct PeloxPasswordResetConfiguration {
    QString appName;
    QString title;
    QString subtitle;
    QString buttonTitle;
    bool operator==(const PeloxPasswordResetConfiguration&) const = default;
};

namespace PasswordResetRules {
// An address with "@" and ".".
bool canSend(const QString& email);
QString sentMessage();
} // namespace PasswordResetRules

struct PeloxProfileSetupConfiguration {
    QString appName;
    QString title;
    QString subtitle;
    QList<PeloxAuthField> fields;
    bool includesAvatarURL = false;
    bool operator==(const PeloxProfileSetupConfiguration&) const = default;
};

// The profile set-up form: the four name values and the avatar text.
struct PeloxProfileSetupForm {
    PeloxAuthFieldSlots names;
    QString avatarURL;

    // Seeded from an existing profile: its names as they are, the avatar's
    // address as text; empty where the profile has nothing.
    static PeloxProfileSetupForm seeded(const std::optional<PeloxProfileSnapshot>& profile);
    bool operator==(const PeloxProfileSetupForm&) const = default;
};

namespace ProfileSetupRules {
bool canSubmit(const PeloxProfileSetupConfiguration& configuration, const PeloxProfileSetupForm& form);
// The patch for the user: trimmed names (absent when blank), an avatar address
// only when the trimmed text parses as an absolute address, onboarding
// completed; nothing else set.
PeloxProfilePatch patch(QUuid userId, const PeloxProfileSetupForm& form);
} // namespace ProfileSetupRules

struct PeloxPermissionEducationItem {
    QString id;
    QString title;
    QString detail;
    QString systemImage;
    bool operator==(const PeloxPermissionEducationItem&) const = default;
};

struct PeloxPermissionEducationConfiguration {
    QString appName;
    QString title;
    QString subtitle;
    QList<PeloxPermissionEducationItem> items;
    QString primaryTitle;
    std::optional<QString> secondaryTitle;
    bool operator==(const PeloxPermissionEducationConfiguration&) const = default;
};

namespace PermissionEducationRules {
// The secondary button needs both its title and its action.
bool showsSecondary(const PeloxPermissionEducationConfiguration& configuration, bool hasSecondaryAction);
} // namespace PermissionEducationRules

} // namespace PeloxAuth
