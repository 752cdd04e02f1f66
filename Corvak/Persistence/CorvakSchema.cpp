#include "Corvak/Persistence/CorvakSchema.h"

#include "Corvak/Persistence/AlgorithmArtifactRecord.h"
#include "Corvak/Persistence/AlgorithmComparisonRecord.h"
#include "Corvak/Persistence/AlgorithmRunMetricSnapshot.h"
#include "Corvak/Persistence/AlgorithmRunRecord.h"
#include "Corvak/Persistence/AppUser.h"
#include "Corvak/Persistence/BacktestRun.h"
#include "Corvak/Persistence/DashboardItem.h"
#include "Corvak/Persistence/DeveloperChatSessionRecord.h"
#include "Corvak/Persistence/PriceActionBacktestRun.h"
#include "Corvak/Persistence/ProjectItem.h"
#include "Corvak/Persistence/SchwabAccountHistoryCacheRecord.h"
#include "Corvak/Persistence/StraddleBacktestRun.h"
#include "Corvak/Persistence/StraddleRunNote.h"
#include "Corvak/Persistence/TaskItem.h"

namespace Corvak {

std::vector<const ObjectStore::EntityDescription*> SchemaV2::models() {
    return ObjectStore::entities<DashboardItem, ProjectItem, TaskItem, AppUser, BacktestRun, StraddleBacktestRun,
                                 PriceActionBacktestRun>();
}

const ObjectStore::Schema& SchemaV2::schema() {
    static const ObjectStore::Schema schema(versionIdentifier(), models());
    return schema;
}

std::vector<const ObjectStore::EntityDescription*> SchemaV3::models() {
    auto models = SchemaV2::models();
    const auto added = ObjectStore::entities<AlgorithmRunRecord, AlgorithmRunMetricSnapshot, AlgorithmArtifactRecord,
                                             AlgorithmComparisonRecord, DeveloperChatSessionRecord>();
    models.insert(models.end(), added.begin(), added.end());
    return models;
}

const ObjectStore::Schema& SchemaV3::schema() {
    static const ObjectStore::Schema schema(versionIdentifier(), models());
    return schema;
}

std::vector<const ObjectStore::EntityDescription*> SchemaV4::models() {
    auto models = SchemaV3::models();
    models.push_back(&SchwabAccountHistoryCacheRecord::storeEntity());
    return models;
}

const ObjectStore::Schema& SchemaV4::schema() {
    static const ObjectStore::Schema schema(versionIdentifier(), models());
    return schema;
}

std::vector<const ObjectStore::EntityDescription*> SchemaV5::models() {
    auto models = SchemaV4::models();
    models.push_back(&StraddleRunNote::storeEntity());
    return models;
}

const ObjectStore::Schema& SchemaV5::schema() {
    static const ObjectStore::Schema schema(versionIdentifier(), models());
    return schema;
}

std::vector<const ObjectStore::EntityDescription*> SchemaV6::models() {
    return SchemaV5::models();
}

const ObjectStore::Schema& SchemaV6::schema() {
    static const ObjectStore::Schema schema(versionIdentifier(), models());
    return schema;
}

const std::vector<ObjectStore::Schema>& CorvakMigrationPlan::schemas() {
    static const std::vector<ObjectStore::Schema> schemas{SchemaV2::schema(), SchemaV3::schema(), SchemaV4::schema(),
                                                          SchemaV5::schema(), SchemaV6::schema()};
    return schemas;
}

const std::vector<ObjectStore::MigrationStage>& CorvakMigrationPlan::stages() {
    static const std::vector<ObjectStore::MigrationStage> stages{
        ObjectStore::MigrationStage::lightweight(SchemaV2::schema(), SchemaV3::schema()),
        ObjectStore::MigrationStage::lightweight(SchemaV3::schema(), SchemaV4::schema()),
        ObjectStore::MigrationStage::lightweight(SchemaV4::schema(), SchemaV5::schema()),
        ObjectStore::MigrationStage::lightweight(SchemaV5::schema(), SchemaV6::schema())};
    return stages;
}

const ObjectStore::MigrationPlan& CorvakMigrationPlan::plan() {
    static const ObjectStore::MigrationPlan plan{schemas(), stages()};
    return plan;
}

} // namespace Corvak
