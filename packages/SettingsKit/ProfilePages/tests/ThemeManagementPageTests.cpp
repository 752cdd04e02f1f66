// The theme page: search folds case and accents over name and id, the sort is
// by name and stable; importing a token file saves it, registers it (replacing
// a registered entry of the same id) and activates it; an id that is not a
// plain file name and an invalid file are refused with nothing written; and
// deleting the active imported theme activates the next one.
#include "SettingsKit/ProfilePages/ThemeManagementPage.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/DesignTokens/TokenColors.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"

#include "ProfilePagesTestSupport.h"
#include "platform/Coding/Json.h"
#include "testing/TemporarySettings.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace ProfilePagesTests;
using PeloxComponents::ThemeLibrary;

QByteArray tokenFile(const QString& id, const QString& name, std::optional<QString> description = std::nullopt) {
    Coding::Json colors = Coding::Json::object();
    for (const QString& slot : PeloxComponents::TokenColors::requiredSlotKeys()) {
        colors[slot.toStdString()] = "systemBlue";
    }
    Coding::Json document = Coding::Json::object();
    document["id"] = id.toStdString();
    document["name"] = name.toStdString();
    if (description) {
        document["description"] = description->toStdString();
    }
    document["colors"] = colors;
    return QByteArray::fromStdString(*Coding::writeJson(document));
}

ThemeLibrary::ThemeEntry entry(const QString& id, const QString& name, const QString& description = {}) {
    PeloxComponents::DesignTokenFile file;
    auto decoded = PeloxComponents::DesignTokenLoader::loadValidated(tokenFile(id, name));
    auto made = PeloxComponents::DesignTokenLoader::themeEntry(*decoded);
    made.description = description;
    return made;
}

QStringList ids(const ThemeEntries& entries) {
    QStringList list;
    for (const auto& e : entries) {
        list << e.id;
    }
    return list;
}

TEST(ThemeEntriesTest, SearchFoldsCaseAndAccentsOverNameAndId) {
    const ThemeEntries entries{entry("ocean", "Océan Deep", "calm water"), entry("x-forest", "Forest"),
                               entry("paper", "Paper")};
    EXPECT_EQ(ids(filterThemeEntries(entries, QString())), (QStringList{"ocean", "x-forest", "paper"}));
    EXPECT_EQ(ids(filterThemeEntries(entries, QStringLiteral("OCEAN"))), QStringList{"ocean"});
    EXPECT_EQ(ids(filterThemeEntries(entries, QStringLiteral("x-f"))), QStringList{"x-forest"});
    EXPECT_TRUE(filterThemeEntries(entries, QStringLiteral("calm")).isEmpty());
    // Not trimmed: the space must be there.
    EXPECT_EQ(ids(filterThemeEntries(entries, QStringLiteral("n d"))), QStringList{"ocean"});
    EXPECT_TRUE(filterThemeEntries(entries, QStringLiteral(" paper")).isEmpty());
}

TEST(ThemeEntriesTest, SortIsByNameIgnoringCaseAndKeepsEqualNamesInOrder) {
    const ThemeEntries entries{entry("b", "beta"), entry("a1", "Alpha"), entry("a2", "alpha"), entry("c", "Gamma")};
    EXPECT_EQ(ids(sortedThemeEntries(entries)), (QStringList{"a1", "a2", "b", "c"}));
}

struct ThemePageFixture : ::testing::Test {
    Testing::TemporarySettings temporary;
    TestStore test;
    QTemporaryDir themes;
    QTemporaryDir downloads;
    ThemeLibrary library;
    PeloxComponents::SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<PeloxComponents::ThemeManager> manager;
    std::unique_ptr<PeloxComponents::ThemePersistenceManager> persistence;
    std::unique_ptr<ThemeManagementPage> page;
    std::vector<std::pair<QString, QString>> alerts;
    int registrations = 0;

    void SetUp() override {
        library.registerEntry(entry("paper", "Paper", "Bundled"));
        library.registerEntry(entry("ocean", "Ocean", "Bundled ocean"));
        manager = std::make_unique<PeloxComponents::ThemeManager>(library, std::make_unique<QSettings>(), system,
                                                                  PeloxComponents::ThemeManager::Registrars{});
        manager->setThemeById(QStringLiteral("paper"));
        persistence = std::make_unique<PeloxComponents::ThemePersistenceManager>(themes.path());
        page = std::make_unique<ThemeManagementPage>(test.store, library, *manager, *persistence,
                                                     [this] { ++registrations; });
        page->setAlert([this](QWidget*, const QString& title, const QString& message) {
            alerts.emplace_back(title, message);
        });
        page->reloadEntries();
    }

