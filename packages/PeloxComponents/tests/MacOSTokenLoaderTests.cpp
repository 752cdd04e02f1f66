// The stand-alone desktop token file and its loader: the built-in default
// round trip, each kind of refusal with its description, warnings that never
// refuse, and the bundle scan over a temporary folder.
#include "PeloxComponents/DesignTokens/DesignTokenValidator.h"
#include "PeloxComponents/MacOSDesignTokens/MacOSTokenBasedTheme.h"
#include "PeloxComponents/MacOSDesignTokens/MacOSTokenLoader.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include "platform/Coding/Encoder.h"
#include "platform/Coding/JsonWriter.h"

#include "testing/TemporaryFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using Coding::Json;

// Feeds the loader edited copies of one good document and checks what comes out: a token file, or
// an error with a kind and a description. The built-in file is encoded to JSON, a test changes a
// key or two, and the text goes back through loadTokenFile, so a refusal can be traced to that
// change. The theme tests skip the JSON and build fonts, colours and shadows straight from token
// values. Every call returns a fresh document, so edits in one test do not reach another.
Json defaultJson() {
    return *Coding::encodeJson(MacOSTokenLoader::systemDefaultTokenFile());
}

// Writes the document as bytes, which selects the loadTokenFile overload that takes the content
// itself. A QString selects the one that takes a path.
QByteArray textOf(const Json& json) {
    return QByteArray::fromStdString(*Coding::writeJson(json));
}

TEST(MacOSTokenLoader, TheBuiltInFileRoundTripsWithoutIssues) {
    const auto file = MacOSTokenLoader::systemDefaultTokenFile();
    EXPECT_EQ(file.id, QStringLiteral("macos-system-default"));
    EXPECT_EQ(file.name, QStringLiteral("macOS System Default"));
    EXPECT_TRUE(DesignTokenValidator::validateMacOSTokenFile(file).isEmpty());
    const auto loaded = MacOSTokenLoader::loadTokenFile(textOf(defaultJson()));
    // The text after << is evaluated only when the assertion fails, so error() is not touched on a
    // result that holds a value.
    ASSERT_TRUE(loaded.has_value()) << loaded.error().errorDescription().toStdString();
    // Both sides are compared as JSON, so a field lost or altered on the way through text and back
    // shows up here.
    EXPECT_EQ(*Coding::encodeJson(*loaded), defaultJson());
    EXPECT_EQ(loaded->colors.chartPalette.size(), 7u);
    // An unset optional stays unset after loading, and the encoder leaves its key out instead of
    // writing a null.
    EXPECT_FALSE(loaded->windowSizing.maxWidth.has_value());
    EXPECT_FALSE(defaultJson()["windowSizing"].contains("maxWidth"));
}

TEST(MacOSTokenLoader, RefusalsAndTheirDescriptions) {
    Json noSizing = defaultJson();
    noSizing.erase("windowSizing");
    Json negative = defaultJson();
    negative["layout"]["spacingXS"] = -4;
    // Starts from the negative spacing and adds a second bad value, so that one load has two
    // errors to report.
    Json twoErrors = negative;
    twoErrors["windowSizing"]["minWidth"] = 0;
    Json badHex = defaultJson();
    // Only the light text is bad, with five digits; the dark one is valid, so the message must
    // quote the light one.
    badHex["colors"]["brandPrimary"]["custom"] = Json{{"light", "#12345"}, {"dark", "#123456"}};
    Json lowerName = defaultJson();
    // Fallback names are matched with their case, and an unknown one already fails while decoding,
    // before the values are validated.
    lowerName["colors"]["brandPrimary"]["fallback"] = "systemred";
    Json textFlag = defaultJson();
    textFlag["colors"]["useAlternatingRowBackgrounds"] = "yes";
    // The kind tells how far a file got. decodingFailed means the text could not be turned into a
    // token file: a missing key, a wrong type, an unknown name. invalidFormat means it decoded,
    // but a value broke a rule.
    const struct {
        const char* name;
        QByteArray bytes;
        MacOSTokenLoadError::Kind kind;
        // Only the beginning of the description is compared; what follows it may change without
        // failing the test.
        const char* start;
    } cases[] = {
        {"empty", QByteArray(), MacOSTokenLoadError::Kind::decodingFailed, "Failed to decode macOS token file: Corrupted at : "},
        {"no windowSizing", textOf(noSizing), MacOSTokenLoadError::Kind::decodingFailed,
         "Failed to decode macOS token file: Missing key 'windowSizing' at "},
        {"negative spacing", textOf(negative), MacOSTokenLoadError::Kind::invalidFormat,
         "Invalid macOS token format: Layout values must be non-negative, got -4.0"},
        {"bad hex", textOf(badHex), MacOSTokenLoadError::Kind::invalidFormat, "Invalid macOS token format: Invalid hex color '#12345'"},
        {"lower-case name", textOf(lowerName), MacOSTokenLoadError::Kind::decodingFailed, "Failed to decode macOS token file: "},
        {"text flag", textOf(textFlag), MacOSTokenLoadError::Kind::decodingFailed,
         "Failed to decode macOS token file: Type mismatch for "},
    };
    for (const auto& c : cases) {
        const auto loaded = MacOSTokenLoader::loadTokenFile(c.bytes);
        // Stops the test on an unexpected success, since the lines below read error(), which needs
        // a failed result.
        ASSERT_FALSE(loaded.has_value()) << c.name;
        EXPECT_EQ(loaded.error().kind, c.kind) << c.name;
        EXPECT_TRUE(loaded.error().errorDescription().startsWith(QString::fromUtf8(c.start)))
            << c.name << ": " << loaded.error().errorDescription().toStdString();
    }
    const auto both = MacOSTokenLoader::loadTokenFile(textOf(twoErrors));
    ASSERT_FALSE(both.has_value());
    // Validation does not stop at the first error: the spacing and the width are both reported,
    // joined by "; ".
    EXPECT_TRUE(both.error().detail.contains(QStringLiteral("; "))) << both.error().detail.toStdString();
}

