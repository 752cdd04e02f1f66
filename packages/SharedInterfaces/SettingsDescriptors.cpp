// The computations of the settings descriptors: default texts, validation
// rules, category facts and page visibility.
#include "SharedInterfaces/ModuleSettingsCategory.h"
#include "SharedInterfaces/ModuleSettingsItemType.h"
#include "SharedInterfaces/ProfileDataProvider.h"
#include "SharedInterfaces/SettingsValidationRule.h"
#include "SharedInterfaces/SettingsVisibility.h"
#include "SharedInterfaces/detail/TextRules.h"

#include "platform/Coding/NumberText.h"
#include "platform/Symbols/SymbolLiteral.h"

using namespace Symbols::Literals;

namespace SharedInterfaces {

namespace {

// Merges the call operators of several lambdas into one overload set for std::visit; without the
// using declaration the call would be ambiguous. As no visitor here has a catch-all handler,
// adding an alternative to a payload stops compilation until it is handled.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// The shortest text that reads back to the same double, whole values with ".0".
QString numberText(double value) {
    const auto text = Coding::formatDouble(value, {.wholeNumberSuffix = true});
    if (text) {
        return QString::fromStdString(*text);
    }
    // The NaN test has to come first: NaN > 0 is false, so NaN would otherwise read "-inf".
    return std::isnan(value) ? QStringLiteral("nan") : (value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf"));
}

} // namespace

// Number kinds differ in form: a default of 5 gives "5.0" for a slider and "5" for a stepper. An
// empty result does not identify the kind, since a text field may have an empty default too.
QString ModuleSettingsItemType::defaultStringValue() const {
    return std::visit(
        Overloaded{
            [](const Toggle& item) { return item.defaultValue ? QStringLiteral("true") : QStringLiteral("false"); },
            [](const TextField& item) { return item.defaultValue; },
            [](const SecureField& item) { return item.defaultValue; },
            [](const MultilineText& item) { return item.defaultValue; },
            [](const Slider& item) { return numberText(item.defaultValue); },
            [](const Stepper& item) { return QString::number(item.defaultValue); },
            [](const Picker& item) { return item.defaultValue; },
            [](const SegmentedPicker& item) { return item.defaultValue; },
            [](const Action&) { return QString(); },
            [](const Navigation&) { return QString(); },
            [](const Custom&) { return QString(); },
        },
        m_payload);
}

// Each handler returns a ValidationResult, as std::visit needs one common return type. The message
// is filled in whatever the verdict, so callers must look at the verdict before showing it.
ValidationResult SettingsValidationRule::validate(const QString& text) const {
    return std::visit(
        Overloaded{
            [&](const MinLength& rule) {
                // The limit itself passes: with a length of 3, "abc" is accepted and "ab" is not.
                return ValidationResult{detail::characterCount(text) >= rule.length,
                                        QStringLiteral("Must be at least %1 characters").arg(rule.length)};
            },
            [&](const MaxLength& rule) {
                return ValidationResult{detail::characterCount(text) <= rule.length,
                                        QStringLiteral("Must be no more than %1 characters").arg(rule.length)};
            },
            [&](const Range& rule) {
                const auto number = detail::parseCNumber(text);
                // Unreadable text has to leave here, because the comparison below dereferences the
                // optional.
                if (!number) {
                    return ValidationResult{false, QStringLiteral("Must be a valid number")};
                }
                // Both ends are included: for range(1, 10), "10" passes and "10.5" fails with
                // "Must be between 1.0 and 10.0".
                return ValidationResult{
                    rule.min <= *number && *number <= rule.max,
                    QStringLiteral("Must be between %1 and %2").arg(numberText(rule.min), numberText(rule.max))};
            },
            [&](const Custom& rule) {
                // An empty validator fails the text; testing it first avoids the exception an
                // empty std::function throws when called.
                return ValidationResult{rule.validator && rule.validator(text), rule.message};
            },
            [&](const Required&) {
                return ValidationResult{!text.trimmed().isEmpty(), QStringLiteral("This field is required")};
            },
            [&](const Email&) {
                return ValidationResult{detail::isEmailAddress(text), QStringLiteral("Must be a valid email address")};
            },
            [&](const Url&) {
                return ValidationResult{detail::isUrlReference(text), QStringLiteral("Must be a valid URL")};
            },
            [&](const Numeric&) {
                // Uses the same parser as the range rule, so both agree on what counts as a
                // number.
                return ValidationResult{detail::parseCNumber(text).has_value(),
                                        QStringLiteral("Must be a valid number")};
            },
        },
        m_payload);
}

// The switch has no default label, so compilers can warn about an unhandled category. The empty
// text at the end is reached only by a value outside the enumeration.
QString icon(ModuleSettingsCategory category) {
    switch (category) {
    case ModuleSettingsCategory::general:
        return "gearshape"_symbol;
    case ModuleSettingsCategory::appearance:
        return "paintbrush"_symbol;
    case ModuleSettingsCategory::behavior:
        return "slider.horizontal.3"_symbol;
    case ModuleSettingsCategory::privacy:
        return "hand.raised"_symbol;
    case ModuleSettingsCategory::advanced:
        return "wrench"_symbol;
    case ModuleSettingsCategory::integrations:
        return "link"_symbol;
    case ModuleSettingsCategory::notifications:
        return "bell"_symbol;
    case ModuleSettingsCategory::performance:
        return "speedometer"_symbol;
    }
    return {};
}

// The cases follow no numeric order; sorted by result they run general, appearance, behavior,
// notifications, integrations, performance, privacy, advanced. The gaps of ten leave room to
// insert a category without renumbering.
int sortOrder(ModuleSettingsCategory category) {
    switch (category) {
    case ModuleSettingsCategory::general:
        return 0;
    case ModuleSettingsCategory::appearance:
        return 10;
    case ModuleSettingsCategory::behavior:
        return 20;
    case ModuleSettingsCategory::privacy:
        return 60;
    case ModuleSettingsCategory::advanced:
        return 70;
    case ModuleSettingsCategory::integrations:
        return 40;
    case ModuleSettingsCategory::notifications:
        return 30;
    case ModuleSettingsCategory::performance:
        return 50;
    }
    return 0;
}

// Without a provider, only pages for everyone are visible. The adminOnly case asks for both flags
// because a provider may report a super admin whose isAdmin() is false.
bool isVisible(SettingsVisibility visibility, const ProfileDataProvider* provider) {
    switch (visibility) {
    case SettingsVisibility::everyone:
        return true;
    case SettingsVisibility::adminOnly:
        return provider != nullptr && (provider->isAdmin() || provider->isSuperAdmin());
    case SettingsVisibility::superAdminOnly:
        return provider != nullptr && provider->isSuperAdmin();
    }
    return false;
}

// Applies the same rules to flags the caller already has, so a change to one overload belongs in
// the other too. With isAdmin false and isSuperAdmin true, all three visibilities give true.
bool isVisible(SettingsVisibility visibility, bool isAdmin, bool isSuperAdmin) {
    switch (visibility) {
    case SettingsVisibility::everyone:
        return true;
    case SettingsVisibility::adminOnly:
        return isAdmin || isSuperAdmin;
    case SettingsVisibility::superAdminOnly:
        return isSuperAdmin;
    }
    // A value outside the enumeration hides the page.
    return false;
}

} // namespace SharedInterfaces
