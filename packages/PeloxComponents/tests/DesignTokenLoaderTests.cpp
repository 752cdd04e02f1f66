// The loader: validation failures as one sentence, scans of resource folders
// (names, remembered files, bad files reported and retried), registration
// into the library and the marketplace, the baseline fallback, saved themes,
// and the kit's own token files, each of which must pass the validator and
// survive a decode-encode round trip.
#include "TokenDocuments.h"

#include "PeloxComponents/DesignTokens/DesignTokenValidator.h"
#include "PeloxComponents/DesignTokens/TokenColorResolution.h"
#include "PeloxComponents/Theme/KitResources.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"

#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"

#include <QDBusConnection>
#include <QStandardPaths>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponentsTests;
using namespace PeloxComponents;

// Creates missing parent folders first, so a test can name a nested path such as
// Packs/dune-tokens.json directly. WriteOnly truncates, so a second write replaces the file. The
// QFile closes on return, which flushes the content before any loader reads it. A failed ASSERT
// here leaves only this helper; the calling test runs on.
void write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Changes only the id and name of the minimal document, so whatever a test then observes comes
// from those two or from its own edits. The default name serves tests that look at the id alone.
Json documentWithId(const char* id, const char* name = "Named") {
    Json document = minimalDocument();
    document["id"] = id;
    document["name"] = name;
    return document;
}

// The loader holds on to its neighbours, and members are initialised in declaration order, so it
// has to stay last. Its report callback captures this and appends to lines, which ties it to this
// one object: a copied or moved Harness would still report into the old one.
struct Harness {
    ThemeLibrary library;
    ThemeMarketplaceRegistry marketplace;
    QStringList lines;
    DesignTokenLoader loader{library, marketplace, [this](const QString& line) { lines.append(line); }};
};

TEST(DesignTokenLoader, RefusesAFileWithValidationErrorsInOneSentence) {
    Json document = minimalDocument();
    document["colors"]["primaryBackground"] = pairJson("#000000", "#FFFFFF");
    // Equal greys raise only warnings for secondaryText, so this slot must not appear in the
    // sentence below. Only the two background errors refuse the file; their messages are joined
    // with "; " and carry no path or severity.
    document["colors"]["secondaryText"] = pairJson("#777777", "#777777");
    const auto file = DesignTokenLoader::decode(bytes(document));
    ASSERT_FALSE(file);
    EXPECT_EQ(file.error().kind, TokenLoadError::Kind::invalidFormat);
    EXPECT_EQ(file.error().description(),
              "Invalid token format: Light-mode background is too dark. This theme behaves like a dark-only theme in "
              "light appearance.; Dark-mode background is too light. This theme behaves like a light-only theme in "
              "dark appearance.");

    // A theme locked to one appearance is exempt from the light/dark checks, so the same colours
    // that were just refused now decode.
    document["appearanceLock"] = "dark";
    EXPECT_TRUE(DesignTokenLoader::decode(bytes(document)));
}

TEST(DesignTokenLoader, LoadsValidatedDocumentsByTheirKind) {
    // The validator reports nothing for text that is not a JSON object, so this failure has to
    // come from decoding, and the kind shows which stage refused the input.
    EXPECT_EQ(DesignTokenLoader::loadValidated("oops").error().kind, TokenLoadError::Kind::decodingFailed);

    Json bad = minimalDocument();
    // Two faults in one document show the order in the sentence: the boolean flag is named before
    // the colour, although the colour is broken first here.
    bad["colors"]["info"] = "#FFFFFF";
    bad["usesGlassEffect"] = 1;
    EXPECT_EQ(DesignTokenLoader::loadValidated(bytes(bad)).error().description(),
              "Invalid token format: 'usesGlassEffect' must be a boolean; Unknown system color '#FFFFFF'. Must be one "
              "of: systemBackground, secondarySystemBackground, tertiarySystemBackground, systemGroupedBackground, "
              "secondarySystemGroupedBackground...");

    // The minimal document passes without typography or layout. Adding windowSizing makes it count
    // as a desktop document, for which both are required. Only the start is compared, which leaves
    // room for further complaints.
    Json desktop = minimalDocument();
    desktop["windowSizing"] = Json{{"minWidth", 1}};
    EXPECT_TRUE(DesignTokenLoader::loadValidated(bytes(desktop)).error().description().startsWith(
        "Invalid token format: Required field 'typography' is missing; Required field 'layout' is missing"));
}

