// The start-up routines over a bundle folder, a themes folder and a
// catalogue, marketplace and manager of the test's own: what they register,
// the selection they restore, the lines they print, and packs that fail.
#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/ThemeMarketplace/ThemeBootstrapper.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"

#include "TokenDocuments.h"

#include "testing/TemporaryFolder.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponentsTests;

QByteArray packBytes(const char* id, const char* name, std::optional<const char*> category = std::nullopt) {
    auto document = minimalDocument();
    document["id"] = id;
    document["name"] = name;
    if (category) {
        document["category"] = *category;
    }
    return bytes(document);
}

class ThemeBootstrapperTest : public ::testing::Test {
protected:
    Testing::TemporaryFolder folder;
    ThemeLibrary library;
    ThemeMarketplaceRegistry marketplace;
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    ThemePersistenceManager persistence{folder.filePath(QStringLiteral("Themes"))};
    QStringList lines;
    std::unique_ptr<DesignTokenLoader> loader;
    std::unique_ptr<ThemeManager> manager;
    std::optional<QString> stored;

    void SetUp() override {
        loader = std::make_unique<DesignTokenLoader>(library, marketplace, [this](const QString& line) { lines << line; });
        manager = std::make_unique<ThemeManager>(
            library, std::make_unique<QSettings>(folder.filePath(QStringLiteral("m.ini")), QSettings::IniFormat), system,
            ThemeManager::Registrars{});
    }

    ThemeBootstrapper::Services services() {
        ThemeBootstrapper::Services result;
        result.loader = loader.get();
        result.marketplace = &marketplace;
        result.persistence = &persistence;
        result.manager = manager.get();
        result.console = [this](const QString& line) { lines << line; };
        result.storedSelection = [this] { return stored; };
        return result;
    }
};

TEST_F(ThemeBootstrapperTest, RegistersBaselinePacksAndSavedThemesThenSelectsTheFallback) {
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Bundle/ocean-tokens.json"), packBytes("ocean", "Ocean")));
    ASSERT_FALSE(persistence.save(decoded([] {
                     auto document = minimalDocument();
                     document["id"] = "mine";
                     document["name"] = "Mine";
                     document["category"] = "Accessibility";
                     return document;
                 }())).has_value());
    ThemeBootstrapper::bootstrap(ResourceBundle(folder.filePath(QStringLiteral("Bundle"))), {}, QStringLiteral("ocean"),
                                 services());
    EXPECT_EQ(library.entry(QStringLiteral("apple-baseline"))->category, ThemeLibrary::ThemeCategory::system);
    EXPECT_TRUE(library.entry(QStringLiteral("ocean")).has_value());
    EXPECT_EQ(library.entry(QStringLiteral("mine"))->category, ThemeLibrary::ThemeCategory::accessibility);
    EXPECT_EQ(library.entry(QStringLiteral("mine"))->description, QStringLiteral("Saved theme"));
    EXPECT_TRUE(marketplace.entry(QStringLiteral("mine")).has_value());
    EXPECT_EQ(manager->currentTheme()->id(), QStringLiteral("ocean"));
    EXPECT_TRUE(lines.contains(QStringLiteral("🎨 Registered 1 bundled theme packs"))) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("🎨 Loaded 1 user-saved themes")));
    EXPECT_TRUE(lines.contains(QStringLiteral("🎨 Active theme: ocean")));
}

TEST_F(ThemeBootstrapperTest, AStoredSelectionWinsAndAnUnknownOneChangesNothing) {
    stored = QStringLiteral("missing");
    ThemeBootstrapper::bootstrap(ResourceBundle(folder.filePath(QStringLiteral("none"))), {}, QStringLiteral("apple-baseline"),
                                 services());
    EXPECT_TRUE(lines.contains(QStringLiteral("🎨 Active theme: missing")));
    EXPECT_TRUE(lines.contains(QStringLiteral("🎨 Loaded 0 user-saved themes")));
    EXPECT_NE(manager->currentTheme()->id(), QStringLiteral("missing"));
}

TEST_F(ThemeBootstrapperTest, MarketplacePacksRegisterByExactSuffixAndFailuresAreReported) {
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Packs/a-tokens.json"), packBytes("a", "A", "ai-generated")));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Packs/b-TOKENS.json"), packBytes("b", "B")));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Packs/broken-tokens.json"), "{"));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Packs/c-tokens.json"), packBytes("c", "C")));
    ThemeBootstrapper::registerMarketplacePacks(ResourceBundle(folder.filePath(QStringLiteral("Packs"))), {}, services());
    QStringList ids;
    for (const auto& entry : marketplace.entries()) {
        ids << entry.id;
    }
    ids.sort();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_TRUE(marketplace.entry(QStringLiteral("a"))->isAIGenerated);
    EXPECT_EQ(marketplace.entry(QStringLiteral("c"))->description, QStringLiteral("Theme pack"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("⚠️ Failed to register broken-tokens.json with marketplace: ")));
    EXPECT_FALSE(library.entry(QStringLiteral("a")).has_value()) << "the marketplace packs stay out of the catalogue";
}

TEST_F(ThemeBootstrapperTest, KitPacksRegisterOnceAndSelectOnRequest) {
    const auto first = ThemeBootstrapper::registerKitPacks(std::nullopt, services());
    ASSERT_FALSE(first.isEmpty());
    const auto count = marketplace.entries().size();
    const auto second = ThemeBootstrapper::registerKitPacks(first.last(), services());
    EXPECT_EQ(second, first);
    EXPECT_EQ(marketplace.entries().size(), count);
    EXPECT_EQ(manager->currentTheme()->id(), first.last());
}

} // namespace
