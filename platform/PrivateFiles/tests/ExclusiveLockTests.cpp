/*
 * Tests a lock file that one holder at a time can take, with the competing lock objects living in
 * the same process. Each test works in a fresh temporary folder that the fixture makes and
 * removes. The first test passes the lock from object to object and then lets it go; the second
 * expects a link or a folder under the name to give an error other than the one for a held lock.
 */
#include "platform/PrivateFiles/ExclusiveLock.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using PrivateFiles::ExclusiveLock;

class ExclusiveLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "exclusive-lock-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

TEST_F(ExclusiveLockTest, OneHolderAtATimeUntilItLetsGo) {
    const auto file = root / "instance.lock";
    ExclusiveLock first;
    // An empty error code means success, so ASSERT_FALSE expects the lock to be taken.
    ASSERT_FALSE(first.tryLock(file));
    EXPECT_TRUE(first.isHeld());
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ExclusiveLock::holderProcessId(file), static_cast<long>(::getpid()));

    ExclusiveLock second;
    const auto refused = second.tryLock(file);
    EXPECT_TRUE(ExclusiveLock::heldElsewhere(refused)) << refused.message();
    EXPECT_FALSE(second.isHeld());

    // Moving keeps the lock; releasing ends it, and the file stays.
    ExclusiveLock moved = std::move(first);
    EXPECT_FALSE(first.isHeld());
    // The object refused above tries again, so a refusal must leave it usable.
    EXPECT_TRUE(ExclusiveLock::heldElsewhere(second.tryLock(file)));
    moved.release();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(second.tryLock(file));
    EXPECT_TRUE(second.isHeld());
}

TEST_F(ExclusiveLockTest, ASymbolicLinkOrAFolderIsNoLockFile) {
    std::ofstream(root / "elsewhere") << "x";
    fs::create_symlink(root / "elsewhere", root / "linked.lock");
    fs::create_directory(root / "folder.lock");
    for (const char* name : {"linked.lock", "folder.lock"}) {
        SCOPED_TRACE(name);
        ExclusiveLock lock;
        const auto error = lock.tryLock(root / name);
        EXPECT_TRUE(error);
        EXPECT_FALSE(ExclusiveLock::heldElsewhere(error));
        EXPECT_FALSE(lock.isHeld());
    }
    EXPECT_FALSE(ExclusiveLock::holderProcessId(root / "missing.lock").has_value());
}

} // namespace
