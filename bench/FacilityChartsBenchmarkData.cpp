// The facility charts benchmark's data paths over the bundled dataset:
// loading the CSV text into facilities beside a naive line split, the
// heatmap cells beside ordered-map grouping, and the quadratic fit with its
// band statistics beside the textbook 3×3 solve in long double.
#include "ChartComponents/Facilities/FacilityBins.h"
#include "ChartComponents/Facilities/FacilityCsv.h"
#include "ChartComponents/Facilities/Regression.h"
#include "ChartComponents/Views/Facilities/FacilityDataset.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ChartComponents;

// Times six routines in three pairs, and each pair works on the same input. The load pair shares
// one in-memory copy of the CSV text, read from the Qt resource on the first call and kept in a
// function-local static, so neither timing includes the file read. The heatmap and fit pairs take
// their points from facilityDataset(), fetched ahead of the loop. Results go through DoNotOptimize
// so that the work is not removed as unused. The names registered at the bottom are the keys by
// which the main program's reporter finds each figure, so both must change together.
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
        // A failed load counts as 0 facilities, so the check after the loop catches it as well as
        // a wrong count.
        auto loaded = loadFacilities(text);
        count = loaded ? loaded->size() : 0;
        benchmark::DoNotOptimize(loaded);
    }
    // Checked once, outside the timed loop. The number belongs to the bundled dataset and has to
    // follow it when rows are added or removed.
    if (count != 3674) state.SkipWithError("the dataset did not load");
}

void SplitLines(benchmark::State& state) {
    const std::string& text = datasetText();
    for (auto _ : state) {
        std::vector<std::vector<std::string>> rows;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            // A last line without a newline ends at the end of the text; start then moves past the
            // size and the outer loop stops.
            if (end == std::string::npos) end = text.size();
            std::vector<std::string> fields;
            std::size_t field = start;
            // Running up to and including end lets the line's end close the last field. For "a,b"
            // and a newline, the comma at 1 yields "a" and moves field to 2, then i = 3 yields
            // "b". An empty line yields one empty field.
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
    // The same default grid as in BinHeatmap, so both group by the same capacity bands. The edges
    // are worked out before the timing starts.
    const auto edges = heatmapLogEdges(CapacityHeatmapGrid{});
    for (auto _ : state) {
        std::map<std::pair<std::int64_t, std::int64_t>, std::vector<ChartDataPoint>> groups;
        for (const ChartDataPoint& point : points) {
            // The first point of a (year, band) pair creates its vector, and every point is copied
            // into its group.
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
        // The band takes the same two accessors as the fit it is built on, and it consumes the
        // fit, so keeping the band alive keeps both steps in the timing.
        auto band = ConfidenceInterval::make(points, benchLongitude, benchDensity, fit);
        benchmark::DoNotOptimize(band);
    }
}

void FitNormalEquations(benchmark::State& state) {
    const auto& points = facilityDataset();
    for (auto _ : state) {
        // s[k] sums x to the power k, and t[k] sums the same power times y. A point with x = 2 and
        // y = 3 adds 1, 2, 4, 8, 16 to s and 3, 6, 12 to t.
        long double s[5] = {0, 0, 0, 0, 0}, t[3] = {0, 0, 0};
        for (const ChartDataPoint& p : points) {
            const long double x = p.xLongitude, y = p.capacityDensity();
            // One infinite or NaN density would spoil every sum in t, so such a point is left out
            // of s as well.
            if (!std::isfinite(static_cast<double>(y))) continue;
            long double power = 1;
            for (int k = 0; k < 5; ++k) {
                s[k] += power;
                if (k < 3) t[k] += power * y;
                power *= x;
            }
        }
        // Highest power first: m[i][j] is s[4 - i - j], so the first row and column belong to the
        // x² term and the last to the constant.
        const long double m[3][3] = {{s[4], s[3], s[2]}, {s[3], s[2], s[1]}, {s[2], s[1], s[0]}};
        const long double d = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                              m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                              m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(t);
    }
}

BENCHMARK(LoadFacilities)->Name("Load/facilities")->Unit(benchmark::kMillisecond);
BENCHMARK(SplitLines)->Name("Load/splitLines")->Unit(benchmark::kMillisecond);
BENCHMARK(BinHeatmap)->Name("Bin/heatmap")->Unit(benchmark::kMicrosecond);
BENCHMARK(BinOrderedMap)->Name("Bin/orderedMapGrouping")->Unit(benchmark::kMicrosecond);
BENCHMARK(FitRegression)->Name("Fit/regression")->Unit(benchmark::kMicrosecond);
BENCHMARK(FitNormalEquations)->Name("Fit/normalEquations")->Unit(benchmark::kMicrosecond);

} // namespace