TEST(DesignTokenLoader, ScansAFolderForTokenFilesAndRemembersThem) {
    Testing::TemporaryFolder folder;
    // Covers the ways a name can match or miss: the suffix in capitals counts, a bare
    // "-tokens.json" counts with an empty stem, theme.json lacks the suffix, and the file under
    // Packs is out of reach of a scan of the root.
    write(folder.path() + "/Ocean-TOKENS.json", bytes(documentWithId("ocean", "Ocean")));
    write(folder.path() + "/-tokens.json", bytes(documentWithId("nameless")));
    write(folder.path() + "/theme.json", bytes(documentWithId("ignored")));
    write(folder.path() + "/broken-tokens.json", "{");
    write(folder.path() + "/Packs/dune-tokens.json", bytes(documentWithId("dune", "Dune")));

    Harness harness;
    const ResourceBundle bundle(folder.path());
    // The scan returns file-name stems, not theme ids: "" stands for the file whose id is
    // nameless, and "Ocean" keeps its capital while the id is ocean. The library is asked for the
    // ids separately.
    EXPECT_EQ(harness.loader.registerBundledThemes(bundle), QStringList({"", "Ocean"}));
    EXPECT_EQ(harness.library.allThemeIds(), QStringList({"nameless", "ocean"}));
    ASSERT_EQ(harness.lines.size(), 1);
    EXPECT_TRUE(harness.lines[0].startsWith(
        "⚠️ Failed to load token file broken-tokens.json: Failed to decode token file: Data corrupted at : "));
    EXPECT_EQ(harness.marketplace.entries().size(), 2);
    EXPECT_EQ(harness.library.entry("ocean")->description, "Token-based theme");

    // A second scan reads nothing it registered but tries the broken file again.
    QFile::remove(folder.path() + "/Ocean-TOKENS.json");
    // Ocean's file is now broken too. Had the scan read it again, there would be two new lines;
    // the total of 2 is one from the first scan plus one more for broken-tokens.json.
    write(folder.path() + "/Ocean-TOKENS.json", "{");
    EXPECT_EQ(harness.loader.registerBundledThemes(bundle), QStringList({"", "Ocean"}));
    EXPECT_EQ(harness.lines.size(), 2);
    // The second argument selects a subfolder, and files remembered from the root do not show up
    // in its result. A folder that does not exist gives an empty list, not a failure.
    EXPECT_EQ(harness.loader.registerBundledThemes(bundle, "Packs"), QStringList({"dune"}));
    EXPECT_TRUE(harness.loader.registerBundledThemes(ResourceBundle(folder.path() + "/none")).isEmpty());
}