// A file that cannot be read fails with the platform's read error, never as
// "not found". A folder stands where the file should be, since the tests run
// as root and no permission keeps root from reading a file.
TEST(MacOSTokenLoader, AFileThatCannotBeReadFailsWithThePlatformsReadError) {
    Testing::TemporaryFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder-macos-tokens.json")));
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"missing", folder.filePath(QStringLiteral("missing-macos-tokens.json"))},
        {"a folder", folder.filePath(QStringLiteral("folder-macos-tokens.json"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opens the same path to obtain the platform's own wording, so the test does not depend on
        // the system's message text. errorString is meaningful only after the failed open on the
        // next line.
        QFile probe(c.path);
        ASSERT_FALSE(probe.open(QIODevice::ReadOnly));
        const auto loaded = MacOSTokenLoader::loadTokenFile(c.path);
        ASSERT_FALSE(loaded.has_value());
        EXPECT_EQ(loaded.error().kind, MacOSTokenLoadError::Kind::readFailed);
        EXPECT_EQ(loaded.error().errorDescription(), c.path + QStringLiteral(": ") + probe.errorString());
        // The description includes the path, so the file names in the table must not contain "not
        // found" themselves.
        EXPECT_FALSE(loaded.error().errorDescription().contains(QStringLiteral("not found")));
        EXPECT_TRUE(loaded.error().plainText().startsWith(QStringLiteral("readFailed(")));
    }
}

TEST(MacOSTokenLoader, WarningsNeverRefuseAFile) {
    Json emptyPalette = defaultJson();
    emptyPalette["colors"]["chartPalette"] = Json::array();
    Json wideSidebar = defaultJson();
    wideSidebar["layout"]["sidebarWidth"] = 400;
    Json sameCustom = defaultJson();
    // The two texts differ only in letter case and name the same colour, so light and dark are
    // equal.
    sameCustom["colors"]["brandAccent"]["custom"] = Json{{"light", "#00AAFF"}, {"dark", "#00aaff"}};
    for (const Json& document : {emptyPalette, wideSidebar, sameCustom}) {
        const auto loaded = MacOSTokenLoader::loadTokenFile(textOf(document));
        EXPECT_TRUE(loaded.has_value()) << loaded.error().errorDescription().toStdString();
    }
}

TEST(MacOSTokenLoader, TheBundleScanTakesMatchingNamesAndReportsEachFailureOnce) {
    Testing::TemporaryFolder folder;
    const QByteArray good = textOf(defaultJson());
    // Three of the five names end in "macos-tokens.json" when case is ignored: a, B and broken.
    // Two of those load, and the third gives the one logged line.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("a-macos-tokens.json"), good));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("B-MacOS-Tokens.JSON"), good));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("broken-macos-tokens.json"), "{}"));
    // This file and the next hold valid content under names that do not match. If the name filter
    // let them in, the count would be 4 instead of 2.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("other-tokens.json"), good));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("macos-theme.json"), good));
    QStringList lines;
    const auto files = MacOSTokenLoader::loadBundledTokenFiles(ResourceBundle(folder.path()), {},
                                                               [&](const QString& line) { lines << line; });
    EXPECT_EQ(files.size(), 2);
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("⚠️ Failed to load macOS token file broken-macos-tokens.json: ")));
}

