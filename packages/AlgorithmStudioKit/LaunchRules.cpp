/*
 * Decides what the launch sheet shows and allows for each kind of launch. The titles and the hint
 * are plain lookups, while canLaunch weighs the entered values together with a flag kept from an
 * earlier check. The preview loader goes through the stock-research values, the script, the study
 * folder and the configuration's JSON in that order and stops at the first problem. It returns
 * either a preview or a message, so the absence of a message means success.
 */
#include "AlgorithmStudioKit/LaunchRules.h"

#include "AlgorithmStudioKit/TextLines.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace AlgorithmStudioKit {

std::string_view launchSheetTitle(AlgorithmLaunchKind kind) {
    switch (kind) {
    case AlgorithmLaunchKind::fetchCandles: return "Fetch Candles";
    case AlgorithmLaunchKind::backtest: return "Run Backtest";
    case AlgorithmLaunchKind::stockResearch: return "Stock AutoResearch";
    }
    // Reached only by a value outside the enumerators; without a default case a compiler can warn
    // about a new kind that has no title.
    return "";
}

std::string launchButtonTitle(AlgorithmLaunchKind kind, StockResearchStage stage) {
    switch (kind) {
    case AlgorithmLaunchKind::fetchCandles: return "Fetch";
    case AlgorithmLaunchKind::backtest: return "Run";
    case AlgorithmLaunchKind::stockResearch: return std::string(stageLaunchTitle(stage));
    }
    return "";
}

bool canLaunch(AlgorithmLaunchKind kind, const LaunchSheetInputs& inputs) {
    if (inputs.isRunning) return false;
    switch (kind) {
    case AlgorithmLaunchKind::fetchCandles:
        // Equal start and end pass; only a start later than the end is refused. A symbol of blanks
        // alone counts as missing.
        return !trimmedBlanks(inputs.fetchCandles.symbol).empty() &&
               inputs.fetchCandles.startDate <= inputs.fetchCandles.endDate;
    case AlgorithmLaunchKind::backtest:
        return !inputs.backtest.configPath.empty() && !trimmed(inputs.backtest.candlesPath).empty();
    case AlgorithmLaunchKind::stockResearch:
        // Both halves matter: the flag carries the result of the last file check, while
        // validationMessage looks at the values as they are now.
        return inputs.stockConfigurationReady && !inputs.stockResearch.validationMessage();
    }
    return false;
}

std::optional<std::string> launchBlockedHint(AlgorithmLaunchKind kind, const LaunchSheetInputs& inputs) {
    if (kind == AlgorithmLaunchKind::backtest && trimmed(inputs.backtest.candlesPath).empty())
        return "Fetch candles first, or choose a candles file.";
    return std::nullopt;
}

StockResearchPreviewResult loadStockResearchPreview(const StockResearchLaunchConfiguration& configuration,
                                                    const std::string& scriptPath) {
    namespace fs = std::filesystem;
    if (auto message = configuration.validationMessage()) return {std::nullopt, std::move(message)};
    std::error_code error;
    // The error_code overloads return false instead of throwing when a path can't be queried, so
    // such a failure ends in the same message as a missing file.
    if (!fs::exists(scriptPath, error))
        return {std::nullopt, "Stock research is unavailable in the selected repository. Check Algorithm Studio Settings."};
    if (needsExistingStudy(configuration.stage) && !fs::is_directory(configuration.existingStudyPath, error))
        return {std::nullopt, "The existing study folder is unavailable."};
    std::ifstream file(configuration.configPath, std::ios::binary);
    if (!file) return {std::nullopt, "Cannot read configuration: The file " + configuration.configPath + " could not be read."};
    std::ostringstream contents;
    contents << file.rdbuf();
    auto json = Coding::parseJson(contents.str());
    if (!json) return {std::nullopt, "Cannot read configuration: " + json.error().message()};
    const std::string invalid = "Choose a valid version 1 stock research configuration.";
    if (!json->is_object() || json->empty()) return {std::nullopt, invalid};
    const auto version = json->find("schema_version");
    // The integer test comes before the conversion, so 1.0 and "1" are refused along with other
    // versions.
    if (version == json->end() || !version->is_number_integer() || version->get<std::int64_t>() != 1)
        return {std::nullopt, invalid};
    const auto symbols = json->find("symbols");
    if (symbols == json->end() || !symbols->is_array() || symbols->empty()) return {std::nullopt, invalid};
    StockResearchConfigurationPreview preview;
    for (const auto& symbol : *symbols) {
        if (!symbol.is_string()) return {std::nullopt, invalid};
        if (!preview.symbols.empty()) preview.symbols += ", ";
        preview.symbols += symbol.get<std::string>();
    }
    // The window is declared only by a "study" of texts alone with both ends
    // given and not empty; anything less needs the coverage audit.
    preview.history = "Coverage audit required";
    if (const auto study = json->find("study"); study != json->end() && study->is_object()) {
        // The field lambda converts without a type check and would throw on a number or null, so
        // allTexts must stay first in the condition below. One value that is not text, even
        // outside start and end, leaves the coverage audit in place. An empty study passes all_of
        // but then fails on its empty start.
        const bool allTexts = std::all_of(study->begin(), study->end(), [](const auto& value) { return value.is_string(); });
        const auto field = [&](const char* key) {
            const auto found = study->find(key);
            return found != study->end() ? found->get<std::string>() : std::string();
        };
        if (allTexts && !field("start").empty() && !field("end").empty())
            preview.history = field("start") + " to " + field("end");
    }
    if (const auto sources = json->find("sources"); sources != json->end() && sources->is_array())
        preview.sourceCount = static_cast<int>(sources->size());
    // These defaults stand for a limit that is absent or of the wrong type: with neither given,
    // 28,800 seconds over 3,600 makes the budget 90 attempts and 8 hours.
    std::int64_t attempts = 90;
    double wallSeconds = 28'800;
    if (const auto run = json->find("run"); run != json->end() && run->is_object()) {
        if (const auto limit = run->find("max_attempts"); limit != run->end() && limit->is_number_integer())
            attempts = limit->get<std::int64_t>();
        if (const auto wall = run->find("wall_seconds"); wall != run->end() && wall->is_number())
            wallSeconds = wall->get<double>();
        if (const auto demo = run->find("demo"); demo != run->end() && demo->is_boolean()) preview.isDemo = demo->get<bool>();
    }
    preview.budget = std::to_string(attempts) + " attempts \u00B7 " + Coding::fixedText(wallSeconds / 3600.0, 1) + " hours";
    return {preview, std::nullopt};
}

} // namespace AlgorithmStudioKit
