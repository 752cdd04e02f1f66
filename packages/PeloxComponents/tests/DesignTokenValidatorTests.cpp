// The validator: raw checks of design-token and desktop token documents with
// their exact paths and sentences, the decode stage, and the light/dark
// checks of decoded colours with their luminance boundaries.
#include "TokenDocuments.h"

#include "PeloxComponents/DesignTokens/DesignTokenValidator.h"

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponentsTests;
using namespace PeloxComponents;
using namespace PeloxComponents::DesignTokenValidator;

// Flattens each issue to "[SEVERITY] path: message", so a single list comparison checks severity,
// path, wording, order and the absence of extra issues.
QStringList texts(const Issues& issues) {
    QStringList result;
    for (const Issue& issue : issues) {
        result.append(issue.text());
    }
    return result;
}

TEST(DesignTokenValidator, IgnoresWhatIsNotAJsonObject) {
    // No issues therefore does not mean the text can be used: input that is not a JSON object
    // passes silently here and has to be caught by decoding.
    EXPECT_TRUE(validateJSON("[1, 2]").isEmpty());
    EXPECT_TRUE(validateJSON("not json").isEmpty());
    // An empty object yields the three required fields in this fixed order and no decode error on
    // top, because raw errors already settle the result.
    EXPECT_EQ(texts(validateJSON("{}")),
              QStringList({"[ERROR] id: Required field 'id' is missing", "[ERROR] name: Required field 'name' is missing",
                           "[ERROR] colors: Required field 'colors' is missing"}));
    EXPECT_TRUE(validateJSON(bytes(minimalDocument())).isEmpty());
}

