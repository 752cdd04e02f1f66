// The offline cache on a real SQLite file: round trips, upsert rules, the
// unsynced queries, pending uploads, the sync stamp, clearing, a store that
// cannot open, and the media folder (links and hard links in it included).
#include "QATestingKit/QALocalCache.h"
#include "KitFixtures.h"

#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace QATestingKit;
using namespace QATestingKitTest;
using std::chrono::seconds;

// Drives the cache against a store in a fresh folder, so the assertions cover what reaches the
// disk as well as what the calls return. googletest builds a new fixture for each test, so rows,
// files and clock changes do not carry over. Time comes from the manual clock, which makes ages
// and sync intervals exact. The media tests also look at the disk directly, because a refusal is
// worth something only if the files outside are unchanged.
class QALocalCacheTest : public ::testing::Test {
protected:
    TempFolder folder;
    Clock::ManualClock clock{t0};
    // Declared after the folder and the clock, so it is destroyed before both and the store is
    // closed by the time the folder is deleted. The "app" subfolder leaves the level above it free
    // for files that lie outside the cache.
    std::unique_ptr<QALocalCache> cache = std::make_unique<QALocalCache>(folder.path() / "app", clock);
    Uuid tester = Uuid::random();
};

TEST_F(QALocalCacheTest, RowsComeBackWhole) {
    ASSERT_TRUE(cache->isAvailable()) << cache->openError();
    for (const auto status : {QATestResultStatus::inProgress, QATestResultStatus::completed, QATestResultStatus::abandoned}) {
        auto run = runRow("plan", tester);
        run.status = status;
        cache->saveTestResult(run);
        EXPECT_EQ(cache->fetchTestResult(run.id), run);
    }
    auto item = itemRow(Uuid::random(), "x");
    item.sectionTitle = "Onboarding";
    item.status = QATestStatus::failed;
    item.screenshotUrls = {"b.jpg", "a.jpg"};
    item.adminResponse = "Known";
    item.adminRespondedBy = Uuid::random();
    item.isFlagged = true;
    item.flaggedAt = t0 + seconds(3);
    item.isResolved = true;
    item.createdAt = t0 - seconds(100);
    cache->saveItemResult(item);
    EXPECT_EQ(cache->fetchItemResult(item.testResultId, "x"), item);
    // The data survives closing and opening the store again.
    cache = std::make_unique<QALocalCache>(folder.path() / "app", clock);
    // The new cache object has saved nothing itself, so the row must come from the file.
    EXPECT_EQ(cache->fetchItemResults(item.testResultId), std::vector<QATestItemResult>{item});
}

TEST_F(QALocalCacheTest, UnknownStatusTextsAndScreenshotDataReadAsTheFirstCase) {
    CachedTestResult run = CachedTestResult::from(runRow("p", tester), false);
    CachedItemResult item = CachedItemResult::from(itemRow(Uuid::random(), "x"), false);
    // Matching is exact: "Completed" with a capital misses the completed case and falls back to
    // inProgress, just as the empty text does, without an error.
    for (const char* text : {"", "Completed", "done"}) {
        run.status = text;
        EXPECT_EQ(run.toQATestResult().status, QATestResultStatus::inProgress) << text;
        item.status = text;
        EXPECT_EQ(item.toQATestItemResult().status, QATestStatus::pending) << text;
    }
    // An empty list is written as the JSON text [] and not as absent data. Reading is looser:
    // absent data and the broken text {1 both give an empty list.
    item.setScreenshotUrls({});
    ASSERT_TRUE(item.screenshotUrlsData);
    EXPECT_EQ(item.screenshotUrlsData->string(), "[]");
    for (const auto& data : {std::optional<ObjectStore::Bytes>(), std::optional(ObjectStore::Bytes(std::string("{1")))}) {
        item.screenshotUrlsData = data;
        EXPECT_TRUE(item.screenshotUrls().empty());
    }
}

