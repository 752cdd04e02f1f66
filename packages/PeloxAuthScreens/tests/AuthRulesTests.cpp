// The auth gate's five-way rule and the password rules, by table.
#include "PeloxAuthScreens/AuthGateRule.h"
#include "PeloxAuthScreens/PasswordRules.h"

#include <gtest/gtest.h>

using namespace PeloxAuth;
using PasswordRules::StrengthBand;

namespace {

// One row of the gate table. The rows are filled by position, so the nested braces depend on the
// member order of AuthGateState and AuthGateChoice: five flags going in, then the content and the
// banner flag coming out.
struct GateCase {
    const char* name;
    AuthGateState state;
    AuthGateChoice expected;
};

// Rows that hold more than one condition pin the order of the rules: loading, recovery, a session,
// offline, then sign-in. The banner flag is true in a single row, where a session, offline chrome
// and a lost network come together. For example {false, false, true, true, false} gives
// authenticated content with the banner, and clearing the fourth flag drops the banner but keeps
// the content.
TEST(AuthGateRule, TheFirstRuleThatHoldsDecides) {
    using C = AuthGateContent;
    // Fields: loading, recovery, authenticated, offline chrome, online.
    const GateCase cases[] = {
        {"loading wins over a session", {true, false, true, true, true}, {C::loading, false}},
        {"loading wins over recovery and offline", {true, true, true, true, false}, {C::loading, false}},
        {"recovery wins over the session it signed in", {false, true, true, true, true}, {C::passwordRecovery, false}},
        {"recovery while offline shows no banner", {false, true, true, true, false}, {C::passwordRecovery, false}},
        {"signed in and online", {false, false, true, true, true}, {C::authenticated, false}},
        {"signed in and offline keeps content with banner", {false, false, true, true, false}, {C::authenticated, true}},
        {"signed in offline without chrome", {false, false, true, false, false}, {C::authenticated, false}},
        {"signed out and offline", {false, false, false, true, false}, {C::offline, false}},
        {"signed out offline without chrome", {false, false, false, false, false}, {C::signIn, false}},
        {"signed out and online", {false, false, false, true, true}, {C::signIn, false}},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's name
    // tells which one failed.
    for (const auto& c : cases) {
        EXPECT_EQ(chooseAuthGateContent(c.state), c.expected) << c.name;
    }
}

// Neither code units nor code points give the expected numbers. The family emoji takes eight
// UTF-16 units (three surrogate pairs and two joiners) and five code points, yet must count as 1.
// A null string counts as 0 and spaces count like letters.
TEST(PasswordRules, LengthsCountUserPerceivedCharacters) {
    const struct {
        QString text;
        int graphemes;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("abcdefgh"), 8},
        {QStringLiteral("        "), 8},
        {QStringLiteral("e\u0301"), 1},                                    // letter with a combining accent
        {QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"), 1}, // one family emoji, five code points
        {QStringLiteral("\U0001F1E9\U0001F1EA"), 1},                       // a flag of two regional indicators
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PasswordRules::graphemeCount(c.text), c.graphemes) << c.text.toStdString();
    }
}

// A Unicode-aware test such as QChar::isUpper or QChar::isDigit would accept the accented capitals
// and the Arabic-Indic digits, so the last three rows fail if the ASCII ranges are widened.
TEST(PasswordRules, CapitalsAndDigitsAreAsciiOnly) {
    const struct {
        QString text;
        bool upper;
        bool digit;
    } cases[] = {
        {QStringLiteral("abc"), false, false},
        {QStringLiteral("abC"), true, false},
        {QStringLiteral("ab9"), false, true},
        {QStringLiteral("ÉÀ"), false, false},                  // accented capitals
        {QStringLiteral("\u0663\u0664\uFF15"), false, false}, // Arabic-Indic and full-width digits
        {QStringLiteral("\uFF21"), false, false},             // full-width capital A
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PasswordRules::containsAsciiUppercase(c.text), c.upper) << c.text.toStdString();
        EXPECT_EQ(PasswordRules::containsAsciiDigit(c.text), c.digit) << c.text.toStdString();
    }
}