TEST(DesignTokenLoader, FirstRegistrationOfAnIdWinsInTheLibraryButTheMarketplaceTakesTheLatest) {
    Harness harness;
    Json first = documentWithId("dune", "Dune");
    first["category"] = "Accessibility";
    first["description"] = "Sand";
    harness.loader.registerTokenFile(decoded(first));
    // This document has no description of its own, which lets the marketplace checks below tell a
    // replaced entry from a merged one.
    Json second = documentWithId("dune", "Dune Again");
    second["category"] = "ai-generated";
    harness.loader.registerTokenFile(decoded(second));

    ASSERT_EQ(harness.library.entries().size(), 1);
    const auto entry = *harness.library.entry("dune");
    EXPECT_EQ(entry.name, "Dune");
    EXPECT_EQ(entry.description, "Sand");
    EXPECT_EQ(entry.category, ThemeLibrary::ThemeCategory::accessibility);
    EXPECT_EQ(entry.preview.primary, systemColor(SystemColor::systemBlue));
    const auto theme = entry.factory();
    // Each factory call must build a separate theme. The first is still held while the second is
    // made, so the two addresses cannot coincide by reuse.
    EXPECT_NE(theme, entry.factory());
    EXPECT_EQ(theme->name(), "Dune");

    ASSERT_EQ(harness.marketplace.entries().size(), 1);
    const auto& market = harness.marketplace.entries().first();
    EXPECT_EQ(market.name, "Dune Again");
    // "Sand" from the first registration is gone, so the new entry replaced the old one whole. The
    // marketplace has its own fallback text, different from the library's "Token-based theme".
    EXPECT_EQ(market.description, "Theme pack");
    EXPECT_TRUE(market.isAIGenerated);
    EXPECT_EQ(market.category, ThemeMarketplaceCategory::aiGenerated);
    EXPECT_EQ(market.tags, QStringList({"dune again", "ai generated", "generated", "custom", "ai"}));

    // A missing category and an unknown one both become brand, while known names match in any
    // letter case.
    EXPECT_EQ(DesignTokenLoader::themeCategory(std::nullopt), ThemeLibrary::ThemeCategory::brand);
    EXPECT_EQ(DesignTokenLoader::themeCategory(QString("SYSTEM")), ThemeLibrary::ThemeCategory::system);
    EXPECT_EQ(DesignTokenLoader::themeCategory(QString("seasonal")), ThemeLibrary::ThemeCategory::brand);
}

TEST(DesignTokenLoader, RegistersTheKitsCuratedFilesInOrderOnce) {
    Harness harness;
    // Unlike the folder scan, this returns theme ids, and the library must list them in the same
    // order.
    const QStringList ids = harness.loader.registerBuiltInThemes(ResourceBundle::kit());
    EXPECT_TRUE(harness.lines.isEmpty()) << harness.lines.join('\n').toStdString();
    ASSERT_EQ(ids.size(), 21);
    EXPECT_EQ(ids.first(), "universal-default");
    EXPECT_EQ(ids[2], "apple-baseline");
    EXPECT_EQ(harness.library.allThemeIds(), ids);
    // Saved selections of retired themes are moved to ids like these; the startup test below sends
    // midnight-purple to oled-black-tokens. Dropping or renaming one would leave such a selection
    // without a target.
    for (const char* retiredTarget : {"oled-black-tokens", "corporate-navy-tokens", "high-contrast-tokens",
                                      "brutalist-compact-tokens", "finance-dark-tokens"}) {
        EXPECT_TRUE(ids.contains(retiredTarget)) << retiredTarget;
    }
    // A repeat call returns the complete list again, so the result cannot be used to tell which
    // themes were newly added.
    EXPECT_EQ(harness.loader.registerBuiltInThemes(ResourceBundle::kit()), ids);

    // Curated files that are absent are passed over without a line. Only a file that exists and
    // cannot be loaded is reported.
    Testing::TemporaryFolder empty;
    EXPECT_TRUE(harness.loader.registerBuiltInThemes(ResourceBundle(empty.path())).isEmpty());
    EXPECT_TRUE(harness.lines.isEmpty());
}

TEST(DesignTokenLoader, ReportsABrokenBuiltInFileAndGoesOnWithTheRest) {
    Testing::TemporaryFolder folder;
    write(folder.path() + "/notion-tokens.json", "{");
    write(folder.path() + "/corpus-tokens.json", bytes(documentWithId("corpus", "Corpus")));

    Harness harness;
    // The other curated files are absent from this folder and stay silent, so the single line
    // belongs to the broken one, and corpus is still registered.
    EXPECT_EQ(harness.loader.registerBuiltInThemes(ResourceBundle(folder.path())), QStringList({"corpus"}));
    ASSERT_EQ(harness.lines.size(), 1);
    EXPECT_TRUE(harness.lines[0].startsWith(
        "⚠️ Failed to load bundled theme notion-tokens.json: Failed to decode token file: Data corrupted at : "))
        << harness.lines[0].toStdString();
}

