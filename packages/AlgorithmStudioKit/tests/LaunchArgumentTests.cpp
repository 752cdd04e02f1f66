// Argument vectors, the run environment, titles, redaction, launch values'
// JSON and the workspace settings' stored form.
#include "AlgorithmStudioKit/LaunchConfigurations.h"
#include "AlgorithmStudioKit/RunArguments.h"
#include "AlgorithmStudioKit/WorkspaceSettings.h"
#include "platform/Coding/Iso8601.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace AlgorithmStudioKit;
using Args = std::vector<std::string>;

// The parsed optional is dereferenced unchecked, so the text must be valid ISO 8601 without
// fractional seconds.
Clock::Instant utc(const char* text) { return *Coding::parseIso8601(text, Coding::FractionalSeconds::forbidden); }


TEST(LaunchArgumentTests, FetchCandlesVectorSendsNewYorkDates) {
    FetchCandlesLaunchConfiguration configuration;
    configuration.symbol = "QQQ";
    // 23:30 in New York on 3 March is already 4 March in UTC; the script gets the market's day.
    configuration.startDate = utc("2025-03-01T15:00:00Z");
    // In winter New York is five hours behind UTC, so 04:30 on the 4th becomes 23:30 on the 3rd
    // and the expected end date is 2025-03-03.
    configuration.endDate = utc("2025-03-04T04:30:00Z");
    configuration.frequency = 5;
    configuration.warmupDays = 2;
    EXPECT_EQ(fetchCandlesArguments(configuration, "/repo"),
              (Args{"/repo/scripts/algorithm_studio.py", "fetch-candles", "--symbol", "QQQ", "--start", "2025-03-01",
                    "--end", "2025-03-03", "--frequency", "5", "--warmup-days", "2"}));
    // The full vector above has no trace of this option while it is off. Once on, it is a bare
    // flag at the end.
    configuration.extendedHours = true;
    EXPECT_EQ(fetchCandlesArguments(configuration, "/repo/").back(), "--extended-hours");
    // In July the offset is four hours: 03:59 UTC is 23:59 on the day before, one minute short of
    // the date change.
    EXPECT_EQ(newYorkDateText(utc("2025-07-01T03:59:00Z")), "2025-06-30") << "daylight saving time is applied";
}

