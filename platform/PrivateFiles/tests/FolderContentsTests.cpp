// Emptying an own folder through descriptors: what is refused before anything
// is read, links removed as links wherever they stand (also one swapped in for
// a folder between looking at it and opening it), and the count of what went.
#include "platform/PrivateFiles/FolderContents.h"
#include "platform/PrivateFiles/PrivateFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using PrivateFiles::FolderContents;
using PrivateFiles::FolderRefusal;
using Owner = PrivateFiles::FolderContents::Owner;

// An id no file of the test belongs to: the test runs as its own user or as
// root, and root may give a folder away.
constexpr uid_t otherUser = 65534;

// Gives each test its own root, so that the folder to be emptied and the files that must survive
// stand side by side in it.
class FolderContentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so it needs a string it may change.
        std::string pattern = (fs::temp_directory_path() / "folder-contents-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    // remove_all takes a link away without following it, and the error_code overload keeps a
    // failed cleanup from throwing.
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    static void write(const fs::path& file, const std::string& text = "x") {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Replaces the mode because create_directories applies the umask: with 022 a new folder gets
    // 0755, which Owner::userAlone refuses.
    static fs::path privateFolder(const fs::path& folder) {
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
        return folder;
    }
    static bool isEmpty(const fs::path& folder) { return fs::is_empty(folder); }

    fs::path root;
};

// Puts links both at the top and one level down, since removeAll and emptyFolder each walk their
// own list of names. The text of keep.txt is read back at the end to show that its contents were
// left alone, not just its name.
TEST_F(FolderContentsTest, RemovesEveryEntryAndCountsThemButOnlyRemovesLinksAsLinks) {
    const auto elsewhere = root / "elsewhere";
    write(elsewhere / "keep.txt", "keep me");
    const auto folder = privateFolder(root / "temporary");
    write(folder / "a.txt");
    write(folder / ".hidden");
    write(folder / "nested" / "deep" / "b.txt");
    fs::create_directory_symlink(elsewhere, folder / "nested" / "link");
    fs::create_directory_symlink(elsewhere, folder / "folderLink");
    fs::create_symlink(elsewhere / "keep.txt", folder / "fileLink");
    // Opening a pipe for reading would wait for a writer; the sweep must unlink it by name without
    // opening it.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);

    const auto removal = FolderContents::removeAll(folder, Owner::userAlone);
    EXPECT_TRUE(removal.listed);
    EXPECT_FALSE(removal.problem) << removal.problem.message();
    // Counts direct entries only: a.txt, .hidden, nested, folderLink, fileLink and pipe make 6.
    // What lies inside nested adds nothing to the number.
    EXPECT_EQ(removal.removed, 6);
    EXPECT_EQ(removal.failed, 0);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(isEmpty(folder));
    std::ifstream kept(elsewhere / "keep.txt");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "keep me");
}

// Each case makes its folder when its turn comes and states the refusal expected, or none when the
// folder should be emptied. A refused folder must report listed as false, count nothing and keep
// its file.
TEST_F(FolderContentsTest, AFolderThatIsNotTheUsersOwnIsNotRead) {
    const auto elsewhere = root / "elsewhere";
    write(elsewhere / "keep.txt");
    struct Case {
        const char* name;
        std::function<fs::path()> make;
        Owner required;
        std::optional<std::error_code> refusal; // none: the folder is emptied
    };
    const Case cases[] = {
        {"a private folder", [&] { return privateFolder(root / "private"); }, Owner::userAlone, std::nullopt},
        {"a folder others may enter, when only ownership counts",
         [&] {
             const auto folder = privateFolder(root / "shared-cache");
             // Mode 0777 makes PrivateFolder::check answer openToOthers, the one refusal that
             // removeAll passes over for Owner::user. The same mode is refused further down under
             // Owner::userAlone.
             fs::permissions(folder, fs::perms::all, fs::perm_options::replace);
             return folder;
         },
         Owner::user, std::nullopt},
        {"a folder others may enter",
         [&] {
             const auto folder = privateFolder(root / "loose");
             fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec,
                             fs::perm_options::replace);
             return folder;
         },
         Owner::userAlone, make_error_code(FolderRefusal::openToOthers)},
        {"a folder anyone may write",
         [&] {
             const auto folder = privateFolder(root / "open");
             fs::permissions(folder, fs::perms::all, fs::perm_options::replace);
             return folder;
         },
         Owner::userAlone, make_error_code(FolderRefusal::openToOthers)},
        {"another user's folder",
         [&] {
             const auto folder = privateFolder(root / "theirs");
             // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this
             // lambda has to return a path. The mode stays 0700, so the owner is the only ground
             // for refusal.
             EXPECT_EQ(::chown(folder.c_str(), otherUser, otherUser), 0) << "the test must run as root to give a folder away";
             return folder;
         },
         Owner::user, make_error_code(FolderRefusal::anotherUsersFolder)},
        {"a link to a private folder",
         [&] {
             // The target would pass the check by itself, so the refusal has to come from the link
             // in front of it.
             fs::create_directory_symlink(privateFolder(root / "target"), root / "link");
             return root / "link";
         },
         Owner::user, make_error_code(FolderRefusal::isALink)},
        {"a file", [&] { write(root / "file"); return root / "file"; }, Owner::user,
         make_error_code(FolderRefusal::notAFolder)},
        {"a folder that is not there", [&] { return root / "missing"; }, Owner::user,
         std::make_error_code(std::errc::no_such_file_or_directory)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto folder = each.make();
        // is_directory follows links, so in the link case inside.txt is written into the target.
        // The check also keeps write() from creating the missing folder, which would undo that
        // case.
        if (fs::is_directory(folder)) {
            write(folder / "inside.txt");
        }
        const auto removal = FolderContents::removeAll(folder, each.required);
        if (!each.refusal) {
            EXPECT_TRUE(removal.listed) << removal.problem.message();
            EXPECT_EQ(removal.removed, 1);
            EXPECT_FALSE(fs::exists(folder / "inside.txt"));
            continue;
        }
        EXPECT_FALSE(removal.listed);
        // Error codes are equal when both value and category match, so the missing folder must
        // come back as ENOENT in the generic category and the refusals in the private folder one.
        EXPECT_EQ(removal.problem, *each.refusal) << removal.problem.message();
        EXPECT_EQ(removal.removed + removal.failed, 0);
        if (fs::is_directory(folder)) {
            EXPECT_TRUE(fs::exists(folder / "inside.txt"));
        }
    }
    // Written through the link in the loop above; it would be gone if removeAll had followed that
    // link.
    EXPECT_TRUE(fs::exists(root / "target" / "inside.txt"));
    EXPECT_TRUE(fs::exists(elsewhere / "keep.txt"));
}

