/*
 * Supplies the launch forms with default values, stage texts, input checks, the research command's
 * arguments and a stored text form. For a stock study, validationMessage is the check to make
 * before arguments, which builds the list without testing anything. The encode and decode
 * functions are thin typed wrappers around two private templates, so the coding options are set in
 * one place. Failures come back as an absent value, without the reason.
 */
#include "AlgorithmStudioKit/LaunchConfigurations.h"

#include "AlgorithmStudioKit/RunArguments.h"
#include "AlgorithmStudioKit/TextLines.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <chrono>

namespace AlgorithmStudioKit {

FetchCandlesLaunchConfiguration FetchCandlesLaunchConfiguration::defaults(Clock::Instant now) {
    FetchCandlesLaunchConfiguration configuration;
    // Both ends derive from the one instant passed in, so the window is exactly 21 times 24 hours.
    // Fields not set here keep the defaults of their type.
    configuration.startDate = now - std::chrono::days(21);
    configuration.endDate = now;
    return configuration;
}

// These stages continue from earlier work, so validationMessage asks them for a study folder;
// audit and run can start without one.
bool needsExistingStudy(StockResearchStage stage) {
    return stage == StockResearchStage::resume || stage == StockResearchStage::final ||
           stage == StockResearchStage::paper;
}

std::string_view stageTitle(StockResearchStage stage) {
    switch (stage) {
    case StockResearchStage::audit: return "Audit historical data";
    case StockResearchStage::run: return "Start development search";
    case StockResearchStage::resume: return "Resume development search";
    case StockResearchStage::final: return "Evaluate frozen candidate";
    case StockResearchStage::paper: return "Evaluate forward paper observations";
    }
    // Reached only by a value that matches no case. Leaving out a default label lets the compiler
    // warn when a new stage lacks a text; the other two stage texts follow the same pattern.
    return "";
}

std::string_view stageDescription(StockResearchStage stage) {
    switch (stage) {
    case StockResearchStage::audit:
        return "Check real stock history, provenance and common-session coverage before searching.";
    case StockResearchStage::run:
        return "Start a new bounded stock study. The final period stays sealed during development.";
    case StockResearchStage::resume: return "Continue the same study with its recorded attempts and elapsed budget.";
    case StockResearchStage::final:
        return "Open the final period once for an already selected, frozen candidate. The engine checks eligibility.";
    case StockResearchStage::paper:
        return "Evaluate new observations of the frozen policy. Requires a qualifying final result; this places no "
               "orders.";
    }
    return "";
}

std::string_view stageLaunchTitle(StockResearchStage stage) {
    switch (stage) {
    case StockResearchStage::audit: return "Audit";
    case StockResearchStage::run: return "Start Search";
    case StockResearchStage::resume: return "Resume";
    case StockResearchStage::final: return "Evaluate Final";
    case StockResearchStage::paper: return "Evaluate Paper";
    }
    return "";
}

// Reports one problem at a time, the configuration first, and nothing when the input can be
// launched. A path made only of blanks counts as missing.
std::optional<std::string> StockResearchLaunchConfiguration::validationMessage() const {
    if (trimmed(configPath).empty()) return std::string("Choose a stock research configuration.");
    if (needsExistingStudy(stage) && trimmed(existingStudyPath).empty())
        return std::string("Choose the existing study folder to preserve its protocol and budget.");
    return std::nullopt;
}

// The stage's coded name follows the script path as its own argument, so changing that spelling
// changes the command line as well. Each element is a separate argument, and a path with spaces
// needs no quoting here. The output folder is the caller's choice for every stage;
// existingStudyPath is not read. "/runs/a//" becomes "/runs/a", and "//" becomes "/".
std::vector<std::string> StockResearchLaunchConfiguration::arguments(std::string_view repository,
                                                                     std::string_view outputDirectory) const {
    // A folder path carries no trailing separator; the root stays "/".
    std::string output(outputDirectory);
    while (output.size() > 1 && output.back() == '/') output.pop_back();
    return {stockResearchScriptPath(repository),
            std::string(Coding::toString(stage)),
            "--config",
            configPath,
            "--output-dir",
            std::move(output)};
}

namespace {

template <typename T>
std::optional<std::string> encodePlain(const T& value) {
    Coding::WriteOptions write;
    // Keeps paths readable in the stored text: "/runs/a" rather than "\/runs\/a".
    write.escapeSlashes = false;
    auto text = Coding::encode(value, Coding::EncoderOptions{}, write);
    if (!text) return std::nullopt;
    return std::move(*text);
}

// T appears only in the return type, so it cannot be deduced and each caller has to name it.
template <typename T>
std::optional<T> decodePlain(std::string_view bytes) {
    auto value = Coding::decode<T>(bytes);
    if (!value) return std::nullopt;
    return std::move(*value);
}

} // namespace

// One overload per configuration type; the argument picks it. A new launch type needs its own pair
// of wrappers, because the templates are private to this file.
std::optional<std::string> encodeConfiguration(const FetchCandlesLaunchConfiguration& configuration) {
    return encodePlain(configuration);
}
std::optional<std::string> encodeConfiguration(const BacktestLaunchConfiguration& configuration) {
    return encodePlain(configuration);
}
std::optional<std::string> encodeConfiguration(const StockResearchLaunchConfiguration& configuration) {
    return encodePlain(configuration);
}
// The decoders carry the type in their names because functions cannot be overloaded on return type
// alone. The bytes are decoded as the type the caller picks, so the caller must know which kind
// was stored.
std::optional<FetchCandlesLaunchConfiguration> decodeFetchCandlesConfiguration(std::string_view bytes) {
    return decodePlain<FetchCandlesLaunchConfiguration>(bytes);
}
std::optional<BacktestLaunchConfiguration> decodeBacktestConfiguration(std::string_view bytes) {
    return decodePlain<BacktestLaunchConfiguration>(bytes);
}
std::optional<StockResearchLaunchConfiguration> decodeStockResearchConfiguration(std::string_view bytes) {
    return decodePlain<StockResearchLaunchConfiguration>(bytes);
}

} // namespace AlgorithmStudioKit
