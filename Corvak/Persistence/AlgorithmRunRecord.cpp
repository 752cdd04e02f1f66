/*
 * Describes AlgorithmRunRecord to the object store by pairing a stored field name with a pointer
 * to each of its data members.
 */
#include "Corvak/Persistence/AlgorithmRunRecord.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

// The description is built on the first call, which C++ makes thread-safe for a local static, and
// later calls return the same object, so the reference stays good until the program exits.
const ObjectStore::EntityDescription& AlgorithmRunRecord::storeEntity() {
    // The stored names are plain strings, so renaming a member does not change its stored name. A
    // new member must be listed here too, or the description will not include it.
    static const auto entity = ObjectStore::Entity<AlgorithmRunRecord>("AlgorithmRunRecord")
        .field("id", &AlgorithmRunRecord::id)
        .field("createdAt", &AlgorithmRunRecord::createdAt, ObjectStore::indexed)
        .field("updatedAt", &AlgorithmRunRecord::updatedAt)
        .field("title", &AlgorithmRunRecord::title)
        .field("runKindRaw", &AlgorithmRunRecord::runKindRaw)
        .field("statusRaw", &AlgorithmRunRecord::statusRaw)
        .field("symbol", &AlgorithmRunRecord::symbol)
        .field("startDate", &AlgorithmRunRecord::startDate)
        .field("endDate", &AlgorithmRunRecord::endDate)
        .field("commandLine", &AlgorithmRunRecord::commandLine)
        .field("workingDirectoryPath", &AlgorithmRunRecord::workingDirectoryPath)
        .field("artifactDirectoryPath", &AlgorithmRunRecord::artifactDirectoryPath)
        .field("stdoutLogPath", &AlgorithmRunRecord::stdoutLogPath)
        .field("stderrLogPath", &AlgorithmRunRecord::stderrLogPath)
        .field("reportMarkdownPath", &AlgorithmRunRecord::reportMarkdownPath)
        .field("reportPDFPath", &AlgorithmRunRecord::reportPDFPath)
        .field("failureMessage", &AlgorithmRunRecord::failureMessage)
        .field("configurationData", &AlgorithmRunRecord::configurationData)
        .field("summaryData", &AlgorithmRunRecord::summaryData)
        .field("progressValue", &AlgorithmRunRecord::progressValue)
        .field("exitCode", &AlgorithmRunRecord::exitCode);
    return entity;
}

} // namespace Corvak
