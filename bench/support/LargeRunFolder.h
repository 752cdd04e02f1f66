// A research run's folder with large candle and equity CSVs (the layout the
// fixture checkout writes), for the benchmarks that load or switch runs.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace BenchSupport {

inline void writeLargeRunFolder(const std::filesystem::path& folder, int rows) {
    std::filesystem::create_directories(folder);
    std::ofstream candles(folder / "candles.csv", std::ios::binary);
    candles << "index,timestamp,open,high,low,close,volume,warmup\n";
    std::ofstream equity(folder / "equity_curve.csv", std::ios::binary);
    equity << "label,equity\n";
    char row[160];
    for (int i = 0; i < rows; ++i) {
        std::snprintf(row, sizeof row, "%d,2025-%02d-%02dT%02d:%02d:00,%.2f,%.2f,%.2f,%.2f,%d,%s\n", i, 1 + i % 12,
                      1 + i % 28, 9 + i % 7, i % 60, 500.0 + i % 97, 501.0 + i % 97, 499.0 + i % 97, 500.5 + i % 97,
                      1000 + i, i < 500 ? "true" : "false");
        candles << row;
        std::snprintf(row, sizeof row, "bar-%06d,%.2f\n", i, 10000.0 + i * 0.5);
        equity << row;
    }
}

} // namespace BenchSupport
