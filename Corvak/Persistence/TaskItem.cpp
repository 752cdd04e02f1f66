#include "Corvak/Persistence/TaskItem.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& TaskItem::storeEntity() {
    static const auto entity = ObjectStore::Entity<TaskItem>("TaskItem")
        .field("id", &TaskItem::id)
        .field("title", &TaskItem::title)
        .field("taskDescription", &TaskItem::taskDescription)
        .field("status", &TaskItem::status)
        .field("priority", &TaskItem::priority)
        .field("dueDate", &TaskItem::dueDate)
        .field("completedDate", &TaskItem::completedDate)
        .field("estimatedHours", &TaskItem::estimatedHours)
        .field("actualHours", &TaskItem::actualHours)
        .field("tags", &TaskItem::tags)
        .field("projectId", &TaskItem::projectId)
        .field("createdAt", &TaskItem::createdAt)
        .field("updatedAt", &TaskItem::updatedAt);
    return entity;
}

} // namespace Corvak
