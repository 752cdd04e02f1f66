// The run vocabulary and the strict JSON of the files a script leaves.
#include "AlgorithmStudioKit/RunArtifactJson.h"
#include "AlgorithmStudioKit/RunVocabulary.h"

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioKit;

// Stored texts are compared exactly, case included, and a text that matches nothing still yields a
// value instead of an error: a kind becomes fetchCandles and a status becomes queued. A misspelt
// stored text therefore shows up as a wrong kind, not as a failure.
TEST(RunVocabularyTests, StoredKindAndStatusTextsMatchExactlyAndFallBack) {
    struct Case {
        const char* kindText;
        AlgorithmRunKind kind;
    };
    // The last three rows take the fallback. "Backtest" differs from a known text by one capital,
    // and "stock-research" follows the enumerator's name while the stored text is
    // "stock-autoresearch", so renaming either side would make saved research runs read as candle
    // fetches.
    for (const auto& c : {Case{"doctor", AlgorithmRunKind::doctor}, Case{"fetch-candles", AlgorithmRunKind::fetchCandles},
                          Case{"backtest", AlgorithmRunKind::backtest}, Case{"compare-runs", AlgorithmRunKind::compareRuns},
                          Case{"generate-report", AlgorithmRunKind::generateReport},
                          Case{"stock-autoresearch", AlgorithmRunKind::stockResearch},
                          Case{"Backtest", AlgorithmRunKind::fetchCandles},
                          Case{"stock-research", AlgorithmRunKind::fetchCandles}, Case{"", AlgorithmRunKind::fetchCandles}})
        EXPECT_EQ(runKindFromStored(c.kindText), c.kind) << c.kindText;
    EXPECT_EQ(runStatusFromStored("failed"), AlgorithmRunStatus::failed);
    EXPECT_EQ(runStatusFromStored("Failed"), AlgorithmRunStatus::queued);
    EXPECT_EQ(title(AlgorithmRunKind::stockResearch), "Stock AutoResearch");
    EXPECT_EQ(symbolName(AlgorithmRunStatus::cancelled), "stop.circle");
    EXPECT_EQ(symbolName(AlgorithmDoctorCheckStatus::warning), "exclamationmark.triangle.fill");
}

TEST(RunVocabularyTests, ArtifactKindsListTheKnownFilesInRegistrationOrder) {
    // The checks go by position, so a kind inserted before the twelfth entry moves "Markdown
    // Report" away from index 11, and one appended at the end replaces stockResearch as the last.
    const auto& kinds = allArtifactKinds();
    EXPECT_EQ(kinds.front().fileName, "run.json");
    EXPECT_EQ(kinds.back().rawValue, "stockResearch");
    EXPECT_EQ(kinds[11].displayName, "Markdown Report");
}

// The id is in lower case so that the decoding test can show it being written back in upper case.
// The kind is "phase" and not "log", which lets the console test tell a decoded line from a
// wrapped one.
constexpr const char* validEvent =
    R"({"id":"e621e1f8-c36c-495a-93fc-0c247a3e6e5f","kind":"phase","timestamp":"2025-03-03T14:30:00Z","message":"Loading"})";

TEST(RunVocabularyTests, EventLinesDecodeStrictly) {
    struct Case {
        std::string line;
        bool decodes;
    };
    // The base has no kind, so each row built on it adds its own. Rows may also repeat a key: a
    // second, valid timestamp still decodes, so repetition alone is no error, while a second
    // message of null makes the line fail.
    const std::string base = R"("id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","timestamp":"2025-03-03T14:30:00Z","message":"m")";
    // Null counts as absent for the optional progress but is refused for the required message. A
    // wrong type fails even in an optional key, as with progress "half" or a number inside
    // metadata, whereas the unknown key "extra" is ignored.
    const std::vector<Case> cases = {
        {validEvent, true},
        {"{" + base + R"(,"kind":"warning"})", false},
        {R"({"kind":"log","timestamp":"2025-03-03T14:30:00Z","message":"m"})", false},
        {"{" + base + R"(,"kind":"progress","progress":null})", true},
        {"{" + base + R"(,"kind":"progress","progress":"half"})", false},
        {"{" + base + R"(,"kind":"log","message":null})", false},
        {"{" + base + R"(,"kind":"log","timestamp":"2025-03-03 14:30"})", false},
        {"{" + base + R"(,"kind":"log","timestamp":"2025-03-03T09:30:00.250-05:00"})", true},
        {"{" + base + R"(,"kind":"log","metadata":{"a":"b"},"extra":1})", true},
        {"{" + base + R"(,"kind":"log","metadata":{"a":1}})", false},
        {"not json", false},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeEvent(c.line).has_value(), c.decodes) << c.line;

    const auto event = decodeEvent(validEvent);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->id.toString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_FALSE(event->progress);
    // The event has no progress, level or metadata, so a "null" in the output would mean that an
    // empty optional had been written. Decoding the text again shows that the encoder's output
    // meets the strict reader's own rules.
    const auto written = encodeEvent(*event);
    EXPECT_EQ(written.find("null"), std::string::npos) << "absent optionals are left out";
    EXPECT_NE(written.find("\"2025-03-03T14:30:00Z\""), std::string::npos);
    EXPECT_EQ(decodeEvent(written)->message, "Loading");
}

