#include "SettingsKit/UserManagement/UserListState.h"

#include <QLocale>
#include <QObject>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace SettingsKit {

const UserRoleOption* RoleCatalogue::find(const QString& key) const {
    const auto found = std::find_if(roles.begin(), roles.end(), [&](const UserRoleOption& role) { return role.key == key; });
    return found == roles.end() ? nullptr : &*found;
}

const UserRoleOption& RoleCatalogue::resolve(const QString& systemRole) const {
    if (const auto* role = find(systemRole)) {
        return *role;
    }
    if (const auto* fallback = find(defaultKey)) {
        return *fallback;
    }
    static const UserRoleOption none;
    return roles.empty() ? none : roles.front();
}

bool RoleCatalogue::isGrantable(const QString& key) const {
    return find(key) && (!grantableKeys || grantableKeys->contains(key));
}

std::vector<RoleChoice> roleChoices(const RoleCatalogue& roles, const std::optional<QString>& currentSystemRole) {
    std::vector<RoleChoice> choices;
    const QString current = currentSystemRole ? roles.resolve(*currentSystemRole).key : QString();
    for (const auto& role : roles.roles) {
        const bool isCurrent = currentSystemRole && role.key == current;
        if (roles.isGrantable(role.key) || isCurrent) {
            choices.push_back({role, roles.isGrantable(role.key), isCurrent});
        }
    }
    return choices;
}

QString userInitial(const QString& displayName) {
    if (displayName.isEmpty()) {
        return {};
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, displayName);
    const auto end = finder.toNextBoundary();
    return displayName.left(end > 0 ? end : 1).toUpper();
}

std::optional<QString> organizationName(const UserProfileRow& user, const std::vector<OrganizationOption>& organizations) {
    if (!user.organizationId) {
        return std::nullopt;
    }
    const auto found = std::find_if(organizations.begin(), organizations.end(),
                                    [&](const OrganizationOption& option) { return option.id == *user.organizationId; });
    return found == organizations.end() ? std::nullopt : std::optional(found->name);
}

UserSearchIndex::UserSearchIndex(const std::vector<UserProfileRow>& users) {
    m_entries.reserve(users.size());
    for (const auto& user : users) {
        m_entries.push_back({foldedForSearch(user.displayName()), foldedForSearch(user.email.value_or(QString())),
                             foldedForSearch(user.username)});
    }
}

std::vector<std::size_t> UserSearchIndex::filter(const std::vector<UserProfileRow>& users,
                                                 const UserListFilter& filter) const {
    const QString query = foldedForSearch(filter.searchText);
    std::vector<std::size_t> kept;
    kept.reserve(users.size());
    const bool indexed = m_entries.size() == users.size();
    for (std::size_t i = 0; i < users.size(); ++i) {
        const auto& user = users[i];
        if (!query.isEmpty()) {
            bool found = false;
            if (indexed) {
                const auto& entry = m_entries[i];
                found = entry.name.contains(query) || (user.email && entry.email.contains(query)) ||
                        entry.username.contains(query);
            } else {
                found = foldedForSearch(user.displayName()).contains(query) ||
                        (user.email && foldedForSearch(*user.email).contains(query)) ||
                        foldedForSearch(user.username).contains(query);
            }
            if (!found) {
                continue;
            }
        }
        if (filter.roleKey && user.systemRole != *filter.roleKey) {
            continue;
        }
        if (filter.organizationId && user.organizationId != filter.organizationId) {
            continue;
        }
        kept.push_back(i);
    }
    return kept;
}

UserListContent userListContent(bool isLoading, const std::optional<QString>& errorMessage, std::size_t filteredCount,
                                bool hasActiveFilters) {
    if (isLoading) {
        return UserListContent::loading;
    }
    if (errorMessage) {
        return UserListContent::error;
    }
    if (filteredCount > 0) {
        return UserListContent::list;
    }
    return hasActiveFilters ? UserListContent::noMatches : UserListContent::noUsers;
}

QString userCountText(std::size_t filteredCount, std::size_t totalCount, bool hasActiveFilters) {
    const QLocale locale;
    if (hasActiveFilters) {
        return QObject::tr("%1 of %2").arg(locale.toString(static_cast<qulonglong>(filteredCount)),
                                           locale.toString(static_cast<qulonglong>(totalCount)));
    }
    return QObject::tr("%1 users").arg(locale.toString(static_cast<qulonglong>(totalCount)));
}

std::vector<FilterChip> filterChips(const UserListFilter& filter, const RoleCatalogue& roles,
                                    const std::vector<OrganizationOption>& organizations) {
    std::vector<FilterChip> chips;
    if (filter.roleKey) {
        const auto* role = roles.find(*filter.roleKey);
        chips.push_back({FilterChip::Kind::role, role ? role->displayName : *filter.roleKey, QStringLiteral("person.3")});
    }
    if (filter.organizationId) {
        const auto found = std::find_if(organizations.begin(), organizations.end(),
                                        [&](const OrganizationOption& option) { return option.id == *filter.organizationId; });
        chips.push_back({FilterChip::Kind::organization, found == organizations.end() ? QString() : found->name,
                         QStringLiteral("building.2")});
    }
    if (!filter.searchText.isEmpty()) {
        chips.push_back({FilterChip::Kind::search, QStringLiteral("“") + filter.searchText + QStringLiteral("”"),
                         QStringLiteral("magnifyingglass")});
    }
    return chips;
}

void sortByName(std::vector<OrganizationOption>& organizations, const QCollator& collator) {
    std::stable_sort(organizations.begin(), organizations.end(),
                     [&](const OrganizationOption& a, const OrganizationOption& b) { return collator.compare(a.name, b.name) < 0; });
}

} // namespace SettingsKit
