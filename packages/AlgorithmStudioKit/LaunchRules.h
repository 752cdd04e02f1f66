// What the launch sheet decides from the launch values: whether its button is
// enabled, the button's and the sheet's titles, and the stock-research form's
// check and preview of a configuration file (which reads files only and may
// run off the UI thread).
#pragma once

#include "AlgorithmStudioKit/LaunchConfigurations.h"

#include <optional>
#include <string>
#include <string_view>

namespace AlgorithmStudioKit {

enum class AlgorithmLaunchKind { fetchCandles, backtest, stockResearch };

std::string_view launchSheetTitle(AlgorithmLaunchKind kind);
std::string launchButtonTitle(AlgorithmLaunchKind kind, StockResearchStage stage);

struct LaunchSheetInputs {
    bool isRunning = false;
    FetchCandlesLaunchConfiguration fetchCandles;
    // With its candles path resolved: blank only when no file is chosen and
    // no candle fetch has succeeded.
    BacktestLaunchConfiguration backtest;
    StockResearchLaunchConfiguration stockResearch;
    // The stock-research form's last check finished without a message.
    bool stockConfigurationReady = false;
};

// A back-test runs on candles: without a candles file and without a
// succeeded fetch there is nothing to run it on, so it is not launched (the
// research script would otherwise make up a price series of its own).
bool canLaunch(AlgorithmLaunchKind kind, const LaunchSheetInputs& inputs);
// Why the launch button is off when the user can do something about it: for
// a back-test without candles, "Fetch candles first, or choose a candles
// file."; none otherwise.
std::optional<std::string> launchBlockedHint(AlgorithmLaunchKind kind, const LaunchSheetInputs& inputs);
// The sentence the coordinator reports when a back-test is asked for without candles.
inline constexpr std::string_view backtestNeedsCandlesMessage =
    "Fetch candles first, or choose a candles file: a backtest runs on candles.";

struct StockResearchConfigurationPreview {
    std::string symbols;
    std::string history;
    int sourceCount = 0;
    std::string budget;
    bool isDemo = false;
    bool operator==(const StockResearchConfigurationPreview&) const = default;
};

struct StockResearchPreviewResult {
    std::optional<StockResearchConfigurationPreview> preview;
    std::optional<std::string> message;
};

StockResearchPreviewResult loadStockResearchPreview(const StockResearchLaunchConfiguration& configuration,
                                                    const std::string& scriptPath);

} // namespace AlgorithmStudioKit
