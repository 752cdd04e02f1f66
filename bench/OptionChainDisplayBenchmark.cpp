// The whole-chain builders of the Options Picker section on a 20,000-contract
// chain (20 expirations, 500 strikes, a call and a put at each): both sides'
// chain displays, the quote snapshot and the open-interest rows by expiration, each printed
// beside a 100 ms stall of the user interface, the point where a rebuild on
// the main thread would be felt.
#include "Corvak/OptionsPicker/OptionChainDisplay.h"
#include "Corvak/OptionsPicker/PickerSnapshot.h"
#include "SchwabKit/SchwabOptionChain.h"
#include "support/ComparisonReporter.h"

#include <QCoreApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

using SchwabKit::SchwabExpirationMap;
using SchwabKit::SchwabOptionChainResponse;
using SchwabKit::SchwabOptionContract;

// The date formulas below put four expirations in each month, so 20 of them reach from January to
// May. More than 48 would run past month 12.
constexpr int expirations = 20;
constexpr int strikes = 500;

// Built on the first call and kept for the whole program. The fixed seed gives the same chain in
// every run, so timings of different runs can be compared.
const SchwabOptionChainResponse& chain() {
    static const SchwabOptionChainResponse response = [] {
        std::mt19937_64 random(11);
        std::uniform_real_distribution<double> uniform(0, 1);
        SchwabOptionChainResponse r;
        r.symbol = "SPY";
        SchwabExpirationMap calls;
        SchwabExpirationMap puts;
        for (int e = 0; e < expirations; ++e) {
            char key[32];
            // Expiration 5 gives the key "2025-02-10:36": month 1 + 5 / 4 = 2, day 3 + 1 * 7 = 10,
            // and 5 * 7 + 1 = 36 days.
            std::snprintf(key, sizeof key, "2025-%02d-%02d:%d", 1 + e / 4, 3 + (e % 4) * 7, e * 7 + 1);
            for (int s = 0; s < strikes; ++s) {
                // Strikes run from 300 to 549.5 in steps of a half, so one decimal in the key is
                // enough to keep them apart.
                const double strike = 300 + s * 0.5;
                char strikeKey[16];
                std::snprintf(strikeKey, sizeof strikeKey, "%.1f", strike);
                for (const bool isCall : {true, false}) {
                    SchwabOptionContract c;
                    char symbol[32];
                    // The strike is written in thousandsthe, padded to eight digits: 300.5 becomes
                    // 00300500. Halves are exact in binary, so the cast to int loses nothing.
                    std::snprintf(symbol, sizeof symbol, "SPY   25%02d%02d%c%08d", 1 + e / 4, 3 + (e % 4) * 7,
                                  isCall ? 'C' : 'P', static_cast<int>(strike * 1000));
                    c.symbol = symbol;
                    c.strikePrice = strike;
                    // Prices are drawn without regard to the strike. The ask lies 0.05 above the
                    // bid and the mark halfway between them.
                    c.bid = uniform(random) * 10;
                    c.ask = *c.bid + 0.05;
                    c.mark = *c.bid + 0.025;
                    c.totalVolume = static_cast<std::int64_t>(uniform(random) * 5000);
                    c.openInterest = static_cast<std::int64_t>(uniform(random) * 20000);
                    c.delta = isCall ? uniform(random) : -uniform(random);
                    c.volatility = 15 + uniform(random) * 10;
                    c.daysToExpiration = e * 7 + 1;
                    (isCall ? calls : puts)[key][strikeKey].push_back(std::move(c));
                }
            }
        }
        r.callExpDateMap = std::move(calls);
        r.putExpDateMap = std::move(puts);
        return r;
    }();
    return response;
}

void ChainDisplayBothSides(benchmark::State& state) {
    for (auto _ : state) {
        // The chain already exists by now, because main reads it before the benchmarks start; only
        // the two builds are timed.
        auto calls = Corvak::buildSideDisplay(chain().callExpDateMap);
        auto puts = Corvak::buildSideDisplay(chain().putExpDateMap);
        // Keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(calls);
        benchmark::DoNotOptimize(puts);
    }
}

void ChainSnapshot(benchmark::State& state) {
    for (auto _ : state) {
        auto built = Corvak::buildChainSnapshot(chain(), "SPY");
        benchmark::DoNotOptimize(built);
    }
}

void OpenInterestRows(benchmark::State& state) {
    for (auto _ : state) {
        auto rows = SchwabKit::summarizeByExpiration(chain());
        benchmark::DoNotOptimize(rows);
    }
}

BENCHMARK(ChainDisplayBothSides)->Unit(benchmark::kMillisecond);
BENCHMARK(ChainSnapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenInterestRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Fixes the default locale, so number formatting that relies on it does not vary with the
    // machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Besides giving the summary line, this first use builds the shared chain outside any timing.
    const auto calls = Corvak::buildSideDisplay(chain().callExpDateMap);
    std::printf("chain of %d contracts; call side: %s\n", expirations * strikes * 2, qPrintable(calls.summaryText));
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    constexpr double stall = 0.100;
    // The names must equal those of the registered functions. One that was filtered out has no
    // time and prints no line. A time of 0.025 seconds against the stall of 0.100 is shown as 25.0
    // %.
    for (const char* name : {"ChainDisplayBothSides", "ChainSnapshot", "OpenInterestRows"}) {
        if (const auto seconds = reporter.seconds(name))
            std::printf("%-28s %10s, %5.1f %% of a 100 ms stall\n", name,
                        BenchSupport::ComparisonReporter::durationText(*seconds).c_str(), *seconds / stall * 100);
    }
    return reporter.anyFailed() ? 1 : 0;
}
