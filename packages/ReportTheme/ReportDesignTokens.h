#pragma once

// The report look's static design tokens: semantic and palette colours,
// typography (families, semantic fonts, sizes, line heights, letter spacing)
// and spacing. The chart gallery reads them as well as the report theme. This
// AppleDesignSystem lives in the ReportTheme namespace and is distinct from
// the component kit's namespace of the same name.

#include <QString>

#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"

namespace ReportTheme::AppleDesignSystem {

using PeloxComponents::ThemeColor;
using PeloxComponents::ThemeFont;

namespace Colors::Semantic {
ThemeColor accent();
ThemeColor secondary();
ThemeColor tertiary();
ThemeColor quaternary();
ThemeColor background();
ThemeColor secondaryBackground();
ThemeColor tertiaryBackground();
ThemeColor label();
ThemeColor secondaryLabel();
ThemeColor tertiaryLabel();
ThemeColor placeholder();
ThemeColor separator();
ThemeColor link();
ThemeColor grid();
ThemeColor success();
ThemeColor warning();
ThemeColor error();
ThemeColor info();
ThemeColor accentSubtle();
ThemeColor accentMuted();
ThemeColor disabled();
} // namespace Colors::Semantic

namespace Colors::Palette {
// Steps 100 … 900 of the blue and the grey scale.
ThemeColor blue(int step);
ThemeColor gray(int step);
} // namespace Colors::Palette

namespace Typography {
namespace FontFamily {
inline const QString display = QStringLiteral("SF Pro Display");
inline const QString text = QStringLiteral("SF Pro Text");
inline const QString rounded = QStringLiteral("SF Pro Rounded");
inline const QString mono = QStringLiteral("SF Mono");
// The text family below 20 points, the display family from 20 up.
inline QString family(double size) { return size < 20 ? text : display; }
} // namespace FontFamily

namespace Semantic {
ThemeFont pageTitle();
ThemeFont sectionTitle();
ThemeFont subtitle();
ThemeFont bodyText();
ThemeFont secondaryText();
ThemeFont captionText();
ThemeFont buttonLabel();
ThemeFont smallButtonLabel();
} // namespace Semantic

namespace FontSize {
constexpr double largeTitle = 34, title1 = 28, title2 = 22, title3 = 20, body = 17, subheadline = 15, footnote = 13,
                 caption1 = 12, caption2 = 11;
}
namespace LineHeight {
constexpr double tight = 1.2, normal = 1.5, relaxed = 1.8, loose = 2.0;
}
namespace LetterSpacing {
constexpr double tight = -0.02, normal = 0, wide = 0.02, wider = 0.04;
}
} // namespace Typography

namespace Spacing {
namespace Size {
constexpr double xxs = 2, xs = 4, sm = 8, md = 12, lg = 16, xl = 24, xxl = 32, xxxl = 48, huge = 64;
}
namespace Grid {
constexpr double baseUnit = 4;
constexpr int columns = 12;
constexpr double gutter = 16;
} // namespace Grid
namespace Layout {
inline PeloxComponents::EdgeInsets contentInsets() { return PeloxComponents::EdgeInsets::all(24); }
constexpr double sectionSpacing = 48;
constexpr double itemSpacing = 16;
} // namespace Layout
} // namespace Spacing

namespace BorderRadius {
constexpr double small = 4, medium = 8, large = 12, extraLarge = 16;
}

struct Shadow {
    ThemeColor color;
    double radius = 0;
    double x = 0;
    double y = 0;
};

} // namespace ReportTheme::AppleDesignSystem
