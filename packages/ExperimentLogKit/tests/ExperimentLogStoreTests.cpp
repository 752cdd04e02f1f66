/*
 * Exercises the experiment log store against real files in a fresh temporary folder for each test:
 * creating the log from a template, appending ideas, reading, locking and the errors these steps
 * give. Appends go through a fixture helper that runs them inside the store's lock, and most
 * checks compare the bytes on disk with a page worked out separately. Where two writers compete
 * for the lock, a forked child process plays the other one. Instants are fixed, but the day inside
 * an id follows the machine's time zone, so expected ids are built from the local day stamp.
 */
#include "ExperimentLogKit/ExperimentLogStore.h"

#include "ExperimentLogKit/ExperimentLogDocument.h"

#include "platform/Coding/Iso8601.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ExperimentLogKit {
namespace {

namespace fs = std::filesystem;

// An empty log: the entry list opens at the end of one line and closes at the start of the next,
// so an entry line fits between them without touching either.
const std::string templatePage = "<html><body>\n"
                                 "<script type=\"application/json\" id=\"corvak-experiment-log-data\">\n"
                                 "{\"schemaVersion\":1,\"entries\":[\n"
                                 "]}\n"
                                 "</script>\n"
                                 "</body></html>\n";

// A file that can't be opened reads as an empty string, so a comparison with expected text then
// fails without a separate error.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Overwrites in place rather than by rename. The temporary stream closes at the end of its
// statement, so the bytes can be read as soon as this returns.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A second process that holds the log's lock, as one of the checkout's
// scripts would, until it is told to let go or its time is up.
class LockHolder {
public:
    // Returns once the child has been through its lock call, so a test can go straight on to
    // compete for the lock. The child's open creates the lock file but not its folder, which must
    // exist by then.
    LockHolder(const fs::path& lockFile, std::chrono::milliseconds holdFor) {
        int ready[2];
        // Without a pipe no child is started, and holding() stays false for the test to assert on.
        if (::pipe(ready) != 0) {
            return;
        }
        m_child = ::fork();
        // The child has to stay inside this block. It ends with _exit, which skips the static
        // destructors and stream flushing that belong to the parent's test run.
        if (m_child == 0) {
            ::close(ready[0]);
            // An flock lock belongs to the open file description, so the child opens the file
            // itself instead of sharing a descriptor with the parent.
            const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0644);
            ::flock(descriptor, LOCK_EX);
            // Written after the blocking flock call returns; an earlier byte would let the parent
            // race the child for the lock.
            const char byte = 1;
            (void)::write(ready[1], &byte, 1);
            ::usleep(static_cast<useconds_t>(holdFor.count() * 1000));
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        // The parent has closed its own write end by now, so a child that dies early gives end of
        // file, a read of 0, instead of a read that blocks for good.
        m_holding = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    // Stops the child before its time is up and reaps it, which also drops its lock. If it has
    // already exited, its pid stays reserved until waitpid, so the signal can't reach an unrelated
    // process.
    ~LockHolder() {
        if (m_child > 0) {
            ::kill(m_child, SIGTERM);
            ::waitpid(m_child, nullptr, 0);
        }
    }
    bool holding() const { return m_holding; }

private:
    // Stays -1 when no child was started. The destructor's check for a positive value matters,
    // because kill with -1 would signal every process the user may signal.
    pid_t m_child = -1;
    bool m_holding = false;
};

class ExperimentLogStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place and returns the
        // same buffer.
        char pattern[] = "/tmp/experiment-log-store-XXXXXX";
        m_root = ::mkdtemp(pattern);
    }
    void TearDown() override {
        std::error_code ignored;
        // Restores full rights on the root folder itself, not on those below it. Errors go into
        // the error code, so a failed cleanup doesn't throw out of the teardown.
        fs::permissions(m_root, fs::perms::owner_all, ignored);
        fs::remove_all(m_root, ignored);
    }

    // Gives a new store on each call; a test that depends on what a store remembers between
    // operations has to keep one instance.
    ExperimentLogStore store() const { return ExperimentLogStore(m_root); }
    // The literal is well formed, so the parse result is dereferenced unchecked.
    static Clock::Instant now() {
        return *Coding::parseIso8601("2025-03-14T18:05:09Z", Coding::FractionalSeconds::forbidden);
    }
    // Fills in a hypothesis as well as the title, since a draft without one doesn't validate.
    static IdeaDraft draft(std::string title) {
        IdeaDraft value;
        value.title = std::move(title);
        value.hypothesis = "It works.";
        return value;
    }
    // Failing to get the lock and failing to append come back through the same error type, so a
    // test can check either on one result.
    tl::expected<ExperimentLogEntry, ExperimentLogError> appendLocked(const ExperimentLogStore& log,
                                                                     const IdeaDraft& value) const {
        return log.withLock([&] { return log.append(value, now()); });
    }

