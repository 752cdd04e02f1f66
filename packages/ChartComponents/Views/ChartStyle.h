#pragma once

// The look every report chart takes besides its data: primary and secondary
// colours, a background, a text colour, a font, a corner radius, a shadow
// radius and an animation duration. Colours name theme roles (ChartColor), so
// a chart follows the theme it is drawn with; the default style is the
// platform's blue and grey on a clear background with the body font.

#include "ChartKit/ChartColor.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"

namespace ChartComponents {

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
};

} // namespace ChartComponents
