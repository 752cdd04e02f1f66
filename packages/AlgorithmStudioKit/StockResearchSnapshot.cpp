#include "AlgorithmStudioKit/StockResearchSnapshot.h"

#include "platform/Coding/Decoder.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace AlgorithmStudioKit {

namespace {

bool finiteOrAbsent(const std::optional<double>& value) { return !value || std::isfinite(*value); }

bool isWellFormed(const StockResearchSnapshot& snapshot) {
    if (snapshot.attemptsCompleted < 0 || snapshot.attemptBudget < 0) return false;
    if (!std::isfinite(snapshot.wallTimeSeconds)) return false;
    if (!finiteOrAbsent(snapshot.scoreBpsDay) || !finiteOrAbsent(snapshot.dollarsDay) ||
        !finiteOrAbsent(snapshot.maxDrawdownPct))
        return false;
    if (snapshot.researchSignals.size() > maximumStudySignals) return false;
    std::set<std::string> familyIds;
    for (const auto& family : snapshot.featureFamilies) {
        if (!finiteOrAbsent(family.figure) || !familyIds.insert(family.id).second) return false;
    }
    std::set<std::string> signalIds;
    for (const auto& signal : snapshot.researchSignals) {
        if (signal.id.empty() || !finiteOrAbsent(signal.scoreBps) || !signalIds.insert(signal.id).second) return false;
    }
    return true;
}

} // namespace

tl::expected<StockResearchSnapshot, std::string> readStockResearchSnapshot(std::string_view bytes) {
    auto snapshot = Coding::decode<StockResearchSnapshot>(bytes);
    if (!snapshot) return tl::unexpected(snapshot.error().message());
    if (snapshot->schemaVersion != 1) return tl::unexpected(std::string(unsupportedVersionMessage));
    if (!isWellFormed(*snapshot)) return tl::unexpected(std::string(invalidProjectionMessage));
    return std::move(*snapshot);
}

tl::expected<std::string, std::string> readGuardedStudyFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return tl::unexpected("The file " + path + " could not be read: " + error.message() + ".");
    if (size > maximumStudyFileBytes) return tl::unexpected(std::string(invalidProjectionMessage));
    std::ifstream file(path, std::ios::binary);
    if (!file) return tl::unexpected("The file " + path + " could not be read.");
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad()) return tl::unexpected("The file " + path + " could not be read.");
    return contents.str();
}

} // namespace AlgorithmStudioKit
