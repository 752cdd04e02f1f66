/*
 * Measures and compares passwords, and combines the results into the strength display and the
 * submit decisions. checkSignUpPassword() gathers four flags; the strength score and
 * signUpFormComplete() both build on them, but the form needs only two.
 */
#include "PeloxAuthScreens/PasswordRules.h"

#include "SharedInterfaces/detail/TextRules.h"


#include <algorithm>

namespace PeloxAuth::PasswordRules {

int graphemeCount(const QString& text) {
    return static_cast<int>(SharedInterfaces::detail::characterCount(text));
}

bool containsAsciiUppercase(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

bool containsAsciiDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Canonical decomposition unifies accented spellings but not compatibility forms: the single "ﬁ"
// ligature still differs from the letters "fi".
bool canonicallyEqual(const QString& a, const QString& b) {
    return a.normalized(QString::NormalizationForm_D) == b.normalized(QString::NormalizationForm_D);
}

// Whole tenths let band() compare exactly, without floating-point rounding. Length plus a match
// gives 6, which is fair; adding a digit gives 8, which is good.
int SignUpPasswordCheck::strengthTenths() const {
    return (length ? 4 : 0) + (uppercase ? 2 : 0) + (digit ? 2 : 0) + (match ? 2 : 0);
}

StrengthBand SignUpPasswordCheck::band() const {
    const int tenths = strengthTenths();
    if (tenths < 4) {
        return StrengthBand::weak;
    }
    if (tenths < 7) {
        return StrengthBand::fair;
    }
    return tenths < 10 ? StrengthBand::good : StrengthBand::strong;
}

SignUpPasswordCheck checkSignUpPassword(const QString& password, const QString& confirmation) {
    // Without the emptiness test two blank fields would count as a match.
    return {graphemeCount(password) > 7, containsAsciiUppercase(password), containsAsciiDigit(password),
            !confirmation.isEmpty() && canonicallyEqual(password, confirmation)};
}

bool signUpFormComplete(const QString& firstName, const QString& lastName, const QString& email,
                        const QString& password, const QString& confirmation) {
    const auto check = checkSignUpPassword(password, confirmation);
    return !firstName.isEmpty() && !lastName.isEmpty() && !email.isEmpty() && check.length && check.match;
}

bool newPasswordAccepted(const QString& password, const QString& confirmation) {
    // Equality with a password of at least 8 characters already rules out an empty confirmation.
    return graphemeCount(password) >= 8 && canonicallyEqual(password, confirmation);
}

// For two spaces, "a b" and a tab, begin stops at 2 and end at 5, leaving "a b". If the text is
// all spaces, begin reaches end and the result is empty.
QString trimSpaces(const QString& text) {
    const auto isSpace = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpace(text.at(begin))) {
        ++begin;
    }
    while (end > begin && isSpace(text.at(end - 1))) {
        --end;
    }
    return text.mid(begin, end - begin);
}

} // namespace PeloxAuth::PasswordRules