TEST_F(QALocalCacheTest, SavesUpsertByRunIdAndByRunAndItem) {
    auto run = runRow("plan", tester);
    cache->saveTestResult(run);
    auto changed = run;
    changed.appVersion = "2.0";
    changed.status = QATestResultStatus::completed;
    changed.completedAt = t0 + seconds(60);
    cache->saveTestResult(changed);
    auto stored = cache->fetchTestResult(run.id);
    ASSERT_TRUE(stored);
    // Saving a stored run again does not touch appVersion: runRow sets none, and the "2.0" of the
    // second save is dropped while status and completedAt move on.
    EXPECT_FALSE(stored->appVersion);
    EXPECT_EQ(stored->status, QATestResultStatus::completed);
    EXPECT_EQ(stored->completedAt, changed.completedAt);
    EXPECT_EQ(cache->fetchTestResults(tester).size(), 1u);

    const auto runId = Uuid::random();
    auto first = itemRow(runId, "x");
    first.notes = "first";
    cache->saveItemResult(first);
    auto second = itemRow(runId, "x", t0 + seconds(1));
    cache->saveItemResult(second);
    const auto items = cache->fetchItemResults(runId);
    ASSERT_EQ(items.size(), 1u);
    // The second row has its own random id, but the match is on run and item, so the record keeps
    // the first id. Notes are overwritten even by an absent value, so "first" is gone.
    EXPECT_EQ(items[0].id, first.id);
    EXPECT_FALSE(items[0].notes);
    // Two plans whose runs share item ids never mix.
    cache->saveItemResult(itemRow(Uuid::random(), "x"));
    EXPECT_EQ(cache->fetchItemResults(runId).size(), 1u);
}

TEST_F(QALocalCacheTest, TheLatestRunOfAPlanAndTesterIsTheNewest) {
    const auto older = runRow("plan", tester, t0);
    const auto newer = runRow("plan", tester, t0 + seconds(30));
    // Saved newest first, so the order of saving cannot give the right answer by accident. The two
    // rows stamped 60 seconds later still, one of another plan and one of another tester, must not
    // win either.
    cache->saveTestResult(newer);
    cache->saveTestResult(older);
    cache->saveTestResult(runRow("other", tester, t0 + seconds(90)));
    cache->saveTestResult(runRow("plan", Uuid::random(), t0 + seconds(90)));
    EXPECT_EQ(cache->fetchLatestTestResult("plan", tester), newer);
    EXPECT_FALSE(cache->fetchLatestTestResult("plan", Uuid::random()));
    EXPECT_EQ(cache->fetchTestResults(tester).front().testPlanId, "other");
}

TEST_F(QALocalCacheTest, MarkingSyncedSkipsRecordsChangedSinceTheSentCopy) {
    const auto run = Uuid::random();
    auto a = itemRow(run, "a");
    auto b = itemRow(run, "b");
    cache->saveItemResults({a, b});
    EXPECT_EQ(cache->fetchUnsyncedItemResults().size(), 2u);
    const auto sentA = a;
    const auto sentB = b;
    // The tester changes b while the save is under way.
    b.status = QATestStatus::passed;
    b.updatedAt = t0 + seconds(4);
    cache->saveItemResult(b);
    // The stored a is still as it was sent and gets marked. b was sent with t0 but is now stored
    // with t0 plus 4 seconds, so it stays unsynced; marking it would hide the tester's change from
    // fetchUnsyncedItemResults.
    cache->markItemResultsSynced({sentA, sentB});
    const auto unsynced = cache->fetchUnsyncedItemResults();
    ASSERT_EQ(unsynced.size(), 1u);
    EXPECT_EQ(unsynced[0], b);
    // Rows that came from the back end are stored as synced.
    cache->saveItemResult(itemRow(run, "c"), true);
    EXPECT_EQ(cache->fetchUnsyncedItemResults().size(), 1u);
    cache->markItemResultsSynced({});
}

