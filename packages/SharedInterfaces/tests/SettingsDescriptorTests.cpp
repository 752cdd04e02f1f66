// The settings descriptors: validation rules, default texts, picker option
// identity, categories and page visibility by role.
#include "FakeProfileProvider.h"

#include "SharedInterfaces/ModuleSettingsCategory.h"
#include "SharedInterfaces/ModuleSettingsSection.h"
#include "SharedInterfaces/ProfileDataProvider.h"
#include "SharedInterfaces/RawValue.h"
#include "SharedInterfaces/SettingsVisibility.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace SharedInterfaces;
using SharedInterfacesTests::FakeProfileProvider;

FakeProfileProvider roles(bool admin, bool superAdmin) {
    FakeProfileProvider provider;
    provider.admin = admin;
    provider.superAdmin = superAdmin;
    return provider;
}

TEST(SettingsValidationRule, EachRuleGivesItsVerdictAndAlwaysItsMessage) {
    const auto digitsOnly = [](const QString& text) {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    };
    struct Case {
        SettingsValidationRule rule;
        QString text;
        bool valid;
        QString message;
    };
    const Case cases[] = {
        {SettingsValidationRule::minLength(3), "ab", false, "Must be at least 3 characters"},
        {SettingsValidationRule::minLength(3), "abc", true, "Must be at least 3 characters"},
        {SettingsValidationRule::minLength(2), QString::fromUtf8("🇨🇭e\u0301"), true, "Must be at least 2 characters"},
        {SettingsValidationRule::minLength(3), QString::fromUtf8("🇨🇭e\u0301"), false,
         "Must be at least 3 characters"},
        {SettingsValidationRule::maxLength(0), "", true, "Must be no more than 0 characters"},
        {SettingsValidationRule::maxLength(2), "abc", false, "Must be no more than 2 characters"},
        {SettingsValidationRule::range(0, 100), "100", true, "Must be between 0.0 and 100.0"},
        {SettingsValidationRule::range(0, 100), "100.5", false, "Must be between 0.0 and 100.0"},
        {SettingsValidationRule::range(0, 100), "1e1", true, "Must be between 0.0 and 100.0"},
        {SettingsValidationRule::range(0.5, 2.25), "-1", false, "Must be between 0.5 and 2.25"},
        {SettingsValidationRule::range(0, 100), "ten", false, "Must be a valid number"},
        {SettingsValidationRule::range(0, 100), " 5", false, "Must be a valid number"},
        {SettingsValidationRule::range(0, 100), "5 ", false, "Must be a valid number"},
        {SettingsValidationRule::range(0, 100), "", false, "Must be a valid number"},
        {SettingsValidationRule::range(0, 100), "nan", false, "Must be between 0.0 and 100.0"},
        {SettingsValidationRule::custom(digitsOnly, "Digits only"), "123", true, "Digits only"},
        {SettingsValidationRule::custom(digitsOnly, "Digits only"), "12a", false, "Digits only"},
        {SettingsValidationRule::required(), " \n\t ", false, "This field is required"},
        {SettingsValidationRule::required(), " x ", true, "This field is required"},
        {SettingsValidationRule::email(), "ME@EXAMPLE.ORG", true, "Must be a valid email address"},
        {SettingsValidationRule::email(), "me@example.c", false, "Must be a valid email address"},
        {SettingsValidationRule::url(), "https://example.com", true, "Must be a valid URL"},
        {SettingsValidationRule::url(), "", false, "Must be a valid URL"},
        {SettingsValidationRule::numeric(), "-3.5e2", true, "Must be a valid number"},
        {SettingsValidationRule::numeric(), "3,5", false, "Must be a valid number"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text.toStdString() + " / " + testCase.message.toStdString());
        EXPECT_EQ(testCase.rule.validate(testCase.text), (ValidationResult{testCase.valid, testCase.message}));
    }
}

TEST(ModuleSettingsItemType, DefaultTextsFollowTheControl) {
    const auto option = SettingsPickerOption("dark", "Dark", std::nullopt, std::nullopt);
    struct Case {
        ModuleSettingsItemType type;
        QString text;
    };
    const Case cases[] = {
        {ModuleSettingsItemType::toggle(false), "false"},
        {ModuleSettingsItemType::toggle(true), "true"},
        {ModuleSettingsItemType::textField("hello", "placeholder"), "hello"},
        {ModuleSettingsItemType::secureField("s", std::nullopt), "s"},
        {ModuleSettingsItemType::multilineText("a\nb", std::nullopt), "a\nb"},
        {ModuleSettingsItemType::slider(1, 0, 2, std::nullopt), "1.0"},
        {ModuleSettingsItemType::slider(0.1, 0, 2, 0.1), "0.1"},
        {ModuleSettingsItemType::stepper(5, 0, 10, 1), "5"},
        {ModuleSettingsItemType::picker("dark", {option}), "dark"},
        {ModuleSettingsItemType::segmentedPicker("light", {option}), "light"},
        {ModuleSettingsItemType::action("Reset", [] {}), ""},
        {ModuleSettingsItemType::navigation(AnyView()), ""},
        {ModuleSettingsItemType::custom(AnyView()), ""},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(testCase.type.defaultStringValue(), testCase.text);
    }
}

