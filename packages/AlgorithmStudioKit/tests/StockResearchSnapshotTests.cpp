// The stock-research display file's reader: what loads whole, what fails to
// decode, and every refusal with its fixed sentence, in the order the checks
// run; the stage values, validation, argument vector and stored form of a
// launch.
#include "AlgorithmStudioKit/LaunchConfigurations.h"
#include "AlgorithmStudioKit/StockResearchSnapshot.h"
#include "platform/Coding/Json.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using namespace AlgorithmStudioKit;
using Coding::Json;

// The three optional figures appear in three forms: roc has a number, speed is null and
// acceleration is absent. All must be accepted, so a file built from this signal tests them
// without further cases.
Json validSignal(const std::string& id, const std::string& timestamp = "2025-03-04T14:30:00Z") {
    return Json{{"id", id},         {"symbol", "AAPL"},    {"timestamp", timestamp}, {"close", 187.5},
                {"action", "hold"}, {"reason", "no edge"}, {"roc", 0.12},            {"speed", nullptr}};
}

// This is the smallest useful file that loads, and the cases below each start from it and alter
// what they name. The score, dollars, drawdown, trade count, history and hash are left out. If a
// new required key is added to the format it has to be added here too, or nearly all cases would
// end as decode errors.
Json validFile() {
    return Json{{"schemaVersion", 1},
                {"stage", "run"},
                {"verdict", "NO_EDGE"},
                {"verdictReason", "Costs exceed the gross move."},
                {"coverageStatus", "complete"},
                {"attemptsCompleted", 3},
                {"attemptBudget", 90},
                {"wallTimeSeconds", 90.0},
                {"symbols", Json::array({"AAPL", "MSFT"})},
                {"featureFamilies", Json::array({Json{{"id", "B0"},
                                                      {"name", "Fixed baseline"},
                                                      {"scoreBpsDay", -1.5},
                                                      {"verdict", "hurts"},
                                                      {"detail", "Below costs."}}})},
                {"signals", Json::array({validSignal("s1")})}};
}

// Two refusals have a fixed sentence of their own. Any other failure is grouped as a decode error,
// since its wording is not pinned here.
enum class Outcome { loads, decodeError, unsupported, invalid };

struct Case {
    const char* name;
    std::function<void(Json&)> change;
    Outcome outcome;
};

// The file goes through its text form, so parsing is tested along with the checks. The error is
// told apart by comparing its sentence, which means that a third fixed sentence would be counted
// as a decode error until it gets its own line here.
Outcome outcomeOf(const Json& file) {
    const auto loaded = StockResearchSnapshot::load(file.dump());
    if (loaded) return Outcome::loads;
    if (loaded.error() == unsupportedVersionMessage) return Outcome::unsupported;
    if (loaded.error() == invalidProjectionMessage) return Outcome::invalid;
    return Outcome::decodeError;
}

// The names are compared instead of the enum values so that a failing case prints words and not
// numbers.
const char* outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::loads: return "loads";
    case Outcome::decodeError: return "decode error";
    case Outcome::unsupported: return "unsupported version";
    case Outcome::invalid: return "invalid projection";
    }
    // This is reached only by a value outside the four enumerators; it gives such a value a text
    // and the function a return on every path.
    return "?";
}

void runCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        // Each case changes a newly built file, so no change can leak into a later case and their
        // order does not matter.
        auto file = validFile();
        c.change(file);
        EXPECT_STREQ(outcomeName(outcomeOf(file)), outcomeName(c.outcome)) << c.name;
    }
}

// The result is a reference into the file, so assigning through it edits the file itself. The file
// must already hold a signal.
Json& firstSignal(Json& file) { return file["signals"][0]; }

