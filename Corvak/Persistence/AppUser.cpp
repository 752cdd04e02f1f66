/*
 * Describes AppUser to the object store, pairing a stored field name with each of its data
 * members.
 */
#include "Corvak/Persistence/AppUser.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& AppUser::storeEntity() {
    // Built once on the first call; later calls return a reference to the same object.
    static const auto entity = ObjectStore::Entity<AppUser>("AppUser")
        .field("id", &AppUser::id)
        .field("email", &AppUser::email)
        .field("displayName", &AppUser::displayName)
        .field("firstName", &AppUser::firstName)
        .field("lastName", &AppUser::lastName)
        .field("avatarURLString", &AppUser::avatarURLString)
        .field("createdAt", &AppUser::createdAt)
        .field("lastActiveAt", &AppUser::lastActiveAt);
    return entity;
}

} // namespace Corvak
