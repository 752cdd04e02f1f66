/*
 * Turns loaded user rows and a role configuration into what a list of them shows: filter chips
 * with counts and colours, the rows a search keeps, role marks and the wording of a role change.
 * UserRoleSearchIndex alone holds state: it is built from one list, then queried with that same
 * list, and walks an order sorted beforehand. Role tests go through UserRoleFilters and
 * UserRoleTypes, so counts, filtered rows and badges agree on who holds a role.
 */
#include "PeloxAdminKit/Users/UserRoleList.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include <QObject>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace PeloxAdminKit {

QList<UserRoleFilter> availableFilters(const UserRoleConfiguration& configuration) {
    QList<UserRoleFilter> filters{UserRoleFilter::all};
    for (const auto role : configuration.availableRoles) {
        filters << UserRoleFilters::forRole(role);
    }
    return filters;
}

int userCount(const std::vector<UserRoleItem>& users, UserRoleFilter filter) {
    return static_cast<int>(std::count_if(users.begin(), users.end(), [filter](const UserRoleItem& user) {
        return UserRoleFilters::admits(filter, user);
    }));
}

namespace {

// Undoes the sRGB curve per channel before weighting, since the ratio is defined on linear light.
// The weights add up to 1, so white gives 1 and black 0.
double userRoleLuminance(const QColor& color) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

} // namespace

// The lighter colour goes on top, so argument order does not matter: white against black gives
// 1.05 / 0.05 = 21. Alpha is ignored.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = userRoleLuminance(a);
    const double lb = userRoleLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

UserRoleChipColors chipColors(const QColor& filterColor, bool selected, const QColor& primaryText,
                              const QColor& secondaryBackground) {
    if (!selected) {
        QColor countFill = filterColor;
        countFill.setAlphaF(0.2);
        return {secondaryBackground, primaryText, countFill, primaryText};
    }
    const QColor white(Qt::white);
    const QColor ink(0x1c, 0x1c, 0x1e);
    // Near a luminance of 0.2 white and ink both reach only about 4.1 : 1, so even the better one
    // can miss the 4.6 tested below.
    QColor content = contrastRatio(filterColor, white) >= contrastRatio(filterColor, ink) ? white : ink;
    // A fill neither ink reads on at 4.5 : 1 is deepened, as little as it takes, under white.
    QColor fill = filterColor;
    if (contrastRatio(fill, content) < 4.6) {
        // Has to change together with the fill, because deepening the fill takes contrast away
        // from ink.
        content = white;
        fill = PeloxComponents::readableFillUnder(filterColor, white, 4.6);
    }
    // Darken the fill until the number reads on the white capsule.
    QColor countText = filterColor;
    // Each step divides the HSV value by 1.25. A white filter colour goes from about 3.8 : 1 on
    // the third step to 5.5 on the fourth and stops there.
    for (int step = 0; step < 12 && contrastRatio(countText, white) < 4.5; ++step) {
        countText = countText.darker(125);
    }
    return {fill, content, white, countText};
}

