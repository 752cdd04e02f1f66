// Opening "CorvakData": new stores, stores of versions 2 and 3, the checked-in
// 2.0.0 store, and stores that cannot be read.
#include "Fixtures.h"

#include "Corvak/Persistence/AlgorithmRunRecord.h"
#include "Corvak/Persistence/CorvakSchema.h"
#include "Corvak/Persistence/MainStore.h"
#include "Corvak/Persistence/PriceActionBacktestRun.h"
#include "Corvak/Persistence/ProjectItem.h"
#include "Corvak/Persistence/SchwabAccountHistoryCacheRecord.h"
#include "Corvak/Persistence/StraddleBacktestRun.h"
#include "Corvak/Persistence/StraddleRunNote.h"
#include "Corvak/Persistence/TaskItem.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace PersistenceTest;
using namespace Corvak;

ObjectStore::Container ready(const StoreLoadResult& result) {
    if (const auto* failure = std::get_if<StoreLoadFailure>(&result)) {
        ADD_FAILURE() << failure->underlyingDescription.toStdString();
    }
    return std::get<ObjectStore::Container>(result);
}

std::vector<std::string> names(const std::vector<const ObjectStore::EntityDescription*>& models) {
    std::vector<std::string> result;
    for (const auto* model : models) {
        result.push_back(model->name());
    }
    return result;
}

TEST(MainStoreTests, EveryVersionListsItsRecordTypesInOrderAndThePlanJoinsThem) {
    const std::vector<std::string> version2 = {"DashboardItem", "ProjectItem", "TaskItem", "AppUser", "BacktestRun",
                                               "StraddleBacktestRun", "PriceActionBacktestRun"};
    std::vector<std::string> version3 = version2;
    for (const char* added : {"AlgorithmRunRecord", "AlgorithmRunMetricSnapshot", "AlgorithmArtifactRecord",
                              "AlgorithmComparisonRecord", "DeveloperChatSessionRecord"}) {
        version3.emplace_back(added);
    }
    std::vector<std::string> version4 = version3;
    version4.emplace_back("SchwabAccountHistoryCacheRecord");
    std::vector<std::string> version5 = version4;
    version5.emplace_back("StraddleRunNote");

    EXPECT_EQ(SchemaV2::versionIdentifier().toString(), "2.0.0");
    EXPECT_EQ(SchemaV3::versionIdentifier().toString(), "3.0.0");
    EXPECT_EQ(SchemaV4::versionIdentifier().toString(), "4.0.0");
    EXPECT_EQ(names(SchemaV2::models()), version2);
    EXPECT_EQ(names(SchemaV3::models()), version3);
    EXPECT_EQ(names(SchemaV4::models()), version4);
    EXPECT_EQ(SchemaV5::versionIdentifier().toString(), "5.0.0");
    EXPECT_EQ(names(SchemaV5::models()), version5);
    EXPECT_EQ(SchemaV6::versionIdentifier().toString(), "6.0.0");
    EXPECT_EQ(names(SchemaV6::models()), version5) << "6.0.0 only adds fields";

    const auto& stages = CorvakMigrationPlan::stages();
    ASSERT_EQ(stages.size(), 4u);
    EXPECT_TRUE(stages[0].isLightweight() && stages[1].isLightweight() && stages[2].isLightweight() &&
                stages[3].isLightweight());
    EXPECT_EQ(stages[0].from().version(), SchemaV2::versionIdentifier());
    EXPECT_EQ(stages[0].to().version(), SchemaV3::versionIdentifier());
    EXPECT_EQ(stages[1].from().version(), SchemaV3::versionIdentifier());
    EXPECT_EQ(stages[1].to().version(), SchemaV4::versionIdentifier());
    EXPECT_EQ(stages[2].from().version(), SchemaV4::versionIdentifier());
    EXPECT_EQ(stages[2].to().version(), SchemaV5::versionIdentifier());
    EXPECT_EQ(stages[3].from().version(), SchemaV5::versionIdentifier());
    EXPECT_EQ(stages[3].to().version(), SchemaV6::versionIdentifier());
    EXPECT_EQ(&CorvakMigrationPlan::stages(), &stages) << "built once";
    EXPECT_TRUE(CorvakMigrationPlan::plan().problem().empty());
}