TEST(DesignTokenValidator, ReportsRawProblemsAtTheirPaths) {
    // Each case edits a fresh minimal document through change. The issues list is the complete
    // expected output in order, so a new check that also fires on one of these documents has to be
    // added to its list.
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        QStringList issues;
    };
    // An entry with nothing but a known weight raises no issue, which makes it a neutral filler
    // for the typography case.
    const Json typographyEntry = Json{{"weight", "regular"}};
    const Case cases[] = {
        {"flags of the wrong kind", [](Json& d) { d["usesGlassEffect"] = "yes"; d["supportsDynamicType"] = 1; },
         {"[ERROR] usesGlassEffect: 'usesGlassEffect' must be a boolean",
          "[ERROR] supportsDynamicType: 'supportsDynamicType' must be a boolean"}},
        {"hex as plain text", [](Json& d) { d["colors"]["brandPrimary"] = "#FFFFFF"; },
         {"[ERROR] colors.brandPrimary: Unknown system color '#FFFFFF'. Must be one of: systemBackground, "
          "secondarySystemBackground, tertiarySystemBackground, systemGroupedBackground, "
          "secondarySystemGroupedBackground..."}},
        {"five hex digits and a numeric dark side",
         [](Json& d) { d["colors"]["info"] = Json{{"light", "#12345"}, {"dark", 3}}; },
         {"[ERROR] colors.info.light: Invalid hex color '#12345'. Expected format: #RRGGBB or #RRGGBBAA",
          "[ERROR] colors.info: Missing 'dark' value in color definition"}},
        {"colour of another kind and a missing slot",
         [](Json& d) { d["colors"]["error"] = 7; d["colors"].erase("primaryText"); },
         {"[ERROR] colors.primaryText: Required color 'primaryText' is missing",
          "[ERROR] colors.error: Invalid color format. Expected a system color string or { \"light\": \"#hex\", "
          "\"dark\": \"#hex\" }"}},
        {"translucent window chrome",
         [](Json& d) {
             // Alpha is judged by the spelling of the last two digits: "ff" on the dark side
             // passes, while the mixed "Ff" on the light side is reported just like 80. The
             // message quotes the colour as it was written.
             d["colors"]["windowChromeBackground"] = Json{{"light", "#AABBCCFf"}, {"dark", "#AABBCCff"}};
             // Here "FF" passes and "80" is reported. This slot is set second but expected first,
             // so the order of the issues does not depend on the order of the edits.
             d["colors"]["sidebarBackground"] = Json{{"light", "#AABBCCFF"}, {"dark", "#AABBCC80"}};
         },
         {"[WARNING] colors.sidebarBackground.dark: 'sidebarBackground' is translucent (#AABBCC80). Window chrome is "
          "painted behind the titlebar band; alpha here makes the column render two different tones above and below "
          "the toolbar. Use an opaque #RRGGBB.",
          "[WARNING] colors.windowChromeBackground.light: 'windowChromeBackground' is translucent (#AABBCCFf). "
          "Window chrome is painted behind the titlebar band; alpha here makes the column render two different tones "
          "above and below the toolbar. Use an opaque #RRGGBB."}},
        {"negative spacing and icon sizes",
         [](Json& d) {
             // Only known spacing keys are checked: spacingXS is reported, while the equally
             // negative spacingJumbo is passed over. The integer -4 appears in the message as
             // -4.0.
             d["layout"] = Json{{"spacingXS", -4}, {"spacingJumbo", -1}};
             // Brackets the size limits: 201 draws a warning and 200 does not, while 0 is an error
             // because a size must be positive. SEMIBOLD passes, so weights match in any letter
             // case, and an unknown variant is only a warning.
             d["iconography"] = Json{{"hero", 201}, {"large", 200}, {"micro", 0}, {"defaultVariant", "Blob"},
                                     {"defaultWeight", "SEMIBOLD"}};
         },
         {"[ERROR] layout.spacingXS: Spacing values must be non-negative, got -4.0",
          "[WARNING] iconography.hero: Unusually large icon size (201.0pt). Is this intentional?",
          "[ERROR] iconography.micro: Icon size must be positive, got 0.0",
          "[WARNING] iconography.defaultVariant: Unknown variant 'Blob'. Known values: none, fill, circle, square, "
          "rectangle, slash"}},
        {"typography entries",
         [typographyEntry](Json& d) {
             Json typography = Json::object();
             // Lists the base text roles except caption2, whose absence is the first expected
             // error. The entries replaced further down start from the same neutral filler.
             for (const char* role : {"largeTitle", "title1", "title2", "title3", "headline", "body",
                                      "bodyEmphasized", "callout", "subheadline", "footnote", "caption"}) {
                 typography[role] = typographyEntry;
             }
             // The twelve base roles take positions 0 to 11 in TokenTypography, so 12 + i walks
             // the 17 sidebar roles at positions 12 to 28. A base role added before them would
             // shift this offset, here and in the desktop test.
             for (int i = 0; i < 17; ++i) {
                 typography[TokenTypography::key(12 + static_cast<std::size_t>(i)).toStdString()] = typographyEntry;
             }
             // Half a point below the 10.0pt minimum gives a warning, and "Thin" is discouraged
             // whatever its capitals. Body at exactly 10 and callout at exactly 100 stay silent,
             // so both ends of the range are allowed.
             typography["title2"] = Json{{"weight", "Thin"}, {"size", 9.5}};
             // Three separate issues from one entry, reported as weight, size, line height: "book"
             // is not a known weight, 120 lies above the upper size limit, and a line height of 0
             // is an error, not a warning.
             typography["title3"] = Json{{"weight", "book"}, {"size", 120}, {"lineHeight", 0}};
             // Size 0 produces only the "must be positive" error. The warning about the 10.0pt
             // minimum does not come on top of it.
             typography["headline"] = Json{{"weight", "bold"}, {"size", 0}};
             typography["body"] = Json{{"weight", "bold"}, {"size", 10}};
             typography["callout"] = Json{{"weight", "bold"}, {"size", 100}};
             // Keys that begin with "//" act as comments: the thin weight inside would otherwise
             // draw the same warning as title2.
             typography["// comment"] = Json{{"weight", "thin"}};
             // Must come after the loop that fills in the sidebar roles. A missing sidebar role is
             // only a warning because a fallback value exists, whereas a missing base role such as
             // caption2 is an error.
             typography.erase("sidebarCount");
             d["typography"] = typography;
         },
         {"[ERROR] typography.caption2: Required typography role 'caption2' is missing.",
          "[WARNING] typography.sidebarCount: Standard sidebar typography role 'sidebarCount' is missing. A fallback "
          "value will be used, but theme templates should declare it explicitly.",
          "[WARNING] typography.title2.weight: HIG discourages 'Thin' weight — prefer Regular, Medium, Semibold, or "
          "Bold for legibility.",
          "[WARNING] typography.title2.size: HIG minimum size for this platform is 10.0pt — 9.5pt may be hard to "
          "read.",
          "[WARNING] typography.title3.weight: Unknown font weight 'book'. Known values: ultralight, thin, light, "
          "regular, medium, semibold, bold, heavy, black",
          "[WARNING] typography.title3.size: Unusually large font size (120.0pt). Is this intentional?",
          "[ERROR] typography.title3.lineHeight: Line height must be positive, got 0.0.",
          "[ERROR] typography.headline.size: Font size must be positive, got 0.0"}},
        {"desktop block",
         [](Json& d) {
             // Mixes faults with entries that must stay silent. The numeric dark side of grid, the
             // object in the array, and the nonsense under "$x" and "brand" raise nothing, while
             // "lablColor" is reported with its array index 2. Limits are compared in pairs:
             // sidebar minWidth 300 against maxWidth 200, window defaultWidth 600 against minWidth
             // 800. A weight under dynamicFontVariants is reported below typography, not below
             // macOS.
             d["macOS"] = Json{
                 {"colors", Json{{"windowBackground", "#FFFFFF"}, {"grid", Json{{"light", "#FFF"}, {"dark", 4}}},
                                 {"alternatingContentBackgrounds", Json::array({"labelColor", Json::object(), "lablColor"})},
                                 {"$x", "nonsense"}, {"brand", "nonsense"}}},
                 {"layout", Json{{"sidebar", Json{{"minWidth", 300}, {"maxWidth", 200}}},
                                 {"toolbar", Json{{"height", -1}}}}},
                 {"window", Json{{"minWidth", 800}, {"defaultWidth", 600}, {"cornerRadius", -2}}},
                 {"dynamicFontVariants", Json{{"menu", Json{{"weight", "light"}}}}}};
         },
         {"[ERROR] macOS.colors.windowBackground: Unknown macOS system color '#FFFFFF'. See HIG > Foundations > "
          "Color > macOS for valid names.",
          "[ERROR] macOS.colors.grid.light: Invalid hex color '#FFF'",
          "[ERROR] macOS.colors.alternatingContentBackgrounds[2]: Unknown macOS system color 'lablColor'.",
          "[ERROR] macOS.layout.sidebar.minWidth: Sidebar minWidth (300.0) cannot exceed maxWidth (200.0).",
          "[ERROR] macOS.layout.toolbar.height: Must be non-negative, got -1.0.",
          "[ERROR] macOS.window.cornerRadius: Must be non-negative, got -2.0.",
          "[ERROR] macOS.window.defaultWidth: defaultWidth (600.0) cannot be smaller than minWidth (800.0).",
          "[WARNING] typography.menu.weight: HIG discourages 'light' weight — prefer Regular, Medium, Semibold, or "
          "Bold for legibility."}},
        {"decode stage after clean raw checks", [](Json& d) { d["corners"] = Json{{"small", 1}}; },
         {"[ERROR] corners: Missing required key 'medium'"}},
        {"decode stage reports a bad palette element", [](Json& d) { d["colors"]["chartPalette"] = 4; },
         {"[ERROR] colors.chartPalette: Type mismatch for Array<Any>"}},
    };
    for (const auto& testCase : cases) {
        // A new document for each case keeps one edit from leaking into the next.
        Json document = minimalDocument();
        testCase.change(document);
        // Decoding adds its own error only when the raw checks are clean. That is why the last two
        // cases expect a single decode error, while the cases with raw errors list none.
        EXPECT_EQ(texts(validateJSON(bytes(document))), testCase.issues) << testCase.name;
    }
}

