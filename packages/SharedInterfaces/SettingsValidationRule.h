// A rule a settings value must pass. validate() gives the verdict and the
// rule's message (always, also when the text passes):
//   minLength n / maxLength n   user-perceived characters
//   range min max               the text reads as a C-locale number within [min, max]
//   custom                      the validator's verdict, with the rule's own message
//   required                    not empty once white space is trimmed
//   email, url, numeric         an e-mail address, a URL reference, a number
#pragma once

#include "SharedInterfaces/ValidationResult.h"

#include <QString>

#include <functional>
#include <type_traits>
#include <variant>

namespace SharedInterfaces {

class SettingsValidationRule {
public:
    struct MinLength {
        qint64 length;
    };
    struct MaxLength {
        qint64 length;
    };
    struct Range {
        double min;
        double max;
    };
    struct Custom {
        std::function<bool(const QString&)> validator;
        QString message;
    };
    struct Required {};
    struct Email {};
    struct Url {};
    struct Numeric {};

    using Payload = std::variant<MinLength, MaxLength, Range, Custom, Required, Email, Url, Numeric>;

    template <typename Alternative>
        requires std::is_constructible_v<Payload, Alternative>
    SettingsValidationRule(Alternative alternative) : m_payload(std::move(alternative)) {}

    static SettingsValidationRule minLength(qint64 length) { return MinLength{length}; }
    static SettingsValidationRule maxLength(qint64 length) { return MaxLength{length}; }
    static SettingsValidationRule range(double min, double max) { return Range{min, max}; }
    static SettingsValidationRule custom(std::function<bool(const QString&)> validator, QString message) {
        return Custom{std::move(validator), std::move(message)};
    }
    static SettingsValidationRule required() { return Required{}; }
    static SettingsValidationRule email() { return Email{}; }
    static SettingsValidationRule url() { return Url{}; }
    static SettingsValidationRule numeric() { return Numeric{}; }

    const Payload& payload() const { return m_payload; }

    ValidationResult validate(const QString& text) const;

private:
    Payload m_payload;
};

} // namespace SharedInterfaces