    fs::path m_root;
};

TEST_F(ExperimentLogStoreTest, FirstAppendCopiesTheTemplateWithTheEntry) {
    const auto log = store();
    writeFile(log.templatePath(), templatePage);
    EXPECT_FALSE(log.logExists());

    const auto added = appendLocked(log, draft("First idea"));
    ASSERT_TRUE(added) << added.error().description();
    // The expected line is encoded from the returned entry, so the comparison below also proves
    // that the caller was given what was written.
    const auto line = ExperimentLogDocument::encodeEntryLine(*added);
    // Compares the whole page byte for byte: the first entry has no leading comma, and the text
    // around the list is carried over from the template.
    EXPECT_EQ(readFile(log.logPath()), std::string("<html><body>\n"
                                                   "<script type=\"application/json\" id=\"corvak-experiment-log-data\">\n"
                                                   "{\"schemaVersion\":1,\"entries\":[\n") +
                                           *line + "\n]}\n</script>\n</body></html>\n");
    EXPECT_EQ(readFile(log.templatePath()), templatePage);
    EXPECT_TRUE(fs::exists(log.lockPath()));

    // A second idea with the same title on the same day gets the next free id.
    const auto again = appendLocked(log, draft("First idea"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, added->id + "-2");
    const auto contents = log.read();
    ASSERT_TRUE(contents);
    ASSERT_EQ(contents->entries.size(), 2u);
    EXPECT_EQ(contents->entries.back(), *again);
}

// Covers the two ways a first append can fail on its template: no file at all, and a file without
// the data block. Neither may leave a log behind, or the next append would start from a bad page.
TEST_F(ExperimentLogStoreTest, MissingOrBrokenTemplate) {
    const auto log = store();
    const auto missing = appendLocked(log, draft("Idea"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().description(),
              "This checkout of Corvak_Algorithms has no experiment log template (" + log.templatePath().string() +
                  "). Switch it to a branch that includes Documentation/experiments/experiment-log.");
    EXPECT_FALSE(log.logExists());

    writeFile(log.templatePath(), "<html>no block</html>");
    const auto noBlock = appendLocked(log, draft("Idea"));
    ASSERT_FALSE(noBlock);
    EXPECT_EQ(noBlock.error().description(), "The log has no corvak-experiment-log-data block.");
    EXPECT_FALSE(log.logExists());
}

// The new idea's own id is free; the append fails because the page already holds one id twice. The
// page is written by hand, the second copy after a comma, and must stay as it was.
TEST_F(ExperimentLogStoreTest, DuplicateIdLeavesThePageUnchanged) {
    const auto log = store();
    const auto line = *ExperimentLogDocument::encodeEntryLine(draft("Old").makeEntry(now(), {}));
    const auto page = std::string(ExperimentLogDocument::markerText) + "\n" +
                      std::string(ExperimentLogDocument::headerText) + "\n" + line + "\n," + line + "\n]}\n</script>";
    writeFile(log.logPath(), page);
    const auto result = appendLocked(log, draft("New"));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().description(), "The log contains the id idea-" +
                                                IdeaDraft::localDayStamp(now()) + "-old more than once.");
    EXPECT_EQ(readFile(log.logPath()), page);
}

// Calls read() outside withLock throughout, so reading must not depend on holding the lock.
TEST_F(ExperimentLogStoreTest, ReadsWithoutLockAndReportsFileErrors) {
    const auto log = store();
    const auto missing = log.read();
    ASSERT_FALSE(missing);
    EXPECT_TRUE(std::holds_alternative<FileError>(missing.error().reason));

    writeFile(log.logPath(), templatePage);
    const auto empty = log.read();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->entries.empty());
    EXPECT_EQ(empty->html, templatePage);

    // With a directory in the page's place logExists() is true while read() fails, so existence
    // alone doesn't promise a readable log.
    fs::remove(log.logPath());
    fs::create_directories(log.logPath());
    EXPECT_TRUE(log.logExists());
    EXPECT_FALSE(log.read());
}

