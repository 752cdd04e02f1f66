/*
 * Gathers one run's folder, logs and report into a single value by reading each file and handing
 * its text to the matching parser. Most parts go through readTextFile, which turns a missing or
 * unreadable file into empty text, so one bad part does not stop the others. Trades and stock
 * research differ: trades stay unset without a readable file, and stock research records an error
 * text when its file exists but cannot be used. The parts are read one after another, so files
 * still being written may reflect slightly different moments.
 */
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"

#include "AlgorithmStudioKit/RunArguments.h"
#include "AlgorithmStudioKit/TextLines.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace AlgorithmStudioKit {

namespace fs = std::filesystem;

std::optional<std::string> readOptionalTextFile(const std::optional<std::string>& path) {
    if (!path || path->empty()) return std::nullopt;
    std::error_code error;
    // Rules out folders, which some platforms let a stream open; the error_code form reports a
    // failed lookup as false instead of throwing.
    if (!fs::is_regular_file(*path, error)) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    // Inserting an empty buffer sets the fail bit on contents, yet str() still gives empty text,
    // so that bit must not be taken for a read error.
    contents << file.rdbuf();
    std::string text = contents.str();
    if (!isValidUtf8(text)) return std::nullopt;
    return text;
}

std::string readTextFile(const std::optional<std::string>& path) { return readOptionalTextFile(path).value_or(""); }

std::vector<std::string> readLogTail(const std::optional<std::string>& path, std::size_t limit) {
    return lastLines(readTextFile(path), limit);
}

std::vector<std::string> listConfigPaths(const std::string& repository) {
    std::vector<std::string> paths;
    std::error_code error;
    fs::directory_iterator entries(fs::path(repository) / "configs", error);
    if (error) return paths;
    for (const auto& entry : entries) {
        // The comparison is case-sensitive, so "a.JSON" is left out, and so is a file named just
        // ".json", whose extension is empty.
        if (entry.path().extension() == ".json") paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<RunArtifactFile> listArtifactFiles(const std::string& folder) {
    std::vector<RunArtifactFile> files;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return files;
    for (const auto& entry : entries) {
        const auto name = entry.path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        std::error_code kindError;
        // When the kind cannot be read this is false, so the entry stays listed.
        if (entry.is_directory(kindError)) continue;
        std::error_code sizeError;
        const auto size = entry.file_size(sizeError);
        // A failed file_size returns the largest unsigned value, which is why the error is tested
        // and 0 is stored instead.
        files.push_back({name, entry.path().string(), sizeError ? 0 : static_cast<std::int64_t>(size)});
    }
    const auto folded = [](const std::string& text) {
        std::string lower = text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lower;
    };
    // Folding puts "a.csv" before "B.csv"; plain byte order would put the capital first.
    std::stable_sort(files.begin(), files.end(), [&](const RunArtifactFile& a, const RunArtifactFile& b) {
        return folded(a.name) < folded(b.name);
    });
    return files;
}

namespace {

// Leaves both fields unset when no file is found, sets only the error when reading or parsing
// fails, and only the research when both succeed.
void loadStockResearch(const std::string& folder, RunArtifactsSnapshot& snapshot) {
    const auto path = joinPath(folder, "stock_research.json");
    std::error_code error;
    if (!fs::exists(path, error)) return;
    const auto bytes = readGuardedStudyFile(path);
    if (!bytes) {
        snapshot.stockResearchError = bytes.error();
        return;
    }
    auto research = readStockResearchSnapshot(*bytes);
    if (!research) {
        snapshot.stockResearchError = research.error();
        return;
    }
    snapshot.stockResearch = std::move(*research);
}

} // namespace

RunArtifactsSnapshot RunArtifactsSnapshot::load(const RunArtifactsKey& key) {
    RunArtifactsSnapshot snapshot;
    snapshot.key = key;
    const auto& folder = key.artifactDirectoryPath;
    loadStockResearch(folder, snapshot);
    snapshot.candles = parseCandleTable(readTextFile(joinPath(folder, "candles.csv")));
    snapshot.equity = parseCurveTable(readTextFile(joinPath(folder, "equity_curve.csv")));
    snapshot.benchmark = parseCurveTable(readTextFile(joinPath(folder, "benchmark_curve.csv")));
    // The optional reader keeps "no file" apart from "empty file", which decides whether
    // runSummaryStats can work out a profit factor.
    if (const auto trades = readOptionalTextFile(joinPath(folder, "trades.csv")))
        snapshot.tradeResults = parseTradeResults(*trades);
    snapshot.events = readEventsJsonl(readTextFile(joinPath(folder, "events.jsonl")));
    snapshot.artifacts = listArtifactFiles(folder);
    // The limit trims the result, not the reading: each log is loaded whole before its last lines
    // are taken.
    snapshot.stdoutLines = readLogTail(key.stdoutLogPath, logTailLimit);
    snapshot.stderrLines = readLogTail(key.stderrLogPath, logTailLimit);
    snapshot.reportMarkdown = readTextFile(key.reportMarkdownPath);
    return snapshot;
}

std::vector<StudioRangePoint> RunArtifactsSnapshot::dailyRanges() const {
    // The namespace must be spelled out, since the bare name would find this member function and
    // hide the free one.
    return AlgorithmStudioKit::dailyRanges(candles, dailyRangeLimit);
}

} // namespace AlgorithmStudioKit
