/*
 * Checks a folder on disk that exists as long as its object does. Files are written, read back and
 * looked up by paths relative to the folder, and a plain QFile confirms that these are ordinary
 * files. The last test keeps only the path after the object's scope ends, to see that the folder
 * is gone.
 */
#include "testing/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using Testing::TemporaryFolder;

TEST(TemporaryFolder, WritesAndReadsFilesInSubfolders) {
    const TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
    EXPECT_EQ(folder.filePath(QStringLiteral("stores/chains.sqlite")), folder.path() + QStringLiteral("/stores/chains.sqlite"));

    EXPECT_FALSE(folder.exists(QStringLiteral("stores/chains.sqlite")));
    // The explicit length 11 (5 + 1 + 5) keeps the zero byte; without it QByteArray would stop
    // there and hold only "first".
    ASSERT_TRUE(folder.writeFile(QStringLiteral("stores/chains.sqlite"), QByteArray("first\0bytes", 11)));
    EXPECT_TRUE(folder.exists(QStringLiteral("stores/chains.sqlite")));
    EXPECT_EQ(folder.readFile(QStringLiteral("stores/chains.sqlite")), QByteArray("first\0bytes", 11));

    // Writing again replaces the whole file.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("stores/chains.sqlite"), "second"));
    EXPECT_EQ(folder.readFile(QStringLiteral("stores/chains.sqlite")), QByteArray("second"));

    QFile outside(folder.filePath(QStringLiteral("written-elsewhere.txt")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("by QFile");
    // Closing flushes QFile's buffer, so the read below sees the whole text.
    outside.close();
    EXPECT_EQ(folder.readFile(QStringLiteral("written-elsewhere.txt")), QByteArray("by QFile"));
}

TEST(TemporaryFolder, ReadingAMissingFileGivesNothing) {
    const TemporaryFolder folder;
    EXPECT_EQ(folder.readFile(QStringLiteral("missing.json")), std::nullopt);
    ASSERT_TRUE(folder.writeFile(QStringLiteral("empty.json"), {}));
    // An empty file gives an optional holding an empty array, which does not equal std::nullopt,
    // so callers can tell empty from missing.
    EXPECT_EQ(folder.readFile(QStringLiteral("empty.json")), QByteArray());
}

TEST(TemporaryFolder, EachFolderIsNewAndIsRemovedWithEverythingInIt) {
    QString path;
    {
        const TemporaryFolder folder;
        const TemporaryFolder other;
        EXPECT_NE(folder.path(), other.path());
        path = folder.path();
        ASSERT_TRUE(folder.writeFile(QStringLiteral("a/b/c.txt"), "deep"));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
