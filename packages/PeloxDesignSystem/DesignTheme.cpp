/*
 * Builds the theme values the design system draws with and answers questions about their colours.
 * Named colours come from two tables: a fixed one, and one the application can fill at run time,
 * which is asked first for brand names. fromKitTheme() and ovalyn() copy the colours of one scheme
 * into a plain value, so a later change to the application's table shows up only in themes built
 * afterwards. designTheme() returns the installed theme or builds one from the kit theme, and the
 * colour helpers at the end keep no state.
 */
#include "PeloxDesignSystem/DesignTheme.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <mutex>

namespace PeloxDesignSystem {

using PeloxComponents::ColorRole;
using PeloxComponents::ColorScheme;
using PeloxComponents::FontRole;

namespace {

struct ColorAsset {
    QColor light;
    QColor dark;
};

// The design system's colour assets, by name, in light and dark.
const QHash<QString, ColorAsset>& bundleColorAssets() {
    // Built on first use and constant after that, so it is read without a lock, unlike the
    // application's table.
    static const QHash<QString, ColorAsset> assets = [] {
        const auto pair = [](const char* light, const char* dark) { return ColorAsset{QColor(light), QColor(dark)}; };
        return QHash<QString, ColorAsset>{
            {QStringLiteral("BrandAccent"), pair("#3D5AFE", "#6F86FF")},
            {QStringLiteral("BrandSecondary"), pair("#7C4DFF", "#A385FF")},
            {QStringLiteral("BrandSuccess"), pair("#1E9E63", "#3CCB86")},
            {QStringLiteral("BrandWarning"), pair("#D98A00", "#F2B33D")},
            {QStringLiteral("BrandDanger"), pair("#D93A3A", "#FF6B6B")},
            {QStringLiteral("BrandOnAccent"), pair("#FFFFFF", "#FFFFFF")},
            {QStringLiteral("OvalynAccent"), pair("#FF6A3D", "#FF8A63")},
            {QStringLiteral("OvalynAccentSoft"), pair("#FFC2AD", "#7A3A26")},
            {QStringLiteral("OvalynOnAccent"), pair("#FFFFFF", "#1A1A1A")},
            {QStringLiteral("OvalynText"), pair("#1A1A1A", "#F5F3F0")},
            {QStringLiteral("OvalynSecondaryText"), pair("#5C5A57", "#B8B5B0")},
            {QStringLiteral("OvalynTertiaryText"), pair("#8C8985", "#85827E")},
            {QStringLiteral("OvalynCanvas"), pair("#F5F3F0", "#121212")},
            {QStringLiteral("OvalynSurface"), pair("#FFFFFF", "#1E1E1E")},
            {QStringLiteral("OvalynElevatedSurface"), pair("#FFFFFF", "#242424")},
            {QStringLiteral("OvalynHeroSurface"), pair("#1A1A1A", "#2E2A27")},
            {QStringLiteral("OvalynFill"), pair("#ECE9E4", "#2C2C2C")},
            {QStringLiteral("OvalynInputTint"), pair("#FF6A3D", "#FF8A63")},
            {QStringLiteral("OvalynArtworkSurface"), pair("#EFE7DE", "#2A2522")},
            {QStringLiteral("OvalynProgress"), pair("#FF6A3D", "#FF8A63")},
            {QStringLiteral("OvalynSuccess"), pair("#2E9E5B", "#4CC47F")},
            {QStringLiteral("OvalynAvatar"), pair("#FFD9C9", "#5A3325")},
            {QStringLiteral("OvalynAvatarText"), pair("#8A3315", "#FFD9C9")},
            {QStringLiteral("OvalynSeparator"), pair("#E0DCD6", "#333333")},
            {QStringLiteral("OvalynChartPink"), pair("#F26D9B", "#FF8FB5")},
            {QStringLiteral("OvalynChartPurple"), pair("#9B6DF2", "#B592FF")},
            {QStringLiteral("OvalynChartMint"), pair("#3CC7A5", "#5EE0C0")},
            {QStringLiteral("OvalynChartIndigo"), pair("#5668E8", "#7B8BFF")},
            {QStringLiteral("OvalynChartOrange"), pair("#F28C38", "#FFA85C")},
            {QStringLiteral("OvalynChartCyan"), pair("#35B8E0", "#5CD2F5")},
            {QStringLiteral("OvalynChartGreen"), pair("#5BB85B", "#7BD67B")},
            {QStringLiteral("OvalynChartNeutral"), pair("#C9C4BD", "#4A4642")},
            {QStringLiteral("OvalynChartAverage"), pair("#1A1A1A", "#F5F3F0")},
        };
    }();
    return assets;
}

// Guards applicationAssets(), which can be changed while themes are being built. Every access to
// that table in this namespace takes this lock first.
QMutex& applicationAssetsMutex() {
    static QMutex mutex;
    return mutex;
}

QHash<QString, ColorAsset>& applicationAssets() {
    static QHash<QString, ColorAsset> assets;
    return assets;
}

QColor pick(const ColorAsset& asset, ColorScheme scheme) {
    return scheme == ColorScheme::dark ? asset.dark : asset.light;
}

// Looks in the application's table and falls back to the bundle's. The colour is copied out while
// the lock is held, since a later insert or clear could remove the entry; the fallback needs no
// lock.
QColor brandColor(const QString& name, ColorScheme scheme) {
    {
        QMutexLocker lock(&applicationAssetsMutex());
        if (const auto it = applicationAssets().constFind(name); it != applicationAssets().constEnd()) {
            return pick(*it, scheme);
        }
    }
    return designColorAsset(name, scheme);
}

QFont pointSized(QFont font, double points, QFont::Weight weight) {
    // Theme points are device-independent pixels at 96 dots per inch.
    font.setPointSizeF(std::max(points, 1.0) * 0.75);
    font.setWeight(weight);
    return font;
}

// Filled by registerFonts() in a single assignment at the end of its one run.
QStringList& registeredFamilyList() {
    static QStringList families;
    return families;
}

} // namespace

QColor designColorAsset(const QString& name, ColorScheme scheme) {
    const auto& assets = bundleColorAssets();
    const auto it = assets.constFind(name);
    return it == assets.constEnd() ? QColor() : pick(*it, scheme);
}

// A second call for the same name replaces the first. Only the brand colours look here:
// designColorAsset() reads the bundle's table alone, so an entry named after one of the other
// assets has no effect on it.
void setApplicationColorAsset(const QString& name, const QColor& light, const QColor& dark) {
    QMutexLocker lock(&applicationAssetsMutex());
    applicationAssets().insert(name, {light, dark});
}

void clearApplicationColorAssets() {
    QMutexLocker lock(&applicationAssetsMutex());
    applicationAssets().clear();
}

namespace Brand {
QColor accent(ColorScheme scheme) { return brandColor(QStringLiteral("BrandAccent"), scheme); }
QColor secondary(ColorScheme scheme) { return brandColor(QStringLiteral("BrandSecondary"), scheme); }
QColor success(ColorScheme scheme) { return brandColor(QStringLiteral("BrandSuccess"), scheme); }
QColor warning(ColorScheme scheme) { return brandColor(QStringLiteral("BrandWarning"), scheme); }
QColor danger(ColorScheme scheme) { return brandColor(QStringLiteral("BrandDanger"), scheme); }
QColor onAccent(ColorScheme scheme) { return brandColor(QStringLiteral("BrandOnAccent"), scheme); }
} // namespace Brand

namespace DesignSystemFonts {

void registerFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The GeneralSans face ships as the Inter files of the system's font
        // package, compiled into the bundle under the face's own names; the
        // family names the face is asked for by resolve to what they register.
        QStringList loaded;
        for (const char* name : {"GeneralSans-Regular", "GeneralSans-Medium", "GeneralSans-Semibold"}) {
            const QString path = QStringLiteral(":/Pelox-Foundation_PeloxDesignSystem.bundle/Fonts/%1.otf")
                                     .arg(QLatin1String(name));
            // A file that is missing, fails to load or holds no family is skipped, so the
            // remaining weights are still registered.
            if (!QFile::exists(path)) {
                continue;
            }
            const int id = QFontDatabase::addApplicationFont(path);
            if (id < 0) {
                continue;
            }
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (families.isEmpty()) {
                continue;
            }
            // Qt now resolves a request for the face's name to the family the file really
            // contains. Without this, a QFont built with that name would fall back to some default
            // font.
            QFont::insertSubstitution(QLatin1String(name), families.first());
            loaded << QLatin1String(name);
            // The plain name goes to the first file that loads: Regular if it can, otherwise
            // Medium, then Semibold. contains() compares whole entries, so "GeneralSans-Regular"
            // in the list does not count as "GeneralSans".
            if (!loaded.contains(QStringLiteral("GeneralSans"))) {
                QFont::insertSubstitution(QStringLiteral("GeneralSans"), families.first());
                loaded << QStringLiteral("GeneralSans");
            }
        }
        registeredFamilyList() = loaded;
    });
}

