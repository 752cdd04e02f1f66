/*
 * Builds an immutable theme from a definition and an appearance. The constructor works out the
 * adjusted colours and fonts once, and the getters then hand out those shared results. The
 * definition itself stays as it was given, so a theme for another appearance is derived from the
 * original values. The optional groups are chosen on each read, with a default where the
 * definition holds null.
 */
#include "PeloxComponents/Theme/BasicTheme.h"

#include "PeloxComponents/Theme/DefaultThemeGroups.h"

namespace PeloxComponents {

// The Private tag lets make_shared reach the public constructor while outside code cannot name it.
// Each instance is therefore owned by a shared_ptr, which shared_from_this() in
// applyingAppearance() needs.
std::shared_ptr<const BasicTheme> BasicTheme::make(ThemeDefinition definition, ThemeAppearance appearance) {
    return std::make_shared<const BasicTheme>(Private{}, std::move(definition), appearance);
}

BasicTheme::BasicTheme(Private, ThemeDefinition definition, ThemeAppearance appearance)
    : m_definition(std::move(definition)), m_appearance(appearance) {
    ThemeColorValues colors = m_definition.colors;
    if (appearance.secondaryTextContrastBoost) {
        // In lightness, a secondary text of 0.6 against a primary of 0.2 becomes 0.6 - 0.35 * 0.4
        // = 0.46.
        colors.secondaryText = colors.secondaryText.mixed(colors.primaryText, 0.35);
    }
    m_colors = std::make_shared<const ValueThemeColors>(std::move(colors));
    if (appearance.fontScale == 1.0) {
        m_typography = std::make_shared<const ValueThemeTypography>(m_definition.typography);
    } else {
        const ValueThemeTypography designed(m_definition.typography);
        m_typography = std::make_shared<const ValueThemeTypography>(designed.scaledValues(appearance.fontScale));
    }
}

ThemePointer BasicTheme::applyingAppearance(const ThemeAppearance& appearance) const {
    if (appearance == m_appearance) {
        return shared_from_this();
    }
    // Passes the untouched definition, not m_colors or m_typography, which already carry this
    // theme's adjustments.
    return make(m_definition, appearance);
}

ButtonSizesPointer BasicTheme::buttonSizes() const {
    return m_definition.buttonSizes ? m_definition.buttonSizes : defaultButtonSizes();
}

IconographyPointer BasicTheme::iconography() const {
    return m_definition.iconography ? m_definition.iconography : Theme::iconography();
}

ChartsPointer BasicTheme::charts() const {
    return m_definition.charts ? m_definition.charts : Theme::charts();
}

CardsPointer BasicTheme::cards() const {
    return m_definition.cards ? m_definition.cards : Theme::cards();
}

StatesPointer BasicTheme::states() const {
    return m_definition.states ? m_definition.states : Theme::states();
}

AnimationsPointer makeAnimations(double fast, double medium, double slow, double springResponse,
                                 double springDamping, double bouncyResponse, double bouncyDamping,
                                 double snappyResponse, double snappyDamping) {
    // Each duration is stored both as a number and inside its curve, so the two cannot disagree.
    ThemeAnimationsValues values;
    values.fastDuration = fast;
    values.mediumDuration = medium;
    values.slowDuration = slow;
    values.fast = ThemeAnimation::easeInOut(fast);
    values.medium = ThemeAnimation::easeInOut(medium);
    values.slow = ThemeAnimation::easeInOut(slow);
    values.spring = ThemeAnimation::spring(springResponse, springDamping);
    values.springBouncy = ThemeAnimation::spring(bouncyResponse, bouncyDamping);
    values.springSnappy = ThemeAnimation::spring(snappyResponse, snappyDamping);
    return std::make_shared<const ValueThemeAnimations>(values);
}

} // namespace PeloxComponents
