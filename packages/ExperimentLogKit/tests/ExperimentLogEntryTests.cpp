/*
 * Checks the rules an experiment log entry must meet, how it decodes from JSON, and when two
 * entries are equal. Most validation tests start from idea(), which passes, break one or more
 * fields and compare the full list of messages, so both the wording and the order of the checks
 * are fixed here. The helper rules() drops the id prefix where it does not matter. Decoding and
 * validating are separate steps: a decoded entry can still break the rules.
 */
#include "ExperimentLogKit/ExperimentLogEntry.h"

#include "platform/Coding/Decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ExperimentLogKit {
namespace {

using Entry = ExperimentLogEntry;

// The smallest entry that validates: every optional field is left absent. Each call returns a
// fresh copy, so a test can change its entry freely.
Entry idea() {
    Entry entry;
    entry.id = "idea-20250314-fade";
    entry.title = "Fade the open";
    entry.recordedAt = "2025-03-14T18:05:09Z";
    entry.source = Entry::Source::notebook;
    entry.kind = Entry::Kind::backtest;
    entry.hypothesis = "Gaps fill.";
    entry.verdict = Entry::Verdict::idea;
    return entry;
}

// The messages with the id prefix removed, for tables that only care about paths and rules.
std::vector<std::string> rules(const Entry& entry) {
    std::vector<std::string> result;
    for (const auto& message : entry.validate()) {
        // The first ": " ends the id, and adding 2 skips it: "idea-20250314-fade: title: must not
        // be empty" becomes "title: must not be empty". The ids used here contain no ": " of their
        // own, so the cut falls in the right place.
        result.push_back(message.substr(message.find(": ") + 2));
    }
    return result;
}

TEST(ExperimentLogEntryValidation, MinimalIdeaPasses) {
    EXPECT_TRUE(idea().validate().empty());
}

TEST(ExperimentLogEntryValidation, OutcomeWithoutItsPartsListsEachRequirementInOrder) {
    auto entry = idea();
    // The verdict alone turns these fields from optional to required; the same entry passes as an
    // idea.
    entry.verdict = Entry::Verdict::success;
    EXPECT_EQ(entry.validate(), (std::vector<std::string>{
                                    "idea-20250314-fade: attemptedAt: is required",
                                    "idea-20250314-fade: method: is required",
                                    "idea-20250314-fade: verdictReason: is required",
                                    "idea-20250314-fade: formula: is required",
                                    "idea-20250314-fade: data: is required",
                                    "idea-20250314-fade: parameters: is required",
                                    "idea-20250314-fade: metrics: is required",
                                    "idea-20250314-fade: gates: is required",
                                }));
    entry.attemptedAt = "2025-03-14";
    entry.method = "walk-forward";
    entry.verdictReason = "beat the gate";
    entry.formula = Entry::Formula{.notes = "n"};
    entry.data = Entry::DataScope{.symbol = "SPY"};
    // emplace() without arguments makes the optional present with an empty container, which is
    // different from leaving it absent.
    entry.parameters.emplace();
    entry.metrics.emplace();
    entry.gates.emplace();
    EXPECT_TRUE(entry.validate().empty()) << "present but empty lists satisfy an outcome";
}

TEST(ExperimentLogEntryValidation, IdPattern) {
    struct Case {
        std::string id;
        bool valid;
    };
    // The pattern takes one opening character and 2 to 119 more, so valid lengths run from 3 to
    // 120. The table tests both ends, with "ab" just too short and 121 letters just too long, and
    // a hyphen that is allowed inside but not first.
    for (const auto& [id, valid] : std::vector<Case>{{"abc", true},
                                                     {"ab", false},
                                                     {"Abc", false},
                                                     {"-abc", false},
                                                     {"a.b_c-d", true},
                                                     {std::string(120, 'a'), true},
                                                     {std::string(121, 'a'), false}}) {
        auto entry = idea();
        entry.id = id;
        const auto messages = entry.validate();
        // Looking at the first message is enough, because the id is checked before the other
        // fields and everything else in this entry is valid.
        const bool flagged = !messages.empty() && messages.front().find(": id: must match") != std::string::npos;
        EXPECT_EQ(flagged, !valid) << id;
    }
}

TEST(ExperimentLogEntryValidation, EmptyIdPrefixesEveryMessageWithNoId) {
    auto entry = idea();
    entry.id.clear();
    entry.title.clear();
    const auto messages = entry.validate();
    // The placeholder stands in for the empty id in the prefix only; the id rule itself still
    // reports the failure. Clearing the title as well gives a second message, so the loop tests
    // more than the first one.
    ASSERT_EQ(messages.front(), "<no id>: id: must match ^[a-z0-9][a-z0-9._-]{2,119}$");
    for (const auto& message : messages) {
        EXPECT_TRUE(message.starts_with("<no id>: ")) << message;
    }
}

TEST(ExperimentLogEntryValidation, TitleLengthCountsCharactersNotBytes) {
    auto entry = idea();
    entry.title = std::string(160, 'x');
    EXPECT_TRUE(rules(entry).empty());
    entry.title = std::string(161, 'x');
    EXPECT_EQ(rules(entry), std::vector<std::string>{"title: must be at most 160 characters"});
    entry.title.clear();
    for (int i = 0; i < 160; ++i) {
        // Each thumb is two code points and eight bytes, so the title has 320 code points and 1280
        // bytes but exactly 160 characters. Counting either of the others would reject it.
        entry.title += "\U0001F44D\U0001F3FD"; // thumbs up with a skin tone: one character
    }
    EXPECT_TRUE(rules(entry).empty());
}

TEST(ExperimentLogEntryValidation, TimestampsAndDates) {
    struct Case {
        std::string recordedAt;
        std::optional<std::string> attemptedAt;
        std::vector<std::string> expected;
    };
    const std::string utc = "recordedAt: must be YYYY-MM-DDTHH:MM:SSZ (UTC)";
    const std::string date = "attemptedAt: must be YYYY-MM-DD or an ISO-8601 timestamp";
    // The rules check the shape of the text, not the calendar, so month 13 and hour 99 pass.
    // recordedAt must end in Z, and even the equivalent +00:00 is refused, while attemptedAt may
    // be a bare date or carry an offset. Its time needs at least hours and minutes: "T10:00Z"
    // passes and "T10" does not.
    const std::vector<Case> cases{
        {"2024-05-01T10:00:00Z", std::nullopt, {}},
        {"2024-05-01T10:00:00.123Z", std::nullopt, {}},
        {"2024-13-45T99:99:99Z", std::nullopt, {}},
        {"2024-05-01T10:00:00+00:00", std::nullopt, {utc}},
        {"2024-05-01", std::nullopt, {utc}},
        {"2024-05-01T10:00:00Z", "2024-05-01", {}},
        {"2024-05-01T10:00:00Z", "2024-05-01T10:00Z", {}},
        {"2024-05-01T10:00:00Z", "2024-05-01T10:00:00.5+02:00", {}},
        {"2024-05-01T10:00:00Z", "2024-05-01T10", {date}},
    };
    for (const auto& [recordedAt, attemptedAt, expected] : cases) {
        auto entry = idea();
        entry.recordedAt = recordedAt;
        entry.attemptedAt = attemptedAt;
        EXPECT_EQ(rules(entry), expected) << recordedAt << " " << attemptedAt.value_or("-");
    }
}

TEST(ExperimentLogEntryValidation, OptionalTextsAndParent) {
    auto entry = idea();
    entry.change = "";
    EXPECT_EQ(rules(entry), std::vector<std::string>{"change: must be omitted rather than empty"});
    // Emptiness is tested on the raw text without trimming, so a single space counts as content.
    entry.change = " ";
    EXPECT_TRUE(rules(entry).empty());

    // The id is valid, so the copied parent meets the pattern and only the self-reference is
    // reported.
    entry.parent = entry.id;
    EXPECT_EQ(rules(entry), std::vector<std::string>{"parent: an entry can't build on itself"});
    // With a bad id in both places the two pattern checks and the self-reference check each
    // report; an earlier failure does not stop the later ones.
    entry.id = "Bad";
    entry.parent = "Bad";
    EXPECT_EQ(rules(entry), (std::vector<std::string>{"id: must match ^[a-z0-9][a-z0-9._-]{2,119}$",
                                                      "parent: must match ^[a-z0-9][a-z0-9._-]{2,119}$",
                                                      "parent: an entry can't build on itself"}));
}

TEST(ExperimentLogEntryValidation, ContentRules) {
    auto entry = idea();
    entry.formula = Entry::Formula{};
    EXPECT_EQ(rules(entry),
              std::vector<std::string>{"formula: needs at least one of target, features, tradingRules, notes"});
    // An empty target still counts as a given part, so the "at least one of" message disappears
    // and only the empty text is reported.
    entry.formula = Entry::Formula{.target = ""};
    EXPECT_EQ(rules(entry), std::vector<std::string>{"formula.target: must be omitted rather than empty"});

    entry = idea();
    // Zero is an allowed count, so train passes and only the negative validation is reported.
    entry.data = Entry::DataScope{.symbol = "", .train = 0, .validation = -1};
    EXPECT_EQ(rules(entry), (std::vector<std::string>{"data.symbol: must not be empty", "data.validation: must be ≥ 0"}));

    entry = idea();
    // The largest 64-bit integer is included to show that size is no problem; only values that are
    // not finite are refused.
    entry.parameters = std::map<std::string, ParameterValue>{
        {"a", ParameterValue::number(std::nan(""))},
        {"b", ParameterValue::integer(std::numeric_limits<std::int64_t>::max())},
        {"c", ParameterValue::number(1.5)}};
    EXPECT_EQ(rules(entry), std::vector<std::string>{"parameters.a: must be a finite number"});

    entry = idea();
    // Indexes in the messages count from 0, and element 0 is valid, so it adds nothing. The key
    // pattern allows 1 + 47 = 48 characters; the last key has 1 + 48 = 49 and fails by one. The
    // label of element 2 is also one over its limit, 61 against 60.
    entry.metrics = std::vector<Entry::Metric>{
        {.key = "sharpeRatio", .label = "Sharpe", .value = 1.2},
        {.key = "SharpeRatio", .label = "", .value = std::numeric_limits<double>::infinity()},
        {.key = "sharpe_ratio", .label = std::string(61, 'l'), .value = 0},
        {.key = "a" + std::string(48, 'b'), .label = "ok", .value = 0}};
    EXPECT_EQ(rules(entry), (std::vector<std::string>{
                                "metrics[1].key: must match ^[a-z][A-Za-z0-9]{0,47}$",
                                "metrics[1].label: must not be empty",
                                "metrics[1].value: must be a finite number",
                                "metrics[2].key: must match ^[a-z][A-Za-z0-9]{0,47}$",
                                "metrics[2].label: must be at most 60 characters",
                                "metrics[3].key: must match ^[a-z][A-Za-z0-9]{0,47}$",
                            }));

    entry = idea();
    // The first gate breaks both text rules at once, and the second has a name one character over
    // the limit of 80. Whether a gate passed plays no part in these checks.
    entry.gates = std::vector<Entry::Gate>{{"", true, ""}, {std::string(81, 'g'), false, "d"}};
    EXPECT_EQ(rules(entry), (std::vector<std::string>{"gates[0].name: must not be empty",
                                                      "gates[0].detail: must not be empty",
                                                      "gates[1].name: must be at most 80 characters"}));

    entry = idea();
    // The commit has seven characters, which is long enough, so it is the capital letters that
    // make it fail. The first report and runID are valid and stay out of the list.
    entry.evidence = Entry::Evidence{
        .reports = std::vector<std::string>{"r.pdf", ""}, .commit = "ABCDEF1", .command = "", .runID = "run"};
    EXPECT_EQ(rules(entry), (std::vector<std::string>{"evidence.reports[1]: must not be empty",
                                                      "evidence.commit: must be a 7–40 character hex SHA",
                                                      "evidence.command: must be omitted rather than empty"}));
}

TEST(ExperimentLogEntryValidation, Tags) {
    auto entry = idea();
    // The repeated tag gives one message for the whole list, not one for each copy.
    entry.tags = std::vector<std::string>{"a", "a"};
    EXPECT_EQ(rules(entry), std::vector<std::string>{"tags: must be unique"});
    // Validation does not lower-case tags. The pattern is checked for each element, so the same
    // bad tag is reported twice, and uniqueness is reported once after them.
    entry.tags = std::vector<std::string>{"A", "A"};
    EXPECT_EQ(rules(entry), (std::vector<std::string>{"tags: \u201CA\u201D must match ^[a-z0-9][a-z0-9-]{0,39}$",
                                                      "tags: \u201CA\u201D must match ^[a-z0-9][a-z0-9-]{0,39}$",
                                                      "tags: must be unique"}));
}

TEST(ExperimentLogEntryCoding, ParameterValuesDecodeAsTheirJsonKind) {
    // recordedAt is "x", which would not validate, yet decoding accepts it, so callers that need a
    // valid entry must also call validate().
    const auto entry = Coding::decode<Entry>(
        R"({"id":"abc","title":"t","recordedAt":"x","source":"script","kind":"other","hypothesis":"h",)"
        R"("verdict":"idea","parameters":{"flag":true,"count":3,"ratio":3.5,"name":"fast"}})");
    ASSERT_TRUE(entry) << entry.error().message();
    const auto& parameters = entry->parameters.value();
    EXPECT_TRUE(std::holds_alternative<bool>(parameters.at("flag").storage()));
    // Whole numbers are kept as integers and only 3.5 becomes a double, so the two kinds stay
    // apart in storage even though equality treats them alike.
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(parameters.at("count").storage()));
    EXPECT_TRUE(std::holds_alternative<double>(parameters.at("ratio").storage()));
    EXPECT_TRUE(std::holds_alternative<std::string>(parameters.at("name").storage()));

