// The desktop theme of a stand-alone desktop token file: the file's colour
// names become the desktop's colours, its brand colours a light/dark pair
// (a "custom" pair always wins over the fallback name, and a text that is no
// hex colour draws clear), its typography entries fonts, its shadow texts
// colours (the desktop's shadow colour when unreadable) and its timings
// ease-in-out and spring animations. It stands apart from the Theme contract
// and the theme manager: nothing registers it. Every answer is computed when
// it is read from the tokens kept by value. Any thread.
#pragma once

#include "PeloxComponents/MacOSDesignTokens/MacOSDesignTokenFile.h"
#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"

#include <QList>

namespace PeloxComponents {

// The desktop colour a name stands for; "alternatingContentBackgroundColors"
// is the first of the alternating row colours.
ThemeColor macOSSystemColor(MacOSSystemColor color);
ThemeColor macOSBrandColor(const MacOSBrandColor& brand);
// The entry's size in its family (the system font for no family, "system" or
// ".AppleSystemUIFont"), or without a size the preferred size of its text
// style (body when it names none), always at the entry's weight.
ThemeFont macOSTokenFont(const MacOSTokenTypographyEntry& entry);
ThemeShadow macOSTokenShadow(const MacOSTokenShadowEntry& entry);

class MacOSTokenBasedTheme {
public:
    explicit MacOSTokenBasedTheme(const MacOSDesignTokenFile& file);

    const QString& name() const { return m_name; }
    const QString& id() const { return m_id; }

    // A colour slot of the file ("windowBackground", "success", …).
    ThemeColor color(MacOSSystemColor MacOSTokenColors::*slot) const { return macOSSystemColor(m_colors.*slot); }
    ThemeColor brandPrimary() const { return macOSBrandColor(m_colors.brandPrimary); }
    ThemeColor brandSecondary() const { return macOSBrandColor(m_colors.brandSecondary); }
    ThemeColor brandAccent() const { return macOSBrandColor(m_colors.brandAccent); }
    // The desktop's own alternating row colours; the file is not consulted.
    QList<ThemeColor> alternatingContentBackgrounds() const;
    QList<ThemeColor> chartPalette() const;

    ThemeFont font(MacOSTokenTypographyEntry MacOSTokenTypography::*role) const { return macOSTokenFont(m_typography.*role); }
    const MacOSTokenLayout& layout() const { return m_layout; }
    EdgeInsets contentPadding() const;
    EdgeInsets cardPadding() const;
    EdgeInsets tableCellPadding() const;
    const MacOSWindowSizing& windowSizing() const { return m_windowSizing; }
    const MacOSTokenCorners& corners() const { return m_corners; }
    ThemeShadow shadow(MacOSTokenShadowEntry MacOSTokenShadows::*level) const { return macOSTokenShadow(m_shadows.*level); }

    ThemeAnimation fastAnimation() const { return ThemeAnimation::easeInOut(m_animations.fastDuration); }
    ThemeAnimation mediumAnimation() const { return ThemeAnimation::easeInOut(m_animations.mediumDuration); }
    ThemeAnimation slowAnimation() const { return ThemeAnimation::easeInOut(m_animations.slowDuration); }
    ThemeAnimation spring() const { return ThemeAnimation::spring(m_animations.springResponse, m_animations.springDamping); }
    ThemeAnimation springBouncy() const {
        return ThemeAnimation::spring(m_animations.springBouncyResponse, m_animations.springBouncyDamping);
    }
    ThemeAnimation springSnappy() const {
        return ThemeAnimation::spring(m_animations.springSnappyResponse, m_animations.springSnappyDamping);
    }
    const MacOSTokenAnimations& animations() const { return m_animations; }

private:
    QString m_name;
    QString m_id;
    MacOSTokenColors m_colors;
    MacOSTokenTypography m_typography;
    MacOSTokenLayout m_layout;
    MacOSWindowSizing m_windowSizing;
    MacOSTokenCorners m_corners;
    MacOSTokenShadows m_shadows;
    MacOSTokenAnimations m_animations;
};

} // namespace PeloxComponents
