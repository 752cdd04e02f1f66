/*
 * Supplies the fixed texts and symbols for algorithm categories, detail tabs and explanations, and
 * turns a language model's answer into an explanation to show. Title lookups run the title
 * functions in reverse, so each text is written in one place. An explanation starts as a prompt;
 * the answer is then either kept or replaced by the algorithm's static text, and the source stored
 * with it later picks the caption and symbol.
 */
#include "AlgorithmStudioKit/AlgorithmDefinition.h"

#include "AlgorithmStudioKit/TextLines.h"

#include "platform/Symbols/SymbolLiteral.h"

namespace AlgorithmStudioKit {

using namespace Symbols::Literals;

std::string_view categoryTitle(AlgorithmCategory category) {
    switch (category) {
    case AlgorithmCategory::scoring: return "Scoring";
    case AlgorithmCategory::filtering: return "Filtering";
    case AlgorithmCategory::ranking: return "Ranking";
    case AlgorithmCategory::riskManagement: return "Risk Management";
    case AlgorithmCategory::dataProcessing: return "Data Processing";
    case AlgorithmCategory::signalGeneration: return "Signal Generation";
    }
    // Reached only by a value outside the enumerators. With no default case above, compilers can
    // warn when a new category lacks a title.
    return "";
}

std::string_view categorySymbol(AlgorithmCategory category) {
    switch (category) {
    case AlgorithmCategory::scoring: return "function"_symbol;
    case AlgorithmCategory::filtering: return "line.3.horizontal.decrease.circle"_symbol;
    case AlgorithmCategory::ranking: return "list.number"_symbol;
    case AlgorithmCategory::riskManagement: return "shield.checkered"_symbol;
    case AlgorithmCategory::dataProcessing: return "cpu"_symbol;
    case AlgorithmCategory::signalGeneration: return "waveform.path.ecg"_symbol;
    }
    return "";
}

// The array is static, so the returned reference stays valid. A new category must be added here as
// well, or categoryFromTitle won't find it.
const std::array<AlgorithmCategory, 6>& allCategories() {
    static constexpr std::array<AlgorithmCategory, 6> categories{
        AlgorithmCategory::scoring,        AlgorithmCategory::filtering,      AlgorithmCategory::ranking,
        AlgorithmCategory::riskManagement, AlgorithmCategory::dataProcessing, AlgorithmCategory::signalGeneration};
    return categories;
}

// Matches the exact title, case included: "Risk Management" gives riskManagement, "risk
// management" gives nothing.
std::optional<AlgorithmCategory> categoryFromTitle(std::string_view title) {
    for (auto category : allCategories())
        if (categoryTitle(category) == title) return category;
    return std::nullopt;
}

std::string_view detailTabTitle(DetailTab tab) {
    switch (tab) {
    case DetailTab::overview: return "Overview";
    case DetailTab::equations: return "Equations";
    case DetailTab::steps: return "Steps";
    case DetailTab::config: return "Config";
    }
    return "";
}

std::optional<DetailTab> detailTabFromTitle(std::string_view title) {
    // This list is separate from the switch above, so a new tab has to be added to both.
    for (auto tab : {DetailTab::overview, DetailTab::equations, DetailTab::steps, DetailTab::config})
        if (detailTabTitle(tab) == title) return tab;
    return std::nullopt;
}

std::string explanationPrompt(const AlgorithmDefinition& algorithm) {
    return "Explain this algorithm in simple terms (2-5 bullet points, non-technical):\n\nName: " + algorithm.name +
           "\nPurpose: " + algorithm.shortDescription + "\nOverview: " + algorithm.overview +
           "\n\nKeep it simple enough for someone with no finance background.";
}

// An answer with nothing left after trimming counts as no answer and yields the static text,
// marked emptyResponse.
SimpleExplanation explanationFromAnswer(const AlgorithmDefinition& algorithm, std::string_view answer) {
    const auto text = trimmed(answer);
    if (text.empty()) return fallbackExplanation(algorithm, SimpleExplanation::Source::emptyResponse);
    return {std::string(text), SimpleExplanation::Source::generated};
}

// The reason becomes the explanation's source, so the caption can say why the built-in text is
// shown. Passing generated here would label that text as the model's.
SimpleExplanation fallbackExplanation(const AlgorithmDefinition& algorithm, SimpleExplanation::Source reason) {
    return {algorithm.staticExplanation, reason};
}

std::string_view explanationCaption(SimpleExplanation::Source source) {
    switch (source) {
    case SimpleExplanation::Source::generated: return "Generated on this computer by the on-device language model";
    case SimpleExplanation::Source::unavailable:
        return "No on-device language model is available, so this is Corvak's built-in summary";
    case SimpleExplanation::Source::generationFailed:
        return "On-device generation failed, so this is Corvak's built-in summary";
    case SimpleExplanation::Source::emptyResponse:
        return "The on-device language model returned no text, so this is Corvak's built-in summary";
    }
    return "";
}

std::string_view explanationSymbol(SimpleExplanation::Source source) {
    // The other three sources share the book, since each of them shows the built-in text.
    return source == SimpleExplanation::Source::generated ? "apple.logo"_symbol : "book.closed"_symbol;
}

} // namespace AlgorithmStudioKit
