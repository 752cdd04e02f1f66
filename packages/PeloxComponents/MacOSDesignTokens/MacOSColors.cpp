/*
 * Resolves and converts colours that are either a named system reference or a pair of light and
 * dark hex strings. Decoding a block reads its fixed keys first, then treats the remaining
 * object-valued keys as families and flattens each into a map of dotted variant names. Family
 * colours are read more leniently: hex and rgb text is normalised to hex and used for both
 * appearances. References stay symbolic until a colour is asked for, and converting them to and
 * from text relies on the name list and the enum having the same order, starting at 0.
 */
#include "PeloxComponents/MacOSDesignTokens/MacOSColors.h"

#include "PeloxComponents/ComponentRegistry/HexColor.h"
#include "PeloxComponents/DesignTokens/TokenText.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include <QLocale>

#include <cmath>

namespace PeloxComponents {

namespace {

// Keeps only the lowest 8 bits, so values wrap instead of clamping: 256 gives 00 and -1 gives FF.
// A single digit is padded, so 10 gives 0A.
QString hexByte(qint64 value) {
    return QStringLiteral("%1").arg(static_cast<quint8>(value & 0xFF), 2, 16, QLatin1Char('0')).toUpper();
}

// Begins with the closing quote because the decoder puts an opening quote and the offending text
// in front.
const QString familyColorMessage =
    QStringLiteral("' is not a valid family color: expected an AppKit color name, a {light,dark} pair, a hex "
                   "string, or rgb()/rgba().");

// For a pair, only the presence of two strings is checked; whether they hold readable hex shows
// later, when the colour is resolved.
bool isStrictColor(const Coding::Json& json) {
    if (json.is_string()) {
        return macOSColorReference(TokenCoding::toQString(json.get_ref<const std::string&>())).has_value();
    }
    if (json.is_object()) {
        const auto light = json.find("light");
        const auto dark = json.find("dark");
        return light != json.end() && light->is_string() && dark != json.end() && dark->is_string();
    }
    return false;
}

// Must accept exactly what FamilyVariant's decoder accepts, since the collector uses it to tell a
// colour from a nested group or a description.
bool readsAsFamilyColor(const Coding::Json& json) {
    if (isStrictColor(json)) {
        return true;
    }
    return json.is_string() && normalizeColorString(TokenCoding::toQString(json.get_ref<const std::string&>()));
}

// One colour of a family, read leniently.
struct FamilyVariant {
    // The wrapper type gives family colours their own codingDecode overload and leaves the one for
    // MacOSFlexibleColor alone.
    MacOSFlexibleColor color;
};

bool codingDecode(const Coding::Decoder& decoder, FamilyVariant& out) {
    const Coding::Json& json = decoder.json();
    // Tried first, so that a known name stays a reference and a pair keeps its two separate
    // colours.
    if (isStrictColor(json)) {
        return decoder.decode(out.color);
    }
    if (!json.is_string()) {
        return decoder.failTypeMismatch("String");
    }
    const QString text = TokenCoding::toQString(json.get_ref<const std::string&>());
    if (const auto hex = normalizeColorString(text)) {
        // One text serves light and dark alike, so such a colour does not change with the
        // appearance.
        out.color = MacOSFlexibleColor::custom(*hex, *hex);
        return true;
    }
    return decoder.failDataCorrupted((u'\'' + text + familyColorMessage).toStdString());
}

// The variants of one family object, flattened into dotted names.
struct VariantCollector {
    // Empty at the top level of a family, where variants keep their plain names.
    QString prefix;
    // Borrowed from the caller and shared by each nested collector. It has to be set before
    // decoding, because inserts go through it unchecked.
    QMap<QString, MacOSFlexibleColor>* variants = nullptr;
};

bool codingDecode(const Coding::Decoder& decoder, VariantCollector& out) {
    const Coding::Json& json = decoder.json();
    if (!json.is_object()) {
        return decoder.failTypeMismatch("Dictionary<String, Any>");
    }
    for (const auto& [key, value] : json.get_ref<const Coding::Json::object_t&>()) {
        const QString name = TokenCoding::toQString(key);
        if (TokenText::isNoteKey(name)) {
            continue;
        }
        // Key strong inside group fill becomes fill.strong.
        const QString variant = out.prefix.isEmpty() ? name : out.prefix + u'.' + name;
        // Text that looks like a colour but cannot be read, such as rgb(1,2), must be reported and
        // not pass for a description.
        const bool isColourText =
            value.is_string() && (value.get_ref<const std::string&>().starts_with('#') ||
                                  value.get_ref<const std::string&>().starts_with("rgb"));
        // Readable colours, malformed colour text and values such as numbers all go to the colour
        // decoder, the latter two so that it raises the error. An object reaches this branch only
        // with both light and dark strings; one with light alone counts as a group and yields a
        // variant ending in .light.
        if (readsAsFamilyColor(value) || (!value.is_object() && (!value.is_string() || isColourText))) {
            FamilyVariant color;
            if (!decoder.decode(std::string_view(key), color)) {
                return false;
            }
            out.variants->insert(variant, color.color);
        } else if (value.is_object()) {
            // Writes into the same map under the longer prefix, so groups of whatever depth end up
            // in one flat list.
            VariantCollector nested{variant, out.variants};
            if (!decoder.decode(std::string_view(key), nested)) {
                return false;
            }
        }
        // Any other text (a description) is skipped.
    }
    return true;
}

} // namespace

const QStringList& macOSColorReferenceNames() {
    // Built once, on the first call. A name's position in this list is used as its enum value.
    static const QStringList names = {
#define PELOX_REFERENCE_NAME(name) QStringLiteral(#name),
        PELOX_MACOS_COLOR_REFERENCES(PELOX_REFERENCE_NAME)
#undef PELOX_REFERENCE_NAME
    };
    return names;
}

std::optional<MacOSColorReference> macOSColorReference(const QString& name) {
    // The match is exact and case-sensitive, and an unknown name gives index -1.
    const qsizetype index = macOSColorReferenceNames().indexOf(name);
    return index < 0 ? std::nullopt : std::optional(static_cast<MacOSColorReference>(index));
}

QString macOSColorReferenceName(MacOSColorReference reference) {
    // value() returns an empty string for an index outside the list.
    return macOSColorReferenceNames().value(static_cast<qsizetype>(reference));
}

ThemeColor macOSReferenceColor(MacOSColorReference reference) {
    namespace S = SystemColors;
    using R = MacOSColorReference;
    const ThemeColor blackOrWhite = ThemeColor::adaptive(QColor(0, 0, 0), QColor(255, 255, 255));
    // Without a default label, a compiler can warn when a new enumerator has no case here.
    switch (reference) {
    case R::labelColor: return S::label();
    case R::secondaryLabelColor: return S::secondaryLabel();
    case R::tertiaryLabelColor: return S::tertiaryLabel();
    case R::quaternaryLabelColor: return S::quaternaryLabel();
    case R::textColor: return blackOrWhite;
    case R::textBackgroundColor: return S::textBackground();
    case R::selectedTextColor: return blackOrWhite;
    case R::selectedTextBackgroundColor: return S::selectedTextBackground();
    case R::unemphasizedSelectedTextColor: return S::unemphasizedSelectedText();
    case R::unemphasizedSelectedTextBackgroundColor: return S::unemphasizedSelectedTextBackground();
    case R::windowBackgroundColor: return S::windowBackground();
    case R::underPageBackgroundColor: return S::underPageBackground();
    case R::controlBackgroundColor: return S::controlBackground();
    case R::selectedContentBackgroundColor: return S::selectedContentBackground();
    case R::unemphasizedSelectedContentBackgroundColor: return S::unemphasizedSelectedContentBackground();
    case R::controlColor: return S::control();
    case R::selectedControlColor: return S::selectedControl();
    case R::controlTextColor: return S::controlText();
    case R::selectedControlTextColor: return S::selectedControlText();
    case R::disabledControlTextColor: return S::disabledControlText();
    case R::controlAccentColor: return S::controlAccent();
    case R::alternateSelectedControlTextColor: return S::alternateSelectedControlText();
    case R::selectedMenuItemTextColor: return S::selectedMenuItemText();
    case R::windowFrameTextColor: return S::windowFrameText();
    case R::separatorColor: return S::separator();
    case R::gridColor: return S::grid();
    case R::linkColor: return S::link();
    case R::findHighlightColor: return S::findHighlight();
    case R::highlightColor: return S::highlight();
    case R::keyboardFocusIndicatorColor: return S::keyboardFocusIndicator();
    case R::shadowColor: return S::shadow();
    case R::headerTextColor: return S::headerText();
    case R::placeholderTextColor: return S::placeholderText();
    case R::systemRed: return S::red();
    case R::systemOrange: return S::orange();
    case R::systemYellow: return S::yellow();
    case R::systemGreen: return S::green();
    case R::systemMint: return S::mint();
    case R::systemTeal: return S::teal();
    case R::systemCyan: return S::cyan();
    case R::systemBlue: return S::blue();
    case R::systemIndigo: return S::indigo();
    case R::systemPurple: return S::purple();
    case R::systemPink: return S::pink();
    case R::systemBrown: return S::brown();
    case R::systemGray: return S::gray();
    }
    // Reached only by a value that matches no case, for instance one cast from an integer.
    return S::label();
}

std::optional<MacOSColorReference> MacOSFlexibleColor::reference() const {
    if (const auto* reference = std::get_if<MacOSColorReference>(&m_value)) {
        return *reference;
    }
    return std::nullopt;
}

ThemeColor MacOSFlexibleColor::color() const {
    // A reference is looked up again on each call, so it follows what SystemColors returns at that
    // moment.
    if (const auto* reference = std::get_if<MacOSColorReference>(&m_value)) {
        return macOSReferenceColor(*reference);
    }
    const auto& custom = std::get<Custom>(m_value);
    // Light and dark fall back separately: text that does not parse turns only its own side
    // transparent and raises no error.
    const QColor light = colorFromHex(custom.light).value_or(QColor(Qt::transparent));
    const QColor dark = colorFromHex(custom.dark).value_or(QColor(Qt::transparent));
    return ThemeColor::adaptive(light, dark);
}

bool codingDecode(const Coding::Decoder& decoder, MacOSFlexibleColor& out) {
    // The lambda supplies the name lookup; an empty result tells the shared helper that the text
    // is not a known name.
    return detail::decodeNamedColor(decoder, out.m_value, [](const std::string& text) {
        return macOSColorReference(TokenCoding::toQString(text));
    });
}

bool codingEncode(Coding::Encoder& encoder, const MacOSFlexibleColor& value) {
    return detail::encodeNamedColor(encoder, value.m_value, [](MacOSColorReference reference) {
        return macOSColorReferenceName(reference).toStdString();
    });
}

// Turns rgb text into hex with alpha last: rgba(255, 128, 0, 0.5) becomes #FF800080, as 0.5 * 255
// = 127.5 rounds to 128. Returns nothing for text that is not a colour.
std::optional<QString> normalizeColorString(const QString& text) {
    // Returned as it stands, without checking the digits.
    if (text.startsWith(u'#')) {
        return text;
    }
    if (!text.startsWith(u"rgb")) {
        return std::nullopt;
    }
    QString rest = text;
    // The wrapper is removed, not matched, so a missing closing bracket is tolerated.
    rest.remove(QStringLiteral("rgba("));
    rest.remove(QStringLiteral("rgb("));
    rest.remove(u')');
    QStringList pieces;
    for (const QString& piece : rest.split(u',')) {
        // Empty pieces are dropped before counting, so 1,,2,3 still reads as three channels.
        if (!piece.isEmpty()) {
            pieces.append(TokenText::trimmedHorizontally(piece));
        }
    }
    if (pieces.size() < 3) {
        return std::nullopt;
    }
    QString hex = QStringLiteral("#");
    for (int i = 0; i < 3; ++i) {
        // Channels must be integers but have no range check, and hexByte wraps them: 300 becomes
        // 2C.
        const auto channel = TokenText::parseIntWithRadix(pieces[i], 10);
        if (!channel) {
            return std::nullopt;
        }
        hex += hexByte(*channel);
    }
    // Alpha is read only when there are exactly four pieces; with more, the extra ones are ignored
    // and the result has six digits.
    if (pieces.size() == 4) {
        bool isNumber = false;
        // The C locale makes the decimal point a dot whatever the user's language.
        const double alpha = QLocale::c().toDouble(pieces[3], &isNumber);
        const double scaled = alpha * 255;
        // An alpha that is not a finite number inside the 64-bit range is
        // dropped, as an alpha that does not read at all.
        if (isNumber && std::isfinite(scaled) && std::abs(scaled) < 9.2e18) {
            // The limit just tested keeps this cast within range. Alpha 1 gives FF, while 2 gives
            // 510 and wraps to FE.
            hex += hexByte(static_cast<qint64>(std::round(scaled)));
        }
    }
    return hex;
}

// Names the keys that can never be families. A new fixed key written outside the macro list must
// be added here too, or an object under it would also be read as a family.
const QStringList& MacOSTokenColorBlock::fixedKeys() {
    static const QStringList keys = {
#define PELOX_BLOCK_KEY(name) QStringLiteral(#name),
        PELOX_MACOS_BLOCK_COLORS(PELOX_BLOCK_KEY)
#undef PELOX_BLOCK_KEY
            QStringLiteral("alternatingContentBackgrounds"),
    };
    return keys;
}

std::optional<MacOSFlexibleColor> MacOSTokenColorBlock::familyColor(const QString& family,
                                                                   const QString& variant) const {
    // A block without families, an unknown family and an unknown variant all give the same empty
    // result. The variant is the full dotted name, such as fill.strong.
    if (!families) {
        return std::nullopt;
    }
    const auto found = families->constFind(family);
    if (found == families->constEnd()) {
        return std::nullopt;
    }
    const auto colour = found->constFind(variant);
    return colour == found->constEnd() ? std::nullopt : std::optional(*colour);
}

bool codingDecode(const Coding::Decoder& decoder, MacOSTokenColorBlock& out) {
// Expands to one decode per listed name, using the member's name as the key. The first failure
// returns at once and leaves the members decoded before it in place.
#define PELOX_DECODE_BLOCK_COLOR(name)                                                                 \
    if (!decoder.decode(#name, out.name)) {                                                            \
        return false;                                                                                  \
    }
    PELOX_MACOS_BLOCK_COLORS(PELOX_DECODE_BLOCK_COLOR)
#undef PELOX_DECODE_BLOCK_COLOR
    if (!decoder.decode("alternatingContentBackgrounds", out.alternatingContentBackgrounds)) {
        return false;
    }
    // Gathered in a local map, so out.families is replaced only once every family has been read.
    QMap<QString, QMap<QString, MacOSFlexibleColor>> families;
    const auto& fixed = MacOSTokenColorBlock::fixedKeys();
    for (const auto& [key, value] : decoder.json().get_ref<const Coding::Json::object_t&>()) {
        const QString name = TokenCoding::toQString(key);
        // An unknown key whose value is not an object is ignored without an error.
        if (fixed.contains(name) || TokenText::isNoteKey(name) || !value.is_object()) {
            continue;
        }
        QMap<QString, MacOSFlexibleColor> variants;
        VariantCollector collector{QString(), &variants};
        if (!decoder.decode(std::string_view(key), collector)) {
            return false;
        }
        // A family that holds only notes or descriptions is left out entirely.
        if (!variants.isEmpty()) {
            families.insert(name, std::move(variants));
        }
    }
    // No families is stored as an absent value, not an empty map.
    out.families = families.isEmpty() ? std::nullopt : std::optional(std::move(families));
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const MacOSTokenColorBlock& value) {
    // Set first, so a block without a single colour is still written as an object.
    encoder.json() = Coding::Json::object();
#define PELOX_ENCODE_BLOCK_COLOR(name)                                                                 \
    if (!encoder.encode(#name, value.name)) {                                                          \
        return false;                                                                                  \
    }
    PELOX_MACOS_BLOCK_COLORS(PELOX_ENCODE_BLOCK_COLOR)
#undef PELOX_ENCODE_BLOCK_COLOR
    if (value.alternatingContentBackgrounds) {
        // An empty list is written out as an empty array, which keeps it distinct from an absent
        // one.
        if (value.alternatingContentBackgrounds->empty()) {
            encoder.json()["alternatingContentBackgrounds"] = Coding::Json::array();
        } else if (!encoder.encode("alternatingContentBackgrounds", *value.alternatingContentBackgrounds)) {
            return false;
        }
    }
    if (value.families) {
        // Variants keep the dotted names they got in decoding; the original nesting is not rebuilt
        // here.
        for (auto family = value.families->cbegin(); family != value.families->cend(); ++family) {
            // The named string keeps the characters alive for the view passed to encode.
            const std::string key = family.key().toStdString();
            if (!encoder.encode(std::string_view(key), family.value())) {
                return false;
            }
        }
    }
    return true;
}

} // namespace PeloxComponents
