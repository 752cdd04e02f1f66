// The main store's record types: their defaults, their identity, their stored
// enumerations, and the workspace samples.
// The coding layer's headers come before any Qt header: Qt defines "slots" as a macro.
#include "platform/Coding/Decoder.h"

#include "Fixtures.h"

#include "Corvak/Persistence/AppUser.h"
#include "Corvak/Persistence/CorvakSchema.h"
#include "Corvak/Persistence/FavoriteItem.h"
#include "Corvak/Persistence/MainStore.h"
#include "Corvak/Persistence/PriceActionBacktestRun.h"
#include "Corvak/Persistence/ProjectItem.h"
#include "Corvak/Persistence/StraddleBacktestRun.h"
#include "Corvak/Persistence/TaskItem.h"
#include "Corvak/Persistence/WorkspaceSamples.h"

#include "platform/ObjectStore/RecordTime.h"

#include <gtest/gtest.h>

namespace {

using namespace PersistenceTest;
using namespace Corvak;

TEST(RecordTests, RecordsMadeWithoutValuesHoldTheirInitialValues) {
    Clock::ManualClock clock(backupTime);
    ObjectStore::RecordTimeSource now(clock);

    const BacktestRun run;
    EXPECT_EQ(run.runDate, backupTime);
    EXPECT_TRUE(run.symbol.empty() && run.versionLabel.empty() && run.notes.empty());
    EXPECT_TRUE(run.mriConfigData.empty() && run.backtestConfigData.empty());
    EXPECT_EQ(run.totalReturn, 0);
    EXPECT_EQ(run.totalTrades, 0);
    EXPECT_EQ(run.resultsData, std::nullopt);

    const StraddleBacktestRun straddle;
    EXPECT_EQ(straddle.runDate, backupTime);
    EXPECT_EQ(straddle.resultsData, std::nullopt);

    const PriceActionBacktestRun priceAction;
    EXPECT_EQ(priceAction.timeframeRaw, "m5");
    EXPECT_EQ(priceAction.strategySelectionRaw, "both");

    const DashboardItem tile;
    EXPECT_EQ(tile.icon, "circle");
    EXPECT_EQ(tile.colorHex, "#007AFF");
    EXPECT_FALSE(tile.isFavorite);
    EXPECT_EQ(tile.sortOrder, 0);
    EXPECT_EQ(tile.lastUpdated, backupTime);

    const ProjectItem project;
    EXPECT_EQ(project.status, ProjectStatus::planning);
    EXPECT_EQ(project.priority, Priority::medium);
    EXPECT_EQ(project.progress, 0);
    EXPECT_EQ(project.endDate, std::nullopt);
    EXPECT_TRUE(project.tags.empty());

    const TaskItem task;
    EXPECT_EQ(task.status, TaskStatus::todo);
    EXPECT_EQ(task.priority, Priority::medium);
    EXPECT_EQ(task.dueDate, std::nullopt);
    EXPECT_EQ(task.completedDate, std::nullopt);
    EXPECT_EQ(task.estimatedHours, std::nullopt);
    EXPECT_EQ(task.projectId, std::nullopt);
    EXPECT_EQ(task.createdAt, backupTime);

    const AppUser user;
    EXPECT_EQ(user.firstName, std::nullopt);
    EXPECT_EQ(user.lastActiveAt, backupTime);

    EXPECT_NE(BacktestRun().id, BacktestRun().id) << "each new record gets a new identifier";
}

TEST(RecordTests, RecordsWithEqualValuesAreStillDifferentRecords) {
    StorageFixture fixture;
    auto container = std::get<ObjectStore::Container>(openStore(fixture.storage()));
    ObjectStore::Context context(container);
    BacktestRun run;
    run.versionLabel = "Same";
    auto first = context.insert(run);
    run.id = ObjectStore::Uuid::random();
    auto second = context.insert(run);
    ASSERT_TRUE(context.save().has_value());
    EXPECT_FALSE(first == second);
    auto stored = context.fetch<BacktestRun>();
    ASSERT_EQ(stored->size(), 2u);
    EXPECT_TRUE((*stored)[0] == first);
}

TEST(RecordTests, StatusAndPriorityTextsMatchExactly) {
    EXPECT_EQ(Coding::fromString<TaskStatus>("In Review"), TaskStatus::review);
    EXPECT_EQ(Coding::fromString<TaskStatus>("review"), std::nullopt);
    EXPECT_EQ(Coding::fromString<TaskStatus>("in review"), std::nullopt);
    EXPECT_EQ(Coding::fromString<ProjectStatus>("On Hold"), ProjectStatus::onHold);
    for (const char* both : {"Completed", "Cancelled"}) {
        EXPECT_TRUE(Coding::fromString<TaskStatus>(both).has_value()) << both;
        EXPECT_TRUE(Coding::fromString<ProjectStatus>(both).has_value()) << both;
    }
    EXPECT_EQ(Coding::toString(Priority::urgent), "Urgent");
    const auto decoded = Coding::decode<TaskStatus>(R"("To Do")");
    EXPECT_EQ(*decoded, TaskStatus::todo);
    EXPECT_FALSE(Coding::decode<TaskStatus>(R"("todo")").has_value());
}

TEST(RecordTests, ColoursBecomeHexTextWithTruncatedComponents) {
    EXPECT_EQ(colorHexString(QColor::fromRgbF(1, 0, 0)), "#FF0000");
    EXPECT_EQ(colorHexString(Qt::white), "#FFFFFF");
    EXPECT_EQ(colorHexString(QColor::fromRgbF(0.5f, 0.5f, 0.5f)), "#7F7F7F");
    EXPECT_EQ(colorHexString(QColor(0x00, 0x7A, 0xFF)), "#007AFF");
    EXPECT_EQ(colorHexString(QColor()), "#000000");
    EXPECT_EQ(colorHexString(QColor::fromHsvF(0, 1, 1)), "#FF0000");
}

TEST(RecordTests, TheSampleContentIsFixedForTheProcess) {
    const auto& tiles = sampleDashboardItems();
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(&sampleDashboardItems(), &tiles);
    EXPECT_EQ(tiles[0].subtitle, "5 projects in progress");
    EXPECT_EQ(tiles[0].colorHex, "#007AFF");
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].isFavorite, i == 2) << tiles[i].title;
    }

    Clock::ManualClock clock(backupTime);
    const auto recent = makeSampleRecentItems(clock);
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent[0].title, "Updated Project Alpha");
    EXPECT_EQ(recent[0].timestamp, backupTime - std::chrono::minutes(5));
    EXPECT_EQ(recent[1].timestamp, backupTime - std::chrono::minutes(30));
    EXPECT_EQ(recent[2].timestamp, backupTime - std::chrono::minutes(60));
    EXPECT_EQ(recent[2].type, RecentItem::RecentItemType::document);
    EXPECT_TRUE(recent[0].relatedId.has_value());
    EXPECT_EQ(sampleRecentItems(), sampleRecentItems());
}

