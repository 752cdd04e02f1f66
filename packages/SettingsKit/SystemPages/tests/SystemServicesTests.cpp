// The housekeeping sweep: it removes each entry of the folder it is given,
// folders with their contents, links as links (what they point to stays, also
// for a folder swapped for a link while the sweep runs), goes on past an entry
// it cannot remove, and reads no folder that is a link, another user's or,
// for the temporary folder, open to others. The desktop's temporary folder is
// the user's private one, and starting a keyring manager that is not installed
// says which program was looked for.
#include "SettingsKit/SystemPages/SystemServices.h"

#include "SettingsKit/SystemPages/PrivacySettingsPage.h"

#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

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

// An id no file of the test belongs to: the tests run as root, which may give
// a folder away.
constexpr uid_t otherUser = 65534;

bool giveAway(const QString& path) { return ::chown(QFile::encodeName(path).constData(), otherUser, otherUser) == 0; }

bool setMode(const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }

TEST(FolderSweepTest, AFolderThatIsNotTheUsersOwnIsLeftAsItIsAndTheSweepSaysWhy) {
    struct Case {
        const char* name;
        FolderOwner required;
        std::function<bool(const QString&)> prepare;
        std::optional<QString> problem; // none: the folder is emptied
    };
    const Case cases[] = {
        {"the private temporary folder", FolderOwner::userAlone, [](const QString& f) { return setMode(f, 0700); },
         std::nullopt},
        {"a cache folder others may read", FolderOwner::user, [](const QString& f) { return setMode(f, 0755); },
         std::nullopt},
        {"a temporary folder others may read", FolderOwner::userAlone, [](const QString& f) { return setMode(f, 0755); },
         QStringLiteral("it may be read, written or entered by other users.")},
        {"a temporary folder anyone may write", FolderOwner::userAlone, [](const QString& f) { return setMode(f, 0777); },
         QStringLiteral("it may be read, written or entered by other users.")},
        {"another user's temporary folder", FolderOwner::userAlone,
         [](const QString& f) { return setMode(f, 0700) && giveAway(f); }, QStringLiteral("it belongs to another user.")},
        {"another user's cache folder", FolderOwner::user, [](const QString& f) { return setMode(f, 0755) && giveAway(f); },
         QStringLiteral("it belongs to another user.")},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("swept"));
        write(folder + QStringLiteral("/nested/a.txt"));
        write(folder + QStringLiteral("/b.txt"));
        ASSERT_TRUE(each.prepare(folder)) << "the test must run as root to give a folder away";

        const auto sweep = clearFolderContents(folder, each.required);
        if (!each.problem) {
            EXPECT_TRUE(sweep.listed);
            EXPECT_EQ(sweep.removed, 2);
            EXPECT_TRUE(sweep.problem.isEmpty()) << sweep.problem.toStdString();
            EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/b.txt")));
            continue;
        }
        EXPECT_FALSE(sweep.listed);
        EXPECT_EQ(sweep.removed + sweep.failed, 0);
        EXPECT_EQ(sweep.problem, QStringLiteral("The folder %1 was left as it is: %2").arg(folder, *each.problem));
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/nested/a.txt")));
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/b.txt")));
    }
}

TEST(FolderSweepTest, AFolderSwappedForALinkBetweenListingAndRemovingGoesAsALink) {
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("elsewhere"));
    write(target + QStringLiteral("/keep.txt"));
    write(target + QStringLiteral("/deeper/keep-too.txt"));
    const QString folder = root.filePath(QStringLiteral("tmp"));
    write(folder + QStringLiteral("/session/part.bin"));
    write(folder + QStringLiteral("/session/deeper/part.bin"));
    write(folder + QStringLiteral("/z.txt"));
    ASSERT_TRUE(setMode(folder, 0700));

    // Once the sweep has found "session" to be a folder, the folder is moved
    // away and a link to the user's other files put under its name.
    int swaps = 0;
    const auto sweep = clearFolderContents(folder, FolderOwner::userAlone, [&](const std::filesystem::path& entry) {
        if (entry.filename() == "session") {
            const QString path = QFile::decodeName(entry.c_str());
            ASSERT_TRUE(QDir().rename(path, root.filePath(QStringLiteral("moved-away"))));
            ASSERT_TRUE(QFile::link(target, path));
            ++swaps;
        }
    });
    EXPECT_EQ(swaps, 1);
    EXPECT_TRUE(sweep.listed);
    EXPECT_EQ(sweep.removed, 2);
    EXPECT_EQ(sweep.failed, 0);
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/keep.txt")));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/deeper/keep-too.txt")));
}

