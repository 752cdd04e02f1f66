/*
 * Checks that default and explicit QSettings objects resolve to files inside a temporary folder
 * while a TemporarySettings lives, and that the earlier locations return when it is destroyed.
 * QSettings locations are shared by the whole process, so the tests compare file names before,
 * during and after a block scope.
 */
#include "testing/TemporarySettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using Testing::TemporarySettings;

// A fresh UUID keeps the key from matching one already in the real settings, which the final
// contains check reads.
QString uniqueKey() {
    return QStringLiteral("testing/") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TEST(TemporarySettings, RedirectsEveryFormatAndScopeIntoItsFolder) {
    const TemporarySettings temporary;
    ASSERT_TRUE(temporary.isValid());
    // The trailing slash stops a sibling from matching: "/tmp/ab/x" starts with "/tmp/a" but not
    // with "/tmp/a/".
    const QString folder = temporary.path() + QLatin1Char('/');

    EXPECT_TRUE(temporary.fileName().startsWith(folder)) << temporary.fileName().toStdString();
    EXPECT_EQ(temporary.fileName(), QSettings().fileName());
    // QSettings keeps a path for each pair of format and scope, so all four pairs are checked.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            const QSettings settings(format, scope, QStringLiteral("Org"), QStringLiteral("App"));
            EXPECT_TRUE(settings.fileName().startsWith(folder)) << settings.fileName().toStdString();
        }
    }
}

TEST(TemporarySettings, StartsEmptyKeepsWritesInsideAndRestoresTheLocations) {
    // Both names must be taken before the redirection starts, or there would be nothing to compare
    // the restored ones with.
    const QString originalFile = QSettings().fileName();
    const QString originalIniFile = QSettings(QSettings::IniFormat, QSettings::UserScope, "Org", "App").fileName();
    const QString key = uniqueKey();
    QString writtenFile;
    {
        const TemporarySettings temporary;
        EXPECT_TRUE(QSettings().allKeys().isEmpty());
        {
            QSettings settings;
            settings.setValue(key, 42);
            // Writes the value to disk now, so that status() reports a failed write and the file
            // exists for the check below.
            settings.sync();
            ASSERT_EQ(settings.status(), QSettings::NoError);
        }
        writtenFile = temporary.fileName();
        EXPECT_TRUE(QFileInfo::exists(writtenFile));
        EXPECT_EQ(QSettings().value(key).toInt(), 42);
    }
    EXPECT_FALSE(QFileInfo::exists(writtenFile));
    EXPECT_EQ(QSettings().fileName(), originalFile);
    EXPECT_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope, "Org", "App").fileName(), originalIniFile);
    EXPECT_FALSE(QSettings().contains(key));
}

TEST(TemporarySettings, NestedInstancesRestoreInTurn) {
    const QString originalFile = QSettings().fileName();
    const TemporarySettings outer;
    {
        const TemporarySettings inner;
        EXPECT_NE(QSettings().fileName(), outer.fileName());
        EXPECT_TRUE(QSettings().fileName().startsWith(inner.path()));
    }
    // With inner gone, the location must fall back to outer's folder, not to the original one.
    EXPECT_TRUE(QSettings().fileName().startsWith(outer.path()));
    EXPECT_NE(outer.fileName(), originalFile);
}

} // namespace