// Covers the gap between fstatat and openat in removeEntry. O_NOFOLLOW makes the open fail on the
// new link, the next attempt sees a link instead of a folder, and unlinkat removes it by name. Had
// the link been followed, keep.txt and sub would be lost.
TEST_F(FolderContentsTest, AFolderSwappedForALinkBeforeItIsOpenedGoesAsALink) {
    const auto elsewhere = root / "elsewhere";
    write(elsewhere / "keep.txt");
    write(elsewhere / "sub" / "keep-too.txt");
    const auto folder = privateFolder(root / "temporary");
    write(folder / "cache" / "entry.bin");
    write(folder / "cache" / "inner" / "entry.bin");
    write(folder / "plain.txt");

    // Once looked at as a folder, "cache" is moved aside and a link to the
    // user's other files put in its place; the same for "inner" one level down.
    std::vector<fs::path> swapped;
    const auto removal = FolderContents::removeAll(folder, Owner::userAlone, [&](const fs::path& entry) {
        if (entry.filename() == "cache" || entry.filename() == "inner") {
            fs::rename(entry, root / ("moved-" + entry.filename().string()));
            fs::create_directory_symlink(elsewhere, entry);
            swapped.push_back(entry);
        }
    });
    ASSERT_EQ(swapped.size(), 1u) << "the link in place of \"cache\" is never opened, so \"inner\" is never reached";
    EXPECT_TRUE(removal.listed);
    // The link under the name "cache" and plain.txt; the real folder now lives on as moved-cache
    // outside the swept one and is not counted.
    EXPECT_EQ(removal.removed, 2);
    EXPECT_EQ(removal.failed, 0);
    EXPECT_TRUE(isEmpty(folder));
    EXPECT_TRUE(fs::exists(elsewhere / "keep.txt"));
    EXPECT_TRUE(fs::exists(elsewhere / "sub" / "keep-too.txt"));
}

// Here the swap comes later, when "outer" is already open and its entry "inner" has just been
// looked at. The descriptor still refers to the moved folder, so "inner" is opened and removed
// there. Removing "outer" as a folder then fails with ENOTDIR because a link has its name, and the
// next attempt unlinks that link.
TEST_F(FolderContentsTest, AFolderSwappedForALinkWhileItIsBeingEmptiedLeavesTheLinksTargetAlone) {
    const auto elsewhere = root / "elsewhere";
    write(elsewhere / "keep.txt");
    const auto folder = privateFolder(root / "temporary");
    write(folder / "outer" / "inner" / "entry.bin");

    // "outer" is opened; while its entries go, it is moved aside and a link
    // put in its place: the sweep goes on in the folder it opened and then
    // removes the link under the name.
    const auto removal = FolderContents::removeAll(folder, Owner::userAlone, [&](const fs::path& entry) {
        if (entry.filename() == "inner") {
            fs::rename(folder / "outer", root / "moved-outer");
            fs::create_directory_symlink(elsewhere, folder / "outer");
        }
    });
    EXPECT_EQ(removal.removed, 1);
    EXPECT_EQ(removal.failed, 0);
    EXPECT_TRUE(isEmpty(folder));
    EXPECT_TRUE(fs::exists(elsewhere / "keep.txt"));
    // The moved folder itself remains, since only the name inside the swept folder is removed.
    EXPECT_TRUE(isEmpty(root / "moved-outer")) << "what was opened is what was emptied";
}

} // namespace