// Sets an environment variable for as long as it lives, then puts back what was there.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentValue() {
        if (m_had) {
            qputenv(m_name, m_previous);
        } else {
            qunsetenv(m_name);
        }
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_previous;
};

TEST(SystemServicesTest, TheTemporaryFolderIsTheUsersPrivateOneAndNeverOneSomeoneElseMadeFirst) {
    QTemporaryDir systemTemporary;
    const EnvironmentValue tmpdir("TMPDIR", QFile::encodeName(systemTemporary.path()));

    const auto services = SystemServices::desktop();
    const QFileInfo made(services.temporaryFolder);
    EXPECT_EQ(made.absolutePath(), QDir(systemTemporary.path()).absolutePath());
    EXPECT_NE(made.fileName(), QCoreApplication::applicationName()) << "a name anyone may make first, for every user";
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(services.temporaryFolder).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::geteuid());
    write(services.temporaryFolder + QStringLiteral("/session/part.bin"));
    write(services.temporaryFolder + QStringLiteral("/upload.tmp"));
    const auto sweep = clearFolderContents(services.temporaryFolder, FolderOwner::userAlone);
    EXPECT_EQ(sweep.removed, 2);
    EXPECT_TRUE(sweep.problem.isEmpty()) << sweep.problem.toStdString();

    // Someone else made the name first, open to all: it is neither taken
    // nor changed, and clearing the cache says so.
    ASSERT_TRUE(QDir(services.temporaryFolder).removeRecursively());
    ASSERT_TRUE(QDir().mkdir(services.temporaryFolder));
    write(services.temporaryFolder + QStringLiteral("/theirs.txt"));
    ASSERT_TRUE(setMode(services.temporaryFolder, 0777) && giveAway(services.temporaryFolder));
    const auto again = SystemServices::desktop();
    EXPECT_EQ(again.temporaryFolder, services.temporaryFolder);
    SystemServices swept = again;
    swept.cacheFolder.clear();
    testing::internal::CaptureStdout();
    clearPrivacyCache(swept);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              QStringLiteral("The folder %1 was left as it is: it belongs to another user.\nCache cleared\n")
                  .arg(services.temporaryFolder)
                  .toStdString());
    EXPECT_TRUE(QFile::exists(services.temporaryFolder + QStringLiteral("/theirs.txt")));
    ASSERT_EQ(::lstat(QFile::encodeName(services.temporaryFolder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0777u);
    EXPECT_EQ(info.st_uid, otherUser);
}

TEST(SystemServicesTest, AKeyringManagerThatIsNotInstalledIsNamedAndOneThatIsIsStarted) {
    QTemporaryDir programs;
    {
        const EnvironmentValue path("PATH", QFile::encodeName(programs.path()));
        const auto started = startKeyringManager();
        ASSERT_FALSE(started);
        EXPECT_EQ(started.error(), QStringLiteral("No keyring manager is installed: the program \"seahorse\" was not found."));
    }
    // A stand-in "seahorse" that leaves a mark beside itself when it runs
    // (with the shell's own redirection: nothing else is on that PATH).
    const QString program = programs.filePath(QStringLiteral("seahorse"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n: > \"$0.ran\"\n");
    }
    ASSERT_TRUE(setMode(program, 0700));
    const EnvironmentValue path("PATH", QFile::encodeName(programs.path()));
    EXPECT_TRUE(startKeyringManager());
    EXPECT_TRUE(Testing::waitUntil([&] { return QFile::exists(program + QStringLiteral(".ran")); }));
}

} // namespace
