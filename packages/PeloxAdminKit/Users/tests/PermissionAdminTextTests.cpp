// The catalogue grouping and the override summary of the page management
// screen and the user permissions editor.
#include "PeloxAdminKit/Users/PermissionAdminText.h"

#include "testing/DefaultLocale.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace PeloxAdminKit;
using SettingsKit::PermissionDefinitionDTO;

// Plain values go through the helpers of PermissionAdminText, with no back end and no widgets.
// Catalogue entries built by page are grouped and ordered, a list of overrides is reduced to the
// state of one key, and a single override is put into words for several locales. Only the last
// test touches shared state, the default locale, which a scoped object sets for its duration.
PermissionDefinitionDTO page(const char* key, const char* name, const char* section) {
    return {QString::fromUtf8(key), QString::fromUtf8(name), QString::fromUtf8(section), std::nullopt, true,
            std::nullopt, std::nullopt};
}

TEST(PermissionAdminTextTest, GroupsSortByCodePointWithTheEmptySectionFirst) {
    // The sections differ in case on purpose: "Admin" and "admin" are two groups, and by code
    // point the empty name comes first, then "A" (65), then "a" (97). A locale-aware comparison
    // could order them differently.
    const auto groups = sortedPermissionGroups({page("z", "zeta", "admin"), page("b", "Beta", "Admin"),
                                                page("a", "alpha", "Admin"), page("o", "Orphan", ""),
                                                page("y", "Zulu", "Admin"), page("x", "Zulu", "Admin")});
    ASSERT_EQ(groups.size(), 3u);
    // The group keeps its empty name for sorting; the word "Other" appears only when the title is
    // asked for.
    EXPECT_EQ(permissionSectionTitle(groups[0].name), QStringLiteral("Other"));
    EXPECT_EQ(groups[1].name, QStringLiteral("Admin"));
    EXPECT_EQ(groups[2].name, QStringLiteral("admin"));
    QStringList keys;
    for (const auto& definition : groups[1].items) {
        keys << definition.key;
    }
    // Upper case before lower case; equal names keep their catalogue order.
    EXPECT_EQ(keys, (QStringList{"b", "y", "x", "a"}));
}

TEST(PermissionAdminTextTest, TheFirstOverrideOfAKeyDecidesTheRow) {
    const QUuid user = QUuid::createUuid();
    // Both entries are for the same user and key and contradict each other. The revoke stands
    // first and wins, so the order of the list carries meaning. A key without an entry gives
    // inherit.
    std::vector<SettingsKit::PermissionOverride> overrides{
        {QUuid::createUuid(), user, QStringLiteral("reports"), SettingsKit::PermissionOverrideMode::revoke, std::nullopt,
         Clock::fromEpochMilliseconds(0), std::nullopt},
        {QUuid::createUuid(), user, QStringLiteral("reports"), SettingsKit::PermissionOverrideMode::grant, std::nullopt,
         Clock::fromEpochMilliseconds(0), std::nullopt}};
    EXPECT_EQ(overrideState(overrideFor(overrides, QStringLiteral("reports"))), OverrideState::revoked);
    EXPECT_EQ(overrideState(overrideFor(overrides, QStringLiteral("billing"))), OverrideState::inherit);
}

TEST(PermissionAdminTextTest, SummaryNamesTheGranterAndTheExpiryWhenKnown) {
    // QLocale() below takes the default locale, so this object must live until the end of the
    // test.
    const Testing::DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    SettingsKit::PermissionOverride entry{QUuid::createUuid(), QUuid::createUuid(), QStringLiteral("reports"),
                                          SettingsKit::PermissionOverrideMode::revoke, std::nullopt,
                                          Clock::fromEpochMilliseconds(1'767'225'600'000), std::nullopt};
    const QString plain = overrideSummary(entry, QLocale());
    EXPECT_TRUE(plain.startsWith(QStringLiteral("Revoked ")));
    // The time as every screen writes a date and time (midnight UTC on
    // January 1, 2026, on either side of it in the computer's zone).
    struct Case {
        QLocale locale;
        const char* pattern;
    };
    // Either date is accepted because the text is in local time: a zone behind UTC still has
    // December 31. The C locale reads like US English, while German uses its own date order and a
    // 24-hour clock.
    const Case forms[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), R"(^Revoked (Dec 31, 2025|Jan 1, 2026), \d{1,2}:\d{2}\s(AM|PM)$)"},
        {QLocale::c(), R"(^Revoked (Dec 31, 2025|Jan 1, 2026), \d{1,2}:\d{2}\s(AM|PM)$)"},
        {QLocale(QLocale::German, QLocale::Germany), R"(^Revoked (31\. Dez\. 2025|1\. Jan\. 2026), \d{2}:\d{2}$)"},
    };
    for (const auto& form : forms) {
        const QString summary = overrideSummary(entry, form.locale);
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(form.pattern)).match(summary).hasMatch()) << summary.toStdString();
    }
    // The separator appears only between parts, so an override with neither granter nor expiry has
    // none.
    EXPECT_FALSE(plain.contains(QStringLiteral(" · ")));
    entry.mode = SettingsKit::PermissionOverrideMode::grant;
    entry.grantedBy = QUuid(QStringLiteral("a1b2c3d4-0000-4000-8000-00000000000a"));
    entry.expiresAt = Clock::fromEpochMilliseconds(1'769'904'000'000);
    // The same entry, now with a granter and an expiry, gives exactly three parts in a fixed
    // order: what was done and when, by whom, and until when.
    const QStringList parts = overrideSummary(entry, QLocale()).split(QStringLiteral(" · "));
    ASSERT_EQ(parts.size(), 3);
    EXPECT_TRUE(parts[0].startsWith(QStringLiteral("Granted ")));
    // Only the first block of the granter's id is shown, in upper case: eight digits of
    // a1b2c3d4-0000-... .
    EXPECT_EQ(parts[1], QStringLiteral("by A1B2C3D4"));
    EXPECT_TRUE(parts[2].startsWith(QStringLiteral("expires ")));
}

} // namespace
