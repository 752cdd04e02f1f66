/*
 * Builds theme-bound colours and turns them into a QColor on demand. The factories only record
 * where a colour comes from, and resolve() looks it up in the theme it is given, so one value can
 * be resolved again after a theme change.
 */
#include "ChartKit/ChartColor.h"

#include <algorithm>

namespace ChartKit {

using PeloxComponents::ColorRole;

ChartColor ChartColor::role(ColorRole role, double opacity) {
    return ChartColor(Source::role, role, 0, opacity);
}

ChartColor ChartColor::series(int index, double opacity) {
    return ChartColor(Source::palette, ColorRole::brandPrimary, index, opacity);
}

ChartColor ChartColor::exact(const QColor& color, double opacity) {
    ChartColor result(Source::exact, ColorRole::brandPrimary, 0, opacity);
    result.m_exact = color;
    return result;
}

ChartColor ChartColor::adaptive(const PeloxComponents::ThemeColor& color, double opacity) {
    ChartColor result(Source::adaptive, ColorRole::brandPrimary, 0, opacity);
    result.m_exact = color.light();
    result.m_dark = color.dark();
    return result;
}

// Replaces the stored opacity instead of multiplying it, so repeated calls do not fade the colour
// further.
ChartColor ChartColor::withOpacity(double opacity) const {
    ChartColor copy = *this;
    copy.m_opacity = opacity;
    return copy;
}

QColor ChartColor::resolve(const PeloxComponents::ResolvedTheme& theme) const {
    QColor color = m_source == Source::exact      ? m_exact
                   : m_source == Source::adaptive ? (theme.colorScheme() == PeloxComponents::ColorScheme::dark ? m_dark
                                                                                                               : m_exact)
                                                  : theme.color(m_role);
    // With an empty palette the colour stays the role looked up above, which series() sets to
    // brandPrimary.
    if (m_source == Source::palette) {
        const QList<QColor>& palette = theme.chartPalette();
        if (!palette.isEmpty()) {
            const auto size = static_cast<int>(palette.size());
            // The second modulo keeps negative indexes in range: with five entries, 5 gives 0 and
            // -1 gives 4.
            color = palette[((m_index % size) + size) % size];
        }
    }
    // Opacity scales the colour's own alpha, so 0.5 on a half-transparent colour gives 0.25.
    color.setAlphaF(static_cast<float>(std::clamp(color.alphaF() * m_opacity, 0.0, 1.0)));
    return color;
}

} // namespace ChartKit