TEST(MainStoreTests, AMissingStoreIsCreatedAtTheCurrentVersionWithEveryRecordTypeEmpty) {
    StorageFixture fixture;
    {
        ObjectStore::Container container = ready(openStore(fixture.storage()));
        ObjectStore::Context& context = container.mainContext();
        EXPECT_EQ(*context.count<BacktestRun>(), 0);
        EXPECT_EQ(*context.count<AlgorithmRunRecord>(), 0);
        EXPECT_EQ(*context.count<SchwabAccountHistoryCacheRecord>(), 0);
    }
    EXPECT_EQ(storedVersion(fixture.mainStorePath()), "6.0.0");
    EXPECT_TRUE(fixture.lines().isEmpty());
}

TEST(MainStoreTests, TheStoreFolderAndTheMainStoreAreTheUsersAlone) {
    namespace fs = std::filesystem;
    const auto previousMask = ::umask(0); // the widest: privacy does not rest on the umask
    const auto mode = [](const QString& path) {
        return fs::status(path.toStdString()).permissions() & fs::perms::mask;
    };
    StorageFixture fixture;
    {
        ObjectStore::Container container = ready(openStore(fixture.storage()));
        EXPECT_EQ(mode(fixture.storeFolder()), fs::perms::owner_all);
        for (const char* suffix : {"", "-wal", "-shm"}) {
            EXPECT_EQ(mode(fixture.mainStorePath() + QLatin1String(suffix)),
                      fs::perms::owner_read | fs::perms::owner_write)
                << suffix;
        }
    }
    ::umask(previousMask);
}

TEST(MainStoreTests, OlderStoresUpgradeToTheCurrentVersionKeepingEveryRecord) {
    struct Case {
        const char* description;
        std::function<void(StorageFixture&)> write;
    };
    const std::vector<Case> cases = {
        {"a store written at 2.0.0", [](StorageFixture& fixture) { fixture.writeMainStore(2); }},
        {"a store written at 3.0.0", [](StorageFixture& fixture) { fixture.writeMainStore(3); }},
        {"a store written at 4.0.0", [](StorageFixture& fixture) { fixture.writeMainStore(4); }},
        {"the checked-in 2.0.0 store", [](StorageFixture& fixture) { fixture.writeCheckedInVersion2Store(); }},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        StorageFixture fixture;
        testCase.write(fixture);
        {
            ObjectStore::Container container = ready(openStore(fixture.storage()));
            ObjectStore::Context context(container);
            auto runs = context.fetch(ObjectStore::FetchDescriptor<BacktestRun>().sortedBy(
                &BacktestRun::runDate, ObjectStore::SortOrder::reverse));
            ASSERT_TRUE(runs.has_value()) << runs.error().description;
            ASSERT_EQ(runs->size(), 3u);
            const auto expected = sampleRuns();
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ((*runs)[i]->id, expected[i].id);
                EXPECT_EQ((*runs)[i]->versionLabel, expected[i].versionLabel);
                EXPECT_EQ((*runs)[i]->runDate, expected[i].runDate);
                EXPECT_EQ((*runs)[i]->totalTrades, expected[i].totalTrades);
                EXPECT_DOUBLE_EQ((*runs)[i]->finalEquity, expected[i].finalEquity);
                EXPECT_EQ((*runs)[i]->resultsData, std::nullopt);
            }
            EXPECT_EQ((*runs)[0]->mriConfigData.string(), R"({"period":14})");

            auto priceAction = context.fetch<PriceActionBacktestRun>();
            ASSERT_EQ(priceAction->size(), 1u);
            EXPECT_EQ((*priceAction)[0]->timeframeRaw, "m15");
            EXPECT_EQ((*priceAction)[0]->strategySelectionRaw, "both");
            auto projects = context.fetch<ProjectItem>();
            ASSERT_EQ(projects->size(), 1u);
            EXPECT_EQ((*projects)[0]->status, ProjectStatus::onHold);
            EXPECT_EQ((*projects)[0]->tags, (std::vector<std::string>{"q1", "research"}));
            auto tasks = context.fetch<TaskItem>();
            ASSERT_EQ(tasks->size(), 1u);
            EXPECT_EQ((*tasks)[0]->status, TaskStatus::review);
            EXPECT_EQ((*tasks)[0]->estimatedHours, 2.5);
            EXPECT_EQ(*context.count<StraddleBacktestRun>(), 1);
            EXPECT_EQ(*context.count<AlgorithmRunRecord>(), 0) << "added types start empty";
            EXPECT_EQ(*context.count<SchwabAccountHistoryCacheRecord>(), 0);
            EXPECT_EQ(*context.count<StraddleRunNote>(), 0);

            context.insert(AlgorithmRunRecord{.title = "after the upgrade"});
            ASSERT_TRUE(context.save().has_value()) << "added types take new records";
        }
        EXPECT_EQ(storedVersion(fixture.mainStorePath()), "6.0.0");
        EXPECT_TRUE(fixture.lines().isEmpty());
    }
}