TEST(DesignTokenLoader, EveryKitTokenFilePassesTheValidatorAndRoundTrips) {
    const ResourceBundle kit = ResourceBundle::kit();
    const QStringList files = kit.urls("json");
    // A JSON file added to the kit without an entry in the curated list, or listed without being
    // shipped, makes the two counts differ.
    EXPECT_EQ(files.size(), DesignTokenLoader::builtInThemeFiles().size());
    for (const QString& path : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray content = file.readAll();
        // Warnings count as failures here too, since any issue at all is recorded. ADD_FAILURE
        // lets the loop go on, so one run lists the problems of a file together.
        const auto issues = DesignTokenValidator::validateJSON(content);
        for (const auto& issue : issues) {
            ADD_FAILURE() << path.toStdString() << ": " << issue.text().toStdString();
        }
        const auto loaded = DesignTokenLoader::loadValidated(content);
        ASSERT_TRUE(loaded) << path.toStdString() << ": " << loaded.error().description().toStdString();
        // The round trip starts from the first encoding, not from the file's bytes, so key order,
        // spacing or filled-in defaults in the source do not matter. What must hold is that
        // decoding and encoding again changes nothing, and that the written form has no errors of
        // its own.
        const Json written = *encodeDesignTokenFile(*loaded);
        const auto again = decodeDesignTokenFile(written);
        ASSERT_TRUE(again) << path.toStdString();
        EXPECT_EQ(*encodeDesignTokenFile(*again), written) << path.toStdString();
        EXPECT_FALSE(DesignTokenValidator::hasErrors(DesignTokenValidator::validateTokenFileJSON(written)))
            << path.toStdString();
    }
}

TEST(DesignTokenLoader, TheUniversalDefaultFileMatchesTheBuiltInRecord) {
    const auto bytes = KitResources::read("universal-default-tokens", "json");
    ASSERT_TRUE(bytes);
    const auto fromFile = DesignTokenLoader::decode(*bytes);
    ASSERT_TRUE(fromFile);
    // The default exists twice, as a shipped file and as a record in code, and an edit to one must
    // be repeated in the other. Comparing encodings covers the values the encoder writes.
    EXPECT_EQ(*encodeDesignTokenFile(*fromFile), *encodeDesignTokenFile(DesignTokenFile::universalDefault()));
}

TEST(DesignTokenLoader, FallsBackToTheUniversalDefaultWhenTheBaselineCannotBeUsed) {
    EXPECT_EQ(DesignTokenLoader::loadAppleBaselineTheme()->id(), "apple-baseline");
    Testing::TemporaryFolder folder;
    // Once the file is missing, and below once it exists but has a number for its id, the caller
    // still gets a usable theme, whose id is read without a null check.
    EXPECT_EQ(DesignTokenLoader::loadAppleBaselineTheme(ResourceBundle(folder.path()))->id(), "universal-default");
    write(folder.path() + "/apple-baseline-tokens.json", "{\"id\": 1}");
    EXPECT_EQ(DesignTokenLoader::loadAppleBaselineTheme(ResourceBundle(folder.path()))->id(), "universal-default");
}

