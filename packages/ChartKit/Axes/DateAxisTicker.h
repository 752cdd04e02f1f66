// The plot's ticker for a date axis: hands the axis range to dateTicks() and
// gives the plot its positions and labels, so the axis reads in the chosen
// zone (New York) whatever the machine's zone.
#pragma once

#include <qcustomplot.h>

#include <QLocale>
#include <QTimeZone>

namespace ChartKit {

class DateAxisTicker final : public QCPAxisTicker {
public:
    DateAxisTicker(QTimeZone zone, QLocale locale);

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels) override;

private:
    QTimeZone m_zone;
    QLocale m_locale;
};

} // namespace ChartKit
