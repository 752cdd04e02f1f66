/*
 * Describes the artifact record to the object store by pairing each stored name with the member
 * that holds its value.
 */
#include "Corvak/Persistence/AlgorithmArtifactRecord.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& AlgorithmArtifactRecord::storeEntity() {
    // Built once, on the first call; being static, it outlives the returned reference. The run ID
    // is indexed because it ties artifacts to their run.
    static const auto entity = ObjectStore::Entity<AlgorithmArtifactRecord>("AlgorithmArtifactRecord")
        .field("id", &AlgorithmArtifactRecord::id)
        .field("runID", &AlgorithmArtifactRecord::runID, ObjectStore::indexed)
        .field("createdAt", &AlgorithmArtifactRecord::createdAt)
        .field("artifactKindRaw", &AlgorithmArtifactRecord::artifactKindRaw)
        .field("displayName", &AlgorithmArtifactRecord::displayName)
        .field("relativePath", &AlgorithmArtifactRecord::relativePath)
        .field("sizeBytes", &AlgorithmArtifactRecord::sizeBytes);
    return entity;
}

} // namespace Corvak
