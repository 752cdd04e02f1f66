// The argument vectors given to the research checkout's scripts, the run
// environment of a candle fetch, the back-test's title and symbol, and the
// one redaction rule applied to every text that may carry a token before it
// is stored or shown. The interpreter is never part of a vector.
#pragma once

#include "AlgorithmStudioKit/LaunchConfigurations.h"
#include "platform/Clock/Instant.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AlgorithmStudioKit {

// A folder path joined with a relative path by one "/".
std::string joinPath(std::string_view folder, std::string_view relative);
// "scripts/algorithm_studio.py" inside the repository.
std::string studioScriptPath(std::string_view repository);
// "scripts/stock_autoresearch.py" inside the repository.
std::string stockResearchScriptPath(std::string_view repository);

// The calendar day of an instant in New York, "yyyy-MM-dd": the market's own
// day, which is what the scripts fetch by.
std::string newYorkDateText(Clock::Instant instant);

std::vector<std::string> doctorArguments(std::string_view repository);
std::vector<std::string> fetchCandlesArguments(const FetchCandlesLaunchConfiguration& configuration,
                                               std::string_view repository);
std::vector<std::string> backtestArguments(const BacktestLaunchConfiguration& configuration,
                                           std::string_view repository);
// The output options every run but a stock-research stage gets after its own arguments.
std::vector<std::string> outputArguments(std::string_view artifactFolder, std::string_view artifactRoot);

struct ComparisonInputs {
    std::string repository;
    std::string baselineFolder;
    std::string baselineRunID;
    std::string candidateFolder;
    std::string candidateRunID;
    std::string outputFolder;
    std::string artifactRoot;
};
std::vector<std::string> comparisonArguments(const ComparisonInputs& inputs);

// The variables a candle fetch adds for its child: SCHWAB_REFRESH_TOKEN with
// the trimmed token, or nothing for a blank token.
std::map<std::string, std::string> runEnvironment(const FetchCandlesLaunchConfiguration& configuration);

// "Backtest " and the configuration file's name without its extension, or "Backtest".
std::string backtestRunTitle(const BacktestLaunchConfiguration& configuration);
// "SPY" when the candles file's name holds SPY in any letter case.
std::optional<std::string> symbolFromCandlesPath(std::string_view path);
// Whether a back-test's candles path (trimmed, "." and ".." steps and doubled
// slashes read as the file system reads them) names the "candles.csv" that a
// fetch left in `artifactFolder`. A back-test of those candles takes the
// fetch's symbol and dates, so its run says what market it tested.
bool isCandlesFileOf(std::string_view candlesPath, std::string_view artifactFolder);

// The text with every "--access-token"/"--refresh-token" argument (value
// quoted or not) replaced by the option and "[redacted]", and every
// occurrence of a given secret value replaced by "[redacted]".
std::string redacted(std::string_view text, const std::vector<std::string>& secrets = {});

} // namespace AlgorithmStudioKit
