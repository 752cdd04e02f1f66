// The stored form of an experiment in the "livesim" store: the plan's scalars
// and its progress as plain columns, the plan's three lists and the result's
// leaderboard as JSON blobs (RecordCoding.h). One record per experiment id.
//
// fromPlan makes a record with no progress; applyResult replaces the start and
// completion times, the completed count and the leaderboard with a result's
// (the plan's columns, the planned count and the rule stay); toPlan and
// toResult read them back. None of them reports an error: a list that cannot
// be written leaves its blob absent, toPlan gives nothing when a plan blob is
// missing or damaged or the timeframe or rule text is not one of its cases,
// and toResult gives nothing only for an unknown rule text (a missing or
// damaged leaderboard reads as an empty one). Leaderboards holding infinite
// or not-a-number scores store (RunResult.h writes them as strings).
#pragma once

#include "LiveSimKit/engine/ExperimentPlan.h"
#include "LiveSimKit/engine/ExperimentResult.h"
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

namespace LiveSimKit {

struct SimExperimentRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string name;
    std::string descriptionText;
    std::string scoringRule;
    Clock::Instant createdAt = ObjectStore::recordTime();
    std::optional<Clock::Instant> startedAt;
    std::optional<Clock::Instant> completedAt;
    std::optional<ObjectStore::Bytes> symbolsData;
    std::string timeframe;
    std::optional<ObjectStore::Bytes> windowsData;
    std::optional<ObjectStore::Bytes> presetIDsData;
    std::int64_t totalRunsPlanned = 0;
    std::int64_t totalRunsCompleted = 0;
    std::optional<ObjectStore::Bytes> leaderboardData;

    static SimExperimentRecord fromPlan(const ExperimentPlan& plan);
    // The plan columns from `plan`; the progress stays.
    void applyPlan(const ExperimentPlan& plan);
    // updatedAt reads back as createdAt, which is all the record keeps.
    std::optional<ExperimentPlan> toPlan() const;
    void applyResult(const ExperimentResult& result);
    // id and planID are both the record's id; startedAt falls back to createdAt.
    std::optional<ExperimentResult> toResult() const;

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace LiveSimKit