QStringList registeredFamilies() {
    return registeredFamilyList();
}

} // namespace DesignSystemFonts

// The two families take their sizes from different places: generalSans from the role and density,
// system from the default size of the role's text style. Both are multiplied by the same scale, so
// doubling bodySize doubles the size of every role, down to the lower bound in pointSized().
QFont DesignTypography::font(Role role, DesignDensity density) const {
    const double scale = textScale();
    if (family == Family::generalSans) {
        // Must come before the font is used, because the names below mean something to Qt only
        // once the substitutions exist.
        DesignSystemFonts::registerFonts();
        const bool heading = isHeading(role);
        QFont font(heading ? QStringLiteral("GeneralSans-Semibold") : QStringLiteral("GeneralSans-Medium"));
        return pointSized(font, pointSize(role, density) * scale, heading ? QFont::DemiBold : QFont::Medium);
    }
    const DesignTextStyle style = textStyle(role, density);
    QFont::Weight weight = style == DesignTextStyle::headline ? QFont::Bold : QFont::Normal;
    // The role outranks the style: an action whose style is headline comes out DemiBold, not Bold.
    if (role == Role::action || role == Role::sectionTitle) {
        weight = QFont::DemiBold;
    } else if (role == Role::pageTitle) {
        weight = QFont::Bold;
    }
    return pointSized(QFontDatabase::systemFont(QFontDatabase::GeneralFont), defaultPointSize(style) * scale, weight);
}

