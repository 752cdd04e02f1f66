// The sync pass on the fake back end: what it delivers and counts, runs made
// offline before their items, a connection dropped in the middle of a pass,
// unknown media, the newer copy of a result winning over a queued one, which
// files a queue entry may reach (never through a link), and a pass stopped or
// failed halfway.
#include "ServicesFixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

using namespace QAServicesTest;

// Runs sync passes from the local cache to the fake back end and checks the count returned, what
// was stored and what is still queued. A test puts runs, item results and media files into the
// cache, goes online, runs a pass and then reads the cache, the tables, the bucket and
// lastProblems. A pass sends runs first, then item results, then media, whose object paths are
// added to the item's row. Each delivered item result or file adds one to the count, while runs
// add nothing. What could not be delivered stays queued for a later pass.
class QASyncManagerTest : public QAServicesTestBase {
protected:
    QALocalCache& cache() { return services->cache; }
    QASyncManager& sync() { return services->sync; }

    // A run the back end already has, cached as synced.
    QATestResult storedRun() {
        // The run is stored at the back end and then cached as synced, so the pass has no run to
        // send. Failures are noted with EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        auto run = newRun();
        EXPECT_TRUE(finish(services->testing.createTestResult(run)));
        cache().saveTestResult(run, true);
        return run;
    }
    // Writes a file into the media folder and queues it by its name alone. The full path is
    // returned so that a test can check whether the file is still there after the pass.
    std::string pendingScreenshot(const QATestResult& run, const std::string& itemId, const std::string& bytes) {
        const auto name = Uuid::random().toString() + ".jpg";
        auto path = cache().saveMediaFile(bytes, name);
        EXPECT_TRUE(path);
        cache().addPendingUpload(run.id, itemId, tester, name, screenshotMediaType);
        // Moves the test clock on, so that entries queued one after another do not share the same
        // time. Tests that expect the files in the order they were queued build on this.
        clock.advance(1s);
        return *path;
    }
    // A file outside the cache, as a forged or damaged queue entry could name it.
    std::filesystem::path outsideFile(const std::string& name, const std::string& bytes) {
        const auto path = std::filesystem::path(folder.path().toStdString()) / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    QStringList bucket() const { return fake.objectPaths(QStringLiteral("qa-testing")); }
};

TEST_F(QASyncManagerTest, AnEmptyPassCountsNothingAndStampsTheSync) {
    goOnline();
    EXPECT_TRUE(sync().shouldSync());
    EXPECT_EQ(finish(sync().sync()), 0);
    // The test clock moves only when a test advances it, so the stamp can be compared exactly. A
    // pass that delivered nothing still sets it.
    EXPECT_EQ(cache().lastSyncDate(), clock.now());
    EXPECT_FALSE(sync().shouldSync());
}

TEST_F(QASyncManagerTest, ItemResultsAndMediaGoOutAndAreCounted) {
    goOnline();
    const auto run = storedRun();
    const auto a = newItem(run.id, "a");
    const auto b = newItem(run.id, "b");
    const auto c = newItem(run.id, "c");
    cache().saveItemResults({a, b, c});
    const auto first = pendingScreenshot(run, "a", "first");
    const auto second = pendingScreenshot(run, "a", "second");
    std::vector<QATestItemResult> announced;
    QObject::connect(&sync(), &QASyncManager::itemResultsChanged,
                     [&](const std::vector<QATestItemResult>& rows) { announced = rows; });
    // Three item results and two files make 3 + 2 = 5. Saving item a again with the new object
    // paths is not counted on top.
    EXPECT_EQ(finish(sync().sync()), 5);
    EXPECT_FALSE(cache().hasPendingUploads());
    EXPECT_TRUE(cache().fetchUnsyncedItemResults().empty());
    // The local copy is deleted once its file has been delivered.
    EXPECT_FALSE(std::filesystem::exists(first));
    const auto stored = *finish(services->testing.fetchItemResult(run.id, QStringLiteral("a")));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->screenshotUrls.size(), 2u);
    // The paths are added in the order the files were queued, so the first one leads to the first
    // file's bytes.
    EXPECT_EQ(fake.object(QStringLiteral("qa-testing"), QString::fromStdString(stored->screenshotUrls[0]))->data, "first");
    EXPECT_EQ(fake.object(QStringLiteral("qa-testing"), QString::fromStdString(stored->screenshotUrls[1]))->data, "second");
    // Each signal replaces the captured rows, so this looks at the last one. It holds two rows, as
    // many as there were files, and its last row already carries both paths.
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced.back().screenshotUrls, stored->screenshotUrls);
}

