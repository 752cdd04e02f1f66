/*
 * Tests that folders, files and database companions end up without group or other permissions,
 * while contents and the owner's own bits stay. The fixture sets the umask to 0 and makes a fresh
 * root for each test, so a mode that comes out narrow was narrowed by OwnerOnly. The tests then
 * compare exact modes, for new items and for ones that were too open before.
 */
#include "platform/PrivateFiles/OwnerOnly.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using PrivateFiles::OwnerOnly;

class OwnerOnlyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "owner-only-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // The widest umask: whatever is private below is so by this code.
        previousMask = ::umask(0);
    }
    // The umask belongs to the whole process, so it is put back for whatever runs next.
    void TearDown() override {
        ::umask(previousMask);
        fs::remove_all(root);
    }

    static fs::perms mode(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

    // The mode is set after the file is written and closed, so a read-only one can be given too.
    static void write(const fs::path& path, const std::string& text, fs::perms perms) {
        std::ofstream(path) << text;
        fs::permissions(path, perms);
    }

    static std::string read(const fs::path& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root;
    mode_t previousMask = 0;
};

constexpr auto rwxOwner = fs::perms::owner_all;
constexpr auto rwOwner = fs::perms::owner_read | fs::perms::owner_write;

TEST_F(OwnerOnlyTest, FoldersAreMadeOrTightenedToTheOwner) {
    // The parent "share" is missing as well, so folder() has to make both levels.
    const auto fresh = root / "share" / "com.peloxapps.Corvak";
    ASSERT_FALSE(OwnerOnly::folder(fresh));
    EXPECT_EQ(mode(fresh), rwxOwner);

    const auto existing = root / "existing";
    fs::create_directory(existing);
    fs::permissions(existing, fs::perms::all);
    ASSERT_FALSE(OwnerOnly::folder(existing));
    EXPECT_EQ(mode(existing), rwxOwner);
}

TEST_F(OwnerOnlyTest, FilesAreCreatedPrivateAndExistingOnesKeepTheirContents) {
    const auto fresh = root / "CorvakData.store";
    ASSERT_FALSE(OwnerOnly::file(fresh));
    EXPECT_EQ(mode(fresh), rwOwner);
    EXPECT_EQ(fs::file_size(fresh), 0u);

    const auto shared = root / "Corvak.conf";
    write(shared, "[General]\nkey=value\n", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                fs::perms::others_read);
    ASSERT_FALSE(OwnerOnly::file(shared));
    EXPECT_EQ(mode(shared), rwOwner);
    EXPECT_EQ(read(shared), "[General]\nkey=value\n");

    const auto readOnly = root / "read-only.store";
    // Goes from 0444 to 0400. The file cannot be opened for writing by an ordinary user, but
    // O_EXCL makes the open fail with EEXIST first, and only the mode is changed.
    write(readOnly, "x", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_FALSE(OwnerOnly::file(readOnly));
    EXPECT_EQ(mode(readOnly), fs::perms::owner_read) << "the owner's own bits stay";

    EXPECT_TRUE(OwnerOnly::file(root / "missing" / "file")) << "a missing folder is an error";
}

TEST_F(OwnerOnlyTest, ADatabaseTakesItsLeftoverCompanionsAlong) {
    const auto database = root / "marketdata.sqlite";
    const auto wide = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    // An empty file will do, as database() finds the companions by adding suffixes to the name and
    // reads none of them.
    write(database, "", wide);
    write(root / "marketdata.sqlite-wal", "log", wide);
    write(root / "marketdata.sqlite-shm", "index", wide);

    ASSERT_FALSE(OwnerOnly::database(database));

    for (const char* name : {"marketdata.sqlite", "marketdata.sqlite-wal", "marketdata.sqlite-shm"}) {
        EXPECT_EQ(mode(root / name), rwOwner) << name;
    }
    EXPECT_FALSE(fs::exists(root / "marketdata.sqlite-journal")) << "a missing companion is not made";
}

} // namespace
