// The user's private folder where anyone may make names: made owner-only,
// taken again when it is the user's own, and refused with the reason (never
// changed) when it is a link, open to others or another user's.
#include "platform/PrivateFiles/PrivateFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

namespace fs = std::filesystem;
using PrivateFiles::FolderRefusal;

// An id no file of the test belongs to: the test runs as root, which may give
// a folder away.
constexpr uid_t someoneElse = 65534;

// The widest umask while it lives: what is private is so by the code.
struct WideUmask {
    WideUmask() : previous(::umask(0)) {}
    ~WideUmask() { ::umask(previous); }
    mode_t previous;
};

TEST(PrivateFolderTest, IsMadeOwnerOnlyAndRefusedWhenSomeoneElseMadeItFirst) {
    std::string pattern = (fs::temp_directory_path() / "private-folder-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const WideUmask mask;

    const auto fresh = root / "fresh";
    EXPECT_FALSE(PrivateFiles::PrivateFolder::make(fresh));
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::mask, fs::perms::owner_all);
    EXPECT_FALSE(PrivateFiles::PrivateFolder::make(fresh)) << "the user's own folder is taken again";

    const auto open = root / "open";
    fs::create_directory(open);
    fs::permissions(open, fs::perms::all, fs::perm_options::replace);
    EXPECT_EQ(PrivateFiles::PrivateFolder::make(open), FolderRefusal::openToOthers);
    EXPECT_EQ(fs::status(open).permissions() & fs::perms::mask, fs::perms::all) << "a refused folder is left as it is";

    const auto link = root / "link";
    fs::create_directory_symlink(fresh, link);
    EXPECT_EQ(PrivateFiles::PrivateFolder::make(link), FolderRefusal::isALink);

    const auto theirs = root / "theirs";
    fs::create_directory(theirs, fresh);
    ASSERT_EQ(::chown(theirs.c_str(), someoneElse, someoneElse), 0) << "the test must run as root to give a folder away";
    const auto refusal = PrivateFiles::PrivateFolder::make(theirs);
    EXPECT_EQ(refusal, FolderRefusal::anotherUsersFolder);
    EXPECT_EQ(refusal.message(), "belongs to another user");

    EXPECT_EQ(PrivateFiles::PrivateFolder::make(root / "missing" / "below"), std::errc::no_such_file_or_directory);

    fs::remove_all(root);
}

} // namespace
