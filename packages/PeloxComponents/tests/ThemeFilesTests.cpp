// Saved theme files and their export over temporary folders: the file-name
// rule for ids, what counts as a saved theme, validation on load, the
// library registration of saved themes, the owner-only modes of the folder
// and its files, and the round trips of the export text, the share copy and
// the versioned envelope.
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/ThemeMarketplace/ThemeExporter.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"

#include "TokenDocuments.h"

#include "testing/FileModes.h"
#include "testing/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponentsTests;

DesignTokenFile themeFile(const QString& id, const QString& name = QStringLiteral("Ocean")) {
    auto document = minimalDocument();
    document["id"] = id.toStdString();
    document["name"] = name.toStdString();
    document["colors"]["primaryBackground"] = Json{{"light", "#FFFFFF"}, {"dark", "#101010"}};
    return decoded(document);
}

class ThemeFilesTest : public ::testing::Test {
protected:
    Testing::TemporaryFolder folder;
    ThemePersistenceManager persistence{folder.filePath(QStringLiteral("Themes"))};
    QStringList lines;
    SharedInterfaces::ConsoleLines console = [this](const QString& line) { lines.append(line); };

    void SetUp() override { QDir().mkpath(persistence.themesDirectory()); }
};

TEST(ThemeFileNames, OneRuleRefusesEveryIdThatIsNoPlainFileName) {
    const struct {
        const char* id;
        bool safe;
    } cases[] = {
        {"ocean-breeze", true}, {"ai-1A2B3C4D", true}, {"Ocean Breeze", true}, {"", false}, {".", false},
        {"..", false},          {"../x", false},      {"a/b", false},         {"a\\b", false}, {".hidden", false},
        {"..x", false},         {"x\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThemePersistenceManager::isSafeThemeId(QString::fromUtf8(c.id)), c.safe) << c.id;
    }
}

TEST_F(ThemeFilesTest, SavesSortedPrettyJsonUnderTheIdAndReplacesIt) {
    ASSERT_FALSE(persistence.save(themeFile(QStringLiteral("ocean-breeze"))).has_value());
    const QString path = QDir(persistence.themesDirectory()).filePath(QStringLiteral("ocean-breeze.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    EXPECT_LT(text.indexOf(QStringLiteral("\"colors\"")), text.indexOf(QStringLiteral("\"id\"")));
    EXPECT_LT(text.indexOf(QStringLiteral("\"id\"")), text.indexOf(QStringLiteral("\"name\"")));
    EXPECT_TRUE(text.contains(u'\n'));

    ASSERT_FALSE(persistence.save(themeFile(QStringLiteral("ocean-breeze"), QStringLiteral("Renamed"))).has_value());
    const auto loaded = persistence.loadTheme(QStringLiteral("ocean-breeze"));
    ASSERT_TRUE(loaded.has_value()) << loaded.error().toStdString();
    EXPECT_EQ(loaded->name, QStringLiteral("Renamed"));
}

TEST_F(ThemeFilesTest, TheFolderAndItsThemesAreTheUsersAloneWhateverTheUmask) {
    // The widest umask, for the test's length: privacy does not rest on it.
    const Testing::WideUmask wide;
    const auto modeOf = [](const QString& path) { return Testing::fileMode(path); };
    // A folder and a theme an earlier version left readable by all, and a
    // folder that does not exist yet.
    ASSERT_TRUE(QFile::setPermissions(persistence.themesDirectory(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                                         QFile::ReadGroup | QFile::ExeGroup |
                                                                         QFile::ReadOther | QFile::ExeOther));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Themes/old.json"), "{}"));
    ASSERT_TRUE(QFile::setPermissions(folder.filePath(QStringLiteral("Themes/old.json")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ThemePersistenceManager fresh(folder.filePath(QStringLiteral("Later/Themes")));
    for (auto* store : {&persistence, &fresh}) {
        for (const auto& id : {QStringLiteral("old"), QStringLiteral("ocean-breeze")}) {
            ASSERT_FALSE(store->save(themeFile(id)).has_value());
            EXPECT_EQ(modeOf(*store->themeFilePath(id)), 0600) << store->themesDirectory().toStdString() << " " << id.toStdString();
        }
        EXPECT_EQ(modeOf(store->themesDirectory()), 0700) << store->themesDirectory().toStdString();
    }
}

TEST_F(ThemeFilesTest, AnUnsafeIdTouchesNothingOnDisk) {
    for (const QString& id : {QStringLiteral("../x"), QString(), QStringLiteral(".x"), QStringLiteral("a\\b")}) {
        const auto error = persistence.save(themeFile(id));
        ASSERT_TRUE(error.has_value()) << id.toStdString();
        EXPECT_TRUE(persistence.deleteTheme(id).has_value());
        EXPECT_FALSE(persistence.loadTheme(id).has_value());
        EXPECT_FALSE(persistence.themeExists(id));
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x.json"))));
    EXPECT_TRUE(QDir(persistence.themesDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(ThemeFilesTest, OnlyVisibleDotJsonFilesThatLoadAreSavedThemes) {
    ASSERT_FALSE(persistence.save(themeFile(QStringLiteral("good"))).has_value());
    const QDir dir(persistence.themesDirectory());
    const QByteArray good = *ThemeExporter::exportData(themeFile(QStringLiteral("other")));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Themes/Notes.JSON"), good));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Themes/.hidden.json"), good));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Themes/b.txt"), good));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Themes/empty.json"), "{}"));
    // A colour that is a number is no token file.
    auto invalid = minimalDocument();
    invalid["id"] = "invalid";
    invalid["colors"]["primaryText"] = 5;
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Themes/invalid.json"), bytes(invalid)));

    const auto themes = persistence.loadAllThemes(console);
    ASSERT_EQ(themes.size(), 1);
    EXPECT_EQ(themes.first().id, QStringLiteral("good"));
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("Failed to decode theme at empty.json: ")));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("Failed to decode theme at invalid.json: ")));
    EXPECT_EQ(persistence.listThemeIDs(), (QStringList{QStringLiteral("empty"), QStringLiteral("good"), QStringLiteral("invalid")}));
    EXPECT_EQ(persistence.metadata().count, 3);
    EXPECT_FALSE(persistence.themeExists(QStringLiteral("Notes")));
}

