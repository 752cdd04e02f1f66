/*
 * Maps each sort order of the user list to its translated title and to the name of its icon.
 */
#include "PeloxAdminKit/Users/AdminUserList.h"

#include <QObject>

namespace PeloxAdminKit::AdminUserSortOrders {

QString title(AdminUserSortOrder order) {
    switch (order) {
    case AdminUserSortOrder::recent: return QObject::tr("Most Recent");
    case AdminUserSortOrder::alphabetical: return QObject::tr("Alphabetical");
    case AdminUserSortOrder::role: return QObject::tr("By Role");
    }
    // Reached only by a value outside the enumerators, which gets an empty title. A new order
    // needs a case in both switches.
    return {};
}

QString symbol(AdminUserSortOrder order) {
    switch (order) {
    case AdminUserSortOrder::recent: return QStringLiteral("clock");
    case AdminUserSortOrder::alphabetical: return QStringLiteral("textformat");
    case AdminUserSortOrder::role: return QStringLiteral("person.2");
    }
    return {};
}

} // namespace PeloxAdminKit::AdminUserSortOrders