TEST(MainStoreTests, AnUnreadableStoreFailsWithOneLineAndIsLeftUntouched) {
    struct Case {
        const char* description;
        std::function<void(StorageFixture&)> write;
        const char* expectedWords;
    };
    const std::vector<Case> cases = {
        {"a corrupt file", [](StorageFixture& fixture) { fixture.writeCorruptMainStore(); }, "not a database"},
        {"a truncated file", [](StorageFixture& fixture) { fixture.writeTruncatedMainStore(); }, "truncated"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        StorageFixture fixture;
        testCase.write(fixture);
        const QByteArray before = readBytes(fixture.mainStorePath());

        const StoreLoadResult result = openStore(fixture.storage());
        const auto* failure = std::get_if<StoreLoadFailure>(&result);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->storeURL, QUrl::fromLocalFile(fixture.mainStorePath()));
        EXPECT_TRUE(failure->underlyingDescription.contains(QLatin1String(testCase.expectedWords)))
            << failure->underlyingDescription.toStdString();
        EXPECT_EQ(fixture.lines(), QStringList{QStringLiteral("[ModelContainer] Opening ") + fixture.mainStorePath() +
                                               QStringLiteral(" failed: ") + failure->underlyingDescription});
        EXPECT_EQ(readBytes(fixture.mainStorePath()), before);
        const QStringList left = QDir(fixture.storeFolder()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, QStringList{QStringLiteral("CorvakData.store")}) << "no companion files appear";

        const StoreLoadResult again = openStore(fixture.storage());
        EXPECT_TRUE(std::holds_alternative<StoreLoadFailure>(again)) << "a new attempt fails the same way";
    }
}

TEST(MainStoreTests, AStoreLeftAtTheLegacyPlaceIsMovedIntoTheStoreFolderFirst) {
    StorageFixture fixture;
    fixture.writeMainStore(3);
    QDir().rename(fixture.mainStorePath(), QDir(fixture.supportFolder()).filePath(QStringLiteral("CorvakData.store")));

    ObjectStore::Container container = ready(openStore(fixture.storage()));
    EXPECT_EQ(*container.mainContext().count<BacktestRun>(), 3);
    EXPECT_TRUE(QFile::exists(fixture.mainStorePath()));
    EXPECT_FALSE(QFile::exists(QDir(fixture.supportFolder()).filePath(QStringLiteral("CorvakData.store"))));
    EXPECT_EQ(fixture.lines(), QStringList{QStringLiteral("[CorvakStorage] Moved CorvakData store into ") +
                                           fixture.storeFolder()});
}

} // namespace