DesignChartPalette DesignChartPalette::derived(const QColor& primary, const QColor& secondary, const QColor& tertiary) {
    // The values are matched to the fields by position, in the order the struct declares them, so
    // moving a field there would silently swap colours here. With accent, secondary and success
    // passed in, bar gets accent, horizontalBar gets success and stacked gets success, then
    // secondary.
    return {primary,   tertiary,  {tertiary, secondary}, {primary, tertiary},           {primary, secondary},
            tertiary,  secondary, primary,               {primary, secondary, tertiary}};
}

DesignChartPalette DesignChartPalette::ovalyn(ColorScheme scheme) {
    const auto chart = [scheme](const char* name) {
        return designColorAsset(QStringLiteral("OvalynChart") + QLatin1String(name), scheme);
    };
    // After the assignments below, only bar (Pink) and stacked (Mint, Purple) still hold what
    // derived() gave them.
    DesignChartPalette palette = derived(chart("Pink"), chart("Purple"), chart("Mint"));
    palette.horizontalBar = chart("Green");
    palette.comparison = {chart("Indigo"), chart("Mint")};
    palette.trend = {chart("Orange"), chart("Cyan")};
    palette.scatter = chart("Mint");
    palette.neutral = chart("Neutral");
    palette.average = chart("Average");
    // Emptied first, as the loop appends and derived() has already put three colours in.
    palette.categorical.clear();
    for (const char* name : {"Pink", "Purple", "Mint", "Indigo", "Orange", "Cyan", "Green"}) {
        palette.categorical << chart(name);
    }
    return palette;
}

PeloxComponents::ThemeAnimation DesignMotion::animation(DesignMotionRole role) const {
    switch (role) {
    case DesignMotionRole::value: return value;
    case DesignMotionRole::content: return content;
    case DesignMotionRole::feedback: return feedback;
    }
    return content;
}

