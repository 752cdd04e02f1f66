// A colour of a chart element named by the theme, never written by hand: a
// colour role of the theme (success, error, chartGridline, ...) or an entry
// of its chart palette, at an opacity. The chart resolves it against the
// theme it draws with each time the theme changes, so every element follows
// theme and mode switches.
//
// A component that draws from another theme value (the design system's chart
// palette) hands the colour that value resolved to with exact(); it gives
// the chart the colour again whenever that theme changes.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemeColor.h"

#include <QColor>

namespace ChartKit {

class ChartColor {
public:
    // A colour role of the theme.
    static ChartColor role(PeloxComponents::ColorRole role, double opacity = 1);
    // Entry `index` of the theme's chart palette, counted round the palette;
    // the brand colour when a theme has no palette.
    static ChartColor series(int index, double opacity = 1);
    // A colour another theme value already resolved.
    static ChartColor exact(const QColor& color, double opacity = 1);
    // A fixed light and dark pair (a design token), drawn in the variant of
    // the appearance the chart's theme resolves to.
    static ChartColor adaptive(const PeloxComponents::ThemeColor& color, double opacity = 1);

    ChartColor withOpacity(double opacity) const;
    double opacity() const { return m_opacity; }

    QColor resolve(const PeloxComponents::ResolvedTheme& theme) const;

    bool operator==(const ChartColor&) const = default;

private:
    enum class Source { role, palette, exact, adaptive };

    ChartColor(Source source, PeloxComponents::ColorRole role, int index, double opacity)
        : m_source(source), m_role(role), m_index(index), m_opacity(opacity) {}

    Source m_source = Source::role;
    QColor m_exact;
    // The dark variant of an adaptive pair (m_exact holds the light one).
    QColor m_dark;
    PeloxComponents::ColorRole m_role = PeloxComponents::ColorRole::brandPrimary;
    int m_index = 0;
    double m_opacity = 1;
};

} // namespace ChartKit
