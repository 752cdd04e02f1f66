// The administrator's user screens as surfaces of the Settings window's
// developer page, on the session's back-end client: User Roles (the role
// flags of every profile) and Page Management (pages switched off for
// everyone). Until the admin dashboard opens them, this is where they are
// reached. The back end decides what the signed-in user may read and change;
// the screens show its refusals. Main thread.
#pragma once

#include <QPointer>
#include <QUuid>

#include <functional>
#include <optional>

namespace Backend {
class BackendClient;
}

namespace Corvak {

// `actor` gives the signed-in user's id at the moment of a write.
void installAdminUserSurfaces(Backend::BackendClient& client, std::function<std::optional<QUuid>()> actor);

} // namespace Corvak