    QString write(const QString& name, const QByteArray& bytes) {
        const auto path = QDir(downloads.path()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    QStringList savedFiles() const { return QDir(themes.path()).entryList(QDir::Files); }
};

TEST_F(ThemePageFixture, ImportingANewThemeSavesRegistersAndActivatesIt) {
    EXPECT_EQ(registrations, 1);
    page->importThemeFile(write("a.json", tokenFile("dusk", "Dusk")));
    EXPECT_EQ(savedFiles(), QStringList{"dusk.json"});
    ASSERT_TRUE(library.entry(QStringLiteral("dusk")));
    EXPECT_EQ(library.entry(QStringLiteral("dusk"))->description, "Imported theme");
    EXPECT_EQ(manager->currentTheme()->id(), "dusk");
    EXPECT_EQ(test.store.preferences().appearance.selectedThemeId, "dusk");
    EXPECT_TRUE(page->isImported(QStringLiteral("dusk")) && page->isActive(QStringLiteral("dusk")));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].first, "Theme Imported");
    EXPECT_EQ(alerts[0].second, "Dusk was imported and activated. It will remain available across app launches.");
    EXPECT_EQ(ids(page->entries()), (QStringList{"dusk", "ocean", "paper"}));
    EXPECT_NE(page->findChild<QWidget*>(QStringLiteral("themeRow.dusk")), nullptr);
}

TEST_F(ThemePageFixture, ImportingARegisteredIdReplacesTheEntryBeforeActivating) {
    page->importThemeFile(write("a.json", tokenFile("ocean", "Ocean Night", QStringLiteral("Dark water"))));
    const auto replaced = library.entry(QStringLiteral("ocean"));
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->name, "Ocean Night");
    EXPECT_EQ(replaced->description, "Dark water");
    EXPECT_EQ(manager->currentTheme()->name(), "Ocean Night");
    EXPECT_EQ(page->entries().size(), 2);
    // Twice: still one row.
    page->importThemeFile(write("a.json", tokenFile("ocean", "Ocean Night", QStringLiteral("Dark water"))));
    EXPECT_EQ(page->entries().size(), 2);
    EXPECT_EQ(alerts.size(), 2u);
}

TEST_F(ThemePageFixture, BadIdsAndInvalidFilesAreRefusedWithNothingWritten) {
    const struct {
        QByteArray bytes;
        QString startsWith;
    } cases[] = {
        {tokenFile("../escape", "Escape"), QStringLiteral("Couldn't import that file. The theme id '../escape'")},
        {tokenFile("..", "Dots"), QStringLiteral("Couldn't import that file. The theme id '..'")},
        {tokenFile("a/b", "Slash"), QStringLiteral("Couldn't import that file. The theme id 'a/b'")},
        {QByteArray("{\"id\": \"x\"}"), QStringLiteral("Couldn't import that file. ")},
        {QByteArray("not json"), QStringLiteral("Couldn't import that file. ")},
    };
    for (const auto& c : cases) {
        alerts.clear();
        page->importThemeFile(write("bad.json", c.bytes));
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].first, "Import Failed");
        EXPECT_TRUE(alerts[0].second.startsWith(c.startsWith)) << alerts[0].second.toStdString();
        EXPECT_TRUE(savedFiles().isEmpty());
        EXPECT_TRUE(QDir(QDir(themes.path()).filePath(QStringLiteral(".."))).entryList({"escape.json"}).isEmpty());
        EXPECT_EQ(library.entries().size(), 2);
        EXPECT_EQ(manager->currentTheme()->id(), "paper");
    }
    page->importThemeFile(QDir(downloads.path()).filePath(QStringLiteral("missing.json")));
    EXPECT_TRUE(alerts.back().second.startsWith(QStringLiteral("Couldn't import that file. ")));
}

TEST_F(ThemePageFixture, DeletingTheActiveImportedThemeActivatesTheFirstOther) {
    page->importThemeFile(write("a.json", tokenFile("dusk", "Dusk")));
    ASSERT_EQ(manager->currentTheme()->id(), "dusk");
    page->deleteImportedTheme(QStringLiteral("dusk"));
    EXPECT_TRUE(savedFiles().isEmpty());
    EXPECT_FALSE(library.entry(QStringLiteral("dusk")));
    EXPECT_EQ(manager->currentTheme()->id(), "paper");
    EXPECT_EQ(test.store.preferences().appearance.selectedThemeId, "paper");
    EXPECT_EQ(ids(page->entries()), (QStringList{"ocean", "paper"}));

    alerts.clear();
    page->deleteImportedTheme(QStringLiteral("ocean"));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].second.startsWith(QStringLiteral("Couldn't delete that theme. ")));
    EXPECT_TRUE(library.entry(QStringLiteral("ocean")));
}

TEST_F(ThemePageFixture, SearchShowsThePlaceholderWhenNothingMatches) {
    page->setSearchText(QStringLiteral("zzz"));
    EXPECT_TRUE(page->filteredEntries().isEmpty());
    EXPECT_NE(page->findChild<QWidget*>(QStringLiteral("noThemesFound")), nullptr);
    page->activateTheme(QStringLiteral("ocean"));
    EXPECT_EQ(manager->currentTheme()->id(), "ocean");
    EXPECT_EQ(test.store.preferences().appearance.selectedThemeId, "ocean");
}

} // namespace
