#include "ChartKit/Axes/DateAxisTicker.h"

#include "ChartKit/Axes/DateTicks.h"

namespace ChartKit {

DateAxisTicker::DateAxisTicker(QTimeZone zone, QLocale locale) : m_zone(std::move(zone)), m_locale(std::move(locale)) {}

void DateAxisTicker::generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks,
                              QVector<double>* subTicks, QVector<QString>* tickLabels) {
    const DateTicks generated = dateTicks(range.lower, range.upper, tickCount(), m_zone, m_locale);
    ticks.clear();
    ticks.reserve(static_cast<qsizetype>(generated.ticks.size()));
    if (tickLabels != nullptr) {
        tickLabels->clear();
        tickLabels->reserve(static_cast<qsizetype>(generated.ticks.size()));
    }
    for (const DateTick& tick : generated.ticks) {
        ticks.append(tick.seconds);
        if (tickLabels != nullptr) {
            tickLabels->append(tick.label);
        }
    }
    if (subTicks != nullptr) {
        subTicks->clear();
    }
}

} // namespace ChartKit
