/*
 * Describes the metric snapshot record to the object store, one stored name for each listed
 * member.
 */
#include "Corvak/Persistence/AlgorithmRunMetricSnapshot.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& AlgorithmRunMetricSnapshot::storeEntity() {
    // Initialised once and kept for the life of the program, as callers receive a reference to it.
    // Only the run ID, shared by the metrics of one run, is indexed.
    static const auto entity = ObjectStore::Entity<AlgorithmRunMetricSnapshot>("AlgorithmRunMetricSnapshot")
        .field("id", &AlgorithmRunMetricSnapshot::id)
        .field("runID", &AlgorithmRunMetricSnapshot::runID, ObjectStore::indexed)
        .field("capturedAt", &AlgorithmRunMetricSnapshot::capturedAt)
        .field("key", &AlgorithmRunMetricSnapshot::key)
        .field("label", &AlgorithmRunMetricSnapshot::label)
        .field("value", &AlgorithmRunMetricSnapshot::value)
        .field("unit", &AlgorithmRunMetricSnapshot::unit)
        .field("sortOrder", &AlgorithmRunMetricSnapshot::sortOrder);
    return entity;
}

} // namespace Corvak
