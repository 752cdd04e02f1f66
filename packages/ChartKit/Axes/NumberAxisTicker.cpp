/*
 * Labels numeric axis ticks through the given format function and falls back to the plot's own
 * labels when none was given. No sub ticks are drawn.
 */
#include "ChartKit/Axes/NumberAxisTicker.h"

namespace ChartKit {

NumberAxisTicker::NumberAxisTicker(std::function<QString(double)> format) : m_format(std::move(format)) {}

QString NumberAxisTicker::getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) {
    if (m_format) {
        return m_format(tick);
    }
    return QCPAxisTicker::getTickLabel(tick, locale, formatChar, precision);
}

int NumberAxisTicker::getSubTickCount(double) {
    return 0;
}

} // namespace ChartKit
