// The chart gallery's facility panels over the bundled dataset (3,699 rows,
// 3,674 facilities), each figure beside a reference measured in the same run:
//   - Load/facilities: reading and converting the CSV text into facilities,
//     beside Load/splitLines, a naive split of every line into field strings.
//     Target under 20 ms.
//   - Bin/heatmap: the year-by-capacity heatmap cells, beside
//     Bin/orderedMapGrouping, the same grouping through an ordered map of
//     vectors. Target under 2 ms.
//   - Fit/regression: the quadratic fit and its confidence band statistics,
//     beside Fit/normalEquations, the textbook 3×3 solve in long double.
//     Target under 2 ms.
//   - Frame/map: one frame of the thematic map with every facility and a
//     hovered one, beside Frame/outline, the map's border alone. Target under 8 ms.
// A run fails when the dataset does not load from the resources.
#include "ChartComponents/Facilities/FacilityBins.h"
#include "ChartComponents/Facilities/FacilityCsv.h"
#include "ChartComponents/Facilities/MapProjection.h"
#include "ChartComponents/Facilities/Regression.h"
#include "ChartComponents/Views/Facilities/FacilityDataset.h"
#include "ChartComponents/Views/Facilities/ThematicMap.h"
#include "ChartKit/Chart.h"
#include "support/ComparisonReporter.h"

#include <QApplication>
#include <QFile>

#include <qcustomplot.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ChartComponents;

const std::string& datasetText() {
    static const std::string text = [] {
        QFile file(QString::fromLatin1(facilityDatasetResource));
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }();
    return text;
}

void LoadFacilities(benchmark::State& state) {
    const std::string& text = datasetText();
    std::size_t count = 0;
    for (auto _ : state) {
        auto loaded = loadFacilities(text);
        count = loaded ? loaded->size() : 0;
        benchmark::DoNotOptimize(loaded);
    }
    if (count != 3674) state.SkipWithError("the dataset did not load");
}

void SplitLines(benchmark::State& state) {
    const std::string& text = datasetText();
    for (auto _ : state) {
        std::vector<std::vector<std::string>> rows;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::vector<std::string> fields;
            std::size_t field = start;
            for (std::size_t i = start; i <= end; ++i) {
                if (i == end || text[i] == ',') {
                    fields.emplace_back(text.substr(field, i - field));
                    field = i + 1;
                }
            }
            rows.push_back(std::move(fields));
            start = end + 1;
        }
        benchmark::DoNotOptimize(rows);
    }
}

void BinHeatmap(benchmark::State& state) {
    const auto& points = facilityDataset();
    for (auto _ : state) {
        auto bins = heatmapBins(points, CapacityHeatmapGrid{});
        benchmark::DoNotOptimize(bins);
    }
}

void BinOrderedMap(benchmark::State& state) {
    const auto& points = facilityDataset();
    const auto edges = heatmapLogEdges(CapacityHeatmapGrid{});
    for (auto _ : state) {
        std::map<std::pair<std::int64_t, std::int64_t>, std::vector<ChartDataPoint>> groups;
        for (const ChartDataPoint& point : points) {
            groups[{point.startYear, heatmapBandIndex(edges, point.capacityDC)}].push_back(point);
        }
        benchmark::DoNotOptimize(groups);
    }
}

double benchLongitude(const ChartDataPoint& p) { return p.xLongitude; }
double benchDensity(const ChartDataPoint& p) { return p.capacityDensity(); }

void FitRegression(benchmark::State& state) {
    const auto& points = facilityDataset();
    for (auto _ : state) {
        const auto fit = QuadraticRegression::fit(points, benchLongitude, benchDensity);
        auto band = ConfidenceInterval::make(points, benchLongitude, benchDensity, fit);
        benchmark::DoNotOptimize(band);
    }
}

void FitNormalEquations(benchmark::State& state) {
    const auto& points = facilityDataset();
    for (auto _ : state) {
        long double s[5] = {0, 0, 0, 0, 0}, t[3] = {0, 0, 0};
        for (const ChartDataPoint& p : points) {
            const long double x = p.xLongitude, y = p.capacityDensity();
            if (!std::isfinite(static_cast<double>(y))) continue;
            long double power = 1;
            for (int k = 0; k < 5; ++k) {
                s[k] += power;
                if (k < 3) t[k] += power * y;
                power *= x;
            }
        }
        const long double m[3][3] = {{s[4], s[3], s[2]}, {s[3], s[2], s[1]}, {s[2], s[1], s[0]}};
        const long double d = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                              m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                              m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(t);
    }
}

struct MapWindow {
    std::unique_ptr<ThematicMap> map;
    QCustomPlot* plot = nullptr;

    explicit MapWindow(ThematicMapData data) : map(std::make_unique<ThematicMap>(std::move(data))) {
        map->resize(1000, 640);
        map->show();
        QApplication::processEvents();
        plot = map->chart().findChild<QCustomPlot*>(QStringLiteral("chartPlot"));
        const MapPosition austin = projectDegrees(-97.7431, 30.2672);
        map->selectAt(austin.x, austin.y);
        plot->replot(QCustomPlot::rpImmediateRefresh);
    }
};

void FrameMap(benchmark::State& state) {
    MapWindow window(ThematicMapData::preview());
    for (auto _ : state) window.plot->replot(QCustomPlot::rpImmediateRefresh);
}

void FrameOutline(benchmark::State& state) {
    MapWindow window(ThematicMapData{{}, BreakdownCategory::technology});
    for (auto _ : state) window.plot->replot(QCustomPlot::rpImmediateRefresh);
}

BENCHMARK(LoadFacilities)->Name("Load/facilities")->Unit(benchmark::kMillisecond);
BENCHMARK(SplitLines)->Name("Load/splitLines")->Unit(benchmark::kMillisecond);
BENCHMARK(BinHeatmap)->Name("Bin/heatmap")->Unit(benchmark::kMicrosecond);
BENCHMARK(BinOrderedMap)->Name("Bin/orderedMapGrouping")->Unit(benchmark::kMicrosecond);
BENCHMARK(FitRegression)->Name("Fit/regression")->Unit(benchmark::kMicrosecond);
BENCHMARK(FitNormalEquations)->Name("Fit/normalEquations")->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameMap)->Name("Frame/map")->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOutline)->Name("Frame/outline")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = 1e-3;
    std::printf("\n");
    reporter.printAgainst("load and parse 3,699 rows", "Load/facilities", "goal", 20 * ms);
    reporter.printAgainst("heatmap cells of 3,674 facilities", "Bin/heatmap", "goal", 2 * ms);
    reporter.printAgainst("quadratic fit and band statistics", "Fit/regression", "goal", 2 * ms);
    reporter.printAgainst("map frame with every facility and a hover", "Frame/map", "goal", 8 * ms);
    BenchSupport::ComparisonReporter::printSpeedupHeader("ours", "reference");
    reporter.printSpeedup("load: conversion against a naive line split", "Load/facilities", "Load/splitLines");
    reporter.printSpeedup("heatmap: cells against ordered-map grouping", "Bin/heatmap", "Bin/orderedMapGrouping");
    reporter.printSpeedup("fit: ours against the long-double solve", "Fit/regression", "Fit/normalEquations");
    reporter.printSpeedup("map frame against the outline alone", "Frame/map", "Frame/outline");
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
