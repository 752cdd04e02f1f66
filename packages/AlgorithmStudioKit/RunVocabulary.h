// The words the run pipeline and the research checkout's scripts share: run
// kinds, run statuses, event kinds, doctor-check statuses, the known artifact
// files of a run folder, the studio panes and the console streams. Raw values
// are matched exactly and case-sensitively; an unknown text is no case.
#pragma once

#include "platform/Coding/Enumeration.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace AlgorithmStudioKit {

enum class AlgorithmRunKind { doctor, fetchCandles, backtest, compareRuns, generateReport, stockResearch };

constexpr auto codingEnumeration(AlgorithmRunKind) {
    return Coding::stringEnumeration<AlgorithmRunKind>(
        "AlgorithmRunKind", {{AlgorithmRunKind::doctor, "doctor"},
                             {AlgorithmRunKind::fetchCandles, "fetch-candles"},
                             {AlgorithmRunKind::backtest, "backtest"},
                             {AlgorithmRunKind::compareRuns, "compare-runs"},
                             {AlgorithmRunKind::generateReport, "generate-report"},
                             {AlgorithmRunKind::stockResearch, "stock-autoresearch"}});
}

enum class AlgorithmRunStatus { queued, running, succeeded, failed, cancelled };

constexpr auto codingEnumeration(AlgorithmRunStatus) {
    return Coding::stringEnumeration<AlgorithmRunStatus>("AlgorithmRunStatus",
                                                         {{AlgorithmRunStatus::queued, "queued"},
                                                          {AlgorithmRunStatus::running, "running"},
                                                          {AlgorithmRunStatus::succeeded, "succeeded"},
                                                          {AlgorithmRunStatus::failed, "failed"},
                                                          {AlgorithmRunStatus::cancelled, "cancelled"}});
}

enum class AlgorithmEventKind { phase, progress, log, metric, artifact, prompt, result, error };

constexpr auto codingEnumeration(AlgorithmEventKind) {
    return Coding::stringEnumeration<AlgorithmEventKind>(
        "AlgorithmEventKind", {{AlgorithmEventKind::phase, "phase"},
                               {AlgorithmEventKind::progress, "progress"},
                               {AlgorithmEventKind::log, "log"},
                               {AlgorithmEventKind::metric, "metric"},
                               {AlgorithmEventKind::artifact, "artifact"},
                               {AlgorithmEventKind::prompt, "prompt"},
                               {AlgorithmEventKind::result, "result"},
                               {AlgorithmEventKind::error, "error"}});
}

enum class AlgorithmDoctorCheckStatus { passed, warning, failed };

constexpr auto codingEnumeration(AlgorithmDoctorCheckStatus) {
    return Coding::stringEnumeration<AlgorithmDoctorCheckStatus>("AlgorithmDoctorCheck.Status",
                                                                 {{AlgorithmDoctorCheckStatus::passed, "passed"},
                                                                  {AlgorithmDoctorCheckStatus::warning, "warning"},
                                                                  {AlgorithmDoctorCheckStatus::failed, "failed"}});
}

// The panes of the studio window, in the order the window lists them.
enum class StudioPane { runs, compare, reports, research, settings };

constexpr auto codingEnumeration(StudioPane) {
    return Coding::stringEnumeration<StudioPane>("StudioPane", {{StudioPane::runs, "Runs"},
                                                                {StudioPane::compare, "Compare"},
                                                                {StudioPane::reports, "Reports"},
                                                                {StudioPane::research, "Research"},
                                                                {StudioPane::settings, "Settings"}});
}

// Where a console line came from.
enum class ConsoleStream { event, stdoutStream, stderrStream };

constexpr auto codingEnumeration(ConsoleStream) {
    return Coding::stringEnumeration<ConsoleStream>("AlgorithmConsoleEntry.Stream",
                                                    {{ConsoleStream::event, "event"},
                                                     {ConsoleStream::stdoutStream, "stdout"},
                                                     {ConsoleStream::stderrStream, "stderr"}});
}

std::string_view title(AlgorithmRunKind kind);
std::string_view title(AlgorithmRunStatus status);
std::string_view symbolName(AlgorithmRunStatus status);
std::string_view title(AlgorithmDoctorCheckStatus status);
std::string_view symbolName(AlgorithmDoctorCheckStatus status);

// A stored kind text read as a kind: an unknown text reads as fetch candles.
AlgorithmRunKind runKindFromStored(std::string_view raw);
// A stored status text read as a status: an unknown text reads as queued.
AlgorithmRunStatus runStatusFromStored(std::string_view raw);

// One known file of a run's artifact folder. The list is in registration order.
struct AlgorithmArtifactKind {
    std::string_view rawValue;
    std::string_view displayName;
    std::string_view fileName;
};

const std::array<AlgorithmArtifactKind, 14>& allArtifactKinds();

} // namespace AlgorithmStudioKit