TEST(DesignTokenValidator, ChecksThatColoursAdaptToLightAndDark) {
    // Each value replaces one slot of the minimal document, whose remaining colours raise nothing,
    // so the expected issues belong to that slot alone.
    struct Case {
        const char* slot;
        Json value;
        QStringList issues;
    };
    // Pins down the comparison and the limits. "#FFFFFF" and "#ffffff " count as identical, so
    // case and outer spaces are ignored. Alpha does not enter the brightness: #BBBBBB00 is still
    // too light for dark mode, and #FFFFFF00 passes in light mode. For dark backgrounds the limit
    // lies between the neighbouring greys #A9A9A9, which passes, and #AAAAAA, which fails.
    // Severity depends on the slot: the same dark-text message is an error for primaryText and a
    // warning for secondaryText.
    const Case cases[] = {
        {"primaryBackground", pairJson("#FFFFFF", "#ffffff "),
         {"[ERROR] colors.primaryBackground: Light and dark variants are identical. This slot does not adapt between "
          "appearances.",
          "[ERROR] colors.primaryBackground.dark: Dark-mode background is too light. This theme behaves like a "
          "light-only theme in dark appearance."}},
        {"secondaryBackground", pairJson("#808080", "#000000"),
         {"[ERROR] colors.secondaryBackground.light: Light-mode background is too dark. This theme behaves like a "
          "dark-only theme in light appearance."}},
        {"tertiaryBackground", pairJson("#BBBBBB", "#BBBBBB00"),
         {"[ERROR] colors.tertiaryBackground.light: Light-mode background is too dark. This theme behaves like a "
          "dark-only theme in light appearance.",
          "[ERROR] colors.tertiaryBackground.dark: Dark-mode background is too light. This theme behaves like a "
          "light-only theme in dark appearance."}},
        {"inputBackground", pairJson("#FFFFFF00", "#A9A9A9"), {}},
        {"inputBackground", pairJson("#FFFFFF", "#AAAAAA"),
         {"[ERROR] colors.inputBackground.dark: Dark-mode background is too light. This theme behaves like a "
          "light-only theme in dark appearance."}},
        {"primaryText", pairJson("#FFFFFF", "#000000"),
         {"[ERROR] colors.primaryText.light: Light-mode text is too light. Primary content should be dark enough for "
          "light surfaces.",
          "[ERROR] colors.primaryText.dark: Dark-mode text is too dark. Primary content should brighten for dark "
          "surfaces."}},
        {"secondaryText", pairJson("#777777", "#777777"),
         {"[WARNING] colors.secondaryText: Light and dark variants are identical. This text slot does not adapt "
          "between appearances.",
          "[WARNING] colors.secondaryText.dark: Dark-mode text is too dark. Primary content should brighten for dark "
          "surfaces."}},
        {"buttonSecondary", pairJson("#123456", "#123456"),
         {"[WARNING] colors.buttonSecondary: Light and dark variants are identical. Consider adapting this accent "
          "for each appearance."}},
        {"primaryBackground", pairJson("not hex", "#000000"), {}},
    };
    for (const auto& testCase : cases) {
        Json document = minimalDocument();
        document["colors"][testCase.slot] = testCase.value;
        // Works on the decoded file, so the raw hex check plays no part. That is why "not hex"
        // expects an empty list: a colour that cannot be read is left out of the light/dark
        // checks.
        EXPECT_EQ(texts(validateTokenFile(decoded(document))), testCase.issues) << testCase.slot;
        // The lock silences warnings as well as errors, and it does so for each case above,
        // including a background that is too light for the appearance it is not locked to.
        document["appearanceLock"] = "light";
        EXPECT_TRUE(validateTokenFile(decoded(document)).isEmpty()) << testCase.slot;
    }
}

