// Reading and writing design-token files: the failures the loader words for
// people (kind and path, in reading order), the colour set's defaults and
// extra colours, the typography sheet's optional roles, the metric blocks,
// the desktop extension block and the Apple platform blocks, and round trips.
#include "TokenDocuments.h"

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponentsTests;
using namespace PeloxComponents;

// Sends the document through its serialized bytes, so parsing is exercised as well as decoding. A
// successful decode returns an empty string, which makes an unexpected success show up as a text
// mismatch rather than an access to an error that does not exist.
QString loaderMessage(const Json& document) {
    const auto file = DesignTokenLoader::decode(bytes(document));
    return file ? QString() : file.error().description();
}

TEST(DesignTokenFile, ReportsEachDecodingFailureWithItsKindAndPath) {
    // The change edits a fresh minimal document in place and may replace it completely, as the
    // case with an array at the root does.
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        const char* message;
    };
    // The messages are compared whole, so they pin the kind, the path and the order of reading.
    // Decoding stops at the first failure: with both name and colors gone, name is reported. A
    // failure at the root has an empty path, which is why some messages end in "at " with nothing
    // after it. Array positions appear in the path as "Index 1", counted from zero.
    const Case cases[] = {
        {"missing name before colors", [](Json& d) { d.erase("name"); d.erase("colors"); },
         "Failed to decode token file: Missing required key 'name' at "},
        {"null id", [](Json& d) { d["id"] = nullptr; }, "Failed to decode token file: Missing value of type String at id"},
        {"numeric id", [](Json& d) { d["id"] = 3; }, "Failed to decode token file: Type mismatch for String at id"},
        {"glass flag as text", [](Json& d) { d["usesGlassEffect"] = "yes"; },
         "Failed to decode token file: Type mismatch for Bool at usesGlassEffect"},
        {"capitalised lock", [](Json& d) { d["appearanceLock"] = "Dark"; },
         "Failed to decode token file: Data corrupted at appearanceLock: Cannot initialize AppearanceLock from "
         "invalid String value Dark"},
        {"hex text outside an object", [](Json& d) { d["colors"]["brandPrimary"] = "#FF0000"; },
         "Failed to decode token file: Type mismatch for Dictionary<String, Any> at colors.brandPrimary"},
        {"pair without dark", [](Json& d) { d["colors"]["brandPrimary"] = Json{{"light", "#FFFFFF"}}; },
         "Failed to decode token file: Missing required key 'dark' at colors.brandPrimary"},
        {"null required colour", [](Json& d) { d["colors"]["primaryText"] = nullptr; },
         "Failed to decode token file: Missing value of type Dictionary<String, Any> at colors.primaryText"},
        {"missing separator reported before a bad optional slot",
         [](Json& d) { d["colors"].erase("separator"); d["colors"]["groupedBackground"] = 4; },
         "Failed to decode token file: Missing required key 'separator' at colors"},
        {"bad palette element", [](Json& d) { d["colors"]["chartPalette"] = Json::array({"blue", "Blue"}); },
         "Failed to decode token file: Type mismatch for Dictionary<String, Any> at colors.chartPalette.Index 1"},
        {"extra colour that is free text", [](Json& d) { d["colors"]["accentNote"] = "looks nice"; },
         "Failed to decode token file: Type mismatch for Dictionary<String, Any> at colors.accentNote"},
        {"corners as text", [](Json& d) { d["corners"] = "round"; },
         "Failed to decode token file: Type mismatch for TokenCorners at corners"},
        {"typography without caption2",
         [](Json& d) {
             Json typography = Json::object();
             // Supplies eleven roles and leaves out caption2. A weight is enough for each role, so
             // the missing role is the first failure met.
             for (const char* role : {"largeTitle", "title1", "title2", "title3", "headline", "body",
                                      "bodyEmphasized", "callout", "subheadline", "footnote", "caption"}) {
                 typography[role] = Json{{"weight", "regular"}};
             }
             d["typography"] = typography;
         },
         "Failed to decode token file: Missing required key 'caption2' at typography"},
        {"inset without trailing",
         [](Json& d) {
             // Three of the four sides are given. An inset has no default for a missing side, and
             // the path names each level down to the inset itself.
             d["macOS"] = Json{{"layout", Json{{"contentPadding", Json{{"top", 1}, {"leading", 1}, {"bottom", 1}}}}}};
         },
         "Failed to decode token file: Missing required key 'trailing' at macOS.layout.contentPadding"},
        {"glass slot as a number", [](Json& d) { d["glass"] = Json{{"badge", 3}}; },
         "Failed to decode token file: Type mismatch for Dictionary<String, Any> at glass.badge"},
        {"glass interactive as text",
         [](Json& d) { d["glass"] = Json{{"badge", Json{{"variant", "clear"}, {"interactive", "yes"}}}}; },
         "Failed to decode token file: Type mismatch for Bool at glass.badge.interactive"},
        {"reduce-motion flag as text",
         [](Json& d) { d["cards"] = Json{{"gradient", Json{{"respectsReduceMotion", "true"}}}}; },
         "Failed to decode token file: Type mismatch for Bool at cards.gradient.respectsReduceMotion"},
        {"root not an object", [](Json& d) { d = Json::array(); },
         "Failed to decode token file: Type mismatch for DesignTokenFile at "},
    };
    for (const auto& testCase : cases) {
        // Built anew for each case so that one change cannot leak into the next.
        Json document = minimalDocument();
        testCase.change(document);
        EXPECT_EQ(loaderMessage(document), QString::fromUtf8(testCase.message)) << testCase.name;
    }
    // Text that is not JSON fails before any key is read, so the path is empty. The check covers
    // the beginning of the message and leaves out whatever detail follows.
    EXPECT_TRUE(DesignTokenLoader::decode("not json").error().description().startsWith(
        "Failed to decode token file: Data corrupted at : The given data was not valid JSON."));
}

