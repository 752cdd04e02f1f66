/*
 * Checks design token JSON in two passes and reports problems as a flat list of issues, carrying
 * on after a problem instead of stopping at the first. The raw pass looks at the parsed JSON for
 * missing members, unknown names, malformed hex colors and numbers out of range. If it leaves no
 * error-level issue, the same JSON is decoded into a typed record, and the record pass checks
 * relations such as light against dark colors or minimum against default sizes. A top-level
 * "windowSizing" member decides between the macOS token format and the general one. The passes
 * share an issue list that helpers append to, so issues come out in call order, and the record
 * validators can also be called directly on a record that never was JSON.
 */
#include "PeloxComponents/DesignTokens/DesignTokenValidator.h"

#include "PeloxComponents/DesignTokens/FontFamilies.h"
#include "PeloxComponents/MacOSDesignTokens/MacOSColors.h"

#include <QRegularExpression>

#include <cmath>

namespace PeloxComponents::DesignTokenValidator {

namespace {

using Coding::Json;
using Severity = Issue::Severity;

// Values are lowercased before being looked up here, so entries must be written in lower case:
// "SemiBold" in a file matches "semibold", while a mixed-case entry in the list could not match.
// The list is also joined into the "Known values" part of the message, in this order.
const QStringList fontWeights = {QStringLiteral("ultralight"), QStringLiteral("thin"),   QStringLiteral("light"),
                                 QStringLiteral("regular"),    QStringLiteral("medium"), QStringLiteral("semibold"),
                                 QStringLiteral("bold"),       QStringLiteral("heavy"),  QStringLiteral("black")};
// A subset of fontWeights. The typography check looks here first, so these weights get the
// legibility warning and not the unknown-weight one.
const QStringList discouragedWeights = {QStringLiteral("ultralight"), QStringLiteral("thin"), QStringLiteral("light")};
// JSON member names, looked up exactly as spelled. Unlike the vocabulary lists, camel case such as
// "sectionHeader" matters here because nothing is lowercased before the lookup.
const QStringList iconSizes = {QStringLiteral("hero"),  QStringLiteral("large"),         QStringLiteral("medium"),
                               QStringLiteral("sectionHeader"), QStringLiteral("body"), QStringLiteral("small"),
                               QStringLiteral("caption"), QStringLiteral("micro")};
const QStringList renderingModes = {QStringLiteral("monochrome"), QStringLiteral("hierarchical"),
                                    QStringLiteral("palette"), QStringLiteral("multicolor")};
const QStringList imageScales = {QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large")};
const QStringList symbolVariants = {QStringLiteral("none"),   QStringLiteral("fill"),      QStringLiteral("circle"),
                                    QStringLiteral("square"), QStringLiteral("rectangle"), QStringLiteral("slash")};
const QStringList baseSpacings = {QStringLiteral("spacingXS"),    QStringLiteral("spacingSmall"),
                                  QStringLiteral("spacingMedium"), QStringLiteral("spacingLarge"),
                                  QStringLiteral("spacingXL"),    QStringLiteral("spacingXXL")};

// Top-level members whose absence is an error in the macOS format. The raw pass tests presence
// alone; a member of the wrong type is left for decoding to reject.
const QStringList macOSRequiredMembers = {
    QStringLiteral("id"),           QStringLiteral("name"),    QStringLiteral("colors"),
    QStringLiteral("typography"),   QStringLiteral("layout"),  QStringLiteral("windowSizing"),
    QStringLiteral("corners"),      QStringLiteral("shadows"), QStringLiteral("animations")};
// Members that must be present under "colors" in the macOS format. Two of them are not single
// colors: useAlternatingRowBackgrounds must be a boolean, and chartPalette is a collection that
// may be empty at the cost of a warning.
const QStringList macOSColorMembers = {
    QStringLiteral("windowBackground"), QStringLiteral("underPageBackground"), QStringLiteral("controlBackground"),
    QStringLiteral("textBackground"), QStringLiteral("useAlternatingRowBackgrounds"), QStringLiteral("labelColor"),
    QStringLiteral("secondaryLabelColor"), QStringLiteral("tertiaryLabelColor"), QStringLiteral("quaternaryLabelColor"),
    QStringLiteral("textColor"), QStringLiteral("selectedTextColor"), QStringLiteral("selectedTextBackground"),
    QStringLiteral("controlColor"), QStringLiteral("controlTextColor"), QStringLiteral("selectedControlColor"),
    QStringLiteral("selectedControlTextColor"), QStringLiteral("disabledControlTextColor"),
    QStringLiteral("selectedContentBackground"), QStringLiteral("unemphasizedSelectedContentBackground"),
    QStringLiteral("alternateSelectedControlTextColor"), QStringLiteral("brandPrimary"),
    QStringLiteral("brandSecondary"), QStringLiteral("brandAccent"), QStringLiteral("success"),
    QStringLiteral("error"), QStringLiteral("warning"), QStringLiteral("info"), QStringLiteral("linkColor"),
    QStringLiteral("findHighlightColor"), QStringLiteral("keyboardFocusIndicatorColor"),
    QStringLiteral("separatorColor"), QStringLiteral("gridColor"), QStringLiteral("windowFrameTextColor"),
    QStringLiteral("headerTextColor"), QStringLiteral("placeholderTextColor"), QStringLiteral("chartPalette")};
// Used in two ways: as keys for the raw JSON check, and by position in checkMacOSLayout, whose
// values array has to hold the same sixteen entries in the same order. Change both together.
const QStringList macOSLayoutNumbers = {
    QStringLiteral("spacingXS"),        QStringLiteral("spacingSmall"),     QStringLiteral("spacingMedium"),
    QStringLiteral("spacingLarge"),     QStringLiteral("spacingXL"),        QStringLiteral("spacingXXL"),
    QStringLiteral("sidebarWidth"),     QStringLiteral("sidebarMinWidth"),  QStringLiteral("sidebarMaxWidth"),
    QStringLiteral("sidebarRowHeight"), QStringLiteral("sidebarIconSize"),  QStringLiteral("toolbarHeight"),
    QStringLiteral("toolbarItemSpacing"), QStringLiteral("tableRowHeight"), QStringLiteral("tableHeaderHeight"),
    QStringLiteral("outlineIndentation")};

QString text(const std::string& value) {
    return TokenCoding::toQString(value);
}

// Returns a pointer into the object, valid while that object lives unchanged, or nullptr when the
// key is absent. A member whose value is JSON null is found and gives a non-null pointer, so it
// counts as present in the required-member checks and has to be caught by a later type check.
const Json* member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const Json* member(const Json& object, const QString& key) {
    // The temporary UTF-8 buffer lives until the end of this full expression, which covers the
    // lookup. The returned pointer refers to the JSON object and not to the buffer.
    return member(object, key.toUtf8().constData());
}

// Accepts integers as well as fractions and yields nothing for a null pointer, a string or a
// boolean. It can therefore be wrapped directly around member(), and range checks skip absent and
// wrongly typed values without a test of their own.
std::optional<double> number(const Json* value) {
    if (value == nullptr || !value->is_number()) {
        return std::nullopt;
    }
    return value->get<double>();
}

// The string counterpart of number(). Callers cannot tell an absent member from one of another
// type, so a light value of 5 is reported as missing.
std::optional<QString> textValue(const Json* value) {
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return text(value->get_ref<const std::string&>());
}

void add(Issues& issues, Severity severity, const QString& path, const QString& message) {
    issues.append({severity, path, message});
}

// Requires a hash sign and six or eight hex digits in either case. Surrounding spaces are not
// trimmed, so " #FFFFFF" fails here although hexToRGB would read it. The pattern is a
// function-local static and is compiled once, on first use.
bool isHexColor(const QString& value) {
    static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?$"));
    return pattern.match(value).hasMatch();
}

// Makes the comparison ignore letter case and outer blanks: "#ffcc00" equals " #FFCC00 ". It
// compares text and not color, so "#FFCC00" and "#FFCC00FF" still count as different.
QString normalizedForComparison(const QString& value) {
    return value.trimmed().toUpper();
}

// Spaces, tabs and line breaks at both ends.
QString trimmedBlanks(const QString& value) {
    return value.trimmed();
}

// Channels as fractions from 0 to 1. There is no alpha member because the luminance check ignores
// transparency.
struct Rgb {
    double red;
    double green;
    double blue;
};

std::optional<Rgb> hexToRGB(const QString& value) {
    const QString normalized = trimmedBlanks(value).toUpper();
    if (!normalized.startsWith(u'#')) {
        return std::nullopt;
    }
    const QString digits = normalized.mid(1);
    if (digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    // With eight digits the last two are alpha and are dropped here. For "#FF800080" the parsed
    // part is FF8000, which gives red 255/255 = 1, green 128/255 = about 0.502 and blue 0.
    const auto parsed = parseIntWithRadix(digits.left(6), 16);
    if (!parsed) {
        return std::nullopt;
    }
    return Rgb{static_cast<double>((*parsed >> 16) & 0xFF) / 255, static_cast<double>((*parsed >> 8) & 0xFF) / 255,
               static_cast<double>(*parsed & 0xFF) / 255};
}

// The middle class is neither light nor dark enough, and both the background and the text check
// treat it as a failure. The unreadable class matches none of their conditions, so a color that
// cannot be parsed causes no brightness issue.
enum class LuminanceClass { light, dark, middle, unreadable };

LuminanceClass luminanceClass(const QString& value) {
    const auto rgb = hexToRGB(value);
    if (!rgb) {
        return LuminanceClass::unreadable;
    }
    // Undoes the sRGB gamma curve, linear near black and a power curve above it, because the
    // weights in the next step apply to linear light. Weighting the stored values directly would
    // place mid greys far too high.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double luminance = 0.2126 * channel(rgb->red) + 0.7152 * channel(rgb->green) + 0.0722 * channel(rgb->blue);
    // The limits lie on linear luminance, so they sit higher on the hex scale than one may expect.
    // #CCCCCC comes to about 0.604 and is light, #BBBBBB to about 0.497 and is middle, and #808080
    // to about 0.216 and is dark.
    if (luminance >= 0.6) {
        return LuminanceClass::light;
    }
    if (luminance <= 0.4) {
        return LuminanceClass::dark;
    }
    return LuminanceClass::middle;
}

bool sameTexts(const FlexibleColor::Custom& pair) {
    return normalizedForComparison(pair.light) == normalizedForComparison(pair.dark);
}

// Accepts two shapes: a string naming a system color, or an object with hex values for light and
// dark. Anything else, JSON null included, falls through to the format error at the end. The
// caller passes the bare slot name, and the "colors." prefix is added here.
void checkColorValue(const QString& slot, const Json& value, Issues& issues) {
    const QString path = QStringLiteral("colors.") + slot;
    if (value.is_string()) {
        if (!systemColorFromName(text(value.get_ref<const std::string&>()))) {
            add(issues, Severity::error, path,
                QStringLiteral("Unknown system color '%1'. Must be one of: systemBackground, "
                               "secondarySystemBackground, tertiarySystemBackground, systemGroupedBackground, "
                               "secondarySystemGroupedBackground...")
                    .arg(text(value.get_ref<const std::string&>())));
        }
        return;
    }
    if (value.is_object()) {
        // The two sides are examined independently, so one color can produce two issues. A missing
        // side is reported on the slot itself, since there is no member to point at, while a
        // malformed one is reported on the side, as in "colors.primaryText.dark".
        for (const char* side : {"light", "dark"}) {
            const auto sideText = textValue(member(value, side));
            if (!sideText) {
                add(issues, Severity::error, path,
                    QStringLiteral("Missing '%1' value in color definition").arg(QLatin1String(side)));
            } else if (!isHexColor(*sideText)) {
                add(issues, Severity::error, path + u'.' + QLatin1String(side),
                    QStringLiteral("Invalid hex color '%1'. Expected format: #RRGGBB or #RRGGBBAA").arg(*sideText));
            }
        }
        return;
    }
    add(issues, Severity::error, path,
        QStringLiteral("Invalid color format. Expected a system color string or { \"light\": \"#hex\", \"dark\": "
                       "\"#hex\" }"));
}

// Handles two optional background slots. Absence is not an issue, but a value that is present goes
// through the same format check as the required slots before its opacity is looked at.
void checkWindowChromeOpacity(const Json& colors, Issues& issues) {
    for (const QString& slot : {QStringLiteral("sidebarBackground"), QStringLiteral("windowChromeBackground")}) {
        const Json* value = member(colors, slot);
        if (value == nullptr) {
            continue;
        }
        checkColorValue(slot, *value, issues);
        // A named system color carries no hex text, so there is no alpha to inspect.
        if (!value->is_object()) {
            continue;
        }
        for (const char* side : {"light", "dark"}) {
            const auto sideText = textValue(member(*value, side));
            // Nine characters are the hash sign plus eight digits, the form that carries alpha.
            // "#1E1E1ECC" gets the warning; "#1E1E1EFF" is opaque and "#1E1E1E" has no alpha, so
            // both pass. Testing isHexColor first keeps malformed text, already reported by
            // checkColorValue, from getting a second issue.
            if (sideText && isHexColor(*sideText) && sideText->size() == 9 && !sideText->endsWith(u"FF") &&
                !sideText->endsWith(u"ff")) {
                add(issues, Severity::warning, QStringLiteral("colors.") + slot + u'.' + QLatin1String(side),
                    QStringLiteral("'%1' is translucent (%2). Window chrome is painted behind the titlebar band; "
                                   "alpha here makes the column render two different tones above and below the "
                                   "toolbar. Use an opaque #RRGGBB.")
                        .arg(slot, *sideText));
            }
        }
    }
}

void checkTokenColorsJSON(const Json& colors, Issues& issues) {
    // Walks the required slots and not the members of the JSON, so a misspelled slot shows up as
    // the correct name being missing, and unknown members are passed over.
    for (const QString& slot : TokenColors::requiredSlotKeys()) {
        const Json* value = member(colors, slot);
        if (value == nullptr) {
            add(issues, Severity::error, QStringLiteral("colors.") + slot,
                QStringLiteral("Required color '%1' is missing").arg(slot));
        } else {
            checkColorValue(slot, *value, issues);
        }
    }
    checkWindowChromeOpacity(colors, issues);
}

// Zero is allowed, and absent or non-numeric members are skipped here. A wrong type is left to the
// decoding step.
void checkSpacingJSON(const Json& layout, Issues& issues) {
    for (const QString& key : baseSpacings) {
        if (const auto value = number(member(layout, key)); value && *value < 0) {
            add(issues, Severity::error, QStringLiteral("layout.") + key,
                QStringLiteral("Spacing values must be non-negative, got %1").arg(numberText(*value)));
        }
    }
}

void checkIconographyJSON(const Json& iconography, Issues& issues) {
    for (const QString& key : iconSizes) {
        const auto value = number(member(iconography, key));
        if (!value) {
            continue;
        }
        const QString path = QStringLiteral("iconography.") + key;
        // The branches exclude each other, so a size gets at most one issue: 0 is an error, 200
        // passes and 201 is a warning. Being only a warning, the upper limit does not keep the
        // file from being decoded.
        if (*value <= 0) {
            add(issues, Severity::error, path, QStringLiteral("Icon size must be positive, got %1").arg(numberText(*value)));
        } else if (*value > 200) {
            add(issues, Severity::warning, path,
                QStringLiteral("Unusually large icon size (%1pt). Is this intentional?").arg(numberText(*value)));
        }
    }
    // Ties a JSON key to its permitted words and to the noun used in the message. The list pointer
    // refers to one of the constants above and is not owned.
    struct Vocabulary {
        const char* key;
        const QStringList* list;
        const char* noun;
    };
    for (const Vocabulary& vocabulary : {Vocabulary{"defaultWeight", &fontWeights, "weight"},
                                         Vocabulary{"defaultRenderingMode", &renderingModes, "rendering mode"},
                                         Vocabulary{"defaultScale", &imageScales, "scale"},
                                         Vocabulary{"defaultVariant", &symbolVariants, "variant"}}) {
        const auto value = textValue(member(iconography, vocabulary.key));
        // An unknown word is a warning and not an error, so by itself it does not stop decoding.
        // The message keeps the spelling from the file, while the comparison uses the lowercased
        // copy.
        if (value && !vocabulary.list->contains(value->toLower())) {
            add(issues, Severity::warning, QStringLiteral("iconography.") + QLatin1String(vocabulary.key),
                QStringLiteral("Unknown %1 '%2'. Known values: %3")
                    .arg(QLatin1String(vocabulary.noun), *value, vocabulary.list->join(QStringLiteral(", "))));
        }
    }
}

// Works on the decoded record, where a brand color without a custom pair has nothing to check. The
// three tests are independent: light "red" with dark "RED" gives two hex errors and also the
// warning about identical values.
void checkMacOSBrandColor(const MacOSBrandColor& brand, const QString& path, Issues& issues) {
    if (!brand.custom) {
        return;
    }
    if (!isHexColor(brand.custom->light)) {
        add(issues, Severity::error, path + QStringLiteral(".custom.light"),
            QStringLiteral("Invalid hex color '%1'. Expected format: #RRGGBB or #RRGGBBAA").arg(brand.custom->light));
    }
    if (!isHexColor(brand.custom->dark)) {
        add(issues, Severity::error, path + QStringLiteral(".custom.dark"),
            QStringLiteral("Invalid hex color '%1'. Expected format: #RRGGBB or #RRGGBBAA").arg(brand.custom->dark));
    }
    if (normalizedForComparison(brand.custom->light) == normalizedForComparison(brand.custom->dark)) {
        add(issues, Severity::warning, path + QStringLiteral(".custom"),
            QStringLiteral("Custom light and dark brand colors are identical. Consider adapting them for each "
                           "appearance."));
    }
}

void checkMacOSLayout(const MacOSTokenLayout& layout, Issues& issues) {
    // Parallel to macOSLayoutNumbers, which supplies the names for the issue paths. The loop below
    // is bounded by the length of that list, so a name added there without a value here would read
    // past the end of this array, and a different order would blame the wrong member.
    const double values[] = {layout.spacingXS,        layout.spacingSmall,     layout.spacingMedium,
                             layout.spacingLarge,     layout.spacingXL,        layout.spacingXXL,
                             layout.sidebarWidth,     layout.sidebarMinWidth,  layout.sidebarMaxWidth,
                             layout.sidebarRowHeight, layout.sidebarIconSize,  layout.toolbarHeight,
                             layout.toolbarItemSpacing, layout.tableRowHeight, layout.tableHeaderHeight,
                             layout.outlineIndentation};
    for (qsizetype i = 0; i < macOSLayoutNumbers.size(); ++i) {
        if (values[i] < 0) {
            add(issues, Severity::error, QStringLiteral("layout.") + macOSLayoutNumbers[i],
                QStringLiteral("Layout values must be non-negative, got %1").arg(numberText(values[i])));
        }
    }
    // Equal limits are allowed and describe a sidebar of fixed width.
    if (layout.sidebarMaxWidth < layout.sidebarMinWidth) {
        add(issues, Severity::error, QStringLiteral("layout.sidebarMinWidth"),
            QStringLiteral("Sidebar minimum width cannot exceed sidebar maximum width."));
    }
    // Both ends are inclusive. When the limits are reversed, no width can satisfy this test, so
    // the warning accompanies the error above: with minimum 200, maximum 180 and width 190, both
    // are reported.
    if (layout.sidebarWidth < layout.sidebarMinWidth || layout.sidebarWidth > layout.sidebarMaxWidth) {
        add(issues, Severity::warning, QStringLiteral("layout.sidebarWidth"),
            QStringLiteral("Sidebar width should sit between sidebarMinWidth and sidebarMaxWidth."));
    }
}

// Sizes must be strictly positive, and the default size has to lie between the minimum and the
// optional maximum. Equality is accepted at both ends.
void checkWindowSizing(const MacOSWindowSizing& sizing, Issues& issues) {
    const std::pair<const char*, double> positives[] = {{"minWidth", sizing.minWidth},
                                                        {"minHeight", sizing.minHeight},
                                                        {"defaultWidth", sizing.defaultWidth},
                                                        {"defaultHeight", sizing.defaultHeight}};
    for (const auto& [key, value] : positives) {
        if (value <= 0) {
            add(issues, Severity::error, QStringLiteral("windowSizing.") + QLatin1String(key),
                QStringLiteral("Window sizing values must be positive, got %1").arg(numberText(value)));
        }
    }
    // Conflicts are reported on the default value, whichever side is at fault. The tests do not
    // exclude each other: minimum 800, default 700 and maximum 600 give two errors on
    // defaultWidth.
    if (sizing.minWidth > sizing.defaultWidth) {
        add(issues, Severity::error, QStringLiteral("windowSizing.defaultWidth"),
            QStringLiteral("Default width cannot be smaller than minWidth."));
    }
    if (sizing.minHeight > sizing.defaultHeight) {
        add(issues, Severity::error, QStringLiteral("windowSizing.defaultHeight"),
            QStringLiteral("Default height cannot be smaller than minHeight."));
    }
    // An unset maximum means there is no upper limit, so the value is read only after testing that
    // it exists.
    if (sizing.maxWidth && sizing.defaultWidth > *sizing.maxWidth) {
        add(issues, Severity::error, QStringLiteral("windowSizing.defaultWidth"),
            QStringLiteral("Default width cannot exceed maxWidth."));
    }
    if (sizing.maxHeight && sizing.defaultHeight > *sizing.maxHeight) {
        add(issues, Severity::error, QStringLiteral("windowSizing.defaultHeight"),
            QStringLiteral("Default height cannot exceed maxHeight."));
    }
}

// Walks the members that are present and not a list of required ones, because this block may set
// just some of the slots. Absent slots are therefore no issue here, unlike in
// checkTokenColorsJSON.
void checkMacOSColorsJSON(const Json& colors, Issues& issues) {
    const QStringList& fixedSlots = MacOSTokenColorBlock::fixedKeys();
    for (const auto& [rawKey, value] : colors.items()) {
        const QString key = text(rawKey);
        // Note keys and names outside the fixed slots are passed over without an issue.
        if (TokenText::isNoteKey(key) || !fixedSlots.contains(key)) {
            continue;
        }
        const QString path = QStringLiteral("macOS.colors.") + key;
        if (value.is_string()) {
            const QString name = text(value.get_ref<const std::string&>());
            if (!macOSColorReference(name)) {
                add(issues, Severity::error, path,
                    QStringLiteral("Unknown macOS system color '%1'. See HIG > Foundations > Color > macOS for "
                                   "valid names.")
                        .arg(name));
            }
        } else if (value.is_object()) {
            // A side that is absent or not a string is tolerated at this point, in contrast to
            // checkColorValue, which reports it as missing. Only text that is present and is not
            // valid hex is flagged.
            for (const char* side : {"light", "dark"}) {
                const auto sideText = textValue(member(value, side));
                if (sideText && !isHexColor(*sideText)) {
                    add(issues, Severity::error, path + u'.' + QLatin1String(side),
                        QStringLiteral("Invalid hex color '%1'").arg(*sideText));
                }
            }
        } else if (value.is_array()) {
            // The path carries the zero-based position, so a bad third element of chartPalette is
            // reported as "macOS.colors.chartPalette[2]". Elements here must be color names; those
            // that are not strings are skipped.
            for (std::size_t index = 0; index < value.size(); ++index) {
                const auto element = textValue(&value[index]);
                if (element && !macOSColorReference(*element)) {
                    add(issues, Severity::error, path + QStringLiteral("[%1]").arg(index),
                        QStringLiteral("Unknown macOS system color '%1'.").arg(*element));
                }
            }
        }
    }
}

// The prefix has to end with a dot, since the key is appended directly to form the path:
// "macOS.window." and "minWidth" give "macOS.window.minWidth". Absent and non-numeric members are
// skipped, and zero passes.
void checkNonNegative(const Json& object, const QStringList& keys, const QString& prefix, Issues& issues) {
    for (const QString& key : keys) {
        if (const auto value = number(member(object, key)); value && *value < 0) {
            add(issues, Severity::error, prefix + key,
                QStringLiteral("Must be non-negative, got %1.").arg(numberText(*value)));
        }
    }
}

void checkMacOSLayoutBlockJSON(const Json& layout, Issues& issues) {
    // A group that is absent or not an object is skipped, so the lookups below run on objects
    // alone. The same guard is repeated for the other two groups.
    if (const Json* sidebar = member(layout, "sidebar"); sidebar && sidebar->is_object()) {
        checkNonNegative(*sidebar,
                         {QStringLiteral("width"), QStringLiteral("minWidth"), QStringLiteral("maxWidth"),
                          QStringLiteral("rowHeight"), QStringLiteral("iconSize")},
                         QStringLiteral("macOS.layout.sidebar."), issues);
        const auto minimum = number(member(*sidebar, "minWidth"));
        const auto maximum = number(member(*sidebar, "maxWidth"));
        // Compared only when the block gives both limits; with one of them there is nothing in
        // this block to compare against. A minWidth of 300 with a maxWidth of 250 is an error, and
        // equal values pass.
        if (minimum && maximum && *minimum > *maximum) {
            add(issues, Severity::error, QStringLiteral("macOS.layout.sidebar.minWidth"),
                QStringLiteral("Sidebar minWidth (%1) cannot exceed maxWidth (%2).")
                    .arg(numberText(*minimum), numberText(*maximum)));
        }
    }
    if (const Json* toolbar = member(layout, "toolbar"); toolbar && toolbar->is_object()) {
        checkNonNegative(*toolbar, {QStringLiteral("height"), QStringLiteral("itemSpacing")},
                         QStringLiteral("macOS.layout.toolbar."), issues);
    }
    if (const Json* table = member(layout, "table"); table && table->is_object()) {
        checkNonNegative(*table,
                         {QStringLiteral("rowHeight"), QStringLiteral("headerHeight"),
                          QStringLiteral("outlineIndentation")},
                         QStringLiteral("macOS.layout.table."), issues);
    }
}

// Checks a partial set of window values, so each relation is tested only if both of its numbers
// are present. Zero is accepted here, whereas checkWindowSizing demands positive sizes for the
// top-level record.
void checkMacOSWindowBlockJSON(const Json& window, Issues& issues) {
    checkNonNegative(window,
                     {QStringLiteral("minWidth"), QStringLiteral("minHeight"), QStringLiteral("defaultWidth"),
                      QStringLiteral("defaultHeight"), QStringLiteral("maxWidth"), QStringLiteral("maxHeight"),
                      QStringLiteral("cornerRadius")},
                     QStringLiteral("macOS.window."), issues);
    const auto minWidth = number(member(window, "minWidth"));
    const auto minHeight = number(member(window, "minHeight"));
    const auto defaultWidth = number(member(window, "defaultWidth"));
    const auto defaultHeight = number(member(window, "defaultHeight"));
    const auto maxWidth = number(member(window, "maxWidth"));
    const auto maxHeight = number(member(window, "maxHeight"));
    // The four comparisons set the default size against its limits and report on the default
    // member. With minWidth 900 and defaultWidth 800, the issue lands on
    // "macOS.window.defaultWidth" and names both numbers.
    if (minWidth && defaultWidth && *minWidth > *defaultWidth) {
        add(issues, Severity::error, QStringLiteral("macOS.window.defaultWidth"),
            QStringLiteral("defaultWidth (%1) cannot be smaller than minWidth (%2).")
                .arg(numberText(*defaultWidth), numberText(*minWidth)));
    }
    if (minHeight && defaultHeight && *minHeight > *defaultHeight) {
        add(issues, Severity::error, QStringLiteral("macOS.window.defaultHeight"),
            QStringLiteral("defaultHeight (%1) cannot be smaller than minHeight (%2).")
                .arg(numberText(*defaultHeight), numberText(*minHeight)));
    }
    if (maxWidth && defaultWidth && *maxWidth < *defaultWidth) {
        add(issues, Severity::error, QStringLiteral("macOS.window.defaultWidth"),
            QStringLiteral("defaultWidth (%1) cannot exceed maxWidth (%2).")
                .arg(numberText(*defaultWidth), numberText(*maxWidth)));
    }
    if (maxHeight && defaultHeight && *maxHeight < *defaultHeight) {
        add(issues, Severity::error, QStringLiteral("macOS.window.defaultHeight"),
            QStringLiteral("defaultHeight (%1) cannot exceed maxHeight (%2).")
                .arg(numberText(*defaultHeight), numberText(*maxHeight)));
    }
}

// A background should be light in light mode and dark in dark mode. The severity argument governs
// just the identical-pair issue; a side of the wrong brightness is an error for whichever slot is
// passed in.
void checkBackground(const FlexibleColor& color, const QString& path, Severity sameSeverity, Issues& issues) {
    const auto* pair = color.customColor();
    // A color without a custom light and dark pair has no hex values to measure, so it passes.
    if (!pair) {
        return;
    }
    // There is no return after this issue, because an identical pair usually fails on one side as
    // well. White for both modes gives this issue plus the error on ".dark", and a middle grey
    // such as #BBBBBB fails on both sides.
    if (sameTexts(*pair)) {
        add(issues, sameSeverity, path,
            QStringLiteral("Light and dark variants are identical. This slot does not adapt between appearances."));
    }
    const auto light = luminanceClass(pair->light);
    if (light == LuminanceClass::dark || light == LuminanceClass::middle) {
        add(issues, Severity::error, path + QStringLiteral(".light"),
            QStringLiteral("Light-mode background is too dark. This theme behaves like a dark-only theme in light "
                           "appearance."));
    }
    const auto dark = luminanceClass(pair->dark);
    if (dark == LuminanceClass::light || dark == LuminanceClass::middle) {
        add(issues, Severity::error, path + QStringLiteral(".dark"),
            QStringLiteral("Dark-mode background is too light. This theme behaves like a light-only theme in dark "
                           "appearance."));
    }
}

// The mirror image of checkBackground: text should be dark in light mode and light in dark mode.
// Here the severity argument applies to all three issues, so a slot passed with warning severity
// cannot block the file through this check.
void checkText(const FlexibleColor& color, const QString& path, Severity severity, Issues& issues) {
    const auto* pair = color.customColor();
    if (!pair) {
        return;
    }
    if (sameTexts(*pair)) {
        add(issues, severity, path,
            QStringLiteral("Light and dark variants are identical. This text slot does not adapt between "
                           "appearances."));
    }
    const auto light = luminanceClass(pair->light);
    // #808080 has a luminance of about 0.216 and counts as dark, so it passes as light-mode text
    // but is reported when used as dark-mode text.
    if (light == LuminanceClass::light || light == LuminanceClass::middle) {
        add(issues, severity, path + QStringLiteral(".light"),
            QStringLiteral("Light-mode text is too light. Primary content should be dark enough for light "
                           "surfaces."));
    }
    const auto dark = luminanceClass(pair->dark);
    if (dark == LuminanceClass::dark || dark == LuminanceClass::middle) {
        add(issues, severity, path + QStringLiteral(".dark"),
            QStringLiteral("Dark-mode text is too dark. Primary content should brighten for dark surfaces."));
    }
}

// The second stage, run once the raw checks found no error: the decoded
// record's own checks, or the decoding failure as one issue.
template <typename File>
void checkDecoded(const tl::expected<File, Coding::DecodingError>& file, Issues (*validate)(const File&),
                  Issues& issues) {
    // A failed decode leaves no record to validate, so its error becomes a single issue and the
    // record checks are skipped. The validator is a plain function pointer, which lets both file
    // formats share this step.
    if (!file) {
        issues.append(issueFromDecodingError(file.error()));
        return;
    }
    issues.append(validate(*file));
}

} // namespace

// These words are also what severityFromText compares with, so changing one changes what can be
// read back.
QString Issue::severityText(Severity severity) {
    switch (severity) {
    case Severity::error:
        return QStringLiteral("ERROR");
    case Severity::warning:
        return QStringLiteral("WARNING");
    case Severity::info:
        return QStringLiteral("INFO");
    }
    // Reached only for a value outside the enumerators. Leaving out a default case lets the
    // compiler warn when a new severity is not handled in the switch.
    return QStringLiteral("ERROR");
}

// Inverts severityText by trying each severity in turn, which keeps the words in one place. The
// match is exact and case-sensitive: "WARNING" is found, "warning" gives nullopt. A new severity
// has to be added to this list too.
std::optional<Issue::Severity> Issue::severityFromText(const QString& value) {
    for (const Severity severity : {Severity::error, Severity::warning, Severity::info}) {
        if (severityText(severity) == value) {
            return severity;
        }
    }
    return std::nullopt;
}

// Gives lines of the form "[ERROR] layout.spacingXS: message".
QString Issue::text() const {
    return u'[' + severityText(severity) + QStringLiteral("] ") + path + QStringLiteral(": ") + message;
}

// Decides whether the decoding pass runs. Warnings and infos do not count, and an empty list gives
// false.
bool hasErrors(const Issues& issues) {
    for (const Issue& issue : issues) {
        if (issue.severity == Severity::error) {
            return true;
        }
    }
    return false;
}

// Joins the bare messages without their paths and leaves out warnings and infos. The result is
// empty when the list holds no error.
QString errorMessages(const Issues& issues) {
    QStringList messages;
    for (const Issue& issue : issues) {
        if (issue.severity == Severity::error) {
            messages.append(issue.message);
        }
    }
    return messages.join(QStringLiteral("; "));
}

// Formats numbers for use in messages. If formatDouble yields nothing, std::to_string takes over
// with its fixed six decimals, so 0.5 would then read "0.500000".
QString numberText(double value) {
    return TokenCoding::toQString(Coding::formatDouble(value, {true}).value_or(std::to_string(value)));
}

// Turns a decoding failure into an error issue. An empty path means the failure is at the top
// level and is shown as "root", so that the issue still names a place.
Issue issueFromDecodingError(const Coding::DecodingError& error) {
    const QString path = text(error.pathText());
    const QString pathOrRoot = path.isEmpty() ? QStringLiteral("root") : path;
    switch (error.kind) {
    case Coding::DecodingError::Kind::typeMismatch:
        return {Severity::error, pathOrRoot, QStringLiteral("Type mismatch for ") + text(error.expectedType)};
    case Coding::DecodingError::Kind::valueNotFound:
        return {Severity::error, pathOrRoot, QStringLiteral("Missing value of type ") + text(error.expectedType)};
    case Coding::DecodingError::Kind::keyNotFound: {
        const QString key = error.missingKey ? text(error.missingKey->text()) : QString();
        // A key missing at the top level is reported under its own name instead of "root", which
        // matches the paths the raw required-field checks use. Deeper down, the decoder's path is
        // kept and the key appears in the message alone.
        return {Severity::error, path.isEmpty() ? key : path, QStringLiteral("Missing required key '%1'").arg(key)};
    }
    case Coding::DecodingError::Kind::dataCorrupted:
        return {Severity::error, pathOrRoot, text(error.debugDescription)};
    }
    // Covers a kind outside the enumerators; the cases above all return.
    return {Severity::error, QStringLiteral("root"), text(error.debugDescription)};
}

// Shared by complete typography sections, which pass true for requireRoles, and by the macOS
// block's dynamicFontVariants, which passes false because it may list just a few roles. The
// per-entry checks run in both cases.
void checkTypographyJSON(const Json& typography, Issues& issues, bool requireRoles) {
    if (requireRoles) {
        for (std::size_t index = 0; index < TokenTypography::requiredEntryCount; ++index) {
            const QString role = TokenTypography::key(index);
            if (member(typography, role) == nullptr) {
                add(issues, Severity::error, QStringLiteral("typography.") + role,
                    QStringLiteral("Required typography role '%1' is missing.").arg(role));
            }
        }
        // The role table is laid out by index, with the required roles first and the sidebar roles
        // directly after them. This loop starts where the first one stopped. A missing sidebar
        // role is a warning, since a fallback exists, so it does not prevent decoding.
        for (std::size_t index = TokenTypography::requiredEntryCount;
             index < TokenTypography::requiredEntryCount + TokenTypography::sidebarEntryCount; ++index) {
            const QString role = TokenTypography::key(index);
            if (member(typography, role) == nullptr) {
                add(issues, Severity::warning, QStringLiteral("typography.") + role,
                    QStringLiteral("Standard sidebar typography role '%1' is missing. A fallback value will be "
                                   "used, but theme templates should declare it explicitly.")
                        .arg(role));
            }
        }
    }
    // Goes through the members actually present, so roles outside the table are checked too. Keys
    // that start with two slashes serve as comments in the JSON and are skipped, as are entries
    // that are not objects.
    for (const auto& [rawKey, entry] : typography.items()) {
        const QString key = text(rawKey);
        if (key.startsWith(u"//") || !entry.is_object()) {
            continue;
        }
        const QString path = QStringLiteral("typography.") + key;
        if (const auto weight = textValue(member(entry, "weight"))) {
            const QString lower = weight->toLower();
            // The order matters because the discouraged weights are also known weights. "Thin"
            // stops at this branch, "Bold" passes both silently, and "chunky" reaches the
            // unknown-weight warning.
            if (discouragedWeights.contains(lower)) {
                add(issues, Severity::warning, path + QStringLiteral(".weight"),
                    QStringLiteral("HIG discourages '%1' weight — prefer Regular, Medium, Semibold, or Bold for "
                                   "legibility.")
                        .arg(*weight));
            } else if (!fontWeights.contains(lower)) {
                add(issues, Severity::warning, path + QStringLiteral(".weight"),
                    QStringLiteral("Unknown font weight '%1'. Known values: %2")
                        .arg(*weight, fontWeights.join(QStringLiteral(", "))));
            }
        }
        if (const auto size = number(member(entry, "size"))) {
            // The error test comes first, so that a size of 0 or less is not merely reported as
            // small. Sizes from 10 to 100 inclusive pass; 9 and 101 each get a warning.
            if (*size <= 0) {
                add(issues, Severity::error, path + QStringLiteral(".size"),
                    QStringLiteral("Font size must be positive, got %1").arg(numberText(*size)));
            } else if (*size > 100) {
                add(issues, Severity::warning, path + QStringLiteral(".size"),
                    QStringLiteral("Unusually large font size (%1pt). Is this intentional?").arg(numberText(*size)));
            } else if (*size < 10) {
                add(issues, Severity::warning, path + QStringLiteral(".size"),
                    QStringLiteral("HIG minimum size for this platform is %1pt — %2pt may be hard to read.")
                        .arg(numberText(10), numberText(*size)));
            }
        }
        if (const auto lineHeight = number(member(entry, "lineHeight")); lineHeight && *lineHeight <= 0) {
            add(issues, Severity::error, path + QStringLiteral(".lineHeight"),
                QStringLiteral("Line height must be positive, got %1.").arg(numberText(*lineHeight)));
        }
    }
}

// Each group in the block is optional, and one that is not an object is skipped here. Nothing is
// reported as missing, because the block adds to a general token file and need not be complete.
void checkMacOSBlockJSON(const Json& block, Issues& issues) {
    if (const Json* colors = member(block, "colors"); colors && colors->is_object()) {
        checkMacOSColorsJSON(*colors, issues);
    }
    if (const Json* layout = member(block, "layout"); layout && layout->is_object()) {
        checkMacOSLayoutBlockJSON(*layout, issues);
    }
    if (const Json* window = member(block, "window"); window && window->is_object()) {
        checkMacOSWindowBlockJSON(*window, issues);
    }
    if (const Json* fonts = member(block, "dynamicFontVariants"); fonts && fonts->is_object()) {
        checkTypographyJSON(*fonts, issues, false);
    }
}

Issues validateJSON(const QByteArray& bytes) {
    // The view refers to the caller's bytes without copying them, and its explicit length means
    // the data is not cut at an embedded zero byte.
    const auto json = Coding::parseJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                        TokenCoding::parseOptions());
    // Text that does not parse, or whose root is not an object, yields an empty list. An empty
    // result from this entry point is therefore no proof that the input was readable; a caller who
    // needs to know that has to parse it separately.
    if (!json || !json->is_object()) {
        return {};
    }
    // The presence of the key decides, whatever its value. A macOS file that lacks windowSizing is
    // thus judged by the general rules, and its absence can be reported as a missing field only by
    // calling validateMacOSTokenFileJSON directly.
    if (!json->empty() && json->contains("windowSizing")) {
        return validateMacOSTokenFileJSON(*json);
    }
    return validateTokenFileJSON(*json);
}

// Sections of the wrong type get no issue in this pass: with "colors" set to 5, the required-field
// test is satisfied and the color checks are skipped, which leaves the mismatch for the decoder.
Issues validateTokenFileJSON(const Json& object) {
    Issues issues;
    for (const char* key : {"id", "name", "colors"}) {
        if (member(object, key) == nullptr) {
            add(issues, Severity::error, QLatin1String(key),
                QStringLiteral("Required field '%1' is missing").arg(QLatin1String(key)));
        }
    }
    for (const char* key : {"usesGlassEffect", "supportsDynamicType"}) {
        const Json* value = member(object, key);
        // Both flags are optional, so absence is fine, but JSON null is present and not a boolean
        // and is therefore an error.
        if (value != nullptr && !value->is_boolean()) {
            add(issues, Severity::error, QLatin1String(key),
                QStringLiteral("'%1' must be a boolean").arg(QLatin1String(key)));
        }
    }
    if (const Json* colors = member(object, "colors"); colors && colors->is_object()) {
        checkTokenColorsJSON(*colors, issues);
    }
    if (const Json* typography = member(object, "typography"); typography && typography->is_object()) {
        checkTypographyJSON(*typography, issues, true);
    }
    if (const Json* layout = member(object, "layout"); layout && layout->is_object()) {
        checkSpacingJSON(*layout, issues);
    }
    if (const Json* iconography = member(object, "iconography"); iconography && iconography->is_object()) {
        checkIconographyJSON(*iconography, issues);
    }
    if (const Json* macOS = member(object, "macOS"); macOS && macOS->is_object()) {
        checkMacOSBlockJSON(*macOS, issues);
    }
    // Decoding after an error would tend to report the same fault again in other words, so it
    // waits until the raw pass has none. Warnings do not hold it back, and they stay in the list
    // ahead of the record's issues.
    if (!hasErrors(issues)) {
        checkDecoded(decodeDesignTokenFile(object), &validateTokenFile, issues);
    }
    return issues;
}

Issues validateTokenFile(const DesignTokenFile& file) {
    Issues issues;
    // A file locked to one appearance is not expected to adapt between light and dark, and the
    // checks below are all about that adaptation, so they are skipped together.
    if (file.appearanceLock) {
        return issues;
    }
    const TokenColors& colors = file.colors;
    // The severities passed here rank the slots: an identical pair is an error for the primary and
    // input backgrounds and for primary text, but a warning for the secondary and tertiary
    // backgrounds and for secondary text.
    checkBackground(colors.primaryBackground, QStringLiteral("colors.primaryBackground"), Severity::error, issues);
    checkBackground(colors.secondaryBackground, QStringLiteral("colors.secondaryBackground"), Severity::warning,
                    issues);
    checkBackground(colors.tertiaryBackground, QStringLiteral("colors.tertiaryBackground"), Severity::warning, issues);
    checkBackground(colors.inputBackground, QStringLiteral("colors.inputBackground"), Severity::error, issues);
    checkText(colors.primaryText, QStringLiteral("colors.primaryText"), Severity::error, issues);
    checkText(colors.secondaryText, QStringLiteral("colors.secondaryText"), Severity::warning, issues);
    // Accents are tested for identical pairs alone. Their brightness is not judged, since an
    // accent may reasonably be light or dark in either mode. The pointers refer to the caller's
    // record and are used only within this call.
    const std::pair<const FlexibleColor*, const char*> accents[] = {
        {&colors.brandPrimary, "colors.brandPrimary"},   {&colors.brandSecondary, "colors.brandSecondary"},
        {&colors.brandAccent, "colors.brandAccent"},     {&colors.buttonPrimary, "colors.buttonPrimary"},
        {&colors.buttonSecondary, "colors.buttonSecondary"}, {&colors.inputBorder, "colors.inputBorder"}};
    for (const auto& [color, path] : accents) {
        if (const auto* pair = color->customColor(); pair && sameTexts(*pair)) {
            add(issues, Severity::warning, QLatin1String(path),
                QStringLiteral("Light and dark variants are identical. Consider adapting this accent for each "
                               "appearance."));
        }
    }
    return issues;
}

// The raw pass for the macOS format. It covers presence, one boolean, typography and negative
// layout numbers; hex syntax of brand colors, width relations and window sizes are judged later on
// the decoded record.
Issues validateMacOSTokenFileJSON(const Json& object) {
    Issues issues;
    for (const QString& key : macOSRequiredMembers) {
        if (member(object, key) == nullptr) {
            add(issues, Severity::error, key, QStringLiteral("Required field '%1' is missing").arg(key));
        }
    }
    if (const Json* colors = member(object, "colors"); colors && colors->is_object()) {
        for (const QString& key : macOSColorMembers) {
            if (member(*colors, key) == nullptr) {
                add(issues, Severity::error, QStringLiteral("colors.") + key,
                    QStringLiteral("Required color '%1' is missing").arg(key));
            }
        }
        // The loop above has already reported the member if it is absent, so this test concerns
        // its type alone and does not repeat that issue.
        if (const Json* alternating = member(*colors, "useAlternatingRowBackgrounds");
            alternating && !alternating->is_boolean()) {
            add(issues, Severity::error, QStringLiteral("colors.useAlternatingRowBackgrounds"),
                QStringLiteral("'useAlternatingRowBackgrounds' must be a boolean"));
        }
    }
    if (const Json* typography = member(object, "typography"); typography && typography->is_object()) {
        checkTypographyJSON(*typography, issues, true);
    }
    if (const Json* layout = member(object, "layout"); layout && layout->is_object()) {
        for (const QString& key : macOSLayoutNumbers) {
            if (const auto value = number(member(*layout, key)); value && *value < 0) {
                add(issues, Severity::error, QStringLiteral("layout.") + key,
                    QStringLiteral("Layout values must be non-negative, got %1").arg(numberText(*value)));
            }
        }
    }
    // The record checks need complete data, so one missing color is enough to hold them back. A
    // file may therefore show new issues, such as a default width below the minimum, once its
    // first errors are gone.
    if (!hasErrors(issues)) {
        checkDecoded(Coding::decodeJson<MacOSDesignTokenFile>(object, TokenCoding::decoderOptions()), &validateMacOSTokenFile, issues);
    }
    return issues;
}

// Collects the families that the text styles name and hands them on to FontFamilies::unavailable.
// Styles without a family are left out, and a family named by several styles is passed on several
// times. A style added to the typography record has to be added to this list to be covered.
QStringList unavailableMacOSFontFamilies(const MacOSTokenTypography& typography) {
    QStringList families;
    for (const auto* entry : {&typography.largeTitle, &typography.title1, &typography.title2, &typography.title3,
                              &typography.headline, &typography.body, &typography.bodyEmphasized,
                              &typography.callout, &typography.subheadline, &typography.footnote,
                              &typography.caption, &typography.caption2}) {
        if (entry->family) {
            families.append(*entry->family);
        }
    }
    return FontFamilies::unavailable(families);
}

Issues validateMacOSTokenFile(const MacOSDesignTokenFile& file) {
    Issues issues;
    // The answer depends on the fonts of the machine that runs the check, so the same file can
    // give different results elsewhere. That fits a warning, as text still renders in the system
    // font.
    for (const QString& family : unavailableMacOSFontFamilies(file.typography)) {
        add(issues, Severity::warning, QStringLiteral("typography"),
            QStringLiteral("Font family '%1' is not available on this device. Text will fall back to the system "
                           "font.")
                .arg(family));
    }
    checkMacOSBrandColor(file.colors.brandPrimary, QStringLiteral("colors.brandPrimary"), issues);
    checkMacOSBrandColor(file.colors.brandSecondary, QStringLiteral("colors.brandSecondary"), issues);
    checkMacOSBrandColor(file.colors.brandAccent, QStringLiteral("colors.brandAccent"), issues);
    checkMacOSLayout(file.layout, issues);
    checkWindowSizing(file.windowSizing, issues);
    // An empty array passes the raw presence check, so this is where it is noticed. It is a
    // warning because the file remains usable without chart colors.
    if (file.colors.chartPalette.empty()) {
        add(issues, Severity::warning, QStringLiteral("colors.chartPalette"),
            QStringLiteral("Chart palette is empty. Charts will have no themed fallback colors."));
    }
    return issues;
}

} // namespace PeloxComponents::DesignTokenValidator
