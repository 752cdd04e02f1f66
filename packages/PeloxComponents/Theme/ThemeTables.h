// The one table of the theme contract. Every group interface, its value
// records, the value-backed implementations, the role enumerations of the
// resolved theme and the default typography token sheet are generated from
// these lists (ThemeGroups.h, ThemeGroupValues.h, ResolvedTheme.h,
// DesignTokens/TokenTypography.h), so a requirement is named, typed, ordered
// and defaulted in exactly one place. The order of each list is the order of
// the interface's requirements and is part of the contract.
//
// Entry kinds:
//   VALUE(Type, name)               a requirement every implementation supplies
//   DEFAULT_VALUE(Type, name, expr) a requirement with a default; `expr` is
//                                   evaluated inside the interface, so it reads
//                                   other requirements through the same value
//                                   (an implementation that replaces `small`
//                                   also changes the default `subtle`)
// The colour and typography lists use kinds of their own, described there.
#pragma once

// ThemeColors: 57 requirements (55 colours, the chart palette and the custom
// lookup, which is declared by hand after the list).
//   COLOR(name)                  no default
//   DEFAULT_COLOR(name, expr)    derived from other requirements or the platform
//   COLOR_LIST(name)             the chart palette
#define PELOX_THEME_COLORS(COLOR, DEFAULT_COLOR, COLOR_LIST)                                   \
    COLOR(primaryBackground)                                                                  \
    COLOR(secondaryBackground)                                                                \
    COLOR(tertiaryBackground)                                                                 \
    DEFAULT_COLOR(groupedBackground, SystemColors::windowBackground())                        \
    DEFAULT_COLOR(secondaryGroupedBackground, SystemColors::controlBackground())              \
    DEFAULT_COLOR(tertiaryGroupedBackground, SystemColors::textBackground())                  \
    COLOR(primaryText)                                                                        \
    COLOR(secondaryText)                                                                      \
    COLOR(tertiaryText)                                                                       \
    DEFAULT_COLOR(quaternaryText, SystemColors::quaternaryLabel())                            \
    DEFAULT_COLOR(placeholderText, SystemColors::placeholderText())                           \
    COLOR(brandPrimary)                                                                       \
    COLOR(brandSecondary)                                                                     \
    COLOR(brandAccent)                                                                        \
    DEFAULT_COLOR(onBrandPrimary, ThemeColor::white())                                        \
    DEFAULT_COLOR(onBrandSecondary, ThemeColor::white())                                      \
    DEFAULT_COLOR(onBrandAccent, ThemeColor::white())                                         \
    COLOR(success)                                                                            \
    COLOR(error)                                                                              \
    COLOR(warning)                                                                            \
    COLOR(info)                                                                               \
    COLOR(buttonPrimary)                                                                      \
    DEFAULT_COLOR(onButtonPrimary, ThemeColor::white())                                       \
    COLOR(buttonSecondary)                                                                    \
    COLOR(inputBackground)                                                                    \
    COLOR(inputBorder)                                                                        \
    COLOR(separator)                                                                          \
    DEFAULT_COLOR(opaqueSeparator, SystemColors::separator())                                 \
    DEFAULT_COLOR(link, SystemColors::link())                                                 \
    COLOR_LIST(chartPalette)                                                                  \
    DEFAULT_COLOR(chartGridline, separator().opacity(0.7))                                    \
    DEFAULT_COLOR(chartAxisLabel, secondaryText())                                            \
    DEFAULT_COLOR(chartTooltipBackground, secondaryBackground())                              \
    DEFAULT_COLOR(chartCriticalThreshold, error())                                            \
    DEFAULT_COLOR(chartTargetLine, success())                                                 \
    DEFAULT_COLOR(brandInk, brandPrimary())                                                   \
    DEFAULT_COLOR(accentSlate, info())                                                        \
    DEFAULT_COLOR(accentOlive, success())                                                     \
    DEFAULT_COLOR(accentAmber, warning())                                                     \
    DEFAULT_COLOR(accentTerracotta, error())                                                  \
    DEFAULT_COLOR(tertiaryDeep, brandSecondary())                                             \
    DEFAULT_COLOR(successDeep, success())                                                     \
    DEFAULT_COLOR(surfacePaper, primaryBackground())                                          \
    DEFAULT_COLOR(surfaceCard, secondaryBackground())                                         \
    DEFAULT_COLOR(surfaceShade, tertiaryBackground())                                         \
    DEFAULT_COLOR(surfaceAccent, secondaryBackground())                                       \
    DEFAULT_COLOR(surfaceSlate, secondaryBackground())                                        \
    DEFAULT_COLOR(surfaceOlive, secondaryBackground())                                        \
    DEFAULT_COLOR(surfaceSuccess, secondaryBackground())                                      \
    DEFAULT_COLOR(surfaceWarning, secondaryBackground())                                      \
    DEFAULT_COLOR(surfaceDanger, secondaryBackground())                                       \
    DEFAULT_COLOR(sidebarBackground, surfaceShade())                                          \
    DEFAULT_COLOR(windowChromeBackground, surfacePaper())                                     \
    DEFAULT_COLOR(buttonTertiary, brandSecondary())                                           \
    DEFAULT_COLOR(inputBorderFocus, brandPrimary())                                           \
    DEFAULT_COLOR(divider, separator())

