/*
 * Turns a decoded token file into a theme made of ready value groups. Each group starts from the
 * file's block or a default; for button sizes, corners, shadows and animations the file's macOS
 * block is then laid over it field by field, and the result is frozen in a shared const object.
 * The constructor builds the groups in dependency order, since cards borrow from colours and
 * shadows. The theme also keeps its colour and typography tokens, from which applyingAppearance
 * makes a variant with another font scale or contrast.
 */
#include "PeloxComponents/DesignTokens/TokenBasedTheme.h"

#include "PeloxComponents/ComponentRegistry/HexColor.h"
#include "PeloxComponents/DesignTokens/TokenBasedTypography.h"
#include "PeloxComponents/DesignTokens/TokenColorResolution.h"
#include "PeloxComponents/MacOSDesignTokens/ResolvedMacOSExtras.h"
#include "PeloxComponents/Theme/BasicTheme.h"
#include "PeloxComponents/Theme/ThemeGroupValues.h"
#include "PeloxComponents/Theme/ThemePlatformTypographyBridge.h"

namespace PeloxComponents {

namespace {

EdgeInsets insets(const TokenEdgeInsets& value) {
    return {value.top, value.leading, value.bottom, value.trailing};
}

// The colour text is parsed here, so overrides of an entry must be applied before this conversion.
ThemeShadow shadow(const TokenShadowEntry& entry) {
    return {tokenShadowColor(entry.color), entry.radius, QPointF(entry.offsetX, entry.offsetY)};
}

// Merges field by field: a missing change, or a missing field in it, leaves the entry's value. An
// entry with radius 4 and offsetY 2, changed by radius 8 alone, ends with radius 8 and offsetY 2.
// The colour is replaced as text and not judged here.
void applyOverride(TokenShadowEntry& entry, const std::optional<MacOSTokenShadowEntryOverride>& change) {
    if (!change) {
        return;
    }
    entry.color = change->color.value_or(entry.color);
    entry.radius = change->radius.value_or(entry.radius);
    entry.offsetX = change->offsetX.value_or(entry.offsetX);
    entry.offsetY = change->offsetY.value_or(entry.offsetY);
}

// Width and height are replaced independently, so a change may give just one: 200 x 50 with height
// 44 becomes 200 x 44.
void applyOverride(TokenSize& size, const std::optional<MacOSTokenSizeOverride>& change) {
    if (!change) {
        return;
    }
    size.width = change->width.value_or(size.width);
    size.height = change->height.value_or(size.height);
}

LayoutPointer makeLayout(const TokenLayout& tokens) {
    ThemeLayoutValues values;
    values.spacingXS = tokens.spacingXS;
    values.spacingSmall = tokens.spacingSmall;
    values.spacingMedium = tokens.spacingMedium;
    values.spacingLarge = tokens.spacingLarge;
    values.spacingXL = tokens.spacingXL;
    values.spacingXXL = tokens.spacingXXL;
    // The remaining spacings are optional in the file, and each falls back by itself to the number
    // given here. A written 0 counts as present and is kept, so spacingTight 0 stays 0 and does
    // not become 2.
    values.spacingNone = tokens.spacingNone.value_or(0);
    values.spacingHairline = tokens.spacingHairline.value_or(1);
    values.spacingTight = tokens.spacingTight.value_or(2);
    values.spacing3XL = tokens.spacing3XL.value_or(32);
    values.spacingHuge = tokens.spacingHuge.value_or(40);
    values.spacingJumbo = tokens.spacingJumbo.value_or(48);
    values.containerPadding = insets(tokens.containerPadding);
    values.cardPadding = insets(tokens.cardPadding);
    values.buttonPadding = insets(tokens.buttonPadding);
    return std::make_shared<const ValueThemeLayout>(values);
}

// The base is the file's whole block or the whole built-in one, and the macOS changes go on top of
// either. A file with only a macOS block therefore still changes the built-in sizes.
ButtonSizesPointer makeButtonSizes(const DesignTokenFile& file) {
    TokenButtonSizes sizes = file.buttonSizes.value_or(TokenButtonSizes::builtInDefault());
    if (file.macOS && file.macOS->buttonSizes) {
        const auto& change = *file.macOS->buttonSizes;
        applyOverride(sizes.primaryButtonSize, change.primaryButtonSize);
        applyOverride(sizes.moodButtonSize, change.moodButtonSize);
        sizes.smallButtonHeight = change.smallButtonHeight.value_or(sizes.smallButtonHeight);
        sizes.buttonCornerRadius = change.buttonCornerRadius.value_or(sizes.buttonCornerRadius);
    }
    return std::make_shared<const ValueThemeButtonSizes>(
        ThemeButtonSizesValues{QSizeF(sizes.primaryButtonSize.width, sizes.primaryButtonSize.height),
                               QSizeF(sizes.moodButtonSize.width, sizes.moodButtonSize.height),
                               sizes.smallButtonHeight, sizes.buttonCornerRadius});
}

// Same layering as the button sizes: base block, then each macOS radius that is present. A radius
// of 0 is a real value and gives square corners.
CornersPointer makeCorners(const DesignTokenFile& file) {
    TokenCorners corners = file.corners.value_or(TokenCorners::builtInDefault());
    if (file.macOS && file.macOS->corners) {
        const auto& change = *file.macOS->corners;
        corners.small = change.small.value_or(corners.small);
        corners.medium = change.medium.value_or(corners.medium);
        corners.large = change.large.value_or(corners.large);
        corners.extraLarge = change.extraLarge.value_or(corners.extraLarge);
    }
    return std::make_shared<const ValueThemeCorners>(
        ThemeCornersValues{corners.small, corners.medium, corners.large, corners.extraLarge});
}

ShadowsPointer makeShadows(const DesignTokenFile& file) {
    TokenShadows shadows = file.shadows.value_or(TokenShadows::builtInDefault());
    if (file.macOS && file.macOS->shadows) {
        // The overrides work on the token entries, while colours are still text, and so come
        // before the calls of shadow() below.
        applyOverride(shadows.small, file.macOS->shadows->small);
        applyOverride(shadows.medium, file.macOS->shadows->medium);
        applyOverride(shadows.large, file.macOS->shadows->large);
    }
    ThemeShadowsValues values;
    // The subtle shadow is optional and takes no macOS change here; without one, the value keeps
    // what ThemeShadowsValues starts with.
    if (shadows.subtle) {
        values.subtle = shadow(*shadows.subtle);
    }
    values.small = shadow(shadows.small);
    values.medium = shadow(shadows.medium);
    values.large = shadow(shadows.large);
    return std::make_shared<const ValueThemeShadows>(values);
}

// Durations and spring numbers are overridden one by one, so a macOS block may change
// springDamping and leave springResponse as the base has it.
AnimationsPointer makeTokenAnimations(const DesignTokenFile& file) {
    TokenAnimations a = file.animations.value_or(TokenAnimations::builtInDefault());
    if (file.macOS && file.macOS->animations) {
        const auto& change = *file.macOS->animations;
        a.fastDuration = change.fastDuration.value_or(a.fastDuration);
        a.mediumDuration = change.mediumDuration.value_or(a.mediumDuration);
        a.slowDuration = change.slowDuration.value_or(a.slowDuration);
        a.springResponse = change.springResponse.value_or(a.springResponse);
        a.springDamping = change.springDamping.value_or(a.springDamping);
        a.springBouncyResponse = change.springBouncyResponse.value_or(a.springBouncyResponse);
        a.springBouncyDamping = change.springBouncyDamping.value_or(a.springBouncyDamping);
        a.springSnappyResponse = change.springSnappyResponse.value_or(a.springSnappyResponse);
        a.springSnappyDamping = change.springSnappyDamping.value_or(a.springSnappyDamping);
    }
    // Nine arguments passed by position: a swapped pair, such as a response and its damping, would
    // still compile and silently change the motion.
    return makeAnimations(a.fastDuration, a.mediumDuration, a.slowDuration, a.springResponse, a.springDamping,
                          a.springBouncyResponse, a.springBouncyDamping, a.springSnappyResponse, a.springSnappyDamping);
}

// Letter case is ignored, so "Palette" selects palette. Missing and unknown texts both end at
// monochrome; nothing is reported.
SymbolRenderingMode renderingMode(const std::optional<QString>& text) {
    const QString lower = text.value_or(QString()).toLower();
    if (lower == u"hierarchical") {
        return SymbolRenderingMode::hierarchical;
    }
    if (lower == u"palette") {
        return SymbolRenderingMode::palette;
    }
    if (lower == u"multicolor") {
        return SymbolRenderingMode::multicolor;
    }
    return SymbolRenderingMode::monochrome;
}

// Missing or unknown texts give medium, the same result as writing "medium".
ImageScale imageScale(const std::optional<QString>& text) {
    const QString lower = text.value_or(QString()).toLower();
    if (lower == u"small") {
        return ImageScale::small;
    }
    if (lower == u"large") {
        return ImageScale::large;
    }
    return ImageScale::medium;
}

// Matches one whole word, so a combined text such as "circle.fill" matches no branch and gives
// none.
SymbolVariants symbolVariant(const std::optional<QString>& text) {
    const QString lower = text.value_or(QString()).toLower();
    if (lower == u"fill") {
        return SymbolVariants::fill;
    }
    if (lower == u"circle") {
        return SymbolVariants::circle;
    }
    if (lower == u"square") {
        return SymbolVariants::square;
    }
    if (lower == u"rectangle") {
        return SymbolVariants::rectangle;
    }
    if (lower == u"slash") {
        return SymbolVariants::slash;
    }
    return SymbolVariants::none;
}

IconographyPointer makeIconography(const TokenIconography& tokens) {
    ThemeIconographyValues values;
    values.hero = tokens.hero;
    values.large = tokens.large;
    values.medium = tokens.medium;
    values.sectionHeader = tokens.sectionHeader;
    values.body = tokens.body;
    values.small = tokens.small;
    values.caption = tokens.caption;
    values.micro = tokens.micro;
    values.defaultWeight = ThemePlatformTypographyBridge::fontWeight(tokens.defaultWeight.value_or(QString()));
    values.defaultRenderingMode = renderingMode(tokens.defaultRenderingMode);
    values.defaultScale = imageScale(tokens.defaultScale);
    values.defaultVariant = symbolVariant(tokens.defaultVariant);
    return std::make_shared<const ValueThemeIconography>(values);
}

// The focus ring names a colour slot, resolved without generated colours.
ThemeColor focusRingColor(const QString& name, const TokenColors& colors) {
    // Lowercasing makes "brandAccent" and "BRANDACCENT" equal, so the literals below must stay in
    // lower case or they would never match.
    const QString lower = name.toLower();
    // brandPrimary is the starting choice and has no branch of its own: its own name and any
    // unrecognised name both end here.
    const FlexibleColor* slot = &colors.brandPrimary;
    if (lower == u"brandsecondary") {
        slot = &colors.brandSecondary;
    } else if (lower == u"brandaccent") {
        slot = &colors.brandAccent;
    } else if (lower == u"buttonprimary") {
        slot = &colors.buttonPrimary;
    } else if (lower == u"link") {
        slot = &colors.link;
    } else if (lower == u"info") {
        slot = &colors.info;
    }
    if (const auto system = slot->systemColor()) {
        return systemColor(*system);
    }
    // customColor() can be dereferenced because a slot holds either a system colour or a pair, and
    // the system case has already returned.
    return AdaptiveColorCache::shared().color(slot->customColor()->light, slot->customColor()->dark);
}

StatesPointer makeStates(const DesignTokenFile& file) {
    // The built-in states are merged in because the lines below dereference each field unchecked.
    // Every field read here must have a value after the merge, so a new state field needs a
    // built-in value too.
    const TokenStates states = TokenStates::merged(file.states, TokenStates::builtInDefault());
    ThemeStatesValues values;
    values.hoverOpacity = *states.hoverOpacity;
    values.pressedOpacity = *states.pressedOpacity;
    values.disabledOpacity = *states.disabledOpacity;
    values.tapScale = *states.tapScale;
    values.focusRingColor = focusRingColor(*states.focusRingColor, file.colors);
    values.focusRingWidth = *states.focusRingWidth;
    return std::make_shared<const ValueThemeStates>(values);
}

ChartsPointer makeCharts(const std::optional<TokenCharts>& block) {
    // A missing block is treated as a default-constructed one, which lets the fallbacks below
    // serve both cases. A block giving just gridLineWidth 1 keeps, for example, seriesLineWidth 2
    // and markerSize 8.
    const TokenCharts c = block.value_or(TokenCharts{});
    // The values are positional and must follow the member order of ThemeChartsValues; being plain
    // numbers, two in the wrong order would go unnoticed by the compiler.
    return std::make_shared<const ValueThemeCharts>(ThemeChartsValues{
        c.axisLineWidth.value_or(1), c.gridLineWidth.value_or(0.5), c.seriesLineWidth.value_or(2),
        c.referenceLineWidth.value_or(1.5), c.markerSize.value_or(8), c.minorMarkerSize.value_or(5),
        c.markerStrokeWidth.value_or(1), c.annotationPadding.value_or(6), c.legendSpacing.value_or(12),
        c.cellMinHeight.value_or(220), c.compactCellMinHeight.value_or(160), c.extendedPanelMaxHeight.value_or(380),
        c.gridDashLength.value_or(4)});
}

// Missing and unreadable texts both become nullopt, so a caller covers the two cases with a single
// value_or.
std::optional<ThemeColor> readableColor(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    const auto color = colorFromHex(*text);
    return color ? std::optional(ThemeColor(*color)) : std::nullopt;
}

// Takes the separator and shadows already resolved for this theme, so cards without their own
// colours or shadow numbers follow the rest of the theme, macOS shadow changes included.
CardsPointer makeCards(const std::optional<TokenCards>& block, const ThemeColor& separator,
                       const ThemeShadows& shadows) {
    const TokenCards c = block.value_or(TokenCards{});
    const ThemeShadow small = shadows.small();
    const ThemeShadow medium = shadows.medium();
    ThemeCardsValues values;
    values.contentPadding = c.contentPadding.value_or(16);
    values.contentPaddingRoomy = c.contentPaddingRoomy.value_or(20);
    values.contentPaddingDense = c.contentPaddingDense.value_or(12);
    values.stack = c.stack.value_or(8);
    values.stackTight = c.stackTight.value_or(4);
    values.gutter = c.gutter.value_or(14);
    values.gridPadding = c.gridPadding.value_or(20);
    values.cornerRadius = c.cornerRadius.value_or(10);
    values.edgeWidth = c.edgeWidth.value_or(0.5);
    values.edgeWidthHover = c.edgeWidthHover.value_or(1);
    // edgeOpacity matters only when the separator stands in. A readable edgeColor is used as
    // written, with its own alpha, and edgeOpacity is then ignored.
    values.edgeColor = readableColor(c.edgeColor).value_or(separator.opacity(c.edgeOpacity.value_or(0.6)));
    // Colour, radius and y fall back separately to the small shadow, and the ambient shadow does
    // the same with the medium one. The x offset is fixed at 0: a small shadow offset by (2, 3)
    // gives a key shadow at (0, 3).
    values.keyShadow = {readableColor(c.keyShadowColor).value_or(small.color), c.keyShadowRadius.value_or(small.radius),
                        QPointF(0, c.keyShadowY.value_or(small.offset.y()))};
    values.ambientShadow = {readableColor(c.ambientShadowColor).value_or(medium.color),
                            c.ambientShadowRadius.value_or(medium.radius),
                            QPointF(0, c.ambientShadowY.value_or(medium.offset.y()))};
    const TokenCardGradient g = c.gradient.value_or(TokenCardGradient{});
    // Unlike the edge and shadow colours, the two gradient colours get no fallback here; they stay
    // optional, and nullopt is passed on to the gradient's user.
    values.gradient = std::make_shared<const ValueThemeCardGradient>(ThemeCardGradientValues{
        g.subtleIntensity.value_or(0.1), g.vividIntensity.value_or(0.22), g.period.value_or(14),
        g.respectsReduceMotion.value_or(true), readableColor(g.primaryColor), readableColor(g.secondaryColor)});
    return std::make_shared<const ValueThemeCards>(values);
}

} // namespace

// Gives a usable colour for any text: one that cannot be read becomes black at 10% opacity instead
// of an error.
ThemeColor tokenShadowColor(const QString& text) {
    if (const auto color = colorFromHex(text)) {
        return *color;
    }
    return ThemeColor::black().opacity(0.1);
}

// The theme must be owned by a shared_ptr, because applyingAppearance calls shared_from_this,
// which throws std::bad_weak_ptr on an object without such an owner.
std::shared_ptr<const TokenBasedTheme> TokenBasedTheme::make(const DesignTokenFile& file) {
    return std::make_shared<const TokenBasedTheme>(Private{}, file);
}

TokenBasedTheme::TokenBasedTheme(Private, const DesignTokenFile& file)
    : m_name(file.name), m_id(file.id), m_usesGlassEffect(file.usesGlassEffect.value_or(false)),
      m_supportsDynamicType(file.supportsDynamicType.value_or(false)), m_colorTokens(file.colors) {
    // Contrast boost off here and font scale 1.0 below are the base look. They must agree with the
    // initial m_appearance, since applyingAppearance returns this object when the requested values
    // equal the stored ones.
    auto colors = std::make_shared<const TokenBasedColors>(file.colors, file.id, false);
    m_colors = colors;
    m_typographyTokens = file.typography.value_or(TokenTypography::builtInDefault());
    m_typography = std::make_shared<const TokenBasedTypography>(m_typographyTokens, 1.0);
    m_layout = makeLayout(file.layout.value_or(TokenLayout::builtInDefault()));
    m_buttonSizes = makeButtonSizes(file);
    m_corners = makeCorners(file);
    m_shadows = makeShadows(file);
    m_animations = makeTokenAnimations(file);
    m_iconography = makeIconography(file.iconography.value_or(TokenIconography::builtInDefault()));
    // Stored as the file has it, still optional, whereas m_iconography above already has the
    // built-in values filled in.
    m_iconographyTokens = file.iconography;
    m_states = makeStates(file);
    m_charts = makeCharts(file.charts);
    // Must follow the creation of the colours and of m_shadows: makeCards reads both, and
    // dereferencing m_shadows before its assignment would be a null access.
    m_cards = makeCards(file.cards, colors->separator(), *m_shadows);
    m_macOSExtras = std::make_shared<const ResolvedMacOSExtras>(file.macOS, file.colors);
    m_appleTokens = ResolvedAppleTokens::resolve(file);
}

ThemePointer TokenBasedTheme::applyingAppearance(const ThemeAppearance& appearance) const {
    // An exact comparison of both settings; when neither differs, the same object is returned and
    // nothing is rebuilt.
    if (appearance.fontScale == m_appearance.fontScale &&
        appearance.secondaryTextContrastBoost == m_appearance.secondaryTextContrastBoost) {
        return shared_from_this();
    }
    // The copy starts with this theme's groups, and just typography and colours are replaced. The
    // theme itself is not modified, so others holding it see no change.
    auto copy = std::make_shared<TokenBasedTheme>(*this);
    copy->m_appearance = appearance;
    // Rebuilt from the unscaled tokens, so scales do not multiply: applying 1.2 and then 1.5 gives
    // 1.5, not 1.8.
    copy->m_typography = std::make_shared<const TokenBasedTypography>(m_typographyTokens, appearance.fontScale);
    copy->m_colors = std::make_shared<const TokenBasedColors>(m_colorTokens, m_id, appearance.secondaryTextContrastBoost);
    return copy;
}

} // namespace PeloxComponents
