#include "LiveSimKit/store/SimExperimentRecord.h"

#include "LiveSimKit/store/RecordCoding.h"
#include "platform/ObjectStore/Entity.h"

#include <vector>

namespace LiveSimKit {

namespace {

template <typename T>
std::optional<ObjectStore::Bytes> encodeOrAbsent(const T& value) {
    auto blob = RecordCoding::encode(value);
    return blob ? std::optional<ObjectStore::Bytes>(std::move(*blob)) : std::nullopt;
}

} // namespace

SimExperimentRecord SimExperimentRecord::fromPlan(const ExperimentPlan& plan) {
    SimExperimentRecord record;
    record.applyPlan(plan);
    return record;
}

void SimExperimentRecord::applyPlan(const ExperimentPlan& plan) {
    symbolsData = encodeOrAbsent(plan.symbols);
    windowsData = encodeOrAbsent(plan.windows);
    presetIDsData = encodeOrAbsent(plan.presetIDs);
    scoringRule = std::string(Coding::toString(plan.scoringRule));
    timeframe = std::string(Coding::toString(plan.timeframe));
    totalRunsPlanned = plan.totalRuns();
    id = RecordCoding::toStore(plan.id);
    name = plan.name;
    descriptionText = plan.description;
    createdAt = plan.createdAt;
}

std::optional<ExperimentPlan> SimExperimentRecord::toPlan() const {
    auto symbols = RecordCoding::decode<std::vector<std::string>>(symbolsData);
    if (!symbols) {
        return std::nullopt;
    }
    auto windows = RecordCoding::decode<std::vector<ExperimentWindow>>(windowsData);
    if (!windows) {
        return std::nullopt;
    }
    auto presetIDs = RecordCoding::decode<std::vector<SignalKit::Uuid>>(presetIDsData);
    if (!presetIDs) {
        return std::nullopt;
    }
    const auto frame = Coding::fromString<SignalKit::Timeframe>(timeframe);
    if (!frame) {
        return std::nullopt;
    }
    const auto rule = Coding::fromString<ExperimentScoringRule>(scoringRule);
    if (!rule) {
        return std::nullopt;
    }
    ExperimentPlan plan;
    plan.id = RecordCoding::fromStore(id);
    plan.name = name;
    plan.description = descriptionText;
    plan.symbols = std::move(*symbols);
    plan.timeframe = *frame;
    plan.windows = std::move(*windows);
    plan.presetIDs = std::move(*presetIDs);
    plan.scoringRule = *rule;
    plan.createdAt = createdAt;
    plan.updatedAt = createdAt;
    return plan;
}

void SimExperimentRecord::applyResult(const ExperimentResult& result) {
    startedAt = result.startedAt;
    completedAt = result.completedAt;
    totalRunsCompleted = result.totalRunsCompleted;
    leaderboardData = encodeOrAbsent(result.leaderboard);
}

std::optional<ExperimentResult> SimExperimentRecord::toResult() const {
    const auto rule = Coding::fromString<ExperimentScoringRule>(scoringRule);
    if (!rule) {
        return std::nullopt;
    }
    ExperimentResult result;
    result.id = RecordCoding::fromStore(id);
    result.planID = result.id;
    result.planName = name;
    result.scoringRule = *rule;
    result.startedAt = startedAt.value_or(createdAt);
    result.completedAt = completedAt;
    result.leaderboard = RecordCoding::decode<std::vector<PresetLeaderboardEntry>>(leaderboardData)
                             .value_or(std::vector<PresetLeaderboardEntry>{});
    result.totalRunsCompleted = totalRunsCompleted;
    result.totalRunsPlanned = totalRunsPlanned;
    return result;
}

const ObjectStore::EntityDescription& SimExperimentRecord::storeEntity() {
    static const auto entity = ObjectStore::Entity<SimExperimentRecord>("SimExperimentRecord")
        .field("id", &SimExperimentRecord::id, ObjectStore::unique)
        .field("name", &SimExperimentRecord::name)
        .field("descriptionText", &SimExperimentRecord::descriptionText)
        .field("scoringRule", &SimExperimentRecord::scoringRule)
        .field("createdAt", &SimExperimentRecord::createdAt)
        .field("startedAt", &SimExperimentRecord::startedAt)
        .field("completedAt", &SimExperimentRecord::completedAt)
        .field("symbolsData", &SimExperimentRecord::symbolsData)
        .field("timeframe", &SimExperimentRecord::timeframe)
        .field("windowsData", &SimExperimentRecord::windowsData)
        .field("presetIDsData", &SimExperimentRecord::presetIDsData)
        .field("totalRunsPlanned", &SimExperimentRecord::totalRunsPlanned)
        .field("totalRunsCompleted", &SimExperimentRecord::totalRunsCompleted)
        .field("leaderboardData", &SimExperimentRecord::leaderboardData);
    return entity;
}

} // namespace LiveSimKit
