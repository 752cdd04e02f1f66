// What the user roles screen and its rows show, as plain values and
// functions: the chips of the filter bar with their counts and colours, the
// search and sort of the list, the empty state, the row's icons and badges and
// the texts of the confirmation that precedes a role change.
//
// The list is sorted once per load (by display name, else username, compared
// by Unicode scalar values after NFC normalisation, stable) and its search
// texts are lower-cased once per load, so a keystroke costs one lower-cased
// query and a pass of substring tests over the loaded rows.
#pragma once

#include "PeloxAdminKit/Users/UserRoleModel.h"

#include <QColor>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace PeloxAdminKit {

// All Users, then one chip per offered role, in the configuration's order.
QList<UserRoleFilter> availableFilters(const UserRoleConfiguration& configuration);
// Holders of the filter's flag among all loaded users (search and the
// selected chip do not change it).
int userCount(const std::vector<UserRoleItem>& users, UserRoleFilter filter);

// The colours of a chip. A selected chip is filled with its filter's colour;
// its title and symbol take white or near-black, whichever reads better on
// that fill, and its count sits on a white capsule in a darker shade of the
// fill, so the number stays readable on every filter colour.
struct UserRoleChipColors {
    QColor fill;
    QColor content;
    QColor countFill;
    QColor countText;
};
UserRoleChipColors chipColors(const QColor& filterColor, bool selected, const QColor& primaryText,
                              const QColor& secondaryBackground);
// WCAG contrast ratio of two opaque colours (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);

class UserRoleSearchIndex {
public:
    UserRoleSearchIndex() = default;
    explicit UserRoleSearchIndex(const std::vector<UserRoleItem>& users);

    // Positions in the list the index was built from, sorted by name, of the
    // users who match the search (not trimmed; any of username, display name
    // or id text contains it, ignoring case) and pass the filter.
    std::vector<std::size_t> filter(const std::vector<UserRoleItem>& users, const QString& searchText,
                                    UserRoleFilter filter) const;
    std::size_t size() const { return m_sorted.size(); }

private:
    struct Entry {
        QString username;
        QString displayName;
        QString id;
    };
    std::vector<Entry> m_entries;
    std::vector<std::size_t> m_sorted;
};

struct UserRoleEmptyState {
    QString title;
    QString message;
};
UserRoleEmptyState emptyState(const QString& searchText);

// The row's symbols, one per flag that is set: crown, shield, person badge,
// megaphone.
struct UserRoleMark {
    QString text;
    QColor color;
    bool operator==(const UserRoleMark&) const = default;
};
QList<UserRoleType> roleIconOrder(const UserRoleItem& user);
// "Super", "Admin", "Mod", "Advertiser" for the flags that are set.
QList<UserRoleMark> roleBadges(const UserRoleItem& user);
// The first 8 characters of the upper-case id text and "...".
QString shortId(const QUuid& id);
// The first character of the username (else of the shown name), upper-cased.
QString userRoleInitial(const UserRoleItem& user);

struct RoleChangeConfirmation {
    QString title;
    QString confirmTitle;
    QString message;
    bool destructive = false;
};
// For the pending role and whether the user holds it now.
RoleChangeConfirmation confirmationFor(std::optional<UserRoleType> pending, bool isOn, const UserRoleItem& user);

} // namespace PeloxAdminKit
