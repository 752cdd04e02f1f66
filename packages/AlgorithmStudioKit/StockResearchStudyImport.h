// Checks a folder the user picked as a saved stock-research study and reads
// its manifest ("run.json"), summary and research projection. Every file is
// size-guarded before it is read (4,000,000 bytes at most). A study whose
// last operation has not finished is refused, so opening it can never show a
// half-written result. Reads only; a failed import leaves no trace.
#pragma once

#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "AlgorithmStudioKit/StockResearchSnapshot.h"

#include <string>
#include <string_view>

#include <tl/expected.hpp>

namespace AlgorithmStudioKit {

inline constexpr std::string_view wrongStudyMessage =
    "Choose a Stock AutoResearch study containing run.json, summary.json and stock_research.json.";
inline constexpr std::string_view operationUnfinishedMessage =
    "This study's saved operation has not finished. Open it after the operation completes.";

struct StockResearchStudyManifest {
    AlgorithmRunKind kind = AlgorithmRunKind::stockResearch;
    AlgorithmRunStatus status = AlgorithmRunStatus::queued;
    std::string title;

    using Self = StockResearchStudyManifest;
    static constexpr std::string_view codingTypeName = "StockResearchStudyImport.Manifest";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("kind", &Self::kind), Coding::field("status", &Self::status), Coding::field("title", &Self::title));
};

struct StockResearchStudyImport {
    // Standardized, with symbolic links resolved.
    std::string directory;
    StockResearchStudyManifest manifest;
    AlgorithmRunSummary summary;
    std::string summaryData;
    StockResearchSnapshot research;

    // The error is the sentence for the user.
    static tl::expected<StockResearchStudyImport, std::string> load(const std::string& folder);
};

// A folder path standardized with symbolic links resolved, as far as it exists.
std::string resolvedFolderPath(const std::string& folder);

} // namespace AlgorithmStudioKit
