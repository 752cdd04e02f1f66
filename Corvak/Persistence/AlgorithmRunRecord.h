// One run of the research checkout's scripts as the algorithm studio records
// it in the main store (from schema version 3.0.0 on). The run pipeline fills
// and reads it; the main store only has to carry it. runKindRaw and statusRaw
// hold raw values of the studio's run kind and status.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Bytes.h"
#include "platform/ObjectStore/RecordTime.h"
#include "platform/ObjectStore/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace Corvak {

struct AlgorithmRunRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    Clock::Instant createdAt = ObjectStore::recordTime();
    Clock::Instant updatedAt = ObjectStore::recordTime();
    std::string title;
    std::string runKindRaw = "fetch-candles";
    std::string statusRaw = "queued";
    std::optional<std::string> symbol;
    std::optional<Clock::Instant> startDate;
    std::optional<Clock::Instant> endDate;
    std::string commandLine;
    std::string workingDirectoryPath;
    std::string artifactDirectoryPath;
    std::optional<std::string> stdoutLogPath;
    std::optional<std::string> stderrLogPath;
    std::optional<std::string> reportMarkdownPath;
    std::optional<std::string> reportPDFPath;
    std::optional<std::string> failureMessage;
    std::optional<ObjectStore::Bytes> configurationData;
    std::optional<ObjectStore::Bytes> summaryData;
    std::optional<double> progressValue;
    std::int64_t exitCode = 0;

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
