/*
 * Turns a chosen folder into a study by reading its three required files, decoding them, and then
 * checking that they describe a finished stock-research run. An optional state.json can still
 * refuse a study whose manifest already looks finished. Each step returns at once with its own
 * message, so the order of the steps decides which problem the user hears about. The decoded parts
 * move into the result only after the last check has passed.
 */
#include "AlgorithmStudioKit/StockResearchStudyImport.h"

#include "AlgorithmStudioKit/RunArguments.h"
#include "platform/Coding/Decoder.h"

#include <filesystem>

namespace AlgorithmStudioKit {

namespace fs = std::filesystem;

namespace {

// Only the status text is taken from state.json.
struct RunnerState {
    std::string status;

    using Self = RunnerState;
    static constexpr std::string_view codingTypeName = "StockResearchStudyImport.RunnerState";
    static constexpr auto codingFields = Coding::fields(Coding::field("status", &Self::status));
};

// Decodes with the options for run artifacts. The research file does not come through here: it
// goes through its own reader, which adds the version and projection checks.
template <typename T>
tl::expected<T, std::string> decodeStudyFile(std::string_view bytes) {
    auto value = Coding::decode<T>(bytes, artifactDecoderOptions());
    if (!value) return tl::unexpected(value.error().message());
    return std::move(*value);
}

} // namespace

std::string resolvedFolderPath(const std::string& folder) {
    std::error_code error;
    // Links are resolved along the part of the path that exists, and the rest is only normalized.
    // If that fails, the path is cleaned up as text without touching the disk.
    auto resolved = fs::weakly_canonical(fs::path(folder), error);
    if (error) return fs::path(folder).lexically_normal().string();
    // "/studies/a/" becomes "/studies/a", while the root "/" keeps its single slash because of the
    // size test.
    auto text = resolved.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

tl::expected<StockResearchStudyImport, std::string> StockResearchStudyImport::load(const std::string& folder) {
    StockResearchStudyImport study;
    study.directory = resolvedFolderPath(folder);

    // All three files are read before any is decoded, so a missing stock_research.json is reported
    // ahead of malformed JSON in run.json.
    const auto runBytes = readGuardedStudyFile(joinPath(study.directory, "run.json"));
    if (!runBytes) return tl::unexpected(runBytes.error());
    const auto summaryBytes = readGuardedStudyFile(joinPath(study.directory, "summary.json"));
    if (!summaryBytes) return tl::unexpected(summaryBytes.error());
    const auto researchBytes = readGuardedStudyFile(joinPath(study.directory, "stock_research.json"));
    if (!researchBytes) return tl::unexpected(researchBytes.error());

    auto manifest = decodeStudyFile<StockResearchStudyManifest>(*runBytes);
    if (!manifest) return tl::unexpected(manifest.error());
    auto summary = decodeStudyFile<AlgorithmRunSummary>(*summaryBytes);
    if (!summary) return tl::unexpected(summary.error());
    auto research = readStockResearchSnapshot(*researchBytes);
    if (!research) return tl::unexpected(research.error());

    // Both files must name the right kind, the manifest as an enum value and the summary as text.
    if (manifest->kind != AlgorithmRunKind::stockResearch || summary->kind != "stock-autoresearch")
        return tl::unexpected(std::string(wrongStudyMessage));
    // Only these three final statuses pass; anything else, such as queued, counts as unfinished.
    if (manifest->status != AlgorithmRunStatus::succeeded && manifest->status != AlgorithmRunStatus::failed &&
        manifest->status != AlgorithmRunStatus::cancelled)
        return tl::unexpected(std::string(operationUnfinishedMessage));

    const auto statePath = joinPath(study.directory, "state.json");
    std::error_code error;
    // A folder without state.json is judged by its manifest alone.
    if (fs::exists(statePath, error)) {
        const auto stateBytes = readGuardedStudyFile(statePath);
        if (!stateBytes) return tl::unexpected(stateBytes.error());
        auto state = decodeStudyFile<RunnerState>(*stateBytes);
        if (!state) return tl::unexpected(state.error());
        // A manifest marked succeeded is still refused while this status says "finalizing". Status
        // texts other than these three let the import go on.
        if (state->status == "prepared" || state->status == "running" || state->status == "finalizing")
            return tl::unexpected(std::string(operationUnfinishedMessage));
    }

    study.manifest = std::move(*manifest);
    study.summary = std::move(*summary);
    // The summary's bytes are kept as read, beside the decoded form.
    study.summaryData = *summaryBytes;
    study.research = std::move(*research);
    return study;
}

} // namespace AlgorithmStudioKit
