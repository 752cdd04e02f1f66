// The screen templates' rules, by table: when a form may be submitted, what a
// sign-up request and a profile patch carry, which providers get a button,
// the header per mode, and how the primitives' banner and primary button look
// for their inputs.
#include "PeloxAuthScreens/PeloxAuthTemplateModel.h"
#include "PeloxAuthScreens/PeloxTemplatePrimitives.h"

#include <gtest/gtest.h>

using namespace PeloxAuth;

namespace {

using Mode = PeloxAuthTemplateMode;
using Kind = PeloxAuthProviderKind;

// Builds the settings shared by the form and header tests. The minimum length is set here instead
// of left to the type's default, so the seven and eight character rows below straddle a limit this
// file controls. Called without arguments it lists no sign-up fields, so no extra field can be
// required.
PeloxEmailAuthConfiguration configuration(QList<PeloxAuthField> signUpFields = {}, int minimumLength = 8) {
    PeloxEmailAuthConfiguration value;
    value.appName = QStringLiteral("Corvak");
    value.headline = QStringLiteral("Welcome back");
    value.subheadline = QStringLiteral("Sign in to continue");
    value.signUpFields = std::move(signUpFields);
    value.minimumPasswordLength = minimumLength;
    return value;
}

// Fills the form by position: address, password, confirmation, then the name slots. The first
// three are all strings, so reordering those members in the struct would still compile and quietly
// swap the values in every row. Sign-in rows leave the confirmation and the slots empty.
PeloxEmailAuthForm form(QString email, QString password, QString confirm = {}, PeloxAuthFieldSlots names = {}) {
    return {std::move(email), std::move(password), std::move(confirm), std::move(names)};
}

// Runs each row through canSubmit with the same two sign-up fields, first name (required) and
// username (optional). The address test is loose: it wants an at sign and a dot in any order,
// which is why "a.b@c" passes. Password length, confirmation and required fields count in sign-up
// mode alone, so a single "x" is enough to sign in.
TEST(EmailAuthRules, SubmissionNeedsAnAddressAPasswordAndInSignUpTheRest) {
    // The name slots in the rows run username, first name, last name, display name. "Ada"
    // therefore sits in the second slot and satisfies the required field, while the first slot may
    // be empty without blocking the form.
    const auto required = QList<PeloxAuthField>{PeloxAuthField::firstName(), PeloxAuthField::username()};
    // Separates counting characters from counting QString's UTF-16 units. Seven repeats have a
    // size() of 14, so a check on size() against 8 would let them through, yet the row expects a
    // refusal. Eight repeats make 16 units and exactly 8 characters, which is just enough.
    const QString e = QStringLiteral("e\u0301"); // one character, two code units
    const struct {
        const char* name;
        Mode mode;
        // In the row on canonically equal text, the password holds 9 units and its confirmation
        // 11, because each accented letter is one unit in the first and two in the second. Plain
        // QString equality would call them different; the rule has to compare them in a normalized
        // form.
        PeloxEmailAuthForm form;
        bool expected;
    } cases[] = {
        {"no at sign", Mode::signIn, form("ada.example.com", "pw"), false},
        {"no dot", Mode::signIn, form("ada@example", "pw"), false},
        {"dot before at counts", Mode::signIn, form("a.b@c", "pw"), true},
        {"sign-in needs a password", Mode::signIn, form("ada@example.com", ""), false},
        {"sign-in takes a one-letter password", Mode::signIn, form("ada@example.com", "x"), true},
        {"sign-in ignores the required fields", Mode::signIn, form("ada@example.com", "x"), true},
        {"seven matching characters are short", Mode::signUp,
         form("ada@example.com", "1234567", "1234567", {{}, "Ada", {}, {}}), false},
        {"eight matching characters pass", Mode::signUp,
         form("ada@example.com", "12345678", "12345678", {{}, "Ada", {}, {}}), true},
        {"eight characters of sixteen code units pass", Mode::signUp,
         form("ada@example.com", e.repeated(8), e.repeated(8), {{}, "Ada", {}, {}}), true},
        {"seven characters of fourteen code units are short", Mode::signUp,
         form("ada@example.com", e.repeated(7), e.repeated(7), {{}, "Ada", {}, {}}), false},
        {"confirmation differs", Mode::signUp, form("ada@example.com", "12345678", "12345679", {{}, "Ada", {}, {}}),
         false},
        {"canonically equal confirmation", Mode::signUp,
         form("ada@example.com", QStringLiteral("caf\u00e9-caf\u00e9"), QStringLiteral("cafe\u0301-cafe\u0301"),
              {{}, "Ada", {}, {}}),
         true},
        {"required field of spaces", Mode::signUp, form("ada@example.com", "12345678", "12345678", {{}, "  \n", {}, {}}),
         false},
        {"optional field may stay empty", Mode::signUp, form("ada@example.com", "12345678", "12345678", {"", "Ada", {}, {}}),
         true},
    };
    for (const auto& c : cases) {
        // The row's name goes into the failure message because all rows fail on this same line,
        // and the line number alone would not tell which one broke.
        EXPECT_EQ(EmailAuthRules::canSubmit(configuration(required), c.mode, c.form), c.expected) << c.name;
    }
}

// Covers the step after canSubmit: the request is built from whatever the form holds. The
// confirmation is left empty here and differs from the password, yet a request still comes out, so
// comparing the two belongs to canSubmit and callers have to ask it first.
TEST(EmailAuthRules, ASignUpRequestTrimsTheNamesAndKeepsAddressAndPasswordAsTyped) {
    const auto request = EmailAuthRules::signUpRequest(
        form(QStringLiteral(" Ada@Example.com "), QStringLiteral(" pass word "), {},
             {QStringLiteral("  ada\n"), QStringLiteral("\tAda "), QStringLiteral("   "), QString()}));
    EXPECT_EQ(request.email, QStringLiteral(" Ada@Example.com "));
    // Spaces can be part of a password. Trimming them here would register a different password
    // from the one the user typed.
    EXPECT_EQ(request.password, QStringLiteral(" pass word "));
    EXPECT_EQ(request.username, QStringLiteral("ada"));
    EXPECT_EQ(request.firstName, QStringLiteral("Ada"));
    // A name that is blank after trimming becomes an absent value, not an empty string. Three
    // spaces and a null QString both end as nullopt, so the receiver has a single form of "not
    // given" to handle.
    EXPECT_EQ(request.lastName, std::nullopt) << "blank";
    EXPECT_EQ(request.displayName, std::nullopt) << "empty";
    EXPECT_TRUE(request.metadata.empty());
}

// The options are bit flags, and the list of buttons has a fixed order of its own. The row github
// | google yields Google first, so the order in which a caller combines the flags has no effect.
// Email with password and magic link are ways to sign in too, but they add no social button.
TEST(EmailAuthRules, OnlyGoogleAppleAndGitHubGetButtonsInThatOrder) {
    using O = PeloxAuthProviderOptions;
    const struct {
        int options;
        QList<Kind> expected;
    } cases[] = {
        {O::emailPassword | O::magicLink, {}},
        {O::github | O::google, {Kind::google, Kind::github}},
        {O::all, {Kind::google, Kind::apple, Kind::github}},
        {O::apple, {Kind::apple}},
        {0, {}},
    };
    for (const auto& c : cases) {
        // The braces turn the plain int back into an options value; a failure prints that int,
        // which is the combined bits of the row.
        EXPECT_EQ(EmailAuthRules::socialProviders({c.options}), c.expected) << c.options;
    }
    // Pins the exact texts and symbol names per provider. A change of wording in the rules has to
    // be made here as well.
    const struct {
        Kind kind;
        const char* title;
        const char* symbol;
    } buttons[] = {
        {Kind::google, "Continue with Google", "g.circle.fill"},
        {Kind::apple, "Continue with Apple", "apple.logo"},
        {Kind::github, "Continue with GitHub", "chevron.left.forwardslash.chevron.right"},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(EmailAuthRules::socialButtonTitle(b.kind), QString::fromLatin1(b.title));
        EXPECT_EQ(EmailAuthRules::socialButtonSymbol(b.kind), QString::fromLatin1(b.symbol));
    }
}

// The configured headline and subheadline appear in sign-in mode only. Sign-up keeps the app name
// but swaps in fixed sentences, so "Welcome back" never greets someone creating an account.
TEST(EmailAuthRules, TheHeaderButtonsAndLinksFollowTheMode) {
    const auto config = configuration();
    EXPECT_EQ(EmailAuthRules::header(config, Mode::signIn),
              (PeloxTemplateHeaderText{"Corvak", "Welcome back", "Sign in to continue", "person.crop.circle"}));
    EXPECT_EQ(EmailAuthRules::header(config, Mode::signUp),
              (PeloxTemplateHeaderText{"Corvak", "Create your account",
                                       "Add the basics now. Your app can collect the rest later.",
                                       "person.badge.plus"}));
    EXPECT_EQ(EmailAuthRules::primaryTitle(Mode::signIn), QStringLiteral("Sign In"));
    EXPECT_EQ(EmailAuthRules::primarySymbol(Mode::signIn), QStringLiteral("arrow.right"));
    EXPECT_EQ(EmailAuthRules::primaryTitle(Mode::signUp), QStringLiteral("Create Account"));
    EXPECT_EQ(EmailAuthRules::primarySymbol(Mode::signUp), QStringLiteral("checkmark"));
    // The switch is labelled from the user's side with what pressing it offers, so sign-in mode
    // shows the text about creating an account and sign-up mode the one about having one.
    EXPECT_EQ(EmailAuthRules::modeSwitchTitle(Mode::signIn), QStringLiteral("Create an account"));
    EXPECT_EQ(EmailAuthRules::modeSwitchTitle(Mode::signUp), QStringLiteral("Already have an account?"));

    // Three conditions must hold together for the reset link: sign-in mode, the configuration's
    // flag and a callback to run. The second and third rows each drop one of the last two, and the
    // fourth keeps both but changes the mode.
    const struct {
        Mode mode;
        bool shows;
        bool hasAction;
        bool expected;
    } links[] = {
        {Mode::signIn, true, true, true},  {Mode::signIn, true, false, false}, {Mode::signIn, false, true, false},
        {Mode::signUp, true, true, false}, {Mode::signUp, false, false, false},
    };
    for (const auto& l : links) {
        // A fresh configuration per row keeps one row's flag from leaking into the next.
        auto config2 = configuration();
        config2.showsForgotPassword = l.shows;
        EXPECT_EQ(EmailAuthRules::offersForgotPassword(config2, l.mode, l.hasAction), l.expected)
            << int(l.mode) << l.shows << l.hasAction;
    }
}

// Compares each ready-made field as a whole, so a changed id, label, placeholder or symbol fails
// here. The last value says whether the field is required: first and last name are, username and
// display name are not. The submission tests in this file depend on exactly that split.
TEST(PeloxAuthField, ReadyMadeFieldsAndSlots) {
    const struct {
        const PeloxAuthField& field;
        PeloxAuthField expected;
    } cases[] = {
        {PeloxAuthField::username(),
         {"username", PeloxAuthField::Kind::username, "Username", "Choose a username", "at", false}},
        {PeloxAuthField::firstName(),
         {"first_name", PeloxAuthField::Kind::firstName, "First name", "First name", "person.fill", true}},
        {PeloxAuthField::lastName(),
         {"last_name", PeloxAuthField::Kind::lastName, "Last name", "Last name", "person.fill", true}},
        {PeloxAuthField::displayName(),
         {"display_name", PeloxAuthField::Kind::displayName, "Display name", "How your name appears",
          "person.text.rectangle", false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.field, c.expected) << c.expected.id.toStdString();
    }
    PeloxAuthFieldSlots names;
    // Writing through the index by kind and reading the named member must reach the same string.
    // The check on firstName shows that the write left its neighbour alone.
    names[PeloxAuthField::Kind::lastName] = QStringLiteral("Lovelace");
    EXPECT_EQ(names.lastName, QStringLiteral("Lovelace"));
    EXPECT_TRUE(names.firstName.isEmpty());
}

// Applies the same loose address test as the sign-in form. " x.y@z " passes although it has spaces
// around it and its dot comes before the at sign, so the rule keeps obviously incomplete input
// from being sent and does not validate an address.
TEST(PasswordResetRules, TheSendButtonNeedsAnAtSignAndADot) {
    const struct {
        const char* email;
        bool expected;
    } cases[] = {{"", false}, {"ada@example", false}, {"ada.example.com", false}, {"ada@example.com", true},
                 {" x.y@z ", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(PasswordResetRules::canSend(QString::fromLatin1(c.email)), c.expected) << c.email;
    }
}

// Patches are compared whole, so a field that should stay absent fails the row if it gets a value.
// By position an expected patch holds the user id, then from the third place username, first, last
// and display name and the avatar address; the lone true is the onboarding flag, set even for an
// empty form.
TEST(ProfileSetupRules, ThePatchCarriesTrimmedNamesAWebAvatarAndCompletesOnboarding) {
    const QUuid user = QUuid::fromString(QStringLiteral("{6b0f1c0e-1d54-4a1e-9d0e-2f3c4b5a6978}"));
    const struct {
        const char* name;
        PeloxProfileSetupForm form;
        PeloxProfilePatch expected;
    } cases[] = {
        {"all empty still completes onboarding", {}, {user, {}, {}, {}, {}, {}, {}, false, {}, true, {}}},
        {"names trimmed, blanks absent",
         {{QStringLiteral(" ada "), QStringLiteral("Ada\n"), QStringLiteral("  "), QStringLiteral("\tThe Countess")}, {}},
         {user, {}, QStringLiteral("ada"), QStringLiteral("Ada"), {}, QStringLiteral("The Countess"), {}, false, {}, true,
          {}}},
        {"a web address is kept",
         {{}, QStringLiteral(" https://cdn.example.com/a.png ")},
         {user, {}, {}, {}, {}, {}, QUrl(QStringLiteral("https://cdn.example.com/a.png")), false, {}, true, {}}},
        {"spaces only send no address", {{}, QStringLiteral("   ")}, {user, {}, {}, {}, {}, {}, {}, false, {}, true, {}}},
        {"text that is no address sends none",
         {{}, QStringLiteral("my picture")},
         {user, {}, {}, {}, {}, {}, {}, false, {}, true, {}}},
        {"another scheme sends none",
         {{}, QStringLiteral("javascript:alert(1)")},
         {user, {}, {}, {}, {}, {}, {}, false, {}, true, {}}},
    };
    for (const auto& c : cases) {
        // An avatar text that gives no web address is dropped without holding back the rest. "my
        // picture" has no scheme and "javascript:alert(1)" has the wrong one; both rows still
        // expect a patch with the user id and completed onboarding.
        EXPECT_EQ(ProfileSetupRules::patch(user, c.form), c.expected) << c.name;
    }
}

// Follows a profile through seeding, patching and the submission test. Seeding copies names
// untouched, spaces included, and trimming waits until the patch is built, so the user first sees
// the stored text as it is.
TEST(ProfileSetupRules, SeedingAndTheSubmissionTest) {
    PeloxProfileSnapshot profile;
    profile.displayName = QStringLiteral(" The Countess ");
    profile.firstName = QStringLiteral("Ada");
    profile.avatarURL = QUrl(QStringLiteral("https://cdn.example.com/ada.png"));
    const auto seeded = PeloxProfileSetupForm::seeded(profile);
    EXPECT_EQ(seeded.names.displayName, QStringLiteral(" The Countess "));
    EXPECT_EQ(seeded.names.firstName, QStringLiteral("Ada"));
    EXPECT_TRUE(seeded.names.lastName.isEmpty());
    EXPECT_EQ(seeded.avatarURL, QStringLiteral("https://cdn.example.com/ada.png"));
    // Without a profile the seeded form equals a default one, so a new user starts from empty
    // fields and needs no separate path.
    EXPECT_EQ(PeloxProfileSetupForm::seeded(std::nullopt), PeloxProfileSetupForm{});
    // A display name with no field on screen still travels, trimmed.
    EXPECT_EQ(ProfileSetupRules::patch(QUuid::createUuid(), seeded).displayName, QStringLiteral("The Countess"));

    // Last name is required and username optional, and no row fills in the username. The last name
    // alone therefore decides each result, and two spaces count as empty just as they do at
    // sign-up.
    PeloxProfileSetupConfiguration config{QStringLiteral("Corvak"), QStringLiteral("Profile"), {},
                                          {PeloxAuthField::lastName(), PeloxAuthField::username()}, false};
    const struct {
        const char* lastName;
        bool expected;
    } cases[] = {{"", false}, {"  ", false}, {"Lovelace", true}};
    for (const auto& c : cases) {
        PeloxProfileSetupForm f;
        f.names.lastName = QString::fromLatin1(c.lastName);
        EXPECT_EQ(ProfileSetupRules::canSubmit(config, f), c.expected) << c.lastName;
    }
    config.fields.clear();
    EXPECT_TRUE(ProfileSetupRules::canSubmit(config, {})) << "no fields always pass";
}

// Goes through all four combinations of title and action. A title alone would give a button that
// does nothing, an action alone a button with no label, so either one missing hides it.
TEST(PermissionEducationRules, TheSecondButtonNeedsATitleAndAnAction) {
    const struct {
        std::optional<QString> title;
        bool hasAction;
        bool expected;
    } cases[] = {{QStringLiteral("Open Settings"), true, true},
                 {QStringLiteral("Open Settings"), false, false},
                 {std::nullopt, true, false},
                 {std::nullopt, false, false}};
    for (const auto& c : cases) {
        PeloxPermissionEducationConfiguration config;
        config.secondaryTitle = c.title;
        EXPECT_EQ(PermissionEducationRules::showsSecondary(config, c.hasAction), c.expected);
    }
}

// Checks the looks as plain values, so no widget has to be created. Each tone has its own symbol,
// foreground role and surface role.
TEST(TemplatePrimitives, BannerTonesAndPrimaryButtonStates) {
    using PeloxComponents::ColorRole;
    EXPECT_EQ(bannerLook(PeloxTemplateBannerTone::error),
              (PeloxTemplateBannerLook{"exclamationmark.circle.fill", ColorRole::error, ColorRole::surfaceDanger}));
    EXPECT_EQ(bannerLook(PeloxTemplateBannerTone::success),
              (PeloxTemplateBannerLook{"checkmark.circle.fill", ColorRole::successDeep, ColorRole::surfaceSuccess}));
    // Fields: progress shown, dimmed, reacts to clicks.
    const struct {
        bool enabled;
        bool loading;
        PeloxTemplatePrimaryButtonState expected;
    } cases[] = {
        {true, false, {false, false, true}},
        {true, true, {true, false, false}},
        {false, false, {false, true, false}},
        {false, true, {true, true, false}},
    };
    // Progress follows loading and dimming follows enabled, each by itself, while clicks need
    // enabled without loading. An enabled button that is loading gives {true, false, false}: it
    // shows progress at full strength but ignores presses.
    for (const auto& c : cases) {
        EXPECT_EQ(primaryButtonState(c.enabled, c.loading), c.expected) << c.enabled << c.loading;
    }
}

} // namespace
