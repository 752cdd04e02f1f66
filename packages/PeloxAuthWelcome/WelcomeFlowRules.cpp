/*
 * Answers each question of the flow from its arguments alone: moves between screens by a table
 * lookup, panel changes by a switch, the rest by short predicates. Nothing here keeps state, so
 * the caller holds the current mode or inline form, passes it in and applies the result; an empty
 * optional means there is nothing to apply. The value of showsProviderChoice must be the same for
 * welcomePanel and welcomeSwitch, since the cleared form one returns gets its meaning from the
 * other.
 */
#include "PeloxAuthWelcome/WelcomeFlowRules.h"

#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/AuthError.h"
#include "PeloxAuthScreens/PasswordRules.h"

#include "PeloxAuthDesktop/SplitAuthState.h"

#include <QObject>

namespace PeloxAuth {

std::optional<AuthFlowStep> authFlowStep(AuthMode mode, AuthFlowEvent event) {
    using M = AuthMode;
    using E = AuthFlowEvent;
    constexpr auto spring = AuthFlowAnimation::standardSpring;
    constexpr auto medium = AuthFlowAnimation::mediumEaseInOut;
    // Every allowed move, one per line. Going back to the welcome screen runs
    // the spring; every move between the forms runs the medium curve.
    struct Row {
        M from;
        E event;
        AuthFlowStep step;
    };
    // Each pair of screen and event appears once, so the order of the rows does not matter; with a
    // duplicate, the loop below would take the first. Both signIn and signUp can lead to
    // verification, yet its way back is always signIn, and that is the one move that empties the
    // credentials.
    static constexpr Row rows[] = {
        {M::welcome, E::emailVerificationNeeded, {M::emailVerification, medium, false}},
        {M::welcome, E::forgotPassword, {M::forgotPassword, medium, false}},
        {M::signIn, E::switchToSignUp, {M::signUp, medium, false}},
        {M::signIn, E::forgotPassword, {M::forgotPassword, medium, false}},
        {M::signIn, E::emailVerificationNeeded, {M::emailVerification, medium, false}},
        {M::signIn, E::back, {M::welcome, spring, false}},
        {M::signUp, E::switchToSignIn, {M::signIn, medium, false}},
        {M::signUp, E::emailVerificationNeeded, {M::emailVerification, medium, false}},
        {M::signUp, E::back, {M::welcome, spring, false}},
        {M::forgotPassword, E::back, {M::signIn, medium, false}},
        {M::emailVerification, E::back, {M::signIn, medium, true}},
    };
    for (const auto& row : rows) {
        if (row.from == mode && row.event == event) {
            return row.step;
        }
    }
    // For example, back on the welcome screen or forgotPassword on signUp has no row and ends
    // here.
    return std::nullopt;
}

QString authModeName(AuthMode mode) {
    switch (mode) {
    case AuthMode::welcome: return QStringLiteral("welcome");
    case AuthMode::signIn: return QStringLiteral("signIn");
    case AuthMode::signUp: return QStringLiteral("signUp");
    case AuthMode::forgotPassword: return QStringLiteral("forgotPassword");
    case AuthMode::emailVerification: return QStringLiteral("emailVerification");
    }
    // Reached only by a value outside the enum, which gives a null string.
    return {};
}

bool showsProviderChoice(const AppConfig& config, bool hasSocialService) {
    return hasSocialService && config.socialAuthEnabled && (config.appleAuthEnabled || config.googleAuthEnabled);
}

WelcomePanel welcomePanel(bool showsProviderChoice, std::optional<InlineForm> inlineForm) {
    // An empty inlineForm equals neither form, so it falls through: to the choice when there is
    // one, otherwise to the sign-up form.
    if (inlineForm == InlineForm::signIn) {
        return WelcomePanel::compactSignIn;
    }
    if (inlineForm == InlineForm::signUp || !showsProviderChoice) {
        return WelcomePanel::compactSignUp;
    }
    return WelcomePanel::providerChoice;
}

std::optional<WelcomeSwitchResult> welcomeSwitch(WelcomePanel panel, bool showsProviderChoice, WelcomeSwitch control) {
    using P = WelcomePanel;
    using S = WelcomeSwitch;
    const auto keep = [](std::optional<InlineForm> form) { return WelcomeSwitchResult{form, false}; };
    const auto clear = [](std::optional<InlineForm> form) { return WelcomeSwitchResult{form, true}; };
    switch (panel) {
    case P::providerChoice:
        // Opening a form from the choice keeps what was typed before.
        if (control == S::continueWithEmail) {
            return keep(InlineForm::signIn);
        }
        if (control == S::createNewAccount) {
            return keep(InlineForm::signUp);
        }
        return std::nullopt;
    case P::compactSignIn:
        if (control == S::switchToSignUp) {
            // Without a choice to go back to, the sign-up form is the screen's
            // first form.
            return clear(showsProviderChoice ? std::optional(InlineForm::signUp) : std::nullopt);
        }
        if (control == S::back && showsProviderChoice) {
            return clear(std::nullopt);
        }
        return std::nullopt;
    case P::compactSignUp:
        if (control == S::switchToSignIn) {
            return clear(InlineForm::signIn);
        }
        if (control == S::back && showsProviderChoice) {
            return clear(std::nullopt);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool isSignInFormValid(const QString& email, const QString& password) {
    return !email.isEmpty() && !password.isEmpty();
}

bool isCompactSignUpFormValid(const QString& firstName, const QString& lastName, const QString& email,
                              const QString& password) {
    // The first length accepted is 8. It is counted by graphemeCount rather than QString::size(),
    // which would count UTF-16 units.
    return !firstName.isEmpty() && !lastName.isEmpty() && !email.isEmpty() &&
           PasswordRules::graphemeCount(password) > 7;
}

SignUpOutcome signUpOutcome(bool hasSession, bool emailVerificationEnabled) {
    // A session wins even while verification is switched on, so the switch matters only when none
    // came back.
    if (hasSession) {
        return SignUpOutcome::signedIn;
    }
    return emailVerificationEnabled ? SignUpOutcome::verifyEmail : SignUpOutcome::signInNext;
}

QString signInNextMessage() {
    return QObject::tr("Your account is ready. Sign in with your email and password.");
}

bool isUnconfirmedAddressText(const QString& description) {
    // The text is lowered first, so the phrase searched for must itself stay in lower case.
    return description.toLower().contains(QStringLiteral("email not confirmed"));
}

bool isUnconfirmedAddress(const Error& error) {
    return error.is(AuthError::emailNotConfirmed) || isUnconfirmedAddressText(error.description());
}

std::optional<QUrl> legalPageAddress(const QString& setting) {
    // Strict parsing makes a malformed setting an invalid URL, where Qt's tolerant mode would try
    // to repair it before the check below.
    QUrl url(setting, QUrl::StrictMode);
    if (!PeloxAuthDesktop::isOpenableLegalAddress(url)) {
        return std::nullopt;
    }
    return url;
}

} // namespace PeloxAuth
