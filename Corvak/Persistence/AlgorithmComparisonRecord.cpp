/*
 * Describes the comparison record to the object store, binding names to members so that the store
 * can read and write them.
 */
#include "Corvak/Persistence/AlgorithmComparisonRecord.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& AlgorithmComparisonRecord::storeEntity() {
    // The static object is built on the first call and shared by later ones, so the returned
    // reference stays valid. Optional members are registered just like the required ones, and
    // neither run ID is indexed here.
    static const auto entity = ObjectStore::Entity<AlgorithmComparisonRecord>("AlgorithmComparisonRecord")
        .field("id", &AlgorithmComparisonRecord::id)
        .field("createdAt", &AlgorithmComparisonRecord::createdAt)
        .field("updatedAt", &AlgorithmComparisonRecord::updatedAt)
        .field("title", &AlgorithmComparisonRecord::title)
        .field("baselineRunID", &AlgorithmComparisonRecord::baselineRunID)
        .field("candidateRunID", &AlgorithmComparisonRecord::candidateRunID)
        .field("artifactDirectoryPath", &AlgorithmComparisonRecord::artifactDirectoryPath)
        .field("comparisonData", &AlgorithmComparisonRecord::comparisonData)
        .field("reportMarkdownPath", &AlgorithmComparisonRecord::reportMarkdownPath)
        .field("reportPDFPath", &AlgorithmComparisonRecord::reportPDFPath);
    return entity;
}

} // namespace Corvak