TEST_F(ThemeFilesTest, MetadataSumsTheSizesOfTheThemeFiles) {
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Themes/a.json"), QByteArray(1000, ' ')));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Themes/b.json"), QByteArray(2000, ' ')));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Themes/c.txt"), QByteArray(500, ' ')));
    const auto metadata = persistence.metadata();
    EXPECT_EQ(metadata.count, 2);
    EXPECT_EQ(metadata.totalSizeBytes, 3000);
    EXPECT_NEAR(metadata.totalSizeMB(), 0.00286, 0.00001);
    EXPECT_EQ(metadata.directory, persistence.themesDirectory());
}

TEST_F(ThemeFilesTest, DeletingOneAndAll) {
    ASSERT_FALSE(persistence.save(themeFile(QStringLiteral("a"))).has_value());
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Themes/notes.txt"), "x"));
    EXPECT_TRUE(persistence.deleteTheme(QStringLiteral("missing")).has_value());
    EXPECT_FALSE(persistence.deleteTheme(QStringLiteral("a")).has_value());
    EXPECT_FALSE(persistence.themeExists(QStringLiteral("a")));
    ASSERT_FALSE(persistence.save(themeFile(QStringLiteral("b"))).has_value());
    EXPECT_FALSE(persistence.deleteAllThemes().has_value());
    EXPECT_TRUE(QDir(persistence.themesDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ThemeFilesTest, SavedThemesRegisterOnceWithTheSavedDescriptionAndEnterTheMarketplace) {
    ThemeLibrary library;
    ThemeMarketplaceRegistry marketplace;
    library.registerEntry({QStringLiteral("taken"), QStringLiteral("Pack"), QStringLiteral("From a pack"),
                           ThemeLibrary::ThemeCategory::system, {}, {}});
    ASSERT_FALSE(persistence.save(themeFile(QStringLiteral("taken"), QStringLiteral("Saved copy"))).has_value());
    auto generated = themeFile(QStringLiteral("ai-0A1B2C3D"));
    generated.category = QStringLiteral("ai-generated");
    ASSERT_FALSE(persistence.save(generated).has_value());
    // The file name is the listing id; the id inside the file is what registers.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("Themes/y.json"), *ThemeExporter::exportData(themeFile(QStringLiteral("x")))));

    const auto ids = persistence.registerSavedThemes(library, &marketplace, console);
    EXPECT_EQ(ids, (QStringList{QStringLiteral("ai-0A1B2C3D"), QStringLiteral("taken"), QStringLiteral("x")}));
    EXPECT_EQ(library.entry(QStringLiteral("taken"))->name, QStringLiteral("Pack"));
    EXPECT_EQ(library.entry(QStringLiteral("x"))->description, QStringLiteral("Saved theme"));
    EXPECT_EQ(library.entry(QStringLiteral("ai-0A1B2C3D"))->category, ThemeLibrary::ThemeCategory::specialty);
    EXPECT_TRUE(marketplace.entry(QStringLiteral("ai-0A1B2C3D"))->isAIGenerated);
    EXPECT_TRUE(persistence.themeExists(QStringLiteral("y")));
    EXPECT_FALSE(persistence.themeExists(QStringLiteral("x")));
}

TEST_F(ThemeFilesTest, ExportTextIsTheSavedFileAndReadsBack) {
    const auto file = themeFile(QStringLiteral("ocean"), QStringLiteral("Ocean / Deep"));
    ASSERT_FALSE(persistence.save(file).has_value());
    QFile saved(*persistence.themeFilePath(QStringLiteral("ocean")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const auto text = ThemeExporter::exportString(file);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->toUtf8(), saved.readAll());
    EXPECT_TRUE(text->contains(QStringLiteral("Ocean / Deep"))) << "slashes are written as they are";
    const auto back = DesignTokenLoader::loadValidated(text->toUtf8());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->name, file.name);

    const QString target = folder.filePath(QStringLiteral("out.json"));
    ASSERT_TRUE(ThemeExporter::exportToFile(file, target).has_value());
    EXPECT_EQ(*folder.readFile(QStringLiteral("out.json")), text->toUtf8());
    EXPECT_FALSE(ThemeExporter::exportToFile(file, folder.filePath(QStringLiteral("missing/out.json"))).has_value());
}

TEST_F(ThemeFilesTest, ShareCopiesStayInsideTheShareFolder) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"Holiday Festive", "Holiday_Festive.json"},
        {"../../etc/passwd", "_.._etc_passwd.json"},
        {"..\\evil", "_evil.json"},
        {"...", "theme.json"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThemeExporter::shareFileName(QString::fromUtf8(c.name)), QString::fromUtf8(c.file)) << c.name;
    }
    const auto path = ThemeExporter::makeShareFile(themeFile(QStringLiteral("h"), QStringLiteral("Holiday Festive")),
                                                   folder.path());
    ASSERT_TRUE(path.has_value()) << path.error().toStdString();
    EXPECT_EQ(*path, folder.filePath(QStringLiteral("ThemeShare/Holiday_Festive.json")));
    EXPECT_TRUE(QFile::exists(*path));
    EXPECT_EQ(QFileInfo(folder.filePath(QStringLiteral("ThemeShare"))).permissions() & 0x00FF, 0);

    // What someone else may have put in the temporary folder under the name
    // is never written into: a folder open to all, a link to another folder.
    Testing::TemporaryFolder open;
    ASSERT_TRUE(QDir().mkpath(open.filePath(QStringLiteral("ThemeShare"))));
    ASSERT_TRUE(QFile::setPermissions(open.filePath(QStringLiteral("ThemeShare")),
                                      QFileDevice::Permissions(0x7777)));
    Testing::TemporaryFolder linked;
    ASSERT_TRUE(QDir().mkpath(linked.filePath(QStringLiteral("elsewhere"))));
    ASSERT_TRUE(QFile::link(linked.filePath(QStringLiteral("elsewhere")), linked.filePath(QStringLiteral("ThemeShare"))));
    for (const auto* root : {&open, &linked}) {
        const auto refused = ThemeExporter::makeShareFile(themeFile(QStringLiteral("h"), QStringLiteral("Holiday Festive")),
                                                          root->path());
        EXPECT_FALSE(refused.has_value()) << root->path().toStdString();
        EXPECT_FALSE(QFile::exists(root->filePath(QStringLiteral("ThemeShare/Holiday_Festive.json"))));
    }
}