TEST_F(QALocalCacheTest, PendingUploadsComeOldestFirstAndTheSyncIsDueAfter300Seconds) {
    const auto run = Uuid::random();
    cache->addPendingUpload(run, "x", tester, "/tmp/b.jpg", "screenshot");
    // Moving the clock gives the uploads distinct times, one second apart, so that "oldest first"
    // has something to go by.
    clock.advance(seconds(1));
    cache->addPendingUpload(run, "x", tester, "/tmp/c.m4a", "voiceMemo");
    clock.advance(seconds(1));
    cache->addPendingUpload(run, "y", tester, "/tmp/d.bin", "sketch");
    const auto uploads = cache->fetchPendingUploads();
    ASSERT_EQ(uploads.size(), 3u);
    EXPECT_EQ(uploads[0].localPath, "/tmp/b.jpg");
    EXPECT_EQ(uploads[2].mediaType, "sketch");
    EXPECT_EQ(cache->pendingUploadCount(), 3);
    cache->removePendingUpload(uploads[1].id);
    EXPECT_EQ(cache->pendingUploadCount(), 2);

    // With no stamp yet, a sync is due at once. After the stamp the limit is exclusive: at exactly
    // 300 seconds it is not due, at 301 it is.
    EXPECT_TRUE(cache->isSyncDue());
    cache->updateLastSyncDate();
    cache->updateLastSyncDate();
    EXPECT_EQ(cache->lastSyncDate(), clock.now());
    clock.advance(seconds(300));
    EXPECT_FALSE(cache->isSyncDue());
    clock.advance(seconds(1));
    EXPECT_TRUE(cache->isSyncDue());
}

TEST_F(QALocalCacheTest, ClearingAndPruningLeaveItemRecordsAndTheSyncStamp) {
    const auto mine = runRow("p", tester, t0);
    const auto theirs = runRow("p", Uuid::random(), t0);
    cache->saveTestResult(mine);
    cache->saveTestResult(theirs);
    cache->saveItemResult(itemRow(mine.id, "x"));
    cache->addPendingUpload(mine.id, "x", tester, "/tmp/a.jpg", "screenshot");
    cache->updateLastSyncDate();
    // Removes the tester's runs and queued uploads. The item record of the deleted run stays and
    // can still be fetched by run id, so a caller must not count on item rows going too.
    cache->clearUserData(tester);
    EXPECT_FALSE(cache->fetchTestResult(mine.id));
    EXPECT_TRUE(cache->fetchTestResult(theirs.id));
    EXPECT_EQ(cache->fetchItemResults(mine.id).size(), 1u);
    EXPECT_FALSE(cache->hasPendingUploads());
    EXPECT_TRUE(cache->lastSyncDate());

    clock.advance(seconds(5));
    cache->saveTestResult(runRow("p", tester, clock.now()));
    // An age of 0 puts the limit at the present moment, t0 plus 5 seconds. The other tester's run
    // from t0 is older and goes, while the run created at exactly that moment stays; the owner
    // plays no part.
    cache->pruneOldData(0);
    EXPECT_FALSE(cache->fetchTestResult(theirs.id));
    EXPECT_EQ(cache->fetchTestResults(tester).size(), 1u);
    cache->clearAllData();
    EXPECT_TRUE(cache->fetchTestResults(tester).empty());
    EXPECT_FALSE(cache->lastSyncDate());
}

TEST_F(QALocalCacheTest, AStoreThatCannotOpenAnswersEmptyAndKeepsItsMediaFolder) {
    // A plain file stands where a parent folder is needed, so the store's folder cannot be
    // created. The constructor still yields an object, and the calls below give empty answers
    // instead of throwing.
    const auto blocked = folder.write("file-not-folder", "x");
    QALocalCache broken(blocked / "inside", clock);
    EXPECT_FALSE(broken.isAvailable());
    EXPECT_FALSE(broken.openError().empty());
    broken.saveTestResult(runRow("p", tester));
    EXPECT_TRUE(broken.fetchTestResults(tester).empty());
    EXPECT_FALSE(broken.lastSyncDate());
    EXPECT_TRUE(broken.isSyncDue());
    EXPECT_FALSE(broken.hasPendingUploads());
    EXPECT_FALSE(broken.addPendingUpload(Uuid::random(), "x", tester, "/tmp/a", "screenshot"));
}

