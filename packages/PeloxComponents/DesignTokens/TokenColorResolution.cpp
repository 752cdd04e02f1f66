/*
 * Turns the colour slots of a token theme into colours with a light and a dark side. A slot that
 * names a platform colour is mapped directly; a slot holding a pair first looks for a colour set
 * in the kit's resources under the theme id and slot name, and otherwise is built from its two hex
 * texts. Two shared caches, each under its own lock, remember the results of these lookups,
 * failures included. Text colours that the tokens leave out are chosen by contrast against their
 * fill, and several chart colours are derived from other slots and follow them.
 */
#include "PeloxComponents/DesignTokens/TokenColorResolution.h"

#include "PeloxComponents/ComponentRegistry/HexColor.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include <QFile>
#include <QLocale>

#include <cmath>

namespace PeloxComponents {

namespace {

// Undoes the sRGB transfer curve, which is linear near black and a power curve above. A channel of
// 0.5 becomes about 0.214, so averaging the raw channels would overstate the brightness.
double linearChannel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part.
double relativeLuminance(const QColor& color) {
    return 0.2126 * linearChannel(color.redF()) + 0.7152 * linearChannel(color.greenF()) +
           0.0722 * linearChannel(color.blueF());
}

// Symmetric in its arguments. The 0.05 keeps the divisor above zero for black and bounds the
// ratio: equal colours give 1, white on black gives 1.05 / 0.05 = 21.
double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A whole number text in the C locale: no blanks, nothing after the number.
std::optional<double> numberText(const Coding::Json& json) {
    // A bare JSON number is refused too: "0.5" in quotes reads, 0.5 without them does not.
    if (!json.is_string()) {
        return std::nullopt;
    }
    const QString text = TokenCoding::toQString(json.get_ref<const std::string&>());
    // The conversion below skips blanks at the ends, so they have to be refused beforehand.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) {
        return std::nullopt;
    }
    bool isNumber = false;
    // The C locale keeps the point as decimal sign whatever the user's language settings are.
    const double value = QLocale::c().toDouble(text, &isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

// Needs all four components; one missing or unreadable component discards the whole colour instead
// of counting as 0 or opaque.
std::optional<QColor> componentsColor(const Coding::Json& entry) {
    const auto color = entry.find("color");
    if (color == entry.end() || !color->is_object()) {
        return std::nullopt;
    }
    const auto components = color->find("components");
    if (components == color->end() || !components->is_object()) {
        return std::nullopt;
    }
    double values[4] = {};
    const char* names[4] = {"alpha", "red", "green", "blue"};
    for (int i = 0; i < 4; ++i) {
        const auto member = components->find(names[i]);
        if (member == components->end()) {
            return std::nullopt;
        }
        const auto value = numberText(*member);
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
    }
    // Alpha was read into slot 0 but is the last argument here, hence the order 1, 2, 3, 0.
    return QColor::fromRgbF(static_cast<float>(values[1]), static_cast<float>(values[2]),
                            static_cast<float>(values[3]), static_cast<float>(values[0]));
}

// An entry without appearances is the light one, and so is an entry whose appearances mention
// something other than dark luminosity. One dark match among several appearances is enough.
bool isDarkEntry(const Coding::Json& entry) {
    const auto appearances = entry.find("appearances");
    if (appearances == entry.end() || !appearances->is_array()) {
        return false;
    }
    for (const auto& appearance : *appearances) {
        if (appearance.is_object() && appearance.value("appearance", std::string()) == "luminosity" &&
            appearance.value("value", std::string()) == "dark") {
            return true;
        }
    }
    return false;
}

} // namespace

ThemeColor systemColor(SystemColor color) {
    namespace C = SystemColors;
    using S = SystemColor;
    // Without a default branch the compiler can warn about an enumerator that has no case; the
    // return after the switch covers values outside the enumeration.
    switch (color) {
    case S::systemBackground:
    case S::systemGroupedBackground:
        return C::windowBackground();
    case S::secondarySystemBackground:
    case S::secondarySystemGroupedBackground:
        return C::controlBackground();
    case S::tertiarySystemBackground:
    case S::tertiarySystemGroupedBackground:
        return C::textBackground();
    case S::label: return C::label();
    case S::secondaryLabel: return C::secondaryLabel();
    case S::tertiaryLabel: return C::tertiaryLabel();
    case S::quaternaryLabel: return C::quaternaryLabel();
    case S::placeholderText: return C::placeholderText();
    case S::separator:
    case S::opaqueSeparator:
        return C::separator();
    case S::link: return C::link();
    case S::tintColor: return C::accent();
    case S::red:
    case S::systemRed:
        return C::red();
    case S::orange:
    case S::systemOrange:
        return C::orange();
    case S::yellow:
    case S::systemYellow:
        return C::yellow();
    case S::green:
    case S::systemGreen:
        return C::green();
    case S::mint:
    case S::systemMint:
        return C::mint();
    case S::teal:
    case S::systemTeal:
        return C::teal();
    case S::cyan:
    case S::systemCyan:
        return C::cyan();
    case S::blue:
    case S::systemBlue:
        return C::blue();
    case S::indigo:
    case S::systemIndigo:
        return C::indigo();
    case S::purple:
    case S::systemPurple:
        return C::purple();
    case S::pink:
    case S::systemPink:
        return C::pink();
    case S::brown:
    case S::systemBrown:
        return C::brown();
    // The six grey levels share one colour, so tokens that differ only by grey level look the
    // same.
    case S::systemGray:
    case S::systemGray2:
    case S::systemGray3:
    case S::systemGray4:
    case S::systemGray5:
    case S::systemGray6:
        return C::gray();
    case S::systemFill:
    case S::secondarySystemFill:
    case S::tertiarySystemFill:
    case S::quaternarySystemFill:
        return C::control();
    }
    return C::label();
}

AdaptiveColorCache& AdaptiveColorCache::shared() {
    static AdaptiveColorCache cache;
    return cache;
}

// The key joins both texts as written, so "#FFFFFF" with "#000000" is stored under
// "#FFFFFF|#000000". The same colours in another spelling get an entry of their own.
ThemeColor AdaptiveColorCache::color(const QString& light, const QString& dark) {
    const QString key = light + u'|' + dark;
    {
        // The lock covers just the lookup, and the result is copied out while it is held, since a
        // later insert may move the stored entries.
        std::lock_guard guard(m_lock);
        const auto found = m_cache.constFind(key);
        if (found != m_cache.constEnd()) {
            return *found;
        }
    }
    // The sides fail independently: an unreadable text makes its own appearance transparent and
    // leaves the other intact.
    const QColor lightColor = colorFromHex(light).value_or(QColor(Qt::transparent));
    const QColor darkColor = colorFromHex(dark).value_or(QColor(Qt::transparent));
    const ThemeColor made = ThemeColor::adaptive(lightColor, darkColor);
    // Two threads may both miss and build the same colour. The second insert then replaces an
    // equal value, which is harmless and avoids parsing under the lock.
    std::lock_guard guard(m_lock);
    m_cache.insert(key, made);
    return made;
}

qsizetype AdaptiveColorCache::size() const {
    std::lock_guard guard(m_lock);
    return m_cache.size();
}

GeneratedColorSetCache& GeneratedColorSetCache::shared() {
    static GeneratedColorSetCache cache(ResourceBundle::kit());
    return cache;
}

// The cached value is itself optional, so a found entry may be empty. That records a missing or
// unreadable colour set and spares later calls the file access.
std::optional<ThemeColor> GeneratedColorSetCache::color(const QString& themeID, const QString& key) {
    const QString cacheKey = themeID + u'|' + key;
    {
        std::lock_guard guard(m_lock);
        const auto found = m_cache.constFind(cacheKey);
        if (found != m_cache.constEnd()) {
            return *found;
        }
    }
    std::optional<ThemeColor> result;
    // Theme "ocean" and slot "link" lead to Themes.xcassets/ocean/link.colorset, in which
    // Contents.json is read.
    const QString subdirectory = QStringLiteral("Themes.xcassets/") + themeID + u'/' + key + QStringLiteral(".colorset");
    if (const auto path = m_bundle.url(QStringLiteral("Contents"), QStringLiteral("json"), subdirectory)) {
        QFile file(*path);
        if (file.open(QIODevice::ReadOnly)) {
            result = colorFromColorSet(file.readAll());
        }
    }
    std::lock_guard guard(m_lock);
    m_cache.insert(cacheKey, result);
    return result;
}

std::optional<ThemeColor> GeneratedColorSetCache::colorFromColorSet(const QByteArray& bytes) {
    const auto json = Coding::parseJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                        TokenCoding::parseOptions());
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    const auto colors = json->find("colors");
    if (colors == json->end() || !colors->is_array()) {
        return std::nullopt;
    }
    const Coding::Json* lightEntry = nullptr;
    const Coding::Json* darkEntry = nullptr;
    for (const auto& entry : *colors) {
        // One entry that is not an object rejects the whole set, even if usable light and dark
        // entries stand beside it.
        if (!entry.is_object()) {
            return std::nullopt;
        }
        if (isDarkEntry(entry)) {
            // The first entry of each kind wins; later ones, such as further variants for the same
            // luminosity, are ignored.
            darkEntry = darkEntry ? darkEntry : &entry;
        } else {
            lightEntry = lightEntry ? lightEntry : &entry;
        }
    }
    // A set with one appearance counts as no set, and the slot then falls back to its token pair
    // instead of mixing the two sources.
    if (!lightEntry || !darkEntry) {
        return std::nullopt;
    }
    const auto light = componentsColor(*lightEntry);
    const auto dark = componentsColor(*darkEntry);
    if (!light || !dark) {
        return std::nullopt;
    }
    return ThemeColor::adaptive(*light, *dark);
}

TokenBasedColors::TokenBasedColors(TokenColors tokens, std::optional<QString> themeID, bool contrastBoost)
    : m_tokens(std::move(tokens)), m_themeID(std::move(themeID)), m_contrastBoost(contrastBoost) {}

// The key is the colour set's folder name. A platform name returns before any lookup, so a colour
// set cannot override it.
ThemeColor TokenBasedColors::resolve(const FlexibleColor& color, const QString& key) const {
    if (const auto system = color.systemColor()) {
        return systemColor(*system);
    }
    // A slot is either a platform name or a pair, so after the return above the pointer refers to
    // a pair.
    const auto* custom = color.customColor();
    // Without a theme id the resources are not consulted. With one, a complete colour set takes
    // precedence over the texts in the token file.
    if (m_themeID) {
        if (const auto generated = GeneratedColorSetCache::shared().color(*m_themeID, key)) {
            return *generated;
        }
    }
    return AdaptiveColorCache::shared().color(custom->light, custom->dark);
}

// Picks the candidate with the higher contrast, the ink on a tie. For "#808080" the luminance is
// about 0.216, giving 3.95 with white and 4.28 with the ink, so mid grey takes the ink.
QString TokenBasedColors::contrastingTextHex(const QString& text) {
    const QString white = QStringLiteral("#FFFFFF");
    const QString ink = QStringLiteral("#1D1D1B");
    const auto color = colorFromHex(text);
    if (!color) {
        return white;
    }
    // Rebuilt from red, green and blue alone, so a translucent fill is judged as if it were
    // opaque.
    const double luminance = relativeLuminance(QColor(color->red(), color->green(), color->blue()));
    const double withWhite = contrast(luminance, 1.0);
    const double withInk = contrast(luminance, relativeLuminance(QColor(0x1D, 0x1D, 0x1B)));
    return withWhite > withInk ? white : ink;
}

// An explicit token wins. Otherwise a platform-colour base gets white, as it has no texts to
// measure, and a pair is judged side by side, so the light appearance may take the ink while the
// dark one takes white.
ThemeColor TokenBasedColors::onColor(const std::optional<FlexibleColor>& own, const FlexibleColor& base,
                                     const QString& key) const {
    if (own) {
        return resolve(*own, key);
    }
    const auto* pair = base.customColor();
    if (!pair) {
        return ThemeColor::white();
    }
    return AdaptiveColorCache::shared().color(contrastingTextHex(pair->light), contrastingTextHex(pair->dark));
}

// The slot name serves as member, method and colour-set key at once, so renaming a slot also
// changes the resource folder it looks for.
#define PELOX_RESOLVE_SLOT(name)                                                                       \
    ThemeColor TokenBasedColors::name() const {                                                        \
        return resolve(m_tokens.name, QStringLiteral(#name));                                          \
    }

PELOX_RESOLVE_SLOT(primaryBackground)
PELOX_RESOLVE_SLOT(secondaryBackground)
PELOX_RESOLVE_SLOT(tertiaryBackground)
PELOX_RESOLVE_SLOT(groupedBackground)
PELOX_RESOLVE_SLOT(secondaryGroupedBackground)
PELOX_RESOLVE_SLOT(tertiaryGroupedBackground)
PELOX_RESOLVE_SLOT(primaryText)
PELOX_RESOLVE_SLOT(tertiaryText)
PELOX_RESOLVE_SLOT(quaternaryText)
PELOX_RESOLVE_SLOT(placeholderText)
PELOX_RESOLVE_SLOT(brandPrimary)
PELOX_RESOLVE_SLOT(brandSecondary)
PELOX_RESOLVE_SLOT(brandAccent)
PELOX_RESOLVE_SLOT(success)
PELOX_RESOLVE_SLOT(error)
PELOX_RESOLVE_SLOT(warning)
PELOX_RESOLVE_SLOT(info)
PELOX_RESOLVE_SLOT(buttonPrimary)
PELOX_RESOLVE_SLOT(buttonSecondary)
PELOX_RESOLVE_SLOT(inputBackground)
PELOX_RESOLVE_SLOT(inputBorder)
PELOX_RESOLVE_SLOT(separator)
PELOX_RESOLVE_SLOT(opaqueSeparator)
PELOX_RESOLVE_SLOT(link)
PELOX_RESOLVE_SLOT(brandInk)
PELOX_RESOLVE_SLOT(accentSlate)
PELOX_RESOLVE_SLOT(accentOlive)
PELOX_RESOLVE_SLOT(accentAmber)
PELOX_RESOLVE_SLOT(accentTerracotta)
PELOX_RESOLVE_SLOT(tertiaryDeep)
PELOX_RESOLVE_SLOT(successDeep)
PELOX_RESOLVE_SLOT(surfacePaper)
PELOX_RESOLVE_SLOT(surfaceCard)
PELOX_RESOLVE_SLOT(surfaceShade)
PELOX_RESOLVE_SLOT(surfaceAccent)
PELOX_RESOLVE_SLOT(surfaceSlate)
PELOX_RESOLVE_SLOT(surfaceOlive)
PELOX_RESOLVE_SLOT(surfaceSuccess)
PELOX_RESOLVE_SLOT(surfaceWarning)
PELOX_RESOLVE_SLOT(surfaceDanger)
PELOX_RESOLVE_SLOT(sidebarBackground)
PELOX_RESOLVE_SLOT(windowChromeBackground)
PELOX_RESOLVE_SLOT(buttonTertiary)
PELOX_RESOLVE_SLOT(inputBorderFocus)
PELOX_RESOLVE_SLOT(divider)

#undef PELOX_RESOLVE_SLOT

ThemeColor TokenBasedColors::secondaryText() const {
    // Written by hand because of the contrast boost, which mixes in the primary text by 0.35. Both
    // parts are resolved first, so the boost also applies to platform colours and colour sets.
    const ThemeColor secondary = resolve(m_tokens.secondaryText, QStringLiteral("secondaryText"));
    if (!m_contrastBoost) {
        return secondary;
    }
    return secondary.mixed(resolve(m_tokens.primaryText, QStringLiteral("primaryText")), 0.35);
}

ThemeColor TokenBasedColors::onBrandPrimary() const {
    return onColor(m_tokens.onBrandPrimary, m_tokens.brandPrimary, QStringLiteral("onBrandPrimary"));
}

ThemeColor TokenBasedColors::onBrandSecondary() const {
    return onColor(m_tokens.onBrandSecondary, m_tokens.brandSecondary, QStringLiteral("onBrandSecondary"));
}

ThemeColor TokenBasedColors::onBrandAccent() const {
    return onColor(m_tokens.onBrandAccent, m_tokens.brandAccent, QStringLiteral("onBrandAccent"));
}

ThemeColor TokenBasedColors::onButtonPrimary() const {
    return onColor(m_tokens.onButtonPrimary, m_tokens.buttonPrimary, QStringLiteral("onButtonPrimary"));
}

QList<ThemeColor> TokenBasedColors::chartPalette() const {
    QList<ThemeColor> palette;
    palette.reserve(static_cast<qsizetype>(m_tokens.chartPalette.size()));
    for (std::size_t index = 0; index < m_tokens.chartPalette.size(); ++index) {
        // The key carries the zero-based position, as in chartPalette-0, so reordering the palette
        // pairs its pairs with different colour sets.
        palette.append(resolve(m_tokens.chartPalette[index], QStringLiteral("chartPalette-%1").arg(index)));
    }
    return palette;
}

// The five colours the design-token documents call separatorSubtle and the
// aliases of secondary text, secondary background, error and success.
ThemeColor TokenBasedColors::chartGridline() const {
    return separator().opacity(0.7);
}

// Goes through the method rather than the token, so axis labels receive the contrast boost as
// well.
ThemeColor TokenBasedColors::chartAxisLabel() const {
    return secondaryText();
}

ThemeColor TokenBasedColors::chartTooltipBackground() const {
    return secondaryBackground();
}

ThemeColor TokenBasedColors::chartCriticalThreshold() const {
    return error();
}

ThemeColor TokenBasedColors::chartTargetLine() const {
    return success();
}

std::optional<ThemeColor> TokenBasedColors::custom(const QString& name) const {
    const auto entry = m_tokens.customColor(name);
    if (!entry) {
        return std::nullopt;
    }
    // The custom name doubles as the colour-set key, so a custom colour named like a built-in slot
    // shares that slot's colour set.
    return resolve(*entry, name);
}

} // namespace PeloxComponents
