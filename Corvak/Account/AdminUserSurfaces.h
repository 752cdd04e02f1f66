// The administrator's user screens as surfaces of the Settings window's
// developer page, on the session's back-end client: User Roles (the role
// flags of every profile) and Page Management (pages switched off for
// everyone). Until the admin dashboard opens them, this is where they are
// reached.
//
// F12 shows the developer page to anyone, so the two surfaces are listed only
// while the admin console is granted: the back end's own answer that the
// signed-in user is a super administrator (AdminConsoleAccess). They join
// the list when that answer turns to "yes" and leave it when it turns to
// "no" (another user, sign-out, a failed check) or the client goes away,
// and a window already open for either is closed and deleted then, as the
// console's own window is.
// The back end still decides every read and write; the screens show its
// refusals. Main thread.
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
