// The price against the index's bands over the loaded history: five filled
// bands (red and yellow above, green around the mean, yellow and red below),
// the mean as a dashed accent line and the close as a solid line, one entry
// per reading and none thinned out. The series are made once; a new history
// is handed to them in place (ChartKit), so a reload costs one replot.
#pragma once

#include "MeanReversionCore/index/MeanReversionIndex.h"

#include <QGroupBox>

#include <span>
#include <vector>

namespace ChartKit {
class BandSeries;
class Chart;
class LineSeries;
} // namespace ChartKit

namespace Corvak {

// The chart's columns, one entry per reading: the key in seconds since 1970
// and the eight prices the marks read.
struct MRIBandsColumns {
    std::vector<double> keys, close, mean;
    std::vector<double> greenUpper, greenLower, yellowUpper, yellowLower, redUpper, redLower;
};
MRIBandsColumns bandsColumns(std::span<const MeanReversionCore::MeanReversionIndex::MRIResult> history);

class MRIBandsChart final : public QGroupBox {
    Q_OBJECT
public:
    explicit MRIBandsChart(QWidget* parent = nullptr);
    void setHistory(std::span<const MeanReversionCore::MeanReversionIndex::MRIResult> history);
    ChartKit::Chart* chart() const { return m_chart; }

private:
    ChartKit::Chart* m_chart;
    std::vector<ChartKit::BandSeries*> m_bands;
    ChartKit::LineSeries* m_mean;
    ChartKit::LineSeries* m_close;
};

} // namespace Corvak