// The line is well-formed JSON whose single flaw is the kind "warning". None of its fields is
// salvaged: the whole text becomes the message, and the id and time are those the caller passed
// in.
TEST(RunVocabularyTests, AConsoleLineThatIsNoEventBecomesALogEventCarryingTheLine) {
    const auto id = ObjectStore::Uuid::random();
    // This moment falls in November 2023, while the line says March 2025, so a timestamp taken
    // from the line by mistake would be noticed.
    const auto now = Clock::fromEpochMilliseconds(1'700'000'000'000);
    const auto line = std::string(R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","kind":"warning","timestamp":"2025-03-03T14:30:00Z","message":"m"})");
    const auto event = eventFromConsoleLine(line, id, now);
    EXPECT_EQ(event.kind, AlgorithmEventKind::log);
    EXPECT_EQ(event.message, line);
    EXPECT_EQ(event.id, id);
    EXPECT_EQ(event.timestamp, now);
    EXPECT_FALSE(event.phase || event.progress || event.level || event.metadata);
    EXPECT_EQ(eventFromConsoleLine(validEvent, id, now).kind, AlgorithmEventKind::phase);
}

TEST(RunVocabularyTests, SummariesComparisonsAndDoctorReportsNeedEveryRequiredKey) {
    const std::string metric = R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","name":"sharpe","value":1.5})";
    struct Case {
        std::string json;
        bool decodes;
    };
    // The second row lacks textMetrics and the fourth has a metric without an id, and either is
    // enough to refuse the summary. The third loads although its kind is unknown, so the kind's
    // text is not checked while decoding.
    const std::vector<Case> summaries = {
        {R"({"kind":"backtest","title":"t","generatedAt":"2025-03-03T14:30:00Z","numericMetrics":[)" + metric + R"(],"textMetrics":{}})", true},
        {R"({"kind":"backtest","title":"t","generatedAt":"2025-03-03T14:30:00Z","numericMetrics":[]})", false},
        {R"({"kind":"no-such-kind","title":"t","generatedAt":"2025-03-03T14:30:00Z","numericMetrics":[],"textMetrics":{"Verdict":"PASS"}})", true},
        {R"({"kind":"backtest","title":"t","generatedAt":"2025-03-03T14:30:00Z","numericMetrics":[{"name":"x","value":1}],"textMetrics":{}})", false},
    };
    for (const auto& c : summaries) EXPECT_EQ(decodeRunSummary(c.json).has_value(), c.decodes) << c.json;
    // The row is picked by index and dereferenced without a test, so it has to stay third and keep
    // decoding.
    EXPECT_EQ(verdictOf(*decodeRunSummary(summaries[2].json)), "PASS");

    const std::string ids = R"("baselineRunID":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","candidateRunID":"E621E1F8-C36C-495A-93FC-0C247A3E6E50","generatedAt":"2025-03-03T14:30:00Z")";
    EXPECT_TRUE(decodeComparisonSummary(R"({"title":"c",)" + ids + R"(,"metrics":[],"notes":[]})"));
    EXPECT_FALSE(decodeComparisonSummary(R"({"title":"c",)" + ids + R"(,"metrics":[]})"));
    // Metrics are held to the same rule as the summary around them: this one has an id, a name and
    // both values, yet it is incomplete, and that refuses the whole comparison.
    EXPECT_FALSE(decodeComparisonSummary(
        R"({"title":"c",)" + ids +
        R"(,"metrics":[{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","name":"n","baseline":1,"candidate":2}],"notes":[]})"));

    // The report is read from inside the run manifest, and these two manifest keys suffice. A
    // report without generatedAt gives nothing, and so does a manifest that is valid JSON but not
    // an object.
    const auto manifest = std::string(R"({"kind":"doctor","doctorReport":{"generatedAt":"2025-03-03T14:30:00Z","checks":[{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","name":"python","status":"warning","detail":"3.9"}]}})");
    const auto report = doctorReportFromRunManifest(manifest);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->checks.at(0).status, AlgorithmDoctorCheckStatus::warning);
    EXPECT_FALSE(doctorReportFromRunManifest(R"({"doctorReport":{"checks":[]}})"));
    EXPECT_FALSE(doctorReportFromRunManifest("[]"));
}

TEST(RunVocabularyTests, EventsFileKeepsDecodableLinesSortedStablyByTime) {
    const auto line = [](const char* id, const char* time, const char* message) {
        return std::string(R"({"id":")") + id + R"(","kind":"log","timestamp":")" + time + R"(","message":")" +
               message + "\"}";
    };
    // The text mixes a blank line, a garbage line ending in CRLF and a last line without a
    // newline; none of them may stop the reading. "late" is written first but is a minute younger,
    // so it moves to the end, while the two events at 14:30 tie and keep their order in the file.
    const std::string text = line("00000000-0000-4000-8000-000000000001", "2025-03-03T14:31:00Z", "late") + "\n\n" +
                             "garbage\r\n" + line("00000000-0000-4000-8000-000000000002", "2025-03-03T14:30:00Z", "first") +
                             "\n" + line("00000000-0000-4000-8000-000000000003", "2025-03-03T14:30:00Z", "second");
    const auto events = readEventsJsonl(text);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].message, "first");
    EXPECT_EQ(events[1].message, "second");
    EXPECT_EQ(events[2].message, "late");
}

} // namespace