TEST_F(QASyncManagerTest, RunsMadeOfflineGoBeforeTheirItemsAndHoldThemBackWhenRefused) {
    const auto offline = newRun("plan-a");
    const auto refused = newRun("plan-b");
    // Saved without the synced flag and before going online, so the pass itself has to send both
    // runs.
    cache().saveTestResult(offline);
    cache().saveTestResult(refused);
    cache().saveItemResults({newItem(offline.id, "x"), newItem(refused.id, "y")});
    goOnline();
    const auto refusedId = text(refused.id);
    fake.interceptor = [refusedId](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        // Refuses only the second run, known by its id in the body. The item table's name does not
        // end in qa_test_results, so requests for items are not caught here.
        if (request.path.endsWith(QStringLiteral("qa_test_results")) && request.body.contains(refusedId.toUtf8())) {
            return Testing::HttpResponse::json(R"({"code":"42501","message":"permission denied"})", 403);
        }
        return std::nullopt;
    };
    // Only item x counts. Its run was sent too but adds nothing, and item y is kept back with its
    // refused run.
    EXPECT_EQ(finish(sync().sync()), 1);
    // A value of -1 means not seen yet, and the test for a negative value keeps the first match.
    // The sequence numbers then show that the first run was posted before the first item.
    int runPost = -1;
    int itemPost = -1;
    for (const auto& request : fake.http().requests()) {
        if (request.method == "POST" && request.path.endsWith(QStringLiteral("qa_test_results")) && runPost < 0) {
            runPost = request.sequence;
        }
        if (request.method == "POST" && request.path.endsWith(QStringLiteral("qa_test_item_results")) && itemPost < 0) {
            itemPost = request.sequence;
        }
    }
    EXPECT_GE(runPost, 0);
    EXPECT_GT(itemPost, runPost);
    ASSERT_EQ(rows(QATestingService::itemResultsTable).size(), 1);
    EXPECT_EQ(rows(QATestingService::itemResultsTable).front()["item_id"], "x");
    // Item y stays unsynced in the cache, so a later pass can send it once its run is accepted.
    EXPECT_EQ(cache().fetchUnsyncedItemResults().size(), 1u);
    ASSERT_EQ(sync().lastProblems().size(), 1);
    EXPECT_TRUE(sync().lastProblems().front().contains(refusedId));
}

TEST_F(QASyncManagerTest, AConnectionDroppedMidPassLeavesTheRestForTheNextPass) {
    goOnline();
    const auto run = storedRun();
    cache().saveItemResults({newItem(run.id, "a"), newItem(run.id, "b")});
    pendingScreenshot(run, "a", "one");
    pendingScreenshot(run, "b", "two");
    // During the first pass the connection drops on every batch and on every
    // upload of the first file (the network layer's own retry included).
    bool outage = true;
    int dropped = 0;
    fake.interceptor = [&](const Testing::RecordedRequest& request) -> std::optional<Testing::HttpResponse> {
        // A batch is a JSON array and starts with a bracket, while a single row is an object. Rows
        // sent one by one therefore get through during the outage.
        const bool batch = request.path.endsWith(QStringLiteral("qa_test_item_results")) && request.method == "POST" &&
                           request.body.startsWith('[');
        // The upload is known by its content, so only the file "one" is dropped and "two" still
        // arrives.
        const bool upload = request.path.contains(QStringLiteral("/object/qa-testing/")) && request.method == "POST" &&
                            request.body == "one";
        if (outage && (batch || upload)) {
            ++dropped;
            return Testing::HttpResponse::droppedConnection();
        }
        return std::nullopt;
    };
    const int first = finish(sync().sync());
    outage = false;
    // At least one batch and one upload were dropped. The exact number stays open because the
    // network layer may try again by itself.
    EXPECT_GE(dropped, 2);
    EXPECT_EQ(first, 3); // both rows one by one after the batch failed, and the second upload
    EXPECT_EQ(cache().pendingUploadCount(), 1);
    // Only the file that was dropped is left, so the second pass counts one. Rows already
    // delivered are not counted again.
    EXPECT_EQ(finish(sync().sync()), 1);
    EXPECT_FALSE(cache().hasPendingUploads());
    // Two rows and two objects after two passes: the repeated sending left no duplicates.
    EXPECT_EQ(rows(QATestingService::itemResultsTable).size(), 2);
    EXPECT_EQ(fake.objectPaths(QStringLiteral("qa-testing")).size(), 2);
}

