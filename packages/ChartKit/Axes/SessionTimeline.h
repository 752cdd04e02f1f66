// The time axis of an intraday chart that spans more than one session: the
// hours without bars (nights, weekends, holidays) are left out, so the
// closed market is not drawn as a long flat stretch. Keys are seconds since
// 1970; positions are where the keys stand on the axis.
//
// A pause between two bars longer than `maximumPause` shows as one bar's
// width; everything else keeps its real spacing. Without such a pause a
// position equals its key. A key inside a skipped pause stands at the end of
// the session before it, plus at most one bar; a position maps back to the
// key it stands for (inside a pause, the time after the last bar).
//
//     const auto sessions = ChartKit::SessionTimeline::fromKeys(barKeys, 60);
//     chart->setDateKeys({.sessions = std::make_shared<ChartKit::SessionTimeline>(sessions)});
//     candles.setData(bars with key = sessions.position(key));
#pragma once

#include <span>
#include <vector>

namespace ChartKit {

class SessionTimeline {
public:
    // One stretch of bars without a long pause.
    struct Session {
        double firstKey = 0;
        double lastKey = 0;
        // Where firstKey stands on the axis.
        double position = 0;

        bool operator==(const Session&) const = default;
    };

    SessionTimeline() = default;
    // From ascending keys (non-finite keys are ignored); `barSeconds` is the
    // bar interval, the width a skipped pause keeps.
    static SessionTimeline fromKeys(std::span<const double> keys, double barSeconds, double maximumPause = 3600);

    // Whether a pause is left out (the chart spans more than one session).
    bool skipsTime() const { return m_sessions.size() > 1; }
    const std::vector<Session>& sessions() const { return m_sessions; }

    double position(double key) const;
    double key(double position) const;

private:
    std::vector<Session> m_sessions;
    double m_barSeconds = 0;
};

} // namespace ChartKit
