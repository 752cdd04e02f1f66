#include "Corvak/Persistence/ProjectItem.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& ProjectItem::storeEntity() {
    static const auto entity = ObjectStore::Entity<ProjectItem>("ProjectItem")
        .field("id", &ProjectItem::id)
        .field("name", &ProjectItem::name)
        .field("projectDescription", &ProjectItem::projectDescription)
        .field("status", &ProjectItem::status)
        .field("priority", &ProjectItem::priority)
        .field("startDate", &ProjectItem::startDate)
        .field("endDate", &ProjectItem::endDate)
        .field("progress", &ProjectItem::progress)
        .field("colorHex", &ProjectItem::colorHex)
        .field("tags", &ProjectItem::tags)
        .field("createdAt", &ProjectItem::createdAt)
        .field("updatedAt", &ProjectItem::updatedAt);
    return entity;
}

} // namespace Corvak
