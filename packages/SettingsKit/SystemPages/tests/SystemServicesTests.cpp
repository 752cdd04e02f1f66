// The housekeeping sweep: it removes each entry of the folder it is given,
// folders with their contents, links as links (what they point to stays),
// goes on past an entry it cannot remove, and reads no folder that is a link.
#include "SettingsKit/SystemPages/SystemServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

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

// Folder permissions stop the superuser only without the capabilities that
// override them. For as long as it lives, this drops them from the calling
// thread's effective set (the sweep runs on that thread), keeping them
// permitted so they come back at the end. For another user it changes nothing.
class PermissionsApplyToRoot {
public:
    PermissionsApplyToRoot() {
        if (::geteuid() != 0) return;
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        m_dropped = ::syscall(SYS_capget, &m_header, m_saved) == 0;
        if (!m_dropped) return;
        __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(m_saved), std::end(m_saved), std::begin(lowered));
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            lowered[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        }
        m_dropped = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~PermissionsApplyToRoot() {
        if (m_dropped) ::syscall(SYS_capset, &m_header, m_saved);
    }
    PermissionsApplyToRoot(const PermissionsApplyToRoot&) = delete;
    PermissionsApplyToRoot& operator=(const PermissionsApplyToRoot&) = delete;

    bool applies() const { return ::geteuid() != 0 || m_dropped; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[_LINUX_CAPABILITY_U32S_3]{};
    bool m_dropped = false;
};

TEST(FolderSweepTest, AnEntryThatCannotBeRemovedIsSkippedAndTheRestGoes) {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("tmp"));
    write(folder + QStringLiteral("/locked/inside.txt"));
    write(folder + QStringLiteral("/z.txt"));
    QFile::setPermissions(folder + QStringLiteral("/locked"), QFile::ReadOwner | QFile::ExeOwner);
    FolderSweep sweep;
    {
        const PermissionsApplyToRoot permissions;
        ASSERT_TRUE(permissions.applies()) << "the folder's permissions must hold for this process";
        sweep = clearFolderContents(folder);
    }
    QFile::setPermissions(folder + QStringLiteral("/locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(sweep.removed, 1);
    EXPECT_EQ(sweep.failed, 1);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/z.txt")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/locked/inside.txt")));
}

} // namespace