TEST(StockResearchSnapshotTests, VersionAndDecodingDecideBeforeAnyBound) {
    // The pairs with version 2 fix the order of the checks. With a negative count the answer is
    // the unsupported version, so the version is tested before the bounds; with the verdict
    // missing it is a decode error, so the whole file has to decode before the version is looked
    // at. A newer format that drops a required key is therefore not reported as a version problem.
    runCases({
        {"the valid file", [](Json&) {}, Outcome::loads},
        {"version 2", [](Json& f) { f["schemaVersion"] = 2; }, Outcome::unsupported},
        {"version 0", [](Json& f) { f["schemaVersion"] = 0; }, Outcome::unsupported},
        {"version 2 with a negative count", [](Json& f) { f["schemaVersion"] = 2; f["attemptsCompleted"] = -1; },
         Outcome::unsupported},
        {"version 2 without a required key", [](Json& f) { f["schemaVersion"] = 2; f.erase("verdict"); },
         Outcome::decodeError},
        {"version as text", [](Json& f) { f["schemaVersion"] = "1"; }, Outcome::decodeError},
        {"required key null", [](Json& f) { f["coverageStatus"] = nullptr; }, Outcome::decodeError},
        {"required key missing", [](Json& f) { f.erase("signals"); }, Outcome::decodeError},
        {"optional key null", [](Json& f) { f["scoreBpsDay"] = nullptr; }, Outcome::loads},
        {"optional key of the wrong type", [](Json& f) { f["tradeCount"] = "12"; }, Outcome::decodeError},
        {"fractional integer", [](Json& f) { f["attemptBudget"] = 9.5; }, Outcome::decodeError},
        {"snake case key instead of the field name",
         [](Json& f) { f["attempts_completed"] = f["attemptsCompleted"]; f.erase("attemptsCompleted"); },
         Outcome::decodeError},
        {"family without a verdict", [](Json& f) { f["featureFamilies"][0].erase("verdict"); }, Outcome::decodeError},
        {"signal without a reason", [](Json& f) { firstSignal(f).erase("reason"); }, Outcome::decodeError},
        {"unknown keys at every level",
         [](Json& f) {
             // Unknown keys are ignored at the top, in a family and in a signal alike, so a writer
             // may add keys without raising the version.
             f["extra"] = Json::object();
             f["featureFamilies"][0]["extra"] = 1;
             firstSignal(f)["extra"] = "x";
         },
         Outcome::loads},
    });
    // Text that is not JSON and JSON that is not an object both come back as an error value, not
    // as an exception.
    EXPECT_FALSE(StockResearchSnapshot::load("{not json"));
    EXPECT_FALSE(StockResearchSnapshot::load("[]"));
}

TEST(StockResearchSnapshotTests, BoundsOfTheSnapshot) {
    // The bounds look at each count alone: 12 attempts with a budget of 10 load, while -1 in
    // either is refused. Runner time may be zero, and -0.0 passes as well because it does not
    // compare below zero.
    runCases({
        {"more attempts than budget", [](Json& f) { f["attemptsCompleted"] = 12; f["attemptBudget"] = 10; },
         Outcome::loads},
        {"negative attempts", [](Json& f) { f["attemptsCompleted"] = -1; }, Outcome::invalid},
        {"negative budget", [](Json& f) { f["attemptBudget"] = -1; }, Outcome::invalid},
        {"no runner time", [](Json& f) { f["wallTimeSeconds"] = 0; }, Outcome::loads},
        {"negative zero runner time", [](Json& f) { f["wallTimeSeconds"] = -0.0; }, Outcome::loads},
        {"negative runner time", [](Json& f) { f["wallTimeSeconds"] = -0.5; }, Outcome::invalid},
        {"empty families and signals",
         [](Json& f) { f["featureFamilies"] = Json::array(); f["signals"] = Json::array(); }, Outcome::loads},
        {"family without a score", [](Json& f) { f["featureFamilies"][0].erase("scoreBpsDay"); }, Outcome::loads},
        {"two families with one id",
         [](Json& f) {
             // The second family is a copy with another name and score, so the shared id B0 is
             // what refuses the file, not equal content.
             auto other = f["featureFamilies"][0];
             other["name"] = "Other";
             other["scoreBpsDay"] = 3;
             f["featureFamilies"].push_back(other);
         },
         Outcome::invalid},
        {"two signals with one id",
         [](Json& f) {
             // Time, symbol and close all differ from the first signal, which shows that an id
             // must be unique across the whole list and not merely within a symbol or day. Ids are
             // compared with their case, so "s1" and "S1" may stand together.
             auto other = validSignal("s1", "2025-03-05T15:00:00Z");
             other["symbol"] = "MSFT";
             other["close"] = 400;
             f["signals"].push_back(other);
         },
         Outcome::invalid},
        {"ids differing only in case", [](Json& f) { f["signals"].push_back(validSignal("S1")); }, Outcome::loads},
    });
}

TEST(StockResearchSnapshotTests, TheSignalCountIsBoundedAtTwoThousand) {
    // The limit is inclusive: 2000 signals load and one more refuses the whole file, with no
    // cutting down to the first 2000.
    for (const auto& [count, outcome] : {std::pair{2000, Outcome::loads}, std::pair{2001, Outcome::invalid}}) {
        auto file = validFile();
        file["signals"] = Json::array();
        // The numbered ids keep the signals distinct. With repeated ids the duplicate check would
        // refuse the file of 2000 too, and the count would not be what is tested.
        for (int index = 0; index < count; ++index) file["signals"].push_back(validSignal("s" + std::to_string(index)));
        EXPECT_STREQ(outcomeName(outcomeOf(file)), outcomeName(outcome)) << count;
    }
}