// ThemeTypography: 84 requirements (83 fonts, then the chart fonts, declared
// by hand after the list).
//   TEXT_STYLE(name, style, weight)      0-11: no default; `style` and `weight`
//                                        are the default token sheet's entry
//   SIDEBAR(name, size, weight, style)   12-28: the sidebar roles
//   PROFILE(name, size, weight, style)   29-61: the profile-screen roles
//        both default to the system font at `size` and `weight`; `style` is the
//        default token sheet's style (and its relativeTo)
//   COMPONENT(name, size, weight, design) 62-82: component fonts, system font
//        at `size`, `weight` and `design`
// The first 29 fonts are the typography roles; the first 62 are the entries
// of a typography token sheet, in the same order.
#define PELOX_THEME_TYPOGRAPHY(TEXT_STYLE, SIDEBAR, PROFILE, COMPONENT)                       \
    TEXT_STYLE(largeTitle, "largeTitle", regular)                                             \
    TEXT_STYLE(title1, "title", regular)                                                      \
    TEXT_STYLE(title2, "title2", regular)                                                     \
    TEXT_STYLE(title3, "title3", regular)                                                     \
    TEXT_STYLE(headline, "headline", semibold)                                                \
    TEXT_STYLE(body, "body", regular)                                                         \
    TEXT_STYLE(bodyEmphasized, "body", semibold)                                              \
    TEXT_STYLE(callout, "callout", regular)                                                   \
    TEXT_STYLE(subheadline, "subheadline", regular)                                           \
    TEXT_STYLE(footnote, "footnote", regular)                                                 \
    TEXT_STYLE(caption, "caption", regular)                                                   \
    TEXT_STYLE(caption2, "caption2", regular)                                                 \
    SIDEBAR(sidebarBrandTitle, 16, regular, "title3")                                         \
    SIDEBAR(sidebarBrandGlyph, 12, regular, "title3")                                         \
    SIDEBAR(sidebarVersionLabel, 10, regular, "caption2")                                     \
    SIDEBAR(sidebarSectionLabel, 10, medium, "caption2")                                      \
    SIDEBAR(sidebarSubsectionLabel, 10, medium, "caption2")                                   \
    SIDEBAR(sidebarPrimaryItem, 12.5, regular, "subheadline")                                 \
    SIDEBAR(sidebarPrimaryItemSelected, 12.5, medium, "subheadline")                          \
    SIDEBAR(sidebarNestedItem, 12, regular, "footnote")                                       \
    SIDEBAR(sidebarNestedItemSelected, 12, medium, "footnote")                                \
    SIDEBAR(sidebarActionItem, 12, medium, "footnote")                                        \
    SIDEBAR(sidebarCount, 10, regular, "caption2")                                            \
    SIDEBAR(sidebarStatusTitle, 12, semibold, "footnote")                                     \
    SIDEBAR(sidebarStatusBody, 10, regular, "caption2")                                       \
    SIDEBAR(sidebarStatusAction, 10, semibold, "caption2")                                    \
    SIDEBAR(sidebarIdentityName, 12, medium, "footnote")                                      \
    SIDEBAR(sidebarIdentityMeta, 11, regular, "caption")                                      \
    SIDEBAR(sidebarAvatarInitial, 11, semibold, "caption")                                    \
    PROFILE(studentProfileMicroLabel, 8.5, heavy, "caption2")                                 \
    PROFILE(studentProfileTileKey, 9, bold, "caption2")                                       \
    PROFILE(studentProfileMetaKey, 9.5, bold, "caption2")                                     \
    PROFILE(studentProfileEyebrow, 10, bold, "caption2")                                      \
    PROFILE(studentProfileCaption, 10.5, bold, "caption2")                                    \
    PROFILE(studentProfileCaptionRegular, 10.5, regular, "caption2")                          \
    PROFILE(studentProfileMono, 11, regular, "caption")                                       \
    PROFILE(studentProfileMonoStrong, 11, bold, "caption")                                    \
    PROFILE(studentProfileFootnote, 11.5, regular, "caption")                                 \
    PROFILE(studentProfileFootnoteStrong, 11.5, semibold, "caption")                          \
    PROFILE(studentProfileBadgeLabel, 12, semibold, "footnote")                               \
    PROFILE(studentProfileMetaLabel, 12, regular, "footnote")                                 \
    PROFILE(studentProfileBody, 12.5, regular, "footnote")                                    \
    PROFILE(studentProfileBodyEmphasized, 12.5, semibold, "footnote")                         \
    PROFILE(studentProfileBodyLarge, 13, regular, "subheadline")                              \
    PROFILE(studentProfileProse, 13.5, regular, "subheadline")                                \
    PROFILE(studentProfileProseEmphasized, 13.5, bold, "subheadline")                         \
    PROFILE(studentProfileRowTitle, 14, semibold, "subheadline")                              \
    PROFILE(studentProfileRowTitleStrong, 14, bold, "subheadline")                            \
    PROFILE(studentProfileRowTitleLarge, 14.5, semibold, "body")                              \
    PROFILE(studentProfileUnitTitle, 14.5, bold, "body")                                      \
    PROFILE(studentProfileValue, 15, bold, "body")                                            \
    PROFILE(studentProfileCardTitle, 15, bold, "body")                                        \
    PROFILE(studentProfileEmptyTitle, 15.5, bold, "body")                                     \
    PROFILE(studentProfileValueLarge, 16, heavy, "callout")                                   \
    PROFILE(studentProfileSectionTitle, 17, bold, "title3")                                   \
    PROFILE(studentProfileTileValue, 22, heavy, "title2")                                     \
    PROFILE(studentProfileName, 23, heavy, "title2")                                          \
    PROFILE(studentProfilePlanTitle, 25, heavy, "title")                                      \
    PROFILE(studentProfileHeroTitle, 27, heavy, "title")                                      \
    PROFILE(studentProfileEstimateValue, 28, heavy, "title")                                  \
    PROFILE(studentProfileMovementValue, 32, heavy, "largeTitle")                             \
    PROFILE(studentProfileScaleValue, 42, heavy, "largeTitle")                                \
    COMPONENT(statDisplayLarge, 40, bold, rounded)                                            \
    COMPONENT(statDisplayMedium, 28, bold, rounded)                                           \
    COMPONENT(statDisplaySmall, 22, bold, rounded)                                            \
    COMPONENT(screenTitle, 19, bold, standard)                                                \
    COMPONENT(cardTitle, 15, bold, standard)                                                  \
    COMPONENT(sectionTitle, 16, semibold, standard)                                           \
    COMPONENT(chipLabel, 11, semibold, standard)                                              \
    COMPONENT(chipLabelRegular, 11, regular, standard)                                        \
    COMPONENT(breadcrumb, 11, medium, standard)                                               \
    COMPONENT(bodySmall, 12, regular, standard)                                               \
    COMPONENT(bodySmallEmphasized, 12, semibold, standard)                                    \
    COMPONENT(metadata, 10, regular, standard)                                                \
    COMPONENT(metadataEmphasized, 10, semibold, standard)                                     \
    COMPONENT(microChip, 8, semibold, standard)                                               \
    COMPONENT(microLabel, 9, semibold, standard)                                              \
    COMPONENT(bodyMedium, 14, regular, standard)                                              \
    COMPONENT(bodyMediumEmphasized, 14, semibold, standard)                                   \
    COMPONENT(pageTitle, 18, bold, standard)                                                  \
    COMPONENT(statValueLarge, 38, bold, standard)                                             \
    COMPONENT(statValueMedium, 24, bold, standard)                                            \
    COMPONENT(statValueSmall, 22, bold, standard)