TEST(SettingsPickerOption, EachOptionMadeIsItsOwnItem) {
    const SettingsPickerOption first("v", "Title", "About", "star");
    const SettingsPickerOption second("v", "Title", "About", "star");
    const SettingsPickerOption copy = first;
    EXPECT_NE(first, second);
    EXPECT_EQ(copy, first);
    EXPECT_EQ(qHash(copy), qHash(first));
    EXPECT_EQ(QSet<SettingsPickerOption>({first, second, copy}).size(), 2);

    const ModuleSettingsSection a("General", std::nullopt, "gearshape", {}, {Platform::macOS}, 0);
    const ModuleSettingsSection b("General", std::nullopt, "gearshape", {}, {Platform::macOS}, 0);
    EXPECT_NE(a.id, b.id);
}

TEST(ModuleSettingsCategory, RawValuesIconsAndSortOrder) {
    EXPECT_EQ(fromRawValue<ModuleSettingsCategory>("General"), ModuleSettingsCategory::general);
    EXPECT_EQ(fromRawValue<ModuleSettingsCategory>("general"), std::nullopt);
    EXPECT_EQ(icon(ModuleSettingsCategory::behavior), "slider.horizontal.3");
    EXPECT_EQ(icon(ModuleSettingsCategory::performance), "speedometer");

    auto categories = Coding::allCases<ModuleSettingsCategory>();
    EXPECT_EQ(categories.front(), ModuleSettingsCategory::general);
    EXPECT_EQ(categories.back(), ModuleSettingsCategory::performance);
    std::stable_sort(categories.begin(), categories.end(),
                     [](auto a, auto b) { return sortOrder(a) < sortOrder(b); });
    QStringList sorted;
    for (const auto category : categories) {
        sorted.append(rawValue(category));
    }
    EXPECT_EQ(sorted, QStringList({"General", "Appearance", "Behavior", "Notifications", "Integrations",
                                   "Performance", "Privacy", "Advanced"}));
}

TEST(SettingsVisibility, PagesShowByRole) {
    struct Case {
        bool hasProvider;
        bool admin;
        bool superAdmin;
        bool everyone;
        bool adminOnly;
        bool superAdminOnly;
    };
    const Case cases[] = {
        {false, false, false, true, false, false},
        {true, false, false, true, false, false},
        {true, true, false, true, true, false},
        {true, false, true, true, true, true},
        {true, true, true, true, true, true},
    };
    for (const auto& testCase : cases) {
        const auto provider = roles(testCase.admin, testCase.superAdmin);
        const ProfileDataProvider* given = testCase.hasProvider ? &provider : nullptr;
        EXPECT_EQ(isVisible(SettingsVisibility::everyone, given), testCase.everyone);
        EXPECT_EQ(isVisible(SettingsVisibility::adminOnly, given), testCase.adminOnly);
        EXPECT_EQ(isVisible(SettingsVisibility::superAdminOnly, given), testCase.superAdminOnly);
        if (testCase.hasProvider) {
            EXPECT_EQ(isVisible(SettingsVisibility::adminOnly, testCase.admin, testCase.superAdmin),
                      testCase.adminOnly);
            EXPECT_EQ(isVisible(SettingsVisibility::superAdminOnly, testCase.admin, testCase.superAdmin),
                      testCase.superAdminOnly);
        }
    }

    const auto admin = roles(true, false);
    EXPECT_TRUE(isVisible(SettingsVisibility::adminOnly, &admin));
    EXPECT_EQ(admin.superAdminReads, 0);

    EXPECT_FALSE(requiresAdmin(SettingsVisibility::everyone));
    EXPECT_TRUE(requiresAdmin(SettingsVisibility::adminOnly));
    EXPECT_TRUE(requiresAdmin(SettingsVisibility::superAdminOnly));
    EXPECT_FALSE(requiresSuperAdmin(SettingsVisibility::adminOnly));
    EXPECT_TRUE(requiresSuperAdmin(SettingsVisibility::superAdminOnly));
}

} // namespace