UserRoleSearchIndex::UserRoleSearchIndex(const std::vector<UserRoleItem>& users) {
    m_entries.reserve(users.size());
    std::vector<std::u32string> keys;
    keys.reserve(users.size());
    for (const auto& user : users) {
        m_entries.push_back({user.username.toLower(), user.displayName ? user.displayName->toLower() : QString(),
                             user.id.toString(QUuid::WithoutBraces).toLower()});
        // Case is kept, unlike in the search texts, so "Zoe" sorts before "adam".
        const QString key = user.displayName.value_or(user.username).normalized(QString::NormalizationForm_C);
        // Comparing QStrings goes by UTF-16 units, which would put characters beyond U+FFFF before
        // those from U+E000 to U+FFFF.
        keys.push_back(key.toStdU32String());
    }
    m_sorted.resize(users.size());
    std::iota(m_sorted.begin(), m_sorted.end(), std::size_t{0});
    std::stable_sort(m_sorted.begin(), m_sorted.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
}

// Flags are read from the list passed in but names from the index, so a flag changed in place
// counts at once, while renamed, added or reordered users need a new index.
std::vector<std::size_t> UserRoleSearchIndex::filter(const std::vector<UserRoleItem>& users, const QString& searchText,
                                                     UserRoleFilter filter) const {
    std::vector<std::size_t> kept;
    const QString query = searchText.toLower();
    const auto held = UserRoleFilters::role(filter);
    for (const std::size_t position : m_sorted) {
        if (position >= users.size()) {
            continue;
        }
        if (held && !UserRoleTypes::flag(users[position], *held)) {
            continue;
        }
        if (!query.isEmpty()) {
            const Entry& entry = m_entries[position];
            if (!entry.username.contains(query) && !entry.displayName.contains(query) && !entry.id.contains(query)) {
                continue;
            }
        }
        kept.push_back(position);
    }
    return kept;
}

// Only the text decides: with a search and a role filter both active, the search wording wins.
UserRoleEmptyState emptyState(const QString& searchText) {
    if (searchText.isEmpty()) {
        return {QObject::tr("No Users Found"), QObject::tr("No users match the selected filter")};
    }
    return {QObject::tr("No Results"), QObject::tr("Try a different search term")};
}

// This fixed order differs from UserRoleTypes::allCases and ignores which roles the configuration
// offers.
QList<UserRoleType> roleIconOrder(const UserRoleItem& user) {
    QList<UserRoleType> order;
    for (const auto role :
         {UserRoleType::superAdmin, UserRoleType::admin, UserRoleType::moderator, UserRoleType::advertiser}) {
        if (UserRoleTypes::flag(user, role)) {
            order << role;
        }
    }
    return order;
}

QList<UserRoleMark> roleBadges(const UserRoleItem& user) {
    QList<UserRoleMark> badges;
    for (const auto role : roleIconOrder(user)) {
        QString text;
        switch (role) {
        case UserRoleType::superAdmin: text = QObject::tr("Super"); break;
        case UserRoleType::admin: text = QObject::tr("Admin"); break;
        case UserRoleType::moderator: text = QObject::tr("Mod"); break;
        case UserRoleType::advertiser: text = QObject::tr("Advertiser"); break;
        }
        badges.push_back({text, UserRoleTypes::color(role)});
    }
    return badges;
}

QString shortId(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper().left(8) + QStringLiteral("...");
}

QString userRoleInitial(const UserRoleItem& user) {
    const QString source = user.username.isEmpty() ? user.shownName() : user.username;
    if (source.isEmpty()) {
        return {};
    }
    // A character beyond U+FFFF takes two UTF-16 units; cutting after the first would leave half a
    // surrogate pair.
    const int length = source.at(0).isHighSurrogate() && source.size() > 1 ? 2 : 1;
    return source.left(length).toUpper();
}

// isOn is the state before the change, so false words a grant and true a removal, which is the
// only destructive case.
RoleChangeConfirmation confirmationFor(std::optional<UserRoleType> pending, bool isOn, const UserRoleItem& user) {
    if (!pending) {
        return {QObject::tr("Confirm Action"), QObject::tr("Confirm"), QString(), false};
    }
    const QString title = UserRoleTypes::displayName(*pending);
    if (!isOn) {
        // Both arguments go into one arg call, so a "%2" inside a handle is not taken for a
        // placeholder.
        return {QObject::tr("Grant %1 Role?").arg(title), QObject::tr("Make %1").arg(title),
                QObject::tr("This will grant %1 %2 access.").arg(user.handle(), title.toLower()), false};
    }
    return {QObject::tr("Remove %1 Role?").arg(title), QObject::tr("Remove %1").arg(title),
            QObject::tr("This will revoke %1 privileges from %2.").arg(title.toLower(), user.handle()), true};
}

} // namespace PeloxAdminKit
