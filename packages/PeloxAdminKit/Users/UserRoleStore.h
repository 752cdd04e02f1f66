// The two back-end calls of role management, straight on the profile table:
// reading every profile with the configuration's select list (one plain GET,
// no filter, order, limit or count) and writing one role flag of one profile
// (a PATCH of that column alone, filtered on the upper-case id, asking for the
// row back; an answer without a row is a failure, since nothing changed). A
// failure arrives as the sentence to show.
//
// Whether the signed-in user may read or change these rows is for the back
// end to decide; its refusal comes back as the error.
#pragma once

#include "PeloxAdminKit/Users/UserRoleModel.h"

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <vector>

namespace Backend {
class BackendClient;
}

namespace PeloxAdminKit {

QCoro::Task<tl::expected<std::vector<UserRoleItem>, QString>> fetchUserRoleItems(Backend::BackendClient& client,
                                                                                UserRoleConfiguration configuration);

QCoro::Task<tl::expected<void, QString>> setUserRoleFlag(Backend::BackendClient& client,
                                                         UserRoleConfiguration configuration, QUuid userId,
                                                         UserRoleType role, bool value);

} // namespace PeloxAdminKit
