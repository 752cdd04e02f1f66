/*
 * Holds the decisions and texts of the auth templates as functions without widgets: which fields
 * exist, when a form may be sent, what the buttons say and what goes into a request. Forms carry
 * raw text in name slots addressed by field kind. The submit checks read these through
 * requiredFieldsFilled(), and the request and patch builders pass them through trimmedOrNone(), so
 * a blank name becomes an absent value.
 */
#include "PeloxAuthScreens/PeloxAuthTemplateModel.h"

#include "PeloxAuthScreens/PasswordRules.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QObject>

namespace PeloxAuth {

using namespace Symbols::Literals;

namespace {

QString symbol(const char* name) {
    return QString::fromLatin1(name);
}

// A light plausibility test, not address validation: both characters may stand anywhere, so
// "a.b@c" passes while "user@host" fails for want of a dot.
bool looksLikeAddress(const QString& email) {
    return email.contains(QLatin1Char('@')) && email.contains(QLatin1Char('.'));
}

} // namespace

// The field is built on the first call and shared from then on, so its translated texts keep the
// language in force at that moment. A translator must be installed before the first use; the other
// predefined fields work the same way.
const PeloxAuthField& PeloxAuthField::username() {
    static const PeloxAuthField field{QStringLiteral("username"), Kind::username, QObject::tr("Username"),
                                      QObject::tr("Choose a username"), symbol("at"_symbol), false};
    return field;
}

const PeloxAuthField& PeloxAuthField::firstName() {
    static const PeloxAuthField field{QStringLiteral("first_name"), Kind::firstName, QObject::tr("First name"),
                                      QObject::tr("First name"), symbol("person.fill"_symbol), true};
    return field;
}

const PeloxAuthField& PeloxAuthField::lastName() {
    static const PeloxAuthField field{QStringLiteral("last_name"), Kind::lastName, QObject::tr("Last name"),
                                      QObject::tr("Last name"), symbol("person.fill"_symbol), true};
    return field;
}

const PeloxAuthField& PeloxAuthField::displayName() {
    static const PeloxAuthField field{QStringLiteral("display_name"), Kind::displayName, QObject::tr("Display name"),
                                      QObject::tr("How your name appears"), symbol("person.text.rectangle"_symbol),
                                      false};
    return field;
}

QString& PeloxAuthFieldSlots::operator[](PeloxAuthField::Kind kind) {
    // Reuses the const lookup so that the mapping exists once. Casting const away is valid because
    // this overload runs only on a non-const object.
    return const_cast<QString&>(std::as_const(*this)[kind]);
}

const QString& PeloxAuthFieldSlots::operator[](PeloxAuthField::Kind kind) const {
    switch (kind) {
    case PeloxAuthField::Kind::username:
        return username;
    case PeloxAuthField::Kind::firstName:
        return firstName;
    case PeloxAuthField::Kind::lastName:
        return lastName;
    case PeloxAuthField::Kind::displayName:
        return displayName;
    }
    // Reached only for a value outside the enumerators; a reference must still be returned.
    return username;
}

// Optional fields are skipped, and a required one holding only white space counts as missing. An
// empty field list is therefore satisfied.
bool requiredFieldsFilled(const QList<PeloxAuthField>& fields, const PeloxAuthFieldSlots& names) {
    for (const auto& field : fields) {
        if (field.isRequired && names[field.kind].trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

// "  Ann " becomes "Ann", and a text of only white space becomes no value rather than an empty
// string.
std::optional<QString> trimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

namespace EmailAuthRules {

// Only the sign-in mode uses the configured headline and subheadline; account creation has fixed
// texts.
PeloxTemplateHeaderText header(const PeloxEmailAuthConfiguration& configuration, PeloxAuthTemplateMode mode) {
    if (mode == PeloxAuthTemplateMode::signIn) {
        return {configuration.appName, configuration.headline, configuration.subheadline,
                symbol("person.crop.circle"_symbol)};
    }
    return {configuration.appName, QObject::tr("Create your account"),
            QObject::tr("Add the basics now. Your app can collect the rest later."), symbol("person.badge.plus"_symbol)};
}

// Signing in asks only for a non-empty password, so the configured minimum does not block an
// existing account with a shorter one. Creating an account applies the minimum in user-perceived
// characters, the confirmation and the required names.
bool canSubmit(const PeloxEmailAuthConfiguration& configuration, PeloxAuthTemplateMode mode,
               const PeloxEmailAuthForm& form) {
    if (!looksLikeAddress(form.email)) {
        return false;
    }
    if (mode == PeloxAuthTemplateMode::signIn) {
        return !form.password.isEmpty();
    }
    return PasswordRules::graphemeCount(form.password) >= configuration.minimumPasswordLength &&
           PasswordRules::canonicallyEqual(form.password, form.confirmPassword) &&
           requiredFieldsFilled(configuration.signUpFields, form.names);
}

// Email and password are passed on exactly as typed; only the names are trimmed. All four name
// slots are copied whether or not the configuration lists them.
PeloxSignUpRequest signUpRequest(const PeloxEmailAuthForm& form) {
    PeloxSignUpRequest request;
    request.email = form.email;
    request.password = form.password;
    request.username = trimmedOrNone(form.names.username);
    request.firstName = trimmedOrNone(form.names.firstName);
    request.lastName = trimmedOrNone(form.names.lastName);
    request.displayName = trimmedOrNone(form.names.displayName);
    return request;
}

QList<PeloxAuthProviderKind> socialProviders(PeloxAuthProviderOptions options) {
    QList<PeloxAuthProviderKind> providers;
    // The order of this list sets the order of the result, whatever the options look like. Email
    // and magic link are left out because they are not social providers.
    for (const auto kind : {PeloxAuthProviderKind::google, PeloxAuthProviderKind::apple, PeloxAuthProviderKind::github}) {
        if (options.contains(kind)) {
            providers.append(kind);
        }
    }
    return providers;
}

QString socialButtonTitle(PeloxAuthProviderKind provider) {
    switch (provider) {
    case PeloxAuthProviderKind::google:
        // Only the prefix is translated, and the provider's name is appended unchanged, so a
        // translation must keep the trailing space.
        return QObject::tr("Continue with ") + QStringLiteral("Google");
    case PeloxAuthProviderKind::apple:
        return QObject::tr("Continue with ") + QStringLiteral("Apple");
    case PeloxAuthProviderKind::github:
        return QObject::tr("Continue with ") + QStringLiteral("GitHub");
    // Naming these cases instead of using a default lets the compiler warn when a new provider is
    // not handled. Both yield an empty title.
    case PeloxAuthProviderKind::emailPassword:
    case PeloxAuthProviderKind::magicLink:
        break;
    }
    return {};
}

QString socialButtonSymbol(PeloxAuthProviderKind provider) {
    switch (provider) {
    case PeloxAuthProviderKind::google:
        return symbol("g.circle.fill"_symbol);
    case PeloxAuthProviderKind::apple:
        return symbol("apple.logo"_symbol);
    case PeloxAuthProviderKind::github:
        return symbol("chevron.left.forwardslash.chevron.right"_symbol);
    case PeloxAuthProviderKind::emailPassword:
    case PeloxAuthProviderKind::magicLink:
        break;
    }
    return {};
}

QString primaryTitle(PeloxAuthTemplateMode mode) {
    return mode == PeloxAuthTemplateMode::signIn ? QObject::tr("Sign In") : QObject::tr("Create Account");
}

QString primarySymbol(PeloxAuthTemplateMode mode) {
    return mode == PeloxAuthTemplateMode::signIn ? symbol("arrow.right"_symbol) : symbol("checkmark"_symbol);
}

// The text offers the other mode, not the current one: on the sign-in form it invites the user to
// create an account.
QString modeSwitchTitle(PeloxAuthTemplateMode mode) {
    return mode == PeloxAuthTemplateMode::signIn ? QObject::tr("Create an account")
                                                 : QObject::tr("Already have an account?");
}

// The link needs both the configuration's consent and a host action, so it does not appear with
// nothing behind it.
bool offersForgotPassword(const PeloxEmailAuthConfiguration& configuration, PeloxAuthTemplateMode mode,
                          bool hasForgotPasswordAction) {
    return mode == PeloxAuthTemplateMode::signIn && configuration.showsForgotPassword && hasForgotPasswordAction;
}

QString resetRequestedMessage() {
    // The conditional wording keeps the screen from telling whether the address has an account.
    return QObject::tr("If an account exists for this email, a reset link is on its way.");
}

} // namespace EmailAuthRules

namespace PasswordResetRules {

bool canSend(const QString& email) {
    return looksLikeAddress(email);
}

QString sentMessage() {
    return QObject::tr("If this email exists, a reset link is on its way.");
}

} // namespace PasswordResetRules

// Absent values become empty texts, which patch() later turns back into absent ones. Without a
// profile the form starts blank.
PeloxProfileSetupForm PeloxProfileSetupForm::seeded(const std::optional<PeloxProfileSnapshot>& profile) {
    PeloxProfileSetupForm form;
    if (!profile) {
        return form;
    }
    form.names.username = profile->username.value_or(QString());
    form.names.firstName = profile->firstName.value_or(QString());
    form.names.lastName = profile->lastName.value_or(QString());
    form.names.displayName = profile->displayName.value_or(QString());
    // The fully encoded form keeps a space as %20, so the text passes the strict parsing in
    // patch() when it is left unedited.
    form.avatarURL = profile->avatarURL ? profile->avatarURL->toString(QUrl::FullyEncoded) : QString();
    return form;
}

namespace ProfileSetupRules {

bool canSubmit(const PeloxProfileSetupConfiguration& configuration, const PeloxProfileSetupForm& form) {
    return requiredFieldsFilled(configuration.fields, form.names);
}

// Names are trimmed as in signUpRequest(), and blank ones are sent as absent.
PeloxProfilePatch patch(QUuid userId, const PeloxProfileSetupForm& form) {
    PeloxProfilePatch patch;
    patch.id = userId;
    patch.username = trimmedOrNone(form.names.username);
    patch.firstName = trimmedOrNone(form.names.firstName);
    patch.lastName = trimmedOrNone(form.names.lastName);
    patch.displayName = trimmedOrNone(form.names.displayName);
    // Only a web address is stored as a picture's address: anything else
    // (a relative text, another scheme) is left out rather than written.
    if (const auto text = trimmedOrNone(form.avatarURL)) {
        const QUrl url(*text, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && (scheme == QStringLiteral("https") || scheme == QStringLiteral("http")) &&
            !url.host().isEmpty()) {
            patch.avatarURL = url;
        }
    }
    // An emptied address field therefore sets neither a new address nor the clear flag.
    patch.clearsAvatar = false;
    // Set for every patch built here, even when all fields were left blank.
    patch.onboardingCompleted = true;
    return patch;
}

} // namespace ProfileSetupRules

namespace PermissionEducationRules {

// A title without an action, or an action without a title, shows no second button.
bool showsSecondary(const PeloxPermissionEducationConfiguration& configuration, bool hasSecondaryAction) {
    return configuration.secondaryTitle.has_value() && hasSecondaryAction;
}

} // namespace PermissionEducationRules

} // namespace PeloxAuth