TEST(DesignTokenFile, FillsOptionalColourSlotsFromTheirSources) {
    Json document = minimalDocument();
    // This pair has two steps to travel: surfacePaper takes it from primaryBackground, and
    // windowChromeBackground then equals surfacePaper.
    document["colors"]["primaryBackground"] = pairJson("#FFFFFF", "#000000");
    document["colors"]["surfaceShade"] = "systemGray6";
    // A null in an optional slot counts as absent and gives the default. In a required slot such
    // as primaryText, null is an error.
    document["colors"]["link"] = nullptr;
    const TokenColors colors = decoded(document).colors;
    EXPECT_EQ(colors.groupedBackground, FlexibleColor(SystemColor::systemGroupedBackground));
    EXPECT_EQ(colors.link, FlexibleColor(SystemColor::link));
    EXPECT_TRUE(colors.chartPalette.empty());
    EXPECT_EQ(colors.surfacePaper, FlexibleColor::custom("#FFFFFF", "#000000"));
    EXPECT_EQ(colors.windowChromeBackground, colors.surfacePaper);
    EXPECT_EQ(colors.sidebarBackground, FlexibleColor(SystemColor::systemGray6));
    EXPECT_EQ(colors.divider, colors.separator);
    // This slot has no source to copy from, so it stays empty and callers must handle that.
    EXPECT_FALSE(colors.onBrandPrimary.has_value());

    // Without surfaceShade the sidebar colour falls back to tertiaryBackground, so the order of
    // the sources matters: the shade wins when it is there.
    Json withoutShade = minimalDocument();
    withoutShade["colors"]["tertiaryBackground"] = "systemGray5";
    EXPECT_EQ(decoded(withoutShade).colors.sidebarBackground, FlexibleColor(SystemColor::systemGray5));
}