TEST(StockResearchSnapshotTests, EverySignalIsTested) {
    // The close must be above zero, but there is no smallest price, so even the tiniest positive
    // double loads. A timestamp needs the T, the time and a zone, either Z or an offset with a
    // colon, and it must name a real day: 30 February fails. Id and symbol may not be empty,
    // though a single space passes, and an empty reason is allowed.
    runCases({
        {"close zero", [](Json& f) { firstSignal(f)["close"] = 0; }, Outcome::invalid},
        {"close negative", [](Json& f) { firstSignal(f)["close"] = -3; }, Outcome::invalid},
        {"close subnormal", [](Json& f) { firstSignal(f)["close"] = std::numeric_limits<double>::denorm_min(); },
         Outcome::loads},
        {"fractional seconds with an offset",
         [](Json& f) { firstSignal(f)["timestamp"] = "2025-03-04T14:30:00.250-05:00"; }, Outcome::loads},
        {"space instead of T", [](Json& f) { firstSignal(f)["timestamp"] = "2025-03-04 14:30:00"; }, Outcome::invalid},
        {"bare date", [](Json& f) { firstSignal(f)["timestamp"] = "2025-03-04"; }, Outcome::invalid},
        {"no zone", [](Json& f) { firstSignal(f)["timestamp"] = "2025-03-04T14:30:00"; }, Outcome::invalid},
        {"offset without a colon", [](Json& f) { firstSignal(f)["timestamp"] = "2025-03-04T14:30:00-0500"; },
         Outcome::invalid},
        {"impossible day", [](Json& f) { firstSignal(f)["timestamp"] = "2025-02-30T14:30:00Z"; }, Outcome::invalid},
        {"empty id", [](Json& f) { firstSignal(f)["id"] = ""; }, Outcome::invalid},
        {"blank id is not empty", [](Json& f) { firstSignal(f)["id"] = " "; }, Outcome::loads},
        {"empty symbol", [](Json& f) { firstSignal(f)["symbol"] = ""; }, Outcome::invalid},
        {"every action", [](Json& f) {
             // The list is emptied and refilled with one signal per known action, so a new action
             // is covered as soon as it joins the shared list.
             f["signals"] = Json::array();
             int index = 0;
             for (const auto action : stockResearchActions) {
                 // The counter gives distinct ids a0, a1 and so on; with a fixed id the duplicate
                 // check would fail this case for the wrong reason.
                 auto signal = validSignal("a" + std::to_string(index++));
                 signal["action"] = std::string(action);
                 f["signals"].push_back(signal);
             }
         }, Outcome::loads},
        {"upper-case action", [](Json& f) { firstSignal(f)["action"] = "HOLD"; }, Outcome::invalid},
        {"unknown action", [](Json& f) { firstSignal(f)["action"] = "buy"; }, Outcome::invalid},
        {"empty reason", [](Json& f) { firstSignal(f)["reason"] = ""; }, Outcome::loads},
    });
}

// JSON cannot write infinities, so non-finite figures are checked on decoded values.
TEST(StockResearchSnapshotTests, NonFiniteFiguresAreRefused) {
    const auto loaded = StockResearchSnapshot::load(validFile().dump());
    ASSERT_TRUE(loaded) << loaded.error();
    // The unchanged snapshot has to pass first. Otherwise each case below could report an error
    // that its own change did not cause.
    EXPECT_EQ(projectionError(*loaded), std::nullopt);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Optional figures may be absent, but once present they must be finite. NaN is used as well as
    // infinity because any comparison with it is false: a bound written as "less than zero" would
    // let it through, so finiteness needs a test of its own.
    const std::vector<std::pair<const char*, std::function<void(StockResearchSnapshot&)>>> cases = {
        {"runner time", [&](StockResearchSnapshot& s) { s.wallTimeSeconds = inf; }},
        {"score", [&](StockResearchSnapshot& s) { s.scoreBpsDay = nan; }},
        {"dollars", [&](StockResearchSnapshot& s) { s.dollarsDay = -inf; }},
        {"drawdown", [&](StockResearchSnapshot& s) { s.maxDrawdownPct = inf; }},
        {"family score", [&](StockResearchSnapshot& s) { s.featureFamilies[0].scoreBpsDay = nan; }},
        {"close", [&](StockResearchSnapshot& s) { s.researchSignals[0].close = inf; }},
        {"roc", [&](StockResearchSnapshot& s) { s.researchSignals[0].roc = nan; }},
        {"speed", [&](StockResearchSnapshot& s) { s.researchSignals[0].speed = inf; }},
        {"acceleration", [&](StockResearchSnapshot& s) { s.researchSignals[0].acceleration = -inf; }},
    };
    for (const auto& [name, change] : cases) {
        // The change is made on a copy, which leaves the loaded snapshot valid for the next case.
        auto snapshot = *loaded;
        change(snapshot);
        EXPECT_EQ(projectionError(snapshot), StockResearchReadError::invalidProjection) << name;
    }
    // The error values and the two fixed sentences have to agree, because outcomeOf recognises a
    // refusal by its sentence.
    EXPECT_EQ(description(StockResearchReadError::unsupportedVersion), unsupportedVersionMessage);
    EXPECT_EQ(description(StockResearchReadError::invalidProjection), invalidProjectionMessage);
}

