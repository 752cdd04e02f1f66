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
    BacktestLaunchConfiguration backtest;
    StockResearchLaunchConfiguration stockResearch;
    // The stock-research form's last check finished without a message.
    bool stockConfigurationReady = false;
};

bool canLaunch(AlgorithmLaunchKind kind, const LaunchSheetInputs& inputs);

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
