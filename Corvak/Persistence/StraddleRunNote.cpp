#include "Corvak/Persistence/StraddleRunNote.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& StraddleRunNote::storeEntity() {
    static const auto entity = ObjectStore::Entity<StraddleRunNote>("StraddleRunNote")
        .field("id", &StraddleRunNote::id)
        .field("runID", &StraddleRunNote::runID)
        .field("label", &StraddleRunNote::label)
        .field("notes", &StraddleRunNote::notes);
    return entity;
}

} // namespace Corvak