// ThemeChartTypography: 4 fonts.
#define PELOX_THEME_CHART_TYPOGRAPHY(VALUE, DEFAULT_VALUE)                                     \
    VALUE(ThemeFont, title)                                                                   \
    VALUE(ThemeFont, axisLabel)                                                               \
    VALUE(ThemeFont, tooltipText)                                                             \
    VALUE(ThemeFont, legendLabel)

// ThemeLayout: 15 requirements.
#define PELOX_THEME_LAYOUT(VALUE, DEFAULT_VALUE)                                               \
    VALUE(double, spacingXS)                                                                  \
    VALUE(double, spacingSmall)                                                               \
    VALUE(double, spacingMedium)                                                              \
    VALUE(double, spacingLarge)                                                               \
    VALUE(double, spacingXL)                                                                  \
    VALUE(double, spacingXXL)                                                                 \
    DEFAULT_VALUE(double, spacingNone, 0)                                                     \
    DEFAULT_VALUE(double, spacingHairline, 1)                                                 \
    DEFAULT_VALUE(double, spacingTight, 2)                                                    \
    DEFAULT_VALUE(double, spacing3XL, 32)                                                     \
    DEFAULT_VALUE(double, spacingHuge, 40)                                                    \
    DEFAULT_VALUE(double, spacingJumbo, 48)                                                   \
    VALUE(EdgeInsets, containerPadding)                                                       \
    VALUE(EdgeInsets, cardPadding)                                                            \
    VALUE(EdgeInsets, buttonPadding)