TEST(DesignTokenFile, KeepsExtraColoursAndNotesThroughARoundTrip) {
    Json document = minimalDocument();
    document["colors"]["accentTeal"] = pairJson("#00AAAA", "#00CCCC");
    // The leading space makes this a different key. It must land among the extra colours and leave
    // the real brandPrimary slot at systemBlue.
    document["colors"][" brandPrimary"] = "systemRed";
    // Keys that begin with // or $, after leading blanks, are notes. Their values are not read as
    // colours, so a number is accepted here, and they are kept for writing back unchanged.
    document["colors"]["  // note"] = 42;
    document["colors"]["$schema"] = "colors/v2";
    const DesignTokenFile file = decoded(document);
    EXPECT_EQ(file.colors.customColor("accentTeal"), FlexibleColor::custom("#00AAAA", "#00CCCC"));
    EXPECT_EQ(file.colors.customColor(" brandPrimary"), FlexibleColor(SystemColor::systemRed));
    // Extra colours are looked up with their exact case.
    EXPECT_EQ(file.colors.customColor("AccentTeal"), std::nullopt);
    EXPECT_EQ(file.colors.brandPrimary, FlexibleColor(SystemColor::systemBlue));

    const Json written = *encodeDesignTokenFile(file);
    EXPECT_EQ(written["colors"]["accentTeal"], pairJson("#00AAAA", "#00CCCC"));
    EXPECT_EQ(written["colors"]["  // note"], 42);
    EXPECT_EQ(written["colors"]["$schema"], "colors/v2");
    // Reading the written form and writing it again must give the same JSON, so encoding settles
    // after one pass.
    const DesignTokenFile again = decoded(written);
    EXPECT_EQ(again.colors.custom, file.colors.custom);
    EXPECT_EQ(*encodeDesignTokenFile(again), written);
}

TEST(DesignTokenFile, WritesOnlyWhatIsPresent) {
    Json document = minimalDocument();
    // The members below separate absence from an empty or false value. A null description
    // disappears, while usesGlassEffect set to false and an empty macOS object are real values and
    // are written. The windowSizing block with just a minWidth is not carried over.
    document["description"] = nullptr;
    document["usesGlassEffect"] = false;
    document["appearanceLock"] = "dark";
    document["windowSizing"] = Json{{"minWidth", 1}};
    document["macOS"] = Json::object();
    const Json written = *encodeDesignTokenFile(decoded(document));
    EXPECT_FALSE(written.contains("description"));
    EXPECT_EQ(written["usesGlassEffect"], false);
    EXPECT_EQ(written["appearanceLock"], "dark");
    EXPECT_FALSE(written.contains("windowSizing"));
    EXPECT_EQ(written["macOS"], Json::object());
    // Pins how many colour members the minimal document yields when written. Adding a slot that is
    // written by default changes this number.
    EXPECT_EQ(written["colors"].size(), 47u);
    EXPECT_FALSE(written.contains("typography"));
}

