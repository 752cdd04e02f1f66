// The studio's charts, built on the chart layer from already-prepared data:
// close prices with each bar's high-low range, equity against a benchmark,
// horizontal metric bars with their values at the bar ends, progress over
// time, daily price ranges, and the delta bars of a comparison.
#pragma once

#include "AlgorithmStudioKit/ArtifactTables.h"
#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "AlgorithmStudioKit/RunDocumentModel.h"

#include <QString>

#include <vector>

class QWidget;

namespace Corvak {

QWidget* closePriceChart(const std::vector<AlgorithmStudioKit::StudioCandlePoint>& candles, QWidget* parent);
QWidget* equityChart(const std::vector<AlgorithmStudioKit::StudioEquityPoint>& equity,
                     const std::vector<AlgorithmStudioKit::StudioEquityPoint>& benchmark, QWidget* parent);
// One bar per entry in the given order, coloured by sign, with the value text
// at the bar's end beside the name.
struct MetricBar {
    QString name;
    double value = 0;
    QString valueText;
};
QWidget* metricBarChart(const std::vector<MetricBar>& bars, QWidget* parent);
QWidget* progressChart(const std::vector<AlgorithmStudioKit::RunProgressPoint>& points, QWidget* parent);
QWidget* dailyRangeChart(const std::vector<AlgorithmStudioKit::StudioRangePoint>& ranges, QWidget* parent);

} // namespace Corvak