TEST(RecordTests, FavouritesOfMixedKindsKeepTheirIdentity) {
    const ProjectItem project;
    const TaskItem task;
    const std::vector<AnyFavoriteItem> favourites{AnyFavoriteItem(project), AnyFavoriteItem(task)};
    EXPECT_EQ(favourites[0].id(), project.id);
    ASSERT_NE(favourites[1].as<TaskItem>(), nullptr);
    EXPECT_EQ(favourites[1].as<TaskItem>()->id, task.id);
    EXPECT_EQ(favourites[1].as<ProjectItem>(), nullptr);
}

TEST(RecordTests, RawTextsTheFeatureDoesNotKnowAreStoredAndReadBackUnchanged) {
    StorageFixture fixture;
    {
        auto container = std::get<ObjectStore::Container>(openStore(fixture.storage()));
        ObjectStore::Context context(container);
        context.insert(PriceActionBacktestRun{.timeframeRaw = "h4", .strategySelectionRaw = "both"});
        ASSERT_TRUE(context.save().has_value());
    }
    auto container = std::get<ObjectStore::Container>(openStore(fixture.storage()));
    auto runs = container.mainContext().fetch<PriceActionBacktestRun>();
    ASSERT_EQ(runs->size(), 1u);
    EXPECT_EQ((*runs)[0]->timeframeRaw, "h4");
}

} // namespace