TEST(DesignTokenFile, ReadsOptionalTypographyRolesAsWrittenOrByDefault) {
    Json typography = Json::object();
    for (const char* role : {"largeTitle", "title1", "title2", "title3", "headline", "body", "bodyEmphasized",
                             "callout", "subheadline", "footnote", "caption", "caption2"}) {
        typography[role] = Json{{"style", "body"}, {"weight", "regular"}};
    }
    // A role that is present is taken exactly as written: its missing size and style stay empty
    // and are not filled from the role's default. A null role, like sidebarStatusBody, or an
    // absent one, like sidebarBrandTitle, takes the complete default.
    typography["sidebarCount"] = Json{{"weight", "bold"}};
    typography["sidebarStatusBody"] = nullptr;
    typography["title1"]["size"] = 16;
    Json document = minimalDocument();
    document["typography"] = typography;
    const TokenTypography sheet = *decoded(document).typography;
    EXPECT_EQ(sheet.title1.size, 16.0);
    EXPECT_EQ(sheet.sidebarCount.weight, "bold");
    EXPECT_FALSE(sheet.sidebarCount.size.has_value());
    EXPECT_FALSE(sheet.sidebarCount.style.has_value());
    EXPECT_EQ(sheet.sidebarStatusBody.size, 10.0);
    EXPECT_EQ(sheet.sidebarBrandTitle.style, "title3");
    EXPECT_EQ(sheet.sidebarBrandTitle.relativeTo, "title3");
    EXPECT_EQ(sheet.sidebarBrandTitle.size, 16.0);

    // An empty object is not the same as null or an absent key. It counts as a written role, so
    // the required weight is missed and decoding fails.
    typography["sidebarCount"] = Json::object();
    document["typography"] = typography;
    EXPECT_EQ(loaderMessage(document), "Failed to decode token file: Missing required key 'weight' at typography.sidebarCount");

    typography["sidebarCount"] = Json{{"weight", "bold"}};
    document["typography"] = typography;
    const Json written = *encodeDesignTokenFile(decoded(document));
    // Thirteen roles have a value in this input: the twelve required ones and sidebarCount. The
    // rest of the 62 come from defaults, so a written sheet spells out the defaulted roles too.
    EXPECT_EQ(written["typography"].size(), 62u);
    EXPECT_EQ(written["typography"]["sidebarCount"], Json({{"weight", "bold"}}));
}

TEST(DesignTokenFile, ReadsMetricBlocksWithOptionalMembersLeftAbsent) {
    Json document = minimalDocument();
    // Mixes a fraction with whole numbers, as both are valid for a Double member. The null
    // spacingHairline has no default and must stay absent.
    document["layout"] = Json{{"spacingXS", 4.5}, {"spacingSmall", 8}, {"spacingMedium", 12}, {"spacingLarge", 16},
                              {"spacingXL", 20}, {"spacingXXL", 24}, {"spacingHairline", nullptr},
                              {"containerPadding", Json{{"top", 1}, {"leading", 2}, {"bottom", 3}, {"trailing", 4}}},
                              {"cardPadding", Json{{"top", 1}, {"leading", 2}, {"bottom", 3}, {"trailing", 4}}},
                              {"buttonPadding", Json{{"top", 1}, {"leading", 2}, {"bottom", 3}, {"trailing", 4}}}};
    // The micro size is left out. Unlike spacingHairline it has a default, 12, which is filled in
    // on reading and therefore appears in the written file.
    document["iconography"] = Json{{"hero", 60}, {"large", 48}, {"medium", 36}, {"sectionHeader", 28}, {"body", 20},
                                   {"small", 16}, {"caption", 14}};
    document["shadows"] = Json{{"subtle", nullptr},
                               {"small", Json{{"color", "#000"}, {"radius", 4}, {"offsetX", 0}, {"offsetY", 2}}},
                               {"medium", Json{{"color", "#000"}, {"radius", 8}, {"offsetX", 0}, {"offsetY", 4}}},
                               {"large", Json{{"color", "#000"}, {"radius", 16}, {"offsetX", 0}, {"offsetY", 8}}}};
    document["states"] = Json::object();
    const DesignTokenFile file = decoded(document);
    EXPECT_EQ(file.layout->spacingXS, 4.5);
    EXPECT_FALSE(file.layout->spacingHairline.has_value());
    EXPECT_EQ(file.iconography->micro, 12);
    EXPECT_FALSE(file.shadows->subtle.has_value());
    const Json written = *encodeDesignTokenFile(file);
    EXPECT_FALSE(written["layout"].contains("spacingHairline"));
    EXPECT_EQ(written["iconography"]["micro"], 12);
    // An empty block survives as an empty block and is not treated as absent.
    EXPECT_EQ(written["states"], Json::object());

    // Text is not converted to a number, even when it looks like one.
    document["layout"]["spacingHairline"] = "1";
    EXPECT_EQ(loaderMessage(document), "Failed to decode token file: Type mismatch for Double at layout.spacingHairline");
}