TEST_F(ExperimentLogStoreTest, BusyAfterElevenAttemptsWhileAnotherProcessHoldsTheLock) {
    auto log = store();
    // A valid template is in place, so the lock is the one thing that can stop the append.
    writeFile(log.templatePath(), templatePage);
    std::vector<int> attempts;
    // The observer captures a local by reference, so the vector must outlive the last lock
    // attempt. It receives attempt numbers counted from 1.
    log.setLockAttemptObserver([&](int attempt) { attempts.push_back(attempt); });

    // Five seconds is far beyond the store's patience; the holder's destructor ends the child
    // early, so the test doesn't wait that long.
    const LockHolder holder(log.lockPath(), std::chrono::seconds(5));
    ASSERT_TRUE(holder.holding());
    const auto started = std::chrono::steady_clock::now();
    const auto result = appendLocked(log, draft("Blocked"));
    const auto waited = std::chrono::steady_clock::now() - started;
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), ExperimentLogError{StoreError::busy()});
    EXPECT_EQ(result.error().description(), "A script is writing the experiment log. Try again in a moment.");
    EXPECT_EQ(attempts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Just a lower bound is checked, because a busy machine can stretch the wait.
    EXPECT_GE(waited, std::chrono::milliseconds(500));
    EXPECT_FALSE(log.logExists());
}

TEST_F(ExperimentLogStoreTest, GoesThroughWhenTheOtherWriterLetsGoInTime) {
    auto log = store();
    writeFile(log.templatePath(), templatePage);
    int attempts = 0;
    log.setLockAttemptObserver([&](int) { ++attempts; });

    // 120 ms outlasts the first attempt but is well under the 500 ms that a full round of eleven
    // attempts takes at least, so the append succeeds somewhere in between.
    const LockHolder holder(log.lockPath(), std::chrono::milliseconds(120));
    ASSERT_TRUE(holder.holding());
    const auto result = appendLocked(log, draft("Waited"));
    ASSERT_TRUE(result) << result.error().description();
    EXPECT_GT(attempts, 1);
    EXPECT_LT(attempts, 11);
    EXPECT_TRUE(log.logExists());
}

