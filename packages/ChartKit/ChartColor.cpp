#include "ChartKit/ChartColor.h"

#include <algorithm>

namespace ChartKit {

using PeloxComponents::ColorRole;

ChartColor ChartColor::role(ColorRole role, double opacity) {
    return ChartColor(false, role, 0, opacity);
}

ChartColor ChartColor::series(int index, double opacity) {
    return ChartColor(true, ColorRole::brandPrimary, index, opacity);
}

ChartColor ChartColor::withOpacity(double opacity) const {
    ChartColor copy = *this;
    copy.m_opacity = opacity;
    return copy;
}

QColor ChartColor::resolve(const PeloxComponents::ResolvedTheme& theme) const {
    QColor color = theme.color(m_role);
    if (m_fromPalette) {
        const QList<QColor>& palette = theme.chartPalette();
        if (!palette.isEmpty()) {
            const auto size = static_cast<int>(palette.size());
            color = palette[((m_index % size) + size) % size];
        }
    }
    color.setAlphaF(static_cast<float>(std::clamp(color.alphaF() * m_opacity, 0.0, 1.0)));
    return color;
}

} // namespace ChartKit
