#include "TestSupport.h"

#include "options-data/OptionsDataPaths.h"
#include "options-data/TimeUtils.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace OptionsDataKit;
using OptionsDataTesting::utc;

TEST(TimeUtils, WaitsUntilTheNextWholeMultipleOfTheIntervalFromTheEpoch) {
    struct Case {
        std::int64_t intervalMs;
        Clock::Instant now;
        std::uint64_t expectedNanoseconds;
    };
    const std::vector<Case> cases = {
        {900'000, utc(2025, 3, 3, 10, 7, 0), 480'000'000'000ull},
        {900'000, utc(2025, 3, 3, 10, 15, 0), 900'000'000'000ull}, // on a boundary: one full interval
        {60'000, utc(2025, 3, 3, 10, 0, 30, 250), 29'750'000'000ull},
        {5'000, utc(2025, 3, 3, 10, 0, 4, 999), 1'000'000ull},
        {0, utc(2025, 3, 3), 0},
        {-5, utc(2025, 3, 3), 0},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(TimeUtils::nanosecondsUntilNextBoundary(testCase.intervalMs, testCase.now),
                  testCase.expectedNanoseconds)
            << testCase.intervalMs;
    }
}

TEST(TimeUtils, EpochMillisecondsTruncateTowardZero) {
    EXPECT_EQ(TimeUtils::epochMilliseconds(Clock::fromEpochMicroseconds(1500)), 1);
    EXPECT_EQ(TimeUtils::epochMilliseconds(Clock::fromEpochMicroseconds(-1500)), -1);
    EXPECT_EQ(TimeUtils::epochMilliseconds(utc(2025, 3, 3, 10)), OptionsDataTesting::utcMs(2025, 3, 3, 10));
}

TEST(OptionsDataPaths, TheDatabaseLivesInCorvakDataAndAskingTwiceIsFine) {
    OptionsDataTesting::TemporaryFolder folder;
    const auto first = OptionsDataPaths::databaseURL(folder.path());
    const auto second = OptionsDataPaths::databaseURL(folder.path());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, folder.path() / "Corvak" / "Data" / "marketdata.sqlite");
    EXPECT_EQ(*first, *second);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Corvak" / "Data"));
    EXPECT_FALSE(std::filesystem::exists(*first));
}

TEST(OptionsDataPaths, TheCaptureDatabaseAndItsFoldersAreTheOwnersAlone) {
    namespace fs = std::filesystem;
    const auto previousMask = ::umask(0); // the widest: privacy does not rest on the umask
    OptionsDataTesting::TemporaryFolder folder;
    fs::create_directories(folder / "Corvak");
    fs::permissions(folder / "Corvak", fs::perms::all); // left open by an earlier build
    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; };

    const auto url = OptionsDataPaths::databaseURL(folder.path());
    ASSERT_TRUE(url);
    {
        auto database = OptionsDataTesting::openMigrated(*url);
        ASSERT_TRUE(database);
        EXPECT_EQ(mode(fs::path(url->string() + "-wal")), fs::perms::owner_read | fs::perms::owner_write);
    }

    EXPECT_EQ(mode(folder / "Corvak"), fs::perms::owner_all);
    EXPECT_EQ(mode(folder.path() / "Corvak" / "Data"), fs::perms::owner_all);
    EXPECT_EQ(mode(*url), fs::perms::owner_read | fs::perms::owner_write);
    ::umask(previousMask);
}

TEST(OptionsDataPaths, AFileInTheWayOfTheFolderIsAClearError) {
    OptionsDataTesting::TemporaryFolder folder;
    OptionsDataTesting::writeFile(folder / "Corvak", "not a folder");
    const auto url = OptionsDataPaths::databaseURL(folder.path());
    ASSERT_FALSE(url);
    EXPECT_EQ(url.error().kind, SQLiteDatabaseError::Kind::fileSystemFailed);
}
