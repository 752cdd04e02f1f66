// A process killed in the middle of a save leaves a store that opens, with
// every save committed before intact and nothing of the interrupted one.
#include "TestRecords.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Spawns a helper process that commits small saves and then stalls inside a large one, kills it
// there, and reopens its store to see what survived. The helper's standard output, read through a
// pipe, sets the timing: the line "saving" arrives while the large save is still being written.
// The test then counts the records of each batch, saves once more and lets SQLite check the file
// itself.
extern char** environ;

namespace {

using namespace ObjectStoreTest;

TEST(KillDuringSaveTests, AKilledSaveLosesNothingSavedBeforeIt) {
    ScratchFolder folder;
    const auto path = folder.file("Killed.store");
    constexpr int smallSaves = 5;

    int output[2];
    ASSERT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string program = OBJECTSTORE_SAVE_CHILD;
    const std::string store = path.string();
    const std::string count = std::to_string(smallSaves);
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(store.c_str()),
                         const_cast<char*>(count.c_str()), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own copy of the write end. While it stayed open, a child that
    // exited early would give no end of file, and the reading loop below would hang.
    close(output[1]);

    FILE* lines = fdopen(output[0], "r");
    std::vector<std::string> heard;
    char line[256];
    while (std::fgets(line, sizeof line, lines)) {
        heard.emplace_back(line);
        if (heard.back() == "saving\n") {
            break;
        }
    }
    ASSERT_FALSE(heard.empty());
    ASSERT_EQ(heard.back(), "saving\n") << "the child stopped before its large save";
    // Five small saves give "saved 1" to "saved 5", and "saving" makes six lines.
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(smallSaves) + 1);
    // The interrupted save has already written pages into the log.
    EXPECT_GT(std::filesystem::file_size(folder.file("Killed.store-wal")), 1'000'000u);
    // SIGKILL cannot be caught, so the child gets no chance to roll back or close its database.
    // Waiting for it makes sure it is gone before the store is opened again.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::fclose(lines);
    // False if the child ended by itself, as it does with status 3 when its large save runs to the
    // end.
    ASSERT_TRUE(WIFSIGNALED(status));

    auto container = ObjectStore::Container::open(chunkSchema(), fileConfiguration(path));
    ASSERT_TRUE(container.has_value()) << container.error().description;
    ObjectStore::Context context(*container);
    // Each small save inserts ten chunks, so 5 * 10 = 50 must be left. The interrupted batch has
    // number 6 and must count zero.
    EXPECT_EQ(*context.count<Chunk>(), smallSaves * 10);
    for (int batch = 1; batch <= smallSaves; ++batch) {
        EXPECT_EQ(*context.count(ObjectStore::key(&Chunk::batch) == batch), 10) << "batch " << batch;
    }
    EXPECT_EQ(*context.count(ObjectStore::key(&Chunk::batch) == smallSaves + 1), 0);

    context.insert(Chunk{99, 0, Payload{"after"}});
    ASSERT_TRUE(context.save().has_value()) << "the store takes new saves";

    // A plain SQLite connection reads the file without the store's own code. The check gives the
    // single row "ok" when it finds nothing wrong.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(database);
}

} // namespace
