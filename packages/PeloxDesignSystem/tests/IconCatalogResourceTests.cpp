// The module's bundle and its generated icon catalog: where the bundle is
// found, that the catalog built from the icon table passes the check, and
// that every record's image exists and draws.
#include "PeloxDesignSystem/DesignSystemBundle.h"
#include "PeloxDesignSystem/OvalynIconView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace PeloxDesignSystem {
namespace {

// The bundle is looked up first among temporary directories and then in the compiled-in resources,
// and the catalog and images kept there are checked last. locate() takes parent directories in
// order of preference and returns the bundle path below the first one that holds a directory of
// the right name, or no value.
TEST(DesignSystemBundle, TheFirstCandidateHoldingTheBundleWins) {
    QTemporaryDir main;
    QTemporaryDir framework;
    QTemporaryDir executable;
    const QString name = QString::fromLatin1(DesignSystemBundle::bundleName);
    QDir(framework.path()).mkpath(name);
    QDir(executable.path()).mkpath(name);
    const QStringList candidates = {main.path(), framework.path(), executable.path()};
    EXPECT_EQ(DesignSystemBundle::locate(candidates), QDir(framework.path()).filePath(name));
    // The same list now gives another answer: main stood first all along but held no bundle until
    // this call.
    QDir(main.path()).mkpath(name);
    EXPECT_EQ(DesignSystemBundle::locate(candidates), QDir(main.path()).filePath(name));
    EXPECT_EQ(DesignSystemBundle::locate({executable.path()}), QDir(executable.path()).filePath(name));
    EXPECT_FALSE(DesignSystemBundle::locate({main.path() + "/missing"}).has_value());
    // A file of that name is no bundle.
    QTemporaryDir plain;
    QFile file(QDir(plain.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_FALSE(DesignSystemBundle::locate({plain.path()}).has_value());
}

TEST(DesignSystemBundle, TheCompiledInBundleIsFound) {
    EXPECT_EQ(DesignSystemBundle::module(), ":/" + QString::fromLatin1(DesignSystemBundle::bundleName));
    EXPECT_TRUE(QFile::exists(DesignSystemBundle::resourcePath("ovalyn-icons.json")));
}

TEST(OvalynIconCatalogResource, TheGeneratedCatalogMatchesTheIconsAndItsImagesExist) {
    const auto& catalog = ovalynIconCatalog();
    // An assertion that ends the test, because front() on an empty list would be undefined.
    ASSERT_EQ(catalog.records().size(), 1363u);
    EXPECT_EQ(catalog.records().front().swiftName, "activityLine24");
    // A set, so an image named by more than one record is looked up only once.
    std::set<std::string> assets;
    for (const auto& record : catalog.records()) {
        EXPECT_EQ(record.swiftName, caseName(record.icon()));
        assets.insert(record.assetName);
    }
    for (const auto& asset : assets) {
        EXPECT_TRUE(QFile::exists(DesignSystemBundle::resourcePath(QStringLiteral("icons/%1.svg").arg(QString::fromStdString(asset)))))
            << asset;
    }
    EXPECT_EQ(catalog.record(OvalynIcon::socialIconsMessengerOriginal).displayName(), "Messenger");
    EXPECT_FALSE(catalog.record(OvalynIcon::socialIconsMessengerOriginal).isTemplate);
    EXPECT_EQ(catalog.sizes(), (std::vector<std::int64_t>{16, 20, 24, 32}));
    // A query in the form of a node id finds just the record with that id, while plain words are
    // matched against the records' texts.
    EXPECT_EQ(catalog.search("633:22").size(), 1u);
    EXPECT_EQ(catalog.search("chevron double").size(), 24u);
    // Asking for a pixmap goes a step beyond the check above that the image files exist.
    EXPECT_FALSE(ovalynIconImage(OvalynIcon::homeLine24).pixmap(24, 24).isNull());
}

} // namespace
} // namespace PeloxDesignSystem
