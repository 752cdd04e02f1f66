/*
 * Gives run and doctor-check values their display titles and symbol names, reads raw words back
 * into enumerations, and holds the table of known artifact files. The title and symbolName
 * overloads are chosen by the enumeration type of the argument. Their switches have no default
 * branch, so a compiler that warns about unhandled enumerators can point out a newly added one.
 * Titles are for display only: the raw word "fetch-candles" has the title "Fetch Candles", and
 * only the raw word can be read back.
 */
#include "AlgorithmStudioKit/RunVocabulary.h"

#include "platform/Symbols/SymbolLiteral.h"

namespace AlgorithmStudioKit {

using namespace Symbols::Literals;

std::string_view title(AlgorithmRunKind kind) {
    switch (kind) {
    case AlgorithmRunKind::doctor: return "Doctor";
    case AlgorithmRunKind::fetchCandles: return "Fetch Candles";
    case AlgorithmRunKind::backtest: return "Backtest";
    case AlgorithmRunKind::compareRuns: return "Compare Runs";
    case AlgorithmRunKind::generateReport: return "Generate Report";
    case AlgorithmRunKind::stockResearch: return "Stock AutoResearch";
    }
    // Reached only by a value outside the named enumerators, such as one made by a cast.
    return "";
}

std::string_view title(AlgorithmRunStatus status) {
    switch (status) {
    case AlgorithmRunStatus::queued: return "Queued";
    case AlgorithmRunStatus::running: return "Running";
    case AlgorithmRunStatus::succeeded: return "Succeeded";
    case AlgorithmRunStatus::failed: return "Failed";
    case AlgorithmRunStatus::cancelled: return "Cancelled";
    }
    return "";
}

std::string_view symbolName(AlgorithmRunStatus status) {
    switch (status) {
    case AlgorithmRunStatus::queued: return "clock"_symbol;
    case AlgorithmRunStatus::running: return "bolt.circle"_symbol;
    case AlgorithmRunStatus::succeeded: return "checkmark.circle.fill"_symbol;
    case AlgorithmRunStatus::failed: return "xmark.octagon.fill"_symbol;
    case AlgorithmRunStatus::cancelled: return "stop.circle"_symbol;
    }
    return "";
}

std::string_view title(AlgorithmDoctorCheckStatus status) {
    switch (status) {
    case AlgorithmDoctorCheckStatus::passed: return "Passed";
    case AlgorithmDoctorCheckStatus::warning: return "Warning";
    case AlgorithmDoctorCheckStatus::failed: return "Failed";
    }
    return "";
}

std::string_view symbolName(AlgorithmDoctorCheckStatus status) {
    switch (status) {
    case AlgorithmDoctorCheckStatus::passed: return "checkmark.circle.fill"_symbol;
    case AlgorithmDoctorCheckStatus::warning: return "exclamationmark.triangle.fill"_symbol;
    // A failed check has a circle where a failed run has an octagon, so the two overloads cannot
    // share one mapping.
    case AlgorithmDoctorCheckStatus::failed: return "xmark.circle.fill"_symbol;
    }
    return "";
}

AlgorithmRunKind runKindFromStored(std::string_view raw) {
    // The match is exact, so the title "Backtest" is unknown and falls back, while "backtest" is
    // found. A caller cannot tell the fallback from a stored "fetch-candles".
    return Coding::fromString<AlgorithmRunKind>(raw).value_or(AlgorithmRunKind::fetchCandles);
}

AlgorithmRunStatus runStatusFromStored(std::string_view raw) {
    return Coding::fromString<AlgorithmRunStatus>(raw).value_or(AlgorithmRunStatus::queued);
}

const std::array<AlgorithmArtifactKind, 14>& allArtifactKinds() {
    // Built once, on the first call, and alive until the program ends, so callers may keep the
    // reference. The size is part of the type here and in the header: an extra row does not
    // compile until both are raised, while a missing row would leave an entry with empty texts.
    static const std::array<AlgorithmArtifactKind, 14> kinds = {{
        {"run", "Run Manifest", "run.json"},
        {"configuration", "Configuration", "config.json"},
        {"events", "Events", "events.jsonl"},
        {"stdout", "Standard Output", "stdout.log"},
        {"stderr", "Standard Error", "stderr.log"},
        {"candles", "Candles", "candles.csv"},
        {"equityCurve", "Equity Curve", "equity_curve.csv"},
        {"benchmarkCurve", "Benchmark Curve", "benchmark_curve.csv"},
        {"trades", "Trades", "trades.csv"},
        {"summary", "Summary", "summary.json"},
        {"comparison", "Comparison", "comparison.json"},
        {"reportMarkdown", "Markdown Report", "report.md"},
        {"reportPDF", "PDF Report", "report.pdf"},
        {"stockResearch", "Stock Research Evidence", "stock_research.json"},
    }};
    return kinds;
}

} // namespace AlgorithmStudioKit
