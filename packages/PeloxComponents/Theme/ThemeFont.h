// A theme font: a family (none means the system font), a size, a weight and a
// design. Sizes are the theme's points, which Corvak treats as device-
// independent pixels like every other theme length; toQFont() converts them
// to Qt points at 96 dots per inch, so a 13-point theme font is 13 pixels
// high on a standard screen.
//
// TextStyle names the platform's text styles; preferredPointSize() gives their
// standard sizes (the desktop's defaults: large title 26, title 22, title 2 17,
// title 3 15, headline 13, body 13, callout 12, subheadline 11, footnote 10,
// caption 10, caption 2 10).
#pragma once

#include <QFont>
#include <QString>

namespace PeloxComponents {

enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

enum class FontDesign { standard, rounded, monospaced, serif };

enum class TextStyle {
    largeTitle,
    title1,
    title2,
    title3,
    headline,
    body,
    callout,
    subheadline,
    footnote,
    caption1,
    caption2,
};

double preferredPointSize(TextStyle style);

QFont::Weight toQtWeight(FontWeight weight);

// The family of the monospaced design: DejaVu Sans Mono, which
// scripts/install-deps installs (fonts-dejavu-core). The desktop's fixed font
// is not used, because what fontconfig's "monospace" names depends on the
// other families a machine has, and some of them (Noto Sans Mono, which comes
// with ImageMagick) are not fixed-pitch to Qt.
inline constexpr const char* monospacedFamily = "DejaVu Sans Mono";

// A font of the monospaced family at the default size. Where that family is
// missing it is the desktop's fixed font, asked for as fixed-pitch.
QFont monospacedFont();

struct ThemeFont {
    // Empty for the system font.
    QString family;
    double pointSize = 13;
    FontWeight weight = FontWeight::regular;
    FontDesign design = FontDesign::standard;

    static ThemeFont system(double pointSize, FontWeight weight = FontWeight::regular,
                            FontDesign design = FontDesign::standard) {
        return {QString(), pointSize, weight, design};
    }
    // The system font at a text style's preferred size.
    static ThemeFont preferred(TextStyle style, FontWeight weight = FontWeight::regular) {
        return system(preferredPointSize(style), weight);
    }

    bool isSystemFamily() const { return family.isEmpty(); }

    // The same font with its size multiplied by `factor`.
    ThemeFont scaled(double factor) const {
        ThemeFont copy = *this;
        copy.pointSize = pointSize * factor;
        return copy;
    }

    // The Qt font. A size that is not a positive number falls back to 1 point,
    // so a broken scale never produces an invalid font.
    QFont toQFont() const;

    bool operator==(const ThemeFont&) const = default;
};

// The factor from theme points (pixels at 96 dpi) to Qt points.
inline constexpr double qtPointsPerThemePoint = 72.0 / 96.0;

} // namespace PeloxComponents
