// One entry of the static algorithm library as the detail page shows it: its
// category, descriptions, inputs and outputs, equations, numbered steps and
// the configuration fields that steer it, and a built-in plain-language
// summary used whenever no generated explanation is available.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AlgorithmStudioKit {

enum class AlgorithmCategory { scoring, filtering, ranking, riskManagement, dataProcessing, signalGeneration };

// "Scoring", "Filtering", "Ranking", "Risk Management", "Data Processing", "Signal Generation".
std::string_view categoryTitle(AlgorithmCategory category);
// The symbol shown beside the category.
std::string_view categorySymbol(AlgorithmCategory category);
// The six categories in declaration order, which is also the order of the
// library's sections and of its category filter.
const std::array<AlgorithmCategory, 6>& allCategories();
// The category whose title is exactly `title` (same case and spacing), if any.
std::optional<AlgorithmCategory> categoryFromTitle(std::string_view title);

struct AlgorithmParameter {
    std::string id;
    std::string name;
    std::string type;
    std::string description;
    std::optional<std::string> example;
};

struct EquationVariable {
    std::string id;
    std::string symbol;
    std::string meaning;
};

struct AlgorithmEquation {
    std::string id;
    std::string name;
    std::string formula;
    std::string explanation;
    std::vector<EquationVariable> variables;
};

struct AlgorithmStep {
    std::string id;
    int stepNumber = 0;
    std::string title;
    std::string description;
    std::optional<std::string> pseudocode;
};

struct ConfigFieldReference {
    std::string id;
    std::string fieldName;
    std::string configPath;
    std::string description;
    std::string defaultValue;
    std::optional<std::string> currentValueDescription;
};

struct AlgorithmDefinition {
    std::string id;
    std::string name;
    AlgorithmCategory category = AlgorithmCategory::scoring;
    std::string shortDescription;
    std::string overview;
    std::vector<AlgorithmParameter> inputs;
    std::vector<AlgorithmParameter> outputs;
    std::vector<AlgorithmEquation> equations;
    std::vector<AlgorithmStep> steps;
    std::vector<ConfigFieldReference> configFields;
    std::vector<std::string> relatedAlgorithms;
    std::string staticExplanation;
};

// The tabs of the detail page, in the picker's order.
enum class DetailTab { overview, equations, steps, config };
std::string_view detailTabTitle(DetailTab tab);
std::optional<DetailTab> detailTabFromTitle(std::string_view title);

// A plain-language explanation of an algorithm and where it came from.
struct SimpleExplanation {
    enum class Source { generated, unavailable, generationFailed, emptyResponse };
    std::string text;
    Source source = Source::generated;
};

// The prompt sent to the on-device model: the name, purpose and overview only.
std::string explanationPrompt(const AlgorithmDefinition& algorithm);
// The model's answer trimmed, or the built-in text for an empty answer.
SimpleExplanation explanationFromAnswer(const AlgorithmDefinition& algorithm, std::string_view answer);
// The built-in text for a failed or unavailable model.
SimpleExplanation fallbackExplanation(const AlgorithmDefinition& algorithm, SimpleExplanation::Source reason);
// The caption under an explanation, and its symbol.
std::string_view explanationCaption(SimpleExplanation::Source source);
std::string_view explanationSymbol(SimpleExplanation::Source source);

} // namespace AlgorithmStudioKit
