// The plain token values the design theme is made of and that do not depend on
// a theme: the two densities and the sizes chosen by them (page layout, widget
// metrics, the custom face's point sizes and the text style each typography
// role scales with), the shadow levels and the animation roles. Standard C++
// only, so tables and benchmarks use them without a user interface.
#pragma once

#include <array>
#include <string_view>

namespace PeloxDesignSystem {

enum class DesignDensity { comfortable, compact };

enum class DesignTypographyRole { display, title, headline, body, caption, action, pageTitle, sectionTitle };
inline constexpr std::array<DesignTypographyRole, 8> allDesignTypographyRoles{
    DesignTypographyRole::display, DesignTypographyRole::title,     DesignTypographyRole::headline,
    DesignTypographyRole::body,    DesignTypographyRole::caption,   DesignTypographyRole::action,
    DesignTypographyRole::pageTitle, DesignTypographyRole::sectionTitle};

// The platform text styles a role scales with.
enum class DesignTextStyle { largeTitle, title, title2, title3, headline, body, callout, subheadline, footnote, caption };

// pageTitle and sectionTitle: the custom face draws them in its semibold cut.
bool isHeading(DesignTypographyRole role);
// The custom face's size for the role, in points.
double pointSize(DesignTypographyRole role, DesignDensity density);
// The text style of the role; only sectionTitle changes with density (title3
// comfortable, the larger title2 compact).
DesignTextStyle textStyle(DesignTypographyRole role, DesignDensity density);
// The default size of a text style, in points, at the standard text size.
double defaultPointSize(DesignTextStyle style);

struct DesignColumnWidth {
    double min = 0;
    double ideal = 0;
    double max = 0;
    bool operator==(const DesignColumnWidth&) const = default;
};

// The page and split-view measures of the screen patterns.
struct DesignLayout {
    DesignColumnWidth sidebarColumn;
    DesignColumnWidth inspectorColumn;
    double contentMaxWidth = 0;
    double gridMinimum = 0;
    double pageMargin = 0;
    double sectionSpacing = 0;
    double sectionHeaderSpacing = 0;

    static DesignLayout forDensity(DesignDensity density);
    bool operator==(const DesignLayout&) const = default;
};

// The sizes of the widget building blocks and templates.
struct WidgetMetrics {
    double personAvatar = 0;
    double leadAvatar = 0;
    double rowAvatar = 0;
    double inlineAvatar = 0;
    double stackAvatar = 0;
    double ringLineWidth = 0;
    double trackKnob = 0;
    double trackBar = 0;
    double segmentBar = 0;
    double columnPlot = 0;
    double barRadius = 0;
    double weekDay = 0;
    double rankedRow = 0;
    double heatCell = 0;
    double buttonGlyph = 0;

    static WidgetMetrics forDensity(DesignDensity density);
    bool operator==(const WidgetMetrics&) const = default;
};

// A black shadow of this opacity, blur radius and vertical offset.
struct DesignElevation {
    double opacity = 0;
    double radius = 0;
    double y = 0;

    static constexpr DesignElevation primary() { return {0.08, 40, 12}; }
    static constexpr DesignElevation secondary() { return {0.08, 20, 6}; }
    static constexpr DesignElevation none() { return {0, 0, 0}; }
    bool operator==(const DesignElevation&) const = default;
};

enum class DesignElevationLevel { none, primary, secondary };
enum class DesignMotionRole { value, content, feedback };

} // namespace PeloxDesignSystem