TEST(StockResearchSnapshotTests, ALoadedFileKeepsItsValuesAndEncodesBackToTheSameShape) {
    // Both keys are appended at the end of the input, yet the output is expected to have the hash
    // before the counts and the trade count before the families. The key order thus comes from the
    // encoder, not from the file that was read.
    auto file = validFile();
    file["protocolHash"] = "abc";
    file["tradeCount"] = 4;
    const auto loaded = StockResearchSnapshot::load(file.dump());
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ(loaded->symbols, (std::vector<std::string>{"AAPL", "MSFT"}));
    EXPECT_EQ(loaded->researchSignals[0].close, 187.5);
    // Comparing doubles exactly is sound here because the value is only written and parsed again,
    // without any arithmetic.
    EXPECT_EQ(loaded->researchSignals[0].roc, 0.12);
    EXPECT_EQ(loaded->researchSignals[0].speed, std::nullopt);
    EXPECT_EQ(loaded->featureFamilies[0].scoreBpsDay, -1.5);
    EXPECT_EQ(loaded->historyStart, std::nullopt);

    const auto encoded = encodeStockResearchSnapshot(*loaded);
    ASSERT_TRUE(encoded);
    const auto json = Json::parse(*encoded);
    std::vector<std::string> keys;
    // The keys are collected in the order in which they appear in the encoded text, so this check
    // fixes the order as well as the set.
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"schemaVersion", "stage", "verdict", "verdictReason", "coverageStatus",
                                              "protocolHash", "attemptsCompleted", "attemptBudget", "wallTimeSeconds",
                                              "symbols", "tradeCount", "featureFamilies", "signals"}))
        << "absent optional keys are left out";
    // The input had speed as null and the output leaves the key out. The two forms mean the same
    // to the reader, so the second load still equals the first.
    EXPECT_FALSE(json["signals"][0].contains("speed"));
    EXPECT_EQ(StockResearchSnapshot::load(*encoded), loaded);
}

TEST(StockResearchLaunchTests, StagesReadTheirVerbsExactly) {
    struct StageCase {
        const char* raw;
        StockResearchStage stage;
        const char* title;
        bool continues;
    };
    const std::vector<StageCase> cases = {
        {"audit", StockResearchStage::audit, "Audit historical data", false},
        {"run", StockResearchStage::run, "Start development search", false},
        {"resume", StockResearchStage::resume, "Resume development search", true},
        {"final", StockResearchStage::final, "Evaluate frozen candidate", true},
        {"paper", StockResearchStage::paper, "Evaluate forward paper observations", true},
    };
    // The length is asserted before the loop because both lists are read with one index. A stage
    // added to the enum stops the test here until it gets a row.
    const auto all = Coding::allCases<StockResearchStage>();
    ASSERT_EQ(all.size(), cases.size());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto& c = cases[index];
        EXPECT_EQ(all[index], c.stage) << "stages are listed in declaration order";
        EXPECT_EQ(Coding::toString(c.stage), c.raw);
        EXPECT_EQ(Coding::fromString<StockResearchStage>(c.raw), c.stage);
        // The title and the need for an existing study are tied to the stage in the same row:
        // audit and run may start a new study, while resume, final and paper continue one.
        EXPECT_EQ(stageTitle(c.stage), c.title);
        EXPECT_EQ(needsExistingStudy(c.stage), c.continues) << c.raw;
    }
    // The near misses differ by a capital, a leading space or an added letter. Reading a stage
    // neither trims nor folds case, and it gives no value instead of a default.
    for (const char* other : {"Resume", "AUDIT", " run", "", "papers"})
        EXPECT_EQ(Coding::fromString<StockResearchStage>(other), std::nullopt) << other;
}

