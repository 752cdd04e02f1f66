// The plot's ticker for a date axis: hands the axis range to dateTicks() and
// gives the plot its positions and labels, so the axis reads in the chosen
// zone (New York) whatever the machine's zone.
#pragma once

#include <qcustomplot.h>

#include <QLocale>
#include <QTimeZone>

#include <memory>

namespace ChartKit {

class SessionTimeline;

class DateAxisTicker final : public QCPAxisTicker {
public:
    // With `sessions`, the axis holds positions on that timeline: each
    // session gets the ticks of its own stretch of time.
    DateAxisTicker(QTimeZone zone, QLocale locale, std::shared_ptr<const SessionTimeline> sessions = nullptr);

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels) override;

private:
    QTimeZone m_zone;
    QLocale m_locale;
    std::shared_ptr<const SessionTimeline> m_sessions;
};

} // namespace ChartKit
