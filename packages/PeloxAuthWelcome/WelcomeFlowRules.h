// The decisions of the welcome-style sign-in flow, as plain functions so that
// every screen of the flow computes them the same way and tests can read them
// as tables:
// - which screen the flow shows after each way out of a screen, with the kind
//   of animation the move runs and whether it forgets the typed credentials;
// - which panel the welcome screen shows, and what each of its form switches
//   does to the compact forms;
// - when the compact and full forms may be sent;
// - what a finished sign-up leads to, and which sign-in failures mean that the
//   address is not confirmed yet;
// - which legal-page settings may be opened (web addresses only).
//
// No value is trimmed anywhere: a field holding only spaces counts as filled,
// and what was typed is what is sent.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace PeloxAuth {

class AppConfig;
class Error;

enum class AuthMode { welcome, signIn, signUp, forgotPassword, emailVerification };

// The ways out of the flow's screens.
enum class AuthFlowEvent {
    // An account waits for its address to be confirmed (after a sign-up that
    // came back without a session, or a sign-in refused for that reason).
    emailVerificationNeeded,
    forgotPassword,
    switchToSignUp,
    switchToSignIn,
    back,
};

// The theme animation a move between screens runs.
enum class AuthFlowAnimation { standardSpring, mediumEaseInOut };

struct AuthFlowStep {
    AuthMode next = AuthMode::welcome;
    AuthFlowAnimation animation = AuthFlowAnimation::mediumEaseInOut;
    // The shared address and password are emptied with the move.
    bool clearsCredentials = false;

    bool operator==(const AuthFlowStep&) const = default;
};

// The step for an event on a screen, or nothing when that screen has no such
// way out.
std::optional<AuthFlowStep> authFlowStep(AuthMode mode, AuthFlowEvent event);

QString authModeName(AuthMode mode);

// The welcome screen's compact forms.
enum class InlineForm { signIn, signUp };

enum class WelcomePanel { providerChoice, compactSignIn, compactSignUp };

// Social sign-in is offered when it is switched on with at least one provider
// and the screen has a service to run it.
bool showsProviderChoice(const AppConfig& config, bool hasSocialService);
// Without a provider choice the sign-up form comes first.
WelcomePanel welcomePanel(bool showsProviderChoice, std::optional<InlineForm> inlineForm);

// The controls that switch the welcome screen's panels.
enum class WelcomeSwitch { continueWithEmail, createNewAccount, switchToSignUp, switchToSignIn, back };

struct WelcomeSwitchResult {
    std::optional<InlineForm> inlineForm;
    // The four fields and the message are emptied.
    bool clearsFields = false;

    bool operator==(const WelcomeSwitchResult&) const = default;
};

// What a switch does from the panel on screen; nothing when that panel has no
// such control.
std::optional<WelcomeSwitchResult> welcomeSwitch(WelcomePanel panel, bool showsProviderChoice, WelcomeSwitch control);

bool isSignInFormValid(const QString& email, const QString& password);
// The compact sign-up: names and address filled, a password of 8 characters or more.
bool isCompactSignUpFormValid(const QString& firstName, const QString& lastName, const QString& email,
                              const QString& password);

// What a sign-up that the back end accepted leads to.
enum class SignUpOutcome {
    // A session came back: the session owner takes over.
    signedIn,
    // The address must be confirmed first: the verification screen.
    verifyEmail,
    // No session and no confirmation step: the user is told to sign in.
    signInNext,
};

SignUpOutcome signUpOutcome(bool hasSession, bool emailVerificationEnabled);

// The sentence shown for SignUpOutcome::signInNext.
QString signInNextMessage();

// A sign-in failure that means the address is not confirmed yet: the
// package's own emailNotConfirmed, or a back-end text that says so in any
// letter case.
bool isUnconfirmedAddress(const Error& error);
bool isUnconfirmedAddressText(const QString& description);

// The address of a legal-page setting when it is an http or https address
// with a host; nothing otherwise, so nothing else is ever opened.
std::optional<QUrl> legalPageAddress(const QString& setting);

} // namespace PeloxAuth
