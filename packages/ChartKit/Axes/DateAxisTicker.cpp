/*
 * Fills the plot's tick positions and labels from dateTicks(), which works in epoch seconds. On a
 * plain time axis the seconds are the positions. When the session timeline skips time, the visible
 * range is turned back into seconds with key(), each visible session gets its own ticks, and
 * position() maps these onto the axis.
 */
#include "ChartKit/Axes/DateAxisTicker.h"

#include "ChartKit/Axes/DateTicks.h"
#include "ChartKit/Axes/SessionTimeline.h"

#include <algorithm>

namespace ChartKit {

DateAxisTicker::DateAxisTicker(QTimeZone zone, QLocale locale, std::shared_ptr<const SessionTimeline> sessions)
    : m_zone(std::move(zone)), m_locale(std::move(locale)), m_sessions(std::move(sessions)) {}

// The locale passed by the plot is ignored in favour of the ticker's own, and sub-ticks are always
// left empty.
void DateAxisTicker::generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks,
                              QVector<double>* subTicks, QVector<QString>* tickLabels) {
    ticks.clear();
    if (tickLabels != nullptr) {
        tickLabels->clear();
    }
    if (subTicks != nullptr) {
        subTicks->clear();
    }
    // Appends position and label together, so the two lists stay the same length.
    const auto add = [&](const DateTicks& generated, const auto& place) {
        for (const DateTick& tick : generated.ticks) {
            ticks.append(place(tick.seconds));
            if (tickLabels != nullptr) {
                tickLabels->append(tick.label);
            }
        }
    };
    if (!m_sessions || !m_sessions->skipsTime()) {
        add(dateTicks(range.lower, range.upper, tickCount(), m_zone, m_locale), [](double seconds) { return seconds; });
        return;
    }
    // Each session shown gets ticks over its own stretch of time, as many as
    // its share of the visible axis allows.
    const double width = range.upper - range.lower;
    const auto& sessions = m_sessions->sessions();
    const double visibleFrom = m_sessions->key(range.lower);
    const double visibleTo = m_sessions->key(range.upper);
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        // The outer sessions reach to the edges of the view, beyond their own keys.
        const bool first = i == 0;
        const bool last = i + 1 == sessions.size();
        const double from = first ? visibleFrom : std::max(sessions[i].firstKey, visibleFrom);
        const double to = last ? visibleTo : std::min(sessions[i].lastKey, visibleTo);
        // Skips sessions out of view and prevents a division by zero width.
        if (!(to > from) || !(width > 0)) {
            continue;
        }
        const double share = (m_sessions->position(to) - m_sessions->position(from)) / width;
        // With a tick count of 10, a share of 0.25 gives 2 and one of 0.05 still gives 1.
        const int count = std::max(1, static_cast<int>(tickCount() * share));
        add(dateTicks(from, to, count, m_zone, m_locale), [this](double seconds) { return m_sessions->position(seconds); });
    }
}

} // namespace ChartKit