TEST(DesignTokenLoader, FindsSavedThemesOnlyUnderSafeIds) {
    Testing::TemporaryFolder folder;
    const ThemePersistenceManager persistence(folder.path() + "/Themes");
    Json saved = documentWithId("saved", "Saved");
    // Identical backgrounds are a validator error. Saving and looking up this theme by id accept
    // it all the same; only loadAllThemes further down leaves it out.
    saved["colors"]["primaryBackground"] = pairJson("#000000", "#000000");
    EXPECT_EQ(persistence.save(decoded(saved)), std::nullopt);
    const auto found = DesignTokenLoader::loadTokenFile("saved", persistence, ResourceBundle(folder.path()));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "Saved");

    // The file lies exactly where "../secret" would lead from the Themes folder, so an id joined
    // to the path unchecked would find a real file and fail the checks below.
    write(folder.path() + "/secret.json", bytes(documentWithId("../secret")));
    for (const char* unsafe : {"../secret", "..", ".", "", "a/b", "a\\b", "tab\there"}) {
        EXPECT_FALSE(persistence.themeExists(unsafe)) << unsafe;
        EXPECT_EQ(persistence.themeFilePath(unsafe), std::nullopt) << unsafe;
    }
    // save returns an error or nullopt for success, so has_value means the theme was refused. The
    // next check makes sure nothing was written beside the Themes folder either.
    EXPECT_TRUE(persistence.save(decoded(documentWithId("../escape"))).has_value());
    EXPECT_FALSE(QFile::exists(folder.path() + "/escape.json"));

    write(folder.path() + "/Bundle/ocean-tokens.json", bytes(documentWithId("ocean", "Ocean")));
    write(folder.path() + "/Bundle/other-Tokens.json", bytes(documentWithId("other")));
    const ResourceBundle bundle(folder.path() + "/Bundle");
    EXPECT_EQ(DesignTokenLoader::loadTokenFile("ocean", persistence, bundle)->name, "Ocean");
    // Lookup by id wants the suffix in its exact spelling, so "-Tokens" is not found, whereas the
    // folder scan accepts "-TOKENS".
    EXPECT_EQ(DesignTokenLoader::loadTokenFile("other", persistence, bundle), std::nullopt);
    EXPECT_EQ(DesignTokenLoader::loadTokenFile("missing", persistence, bundle), std::nullopt);

    // Loading them all validates each file: the saved one's background does
    // not adapt, so it is reported and left out like the broken one.
    QStringList lines;
    write(folder.path() + "/Themes/broken.json", "[]");
    Json adaptive = documentWithId("adaptive", "Adaptive");
    EXPECT_EQ(persistence.save(decoded(adaptive)), std::nullopt);
    const auto all = persistence.loadAllThemes([&](const QString& line) { lines.append(line); });
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all.first().id, "adaptive");
    ASSERT_EQ(lines.size(), 2);
    // The lines follow file-name order, broken before saved, not the order in which the files were
    // written.
    EXPECT_TRUE(lines.at(0).startsWith("Failed to decode theme at broken.json: "));
    EXPECT_TRUE(lines.at(1).startsWith("Failed to decode theme at saved.json: Invalid token format: "));
}

TEST(DesignTokenLoader, StartsTheThemeManagerOnTheKitsTokenThemes) {
    // Test mode makes QStandardPaths point at separate locations, which keeps the run away from
    // the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    Testing::TemporarySettings temporary;
    // Has to run before the first ThemeManager: the library below starts out empty, and its themes
    // appear through what is installed here once the manager is built.
    DesignTokenLoader::installThemeStartup();
    // A connection name that was never opened gives a disconnected D-Bus connection, so the result
    // does not depend on the desktop session.
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    {
        ThemeLibrary library;
        ThemeManager manager(library, std::make_unique<QSettings>(), system);
        const QStringList ids = library.allThemeIds();
        ASSERT_GE(ids.size(), 21);
        EXPECT_EQ(ids.first(), "universal-default");
        EXPECT_EQ(manager.currentTheme()->id(), "universal-default");
        EXPECT_NE(dynamic_cast<const TokenBasedTheme*>(manager.currentTheme().get()), nullptr);
        // The two defaults differ on purpose of this check: a manager with no saved choice starts
        // on universal-default, while the library's own default theme is the baseline.
        EXPECT_EQ(ThemeLibrary::defaultTheme()->id(), "apple-baseline");

        manager.setThemeById("oled-black-tokens");
        EXPECT_EQ(manager.currentTheme()->name(), "OLED Black");
        // Written after setThemeById, so the retired id is the last value stored when the second
        // manager reads the selection in its constructor.
        QSettings().setValue("selectedTheme", "midnight-purple");
    }
    {
        ThemeLibrary library;
        ThemeManager manager(library, std::make_unique<QSettings>(), system);
        EXPECT_EQ(manager.currentTheme()->id(), "oled-black-tokens") << "a retired id moves to its replacement";
    }
    // Registrars and loader are process-wide, so they are cleared for the tests that run
    // afterwards in the same binary. Both managers are already gone by then.
    ThemeManager::startupRegistrars() = {};
    KitResources::setTokenThemeLoader({});
}

} // namespace