    // A parameter must be a single value; one nested object makes the whole entry fail to decode
    // instead of being dropped.
    const auto object = Coding::decode<Entry>(
        R"({"id":"abc","title":"t","recordedAt":"x","source":"script","kind":"other","hypothesis":"h",)"
        R"("verdict":"idea","parameters":{"bad":{"x":1}}})");
    EXPECT_FALSE(object);
}

TEST(ExperimentLogEntryCoding, UnknownKeysAreIgnoredAndBadEnumerationsFail) {
    // The text stops right after the verdict key, so each check below supplies the value and the
    // closing brace. The extra keys hold an array and a null, which must both be skipped.
    const std::string base = R"({"id":"abc","title":"t","recordedAt":"x","source":"script","kind":"other",)"
                             R"("hypothesis":"h","extra":[1,2],"reviewStatus":null,"verdict":)";
    EXPECT_TRUE(Coding::decode<Entry>(base + R"("idea"})"));
    EXPECT_FALSE(Coding::decode<Entry>(base + R"("maybe"})"));
    // An id alone lacks the other required keys, so this fails for what is absent rather than for
    // a wrong value.
    EXPECT_FALSE(Coding::decode<Entry>(R"({"id":"abc"})"));
}

TEST(ExperimentLogEntryEquality, NumbersCompareAsDoublesAndHashAlike) {
    auto a = idea();
    auto b = idea();
    // Integer 2 and double 2.0 are stored differently but compare equal, so their hashes must
    // match too, or a hash-based container would treat equal entries as different.
    a.parameters = std::map<std::string, ParameterValue>{{"n", ParameterValue::integer(2)}};
    b.parameters = std::map<std::string, ParameterValue>{{"n", ParameterValue::number(2.0)}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashValue(), b.hashValue());

    // Only numbers are compared across kinds; the text "2" is not the number 2.
    b.parameters = std::map<std::string, ParameterValue>{{"n", ParameterValue::string("2")}};
    EXPECT_NE(a, b);
    // Numbers follow the usual floating-point rules: NaN differs even from itself, and the two
    // zeros are equal.
    EXPECT_NE(ParameterValue::number(std::nan("")), ParameterValue::number(std::nan("")));
    EXPECT_EQ(ParameterValue::number(0.0), ParameterValue::number(-0.0));
    EXPECT_EQ(Entry{idea()}.hashValue(), idea().hashValue());

    auto withChange = idea();
    // A present but empty change fails validation, yet equality still has to tell it from an
    // absent one.
    withChange.change = "";
    EXPECT_NE(withChange, idea()) << "an empty optional is not an absent one";
}

} // namespace
} // namespace ExperimentLogKit
