#include "Corvak/Persistence/DeveloperChatSessionRecord.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& DeveloperChatSessionRecord::storeEntity() {
    static const auto entity = ObjectStore::Entity<DeveloperChatSessionRecord>("DeveloperChatSessionRecord")
        .field("id", &DeveloperChatSessionRecord::id)
        .field("createdAt", &DeveloperChatSessionRecord::createdAt)
        .field("updatedAt", &DeveloperChatSessionRecord::updatedAt)
        .field("title", &DeveloperChatSessionRecord::title)
        .field("relatedRunID", &DeveloperChatSessionRecord::relatedRunID)
        .field("transcriptPath", &DeveloperChatSessionRecord::transcriptPath)
        .field("lastPromptPreview", &DeveloperChatSessionRecord::lastPromptPreview);
    return entity;
}

} // namespace Corvak
