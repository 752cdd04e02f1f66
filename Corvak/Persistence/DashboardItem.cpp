#include "Corvak/Persistence/DashboardItem.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& DashboardItem::storeEntity() {
    static const auto entity = ObjectStore::Entity<DashboardItem>("DashboardItem")
        .field("id", &DashboardItem::id)
        .field("title", &DashboardItem::title)
        .field("subtitle", &DashboardItem::subtitle)
        .field("icon", &DashboardItem::icon)
        .field("colorHex", &DashboardItem::colorHex)
        .field("status", &DashboardItem::status)
        .field("isFavorite", &DashboardItem::isFavorite)
        .field("lastUpdated", &DashboardItem::lastUpdated)
        .field("sortOrder", &DashboardItem::sortOrder);
    return entity;
}

} // namespace Corvak
