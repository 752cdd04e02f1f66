// A colour of a chart element named by the theme, never written by hand: a
// colour role of the theme (success, error, chartGridline, ...) or an entry
// of its chart palette, at an opacity. The chart resolves it against the
// theme it draws with each time the theme changes, so every element follows
// theme and mode switches.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QColor>

namespace ChartKit {

class ChartColor {
public:
    // A colour role of the theme.
    static ChartColor role(PeloxComponents::ColorRole role, double opacity = 1);
    // Entry `index` of the theme's chart palette, counted round the palette;
    // the brand colour when a theme has no palette.
    static ChartColor series(int index, double opacity = 1);

    ChartColor withOpacity(double opacity) const;
    double opacity() const { return m_opacity; }

    QColor resolve(const PeloxComponents::ResolvedTheme& theme) const;

    bool operator==(const ChartColor&) const = default;

private:
    ChartColor(bool fromPalette, PeloxComponents::ColorRole role, int index, double opacity)
        : m_fromPalette(fromPalette), m_role(role), m_index(index), m_opacity(opacity) {}

    bool m_fromPalette = false;
    PeloxComponents::ColorRole m_role = PeloxComponents::ColorRole::brandPrimary;
    int m_index = 0;
    double m_opacity = 1;
};

} // namespace ChartKit
