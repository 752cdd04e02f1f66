// The housekeeping sweep: it removes each entry of the folder it is given,
// folders with their contents, links as links (what they point to stays),
// goes on past an entry it cannot remove, and reads no folder that is a link.
#include "SettingsKit/SystemPages/SystemServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace SettingsKit;

void write(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(FolderSweepTest, RemovesEntriesAndFoldersButNeverFollowsLinks) {
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("elsewhere"));
    write(target + QStringLiteral("/keep.txt"));
    const QString folder = root.filePath(QStringLiteral("tmp"));
    write(folder + QStringLiteral("/a.txt"));
    write(folder + QStringLiteral("/.hidden"));
    write(folder + QStringLiteral("/nested/deep/b.txt"));
    ASSERT_TRUE(QFile::link(target, folder + QStringLiteral("/nested/link")));
    ASSERT_TRUE(QFile::link(target, folder + QStringLiteral("/toplink")));

    const auto sweep = clearFolderContents(folder);
    EXPECT_TRUE(sweep.listed);
    EXPECT_EQ(sweep.removed, 4);
    EXPECT_EQ(sweep.failed, 0);
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/keep.txt")));

    // A folder that is itself a link is not read.
    const QString linked = root.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(target, linked));
    const auto viaLink = clearFolderContents(linked);
    EXPECT_FALSE(viaLink.listed);
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/keep.txt")));
    EXPECT_FALSE(clearFolderContents(root.filePath(QStringLiteral("missing"))).listed);
}

TEST(FolderSweepTest, AnEntryThatCannotBeRemovedIsSkippedAndTheRestGoes) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop the superuser";
    }
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("tmp"));
    write(folder + QStringLiteral("/locked/inside.txt"));
    write(folder + QStringLiteral("/z.txt"));
    QFile::setPermissions(folder + QStringLiteral("/locked"), QFile::ReadOwner | QFile::ExeOwner);
    const auto sweep = clearFolderContents(folder);
    QFile::setPermissions(folder + QStringLiteral("/locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(sweep.removed, 1);
    EXPECT_EQ(sweep.failed, 1);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/z.txt")));
}

} // namespace
