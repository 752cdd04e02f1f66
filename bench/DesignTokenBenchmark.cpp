// Start-up decoding and validation of the kit's token files, beside plain
// JSON parsing of the same bytes in the same run.
//   - Tokens/plainParse: nlohmann::json::parse of every file (the baseline).
//   - Tokens/decodeAndValidate: the loader's decode of every file, as the
//     theme manager's start-up runs it (parse, typed decoding, the check of
//     the decoded colours).
//   - Tokens/loadValidated: the same with the raw-document checks first, as
//     a theme import runs it.
// The loader runs check that every file loaded and that the decoded colour
// sets are whole, so a fast but wrong run fails. The target: decoding and
// validation within 4 times the plain parse.
#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"

#include "support/ComparisonReporter.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace {

using namespace PeloxComponents;

const std::vector<QByteArray>& tokenFiles() {
    static const std::vector<QByteArray> files = [] {
        std::vector<QByteArray> contents;
        for (const QString& path : ResourceBundle::kit().urls(QStringLiteral("json"))) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                contents.push_back(file.readAll());
            }
        }
        return contents;
    }();
    return files;
}

std::size_t totalBytes() {
    std::size_t total = 0;
    for (const auto& file : tokenFiles()) {
        total += static_cast<std::size_t>(file.size());
    }
    return total;
}

void PlainParse(benchmark::State& state) {
    std::size_t members = 0;
    for (auto _ : state) {
        members = 0;
        for (const auto& file : tokenFiles()) {
            const auto json = nlohmann::json::parse(file.constData(), file.constData() + file.size());
            members += json.size();
            benchmark::DoNotOptimize(json);
        }
    }
    if (members == 0) {
        state.SkipWithError("the kit's token files did not parse");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * totalBytes()));
}

template <typename Load>
void runLoader(benchmark::State& state, Load load) {
    std::size_t loaded = 0;
    std::size_t paletteColours = 0;
    for (auto _ : state) {
        loaded = 0;
        paletteColours = 0;
        for (const auto& file : tokenFiles()) {
            const auto decoded = load(file);
            if (decoded && !decoded->id.isEmpty()) {
                ++loaded;
                paletteColours += decoded->colors.chartPalette.size();
            }
            benchmark::DoNotOptimize(decoded);
        }
    }
    if (tokenFiles().size() != DesignTokenLoader::builtInThemeFiles().size() || loaded != tokenFiles().size() ||
        paletteColours < loaded * 4) {
        state.SkipWithError("not every kit token file loaded whole");
    }
    state.counters["files"] = static_cast<double>(loaded);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * totalBytes()));
}

void DecodeAndValidate(benchmark::State& state) {
    runLoader(state, [](const QByteArray& bytes) { return DesignTokenLoader::decode(bytes); });
}

void LoadValidated(benchmark::State& state) {
    runLoader(state, [](const QByteArray& bytes) { return DesignTokenLoader::loadValidated(bytes); });
}

BENCHMARK(PlainParse)->Name("Tokens/plainParse")->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeAndValidate)->Name("Tokens/decodeAndValidate")->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadValidated)->Name("Tokens/loadValidated")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-44s %12s %12s %10s\n", "comparison", "tokens", "plain parse", "cost");
    const auto plain = reporter.seconds("Tokens/plainParse");
    bool met = true;
    for (const char* name : {"Tokens/decodeAndValidate", "Tokens/loadValidated"}) {
        const auto measured = reporter.seconds(name);
        if (!plain || !measured) {
            continue;
        }
        const double ratio = *measured / *plain;
        std::printf("%-44s %12s %12s %9.2fx", name, BenchSupport::ComparisonReporter::durationText(*measured).c_str(),
                    BenchSupport::ComparisonReporter::durationText(*plain).c_str(), ratio);
        if (std::string(name) == "Tokens/decodeAndValidate") {
            met = ratio <= 4.0;
            std::printf("  (target at most 4x: %s)", met ? "met" : "NOT MET");
        }
        std::printf("\n");
    }
    benchmark::Shutdown();
    return reporter.anyFailed() || !met ? 1 : 0;
}