// Accent, secondary, success and widgetBackground must be set before this runs. It overwrites its
// three results, so a theme with its own values for them sets them afterwards or, like ovalyn(),
// does not call it.
void DesignTheme::deriveOptionalFields() {
    chartPalette = DesignChartPalette::derived(accent, secondary, success);
    accentSoft = withOpacity(accent, 0.55);
    widgetHeroBackground = widgetBackground;
}

QFont DesignTheme::font(DesignTypographyRole role) const {
    // The provider is given the role alone, so neither the density nor the typography changes the
    // fonts it returns.
    return fontProvider ? fontProvider(role) : typography.font(role, density);
}

DesignTheme DesignTheme::fromKitTheme(const PeloxComponents::ResolvedTheme& theme) {
    const ColorScheme scheme = theme.colorScheme();
    DesignTheme design;
    design.colorScheme = scheme;
    design.accent = Brand::accent(scheme);
    design.secondary = Brand::secondary(scheme);
    design.onAccent = Brand::onAccent(scheme);
    design.danger = Brand::danger(scheme);
    design.success = Brand::success(scheme);
    design.warning = Brand::warning(scheme);
    // The platform's semantic colours are the kit theme's.
    design.canvas = theme.color(ColorRole::primaryBackground);
    design.surface = theme.color(ColorRole::secondaryBackground);
    design.text = theme.color(ColorRole::primaryText);
    design.secondaryText = theme.color(ColorRole::secondaryText);
    // Same kit role as secondaryText, so the two are equal in this theme, and a label of secondary
    // tone looks no different when it dims.
    design.tertiaryText = theme.color(ColorRole::secondaryText);
    // A trace of the text colour darkens a light background and lightens a dark one, so one
    // formula serves both schemes.
    design.fill = withOpacity(design.text, 0.08);
    design.inputTint = theme.color(ColorRole::brandPrimary);
    design.artworkSurface = Qt::transparent;
    design.cardBackground = theme.color(ColorRole::surfaceCard);
    design.separator = theme.color(ColorRole::separator);
    design.progressTint = design.accent;
    design.avatarBackground = design.accent;
    design.avatarForeground = design.onAccent;
    design.widgetBackground = design.cardBackground;
    // Placed after the last of the colours it reads, widgetBackground.
    design.deriveOptionalFields();
    design.typography.bodySize = theme.themeFont(FontRole::body).pointSize;
    return design;
}

DesignTheme DesignTheme::ovalyn(ColorScheme scheme) {
    // A name that is not in the bundle's table gives an invalid colour without any warning, so a
    // new name here needs an entry there too.
    const auto asset = [scheme](const char* name) { return designColorAsset(QLatin1String(name), scheme); };
    DesignTheme design;
    design.colorScheme = scheme;
    design.accent = asset("OvalynAccent");
    design.secondary = asset("OvalynText");
    design.onAccent = asset("OvalynOnAccent");
    // Taken through Brand, so the application can replace it; the colours fetched with asset()
    // cannot be replaced that way.
    design.danger = Brand::danger(scheme);
    design.canvas = asset("OvalynCanvas");
    design.surface = asset("OvalynSurface");
    design.fill = asset("OvalynFill");
    design.text = asset("OvalynText");
    design.secondaryText = asset("OvalynSecondaryText");
    design.tertiaryText = asset("OvalynTertiaryText");
    design.inputTint = asset("OvalynInputTint");
    design.controlAppearance = DesignControlAppearance::ovalyn;
    design.artworkSurface = asset("OvalynArtworkSurface");
    design.panelRadius = 60;
    design.controlRadius = 28;
    design.cardBackground = asset("OvalynCanvas");
    design.cardRadius = 36;
    design.progressTint = asset("OvalynProgress");
    design.success = asset("OvalynSuccess");
    design.warning = asset("OvalynAccent");
    design.avatarBackground = asset("OvalynAvatar");
    design.avatarForeground = asset("OvalynAvatarText");
    design.separator = asset("OvalynSeparator");
    design.thumbnailRadius = 12;
    design.typography.family = DesignTypography::Family::generalSans;
    design.secondaryUsesMaterial = false;
    design.chartPalette = DesignChartPalette::ovalyn(scheme);
    design.accentSoft = asset("OvalynAccentSoft");
    design.widgetBackground = asset("OvalynElevatedSurface");
    design.widgetHeroBackground = asset("OvalynHeroSurface");
    design.widgetRadius = 32;
    design.widgetInset = 18;
    return design;
}

