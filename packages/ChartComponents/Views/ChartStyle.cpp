/*
 * Builds chart styles either from the report tokens' semantic colours or from a theme. The token
 * style is made once and shared, and it takes its measures from the four-colour overload. The
 * theme styles are built anew on each call: the report overload starts from the plain one and
 * changes at most the secondary colour.
 */
#include "ChartComponents/Views/ChartStyle.h"

#include "PeloxComponents/Theme/ColorScheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "ReportTheme/ReportDesignTokens.h"
#include "ReportTheme/ReportingTheme.h"

namespace ChartComponents {

using ChartKit::ChartColor;

const ChartStyle& ChartStyle::themed() {
    namespace Semantic = ReportTheme::AppleDesignSystem::Colors::Semantic;
    static const ChartStyle style = themed(ChartColor::adaptive(Semantic::accent()),
                                           ChartColor::adaptive(Semantic::secondary()),
                                           ChartColor::adaptive(Semantic::background()),
                                           ChartColor::adaptive(Semantic::label()));
    return style;
}

ChartStyle ChartStyle::themed(ChartColor primaryColor, ChartColor secondaryColor, ChartColor backgroundColor,
                              ChartColor textColor) {
    ChartStyle style;
    style.primaryColor = primaryColor;
    style.secondaryColor = secondaryColor;
    style.backgroundColor = backgroundColor;
    style.textColor = textColor;
    style.font = PeloxComponents::FontRole::body;
    style.cornerRadius = 8;
    style.shadowRadius = 4;
    style.animationDuration = 0.5;
    return style;
}

// The theme must already be owned by a shared_ptr: shared_from_this() throws std::bad_weak_ptr for
// one that is not, such as a theme on the stack.
ChartStyle ChartStyle::from(const PeloxComponents::Theme& theme) {
    using PeloxComponents::ColorRole;
    // The colours the theme resolves to in each scheme, as every widget drawn
    // in it takes them (its brand colours lifted until they read).
    const PeloxComponents::ResolvedTheme light(theme.shared_from_this(), PeloxComponents::ColorScheme::light);
    const PeloxComponents::ResolvedTheme dark(theme.shared_from_this(), PeloxComponents::ColorScheme::dark);
    // Pairs a role's light and dark results in one adaptive colour, so a single style serves both
    // appearances.
    const auto resolved = [&light, &dark](ColorRole role) {
        return ChartColor::adaptive(PeloxComponents::ThemeColor::adaptive(light.color(role), dark.color(role)));
    };
    ChartStyle style;
    style.primaryColor = resolved(ColorRole::brandPrimary);
    style.secondaryColor = resolved(ColorRole::brandSecondary);
    style.backgroundColor = resolved(ColorRole::primaryBackground);
    style.textColor = resolved(ColorRole::primaryText);
    style.font = PeloxComponents::FontRole::body;
    style.cornerRadius = theme.corners()->medium();
    style.shadowRadius = theme.shadows()->small().radius;
    style.animationDuration = 0.5;
    return style;
}

ChartStyle ChartStyle::from(const ReportTheme::ReportingTheme& theme) {
    // The cast picks the plain-theme overload. Without it the call would resolve to this same
    // function and recurse without end.
    ChartStyle style = from(static_cast<const PeloxComponents::Theme&>(theme));
    const QList<PeloxComponents::ThemeColor> palette = theme.colors()->chartPalette();
    // Entry 1 exists only from two entries up; with a shorter palette the brand's secondary colour
    // stays.
    if (palette.size() >= 2) {
        style.secondaryColor = ChartColor::adaptive(palette[1]);
    }
    return style;
}

} // namespace ChartComponents