TEST_F(ThemeFilesTest, TheEnvelopeCarriesVersionDateAndThemeAndReadsBack) {
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    const auto atReference = ThemeExporter::exportPackage(themeFile(QStringLiteral("ocean")), reference);
    ASSERT_TRUE(atReference.has_value());
    const QJsonObject object = QJsonDocument::fromJson(*atReference).object();
    EXPECT_EQ(object.value(QStringLiteral("version")).toString(), QStringLiteral("1.0"));
    EXPECT_EQ(object.value(QStringLiteral("exportDate")).toDouble(-1), 0.0);
    EXPECT_EQ(object.value(QStringLiteral("theme")).toObject().value(QStringLiteral("id")).toString(), QStringLiteral("ocean"));
    EXPECT_LT(atReference->indexOf("\"exportDate\""), atReference->indexOf("\"theme\""));
    EXPECT_LT(atReference->indexOf("\"theme\""), atReference->indexOf("\"version\""));

    const QDateTime later = reference.addSecs(86400).addMSecs(500);
    const auto package = ThemeExporter::decodePackage(*ThemeExporter::exportPackage(themeFile(QStringLiteral("ocean")), later));
    ASSERT_TRUE(package.has_value()) << package.error().toStdString();
    EXPECT_EQ(package->version, QStringLiteral("1.0"));
    EXPECT_EQ(package->exportDate, later);
    EXPECT_EQ(package->theme.id, QStringLiteral("ocean"));

    for (const QByteArray& bad : {QByteArray("[]"), QByteArray(R"({"version":"1.0","theme":{}})"),
                                 QByteArray(R"({"version":1,"exportDate":0,"theme":{}})"),
                                 QByteArray(R"({"version":"1.0","exportDate":0,"theme":{"id":"x"}})")}) {
        const auto refused = ThemeExporter::decodePackage(bad);
        ASSERT_FALSE(refused.has_value()) << bad.toStdString();
        EXPECT_TRUE(refused.error().startsWith(QStringLiteral("Invalid theme: "))) << refused.error().toStdString();
    }
}

} // namespace
