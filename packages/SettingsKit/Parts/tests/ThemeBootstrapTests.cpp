// The theme bootstrap over temporary folders and a library of its own: the
// fallback when nothing registers, the precedence of the sources, folders that
// are no bundle, and a second run that adds nothing.
#include "SettingsKit/Parts/SettingsThemeBootstrap.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"

#include "testing/TemporaryFolder.h"

#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using SettingsKit::SettingsThemeBootstrap;
using SettingsKit::ThemeSources;

// Gives each test its own library, loader and temporary folder, so themes registered by one test
// cannot be seen in another.
class ThemeBootstrapTest : public ::testing::Test {
protected:
    ThemeBootstrapTest() {
        DesignTokenLoader::installThemeStartup();
    }

    // A kit token file with its id and name replaced.
    QByteArray tokenFile(const QString& id, const QString& name) const {
        QFile file(QStringLiteral(":/PeloxComponents/universal-default-tokens.json"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the kit's universal default token file";
        QByteArray bytes = file.readAll();
        // Decoded only to learn the id and name the file has now; the edit below works on the text
        // and leaves the other tokens untouched.
        auto decoded = DesignTokenLoader::decode(bytes);
        EXPECT_TRUE(decoded.has_value());
        QString text = QString::fromUtf8(bytes);
        // Each key is replaced in two spellings, with and without a space before the colon,
        // because the search is for exact text and a miss would silently leave the old value in
        // place.
        text.replace(QStringLiteral("\"id\" : \"%1\"").arg(decoded->id), QStringLiteral("\"id\" : \"%1\"").arg(id));
        text.replace(QStringLiteral("\"id\": \"%1\"").arg(decoded->id), QStringLiteral("\"id\": \"%1\"").arg(id));
        text.replace(QStringLiteral("\"name\" : \"%1\"").arg(decoded->name), QStringLiteral("\"name\" : \"%1\"").arg(name));
        text.replace(QStringLiteral("\"name\": \"%1\"").arg(decoded->name), QStringLiteral("\"name\": \"%1\"").arg(name));
        return text.toUtf8();
    }

    // Both bundles lie inside the temporary folder, so a test decides what each source holds by
    // writing files under "main" or "framework" before it runs the bootstrap.
    ThemeSources sources() {
        return {library, loader, ResourceBundle(folder.filePath(QStringLiteral("main"))),
                {ResourceBundle(folder.filePath(QStringLiteral("framework")))}, persistence, {}};
    }

    // Joining id and name lets one comparison check the order of the entries and, where an id
    // occurs in several sources, which source won.
    QStringList names() const {
        QStringList result;
        for (const auto& entry : library.entries()) {
            result << entry.id + QLatin1Char('=') + entry.name;
        }
        return result;
    }

    // The order of these members matters: the loader is built from the library and the
    // marketplace, and the persistence manager takes its path from the folder, so those must be
    // declared first.
    Testing::TemporaryFolder folder;
    ThemeLibrary library;
    ThemeMarketplaceRegistry marketplace;
    DesignTokenLoader loader{library, marketplace, [](const QString&) {}};
    ThemePersistenceManager persistence{folder.filePath(QStringLiteral("saved")), {}};
};

TEST_F(ThemeBootstrapTest, WithNoThemeAnywhereTheFallbackIsTheOnlyEntryAndBuildsAFreshThemeEachCall) {
    SettingsThemeBootstrap::registerAllThemes(sources());
    // An assertion, because front() below needs an entry.
    ASSERT_EQ(library.entries().size(), 1);
    const auto entry = library.entries().front();
    EXPECT_EQ(entry.description, QStringLiteral("Built-in fallback theme"));
    EXPECT_EQ(entry.category, ThemeLibrary::ThemeCategory::system);
    const auto first = entry.factory();
    const auto second = entry.factory();
    ASSERT_TRUE(first && second);
    // Two calls must give two objects, so that a change to one theme cannot reach another holder,
    // while both keep the id of the entry.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->id(), entry.id);
}

TEST_F(ThemeBootstrapTest, SourcesRegisterInPrecedenceOrderAndASecondRunAddsNothing) {
    // Two ids occur twice: "ocean" in the main folder and its ThemePacks, "forest" in ThemePacks
    // and the framework. The names differ by source, which shows whose file was used.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("main/ocean-tokens.json"), tokenFile("ocean", "Main Ocean")));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("main/ThemePacks/ocean-tokens.json"), tokenFile("ocean", "Pack Ocean")));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("main/ThemePacks/forest-tokens.json"), tokenFile("forest", "Forest")));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("main/Extra.bundle/dune-tokens.json"), tokenFile("dune", "Dune")));
    // A plain file with a bundle's suffix, which must be passed over without disturbing the other
    // sources.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("main/Fake.bundle"), "not a folder"));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("framework/forest-tokens.json"), tokenFile("forest", "Framework Forest")));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("framework/moss-tokens.json"), tokenFile("moss", "Moss")));

    SettingsThemeBootstrap::registerAllThemes(sources());
    // The order is the main folder, its ThemePacks, the bundles nested in it, then the framework.
    // The first source to bring an id keeps it, so "Pack Ocean" and "Framework Forest" do not
    // appear.
    EXPECT_EQ(names(), (QStringList{"ocean=Main Ocean", "forest=Forest", "dune=Dune", "moss=Moss"}));
    SettingsThemeBootstrap::registerAllThemes(sources());
    EXPECT_EQ(library.entries().size(), 4);
}

TEST_F(ThemeBootstrapTest, AWindowRegistersTheThemesEachTimeItComesOnScreen) {
    QWidget window;
    int runs = 0;
    SettingsKit::bootstrapSettingsThemes(&window, [&] {
        ++runs;
        SettingsThemeBootstrap::registerAllThemes(sources());
    });
    // Attaching the callback must not run it; only showing the window does.
    EXPECT_EQ(runs, 0);
    window.show();
    window.hide();
    window.show();
    // Two shows make two runs, and the hide between them adds none.
    EXPECT_EQ(runs, 2);
    // Both runs found empty sources, yet the fallback is there once: it is not added a second time
    // either.
    EXPECT_EQ(library.entries().size(), 1);
}

} // namespace
