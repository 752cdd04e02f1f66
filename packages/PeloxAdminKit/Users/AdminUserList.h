// What the admin panel's user list shows, as plain functions over the panel's
// user records (any type with the fields id, email, username (optional),
// role, createdAt, isActive and isSuperAdmin; the role's raw value comes from
// the caller): the shown name and initial, the search, the role filter, the
// three sort orders and the chip counts.
//
// Rules: a non-empty search (as typed, case-folded, not trimmed) matches the
// e-mail or the username and then the role chip is not applied; sorts are
// stable with one key each: newest first, the name by Unicode scalar values
// (upper case before lower case), the role's raw value; counts always count
// every user. Plain values; any thread.
#pragma once

#include <QString>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <vector>

namespace PeloxAdminKit {

enum class AdminUserSortOrder { recent, alphabetical, role };

namespace AdminUserSortOrders {
// "Most Recent", "Alphabetical", "By Role".
QString title(AdminUserSortOrder order);
// "clock", "textformat", "person.2".
QString symbol(AdminUserSortOrder order);
} // namespace AdminUserSortOrders

// The username when the user has one (even an empty one), else the e-mail.
template <typename User>
QString adminUserName(const User& user) {
    return user.username ? *user.username : user.email;
}

template <typename User>
QString adminUserInitial(const User& user) {
    const QString name = adminUserName(user);
    if (name.isEmpty()) {
        return {};
    }
    return name.left(name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1).toUpper();
}

template <typename User, typename Role, typename RoleKey>
std::vector<std::size_t> filteredAdminUsers(const std::vector<User>& users, const QString& searchText,
                                            const std::optional<Role>& selectedRole, AdminUserSortOrder order,
                                            RoleKey roleKey) {
    std::vector<std::size_t> kept;
    const QString query = searchText.toLower();
    for (std::size_t i = 0; i < users.size(); ++i) {
        const auto& user = users[i];
        if (!query.isEmpty()) {
            if (user.email.toLower().contains(query) || (user.username && user.username->toLower().contains(query))) {
                kept.push_back(i);
            }
        } else if (!selectedRole || user.role == *selectedRole) {
            kept.push_back(i);
        }
    }
    switch (order) {
    case AdminUserSortOrder::recent:
        std::stable_sort(kept.begin(), kept.end(),
                         [&](std::size_t a, std::size_t b) { return users[a].createdAt > users[b].createdAt; });
        break;
    case AdminUserSortOrder::alphabetical:
        std::stable_sort(kept.begin(), kept.end(), [&](std::size_t a, std::size_t b) {
            return adminUserName(users[a]).toStdU32String() < adminUserName(users[b]).toStdU32String();
        });
        break;
    case AdminUserSortOrder::role:
        std::stable_sort(kept.begin(), kept.end(), [&](std::size_t a, std::size_t b) {
            return roleKey(users[a].role).toStdU32String() < roleKey(users[b].role).toStdU32String();
        });
        break;
    }
    return kept;
}

// Users with that role (none counts everyone), whatever the search or chip.
template <typename User, typename Role>
int adminUserCount(const std::vector<User>& users, const std::optional<Role>& role) {
    return static_cast<int>(std::count_if(users.begin(), users.end(),
                                          [&](const User& user) { return !role || user.role == *role; }));
}

} // namespace PeloxAdminKit