TEST(DesignTokenFile, PassesOverTheSameNoteKeysInBothColourBlocks) {
    // A no-break space and a tab count as white space before a note's mark;
    // a line break does not, so that member is read as a colour and fails.
    const std::string noBreakNote = "\xC2\xA0// note";
    // The no-break space above is spelled as its two UTF-8 bytes. Here a plain tab stands before
    // the mark.
    const std::string tabNote = "\t$tool";
    const std::string brokenNote = "\n// note";

    Json colors = minimalDocument();
    colors["colors"][noBreakNote] = 42;
    colors["colors"][tabNote] = 42;
    const DesignTokenFile file = decoded(colors);
    // The colour block stores its notes apart from the extra colours, so both notes are counted
    // and no custom colour appears.
    EXPECT_EQ(file.colors.notes.size(), 2u);
    EXPECT_TRUE(file.colors.custom.isEmpty());
    // The value 42 is harmless under a note key. Under this key it is read as an extra colour,
    // where a number is a type mismatch, so the failure shows how the key was classed.
    colors["colors"][brokenNote] = 42;
    EXPECT_FALSE(DesignTokenLoader::decode(bytes(colors)));

    Json desktop = minimalDocument();
    desktop["macOS"] = Json{{"colors", Json{{"brand", Json{{noBreakNote, 3}, {tabNote, 3}, {"x", "#FFFFFF"}}}}}};
    // Copies the block out of the decoded file, so it stays usable after this statement even if
    // that file was a temporary.
    const auto block = *decoded(desktop).macOS->colors;
    // In a desktop family the notes are dropped and just the colour's key is left.
    EXPECT_EQ(block.families->value("brand").keys(), QStringList{"x"});
    desktop["macOS"]["colors"]["brand"][brokenNote] = 3;
    EXPECT_FALSE(DesignTokenLoader::decode(bytes(desktop)));
}