// ThemeButtonSizes: 4 requirements.
#define PELOX_THEME_BUTTON_SIZES(VALUE, DEFAULT_VALUE)                                         \
    VALUE(QSizeF, primaryButtonSize)                                                          \
    VALUE(QSizeF, moodButtonSize)                                                             \
    VALUE(double, smallButtonHeight)                                                          \
    VALUE(double, buttonCornerRadius)

// ThemeCorners: 4 radii.
#define PELOX_THEME_CORNERS(VALUE, DEFAULT_VALUE)                                              \
    VALUE(double, small)                                                                      \
    VALUE(double, medium)                                                                     \
    VALUE(double, large)                                                                      \
    VALUE(double, extraLarge)

// ThemeShadows: 4 shadows; `subtle` defaults to `small` at half size.
#define PELOX_THEME_SHADOWS(VALUE, DEFAULT_VALUE)                                              \
    DEFAULT_VALUE(ThemeShadow, subtle, small().scaled(0.5))                                   \
    VALUE(ThemeShadow, small)                                                                 \
    VALUE(ThemeShadow, medium)                                                                \
    VALUE(ThemeShadow, large)

// ThemeAnimations: 9 requirements. Implementations derive the six curves
// from the durations (ease-in-out) and their springs (blend duration 0).
#define PELOX_THEME_ANIMATIONS(VALUE, DEFAULT_VALUE)                                           \
    VALUE(double, fastDuration)                                                               \
    VALUE(double, mediumDuration)                                                             \
    VALUE(double, slowDuration)                                                               \
    VALUE(ThemeAnimation, fast)                                                               \
    VALUE(ThemeAnimation, medium)                                                             \
    VALUE(ThemeAnimation, slow)                                                               \
    VALUE(ThemeAnimation, spring)                                                             \
    VALUE(ThemeAnimation, springBouncy)                                                       \
    VALUE(ThemeAnimation, springSnappy)

