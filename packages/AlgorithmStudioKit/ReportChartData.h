// The data of the report's four charts, prepared from the run's summary and
// the CSV files of its folder: the trend (candle closes or the equity curve),
// the key metrics, the composition (bars or trade outcomes) and the daily
// price ranges; and the comparison's metric deltas. A chart whose data is
// missing is left out (an empty optional).
#pragma once

#include "AlgorithmStudioKit/ArtifactTables.h"
#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "AlgorithmStudioKit/RunVocabulary.h"
#include "AlgorithmStudioKit/StudioFormatting.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace AlgorithmStudioKit {

struct ReportLineChart {
    enum class Interpolation { linear, catmullRom };
    struct Point {
        double x = 0;
        double y = 0;
        std::string label;
    };
    std::string title;
    std::string subtitle;
    std::string seriesName;
    std::vector<Point> points;
    double lineWidth = 2;
    double symbolSize = 14;
    Interpolation interpolation = Interpolation::linear;
    std::string valueFormat;
};

struct ReportBarChart {
    struct Item {
        std::string name;
        double value = 0;
        std::optional<std::string> detail;
    };
    std::string title;
    std::string subtitle;
    // Ordered by value, largest first.
    std::vector<Item> items;
    std::string valueFormat;
    std::size_t maxDisplayedItems = 20;
};

struct ReportDonutChart {
    struct Segment {
        std::string label;
        double value = 0;
        std::string detail;
    };
    std::string title;
    // Ordered by value, largest first.
    std::vector<Segment> segments;
    double innerRadiusRatio = 0.6;
    std::string valueFormat = "%.0f";
};

struct ReportRangeChart {
    struct Item {
        std::string label;
        double min = 0;
        double max = 0;
        double average = 0;
        std::string detail;
    };
    std::string title;
    std::string subtitle;
    std::vector<Item> items;
    std::string valueFormat = "%.2f";
};

inline constexpr std::size_t reportPointLimit = 120;

// At most 120 points: every step-th point from the first, step = count / 120.
template <typename T>
std::vector<T> downsampleReportPoints(const std::vector<T>& points) {
    return thinned(points, reportPointLimit);
}

std::optional<ReportLineChart> trendChartData(AlgorithmRunKind kind, const std::optional<std::string>& symbol,
                                              const std::vector<StudioCandlePoint>& candles,
                                              const std::vector<StudioEquityPoint>& equity);
std::optional<ReportBarChart> keyMetricsChartData(const std::optional<AlgorithmRunSummary>& summary);
// A back-test's win rate above 1 is read as a percentage, as the screens read it.
std::optional<ReportDonutChart> compositionChartData(AlgorithmRunKind kind,
                                                     const std::optional<AlgorithmRunSummary>& summary,
                                                     const std::vector<StudioCandlePoint>& candles);
std::optional<ReportRangeChart> dailyRangeChartData(const std::vector<StudioCandlePoint>& candles);
std::optional<ReportBarChart> comparisonDeltaChartData(const AlgorithmComparisonSummary& summary);

} // namespace AlgorithmStudioKit