TEST(DesignTokenFile, ReadsTheDesktopColourBlockLeniently) {
    Json document = minimalDocument();
    // Each member takes a different route. A fixed slot accepts a colour name or a light and dark
    // pair, and ignores further keys in the pair. Any other object is read as a family of colours:
    // WindowBackground differs from the fixed slot by its capital, so it becomes a family with the
    // members light and dark. A family without colours is dropped, and the $comment key is passed
    // over.
    document["macOS"] = Json{{"colors", Json{
        {"windowBackground", "labelColor"},
        {"controlAccent", Json{{"light", "#FFFFFF"}, {"dark", "#1E1E1E"}, {"note", "x"}}},
        {"alternatingContentBackgrounds", Json::array()},
        {"brand", Json{{"primary", "rgb(255, 128, 0)"}, {"shades", Json{{"100", "#EEEEEE"}}},
                       {"accent", Json{{"light", "#FFFFFF"}}}, {"about", "free text"}, {"// note", 3}}},
        {"WindowBackground", Json{{"light", "#FFFFFF"}, {"dark", "#000000"}}},
        {"empty", Json::object()},
        {"$comment", Json::array()}}}};
    const auto block = *decoded(document).macOS->colors;
    EXPECT_EQ(block.windowBackground, MacOSFlexibleColor(MacOSColorReference::labelColor));
    EXPECT_EQ(block.controlAccent, MacOSFlexibleColor::custom("#FFFFFF", "#1E1E1E"));
    // An empty list is a value of its own and is kept, not replaced by absence.
    EXPECT_TRUE(block.alternatingContentBackgrounds->empty());
    // A single colour in a family serves both appearances. The rgb text becomes hex first: 255,
    // 128, 0 gives FF, 80, 00.
    EXPECT_EQ(block.familyColor("brand", "primary"), MacOSFlexibleColor::custom("#FF8000", "#FF8000"));
    // Nested objects are flattened into dotted names. An object with light but no dark is not a
    // pair, so it is treated as nesting too and gives accent.light.
    EXPECT_EQ(block.familyColor("brand", "shades.100"), MacOSFlexibleColor::custom("#EEEEEE", "#EEEEEE"));
    EXPECT_EQ(block.familyColor("brand", "accent.light"), MacOSFlexibleColor::custom("#FFFFFF", "#FFFFFF"));
    // Free text in a family is skipped without an error, unlike free text among the extra colours
    // of the main colour block, which fails.
    EXPECT_EQ(block.familyColor("brand", "about"), std::nullopt);
    EXPECT_EQ(block.familyColor("WindowBackground", "dark"), MacOSFlexibleColor::custom("#000000", "#000000"));
    EXPECT_FALSE(block.families->contains("empty"));

    const Json written = *encodeDesignTokenFile(decoded(document));
    EXPECT_EQ(written["macOS"]["colors"]["alternatingContentBackgrounds"], Json::array());
    // Writing keeps the flattened name and expands the colour to a pair, so the nesting is not
    // restored. Reading the dotted key back gives the same family colour.
    EXPECT_EQ(written["macOS"]["colors"]["brand"]["shades.100"], pairJson("#EEEEEE", "#EEEEEE"));
    EXPECT_EQ(decoded(written).macOS->colors->familyColor("brand", "shades.100"),
              MacOSFlexibleColor::custom("#EEEEEE", "#EEEEEE"));

    // The limits of the leniency within a family: text that starts like an rgb colour but cannot
    // be parsed is an error, where plain free text is skipped. Numbers and nulls also fail.
    const struct {
        Json value;
        const char* message;
    } failures[] = {
        {"rgb(10,20)", "Failed to decode token file: Data corrupted at macOS.colors.brand.x: 'rgb(10,20)' is not a "
                       "valid family color: expected an AppKit color name, a {light,dark} pair, a hex string, or "
                       "rgb()/rgba()."},
        {3, "Failed to decode token file: Type mismatch for String at macOS.colors.brand.x"},
        {nullptr, "Failed to decode token file: Missing value of type String at macOS.colors.brand.x"},
    };
    for (const auto& failure : failures) {
        Json bad = minimalDocument();
        bad["macOS"] = Json{{"colors", Json{{"brand", Json{{"x", failure.value}}}}}};
        EXPECT_EQ(loaderMessage(bad), QString::fromUtf8(failure.message));
    }
    Json fixed = minimalDocument();
    // Hex text is accepted inside a family but not in a fixed slot, which wants a colour name or a
    // pair object.
    fixed["macOS"] = Json{{"colors", Json{{"windowBackground", "#FF0000"}}}};
    EXPECT_EQ(loaderMessage(fixed),
              "Failed to decode token file: Type mismatch for Dictionary<String, Any> at macOS.colors.windowBackground");
}