// Builds a complete desktop document with deliberate faults in its colours, fonts, sidebar widths
// and window sizes. The test below lists the result of each one, so an edit here changes the
// expected list there.
Json macOSDocument() {
    Json colors = Json::object();
    for (const char* key : {"windowBackground", "underPageBackground", "controlBackground", "textBackground",
                            "labelColor", "secondaryLabelColor", "tertiaryLabelColor", "quaternaryLabelColor",
                            "textColor", "selectedTextColor", "selectedTextBackground", "controlColor",
                            "controlTextColor", "selectedControlColor", "selectedControlTextColor",
                            "disabledControlTextColor", "selectedContentBackground",
                            "unemphasizedSelectedContentBackground", "alternateSelectedControlTextColor", "success",
                            "error", "warning", "info", "linkColor", "findHighlightColor",
                            "keyboardFocusIndicatorColor", "separatorColor", "gridColor", "windowFrameTextColor",
                            "headerTextColor", "placeholderTextColor"}) {
        // A system colour name satisfies a slot without any hex value, so these 31 keys contribute
        // no issues.
        colors[key] = "labelColor";
    }
    colors["useAlternatingRowBackgrounds"] = true;
    // The two custom sides differ only in letter case and therefore count as identical. That is
    // only a warning, because a brand colour may be the same in both appearances.
    colors["brandPrimary"] = Json{{"custom", Json{{"light", "#1A2B3C"}, {"dark", "#1a2b3c"}}}, {"fallback", "systemBlue"}};
    // A brand colour with a fallback and no custom pair is complete and raises nothing.
    colors["brandSecondary"] = Json{{"fallback", "systemRed"}};
    // The three-digit short form is refused, and the path in the issue points at the light side
    // inside custom.
    colors["brandAccent"] = Json{{"custom", Json{{"light", "#FFF"}, {"dark", "#000000"}}}, {"fallback", "systemRed"}};
    colors["chartPalette"] = Json::array();
    Json typography = Json::object();
    for (const char* role : {"largeTitle", "title1", "title2", "title3", "headline", "body", "bodyEmphasized",
                             "callout", "subheadline", "footnote", "caption", "caption2"}) {
        typography[role] = Json{{"weight", "regular"}};
    }
    // Zz is used by two roles and Aa by one, and Zz is set first. The test expects one warning per
    // family with Aa leading, so duplicates are merged and the names sorted. These names must not
    // exist as installed fonts.
    typography["body"]["family"] = "Zz Missing Family";
    typography["caption"]["family"] = "Aa Missing Family";
    typography["caption2"]["family"] = "Zz Missing Family";
    Json layout = Json::object();
    for (const char* key : {"spacingXS", "spacingSmall", "spacingMedium", "spacingLarge", "spacingXL", "spacingXXL",
                            "sidebarRowHeight", "sidebarIconSize", "toolbarHeight", "toolbarItemSpacing",
                            "tableRowHeight", "tableHeaderHeight", "outlineIndentation"}) {
        layout[key] = 4;
    }
    // With a minimum of 300 and a maximum of 200 no width can fit. The crossed limits are an
    // error, and 250, which is below the minimum and above the maximum, adds a warning of its own.
    layout["sidebarMinWidth"] = 300;
    layout["sidebarWidth"] = 250;
    layout["sidebarMaxWidth"] = 200;
    const Json insets = Json{{"top", 1}, {"leading", 1}, {"bottom", 1}, {"trailing", 1}};
    layout["contentPadding"] = insets;
    layout["cardPadding"] = insets;
    layout["tableCellPadding"] = insets;
    const Json shadow = Json{{"color", "#000000"}, {"radius", 1}, {"offsetX", 0}, {"offsetY", 1}};
    // windowSizing holds three faults: minHeight 0 is not positive, defaultWidth 600 is below
    // minWidth 800, and defaultHeight 500 exceeds maxHeight 400. There is no maxWidth, and its
    // absence raises nothing, so that limit is optional.
    return Json{{"id", "desk"}, {"name", "Desk"}, {"colors", colors}, {"typography", typography}, {"layout", layout},
                {"windowSizing", Json{{"minWidth", 800}, {"minHeight", 0}, {"defaultWidth", 600},
                                      {"defaultHeight", 500}, {"maxHeight", 400}}},
                {"corners", Json{{"small", 1}, {"medium", 2}, {"large", 3}, {"extraLarge", 4}, {"window", 5}}},
                {"shadows", Json{{"small", shadow}, {"medium", shadow}, {"large", shadow}, {"window", shadow}}},
                {"animations", Json{{"fastDuration", 0.1}, {"mediumDuration", 0.2}, {"slowDuration", 0.3},
                                    {"springResponse", 0.5}, {"springDamping", 0.8}, {"springBouncyResponse", 0.5},
                                    {"springBouncyDamping", 0.7}, {"springSnappyResponse", 0.3},
                                    {"springSnappyDamping", 0.9}}}};
}

