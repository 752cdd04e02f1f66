// The saved-study import: what it accepts, what it refuses and its size guard.
#include "AlgorithmStudioKit/StockResearchStudyImport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace AlgorithmStudioKit;
using AlgorithmStudioKitTest::TempFolder;

// A complete, acceptable projection. Later cases edit it by searching for exact pieces such as
// "schemaVersion":1 and the opening of signal s1, so keep those spelled and spaced as they are: if
// a search finds nothing, std::string::replace throws out_of_range.
const char* research = R"({"schemaVersion":1,"stage":"run","verdict":"NO EDGE","verdictReason":"r","coverageStatus":"ok",
"attemptsCompleted":3,"attemptBudget":90,"wallTimeSeconds":12.5,"symbols":["AAPL"],
"featureFamilies":[{"id":"A1","name":"ROC and speed","verdict":"inconclusive","detail":"d"}],
"signals":[{"id":"s1","symbol":"AAPL","timestamp":"2025-03-03T14:30:00Z","close":187.5,"action":"hold","reason":"r"}]})";

// With its defaults this writes a study the import accepts. The kind is a separate argument for
// the manifest and the summary, so a test can spoil one and leave the other right. state.json is
// left to the caller.
void writeStudy(const TempFolder& folder, const std::string& kind = "stock-autoresearch",
                const std::string& status = "succeeded", const std::string& summaryKind = "stock-autoresearch") {
    folder.write("run.json", R"({"kind":")" + kind + R"(","status":")" + status + R"(","title":"Study"})");
    folder.write("summary.json", R"({"kind":")" + summaryKind +
                                     R"(","title":"S","symbol":"AAPL","generatedAt":"2025-03-03T14:30:00Z","numericMetrics":[],"textMetrics":{"verdict":"NO EDGE"}})");
    folder.write("stock_research.json", research);
}

TEST(StudyImportTests, AFinishedStudyImportsWithItsFilesAndResolvedFolder) {
    TempFolder folder;
    writeStudy(folder);
    folder.write("state.json", R"({"status":"complete"})");
    // The link sits beside the folder, not in it, so the folder's own cleanup would not remove it.
    const auto link = folder.path() + "-link";
    std::filesystem::create_directory_symlink(folder.path(), link);
    const auto study = StockResearchStudyImport::load(link);
    // Removed before the first ASSERT, which returns from the test on failure and would leave the
    // link behind. Removing a symlink leaves its target in place.
    std::filesystem::remove(link);
    ASSERT_TRUE(study) << study.error();
    // The expected path is made canonical as well, since the system's temporary folder may itself
    // be reached through a symlink.
    EXPECT_EQ(study->directory, std::filesystem::canonical(folder.path()).string());
    EXPECT_EQ(study->manifest.title, "Study");
    EXPECT_EQ(study->summary.symbol, "AAPL");
    EXPECT_EQ(study->research.verdict, "NO EDGE");
    // Searching for the quoted key shows that the summary's JSON text is kept beside the decoded
    // summary.
    EXPECT_NE(study->summaryData.find("\"textMetrics\""), std::string::npos);
}

TEST(StudyImportTests, RefusalsCarryTheirSentences) {
    struct Case {
        std::string kind;
        std::string status;
        std::string summaryKind;
        // When absent, no state.json is written for the case.
        std::optional<std::string> state;
        std::string error;
    };
    // Kinds are compared with case, so "Stock-AutoResearch" in the summary is refused although the
    // manifest is right. In the last case the manifest already says "failed", but a state of
    // "finalizing" still makes the study unfinished.
    const std::vector<Case> cases = {
        {"backtest", "succeeded", "stock-autoresearch", std::nullopt, std::string(wrongStudyMessage)},
        {"stock-autoresearch", "succeeded", "Stock-AutoResearch", std::nullopt, std::string(wrongStudyMessage)},
        {"stock-autoresearch", "running", "stock-autoresearch", std::nullopt, std::string(operationUnfinishedMessage)},
        {"stock-autoresearch", "failed", "stock-autoresearch", R"({"status":"finalizing"})", std::string(operationUnfinishedMessage)},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps one case's state.json from reaching the next.
        TempFolder folder;
        writeStudy(folder, c.kind, c.status, c.summaryKind);
        if (c.state) folder.write("state.json", *c.state);
        const auto study = StockResearchStudyImport::load(folder.path());
        ASSERT_FALSE(study) << c.kind << " " << c.status;
        EXPECT_EQ(study.error(), c.error);
    }
}

TEST(StudyImportTests, MissingOversizedAndInvalidFilesAreRefused) {
    TempFolder missing;
    writeStudy(missing);
    std::filesystem::remove(missing.path() + "/run.json");
    const auto noManifest = StockResearchStudyImport::load(missing.path());
    ASSERT_FALSE(noManifest);
    // Only the file name is checked, which leaves the rest of the sentence free to change.
    EXPECT_NE(noManifest.error().find("run.json"), std::string::npos);

    TempFolder large;
    writeStudy(large);
    // One byte more than four million.
    large.write("stock_research.json", std::string(4'000'001, ' '));
    const auto oversized = StockResearchStudyImport::load(large.path());
    ASSERT_FALSE(oversized);
    EXPECT_EQ(oversized.error(), std::string(invalidProjectionMessage));

    const std::string base = research;
    struct Case {
        std::string json;
        std::string error;
    };
    // Each entry copies the base and changes one thing: version 1 to 2, three completed attempts
    // to -1, or the signal id "s1" to an empty one. The numbers 17, 21 and 10 are the lengths of
    // the pieces replaced and must change along with them.
    const std::vector<Case> invalid = {
        {std::string(base).replace(base.find("\"schemaVersion\":1"), 17, "\"schemaVersion\":2"), std::string(unsupportedVersionMessage)},
        {std::string(base).replace(base.find("\"attemptsCompleted\":3"), 21, "\"attemptsCompleted\":-1"), std::string(invalidProjectionMessage)},
        {std::string(base).replace(base.find("{\"id\":\"s1\""), 10, "{\"id\":\"\""), std::string(invalidProjectionMessage)},
    };
    for (const auto& c : invalid) {
        const auto snapshot = readStockResearchSnapshot(c.json);
        ASSERT_FALSE(snapshot) << c.json;
        EXPECT_EQ(snapshot.error(), c.error);
    }
    // The unedited text must pass, otherwise the refusals above could have some other cause than
    // the edits.
    EXPECT_TRUE(readStockResearchSnapshot(base));
}

} // namespace
