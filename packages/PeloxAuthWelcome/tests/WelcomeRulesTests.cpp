// The welcome-style flow's decisions, by table: the moves between its
// screens, the welcome screen's panels and switches, when its forms may be
// sent, what a finished sign-up leads to, which failures mean an unconfirmed
// address, which legal addresses may be opened, and the controls' tones.
#include "PeloxAuth/AppConfig.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/tests/AuthFixture.h"
#include "PeloxAuthWelcome/WelcomeControls.h"
#include "PeloxAuthWelcome/WelcomeFlowRules.h"

#include <gtest/gtest.h>

using namespace PeloxAuth;

namespace {

// Short names for the two animations the table below uses. A step's animation is compared along
// with its target, so a move to the right screen with the wrong motion fails too.
constexpr auto spring = AuthFlowAnimation::standardSpring;
constexpr auto medium = AuthFlowAnimation::mediumEaseInOut;

// Five modes times five events make 25 rows, so every pair in the table has a stated answer. A new
// mode or event needs its own rows here, since the loop checks nothing beyond what is listed.
TEST(WelcomeFlowRules, EveryScreenHasExactlyItsOwnWaysOut) {
    using M = AuthMode;
    using E = AuthFlowEvent;
    struct Case {
        M mode;
        E event;
        // An empty value means the event has no move from that screen. The last field of a step is
        // true in one row alone, going back from email verification, and the two moves back to the
        // welcome screen are the ones that use the spring.
        std::optional<AuthFlowStep> expected;
    };
    const Case cases[] = {
        {M::welcome, E::emailVerificationNeeded, AuthFlowStep{M::emailVerification, medium, false}},
        {M::welcome, E::forgotPassword, AuthFlowStep{M::forgotPassword, medium, false}},
        {M::welcome, E::switchToSignUp, std::nullopt},
        {M::welcome, E::switchToSignIn, std::nullopt},
        {M::welcome, E::back, std::nullopt},
        {M::signIn, E::emailVerificationNeeded, AuthFlowStep{M::emailVerification, medium, false}},
        {M::signIn, E::forgotPassword, AuthFlowStep{M::forgotPassword, medium, false}},
        {M::signIn, E::switchToSignUp, AuthFlowStep{M::signUp, medium, false}},
        {M::signIn, E::switchToSignIn, std::nullopt},
        {M::signIn, E::back, AuthFlowStep{M::welcome, spring, false}},
        {M::signUp, E::emailVerificationNeeded, AuthFlowStep{M::emailVerification, medium, false}},
        {M::signUp, E::forgotPassword, std::nullopt},
        {M::signUp, E::switchToSignUp, std::nullopt},
        {M::signUp, E::switchToSignIn, AuthFlowStep{M::signIn, medium, false}},
        {M::signUp, E::back, AuthFlowStep{M::welcome, spring, false}},
        {M::forgotPassword, E::emailVerificationNeeded, std::nullopt},
        {M::forgotPassword, E::forgotPassword, std::nullopt},
        {M::forgotPassword, E::switchToSignUp, std::nullopt},
        {M::forgotPassword, E::switchToSignIn, std::nullopt},
        {M::forgotPassword, E::back, AuthFlowStep{M::signIn, medium, false}},
        {M::emailVerification, E::emailVerificationNeeded, std::nullopt},
        {M::emailVerification, E::forgotPassword, std::nullopt},
        {M::emailVerification, E::switchToSignUp, std::nullopt},
        {M::emailVerification, E::switchToSignIn, std::nullopt},
        {M::emailVerification, E::back, AuthFlowStep{M::signIn, medium, true}},
    };
    for (const auto& c : cases) {
        // The whole optional is compared, so a step where none is expected fails as surely as a
        // wrong one. The event is printed as a number, its position in the enum.
        EXPECT_EQ(authFlowStep(c.mode, c.event), c.expected)
            << authModeName(c.mode).toStdString() << " event " << static_cast<int>(c.event);
    }
}

// An open form decides the panel by itself. The choice flag matters just when no form is open:
// true gives the provider choice, false gives compact sign-up, so without providers the sign-up
// form is the resting state.
TEST(WelcomeFlowRules, ThePanelFollowsTheChoiceAndTheOpenForm) {
    using P = WelcomePanel;
    struct Case {
        bool choice;
        std::optional<InlineForm> form;
        P expected;
    };
    const Case cases[] = {
        {true, std::nullopt, P::providerChoice},
        {true, InlineForm::signIn, P::compactSignIn},
        {true, InlineForm::signUp, P::compactSignUp},
        {false, std::nullopt, P::compactSignUp},
        {false, InlineForm::signIn, P::compactSignIn},
        {false, InlineForm::signUp, P::compactSignUp},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(welcomePanel(c.choice, c.form), c.expected) << c.choice << " " << c.form.has_value();
    }
}

// The first field of a result is the form to open next, the second says whether the typed text is
// cleared. Leaving the provider choice keeps the text, while every move out of a form clears it.
TEST(WelcomeFlowRules, FormSwitchesKeepOrClearAsTheirPanelSays) {
    using P = WelcomePanel;
    using S = WelcomeSwitch;
    struct Case {
        const char* name;
        P panel;
        bool choice;
        S control;
        // There are two kinds of empty here. An empty result means the control does nothing on
        // that panel, while a result holding an empty form means no form is open. For a standalone
        // sign-in, switching to sign-up gives the second kind, and welcomePanel(false, nullopt)
        // then shows compact sign-up.
        std::optional<WelcomeSwitchResult> expected;
    };
    const Case cases[] = {
        {"email from the choice keeps", P::providerChoice, true, S::continueWithEmail,
         WelcomeSwitchResult{InlineForm::signIn, false}},
        {"create from the choice keeps", P::providerChoice, true, S::createNewAccount,
         WelcomeSwitchResult{InlineForm::signUp, false}},
        {"the choice has no back", P::providerChoice, true, S::back, std::nullopt},
        {"compact sign-in to sign-up clears", P::compactSignIn, true, S::switchToSignUp,
         WelcomeSwitchResult{InlineForm::signUp, true}},
        {"compact sign-in back clears", P::compactSignIn, true, S::back, WelcomeSwitchResult{std::nullopt, true}},
        {"compact sign-up to sign-in clears", P::compactSignUp, true, S::switchToSignIn,
         WelcomeSwitchResult{InlineForm::signIn, true}},
        {"compact sign-up back clears", P::compactSignUp, true, S::back, WelcomeSwitchResult{std::nullopt, true}},
        {"standalone sign-in to sign-up shows the first form", P::compactSignIn, false, S::switchToSignUp,
         WelcomeSwitchResult{std::nullopt, true}},
        {"standalone sign-up to sign-in", P::compactSignUp, false, S::switchToSignIn,
         WelcomeSwitchResult{InlineForm::signIn, true}},
        {"standalone forms have no back", P::compactSignUp, false, S::back, std::nullopt},
        {"standalone sign-in has no back", P::compactSignIn, false, S::back, std::nullopt},
        {"a form has no provider controls", P::compactSignIn, true, S::continueWithEmail, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(welcomeSwitch(c.panel, c.choice, c.control), c.expected) << c.name;
    }
}

TEST(WelcomeFlowRules, FormsAreReadyWithFilledFieldsAndAnEightCharacterPassword) {
    // This character lies outside the basic plane, so a QString holds it as two UTF-16 units.
    // Seven of them have a size() of 14, which would pass a plain size() >= 8 check although the
    // user typed seven characters.
    const QString key = QStringLiteral("\U0001F511");
    struct Case {
        const char* name;
        QString first, last, email, password;
        // Sign-in asks for a filled address and password of no minimum length, as existing
        // accounts are checked by the back end. Sign-up also wants both names and eight
        // characters, so "abcdefg" passes the first and fails the second.
        bool signIn;
        bool signUp;
    };
    const Case cases[] = {
        {"all empty", {}, {}, {}, {}, false, false},
        {"seven characters", "Ada", "Lovelace", "a@b.c", "abcdefg", true, false},
        {"eight characters", "Ada", "Lovelace", "a@b.c", "abcdefgh", true, true},
        {"spaces count as filled", " ", " ", " ", "        ", true, true},
        {"seven emoji are seven characters", "Ada", "Lovelace", "a@b.c", key.repeated(7), true, false},
        {"eight emoji", "Ada", "Lovelace", "a@b.c", key.repeated(8), true, true},
        {"missing last name", "Ada", {}, "a@b.c", "abcdefgh", true, false},
        {"missing address", "Ada", "Lovelace", {}, "abcdefgh", false, false},
        {"missing password", "Ada", "Lovelace", "a@b.c", {}, false, false},
    };
    for (const auto& c : cases) {
        // Both rules get the same row, which shows that a missing last name stops sign-up and
        // leaves sign-in alone.
        EXPECT_EQ(isSignInFormValid(c.email, c.password), c.signIn) << c.name;
        EXPECT_EQ(isCompactSignUpFormValid(c.first, c.last, c.email, c.password), c.signUp) << c.name;
    }
}

// A session settles the outcome whatever the second argument says. Without one, the verification
// switch picks between the verification screen and a plain sign-in.
TEST(WelcomeFlowRules, ASignUpLeadsToTheSessionVerificationOrSignIn) {
    EXPECT_EQ(signUpOutcome(true, true), SignUpOutcome::signedIn);
    EXPECT_EQ(signUpOutcome(true, false), SignUpOutcome::signedIn);
    EXPECT_EQ(signUpOutcome(false, true), SignUpOutcome::verifyEmail);
    EXPECT_EQ(signUpOutcome(false, false), SignUpOutcome::signInNext);
}

TEST(WelcomeFlowRules, UnconfirmedAddressesAreToldByCodeOrByTextInAnyCase) {
    const struct {
        // The phrase is looked for anywhere in the text and in any case. "Email confirmed" guards
        // against a looser match that would take a confirmed address for an unconfirmed one.
        QString text;
        bool unconfirmed;
    } texts[] = {
        {"Email not confirmed", true},
        {"EMAIL NOT CONFIRMED", true},
        {"Sign-in refused: email not confirmed yet", true},
        {"Invalid login credentials", false},
        {"Email confirmed", false},
        {"", false},
    };
    for (const auto& c : texts) {
        EXPECT_EQ(isUnconfirmedAddressText(c.text), c.unconfirmed) << c.text.toStdString();
    }
    // These go through the Error overload with a typed code in place of a bare text, and a wrong
    // password must not count as an unconfirmed address.
    EXPECT_TRUE(isUnconfirmedAddress(Error(AuthError::emailNotConfirmed)));
    EXPECT_FALSE(isUnconfirmedAddress(Error(AuthError::invalidCredentials)));
}

TEST(WelcomeFlowRules, OnlyWebAddressesWithAHostOpen) {
    const struct {
        // Each refused row fails for its own reason: another scheme, as in the mailto and file
        // rows, a web scheme with nothing after it, or text that has no scheme at all. The
        // upper-case row passes because URL schemes and hosts ignore case.
        QString setting;
        bool opens;
    } cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com/terms", true},
        {"HTTPS://EXAMPLE.COM/terms", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:legal@example.com", false},
        {"corvak://open/account", false},
        {"https://", false},
        {"not a url", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(legalPageAddress(c.setting).has_value(), c.opens) << c.setting.toStdString();
    }
}

// All three conditions must hold, with either provider enough for the second. The last two rows
// each switch off one condition while both providers stay on.
TEST(WelcomeFlowRules, SocialChoiceNeedsTheSwitchAProviderAndAService) {
    struct Case {
        const char* social;
        const char* apple;
        const char* google;
        bool service;
        bool expected;
    };
    const Case cases[] = {
        {"yes", "yes", "no", true, true},
        {"yes", "no", "yes", true, true},
        {"yes", "no", "no", true, false},
        {"no", "yes", "yes", true, false},
        {"yes", "yes", "yes", false, false},
    };
    for (const auto& c : cases) {
        // The settings are given as the text values a configuration holds, so the reading of "yes"
        // and "no" is tested along with the rule.
        const auto config = AuthTesting::configFrom({{"ENABLE_SOCIAL_AUTH", c.social},
                                                     {"SUPABASE_AUTH_APPLE_ENABLED", c.apple},
                                                     {"SUPABASE_AUTH_GOOGLE_ENABLED", c.google}});
        EXPECT_EQ(showsProviderChoice(config, c.service), c.expected)
            << c.social << c.apple << c.google << c.service;
    }
}

TEST(WelcomeControls, FieldTonesBrightenWithFocus) {
    EXPECT_EQ(WelcomeFieldLook::at(0), (WelcomeFieldLook{0.6, 0.12, 0.2}));
    EXPECT_EQ(WelcomeFieldLook::at(1), (WelcomeFieldLook{1.0, 0.2, 0.5}));
    // Halfway is the plain average of the two ends: the icon goes from 0.6 to 1.0 and so reaches
    // 0.8, the stroke goes from 0.2 to 0.5 and so reaches 0.35. Carried on to 1.2, the icon would
    // reach 1.08, past full opacity, which is why the value is held at 1.
    const auto half = WelcomeFieldLook::at(0.5);
    EXPECT_DOUBLE_EQ(half.iconOpacity, 0.8);
    EXPECT_DOUBLE_EQ(half.strokeOpacity, 0.35);
    EXPECT_EQ(WelcomeFieldLook::at(1.2), WelcomeFieldLook::at(1)) << "a spring's overshoot stays in range";
}

TEST(WelcomeControls, ButtonStylesFollowTheirProvider) {
    struct Case {
        const char* name;
        WelcomeButtonStyle style;
        QColor label;
        QColor fill;
        bool outlined;
    };
    // The Google label is built with fromRgbF because QColor compares 16-bit channels. 0.18 is
    // stored as 11796, but the nearest 8-bit value, 46, is stored as 11822, so QColor(46, 46, 56)
    // would look the same and still compare unequal.
    const Case cases[] = {
        {"apple", WelcomeButtonStyle::apple(), Qt::black, Qt::white, false},
        {"google", WelcomeButtonStyle::google(), QColor::fromRgbF(0.18f, 0.18f, 0.22f), Qt::white, false},
        {"email", WelcomeButtonStyle::email(), Qt::white, QColor::fromRgbF(0, 0, 0, 0.25f), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.style.label, c.label) << c.name;
        EXPECT_EQ(c.style.fill, c.fill) << c.name;
        EXPECT_EQ(c.style.outline.isValid(), c.outlined) << c.name;
    }
    EXPECT_EQ(WelcomeButtonStyle::google(Qt::red).label, QColor(Qt::red)) << "the label colour can be given";
}

TEST(WelcomeControls, TheSubmitFillDimsForAnIncompleteFormAndItsTitleReadsEitherWay) {
    struct Case {
        const char* name;
        QColor brand;
        QColor window;
    };
    // By the WCAG formula white on #2E3D61 has a contrast of about 10.7, on #8EA6DB about 2.4 and
    // on the bright brand about 4.2. The last two fall short of 4.5, so their fills cannot be the
    // brand colour unchanged.
    const Case cases[] = {
        {"light theme", QColor("#2E3D61"), QColor("#F2F2F7")},
        {"dark theme", QColor("#8EA6DB"), QColor("#1C1C1E")},
        {"a bright brand", QColor(10, 120, 240), QColor("#FFFFFF")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor ready = welcomeSubmitFill(c.brand, c.window, Qt::white, true);
        const QColor dimmed = welcomeSubmitFill(c.brand, c.window, Qt::white, false);
        EXPECT_GE(PeloxComponents::contrastRatio(Qt::white, ready), 4.5);
        EXPECT_GE(PeloxComponents::contrastRatio(Qt::white, dimmed), 4.5);
        EXPECT_EQ(dimmed.alpha(), 255) << "the backdrop never shows through";
        // rgb() leaves the alpha out, so the two fills must differ in the colour itself and not
        // just in opacity.
        EXPECT_NE(dimmed.rgb(), ready.rgb()) << "an incomplete form looks it";
    }
    // A brand that reads already is the fill as it stands.
    EXPECT_EQ(welcomeSubmitFill(QColor("#2E3D61"), QColor("#F2F2F7"), Qt::white, true), QColor("#2E3D61"));
}

} // namespace
