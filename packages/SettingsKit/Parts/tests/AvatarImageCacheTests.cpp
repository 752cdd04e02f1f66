// The avatar cache over a temporary folder: keys, the two levels, reading back
// after a new launch, files that do not decode, the cap on files, owner-only
// modes, and the application's own cache folder as its home.
#include "SettingsKit/Parts/AvatarImageCache.h"

#include "Pictures.h"

#include "testing/FileModes.h"
#include "testing/TemporaryFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using SettingsKit::AvatarImageCache;
using namespace SettingsKitPartsTests;

// googletest builds a new fixture for each test, so every test starts with its own empty temporary
// folder. The cache folder is a path below it that the fixture does not create; the cache does
// that itself.
class AvatarImageCacheTest : public ::testing::Test {
protected:
    QString directory() const { return folder.filePath(QStringLiteral("AvatarCache")); }
    int fileCount() const { return static_cast<int>(QDir(directory()).entryList(QDir::Files).size()); }

    Testing::TemporaryFolder folder;
};

// The two addresses share a long beginning and the same file name and differ in one digit, which a
// key made from a prefix or from the last path part would miss.
TEST_F(AvatarImageCacheTest, KeysAreTheFullHashOfTheAddressSoSharedPrefixesNeverShareAPicture) {
    const QUrl first(QStringLiteral("https://project.example.co/storage/v1/object/public/avatars/user-1/picture.png"));
    const QUrl second(QStringLiteral("https://project.example.co/storage/v1/object/public/avatars/user-2/picture.png"));
    const QRegularExpression form(QStringLiteral("^[0-9a-f]{64}\\.jpg$"));
    EXPECT_TRUE(form.match(AvatarImageCache::cacheKey(first)).hasMatch());
    EXPECT_NE(AvatarImageCache::cacheKey(first), AvatarImageCache::cacheKey(second));
    // A URL parsed again from its own text gives the same key, so a key found in one run can be
    // found in the next.
    EXPECT_EQ(AvatarImageCache::cacheKey(first), AvatarImageCache::cacheKey(QUrl(first.toString())));

    AvatarImageCache cache(directory());
    cache.store(picture(Qt::red), first);
    cache.store(picture(Qt::blue), second);
    // With the memory level emptied, both pictures must be read from their files, which would show
    // the same colour twice if the keys collided.
    cache.clearMemory();
    // JPEG keeps the colours near, not exact.
    const QColor firstColour(centre(*cache.image(first)));
    const QColor secondColour(centre(*cache.image(second)));
    EXPECT_TRUE(firstColour.red() > 200 && firstColour.blue() < 60) << firstColour.name().toStdString();
    EXPECT_TRUE(secondColour.blue() > 200 && secondColour.red() < 60) << secondColour.name().toStdString();
}

TEST_F(AvatarImageCacheTest, APictureStoredComesBackFromTheFileAfterANewLaunch) {
    const QUrl url(QStringLiteral("https://cdn.example.com/a.png"));
    {
        AvatarImageCache cache(directory());
        EXPECT_FALSE(cache.image(url).has_value());
        cache.store(picture(Qt::green), url);
        EXPECT_TRUE(QFile::exists(cache.filePath(url)));
    }
    // A second object over the same folder stands in for a new launch: its memory level is empty,
    // so the first answer can only come from the file.
    AvatarImageCache relaunched(directory());
    const auto image = relaunched.image(url);
    ASSERT_TRUE(image.has_value());
    // JPEG keeps the colour near, not exact.
    EXPECT_GT(QColor(centre(*image)).green(), 200);
    // With the file gone, a second hit proves that reading from disk also filled the memory level.
    QFile::remove(relaunched.filePath(url));
    EXPECT_TRUE(relaunched.image(url).has_value()) << "the memory level answers once the file was read";
}

TEST_F(AvatarImageCacheTest, AFileThatDoesNotDecodeIsAMissAndTheNextStoreOverwritesIt) {
    const QUrl url(QStringLiteral("https://cdn.example.com/a.png"));
    AvatarImageCache cache(directory());
    // Opening the file for writing works before any store because the cache has already made its
    // folder.
    QFile junk(cache.filePath(url));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    EXPECT_FALSE(cache.image(url).has_value());
    // A failed decode counts as a miss but does not delete the file.
    EXPECT_TRUE(QFile::exists(cache.filePath(url)));
    cache.store(picture(Qt::red), url);
    // Without this the memory level would answer, and the overwritten file would go untested.
    cache.clearMemory();
    EXPECT_TRUE(cache.image(url).has_value());
}