TEST_F(QALocalCacheTest, MediaFilesArePlainNamesInAnOwnerOnlyFolder) {
    const auto path = cache->saveMediaFile("JPEGDATA", "A.jpg");
    ASSERT_TRUE(path) << path.error();
    EXPECT_EQ(std::filesystem::path(*path).parent_path(), cache->mediaDirectory());
    EXPECT_EQ(cache->loadMediaFile(*path).value_or(""), "JPEGDATA");
    struct stat info {};
    ASSERT_EQ(::stat(cache->mediaDirectory().c_str(), &info), 0);
    // The mask 077 picks out the group and other bits, so zero means that the owner alone has
    // access. Mode 0640, for example, would leave 040 and fail.
    EXPECT_EQ(info.st_mode & 077, 0u);
    ASSERT_EQ(::stat(path->c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);
    ASSERT_EQ(::stat(cache->storeFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);
    for (const char* name : {"../A.jpg", "..", ".", "", "sub/A.jpg"}) {
        EXPECT_FALSE(cache->saveMediaFile("x", name)) << name;
    }
    cache->deleteMediaFile(*path);
    EXPECT_FALSE(cache->loadMediaFile(*path));
    cache->deleteMediaFile(*path);
    cache->clearMediaDirectory();
}

} // namespace

namespace {

using namespace QATestingKit;
using namespace QATestingKitTest;

TEST_F(QALocalCacheTest, ABatchWrittenOnAnotherThreadIsSeenByTheOwner) {
    ASSERT_TRUE(cache->container());
    const auto run = Uuid::random();
    std::vector<QATestItemResult> rows;
    for (int i = 0; i < 500; ++i) {
        rows.push_back(itemRow(run, "item-" + std::to_string(i)));
    }
    // writeItemResults is given the container and not the cache, so the worker does not use the
    // cache object that belongs to this thread. rows is captured by reference, which holds because
    // join comes before its next use.
    std::thread worker([&] { QALocalCache::writeItemResults(*cache->container(), rows); });
    worker.join();
    EXPECT_EQ(cache->fetchItemResults(run).size(), 500u);
    EXPECT_EQ(cache->fetchUnsyncedItemResults().size(), 500u);
    // A second batch of the same run and items updates them in place.
    for (auto& row : rows) {
        row.status = QATestStatus::passed;
    }
    std::thread again([&] { QALocalCache::writeItemResults(*cache->container(), rows, true); });
    again.join();
    const auto stored = cache->fetchItemResults(run);
    // The count is asserted first because all_of is true for an empty list. 500 and not 1000 shows
    // that the second batch added no rows.
    ASSERT_EQ(stored.size(), 500u);
    EXPECT_TRUE(std::all_of(stored.begin(), stored.end(), [](const auto& row) { return row.status == QATestStatus::passed; }));
}

TEST_F(QALocalCacheTest, AQueuedMediaFileIsANameOrAPathDirectlyInTheMediaFolder) {
    const auto media = cache->mediaDirectory();
    ASSERT_TRUE(cache->saveMediaFile("JPEGDATA", "A.jpg"));
    // Lies two levels above the media folder, so the climbing paths in the table lead to a file
    // that exists. They are refused for where they lead, not because nothing is there.
    const auto outside = folder.write("secret.txt", "keep me");
    // Another route to the same folder. A path through it is accepted, yet the result is spelt
    // with the media folder's own path: what counts is the folder reached, not the text.
    std::filesystem::create_directory_symlink(media, folder.path() / "linked");
    struct Case {
        std::string queued;
        std::optional<std::filesystem::path> resolved;
    };
    const Case cases[] = {
        {"A.jpg", media / "A.jpg"},
        {(media / "A.jpg").string(), media / "A.jpg"},
        {(media / "." / "A.jpg").string(), media / "A.jpg"},
        {(folder.path() / "linked" / "A.jpg").string(), media / "A.jpg"},
        {outside.string(), std::nullopt},
        {(media / ".." / ".." / "secret.txt").string(), std::nullopt},
        {"../../secret.txt", std::nullopt},
        {"sub/A.jpg", std::nullopt},
        {(media / "sub" / "A.jpg").string(), std::nullopt},
        {media.string(), std::nullopt},
        {(media / "..").string(), std::nullopt},
        {"..", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& each : cases) {
        const auto resolved = cache->mediaFilePath(each.queued);
        if (each.resolved) {
            ASSERT_TRUE(resolved) << each.queued << ": " << resolved.error();
            EXPECT_EQ(resolved->lexically_normal(), each.resolved->lexically_normal()) << each.queued;
        } else {
            ASSERT_FALSE(resolved) << each.queued << " -> " << resolved->string();
            EXPECT_NE(resolved.error().find("is not in the media folder"), std::string::npos) << resolved.error();
        }
    }
    // A refused file is neither read nor deleted.
    EXPECT_FALSE(cache->loadMediaFile(outside.string()));
    EXPECT_FALSE(cache->deleteMediaFile(outside.string()));
    EXPECT_FALSE(cache->deleteMediaFile((media / ".." / ".." / "secret.txt").string()));
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_EQ(cache->loadMediaFile("A.jpg").value_or(""), "JPEGDATA");
    EXPECT_TRUE(cache->deleteMediaFile("A.jpg"));
    EXPECT_FALSE(std::filesystem::exists(media / "A.jpg"));
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// Uses EXPECT because ASSERT needs a function that returns void. If stat fails, the zeroed struct
// gives mode 0. stat follows links, so for a link this is the mode of its target.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST_F(QALocalCacheTest, ALinkInsideTheMediaFolderIsNeverFollowed) {
    // Nothing has been saved yet, so this call is what creates the folder; placing the entries
    // below in it would fail otherwise.
    const auto media = cache->mediaDirectory();
    const auto outside = folder.write("secret.txt", "keep me");
    ::chmod(outside.c_str(), 0644);
    std::filesystem::create_symlink(outside, media / "link.jpg");
    ::mkfifo((media / "pipe.jpg").c_str(), 0600);
    std::filesystem::create_directory(media / "sub.jpg");
    // A link, a pipe and a folder: none is a plain file. An ordinary blocking open of the pipe for
    // reading would wait for a writer and hang the test, so the refusal has to come without such a
    // wait.
    for (const char* name : {"link.jpg", "pipe.jpg", "sub.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(cache->loadMediaFile(name));
        EXPECT_FALSE(cache->loadMediaFile((media / name).string()));
        EXPECT_FALSE(cache->saveMediaFile("overwritten", name));
    }
    EXPECT_NE(cache->loadMediaFile("link.jpg").error().find("is a link"), std::string::npos);
    // Deleting takes the link away, never what it points to.
    EXPECT_TRUE(cache->deleteMediaFile("link.jpg"));
    EXPECT_FALSE(std::filesystem::is_symlink(media / "link.jpg"));
    EXPECT_EQ(contentsOf(outside), "keep me");
    // The mode is checked too, because chmod follows links and could have changed the file outside
    // while its contents stayed the same.
    EXPECT_EQ(modeOf(outside), 0644u);
}

TEST_F(QALocalCacheTest, AFileHardLinkedIntoTheMediaFolderIsNeitherReadNorWrittenThrough) {
    const auto media = cache->mediaDirectory();
    const auto outside = folder.write("notes.txt", "the user's own file");
    // A hard link is a regular file like the original, so a check for symbolic links does not
    // notice it. The number of names does: it is 2 here, and the load refuses on that.
    std::filesystem::create_hard_link(outside, media / "linked.jpg");

    for (const auto& queued : {std::string("linked.jpg"), (media / "linked.jpg").string()}) {
        SCOPED_TRACE(queued);
        const auto loaded = cache->loadMediaFile(queued);
        ASSERT_FALSE(loaded);
        EXPECT_NE(loaded.error().find("linked.jpg has 2 hard links"), std::string::npos) << loaded.error();
    }

    // Saving under the name puts a new file there; the linked file keeps its
    // contents and its other name.
    const auto saved = cache->saveMediaFile("JPEGDATA", "linked.jpg");
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(contentsOf(outside), "the user's own file");
    // The count falls from 2 to 1: the save took the name away from the old file instead of
    // writing into it.
    EXPECT_EQ(std::filesystem::hard_link_count(outside), 1u);
    EXPECT_EQ(cache->loadMediaFile("linked.jpg").value_or(""), "JPEGDATA");
    EXPECT_EQ(modeOf(media / "linked.jpg") & 077, 0u);
}

TEST_F(QALocalCacheTest, SavingReplacesThePlainFileOfThatNameWholeAndLeavesNothingElseBehind) {
    const auto media = cache->mediaDirectory();
    // The first version is the longer one, so writing over it without cutting it short would leave
    // old bytes after "second".
    ASSERT_TRUE(cache->saveMediaFile("a much longer first version of the bytes", "A.jpg"));
    struct stat before {};
    ASSERT_EQ(::stat((media / "A.jpg").c_str(), &before), 0);
    const auto saved = cache->saveMediaFile("second", "A.jpg");
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(*saved, (media / "A.jpg").string());
    EXPECT_EQ(cache->loadMediaFile("A.jpg").value_or(""), "second");
    struct stat after {};
    ASSERT_EQ(::stat((media / "A.jpg").c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file took the name; the old one was not written into";
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    std::vector<std::string> names;
    // The iterator leaves out just the two dot entries, so a hidden temporary file would show up
    // in the list too.
    for (const auto& entry : std::filesystem::directory_iterator(media)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"A.jpg"}) << "no temporary file is left";
}

TEST_F(QALocalCacheTest, AMediaFolderThatIsALinkIsRefusedAndItsTargetLeftAlone) {
    const auto elsewhere = folder.path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    ::chmod(elsewhere.c_str(), 0755);
    const auto target = folder.write("elsewhere/A.jpg", "not mine");
    ::chmod(target.c_str(), 0644);
    // Spelt out by hand, because mediaDirectory() would create a real folder here and the link
    // could then not be made under that name.
    const auto media = folder.path() / "app" / QALocalCache::mediaFolderName;
    std::filesystem::create_directory_symlink(elsewhere, media);

    EXPECT_EQ(cache->mediaDirectory(), media);
    const auto saved = cache->saveMediaFile("JPEGDATA", "B.jpg");
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find("is a link"), std::string::npos) << saved.error();
    // The last path goes straight to the folder behind the link. It is refused as well, so the
    // link does not make its target count as the media folder.
    for (const auto& queued : {std::string("A.jpg"), (media / "A.jpg").string(), target.string()}) {
        SCOPED_TRACE(queued);
        EXPECT_FALSE(cache->loadMediaFile(queued));
        EXPECT_FALSE(cache->deleteMediaFile(queued));
    }
    cache->clearMediaDirectory();

    EXPECT_TRUE(std::filesystem::is_symlink(media));
    EXPECT_EQ(contentsOf(target), "not mine");
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "B.jpg"));
    EXPECT_EQ(modeOf(elsewhere), 0755u);
    EXPECT_EQ(modeOf(target), 0644u);
}

} // namespace