// ThemeIconography: 12 requirements.
#define PELOX_THEME_ICONOGRAPHY(VALUE, DEFAULT_VALUE)                                          \
    VALUE(double, hero)                                                                       \
    VALUE(double, large)                                                                      \
    VALUE(double, medium)                                                                     \
    VALUE(double, sectionHeader)                                                              \
    VALUE(double, body)                                                                       \
    VALUE(double, small)                                                                      \
    VALUE(double, caption)                                                                    \
    DEFAULT_VALUE(double, micro, 12)                                                          \
    VALUE(FontWeight, defaultWeight)                                                          \
    VALUE(SymbolRenderingMode, defaultRenderingMode)                                          \
    VALUE(ImageScale, defaultScale)                                                           \
    VALUE(SymbolVariants, defaultVariant)

// ThemeStates: 6 requirements.
#define PELOX_THEME_STATES(VALUE, DEFAULT_VALUE)                                               \
    VALUE(double, hoverOpacity)                                                               \
    VALUE(double, pressedOpacity)                                                             \
    VALUE(double, disabledOpacity)                                                            \
    VALUE(double, tapScale)                                                                   \
    VALUE(ThemeColor, focusRingColor)                                                         \
    VALUE(double, focusRingWidth)

// ThemeCharts: 13 lengths.
#define PELOX_THEME_CHARTS(VALUE, DEFAULT_VALUE)                                               \
    VALUE(double, axisLineWidth)                                                              \
    VALUE(double, gridLineWidth)                                                              \
    VALUE(double, seriesLineWidth)                                                            \
    VALUE(double, referenceLineWidth)                                                         \
    VALUE(double, markerSize)                                                                 \
    VALUE(double, minorMarkerSize)                                                            \
    VALUE(double, markerStrokeWidth)                                                          \
    VALUE(double, annotationPadding)                                                          \
    VALUE(double, legendSpacing)                                                              \
    VALUE(double, cellMinHeight)                                                              \
    VALUE(double, compactCellMinHeight)                                                       \
    VALUE(double, extendedPanelMaxHeight)                                                     \
    VALUE(double, gridDashLength)

// ThemeCardGradient: 6 requirements.
#define PELOX_THEME_CARD_GRADIENT(VALUE, DEFAULT_VALUE)                                        \
    VALUE(double, subtleIntensity)                                                            \
    VALUE(double, vividIntensity)                                                             \
    VALUE(double, period)                                                                     \
    VALUE(bool, respectsReduceMotion)                                                         \
    VALUE(std::optional<ThemeColor>, primaryColor)                                            \
    VALUE(std::optional<ThemeColor>, secondaryColor)

// ThemeCards: 14 requirements.
#define PELOX_THEME_CARDS(VALUE, DEFAULT_VALUE)                                                \
    VALUE(double, contentPadding)                                                             \
    VALUE(double, contentPaddingRoomy)                                                        \
    VALUE(double, contentPaddingDense)                                                        \
    VALUE(double, stack)                                                                      \
    VALUE(double, stackTight)                                                                 \
    VALUE(double, gutter)                                                                     \
    VALUE(double, gridPadding)                                                                \
    VALUE(double, cornerRadius)                                                               \
    VALUE(double, edgeWidth)                                                                  \
    VALUE(double, edgeWidthHover)                                                             \
    VALUE(ThemeColor, edgeColor)                                                              \
    VALUE(ThemeShadow, keyShadow)                                                             \
    VALUE(ThemeShadow, ambientShadow)                                                         \
    DEFAULT_VALUE(CardGradientPointer, gradient, defaultCardGradient())

