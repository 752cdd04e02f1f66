// A token theme's desktop extras, answered from the "macOS" block of its file
// (or from nothing): 24 desktop colours, the alternating row colours and the
// named colour families; sidebar, toolbar and table metrics; window sizing;
// the fonts of the twelve system font roles.
//
// Where the block gives a value, that value is used; where it doesn't, the
// platform's own colour or font, or a fixed default: sidebar 240 (180–320),
// row 26, icon 16; toolbar 38, spacing 8; table rows 24, header 28, cell
// padding 4/8/4/8, indentation 16; content padding 20; window 600 × 400
// minimum, 1000 × 700 default, no maximum, corner radius 10. The general
// colour tokens are kept beside the block but never stand in for a missing
// desktop colour.
//
// registerBundledFonts() registers the TrueType files at the top of a bundle
// with the application's font database, once per bundle for the process.
#pragma once

#include "PeloxComponents/DesignTokens/ResourceBundle.h"
#include "PeloxComponents/DesignTokens/TokenColors.h"
#include "PeloxComponents/MacOSDesignTokens/MacOSTokenExtensions.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include "SharedInterfaces/ConsoleLines.h"

#include <optional>

namespace PeloxComponents {

class ResolvedMacOSExtras final : public ThemeMacOSExtras {
public:
    ResolvedMacOSExtras(const std::optional<MacOSTokenExtensions>& macOS, TokenColors iosColors);

    MacOSColorsPointer colors() const override { return m_colors; }
    MacOSLayoutPointer layout() const override { return m_layout; }
    MacOSWindowPointer window() const override { return m_window; }
    MacOSDynamicFontsPointer dynamicFontVariants() const override { return m_fonts; }

private:
    MacOSColorsPointer m_colors;
    MacOSLayoutPointer m_layout;
    MacOSWindowPointer m_window;
    MacOSDynamicFontsPointer m_fonts;
};

// The font of a system font role: the entry's size in its family (the system
// font for an absent, "system" or ".AppleSystemUIFont" family) and weight;
// the fallback when there is no entry or it has no size.
ThemeFont dynamicFont(const std::optional<TokenTypographyEntry>& entry, const ThemeFont& fallback);

// Registers the bundle's top-level ".ttf" files once per bundle; a file the
// font database refuses costs one line on `console`.
void registerBundledFonts(const ResourceBundle& bundle,
                          const SharedInterfaces::ConsoleLines& console = SharedInterfaces::standardOutputLines());

} // namespace PeloxComponents
