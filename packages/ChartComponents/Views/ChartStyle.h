#pragma once

// The look every report chart takes besides its data: primary and secondary
// colours, a background, a text colour, a font, a corner radius, a shadow
// radius and an animation duration. Colours name theme roles or design
// tokens (ChartColor), so a chart follows the appearance it is drawn with.
//
// - defaultStyle(): the platform's blue and grey on a clear background with
//   the body font; a chart compares its style with it to tell whether the
//   caller chose a colour.
// - themed(): the report tokens' accent, secondary label, window background
//   and label colours; the facility panels and every gallery chart that is
//   given no style use it.
// - from(theme): the theme's brand colours, background and text colour, its
//   medium corner radius and its small shadow, read once when called (the
//   style does not follow a later switch of theme). A report theme gives the
//   second entry of its chart palette as the secondary colour when it has one.

#include "ChartKit/ChartColor.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"

namespace PeloxComponents {
class Theme;
}
namespace ReportTheme {
class ReportingTheme;
}

namespace ChartComponents {

// The padding the package offers around a dashboard of panels, in points.
inline constexpr double dashboardPadding = 16;

struct ChartStyle {
    ChartKit::ChartColor primaryColor = ChartKit::ChartColor::role(PeloxComponents::ColorRole::info);
    ChartKit::ChartColor secondaryColor = ChartKit::ChartColor::role(PeloxComponents::ColorRole::tertiaryText);
    ChartKit::ChartColor backgroundColor = ChartKit::ChartColor::role(PeloxComponents::ColorRole::primaryBackground, 0);
    ChartKit::ChartColor textColor = ChartKit::ChartColor::role(PeloxComponents::ColorRole::primaryText);
    PeloxComponents::FontRole font = PeloxComponents::FontRole::body;
    double cornerRadius = 8;
    double shadowRadius = 4;
    double animationDuration = 0.5;

    // One shared value, made once on first use.
    static const ChartStyle& defaultStyle() {
        static const ChartStyle style;
        return style;
    }
    // One shared value, made once on first use.
    static const ChartStyle& themed();
    // The four colours with the body font, corner radius 8, shadow radius 4
    // and half a second of animation.
    static ChartStyle themed(ChartKit::ChartColor primaryColor, ChartKit::ChartColor secondaryColor,
                             ChartKit::ChartColor backgroundColor, ChartKit::ChartColor textColor);
    static ChartStyle from(const PeloxComponents::Theme& theme);
    static ChartStyle from(const ReportTheme::ReportingTheme& theme);
};

} // namespace ChartComponents