TEST_F(AvatarImageCacheTest, TheFolderKeepsItsNewestFilesAndTheOldestGoFirst) {
    AvatarImageCache cache(directory(), 3);
    const auto url = [](int index) { return QUrl(QStringLiteral("https://cdn.example.com/%1.png").arg(index)); };
    // A fixed moment in the past, so the picture stored last, with the present time, is the
    // newest. The first three get start, start + 60 s and start + 120 s.
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    for (int index = 0; index < 3; ++index) {
        cache.store(picture(Qt::red), url(index));
        QFile file(cache.filePath(url(index)));
        // ReadWrite keeps the content, where WriteOnly would cut the file to nothing; setting a
        // file time needs an open file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The first written is the oldest, whatever its name.
        ASSERT_TRUE(file.setFileTime(start.addSecs(index * 60), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(fileCount(), 3);
    // The fourth picture goes over the cap of 3, so the file with the earliest time, number 0, is
    // dropped and 1 to 3 remain.
    cache.store(picture(Qt::blue), url(3));
    EXPECT_EQ(fileCount(), 3);
    EXPECT_FALSE(QFile::exists(cache.filePath(url(0))));
    for (int index = 1; index <= 3; ++index) {
        EXPECT_TRUE(QFile::exists(cache.filePath(url(index)))) << index;
    }
}

TEST_F(AvatarImageCacheTest, TheMemoryLevelHoldsTwentyAndAnEvictedPictureStillComesFromItsFile) {
    AvatarImageCache cache(directory());
    const auto url = [](int index) { return QUrl(QStringLiteral("https://cdn.example.com/%1.png").arg(index)); };
    // The bound is inclusive, so one picture more than the memory level can hold is stored: with a
    // limit of 20, numbers 0 to 20 make 21.
    for (int index = 0; index <= AvatarImageCache::memoryLimit; ++index) {
        cache.store(picture(Qt::red), url(index));
    }
    // At least one of these answers has to come from disk, whichever picture was evicted. It also
    // shows that the default cap on files leaves room for all of them.
    for (int index = 0; index <= AvatarImageCache::memoryLimit; ++index) {
        EXPECT_TRUE(cache.image(url(index)).has_value()) << index;
    }
}

TEST_F(AvatarImageCacheTest, TheFolderAndItsPicturesAreTheUsersAloneWhateverTheUmask) {
    // The widest umask, for the test's length: privacy does not rest on it.
    const Testing::WideUmask wide;
    const auto modeOf = [](const QString& path) { return Testing::fileMode(path); };
    AvatarImageCache cache(directory());
    // The folder is checked before any store, so the constructor alone must create it with mode
    // 0700 (octal: all rights for the owner, none for others).
    EXPECT_EQ(modeOf(directory()), 0700);
    const QUrl address(QStringLiteral("https://project.example.co/avatars/me.png"));
    cache.store(picture(Qt::red), address);
    EXPECT_EQ(modeOf(cache.filePath(address)), 0600);
    // A picture an earlier version left readable by all is tightened when it is written again.
    ASSERT_TRUE(QFile::setPermissions(cache.filePath(address), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    cache.store(picture(Qt::blue), address);
    EXPECT_EQ(modeOf(cache.filePath(address)), 0600);
    // A folder cleared away with the application's cache comes back on the next store.
    ASSERT_TRUE(QDir(directory()).removeRecursively());
    // Emptying the memory level as well leaves the cache with neither level before the store that
    // must recreate the folder.
    cache.clearMemory();
    cache.store(picture(Qt::green), address);
    EXPECT_EQ(modeOf(directory()), 0700);
    EXPECT_EQ(modeOf(cache.filePath(address)), 0600);
}

TEST(AvatarImageCacheHome, IsTheApplicationsOwnCacheFolderNotTheSharedOne) {
    const QString own = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // If both locations were the same path, the last two checks would contradict each other, so
    // the test stops here instead.
    ASSERT_NE(own, shared);
    const QFileInfo home(AvatarImageCache::defaultDirectory());
    EXPECT_EQ(home.fileName(), QStringLiteral("AvatarCache"));
    EXPECT_EQ(QDir::cleanPath(home.absolutePath()), QDir::cleanPath(own));
    EXPECT_NE(QDir::cleanPath(home.absolutePath()), QDir::cleanPath(shared));
}

} // namespace