TEST(DesignTokenValidator, ChecksDesktopTokenFiles) {
    const Issues issues = validateJSON(bytes(macOSDocument()));
    QStringList expected;
    // The typography above names only the twelve base roles, so each of the 17 sidebar roles is
    // expected as a warning, in TokenTypography order and ahead of the other issues.
    for (int i = 0; i < 17; ++i) {
        const QString role = TokenTypography::key(12 + static_cast<std::size_t>(i));
        expected.append("[WARNING] typography." + role + ": Standard sidebar typography role '" + role +
                        "' is missing. A fallback value will be used, but theme templates should declare it "
                        "explicitly.");
    }
    // The order is part of the expectation: fonts, brand colours, layout, window sizes, and at the
    // very end the empty chart palette, apart from the other colour issues.
    expected << "[WARNING] typography: Font family 'Aa Missing Family' is not available on this device. Text will "
                "fall back to the system font."
             << "[WARNING] typography: Font family 'Zz Missing Family' is not available on this device. Text will "
                "fall back to the system font."
             << "[WARNING] colors.brandPrimary.custom: Custom light and dark brand colors are identical. Consider "
                "adapting them for each appearance."
             << "[ERROR] colors.brandAccent.custom.light: Invalid hex color '#FFF'. Expected format: #RRGGBB or "
                "#RRGGBBAA"
             << "[ERROR] layout.sidebarMinWidth: Sidebar minimum width cannot exceed sidebar maximum width."
             << "[WARNING] layout.sidebarWidth: Sidebar width should sit between sidebarMinWidth and sidebarMaxWidth."
             << "[ERROR] windowSizing.minHeight: Window sizing values must be positive, got 0.0"
             << "[ERROR] windowSizing.defaultWidth: Default width cannot be smaller than minWidth."
             << "[ERROR] windowSizing.defaultHeight: Default height cannot exceed maxHeight."
             << "[WARNING] colors.chartPalette: Chart palette is empty. Charts will have no themed fallback colors.";
    EXPECT_EQ(texts(issues), expected);

    // Takes a fresh copy and breaks it at the raw level with two missing sections, a flag of the
    // wrong kind and a negative height.
    Json incomplete = macOSDocument();
    incomplete.erase("corners");
    incomplete.erase("animations");
    incomplete["colors"]["useAlternatingRowBackgrounds"] = "yes";
    incomplete["layout"]["toolbarHeight"] = -3;
    const QStringList raw = texts(validateJSON(bytes(incomplete)));
    // Missing top-level sections come before any other issue, so the first two places are fixed.
    // The flag error below is looked up anywhere in the list.
    EXPECT_EQ(raw.mid(0, 2), QStringList({"[ERROR] corners: Required field 'corners' is missing",
                                          "[ERROR] animations: Required field 'animations' is missing"}));
    EXPECT_TRUE(raw.contains("[ERROR] colors.useAlternatingRowBackgrounds: 'useAlternatingRowBackgrounds' must be a "
                             "boolean"));
    // The intact document ended on the chart palette warning; here the negative height comes last.
    // The checks that closed the other list add nothing once the raw stage has found errors.
    EXPECT_EQ(raw.last(), "[ERROR] layout.toolbarHeight: Layout values must be non-negative, got -3.0");

    Json emptyColors = macOSDocument();
    emptyColors["colors"] = Json::object();
    const Issues missing = validateJSON(bytes(emptyColors));
    EXPECT_EQ(missing.first().text(), "[ERROR] colors.windowBackground: Required color 'windowBackground' is missing");
    // Counts the required colour keys: 31 system colours, the alternating-row flag, three brand
    // colours and the chart palette make 36, so the palette closes the list at index 35. A newly
    // required colour moves this index.
    EXPECT_EQ(missing[35].text(), "[ERROR] colors.chartPalette: Required color 'chartPalette' is missing");
}