TEST(StockResearchLaunchTests, ValidationTestsTheConfigurationFirst) {
    struct ValidationCase {
        StockResearchLaunchConfiguration configuration;
        std::optional<std::string> message;
    };
    const std::string chooseConfiguration = "Choose a stock research configuration.";
    const std::string chooseStudy = "Choose the existing study folder to preserve its protocol and budget.";
    // When both paths are empty, as in the resume row, the configuration is asked for first and
    // the study is not mentioned. Spaces, tabs and newlines alone count as empty. A path with
    // leading spaces is valid, since blankness is all that is tested and not whether the file
    // exists.
    const std::vector<ValidationCase> cases = {
        {{StockResearchStage::audit, " \n\t", ""}, chooseConfiguration},
        {{StockResearchStage::resume, "", ""}, chooseConfiguration},
        {{StockResearchStage::final, "c.json", "\n"}, chooseStudy},
        {{StockResearchStage::paper, "c.json", "  "}, chooseStudy},
        {{StockResearchStage::run, "c.json", ""}, std::nullopt},
        {{StockResearchStage::audit, "c.json", ""}, std::nullopt},
        {{StockResearchStage::resume, "  c.json", "/s"}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.configuration.validationMessage(), c.message) << c.configuration.configPath;
}

TEST(StockResearchLaunchTests, EveryStageGivesSixArgumentsWithTheVerbSecond) {
    // The configuration's fields are given in the order stage, configuration path, existing study
    // path.
    const StockResearchLaunchConfiguration resume{StockResearchStage::resume,
                                                  "/data/algos/configs/stock_autoresearch/pilot.json",
                                                  "/data/studies/s1/"};
    // The output folder is passed with a trailing slash and comes out without it. The
    // configuration path is already absolute and is handed on unchanged, with no root put in
    // front.
    EXPECT_EQ(resume.arguments("/data/algos", "/data/studies/s1/"),
              (std::vector<std::string>{"/data/algos/scripts/stock_autoresearch.py", "resume", "--config",
                                        "/data/algos/configs/stock_autoresearch/pilot.json", "--output-dir",
                                        "/data/studies/s1"}));
    for (const auto stage : Coding::allCases<StockResearchStage>()) {
        // The study path is empty even for the stages that need one, and six arguments still come
        // back. Building the arguments is therefore no validation; validationMessage is the
        // separate check for that.
        const StockResearchLaunchConfiguration configuration{stage, "  spaced.json", ""};
        // The root's trailing slash must not lead to a doubled one in the script path. The last
        // argument is the output folder given in this call, not the configuration's study path.
        const auto arguments = configuration.arguments("/r/", "/out");
        ASSERT_EQ(arguments.size(), 6u);
        EXPECT_EQ(arguments[0], "/r/scripts/stock_autoresearch.py");
        EXPECT_EQ(arguments[1], Coding::toString(stage));
        EXPECT_EQ(arguments[3], "  spaced.json") << "the path is passed as entered";
        EXPECT_EQ(arguments[5], "/out");
    }
}

TEST(StockResearchLaunchTests, StoredFormHasExactlyThreeKeysAndDecodesStrictly) {
    const StockResearchLaunchConfiguration configuration{StockResearchStage::final, " c.json", "/s/"};
    const auto stored = encodeConfiguration(configuration);
    ASSERT_TRUE(stored);
    // The comparison is on the exact text, so key order and spacing are fixed too. The leading
    // space and the trailing slash are stored as entered; the slash is trimmed when the arguments
    // are built, not when the configuration is saved.
    EXPECT_EQ(*stored, R"({"stage":"final","configPath":" c.json","existingStudyPath":"/s/"})");
    EXPECT_EQ(decodeStockResearchConfiguration(*stored), configuration);
    struct DecodeCase {
        const char* json;
        bool decodes;
    };
    // An unknown fourth key is ignored, but each of the three known ones must be present with the
    // right type. A stage that needs no study still has to store its study path, as an empty text,
    // because a missing key refuses the whole configuration.
    const std::vector<DecodeCase> cases = {
        {R"({"stage":"resume","configPath":"c","existingStudyPath":"s","other":1})", true},
        {R"({"stage":"Resume","configPath":"c","existingStudyPath":"s"})", false},
        {R"({"stage":"resume","configPath":"c"})", false},
        {R"({"stage":"resume","existingStudyPath":"s"})", false},
        {R"({"configPath":"c","existingStudyPath":"s"})", false},
        {R"({"stage":"resume","configPath":null,"existingStudyPath":"s"})", false},
        {R"({"stage":"resume","configPath":1,"existingStudyPath":"s"})", false},
        {R"(not json)", false},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeStockResearchConfiguration(c.json).has_value(), c.decodes) << c.json;
}

} // namespace
