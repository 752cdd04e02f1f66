// The versions the main store "CorvakData" has had and the plan that carries
// an older store forward. Each version is its identifier and its ordered list
// of record types; all three name the same, current record types, so a
// version differs from the one before only by the types it adds:
//
//   2.0.0  DashboardItem, ProjectItem, TaskItem, AppUser, BacktestRun,
//          StraddleBacktestRun, PriceActionBacktestRun
//   3.0.0  those seven, then AlgorithmRunRecord, AlgorithmRunMetricSnapshot,
//          AlgorithmArtifactRecord, AlgorithmComparisonRecord,
//          DeveloperChatSessionRecord
//   4.0.0  those twelve, then SchwabAccountHistoryCacheRecord
//   5.0.0  those thirteen, then StraddleRunNote
//   6.0.0  the same types; PriceActionBacktestRun gains fields (current)
//
// The plan has lightweight stages between each version and the next: each
// adds the new record types' tables and the fields record types gained, and
// keeps every record. There is no
// version 1 in the plan. The schemas and stages are built once per process.
#pragma once

#include "platform/ObjectStore/Migration.h"
#include "platform/ObjectStore/Schema.h"

#include <vector>

namespace Corvak {

struct SchemaV2 {
    static ObjectStore::SchemaVersion versionIdentifier() { return {2, 0, 0}; }
    static std::vector<const ObjectStore::EntityDescription*> models();
    static const ObjectStore::Schema& schema();
};

struct SchemaV3 {
    static ObjectStore::SchemaVersion versionIdentifier() { return {3, 0, 0}; }
    static std::vector<const ObjectStore::EntityDescription*> models();
    static const ObjectStore::Schema& schema();
};

struct SchemaV4 {
    static ObjectStore::SchemaVersion versionIdentifier() { return {4, 0, 0}; }
    static std::vector<const ObjectStore::EntityDescription*> models();
    static const ObjectStore::Schema& schema();
};

// 5.0.0 adds the label and notes of saved straddle runs (StraddleRunNote).
struct SchemaV5 {
    static ObjectStore::SchemaVersion versionIdentifier() { return {5, 0, 0}; }
    static std::vector<const ObjectStore::EntityDescription*> models();
    static const ObjectStore::Schema& schema();
};

// 6.0.0 adds to saved price-action runs their open trades, the trades the cash
// capped and the trades by exit reason.
struct SchemaV6 {
    static ObjectStore::SchemaVersion versionIdentifier() { return {6, 0, 0}; }
    static std::vector<const ObjectStore::EntityDescription*> models();
    static const ObjectStore::Schema& schema();
};

struct CorvakMigrationPlan {
    static const std::vector<ObjectStore::Schema>& schemas();
    static const std::vector<ObjectStore::MigrationStage>& stages();
    static const ObjectStore::MigrationPlan& plan();
};

} // namespace Corvak