DesignTheme designTheme(const QWidget* widget) {
    // Two checks, because the pointer tells whether a value was found and the optional whether it
    // holds a theme. An empty optional therefore leads to the kit theme as well.
    if (const auto* set = SharedInterfaces::findEnvironment<DesignThemeKey>(widget); set != nullptr && *set) {
        return **set;
    }
    return DesignTheme::fromKitTheme(PeloxComponents::resolvedTheme(widget));
}

void installDesignTheme(QWidget* root, const DesignTheme& theme) {
    SharedInterfaces::setEnvironment<DesignThemeKey>(root, theme);
    // The highlight and the font are copies made at this moment, so a changed theme has to be
    // installed again to reach them. The palette is edited, not replaced, to keep the root's other
    // colours.
    QPalette palette = root->palette();
    palette.setColor(QPalette::Highlight, theme.accent);
    root->setPalette(palette);
    root->setFont(theme.font(DesignTypographyRole::body));
}

QColor withOpacity(QColor color, double opacity) {
    // Multiplies the alpha the colour already has: 0.5 with opacity 0.5 gives 0.25, and a fully
    // transparent colour stays transparent.
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

// Alpha is dropped, so the contrast helpers judge a translucent colour as if it were opaque unless
// its alpha is passed separately.
DesignContrast::Rgb toRgb(const QColor& color) {
    const QColor rgb = color.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF()};
}

// White text on #808080 has a ratio of about 3.95. For a minimum of 4.5, four steps take the
// lightness from 0.50 to 0.46, about #767676, where the ratio is about 4.54. If the text is itself
// too dark, the loop still ends at black, and the result then misses the minimum.
QColor darkenedBehind(const QColor& fill, const QColor& text, double minimumRatio) {
    const auto reads = [&](const QColor& candidate) {
        return DesignContrast::contrastRatio(toRgb(text), toRgb(candidate)) >= minimumRatio;
    };
    if (reads(fill))
        return fill;
    QColor candidate = fill.toHsl();
    // Lightness down in steps of a hundredth.
    while (!reads(candidate) && candidate.lightnessF() > 0) {
        // The lower bound keeps the last step from going below zero, which setHslF does not
        // accept. A grey has hue -1, which it does accept, so greys stay grey.
        candidate.setHslF(candidate.hslHueF(), candidate.hslSaturationF(),
                          std::max(0.0f, candidate.lightnessF() - 0.01f), candidate.alphaF());
    }
    return candidate.toRgb();
}

QColor distinguishableFill(const QColor& fill, const QColor& surface, const QColor& ink) {
    const double opacity = DesignContrast::distinguishableFillOpacity(toRgb(fill), fill.alphaF(), toRgb(surface));
    // Tested again because no opacity may be enough: a fill of the surface's own colour never
    // stands apart from it.
    if (DesignContrast::fillStandsApart(toRgb(fill), opacity, toRgb(surface))) {
        QColor result = fill;
        result.setAlphaF(static_cast<float>(opacity));
        return result;
    }
    QColor result = ink;
    // Starts from 0 and not from the ink's own alpha, so the ink is as faint as the contrast
    // allows.
    result.setAlphaF(static_cast<float>(DesignContrast::distinguishableFillOpacity(toRgb(ink), 0, toRgb(surface))));
    return result;
}

double relativeLuminance(const QColor& color) {
    return DesignContrast::relativeLuminance(toRgb(color));
}

QColor readableForeground(const QColor& fill) {
    return DesignContrast::readableForeground(toRgb(fill)) == DesignContrast::Foreground::black ? QColor(Qt::black)
                                                                                                  : QColor(Qt::white);
}

// Nothing of the preferred colour is kept when it fails: the replacement depends on the background
// alone.
QColor readableColor(const QColor& preferred, const QColor& background) {
    if (DesignContrast::foreground(toRgb(preferred), toRgb(background)) == DesignContrast::Foreground::preferred) {
        return preferred;
    }
    return readableForeground(background);
}

} // namespace PeloxDesignSystem
