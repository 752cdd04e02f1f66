/*
 * Reads and writes the artifact structs as JSON through one pair of coding options, so dates
 * follow the same rules wherever they occur. Decoding drops the decoder's error and answers with
 * nullopt, so a caller learns that a text failed but not why. The two readers of event lines treat
 * that failure differently: eventFromConsoleLine keeps the line as a log event, while
 * readEventsJsonl leaves it out.
 */
#include "AlgorithmStudioKit/RunArtifactJson.h"

#include "AlgorithmStudioKit/TextLines.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"

#include <algorithm>
#include <cctype>

namespace AlgorithmStudioKit {

Coding::DecoderOptions artifactDecoderOptions() {
    Coding::DecoderOptions options;
    // Scripts write whole seconds; a fraction is accepted too, so a script
    // using its language's default formatter is not turned away.
    options.dateStrategy = Coding::DateDecodingStrategy::custom([](const Coding::Decoder& decoder, Clock::Instant& out) {
        const auto& json = decoder.json();
        // The type is tested first because get_ref throws when the value is not a string; here a
        // wrong type becomes an ordinary decoding failure.
        if (!json.is_string()) return decoder.failTypeMismatch("String");
        const auto parsed = Coding::parseIso8601(json.get_ref<const std::string&>(), Coding::FractionalSeconds::allowed);
        if (!parsed) return decoder.failDataCorrupted("Expected an ISO 8601 date-time.");
        out = *parsed;
        return true;
    });
    return options;
}

Coding::EncoderOptions artifactEncoderOptions() {
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::iso8601();
    return options;
}

namespace {

template <typename T>
std::optional<T> decodeArtifact(std::string_view bytes) {
    auto value = Coding::decode<T>(bytes, artifactDecoderOptions());
    if (!value) return std::nullopt;
    return std::move(*value);
}

template <typename T>
std::string encodeArtifact(const T& value) {
    Coding::WriteOptions write;
    // Slashes stay plain, so a path is written "a/b" and not "a\/b"; both are the same JSON
    // string.
    write.escapeSlashes = false;
    auto text = Coding::encode(value, artifactEncoderOptions(), write);
    // An encoding failure gives empty text, so a caller that must tell failure apart has to test
    // for it.
    return text ? std::move(*text) : std::string();
}

} // namespace

std::optional<AlgorithmEvent> decodeEvent(std::string_view line) { return decodeArtifact<AlgorithmEvent>(line); }

std::optional<AlgorithmRunSummary> decodeRunSummary(std::string_view bytes) {
    return decodeArtifact<AlgorithmRunSummary>(bytes);
}

std::optional<AlgorithmComparisonSummary> decodeComparisonSummary(std::string_view bytes) {
    return decodeArtifact<AlgorithmComparisonSummary>(bytes);
}

std::optional<AlgorithmDoctorReport> decodeDoctorReport(std::string_view bytes) {
    return decodeArtifact<AlgorithmDoctorReport>(bytes);
}

std::optional<AlgorithmDoctorReport> doctorReportFromRunManifest(std::string_view runJson) {
    auto json = Coding::parseJson(runJson);
    // The object test comes before the key lookup, and only this one member is decoded, so the
    // rest of the manifest may have any shape.
    if (!json || !json->is_object() || !json->contains("doctorReport")) return std::nullopt;
    auto report = Coding::decodeJson<AlgorithmDoctorReport>((*json)["doctorReport"], artifactDecoderOptions());
    if (!report) return std::nullopt;
    return std::move(*report);
}

std::string encodeEvent(const AlgorithmEvent& event) { return encodeArtifact(event); }
std::string encodeRunSummary(const AlgorithmRunSummary& summary) { return encodeArtifact(summary); }
std::string encodeComparisonSummary(const AlgorithmComparisonSummary& summary) { return encodeArtifact(summary); }

AlgorithmEvent eventFromConsoleLine(std::string_view line, ObjectStore::Uuid newId, Clock::Instant now) {
    // A line that decodes keeps its own id and time; newId and now serve only the fallback event.
    if (auto event = decodeEvent(line)) return std::move(*event);
    AlgorithmEvent event;
    event.id = newId;
    event.kind = AlgorithmEventKind::log;
    event.timestamp = now;
    event.message = std::string(line);
    return event;
}

std::vector<AlgorithmEvent> readEventsJsonl(std::string_view text) {
    std::vector<AlgorithmEvent> events;
    for (const auto& line : splitLines(text)) {
        if (auto event = decodeEvent(line)) events.push_back(std::move(*event));
    }
    // Whole-second time stamps often tie, so an unstable sort could shuffle events logged within
    // the same second.
    std::stable_sort(events.begin(), events.end(),
                     [](const AlgorithmEvent& a, const AlgorithmEvent& b) { return a.timestamp < b.timestamp; });
    return events;
}

std::optional<std::string> verdictOf(const AlgorithmRunSummary& summary) {
    // The map iterates in key order, not file order, so with both "VERDICT" and "verdict" present
    // the upper-case key wins.
    for (const auto& [key, value] : summary.textMetrics) {
        std::string lower = key;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower == "verdict") return value;
    }
    return std::nullopt;
}

} // namespace AlgorithmStudioKit
