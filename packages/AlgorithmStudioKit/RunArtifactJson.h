// The JSON a research script leaves for the pipeline: one event per line of
// "events.jsonl", the run summary ("summary.json"), the comparison summary
// ("comparison.json") and the doctor report inside a doctor run's "run.json".
//
// Decoding is strict: a required key that is missing, null or of the wrong
// JSON type, or an enumeration text outside its list, fails the whole object
// (and an array element's failure fails its holder). Optional keys may be
// missing or null and are left out when written. Unknown keys are ignored.
// Dates are ISO 8601 internet date-times ("Z" or +hh:mm), read with or without
// a fraction and written in UTC to the whole second; UUIDs read in either
// letter case and are written in upper case.
#pragma once

#include "AlgorithmStudioKit/RunVocabulary.h"
#include "platform/Clock/Instant.h"
#include "platform/Coding/DecoderOptions.h"
#include "platform/Coding/EncoderOptions.h"
#include "platform/Coding/Field.h"
#include "platform/ObjectStore/Uuid.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace AlgorithmStudioKit {

struct AlgorithmEvent {
    ObjectStore::Uuid id;
    AlgorithmEventKind kind = AlgorithmEventKind::log;
    Clock::Instant timestamp{};
    std::optional<std::string> phase;
    std::string message;
    std::optional<double> progress;
    std::optional<std::string> level;
    std::optional<std::string> metricKey;
    std::optional<double> metricValue;
    std::optional<std::string> artifactKind;
    std::optional<std::string> artifactPath;
    std::optional<std::map<std::string, std::string>> metadata;

    using Self = AlgorithmEvent;
    static constexpr std::string_view codingTypeName = "AlgorithmEvent";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &Self::id), Coding::field("kind", &Self::kind),
        Coding::field("timestamp", &Self::timestamp), Coding::field("phase", &Self::phase),
        Coding::field("message", &Self::message), Coding::field("progress", &Self::progress),
        Coding::field("level", &Self::level), Coding::field("metricKey", &Self::metricKey),
        Coding::field("metricValue", &Self::metricValue), Coding::field("artifactKind", &Self::artifactKind),
        Coding::field("artifactPath", &Self::artifactPath), Coding::field("metadata", &Self::metadata));
};

struct AlgorithmMetricValue {
    ObjectStore::Uuid id;
    std::string name;
    double value = 0;
    std::optional<std::string> detail;

    using Self = AlgorithmMetricValue;
    static constexpr std::string_view codingTypeName = "AlgorithmMetricValue";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("id", &Self::id), Coding::field("name", &Self::name),
                       Coding::field("value", &Self::value), Coding::field("detail", &Self::detail));
};

struct AlgorithmRunSummary {
    // Normally a run-kind raw value; any text decodes and is kept as it is.
    std::string kind;
    std::string title;
    std::optional<std::string> symbol;
    Clock::Instant generatedAt{};
    std::vector<AlgorithmMetricValue> numericMetrics;
    std::map<std::string, std::string> textMetrics;

    using Self = AlgorithmRunSummary;
    static constexpr std::string_view codingTypeName = "AlgorithmRunSummary";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("kind", &Self::kind), Coding::field("title", &Self::title),
        Coding::field("symbol", &Self::symbol), Coding::field("generatedAt", &Self::generatedAt),
        Coding::field("numericMetrics", &Self::numericMetrics), Coding::field("textMetrics", &Self::textMetrics));
};

struct AlgorithmComparisonMetric {
    ObjectStore::Uuid id;
    std::string name;
    double baseline = 0;
    double candidate = 0;
    // The difference as the comparing script reports it; never recomputed.
    double delta = 0;

    using Self = AlgorithmComparisonMetric;
    static constexpr std::string_view codingTypeName = "AlgorithmComparisonMetric";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &Self::id), Coding::field("name", &Self::name), Coding::field("baseline", &Self::baseline),
        Coding::field("candidate", &Self::candidate), Coding::field("delta", &Self::delta));
};

struct AlgorithmComparisonSummary {
    std::string title;
    ObjectStore::Uuid baselineRunID;
    ObjectStore::Uuid candidateRunID;
    Clock::Instant generatedAt{};
    std::vector<AlgorithmComparisonMetric> metrics;
    std::vector<std::string> notes;

    using Self = AlgorithmComparisonSummary;
    static constexpr std::string_view codingTypeName = "AlgorithmComparisonSummary";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("title", &Self::title), Coding::field("baselineRunID", &Self::baselineRunID),
        Coding::field("candidateRunID", &Self::candidateRunID), Coding::field("generatedAt", &Self::generatedAt),
        Coding::field("metrics", &Self::metrics), Coding::field("notes", &Self::notes));
};

struct AlgorithmDoctorCheck {
    ObjectStore::Uuid id;
    std::string name;
    AlgorithmDoctorCheckStatus status = AlgorithmDoctorCheckStatus::passed;
    std::string detail;

    using Self = AlgorithmDoctorCheck;
    static constexpr std::string_view codingTypeName = "AlgorithmDoctorCheck";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("id", &Self::id), Coding::field("name", &Self::name),
                       Coding::field("status", &Self::status), Coding::field("detail", &Self::detail));
};

struct AlgorithmDoctorReport {
    Clock::Instant generatedAt{};
    std::vector<AlgorithmDoctorCheck> checks;

    using Self = AlgorithmDoctorReport;
    static constexpr std::string_view codingTypeName = "AlgorithmDoctorReport";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("generatedAt", &Self::generatedAt), Coding::field("checks", &Self::checks));
};

// The options every artifact file above is read and written with.
Coding::DecoderOptions artifactDecoderOptions();
Coding::EncoderOptions artifactEncoderOptions();

std::optional<AlgorithmEvent> decodeEvent(std::string_view line);
std::optional<AlgorithmRunSummary> decodeRunSummary(std::string_view bytes);
std::optional<AlgorithmComparisonSummary> decodeComparisonSummary(std::string_view bytes);
std::optional<AlgorithmDoctorReport> decodeDoctorReport(std::string_view bytes);
// The doctor report kept under "doctorReport" in a doctor run's run.json.
std::optional<AlgorithmDoctorReport> doctorReportFromRunManifest(std::string_view runJson);

std::string encodeEvent(const AlgorithmEvent& event);
std::string encodeRunSummary(const AlgorithmRunSummary& summary);
std::string encodeComparisonSummary(const AlgorithmComparisonSummary& summary);

// A line of the live console's standard output as an event: the event it
// holds, or a log event carrying the whole line with the given id and time.
AlgorithmEvent eventFromConsoleLine(std::string_view line, ObjectStore::Uuid newId, Clock::Instant now);

// The events of an "events.jsonl" text: lines that do not decode are skipped,
// the rest sorted by time stamp with file order kept among equal times.
std::vector<AlgorithmEvent> readEventsJsonl(std::string_view text);

// The value of the first text metric whose key, lower-cased, is "verdict".
std::optional<std::string> verdictOf(const AlgorithmRunSummary& summary);

} // namespace AlgorithmStudioKit
