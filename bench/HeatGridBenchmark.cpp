// Placing the cells of a 50 × 50 heat grid (2,500 cells given in shuffled
// order, every tenth position left empty, some repeated) with the index by
// (row, column), beside scanning the cells for every position. Each run
// checks how many positions found a cell, so a fast but wrong placement fails.
#include "PeloxPatternKit/Data/HeatGridLayout.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace PeloxPatternKit;

constexpr int side = 50;

struct Grid {
    std::vector<std::string> rows;
    std::vector<std::string> columns;
    std::vector<HeatCellKey> cells;
    std::size_t filled = 0;
};

Grid grid() {
    Grid g;
    for (int i = 0; i < side; ++i) {
        g.rows.push_back("Strategy " + std::to_string(i));
        g.columns.push_back(std::to_string(9 + i / 12) + ":" + std::to_string(i % 12 * 5));
    }
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            if ((r * side + c) % 10 == 3) {
                continue;
            }
            g.cells.push_back({g.rows[r], g.columns[c]});
            ++g.filled;
        }
    }
    // Repeats of filled positions keep the total at 2,500 cells.
    for (std::size_t i = 0; g.cells.size() < side * side; i += 7) {
        g.cells.push_back(g.cells[i]);
    }
    std::shuffle(g.cells.begin(), g.cells.end(), std::mt19937(11));
    return g;
}

template <auto Lookup>
void Place(benchmark::State& state) {
    const Grid g = grid();
    std::size_t found = 0;
    for (auto _ : state) {
        const auto positions = Lookup(g.cells, g.rows, g.columns);
        found = static_cast<std::size_t>(std::count_if(positions.begin(), positions.end(), [](const auto& p) { return p.has_value(); }));
        benchmark::DoNotOptimize(positions.data());
    }
    state.counters["cells_found"] = static_cast<double>(found);
    if (found != g.filled) {
        state.SkipWithError("the placement found the wrong number of cells");
    }
}

BENCHMARK(Place<heatGridLookup>)->Name("HeatGrid50x50/indexed")->Unit(benchmark::kMicrosecond);
BENCHMARK(Place<heatGridLookupByScan>)->Name("HeatGrid50x50/linearScan")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
