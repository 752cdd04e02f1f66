/*
 * Pins down how permission overrides are read, grouped and shown. The first test covers the
 * conversions between stored texts and override states, the second the building of sections from a
 * catalogue, and the third the widget that shows them. The two grid tests share one small
 * catalogue, so their expected rows depend on its entries and their order. The widget test runs as
 * one sequence, each step starting from the state the previous one left.
 */
#include "SettingsKit/UserManagement/PermissionAccessGrid.h"

#include "platform/Concurrency/WaitFor.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using SettingsKit::AccessGridPermission;
using SettingsKit::PermissionOverrideState;

namespace {

// Section A's entries are split by one from B, so grouping has to gather rows that are not
// adjacent: a.one and a.two end up together.
const std::vector<AccessGridPermission> catalogue{
    {"a.one", "One", "A"}, {"b.one", "Two", "B"}, {"a.two", "Three", "A"}, {"c.one", "Four", "C"}};

QStringList keysOf(const SettingsKit::AccessGridSection& section) {
    QStringList keys;
    for (const auto& row : section.rows) {
        keys << row.key;
    }
    return keys;
}

} // namespace

TEST(PermissionOverrideState, ReadsRawValuesAndOverrideTextsExactly) {
    EXPECT_EQ(SettingsKit::permissionOverrideState("Grant"), PermissionOverrideState::granted);
    EXPECT_EQ(SettingsKit::permissionOverrideState("Default"), PermissionOverrideState::roleDefault);
    EXPECT_EQ(SettingsKit::permissionOverrideState("grant"), std::nullopt);
    // Matching is case-sensitive: "c" and "d" hold texts that name no mode and read as the role
    // default, just like a key with no entry.
    const QHash<QString, QString> overrides{{"a", "GRANT"}, {"b", "REVOKE"}, {"c", "grant"}, {"d", ""}};
    const std::pair<QString, PermissionOverrideState> cases[] = {
        {"a", PermissionOverrideState::granted}, {"b", PermissionOverrideState::revoked},
        {"c", PermissionOverrideState::roleDefault}, {"d", PermissionOverrideState::roleDefault},
        {"missing", PermissionOverrideState::roleDefault}};
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(SettingsKit::overrideState(overrides, key), expected) << key.toStdString();
    }
    // The role default has no stored text; nullopt stands for having no override.
    EXPECT_EQ(SettingsKit::overrideMode(PermissionOverrideState::roleDefault), std::nullopt);
    EXPECT_EQ(SettingsKit::overrideMode(PermissionOverrideState::revoked), QStringLiteral("REVOKE"));
}

TEST(PermissionAccessGridSections, FollowTheSectionOrderAndDeriveEachRow) {
    EXPECT_EQ(SettingsKit::defaultSectionOrder(catalogue), QStringList({"A", "B", "C"}));
    const auto sections = SettingsKit::accessGridSections(catalogue, {"a.two"}, {{"a.one", "REVOKE"}}, {"c.one"},
                                                          SettingsKit::defaultSectionOrder(catalogue));
    // Stops the test here on a wrong count, since the lines below index into the sections.
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(keysOf(sections[0]), QStringList({"a.one", "a.two"}));
    EXPECT_EQ(sections[0].rows[0].state, PermissionOverrideState::revoked);
    EXPECT_FALSE(sections[0].rows[0].hasByDefault);
    EXPECT_TRUE(sections[0].rows[1].hasByDefault);
    EXPECT_TRUE(sections[2].rows[0].isGloballyDisabled);

    // The given order decides what appears: Z has no entries and is skipped, B is not listed and
    // is left out, and C is listed twice and appears twice, giving C, A, C.
    const auto omitted = SettingsKit::accessGridSections(catalogue, {}, {}, {}, {"C", "Z", "A", "C"});
    ASSERT_EQ(omitted.size(), 3u);
    EXPECT_EQ(omitted[0].name, "C");
    EXPECT_EQ(omitted[1].name, "A");
    EXPECT_EQ(omitted[2].name, "C");
    EXPECT_TRUE(SettingsKit::accessGridSections(catalogue, {}, {}, {}, {}).empty());
}

TEST(PermissionAccessGridWidget, ReportsAChoiceAndKeepsShowingTheStoredStateUntilGivenNewOverrides) {
    QList<std::pair<QString, std::optional<QString>>> calls;
    SettingsKit::PermissionAccessGrid grid(
        catalogue, {}, {{"a.one", "GRANT"}}, {"c.one"}, std::nullopt,
        [&](QString key, std::optional<QString> mode) -> QCoro::Task<> {
            // Only records the call and stores nothing, so the grid's overrides stay as they were.
            calls.append({key, mode});
            co_return;
        });
    auto* row = grid.findChild<QWidget*>("accessRow:a.one");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->findChild<QAbstractButton*>("segmentGrant")->isChecked());
    row->findChild<QAbstractButton*>("segmentDefault")->click();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].first, "a.one");
    EXPECT_EQ(calls[0].second, std::nullopt);
    // The choice was reported but no new overrides arrived, so Grant is still checked and the next
    // click on it adds no second call.
    EXPECT_TRUE(row->findChild<QAbstractButton*>("segmentGrant")->isChecked());
    row->findChild<QAbstractButton*>("segmentGrant")->click();
    EXPECT_EQ(calls.size(), 1) << "choosing the shown state is no change";

    grid.setOverrides({{"a.one", "REVOKE"}});
    // Waits until exactly one row has this name, then looks it up again, because the earlier
    // pointer may not belong to the row now shown.
    ASSERT_TRUE(Testing::waitUntil([&] { return grid.findChildren<QWidget*>("accessRow:a.one").size() == 1; }));
    row = grid.findChild<QWidget*>("accessRow:a.one");
    EXPECT_TRUE(row->findChild<QAbstractButton*>("segmentRevoke")->isChecked());

    auto* disabled = grid.findChild<QWidget*>("accessRow:c.one");
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->findChild<QWidget*>("overridePicker")->isEnabled());
    EXPECT_NE(disabled->findChild<QWidget*>("globallyDisabledBadge"), nullptr);
    EXPECT_EQ(row->findChild<QWidget*>("globallyDisabledBadge"), nullptr);
    // The grid was given no default keys, so a.one is marked as missing from the role's defaults.
    EXPECT_NE(row->findChild<QWidget*>("defaultMissing"), nullptr);
}