// The configuration path is passed on exactly as given, blanks included. The candles and options
// paths are trimmed, and one that is blank after trimming loses its option name too, so the script
// never gets an option without a value. The no-options flag is independent of the options path:
// both can appear in one vector, path first.
TEST(LaunchArgumentTests, BacktestVectorTrimsDataPathsButNotTheConfiguration) {
    struct Case {
        BacktestLaunchConfiguration configuration;
        Args tail;
    };
    const std::vector<Case> cases = {
        {{" c.json ", "", "", false}, {" c.json "}},
        {{"c.json", "  /d/spy.csv\n", "", false}, {"c.json", "--candles", "/d/spy.csv"}},
        {{"c.json", "", "/d/o.json", true}, {"c.json", "--options", "/d/o.json", "--no-options"}},
        {{"c.json", "", " ", true}, {"c.json", "--no-options"}},
    };
    for (const auto& c : cases) {
        Args expected = {"/r/scripts/algorithm_studio.py", "backtest", "--config"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(backtestArguments(c.configuration, "/r"), expected);
    }
    EXPECT_EQ(doctorArguments("/r"), (Args{"/r/scripts/algorithm_studio.py", "doctor"}));
    EXPECT_EQ(outputArguments("/a/X", "/a"), (Args{"--output-dir", "/a/X", "--artifact-root", "/a"}));
    // The seven values are the repository, then folder and id of the baseline, folder and id of
    // the candidate, the output folder and the artifact root. All are strings, so a swapped pair
    // would still compile.
    EXPECT_EQ(comparisonArguments({"/r", "/a/B", "b-id", "/a/C", "c-id", "/a/O", "/a"}),
              (Args{"/r/scripts/algorithm_studio.py", "compare-runs", "--baseline", "/a/B", "--baseline-run-id", "b-id",
                    "--candidate", "/a/C", "--candidate-run-id", "c-id", "--output-dir", "/a/O", "--artifact-root", "/a"}));
}

// The configuration is checked before the study folder: the final stage with both blank reports
// the configuration. Blank means empty after trimming, but the trimming is for validation only,
// since the argument vector still carries " c.json" with its leading space.
TEST(LaunchArgumentTests, StockResearchValidationAndArguments) {
    struct Case {
        StockResearchLaunchConfiguration configuration;
        std::optional<std::string> message;
    };
    const std::vector<Case> cases = {
        {{StockResearchStage::audit, " \n", ""}, "Choose a stock research configuration."},
        {{StockResearchStage::audit, "c.json", ""}, std::nullopt},
        {{StockResearchStage::resume, "c.json", " "}, "Choose the existing study folder to preserve its protocol and budget."},
        {{StockResearchStage::paper, "c.json", "/s"}, std::nullopt},
        {{StockResearchStage::final, "", ""}, "Choose a stock research configuration."},
    };
    for (const auto& c : cases) EXPECT_EQ(c.configuration.validationMessage(), c.message);
    const StockResearchLaunchConfiguration resume{StockResearchStage::resume, " c.json", "/s"};
    EXPECT_EQ(resume.arguments("/r", "/s"),
              (Args{"/r/scripts/stock_autoresearch.py", "resume", "--config", " c.json", "--output-dir", "/s"}));
    EXPECT_EQ(stageLaunchTitle(StockResearchStage::run), "Start Search");
    EXPECT_TRUE(needsExistingStudy(StockResearchStage::final));
    EXPECT_FALSE(needsExistingStudy(StockResearchStage::run));
}

// The token is trimmed before it goes into the environment, and a blank one leaves the variable
// out altogether instead of setting it to an empty value. The stored JSON must not contain the
// token, so a decoded configuration comes back with an empty one and it has to be entered again.
TEST(LaunchArgumentTests, RefreshTokenTravelsOnlyThroughTheEnvironment) {
    FetchCandlesLaunchConfiguration configuration;
    configuration.refreshToken = "  secret-token\n";
    EXPECT_EQ(runEnvironment(configuration), (std::map<std::string, std::string>{{"SCHWAB_REFRESH_TOKEN", "secret-token"}}));
    configuration.refreshToken = "   ";
    EXPECT_TRUE(runEnvironment(configuration).empty());

    configuration.refreshToken = "secret-token";
    const auto json = encodeConfiguration(configuration);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->find("secret"), std::string::npos);
    const auto decoded = decodeFetchCandlesConfiguration(*json);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->refreshToken, "");
    EXPECT_EQ(decoded->startDate, configuration.startDate);
    // Decoding is strict: this object lacks warmupDays and is refused, not completed with a
    // default. The back-test object below likewise has its three paths but not its flag.
    EXPECT_FALSE(decodeFetchCandlesConfiguration(R"({"symbol":"SPY","startDate":0,"endDate":0,"frequency":1,"extendedHours":false})"));
    EXPECT_FALSE(decodeBacktestConfiguration(R"({"configPath":"","candlesPath":"","optionsPath":""})"));
    const StockResearchLaunchConfiguration stock{StockResearchStage::final, "c", "s"};
    EXPECT_EQ(decodeStockResearchConfiguration(*encodeConfiguration(stock)), stock);
}

// Two mechanisms work here. The value after a token option is replaced even with no known secrets,
// and a quoted value goes as a whole, spaces included. Known secrets are replaced wherever they
// occur, so "rt-42" disappears twice from one message. A blank secret changes nothing.
TEST(LaunchArgumentTests, RedactionReplacesTokenArgumentsAndKnownSecrets) {
    struct Case {
        std::string text;
        std::vector<std::string> secrets;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"run --access-token 'a b c' --x", {}, "run --access-token [redacted] --x"},
        {"run --refresh-token abc123", {}, "run --refresh-token [redacted]"},
        {"run --symbol SPY", {}, "run --symbol SPY"},
        {"Traceback: token rt-42 rejected; rt-42 again", {"rt-42"}, "Traceback: token [redacted] rejected; [redacted] again"},
        {"nothing here", {"  "}, "nothing here"},
    };
    for (const auto& c : cases) EXPECT_EQ(redacted(c.text, c.secrets), c.expected);
}