TEST(DesignTokenValidator, ParsesIntegersWithARadix) {
    EXPECT_EQ(parseIntWithRadix("ff", 16), 255);
    EXPECT_EQ(parseIntWithRadix("-7F", 16), -127);
    EXPECT_EQ(parseIntWithRadix("+101", 2), 5);
    // The smallest qint64 has a magnitude one above the largest positive value. A parser that
    // collected the digits as a positive number and negated at the end would overflow on this
    // valid input.
    EXPECT_EQ(parseIntWithRadix("-9223372036854775808", 10), std::numeric_limits<qint64>::min());
    for (const char* bad : {"", "-", "12g", "9223372036854775808", " 1"}) {
        // The entry beginning with 9 is parsed with radix 16 - 6 = 10, where it is exactly one
        // above the largest qint64; the others use 16. Reading bad[0] of the empty string is fine,
        // since it yields the terminator. The rest cover no digits, a sign alone, g as a non-hex
        // digit, and a leading space, which is not skipped.
        EXPECT_EQ(parseIntWithRadix(bad, 16 + (bad[0] == '9' ? -6 : 0)), std::nullopt) << bad;
    }
    // Whole numbers keep one decimal, the form seen in messages such as "got -4.0".
    EXPECT_EQ(numberText(10), "10.0");
    EXPECT_EQ(numberText(12.5), "12.5");
}

} // namespace
