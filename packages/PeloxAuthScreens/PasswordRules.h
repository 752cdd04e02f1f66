// The password rules of the sign-in screens, written once for every screen
// that takes a new password.
//
// Lengths count user-perceived characters (grapheme clusters): a letter with
// a combining mark, or an emoji of several code points, is one character.
// Confirmations compare under Unicode canonical equivalence, so a precomposed
// "é" equals "e" followed by a combining acute accent. Nothing is trimmed.
#pragma once

#include <QString>

namespace PeloxAuth::PasswordRules {

int graphemeCount(const QString& text);
// Only the Latin capitals A to Z, and only the digits 0 to 9.
bool containsAsciiUppercase(const QString& text);
bool containsAsciiDigit(const QString& text);
bool canonicallyEqual(const QString& a, const QString& b);

// The four checks shown while a new account's password is typed.
enum class StrengthBand { weak, fair, good, strong };

struct SignUpPasswordCheck {
    bool length = false;    // more than 7 characters
    bool uppercase = false; // an ASCII capital
    bool digit = false;     // an ASCII digit
    bool match = false;     // a non-empty, canonically equal confirmation

    // Tenths of the strength bar: 4 for the length, 2 for each other check.
    int strengthTenths() const;
    double strength() const { return strengthTenths() / 10.0; }
    // weak below 0.4, fair below 0.7, good below 1.0, strong at 1.0.
    StrengthBand band() const;
};

SignUpPasswordCheck checkSignUpPassword(const QString& password, const QString& confirmation);

// A new account may be sent with names and address filled (blanks count as
// filled), the length check and a matching confirmation; capitals and digits
// only colour the checks.
bool signUpFormComplete(const QString& firstName, const QString& lastName, const QString& email,
                        const QString& password, const QString& confirmation);

// A replacement password: at least 8 characters and a canonically equal
// confirmation; white space counts like any other character.
bool newPasswordAccepted(const QString& password, const QString& confirmation);

// The text without Unicode space separators and tabs at either end; line
// breaks are kept.
QString trimSpaces(const QString& text);

} // namespace PeloxAuth::PasswordRules