TEST(DesignTokenFile, NormalisesRgbTexts) {
    const struct {
        const char* text;
        std::optional<QString> hex;
    } cases[] = {
        {"rgb(255, 128, 0)", "#FF8000"}, {"rgba(255,128,0,0.5)", "#FF800080"}, {"rgba(0,0,0,1)", "#000000FF"},
        {"rgba(10,20,30,x)", "#0A141E"}, {"rgb(1,2,3,4,5)", "#010203"},        {"rgb(256,0,-1)", "#0000FF"},
        {"rgb(1, 2, 3", "#010203"},      {"rgb(,1,,2,3)", "#010203"},          {"#zz", "#zz"},
        {"rgb(10,20)", std::nullopt},    {"rgb(1.5,2,3)", std::nullopt},       {"RGB(1,2,3)", std::nullopt},
        {" rgb(1,2,3)", std::nullopt},   {"FF0000", std::nullopt},             {"rgba(1,2,3,inf)", "#010203"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(normalizeColorString(testCase.text), testCase.hex) << testCase.text;
    }
}

TEST(DesignTokenFile, ReadsAndWritesTheApplePlatformBlocks) {
    Json document = minimalDocument();
    // A glass slot may be a bare variant name or an object. An unknown variant, whether it is the
    // wrong case, like Clear, or the wrong type, like 7, falls back to regular, although a wrong
    // type for the interactive flag is an error.
    document["glass"] = Json{{"badge", "clear"}, {"strip", "Clear"}, {"fab", Json::object()},
                             {"tool", Json{{"variant", 7}, {"interactive", true}, {"tint", pairJson("#FFFFFF", "#000000")}}}};
    document["materials"] = Json{{"card", "thin"}, {"sidebar", "Bar"}};
    document["sheet"] = Json{{"iPhone", Json{{"topRadius", 12}}}};
    const DesignTokenFile file = decoded(document);
    EXPECT_EQ(file.glass->entries["badge"].variant, GlassVariant::clear);
    EXPECT_EQ(file.glass->entries["strip"].variant, GlassVariant::regular);
    EXPECT_EQ(file.glass->entries["fab"], TokenGlassSlot{});
    EXPECT_EQ(file.glass->entries["tool"].variant, GlassVariant::regular);
    const Json written = *encodeDesignTokenFile(file);
    // The short text form is written back as an object holding the variant, without members that
    // were not given.
    EXPECT_EQ(written["glass"]["badge"], Json({{"variant", "clear"}}));
    // A material name is kept as the text that was read, even an unknown one. The fallback to
    // regular happens later, in tokenMaterial, so the file's own wording is not lost.
    EXPECT_EQ(written["materials"]["sidebar"], "Bar");

    const ResolvedAppleTokens resolved = ResolvedAppleTokens::resolve(file);
    EXPECT_EQ(resolved.sheet.iPhoneTopRadius, 12.0);
    // The document gives a radius for iPhone alone, so asking with true finds nothing, and it does
    // not borrow the iPhone's 12.
    EXPECT_EQ(resolved.sheet.cornerRadius(true), std::nullopt);
    EXPECT_EQ(resolved.sheet.cornerRadius(false), 12.0);
    EXPECT_TRUE(resolved.glass["tool"].interactive);
    EXPECT_EQ(resolved.glass["tool"].tint, ThemeColor::adaptive(QColor("#FFFFFF"), QColor("#000000")));
    EXPECT_EQ(tokenMaterial(resolved.materials["sidebar"]), Material::regular);
    EXPECT_EQ(tokenMaterial(resolved.materials["card"]), Material::thin);
}

TEST(DesignTokenFile, UniversalDefaultCarriesTheBuiltInRecords) {
    const DesignTokenFile file = DesignTokenFile::universalDefault();
    EXPECT_EQ(file.id, "universal-default");
    // Asserted rather than expected, because the next lines dereference the typography.
    ASSERT_TRUE(file.typography.has_value());
    EXPECT_EQ(file.typography->bodyEmphasized.style, "body");
    EXPECT_EQ(file.typography->bodyEmphasized.weight, "semibold");
    EXPECT_EQ(file.colors.chartPalette.size(), 7u);
    EXPECT_TRUE(file.colors.custom.isEmpty());
    // One check for eight optional blocks: it fails as soon as one of them is set in the built-in
    // default.
    EXPECT_FALSE(file.states || file.charts || file.cards || file.macOS || file.materials || file.glass ||
                 file.sizeClasses || file.sheet);
    const Json written = *encodeDesignTokenFile(file);
    // Blocks and flags that are absent leave no key behind, not even a null.
    EXPECT_FALSE(written.contains("states"));
    EXPECT_FALSE(written.contains("usesGlassEffect"));
}

} // namespace
