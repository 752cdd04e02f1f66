/*
 * Builds the session list once from the bars' keys and then converts between keys and axis
 * positions. Each session maps by a constant shift, so both directions binary-search for the
 * session and apply its shift. The first session's position is its own key, which leaves keys
 * unchanged when no pause was skipped.
 */
#include "ChartKit/Axes/SessionTimeline.h"

#include <algorithm>
#include <cmath>

namespace ChartKit {

SessionTimeline SessionTimeline::fromKeys(std::span<const double> keys, double barSeconds, double maximumPause) {
    SessionTimeline timeline;
    timeline.m_barSeconds = std::isfinite(barSeconds) && barSeconds > 0 ? barSeconds : 0;
    // The limit is at least one bar, so bars of 86400 seconds do not split at a maximumPause of
    // 3600.
    const double pause = std::max(maximumPause, timeline.m_barSeconds);
    for (const double key : keys) {
        if (!std::isfinite(key)) {
            continue;
        }
        auto& sessions = timeline.m_sessions;
        if (sessions.empty()) {
            sessions.push_back({key, key, key});
        } else if (key - sessions.back().lastKey > pause) {
            const Session& last = sessions.back();
            // With 60-second bars, a session from 0 to 600 at position 0 puts the next one at 660.
            sessions.push_back({key, key, last.position + (last.lastKey - last.firstKey) + timeline.m_barSeconds});
        } else {
            sessions.back().lastKey = std::max(sessions.back().lastKey, key);
        }
    }
    return timeline;
}

double SessionTimeline::position(double key) const {
    if (m_sessions.empty() || !std::isfinite(key)) {
        return key;
    }
    // The last session that starts at or before the key; before the first, the first.
    auto next = std::upper_bound(m_sessions.begin(), m_sessions.end(), key,
                                 [](double value, const Session& session) { return value < session.firstKey; });
    const Session& session = next == m_sessions.begin() ? *next : *(next - 1);
    const double offset = key - session.firstKey;
    // Keys before the first session or after the last have no skipped pause to squeeze, so they
    // run on at real spacing.
    const bool skippedPauseFollows = next != m_sessions.end() && next != m_sessions.begin();
    if (skippedPauseFollows && key > session.lastKey) {
        return session.position + (session.lastKey - session.firstKey) + std::min(key - session.lastKey, m_barSeconds);
    }
    return session.position + offset;
}

double SessionTimeline::key(double position) const {
    if (m_sessions.empty() || !std::isfinite(position)) {
        return position;
    }
    auto next = std::upper_bound(m_sessions.begin(), m_sessions.end(), position,
                                 [](double value, const Session& session) { return value < session.position; });
    const Session& session = next == m_sessions.begin() ? *next : *(next - 1);
    return session.firstKey + (position - session.position);
}

} // namespace ChartKit
