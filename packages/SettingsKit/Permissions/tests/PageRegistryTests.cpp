/*
 * Exercises a PageRegistry whose items carry a Permission and a QString destination. Items made by
 * item() go in through the registering calls, and the tests read back their order, their sections
 * and the subset a set of permissions lets through. Changes are observed through the registry's
 * notifier, whose signal a lambda counts.
 */
#include "PermissionTestSupport.h"

#include "SettingsKit/Permissions/PageRegistry.h"

#include <gtest/gtest.h>

namespace {

using namespace SettingsKitTests;
using Registry = SettingsKit::PageRegistry<Permission, QString>;
using Item = Registry::Item;

Item item(const char* id, const char* title, int order, Permission permission,
          std::optional<QString> section = std::nullopt) {
    return Item{QString::fromLatin1(id), QString::fromLatin1(title), QStringLiteral("doc"), std::move(section), order,
                permission, QStringLiteral("dest-") + QString::fromLatin1(id)};
}

QStringList ids(const std::vector<Item>& items) {
    QStringList list;
    for (const auto& i : items) {
        list << i.id;
    }
    return list;
}

TEST(PageRegistry, SortsByOrderThenTitleByCodePointsAndReplacesById) {
    Registry registry;
    int changes = 0;
    QObject::connect(&registry.notifier(), &SettingsKit::PageRegistryNotifier::changed, [&] { ++changes; });
    registry.registerItems({item("b", "beta", 2, Permission::viewDashboard), item("a", "Zulu", 2, Permission::viewDashboard),
                            item("c", "alpha", 1, Permission::editPages)});
    // Item c leads with order 1. The tie at order 2 is settled by title in code point order:
    // "Zulu" precedes "beta" because Z (U+005A) is below b (U+0062), where a case-insensitive sort
    // would swap them.
    EXPECT_EQ(ids(registry.items()), (QStringList{"c", "a", "b"}));
    // Three new items give nine signals in total, so a listener must expect several signals for
    // one registerItems call.
    EXPECT_EQ(changes, 9);
    registry.registerItem(item("c", "gamma", 3, Permission::editPages));
    EXPECT_EQ(ids(registry.items()), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(registry.items().size(), 3u);

    registry.unregister(QStringLiteral("missing"));
    EXPECT_EQ(registry.items().size(), 3u);
    const auto kept = registry.items();
    // Counting restarts here, because setting the very items already held must stay silent.
    changes = 0;
    registry.setItems(kept);
    EXPECT_EQ(changes, 0);
    registry.removeAll();
    EXPECT_TRUE(registry.items().empty());
}

TEST(PageRegistry, SectionsFollowTheFirstEntryOfEachGroup) {
    Registry registry;
    registry.registerItems({item("1", "One", 1, Permission::viewDashboard, QStringLiteral("Tools")),
                            item("2", "Two", 2, Permission::viewDashboard),
                            item("3", "Three", 3, Permission::manageUsers, QStringLiteral("Admin")),
                            item("4", "Four", 4, Permission::viewDashboard, QStringLiteral("Tools")),
                            item("5", "Five", 5, Permission::editPages, QString())});
    // Leaving out manageUsers hides item 3, and with it the whole "Admin" section.
    const std::set<Permission> allowed{Permission::viewDashboard, Permission::editPages};
    const auto sections = registry.sections(allowed);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].section, QStringLiteral("Tools"));
    EXPECT_EQ(ids(sections[0].items), (QStringList{"1", "4"}));
    // Item 2 has no section and item 5 an empty one; they share the unnamed group, placed second
    // because item 2 follows item 1.
    EXPECT_EQ(sections[1].section, QString());
    EXPECT_EQ(ids(sections[1].items), (QStringList{"2", "5"}));
    EXPECT_TRUE(registry.sections(std::set<Permission>{}).empty());
    EXPECT_EQ(ids(registry.visibleItems(QSet<QString>{QStringLiteral("admin.manage_users")})), QStringList{"3"});
    // Keys are collected from the full registry without a filter, and the three dashboard items
    // contribute one key.
    EXPECT_EQ(registry.requiredPermissionKeys(),
              (QSet<QString>{"view.dashboard", "admin.manage_users", "pages.edit"}));
}

} // namespace
