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
//
// The data paths and the map have a file each.
#include "support/ComparisonReporter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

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
