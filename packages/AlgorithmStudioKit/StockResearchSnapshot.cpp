/*
 * Reads a study's display file in three stages: a size-guarded read to bytes, a strict decode,
 * then checks on the decoded values. Loading asks for format version 1 before it looks at any
 * figure, and the first check that fails decides the one sentence returned. The projection checks
 * change nothing in the snapshot, so a snapshot that loads holds exactly what was decoded.
 * Encoding goes straight to the encoder without running those checks.
 */
#include "AlgorithmStudioKit/StockResearchSnapshot.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Iso8601.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_set>

namespace AlgorithmStudioKit {

namespace {

bool finiteOrAbsent(const std::optional<double>& value) { return !value || std::isfinite(*value); }

// The zone of an internet date-time is "Z" or "±hh:mm"; the platform parser
// also takes "±hhmm", which this file format does not allow.
bool hasInternetZone(std::string_view timestamp) {
    // This looks at the shape of the ending only; the parser still has to accept the whole text
    // afterwards.
    if (!timestamp.empty() && timestamp.back() == 'Z') return true;
    // Without this guard the subtraction below would wrap on a short text and substr would throw.
    if (timestamp.size() < 6) return false;
    // In "10:00:00+05:30" the last six characters are "+05:30" and pass. In "10:00:00+0530" they
    // are "0+0530", whose first character is no sign, so that form is refused.
    const auto zone = timestamp.substr(timestamp.size() - 6);
    return (zone[0] == '+' || zone[0] == '-') && zone[3] == ':';
}

bool isInternetDateTime(std::string_view timestamp) {
    if (!hasInternetZone(timestamp)) return false;
    // Each mode takes just one of the two forms, so a time with a fraction and one without need
    // separate attempts.
    return Coding::parseIso8601(timestamp, Coding::FractionalSeconds::required) ||
           Coding::parseIso8601(timestamp, Coding::FractionalSeconds::forbidden);
}

} // namespace

std::string_view description(StockResearchReadError error) {
    switch (error) {
    case StockResearchReadError::unsupportedVersion: return unsupportedVersionMessage;
    case StockResearchReadError::invalidProjection: return invalidProjectionMessage;
    }
    // Reached only by a value outside the enumerators, which then reads as invalid data.
    return invalidProjectionMessage;
}

bool StockResearchSignal::isValidProjection() const {
    // The finite test removes NaN and infinity, and the second test removes zero and negative
    // prices.
    if (!std::isfinite(close) || !(close > 0)) return false;
    if (!isInternetDateTime(timestamp)) return false;
    if (id.empty() || symbol.empty()) return false;
    if (!finiteOrAbsent(roc) || !finiteOrAbsent(speed) || !finiteOrAbsent(acceleration)) return false;
    return std::find(std::begin(stockResearchActions), std::end(stockResearchActions), action) !=
           std::end(stockResearchActions);
}

std::optional<StockResearchReadError> projectionError(const StockResearchSnapshot& snapshot) {
    constexpr auto invalid = StockResearchReadError::invalidProjection;
    if (snapshot.attemptsCompleted < 0 || snapshot.attemptBudget < 0) return invalid;
    // Negative zero compares equal to zero and passes.
    if (!std::isfinite(snapshot.wallTimeSeconds) || snapshot.wallTimeSeconds < 0) return invalid;
    // Exactly 2,000 signals pass. The count is tested first so that an oversized list is refused
    // before the loops below walk it.
    if (snapshot.researchSignals.size() > maximumStudySignals) return invalid;
    if (!finiteOrAbsent(snapshot.scoreBpsDay) || !finiteOrAbsent(snapshot.dollarsDay) ||
        !finiteOrAbsent(snapshot.maxDrawdownPct))
        return invalid;
    for (const auto& family : snapshot.featureFamilies)
        if (!finiteOrAbsent(family.scoreBpsDay)) return invalid;
    for (const auto& signal : snapshot.researchSignals)
        if (!signal.isValidProjection()) return invalid;
    // The set holds views into the snapshot's own strings, so the snapshot must stay unchanged
    // while it is in use. Empty signal ids were already refused above, but an empty family id
    // passes if just one family has it.
    std::unordered_set<std::string_view> signalIds;
    signalIds.reserve(snapshot.researchSignals.size());
    for (const auto& signal : snapshot.researchSignals)
        if (!signalIds.insert(signal.id).second) return invalid;
    std::unordered_set<std::string_view> familyIds;
    for (const auto& family : snapshot.featureFamilies)
        if (!familyIds.insert(family.id).second) return invalid;
    return std::nullopt;
}

tl::expected<StockResearchSnapshot, std::string> StockResearchSnapshot::load(std::string_view bytes) {
    auto snapshot = Coding::decode<StockResearchSnapshot>(bytes);
    if (!snapshot) return tl::unexpected(snapshot.error().message());
    // Asked before the projection checks, so a version 2 file that also has a negative count is
    // reported as unsupported, not as invalid.
    if (snapshot->schemaVersion != 1)
        return tl::unexpected(std::string(description(StockResearchReadError::unsupportedVersion)));
    if (const auto error = projectionError(*snapshot)) return tl::unexpected(std::string(description(*error)));
    return std::move(*snapshot);
}

std::optional<std::string> encodeStockResearchSnapshot(const StockResearchSnapshot& snapshot) {
    Coding::WriteOptions write;
    write.escapeSlashes = false;
    auto text = Coding::encode(snapshot, Coding::EncoderOptions{}, write);
    if (!text) return std::nullopt;
    return std::move(*text);
}

tl::expected<StockResearchSnapshot, std::string> readStockResearchSnapshot(std::string_view bytes) {
    return StockResearchSnapshot::load(bytes);
}

tl::expected<std::string, std::string> readGuardedStudyFile(const std::string& path) {
    std::error_code error;
    // The error_code overload reports a missing file through `error` instead of throwing.
    const auto size = std::filesystem::file_size(path, error);
    if (error) return tl::unexpected("The file " + path + " could not be read: " + error.message() + ".");
    // A file of exactly the limit is still read.
    if (size > maximumStudyFileBytes) return tl::unexpected(std::string(invalidProjectionMessage));
    std::ifstream file(path, std::ios::binary);
    if (!file) return tl::unexpected("The file " + path + " could not be read.");
    std::ostringstream contents;
    // For an empty file this insertion marks `contents` as failed, not `file`, so an empty string
    // is returned and judging it is left to the decoder.
    contents << file.rdbuf();
    if (file.bad()) return tl::unexpected("The file " + path + " could not be read.");
    return contents.str();
}

} // namespace AlgorithmStudioKit