TEST_F(ExperimentLogStoreTest, LockFileThatCannotBeOpenedFailsWithItsErrno) {
    if (::geteuid() == 0) {
        // Root opens files whatever their permissions; a directory at the lock's path fails for everyone.
        fs::create_directories(store().lockPath());
    } else {
        fs::create_directories(store().logFolder());
        // Read and execute without write lets the folder be entered but no file be created in it,
        // so opening a new lock file fails.
        fs::permissions(store().logFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    const auto log = store();
    // The operation would return 1; getting an error instead shows that its result didn't come
    // through.
    const auto result = log.withLock([] { return tl::expected<int, ExperimentLogError>(1); });
    ASSERT_FALSE(result);
    const auto* error = std::get_if<StoreError>(&result.error().reason);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind, StoreError::Kind::lockFailed);
    EXPECT_EQ(result.error().description(),
              "Couldn't lock the experiment log (errno " + std::to_string(error->errorNumber) + ").");
    EXPECT_NE(error->errorNumber, 0);
}

TEST_F(ExperimentLogStoreTest, TheLockIsReleasedAfterAFailedOperation) {
    const auto log = store();
    const auto failed = log.withLock(
        [] { return tl::expected<int, ExperimentLogError>(tl::unexpected(ExperimentLogError{FileError{"x"}})); });
    ASSERT_FALSE(failed);
    // Opened without O_CREAT, so the lock file must already exist from the call above.
    const int descriptor = ::open(log.lockPath().c_str(), O_RDWR);
    ASSERT_GE(descriptor, 0);
    // LOCK_NB fails at once if the lock is still held. That works within one process too, since
    // this descriptor comes from a separate open.
    EXPECT_EQ(::flock(descriptor, LOCK_EX | LOCK_NB), 0);
    ::close(descriptor);
}

// A page of the given ideas, the way a script writes it: one entry line each.
std::string pageOf(const std::vector<std::string>& titles) {
    // The tail differs from the template's, with indentation and a comment after the block, so
    // appends must preserve text they don't own.
    std::string page = "<html><body>\n" + std::string(ExperimentLogDocument::markerText) + "\n" +
                       std::string(ExperimentLogDocument::headerText) + "\n";
    for (std::size_t i = 0; i < titles.size(); ++i) {
        IdeaDraft idea;
        idea.title = titles[i];
        idea.hypothesis = "It works.";
        const auto time = *Coding::parseIso8601("2025-03-14T18:05:09Z", Coding::FractionalSeconds::forbidden);
        // Each id is made against an empty set of existing ids, so the titles must differ. Entries
        // after the first carry the separating comma at the start of their line.
        page += (i == 0 ? "" : ",") + *ExperimentLogDocument::encodeEntryLine(idea.makeEntry(time, {})) + "\n";
    }
    return page + "]}\n  </script> <!-- end -->\n</body></html>";
}

// Each append writes exactly what merging its entry into the page as it then
// stood gives, whether the store knew the page from its last append or read,
// or the page was changed behind its back since.
TEST_F(ExperimentLogStoreTest, EveryAppendWritesTheMergeOfThePageAsItStands) {
    // One store serves all steps, and each step builds on the page the previous one left, so their
    // order can't be changed.
    const auto log = store();
    const auto day = IdeaDraft::localDayStamp(now());
    const auto replaceWith = [&](const std::string& text) {
        // As a script does it: a new file renamed over the page.
        const auto temporary = log.logFolder() / "script-output.tmp";
        writeFile(temporary, text);
        fs::rename(temporary, log.logPath());
    };
    // In place, keeping the size and the modification time, as an editor that restores the time might.
    const auto editInPlace = [&](const std::string& from, const std::string& to) {
        // An ASSERT inside a lambda leaves the lambda, not the test; the checks after the step
        // still run on whatever page is there.
        ASSERT_EQ(from.size(), to.size());
        struct stat before {};
        ASSERT_EQ(::stat(log.logPath().c_str(), &before), 0);
        // Past the page's last status change on the file system's clock, so the edit's own change differs.
        const auto probe = log.logFolder() / "clock-probe";
        for (struct stat now {}; now.st_ctim.tv_sec == before.st_ctim.tv_sec && now.st_ctim.tv_nsec == before.st_ctim.tv_nsec;) {
            writeFile(probe, "x");
            ASSERT_EQ(::stat(probe.c_str(), &now), 0);
        }
        fs::remove(probe);
        auto text = readFile(log.logPath());
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), to);
        // Opened without O_TRUNC and written from offset 0, so the file keeps its inode and, with
        // text of equal length, its size.
        const int descriptor = ::open(log.logPath().c_str(), O_WRONLY);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(::pwrite(descriptor, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
        // Puts back the access and modification times. The status change time can't be set by a
        // program, so that one is not restored.
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::futimens(descriptor, times), 0);
        ::close(descriptor);
    };

    struct Step {
        const char* name;
        std::function<void()> before;
        const char* title;
        std::string expectedID;
    };
    const std::vector<Step> steps{
        {"a page written by a script", [&] { writeFile(log.logPath(), pageOf({"Gap fade", "Nope"})); }, "Next",
         "idea-" + day + "-next"},
        {"the page as the last append left it", [] {}, "Next", "idea-" + day + "-next-2"},
        {"replaced by a script that took the next id",
         [&] {
             const auto later = draft("Later").makeEntry(now(), {});
             // The script's page is made by the same merge the store is compared with; the two
             // stars unwrap the outer result and the text inside it.
             replaceWith(**ExperimentLogDocument::appending({later}, readFile(log.logPath())));
         },
         "Later", "idea-" + day + "-later-2"},
        {"again as the last append left it", [] {}, "Later", "idea-" + day + "-later-3"},
        {"edited in place to take the next id", [&] { editInPlace("-nope\"", "-soon\""); }, "Soon",
         "idea-" + day + "-soon-2"},
        {"read first, then appended to", [&] { ASSERT_TRUE(log.read()); }, "Soon", "idea-" + day + "-soon-3"},
    };
    for (const auto& step : steps) {
        step.before();
        // Read after the outside change and before the append, so the expected merge doesn't
        // depend on anything the store remembers.
        const auto page = readFile(log.logPath());
        const auto added = appendLocked(log, draft(step.title));
        ASSERT_TRUE(added) << step.name << ": " << added.error().description();
        EXPECT_EQ(added->id, step.expectedID) << step.name;
        const auto merged = ExperimentLogDocument::appending({*added}, page);
        ASSERT_TRUE(merged && *merged) << step.name;
        EXPECT_EQ(readFile(log.logPath()), **merged) << step.name;
    }
    const auto contents = log.read();
    ASSERT_TRUE(contents);
    // Two entries from the first page, one from the script's replacement and six from the appends
    // make nine.
    EXPECT_EQ(contents->entries.size(), 9u);

    // An edit that leaves two entries with one id fails the next append, which writes nothing.
    editInPlace("-gap-fade\"", "-next-2\"  ");
    // The edit above pads its new text with two spaces to match the ten characters it replaces;
    // they fall after the closing quote, where JSON allows white space.
    const auto broken = readFile(log.logPath());
    const auto duplicate = appendLocked(log, draft("After"));
    ASSERT_FALSE(duplicate);
    EXPECT_EQ(duplicate.error().description(), "The log contains the id idea-" + day + "-next-2 more than once.");
    EXPECT_EQ(readFile(log.logPath()), broken);
}

TEST_F(ExperimentLogStoreTest, AtomicWriteKeepsThePagesPermissions) {
    const auto path = m_root / "page.html";
    writeFile(path, "old");
    // Mode 0640; under the common umask of 022 a newly created file would get 0644, so a lost mode
    // would show.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(ExperimentLogStore::writeAtomically(path, "new"));
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_root), fs::directory_iterator()), 1);
}

} // namespace
} // namespace ExperimentLogKit