TEST_F(QASyncManagerTest, UnknownMediaStaysPendingAndIsReported) {
    goOnline();
    const auto run = storedRun();
    cache().saveItemResult(newItem(run.id, "a"));
    auto path = cache().saveMediaFile("sketch", "A.bin");
    cache().addPendingUpload(run.id, "a", tester, *path, "sketch");
    // The item result is delivered and counts one. The file of unknown type adds nothing, but it
    // does not stop the pass either.
    EXPECT_EQ(finish(sync().sync()), 1);
    EXPECT_EQ(cache().pendingUploadCount(), 1);
    // Neither the entry nor its file is thrown away, so the media is not lost.
    EXPECT_TRUE(std::filesystem::exists(*path));
    ASSERT_EQ(sync().lastProblems().size(), 1);
    EXPECT_TRUE(sync().lastProblems().front().contains(QStringLiteral("sketch")));
}

TEST_F(QASyncManagerTest, AQueuedOlderCopyNeverOverwritesTheNewerCachedOne) {
    goOnline();
    const auto run = storedRun();
    auto older = newItem(run.id, "a");
    older.notes = "first look";
    fake.failTable(QStringLiteral("qa_test_item_results"), 503, QStringLiteral("503"), QStringLiteral("down"));
    // The failed save leaves this older copy in the service's offline queue, where the pass will
    // find it next to the newer one in the cache.
    ASSERT_FALSE(finish(services->testing.saveItemResult(older)));
    fake.clearFailure(QStringLiteral("qa_test_item_results"));
    clock.advance(30s);
    // The copy keeps the id and the run but has an updatedAt 30 seconds later, so the two versions
    // of the same result differ in age as well as in content.
    auto newer = older;
    newer.status = QATestStatus::failed;
    newer.notes = "crashes on save";
    newer.updatedAt = clock.now();
    cache().saveItemResult(newer);
    // Two copies of one result count once.
    EXPECT_EQ(finish(sync().sync()), 1);
    // The queue has to be empty as well. An older copy left in it could be sent by a later pass,
    // after the newer one.
    EXPECT_FALSE(services->testing.hasPendingOfflineResults());
    const auto stored = *finish(services->testing.fetchItemResult(run.id, QStringLiteral("a")));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->notes, "crashes on save");
    EXPECT_EQ(stored->status, QATestStatus::failed);
}

