// What the user management screen's list pane shows, as plain values and
// functions: the host's roles and organizations in the form the screen uses,
// the search index of the users, the filters and their chips, which state the
// pane is in and the status text.
//
// Search folds case and diacritics on both sides (NFD, combining marks
// dropped, case folded) and matches a substring of the display name, the
// e-mail or the username; the query is not trimmed, so spaces count. The
// role filter compares the raw role text exactly; the organization filter
// never keeps a user without one. The index folds each user's texts once per
// list, so a keystroke costs one folded query and a pass of substring tests.
#pragma once

#include "SettingsKit/Parts/SearchFolding.h"

#include "SettingsKit/UserManagement/UserManagementRecords.h"

#include <QColor>
#include <QCollator>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>
#include <vector>

namespace SettingsKit {

struct UserRoleOption {
    QString key;
    QString displayName;
    QString symbolName;
    QColor color;
    bool operator==(const UserRoleOption&) const = default;
};

// The host's roles in menu order, the role of a user whose text names none,
// and the roles the signed-in user may give (every role when the host does
// not say). All roles are shown and filtered by; only those given may be
// chosen.
struct RoleCatalogue {
    std::vector<UserRoleOption> roles;
    QString defaultKey;
    std::optional<QStringList> grantableKeys;

    const UserRoleOption* find(const QString& key) const;
    // The role named exactly by the text, otherwise the default role.
    const UserRoleOption& resolve(const QString& systemRole) const;
    bool isGrantable(const QString& key) const;
};

template <RoleDisplayable Role>
RoleCatalogue roleCatalogue(std::optional<QList<Role>> grantable = std::nullopt) {
    RoleCatalogue catalogue;
    for (const auto role : Coding::allCases<Role>()) {
        catalogue.roles.push_back({key(role), displayName(role), symbolName(role), color(role)});
    }
    catalogue.defaultKey = key(defaultRole(Role{}));
    if (grantable) {
        catalogue.grantableKeys.emplace();
        for (const auto role : *grantable) {
            catalogue.grantableKeys->append(key(role));
        }
    }
    return catalogue;
}

// One entry of a role menu or picker. A menu offers the grantable entries
// that are not current; a picker shows the current one selected and lets the
// grantable ones be picked.
struct RoleChoice {
    UserRoleOption role;
    // False only for a current role the signed-in user may not give, listed
    // so the control shows what the user has.
    bool grantable = true;
    bool current = false;
    bool operator==(const RoleChoice&) const = default;
};

// The entries of a role control, in menu order: the roles the signed-in user
// may give, and the user's current role (resolved as the list shows it)
// wherever it stands. Without a current role (a user being created) only the
// roles that may be given, all selectable.
std::vector<RoleChoice> roleChoices(const RoleCatalogue& roles, const std::optional<QString>& currentSystemRole);

struct OrganizationOption {
    QUuid id;
    QString name;
    bool operator==(const OrganizationOption&) const = default;
};

template <OrganizationLookup Organization>
std::vector<OrganizationOption> organizationOptions(const std::vector<Organization>& organizations) {
    std::vector<OrganizationOption> options;
    for (const auto& organization : organizations) {
        options.push_back({organization.id, organization.name});
    }
    return options;
}


// The first user-perceived character of the name, upper-cased; empty for none.
QString userInitial(const QString& displayName);

// The organization's name, or nothing when the user has none or it is not
// listed.
std::optional<QString> organizationName(const UserProfileRow& user, const std::vector<OrganizationOption>& organizations);

struct UserListFilter {
    QString searchText;
    std::optional<QString> roleKey;
    std::optional<QUuid> organizationId;

    bool hasActiveFilters() const { return roleKey || organizationId || !searchText.isEmpty(); }
    bool operator==(const UserListFilter&) const = default;
};

class UserSearchIndex {
public:
    UserSearchIndex() = default;
    explicit UserSearchIndex(const std::vector<UserProfileRow>& users);

    // Positions in `users` (the list the index was built from) of the users
    // that pass, in list order.
    std::vector<std::size_t> filter(const std::vector<UserProfileRow>& users, const UserListFilter& filter) const;

private:
    struct Entry {
        QString name;
        QString email;
        QString username;
    };
    std::vector<Entry> m_entries;
};

enum class UserListContent { loading, error, list, noUsers, noMatches };

UserListContent userListContent(bool isLoading, const std::optional<QString>& errorMessage, std::size_t filteredCount,
                                bool hasActiveFilters);

// "3 of 10" with filters, "10 users" without; numbers in the user's locale.
QString userCountText(std::size_t filteredCount, std::size_t totalCount, bool hasActiveFilters);

struct FilterChip {
    enum class Kind { role, organization, search };
    Kind kind;
    QString label;
    QString symbolName;
    bool operator==(const FilterChip&) const = default;
};

// Role, organization and search chips, in that order, for the filters set.
std::vector<FilterChip> filterChips(const UserListFilter& filter, const RoleCatalogue& roles,
                                    const std::vector<OrganizationOption>& organizations);

// Names in the user's collation order (for menus the screen sorts itself).
void sortByName(std::vector<OrganizationOption>& organizations, const QCollator& collator);

} // namespace SettingsKit