// The rows fix the weights: length gives 4 tenths, and a capital, a digit and a match give 2 each.
// "Abcdefgh" typed twice has length, capital and match, so 4 + 2 + 2 = 8, which is good. The bands
// seen are weak at 0 and 2, fair at 4 and 6, good at 8 and strong at 10. An empty confirmation
// gives no match.
TEST(PasswordRules, SignUpChecksGiveStrengthAndBand) {
    const struct {
        QString password;
        QString confirmation;
        // Strength in whole tenths, which allows an exact comparison that a fraction would not.
        int tenths;
        StrengthBand band;
        bool length, upper, digit, match;
    } cases[] = {
        {QStringLiteral("a"), {}, 0, StrengthBand::weak, false, false, false, false},
        {QStringLiteral("A"), {}, 2, StrengthBand::weak, false, true, false, false},
        {QStringLiteral("A1"), {}, 4, StrengthBand::fair, false, true, true, false},
        {QStringLiteral("Abcdef1"), QStringLiteral("Abcdef1"), 6, StrengthBand::fair, false, true, true, true},
        {QStringLiteral("abcdefgh"), {}, 4, StrengthBand::fair, true, false, false, false},
        {QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh"), 6, StrengthBand::fair, true, false, false, true},
        {QStringLiteral("Abcdefgh"), QStringLiteral("Abcdefgh"), 8, StrengthBand::good, true, true, false, true},
        {QStringLiteral("Abcdefg1"), QStringLiteral("Abcdefg1"), 10, StrengthBand::strong, true, true, true, true},
        // Canonically equal texts match however the accent is composed.
        {QStringLiteral("caf\u00e9Caf1"), QStringLiteral("cafe\u0301Caf1"), 10, StrengthBand::strong, true, true, true,
         true},
        {QStringLiteral("Abcdefg1"), QStringLiteral("Abcdefg2"), 8, StrengthBand::good, true, true, true, false},
    };
    for (const auto& c : cases) {
        const auto check = PasswordRules::checkSignUpPassword(c.password, c.confirmation);
        // Six expectations share one row, so the trace adds both texts to whichever of them fails.
        SCOPED_TRACE(c.password.toStdString() + " / " + c.confirmation.toStdString());
        EXPECT_EQ(check.strengthTenths(), c.tenths);
        EXPECT_EQ(check.band(), c.band);
        EXPECT_EQ(check.length, c.length);
        EXPECT_EQ(check.uppercase, c.upper);
        EXPECT_EQ(check.digit, c.digit);
        EXPECT_EQ(check.match, c.match);
    }
}

// The form asks for less than the strength meter rewards: three filled fields, eight characters
// and a match. A capital or a digit is not required.
TEST(PasswordRules, SignUpFormNeedsNamesAddressLengthAndMatchOnly) {
    // Holds neither a capital nor a digit, so the passing calls below show that the two are
    // optional.
    const QString pw = QStringLiteral("abcdefgh");
    const QString blank = QStringLiteral(" ");
    EXPECT_TRUE(PasswordRules::signUpFormComplete(QStringLiteral("Ada"), QStringLiteral("L"), QStringLiteral("a@b"), pw, pw));
    EXPECT_TRUE(PasswordRules::signUpFormComplete(blank, blank, blank, pw, pw)) << "blanks count as filled";
    // From here each call breaks one condition and keeps the others, so a failure points at a
    // single check.
    EXPECT_FALSE(PasswordRules::signUpFormComplete({}, QStringLiteral("L"), QStringLiteral("a@b"), pw, pw));
    EXPECT_FALSE(PasswordRules::signUpFormComplete(QStringLiteral("Ada"), {}, QStringLiteral("a@b"), pw, pw));
    EXPECT_FALSE(PasswordRules::signUpFormComplete(QStringLiteral("Ada"), QStringLiteral("L"), {}, pw, pw));
    // This password has a capital, a digit and an equal confirmation, but seven characters, one
    // short of the minimum.
    EXPECT_FALSE(PasswordRules::signUpFormComplete(QStringLiteral("Ada"), QStringLiteral("L"), QStringLiteral("a@b"),
                                                   QStringLiteral("Abcdef1"), QStringLiteral("Abcdef1")));
    EXPECT_FALSE(PasswordRules::signUpFormComplete(QStringLiteral("Ada"), QStringLiteral("L"), QStringLiteral("a@b"), pw, {}));
}

// Both conditions must hold. Two empty texts are equal but too short, and eight spaces pass
// because nothing is trimmed. Seven family emoji make 35 code points and still count as 7. The
// accented pair has eight characters on each side, though the confirmation takes ten code units,
// and it matches by canonical equality.
TEST(PasswordRules, NewPasswordNeedsEightCharactersAndAnEqualConfirmation) {
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const struct {
        QString password;
        QString confirmation;
        bool accepted;
    } cases[] = {
        {{}, {}, false},
        {QStringLiteral("1234567"), QStringLiteral("1234567"), false},
        {QStringLiteral("12345678"), QStringLiteral("12345678"), true},
        {QStringLiteral("12345678"), QStringLiteral("12345679"), false},
        {QStringLiteral("        "), QStringLiteral("        "), true},
        {family.repeated(8), family.repeated(8), true},
        {family.repeated(7), family.repeated(7), false}, // 35 code points, 7 characters
        {QStringLiteral("r\u00e9sum\u00e9s!"), QStringLiteral("re\u0301sume\u0301s!"), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PasswordRules::newPasswordAccepted(c.password, c.confirmation), c.accepted)
            << c.password.toStdString() << " / " << c.confirmation.toStdString();
    }
}

// QString::trimmed would also strip the line breaks, so it cannot stand in for trimSpaces: the
// last expectation wants both of them kept.
TEST(PasswordRules, TrimmingRemovesSpaceSeparatorsAndTabsButNotLineBreaks) {
    // The ends mix a plain space, a tab, a no-break space and an em space, so trimming has to go
    // on across different kinds of blank.
    EXPECT_EQ(PasswordRules::trimSpaces(QStringLiteral(" \t\u00a0ada@example.com\u2003 ")), QStringLiteral("ada@example.com"));
    EXPECT_EQ(PasswordRules::trimSpaces(QStringLiteral(" \u00a0\t")), QString());
    EXPECT_EQ(PasswordRules::trimSpaces(QStringLiteral("\n\n")), QStringLiteral("\n\n"));
}

} // namespace