TEST_F(QASyncManagerTest, AQueueEntryReachesOnlyFilesOfTheMediaFolder) {
    goOnline();
    const auto run = storedRun();
    // Cached as synced, so the item adds nothing to the count and each pass below returns 1 or 0
    // for the file alone.
    cache().saveItemResult(newItem(run.id, "a"), true);
    const auto outside = outsideFile("private.jpg", "not for upload");
    const auto media = cache().mediaDirectory();
    // A media file the case writes is queued by its full path or its name.
    enum class Queued { asGiven, mediaFilePath, mediaFileName };
    struct Case {
        const char* name;
        Queued queued;
        std::string given;
        bool delivered;
    };
    // The first four cases name something that is not a file of the media folder and must stay
    // undelivered. The last two name a file inside it, once by full path and once by plain name,
    // and both forms must work.
    const Case cases[] = {
        {"a file outside the cache", Queued::asGiven, outside.string(), false},
        {"a way out of the media folder", Queued::asGiven, (media / ".." / ".." / "private.jpg").string(), false},
        {"a relative way out", Queued::asGiven, "../../private.jpg", false},
        {"a folder, not a file", Queued::asGiven, media.string(), false},
        {"an earlier version's full path in the media folder", Queued::mediaFilePath, {}, true},
        {"the plain name", Queued::mediaFileName, {}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        std::string queued = each.given;
        std::filesystem::path file;
        if (each.queued != Queued::asGiven) {
            // Each delivered case gets a fresh file name, because the file of an earlier case has
            // been deleted after its upload.
            const auto name = Uuid::random().toString() + ".jpg";
            file = *cache().saveMediaFile("picture", name);
            queued = each.queued == Queued::mediaFileName ? name : file.string();
        }
        // Objects of earlier cases stay in the bucket, so each case compares with the number just
        // before its own pass.
        const auto objectsBefore = bucket().size();
        cache().addPendingUpload(run.id, "a", tester, queued, screenshotMediaType);
        EXPECT_EQ(finish(sync().sync()), each.delivered ? 1 : 0);
        EXPECT_EQ(cache().hasPendingUploads(), !each.delivered);
        EXPECT_EQ(bucket().size(), objectsBefore + (each.delivered ? 1 : 0));
        // A delivered file is deleted afterwards, so the outside file must be neither sent nor
        // removed.
        EXPECT_TRUE(std::filesystem::exists(outside));
        if (each.delivered) {
            EXPECT_FALSE(std::filesystem::exists(file));
        } else {
            ASSERT_EQ(sync().lastProblems().size(), 1);
            EXPECT_TRUE(sync().lastProblems().front().contains(QStringLiteral("is not in the media folder")))
                << sync().lastProblems().front().toStdString();
            // Clears the refused entry. Left in the queue, it would be tried again in the next
            // case and upset that case's count and list of problems.
            cache().clearUserData(tester);
        }
    }
    std::ifstream kept(outside);
    // The file's existence alone would not show whether something had written over it, so its
    // content is compared too.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not for upload");
}

// A link in the media folder (symbolic or hard), or a media folder that is a
// link, would hand a file from elsewhere to the upload and then to the
// deletion after it.
TEST_F(QASyncManagerTest, NoLinkInOrAsTheMediaFolderIsFollowedToAnUpload) {
    goOnline();
    const auto run = storedRun();
    cache().saveItemResult(newItem(run.id, "a"), true);
    const auto outside = outsideFile("private.jpg", "not for upload");
    const auto media = cache().mediaDirectory();
    // This link is there from the start, which is why the first case has nothing to arrange.
    std::filesystem::create_symlink(outside, media / "inside.jpg");
    const auto elsewhere = std::filesystem::path(folder.path().toStdString()) / "elsewhere";
    // The mode is set explicitly after this because the one a new folder gets depends on the
    // process's umask. The end of the test compares it with 0755.
    std::filesystem::create_directory(elsewhere);
    ::chmod(elsewhere.c_str(), 0755);
    std::ofstream(elsewhere / "linked.jpg", std::ios::binary) << "not for upload either";
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string queued;
        std::filesystem::path untouched;
        const char* problem;
    };
    // The cases run in this order on the same media folder, and the last one replaces that folder,
    // so it has to stay last. The hard link gives the outside file a second name beside its own,
    // hence the 2 in the expected problem.
    const Case cases[] = {
        {"a link inside the media folder", [] {}, "inside.jpg", outside, "is a link"},
        {"a hard link inside the media folder",
         [&] { std::filesystem::create_hard_link(outside, media / "hard.jpg"); }, "hard.jpg", outside,
         "has 2 hard links"},
        {"a media folder that is a link",
         [&] {
             // The real folder has to go before a link can take its name. Removing it deletes the
             // links inside it but not their targets, so private.jpg survives.
             std::filesystem::remove_all(media);
             std::filesystem::create_directory_symlink(elsewhere, media);
         },
         "linked.jpg", elsewhere / "linked.jpg", "is a link"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.arrange();
        // Taken after the case is arranged, so a later change of the time can only come from the
        // queueing or the pass.
        const auto before = std::filesystem::last_write_time(each.untouched);
        cache().addPendingUpload(run.id, "a", tester, each.queued, screenshotMediaType);
        EXPECT_EQ(finish(sync().sync()), 0);
        // No case here may deliver anything, so the bucket has to be empty throughout, not merely
        // unchanged.
        EXPECT_TRUE(bucket().isEmpty()) << bucket().join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(cache().hasPendingUploads());
        ASSERT_EQ(sync().lastProblems().size(), 1);
        EXPECT_TRUE(sync().lastProblems().front().contains(QString::fromLatin1(each.problem)))
            << sync().lastProblems().front().toStdString();
        ASSERT_TRUE(std::filesystem::exists(each.untouched));
        EXPECT_EQ(std::filesystem::last_write_time(each.untouched), before);
        // Drops the entry that stayed queued, so that the next case again finds exactly one
        // problem.
        cache().clearUserData(tester);
    }
    std::ifstream kept(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not for upload");
    struct stat info {};
    ASSERT_EQ(::stat(elsewhere.c_str(), &info), 0);
    // Changing the mode through the media folder's path would follow the link and alter the folder
    // behind it. An unchanged 0755 shows that this did not happen.
    EXPECT_EQ(info.st_mode & 0777, 0755u) << "the link's target keeps its mode";
}

TEST_F(QASyncManagerTest, AnEntryWhoseItemAlreadyHoldsItsObjectIsDoneEvenWithoutItsFile) {
    // A pass stopped after the item result took the object's path and the
    // file was deleted, but before the entry was removed.
    goOnline();
    const auto run = storedRun();
    const auto path = pendingScreenshot(run, "a", "gone");
    const auto entry = cache().fetchPendingUploads().front();
    // The object is named after the queue entry's id, so every pass works out the same path for an
    // entry and can look for it on the item.
    const auto object = QAMediaService::objectPath(tester, run.id, QStringLiteral("a"),
                                                   QString::fromStdString(entry.id.toString()), true);
    ASSERT_TRUE(object);
    auto row = newItem(run.id, "a");
    row.screenshotUrls.push_back(object->toStdString());
    // The row is saved as synced, which leaves the queue entry as the only thing for the pass to
    // settle.
    cache().saveItemResult(row, true);
    std::filesystem::remove(path);
    // The entry counts as delivered although its file is gone, because the item already holds the
    // path. No upload could have been made from the missing file.
    EXPECT_EQ(finish(sync().sync()), 1);
    EXPECT_FALSE(cache().hasPendingUploads());
    EXPECT_TRUE(sync().lastProblems().isEmpty());
    // The path is not added a second time.
    EXPECT_EQ(cache().fetchItemResult(run.id, "a")->screenshotUrls, row.screenshotUrls);

    // Without the path on the item, a missing file stays pending.
    const auto lost = pendingScreenshot(run, "a", "lost");
    std::filesystem::remove(lost);
    EXPECT_EQ(finish(sync().sync()), 0);
    EXPECT_TRUE(cache().hasPendingUploads());
}

TEST_F(QASyncManagerTest, AnUploadWhoseRowFailedToSaveIsReusedNotSentAgain) {
    goOnline();
    const auto run = storedRun();
    cache().saveItemResult(newItem(run.id, "a"), true);
    const auto path = pendingScreenshot(run, "a", "once");
    // Only the item table fails, so the file can reach the bucket while the row that should hold
    // its path cannot be saved.
    fake.failTable(QStringLiteral("qa_test_item_results"), 503, QStringLiteral("503"), QStringLiteral("down"));
    // The file is in the bucket, but the count is 0: an entry is done only when the item's row
    // holds the path.
    EXPECT_EQ(finish(sync().sync()), 0);
    EXPECT_EQ(bucket().size(), 1);
    EXPECT_TRUE(cache().hasPendingUploads());
    // The local file has to outlive the failed save, since it is deleted only once the entry is
    // finished.
    EXPECT_TRUE(std::filesystem::exists(path));
    fake.clearFailure(QStringLiteral("qa_test_item_results"));
    EXPECT_EQ(finish(sync().sync()), 1);
    EXPECT_FALSE(cache().hasPendingUploads());
    EXPECT_FALSE(std::filesystem::exists(path));
    // Still one object after the second pass. The upload is named after its entry, so the retry
    // finds the object of the first pass instead of making another.
    ASSERT_EQ(bucket().size(), 1);
    const auto stored = *finish(services->testing.fetchItemResult(run.id, QStringLiteral("a")));
    ASSERT_TRUE(stored);
    // The item holds one path after two passes, and it is the path of the only object in the
    // bucket.
    ASSERT_EQ(stored->screenshotUrls.size(), 1u);
    EXPECT_EQ(QString::fromStdString(stored->screenshotUrls[0]), bucket().front());
    EXPECT_EQ(fake.object(QStringLiteral("qa-testing"), bucket().front())->data, "once");
}

} // namespace
