// A list of navigation entries a host fills with the pages it offers; a
// sidebar shows, for the signed-in user, the entries whose required
// permission the user holds, grouped by section. Entries are kept sorted by
// order, then by title (compared by code points, so upper case sorts before
// lower case); registering an id again replaces its entry. Every change
// emits changed() on the registry's notifier. Main thread.
#pragma once

#include "SettingsKit/Permissions/RolePermissionModel.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace SettingsKit {

template <PermissionRepresentable Permission, typename Destination>
struct NavigationItemDescriptor {
    QString id;
    QString title;
    QString systemImage;
    std::optional<QString> section;
    int order = 0;
    Permission requiredPermission{};
    Destination destination{};

    bool operator==(const NavigationItemDescriptor&) const = default;
};

// The signal side of a page registry (a template cannot declare signals).
class PageRegistryNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void changed();
};

template <PermissionRepresentable Permission, typename Destination>
class PageRegistry {
public:
    using Item = NavigationItemDescriptor<Permission, Destination>;
    struct Section {
        QString section;
        std::vector<Item> items;
        bool operator==(const Section&) const = default;
    };

    const std::vector<Item>& items() const { return m_items; }
    // Stores the list as given (not sorted); notifies only when it differs.
    void setItems(std::vector<Item> items) {
        if (items == m_items) {
            return;
        }
        m_items = std::move(items);
        emit m_notifier.changed();
    }
    PageRegistryNotifier& notifier() { return m_notifier; }

    void registerItem(Item item) {
        std::erase_if(m_items, [&](const Item& existing) { return existing.id == item.id; });
        emit m_notifier.changed();
        m_items.push_back(std::move(item));
        emit m_notifier.changed();
        std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
            if (a.order != b.order) {
                return a.order < b.order;
            }
            return codePointsLess(a.title, b.title);
        });
        emit m_notifier.changed();
    }
    void registerItems(const std::vector<Item>& items) {
        for (const auto& item : items) {
            registerItem(item);
        }
    }
    void unregister(const QString& id) {
        std::erase_if(m_items, [&](const Item& existing) { return existing.id == id; });
        emit m_notifier.changed();
    }
    void removeAll() {
        m_items.clear();
        emit m_notifier.changed();
    }

    std::vector<Item> visibleItems(const std::set<Permission>& allowed) const {
        std::vector<Item> visible;
        for (const auto& item : m_items) {
            if (allowed.contains(item.requiredPermission)) {
                visible.push_back(item);
            }
        }
        return visible;
    }
    // The same, for a service that holds permission keys.
    std::vector<Item> visibleItems(const QSet<QString>& allowedKeys) const {
        std::vector<Item> visible;
        for (const auto& item : m_items) {
            if (allowedKeys.contains(key(item.requiredPermission))) {
                visible.push_back(item);
            }
        }
        return visible;
    }

    template <typename Allowed>
    std::vector<Section> sections(const Allowed& allowed) const {
        std::vector<Section> groups;
        for (auto& item : visibleItems(allowed)) {
            const QString name = item.section.value_or(QString());
            auto group = std::find_if(groups.begin(), groups.end(), [&](const Section& s) { return s.section == name; });
            if (group == groups.end()) {
                groups.push_back(Section{name, {}});
                group = std::prev(groups.end());
            }
            group->items.push_back(std::move(item));
        }
        return groups;
    }

    QSet<QString> requiredPermissionKeys() const {
        QSet<QString> keys;
        for (const auto& item : m_items) {
            keys.insert(key(item.requiredPermission));
        }
        return keys;
    }

private:
    static bool codePointsLess(const QString& a, const QString& b) {
        const auto left = a.toUcs4();
        const auto right = b.toUcs4();
        return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
    }

    std::vector<Item> m_items;
    PageRegistryNotifier m_notifier;
};

} // namespace SettingsKit