// ThemeMacOSColors: 25 colour requirements (the family lookup is declared by
// hand after the list).
#define PELOX_THEME_MACOS_COLORS(VALUE, DEFAULT_VALUE)                                         \
    VALUE(ThemeColor, windowBackground)                                                       \
    VALUE(ThemeColor, underPageBackground)                                                    \
    VALUE(ThemeColor, controlBackground)                                                      \
    VALUE(ThemeColor, textBackground)                                                         \
    VALUE(ThemeColor, selectedTextBackground)                                                 \
    VALUE(ThemeColor, selectedContentBackground)                                              \
    VALUE(ThemeColor, unemphasizedSelectedContentBackground)                                  \
    VALUE(ThemeColor, unemphasizedSelectedTextBackground)                                     \
    VALUE(ThemeColor, unemphasizedSelectedText)                                               \
    VALUE(QList<ThemeColor>, alternatingContentBackgrounds)                                   \
    VALUE(ThemeColor, control)                                                                \
    VALUE(ThemeColor, controlText)                                                            \
    VALUE(ThemeColor, selectedControl)                                                        \
    VALUE(ThemeColor, selectedControlText)                                                    \
    VALUE(ThemeColor, disabledControlText)                                                    \
    VALUE(ThemeColor, alternateSelectedControlText)                                           \
    VALUE(ThemeColor, selectedMenuItemText)                                                   \
    VALUE(ThemeColor, controlAccent)                                                          \
    VALUE(ThemeColor, findHighlight)                                                          \
    VALUE(ThemeColor, highlight)                                                              \
    VALUE(ThemeColor, keyboardFocusIndicator)                                                 \
    VALUE(ThemeColor, shadow)                                                                 \
    VALUE(ThemeColor, grid)                                                                   \
    VALUE(ThemeColor, headerText)                                                             \
    VALUE(ThemeColor, windowFrameText)

// ThemeMacOSLayout: 12 requirements.
#define PELOX_THEME_MACOS_LAYOUT(VALUE, DEFAULT_VALUE)                                         \
    VALUE(double, sidebarWidth)                                                               \
    VALUE(double, sidebarMinWidth)                                                            \
    VALUE(double, sidebarMaxWidth)                                                            \
    VALUE(double, sidebarRowHeight)                                                           \
    VALUE(double, sidebarIconSize)                                                            \
    VALUE(double, toolbarHeight)                                                              \
    VALUE(double, toolbarItemSpacing)                                                         \
    VALUE(double, tableRowHeight)                                                             \
    VALUE(double, tableHeaderHeight)                                                          \
    VALUE(EdgeInsets, tableCellPadding)                                                       \
    VALUE(double, outlineIndentation)                                                         \
    VALUE(EdgeInsets, contentPadding)

// ThemeMacOSWindow: 7 requirements.
#define PELOX_THEME_MACOS_WINDOW(VALUE, DEFAULT_VALUE)                                         \
    VALUE(double, minWidth)                                                                   \
    VALUE(double, minHeight)                                                                  \
    VALUE(double, defaultWidth)                                                               \
    VALUE(double, defaultHeight)                                                              \
    VALUE(std::optional<double>, maxWidth)                                                    \
    VALUE(std::optional<double>, maxHeight)                                                   \
    VALUE(double, cornerRadius)

// ThemeMacOSDynamicFonts: 12 fonts.
#define PELOX_THEME_MACOS_DYNAMIC_FONTS(VALUE, DEFAULT_VALUE)                                  \
    VALUE(ThemeFont, controlContent)                                                          \
    VALUE(ThemeFont, label)                                                                   \
    VALUE(ThemeFont, menu)                                                                    \
    VALUE(ThemeFont, menuBar)                                                                 \
    VALUE(ThemeFont, message)                                                                 \
    VALUE(ThemeFont, palette)                                                                 \
    VALUE(ThemeFont, titleBar)                                                                \
    VALUE(ThemeFont, toolTips)                                                                \
    VALUE(ThemeFont, userDocument)                                                            \
    VALUE(ThemeFont, userFixedPitchDocument)                                                  \
    VALUE(ThemeFont, boldSystem)                                                              \
    VALUE(ThemeFont, system)

// ThemeMacOSExtras: 4 groups.
#define PELOX_THEME_MACOS_EXTRAS(VALUE, DEFAULT_VALUE)                                         \
    VALUE(MacOSColorsPointer, colors)                                                         \
    VALUE(MacOSLayoutPointer, layout)                                                         \
    VALUE(MacOSWindowPointer, window)                                                         \
    VALUE(MacOSDynamicFontsPointer, dynamicFontVariants)
