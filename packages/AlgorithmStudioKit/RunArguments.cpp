/*
 * Builds the argument lists, environment and titles for runs of the studio's Python scripts, and
 * cleans secrets out of text. Most lists start with the script's path and a subcommand, followed
 * by flags and values as separate elements. The output options form a list of their own without a
 * script. The refresh token travels in the environment map and not in the argument list. Nothing
 * here starts a process or opens a file; paths are handled as text.
 */
#include "AlgorithmStudioKit/RunArguments.h"

#include "AlgorithmStudioKit/TextLines.h"
#include "signals/time/MarketTimeZone.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>

namespace AlgorithmStudioKit {

std::string joinPath(std::string_view folder, std::string_view relative) {
    std::string path(folder);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (!path.empty() && path.back() != '/') path += '/';
    path += relative;
    return path;
}

std::string studioScriptPath(std::string_view repository) {
    return joinPath(repository, "scripts/algorithm_studio.py");
}

std::string stockResearchScriptPath(std::string_view repository) {
    return joinPath(repository, "scripts/stock_autoresearch.py");
}

std::string newYorkDateText(Clock::Instant instant) {
    // The zone is set up on the first call and shared by later ones.
    static const auto zone = SignalKit::MarketTimeZone::newYork();
    const auto local = zone.toLocal(instant);
    // The day is taken after the shift to New York time, so 02:00 UTC on 5 January gives 4
    // January. Floor rounds down for times before 1970 too, where a plain cast would land on the
    // following day.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(local)};
    // A date with a four-digit year takes ten characters and the closing zero, and snprintf is
    // bounded by the array's size.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

std::vector<std::string> doctorArguments(std::string_view repository) {
    return {studioScriptPath(repository), "doctor"};
}

std::vector<std::string> fetchCandlesArguments(const FetchCandlesLaunchConfiguration& configuration,
                                               std::string_view repository) {
    // Values are passed as they are, without quoting, because each is an element of its own. Both
    // dates are New York calendar days, whatever the user's own time zone.
    std::vector<std::string> arguments = {studioScriptPath(repository),
                                          "fetch-candles",
                                          "--symbol",
                                          configuration.symbol,
                                          "--start",
                                          newYorkDateText(configuration.startDate),
                                          "--end",
                                          newYorkDateText(configuration.endDate),
                                          "--frequency",
                                          std::to_string(configuration.frequency),
                                          "--warmup-days",
                                          std::to_string(configuration.warmupDays)};
    if (configuration.extendedHours) arguments.emplace_back("--extended-hours");
    return arguments;
}

std::vector<std::string> backtestArguments(const BacktestLaunchConfiguration& configuration,
                                           std::string_view repository) {
    std::vector<std::string> arguments = {studioScriptPath(repository), "backtest", "--config",
                                          configuration.configPath};
    // A blank path means the flag is left out altogether, so the script does not receive an empty
    // value; a path of spaces counts as blank.
    if (const auto candles = trimmed(configuration.candlesPath); !candles.empty()) {
        arguments.emplace_back("--candles");
        arguments.emplace_back(candles);
    }
    if (const auto options = trimmed(configuration.optionsPath); !options.empty()) {
        arguments.emplace_back("--options");
        arguments.emplace_back(options);
    }
    // Independent of the options path: with both set, the list carries "--options" and
    // "--no-options".
    if (configuration.disableOptions) arguments.emplace_back("--no-options");
    return arguments;
}

std::vector<std::string> outputArguments(std::string_view artifactFolder, std::string_view artifactRoot) {
    // Starts with a flag and names no script, so it has to be added to a list that does.
    return {"--output-dir", std::string(artifactFolder), "--artifact-root", std::string(artifactRoot)};
}

std::vector<std::string> comparisonArguments(const ComparisonInputs& inputs) {
    return {studioScriptPath(inputs.repository),
            "compare-runs",
            "--baseline",
            inputs.baselineFolder,
            "--baseline-run-id",
            inputs.baselineRunID,
            "--candidate",
            inputs.candidateFolder,
            "--candidate-run-id",
            inputs.candidateRunID,
            "--output-dir",
            inputs.outputFolder,
            "--artifact-root",
            inputs.artifactRoot};
}

std::map<std::string, std::string> runEnvironment(const FetchCandlesLaunchConfiguration& configuration) {
    const auto token = trimmed(configuration.refreshToken);
    // A blank token gives an empty map rather than a variable with an empty value.
    if (token.empty()) return {};
    return {{"SCHWAB_REFRESH_TOKEN", std::string(token)}};
}

std::string backtestRunTitle(const BacktestLaunchConfiguration& configuration) {
    std::string_view name = configuration.configPath;
    // The folder goes first so that a dot in a folder's name is not taken for an extension.
    // "configs/orb.v2.json" becomes "orb.v2.json" and then "orb.v2", as just the last extension is
    // dropped.
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    // A leading dot starts a hidden file's name, not an extension.
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    // Reached with an empty name when the path is empty or ends in a slash.
    if (name.empty()) return "Backtest";
    return "Backtest " + std::string(name);
}

std::optional<std::string> symbolFromCandlesPath(std::string_view path) {
    std::string_view name = path;
    while (!name.empty() && name.back() == '/') name.remove_suffix(1);
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The name was upper-cased first, so "spy_1m.csv" matches; the letters may stand anywhere in
    // it.
    if (upper.find("SPY") != std::string::npos) return std::string("SPY");
    return std::nullopt;
}

bool isCandlesFileOf(std::string_view candlesPath, std::string_view artifactFolder) {
    namespace fs = std::filesystem;
    const auto path = trimmed(candlesPath);
    // Without this check an empty folder would make the comparison file plain "candles.csv", and a
    // relative path of that name would match.
    if (path.empty() || artifactFolder.empty()) return false;
    // Both sides are normalised as text, without asking the disk: "/runs/7/./candles.csv" equals
    // "/runs/7/candles.csv", but a symbolic link to the same file does not.
    const auto chosen = fs::path(std::string(path)).lexically_normal();
    const auto fetched = (fs::path(std::string(artifactFolder)) / "candles.csv").lexically_normal();
    return chosen == fetched;
}

std::string redacted(std::string_view text, const std::vector<std::string>& secrets) {
    // Covers a token that follows its flag even when it is not among the known secrets. The value
    // is either a single-quoted text, which may hold spaces, or a run of non-blank characters; the
    // flag itself is kept. The pattern is compiled once.
    static const std::regex tokenArgumentPattern(R"(--(access|refresh)-token\s+('[^']*'|\S+))");
    std::string result = std::regex_replace(std::string(text), tokenArgumentPattern, "--$1-token [redacted]");
    for (const auto& secret : secrets) {
        const auto value = trimmed(secret);
        // An empty value must be skipped, since it is found at every position and the loop below
        // would keep inserting text without end.
        if (value.empty()) continue;
        for (auto at = result.find(value); at != std::string::npos; at = result.find(value, at)) {
            result.replace(at, value.size(), "[redacted]");
            // Ten is the length of "[redacted]". Stepping over it keeps a secret that occurs in
            // that word, such as "red", from matching the replacement again and again.
            at += 10;
        }
    }
    return result;
}

} // namespace AlgorithmStudioKit