TEST(LaunchArgumentTests, BacktestTitleAndSymbolFollowTheFileNames) {
    // Only the last extension is removed, so "breakout.v2" keeps its dot. A path ending in a slash
    // has no file name and gives the bare title.
    EXPECT_EQ(backtestRunTitle({"/r/configs/breakout.v2.json", "", "", false}), "Backtest breakout.v2");
    EXPECT_EQ(backtestRunTitle({"", "", "", false}), "Backtest");
    EXPECT_EQ(backtestRunTitle({"/r/configs/", "", "", false}), "Backtest");
    EXPECT_EQ(symbolFromCandlesPath("/a/b/my_spy_1m.csv"), "SPY");
    // Only the file name is searched. The folder called spy does not count, and qqq is not
    // recognised as a symbol.
    EXPECT_EQ(symbolFromCandlesPath("/spy/qqq.csv"), std::nullopt);
}

// Both paths are compared in normalised form, so blanks around the file path, a trailing slash,
// "..", "." and doubled slashes make no difference. The folder must match as a whole: A10 is not
// A1 although it starts the same. The file must be called candles.csv, and an empty folder matches
// nothing, not even a bare "candles.csv".
TEST(LaunchArgumentTests, CandlesPathNamesTheFetchWhoseFolderHoldsIt) {
    struct Case {
        const char* path;
        const char* folder;
        bool matches;
    };
    const Case cases[] = {
        {"/runs/A1/candles.csv", "/runs/A1", true},
        {"/runs/A1/candles.csv", "/runs/A1/", true},
        {"  /runs/A1/candles.csv\n", "/runs/A1", true},
        {"/runs/B2/../A1/candles.csv", "/runs/A1", true},
        {"/runs//A1/./candles.csv", "/runs/A1", true},
        {"/runs/A1/candles.csv", "/runs/A10", false},
        {"/runs/A1/other.csv", "/runs/A1", false},
        {"/data/spy.csv", "/runs/A1", false},
        {"", "/runs/A1", false},
        {"candles.csv", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isCandlesFileOf(c.path, c.folder), c.matches) << c.path << " in " << c.folder;
}

TEST(LaunchArgumentTests, WorkspaceSettingsLoadRepairsAMissingInterpreterOnly) {
    std::set<std::string> executables = {"/home/u/.pyenv/versions/3.11.9/bin/python3"};
    // The check captures the set by reference, so clearing the set further down changes what
    // counts as executable without building a new check.
    const ExecutableCheck check = [&](const std::string& path) { return executables.count(path) > 0; };
    const auto defaults = loadedWorkspaceSettings(std::nullopt, "/home/u", "/home/u/.local/share", check);
    EXPECT_EQ(defaults.pythonExecutablePath, "/home/u/.pyenv/versions/3.11.9/bin/python3");
    EXPECT_EQ(defaults.defaultWorkingDirectoryPath, defaults.algorithmsRepositoryPath);
    EXPECT_EQ(defaults.claudeExecutablePath, "claude");
    EXPECT_EQ(defaults.artifactRootPath, "/home/u/.local/share/Corvak/AlgorithmStudio");
    EXPECT_FALSE(defaults.environmentFile());

    auto stored = defaults;
    // An absolute path that is no longer executable is replaced by a fresh probe. The other stored
    // values stay, as the environment file shows.
    stored.pythonExecutablePath = "/gone/python";
    stored.environmentFilePath = " /e/.env\n";
    const auto repaired = loadedWorkspaceSettings(encodeWorkspaceSettings(stored), "/home/u", "/home/u/.local/share", check);
    EXPECT_EQ(repaired.pythonExecutablePath, defaults.pythonExecutablePath);
    EXPECT_EQ(repaired.environmentFile(), "/e/.env");
    // A bare command name is kept although the check does not know it. The whole value compares
    // equal, so the padded environment path is stored untouched too and is trimmed only when
    // environmentFile() reads it.
    stored.pythonExecutablePath = "python3";
    EXPECT_EQ(loadedWorkspaceSettings(encodeWorkspaceSettings(stored), "/home/u", "/home/u/.local/share", check), stored);

    // With no interpreter found, probing falls back to the bare name.
    executables.clear();
    EXPECT_EQ(probeInterpreter("/home/u", check), "python3");
    // The stored object lacks claudeExecutablePath. One missing field discards the whole of it, so
    // the repository path is the default and not the stored "/x".
    const auto lacking = R"({"algorithmsRepositoryPath":"/x","pythonExecutablePath":"python3","artifactRootPath":"/a","environmentFilePath":"","defaultWorkingDirectoryPath":"/x"})";
    EXPECT_EQ(loadedWorkspaceSettings(std::string(lacking), "/home/u", "/home/u/.local/share", check).algorithmsRepositoryPath,
              "/home/u/Corvak-Research");
}

} // namespace