TEST(MacOSTokenBasedTheme, TurnsTheDefaultFileIntoColoursFontsShadowsAndAnimations) {
    auto file = MacOSTokenLoader::systemDefaultTokenFile();
    const MacOSTokenBasedTheme theme(file);
    EXPECT_EQ(theme.id(), QStringLiteral("macos-system-default"));
    // A token is chosen by a pointer to its member, so a misspelt token name fails to compile.
    EXPECT_EQ(theme.color(&MacOSTokenColors::success), SystemColors::green());
    EXPECT_EQ(theme.brandPrimary(), SystemColors::blue());
    // Asserted, not just expected, because at(1) below needs the entry to exist.
    ASSERT_EQ(theme.chartPalette().size(), 7);
    EXPECT_EQ(theme.chartPalette().at(1), SystemColors::green());
    EXPECT_EQ(theme.font(&MacOSTokenTypography::bodyEmphasized),
              ThemeFont::preferred(TextStyle::body, FontWeight::semibold));
    const ThemeShadow window = theme.shadow(&MacOSTokenShadows::window);
    // 0x4D is 77 of 255, an opacity of about 0.3.
    EXPECT_EQ(window.color.resolved(ColorScheme::light), QColor(0, 0, 0, 0x4D));
    EXPECT_EQ(window.radius, 20);
    EXPECT_EQ(window.offset, QPointF(0, 10));
    // Exact comparison of doubles works here because the durations are handed through without
    // arithmetic.
    EXPECT_EQ(theme.fastAnimation().duration, 0.15);
    EXPECT_EQ(theme.spring().response, 0.4);
    EXPECT_EQ(theme.spring().dampingFraction, 0.85);
    EXPECT_EQ(theme.contentPadding().leading, 20);
}

// A custom colour replaces the system fallback even when one of its texts is bad. Light and dark
// are read separately: "red", a name QColor itself would accept, turns only the light side
// transparent, and systemPurple appears in neither case.
TEST(MacOSTokenBasedTheme, BrandCustomColoursWinAndBadTextsFallBackQuietly) {
    const struct {
        std::optional<MacOSBrandCustomColor> custom;
        QColor light;
        QColor dark;
    } cases[] = {
        {MacOSBrandCustomColor{"#FF0000", "#00FF00"}, QColor(255, 0, 0), QColor(0, 255, 0)},
        {MacOSBrandCustomColor{"red", "#00FF00"}, QColor(Qt::transparent), QColor(0, 255, 0)},
    };
    for (const auto& c : cases) {
        const ThemeColor color = macOSBrandColor({c.custom, MacOSSystemColor::systemPurple});
        EXPECT_EQ(color.resolved(ColorScheme::light), c.light);
        EXPECT_EQ(color.resolved(ColorScheme::dark), c.dark);
    }
    // An entry lists family, text style, size and weight. A named family needs a size; without one
    // the preferred body font is used, still with the given weight. "system" with a size wins over
    // the style. Styles and weights ignore case, and unknown ones fall back to body and the
    // default weight.
    const struct {
        MacOSTokenTypographyEntry entry;
        ThemeFont font;
    } fonts[] = {
        {{QString("Georgia"), std::nullopt, 15.0, "bold"}, {QString("Georgia"), 15, FontWeight::bold}},
        {{QString("Georgia"), std::nullopt, std::nullopt, "BOLD"}, ThemeFont::preferred(TextStyle::body, FontWeight::bold)},
        {{QString("system"), QString("title"), 13.0, "regular"}, ThemeFont::system(13)},
        {{std::nullopt, QString("Title1"), std::nullopt, "light"}, ThemeFont::preferred(TextStyle::title1, FontWeight::light)},
        {{std::nullopt, QString("display"), std::nullopt, "heavyish"}, ThemeFont::preferred(TextStyle::body)},
    };
    for (const auto& c : fonts) {
        EXPECT_EQ(macOSTokenFont(c.entry), c.font) << c.entry.weight.toStdString();
    }
    // A shadow's colour may be the word "shadow", which stands for the system's shadow colour, or
    // a hex text.
    EXPECT_EQ(macOSTokenShadow({"shadow", 1, 0, 0}).color, SystemColors::shadow());
    // Eight digits are read with the alpha last: 1A is 26. Qt's own order puts alpha first and
    // would make this a fully transparent blue.
    EXPECT_EQ(macOSTokenShadow({"#0000001A", 1, 0, 0}).color.resolved(ColorScheme::light), QColor(0, 0, 0, 26));
}

} // namespace
