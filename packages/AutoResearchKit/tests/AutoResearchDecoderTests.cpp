// Strict reading of the five auto-research row types.
#include "AutoResearchKit/AutoResearchDecoder.h"

#include <date/tz.h>

#include <gtest/gtest.h>

namespace {

using namespace AutoResearchKit;
using Kind = Coding::DecodingError::Kind;

// locate_zone returns a pointer into the time zone database, which the library owns, so callers
// must not delete it. An unknown zone name throws instead of returning null.
const date::time_zone* newYork() {
    return date::locate_zone("America/New_York");
}

const Coding::DecoderOptions& options() {
    // The static builds the options once, on the first call, so every read in these tests shares
    // one decoder configuration and one zone. Returning a reference is sound because the object
    // lives until the program ends.
    static const auto made = makeAutoResearchDecoderOptions(newYork());
    return made;
}

// Decodes one row with the shared New York options. The result holds either the row or the
// decoding error, so a test must check has_value() before it looks at either side.
template <typename Row>
tl::expected<Row, Coding::DecodingError> read(const std::string& json) {
    return Coding::decode<Row>(json, options());
}

// A complete attempt with just four keys. The list test puts it first so that the failure there
// can only come from the second element.
const std::string minimalAttempt = R"({"tag":"n1","attempt":7,"decision":"KEEP","has_trades":true})";

TEST(AutoResearchDecoder, NightWithOnlyItsTagReadsWithEveryOtherFieldEmpty) {
    const auto night = read<AutoResearchNight>(R"({"tag":"2026-01-02"})");
    ASSERT_TRUE(night.has_value());
    EXPECT_EQ(night->tag, "2026-01-02");
    // Comparing against a row built from the tag alone covers all the other fields at once: one
    // that read as something other than its default would break the equality.
    EXPECT_EQ(*night, AutoResearchNight{.tag = "2026-01-02"});
}

TEST(AutoResearchDecoder, FullRowsReadEveryColumn) {
    const auto night = read<AutoResearchNight>(
        R"({"tag":"t","status":"running","score_kind":"sharpe","verdict":"v","verdict_reason":"r",
            "evaluator_commit":"abc","strategy_source":"s","started_at":"2026-01-02T03:04:05Z",
            "finished_at":"2026-01-02T05:00:00.250+0100","budget_minutes":90,"attempts_total":12,
            "keeps_total":3,"best_attempt":9,"rules":{"a":"b"}})");
    ASSERT_TRUE(night.has_value()) << night.error().message();
    EXPECT_EQ(night->status, "running");
    EXPECT_EQ(night->bestAttempt, 9);
    // 03:04:05 UTC on 2 January 2026, in milliseconds since the epoch.
    EXPECT_EQ(night->startedAt, Clock::fromEpochMilliseconds(1'767'323'045'000));
    // The offset is subtracted and the fraction kept: 05:00:00.250 at +0100 is 04:00:00.250 UTC,
    // which gives the trailing 250 milliseconds.
    EXPECT_EQ(night->finishedAt, Clock::fromEpochMilliseconds(1'767'326'400'250));
    EXPECT_EQ(night->rules->at("a"), "b");

    const auto attempt = read<AutoResearchAttempt>(
        R"({"tag":"t","attempt":4,"commit":"c","decision":"CRASH","score":1.5,"payoff":2,"trades":10,
            "guards":{"g":{"pass":true,"detail":"ok"}},
            "stress":{"status":"passed","worst":"w","inert":2,"n_variants":3,"failed":["x"],
                      "variants":{"v":{"ok":false,"inert":true,"detail":"d","net_pnl":-5,"win_rate":0.5,"trades":4}}},
            "params":{"k":1},"family":"f","description":"d","scored_at":"2026-01-02","win_rate":0.6,
            "net_pnl":120.5,"drawdown_pct":3,"profit_factor":1.2,"bootstrap_lo90":-1,"fold_wins":2,
            "fold_total":3,"has_trades":false})");
    ASSERT_TRUE(attempt.has_value()) << attempt.error().message();
    EXPECT_EQ(attempt->decision, AttemptDecision::crash);
    EXPECT_EQ(attempt->guards->at("g"), (GuardResult{true, "ok"}));
    // The key inert occurs at two levels with different types: a count on the stress result (2
    // here) and a flag on each variant, checked on the next line.
    EXPECT_EQ(attempt->stress->inert, 2);
    EXPECT_TRUE(attempt->stress->variants.at("v").inert);
    EXPECT_EQ(attempt->stress->variants.at("v").netPnl, -5);
    EXPECT_EQ(attempt->params->at("k"), AutoResearchJSON::Value::number(1));
    EXPECT_FALSE(attempt->hasTrades);

    const auto trade = read<AutoResearchTrade>(
        R"({"attempt":4,"seq":1,"session":"2024-03-05","track":"a","side":"call","tag":"ignored",
            "entry_minute":30,"exit_minute":45,"entry_price":1.2,"exit_price":1.5,"pnl":30,"contracts":1,
            "extra":{"note":"x"}})");
    ASSERT_TRUE(trade.has_value()) << trade.error().message();
    EXPECT_EQ(trade->pnl, 30);
    // The row has no expiry key, and the field stays empty instead of failing the read.
    EXPECT_FALSE(trade->expiry.has_value());
}

// Covers absent and null keys at two depths. An optional object becomes an empty optional, while
// lists, maps and flags inside a stress result become empty or false, so readers of those need no
// presence check.
TEST(AutoResearchDecoder, NestedValuesFillTheirDefaults) {
    const auto attempt = read<AutoResearchAttempt>(
        R"({"tag":"n1","attempt":7,"decision":"KEEP","has_trades":true,"guards":null,
            "params":null})");
    ASSERT_TRUE(attempt.has_value());
    // guards is null in the row and stress is absent; both must end up as an empty optional.
    EXPECT_FALSE(attempt->guards.has_value());
    EXPECT_FALSE(attempt->stress.has_value());

    const auto stressed = read<AutoResearchAttempt>(
        R"({"tag":"n1","attempt":7,"decision":"KEEP","has_trades":true,
            "stress":{"status":"ok","variants":{"v":{"ok":true,"detail":"d"}}}})");
    ASSERT_TRUE(stressed.has_value());
    // Neither failed nor the variant's inert is in the row, so an empty list and false are the
    // values filled in.
    EXPECT_TRUE(stressed->stress->failed.empty());
    EXPECT_FALSE(stressed->stress->variants.at("v").inert);

    // Reads a stress result as the top-level value. Here failed is null and variants is absent,
    // and both give an empty container.
    const auto bare = read<StressResult>(R"({"status":"ok","failed":null})");
    ASSERT_TRUE(bare.has_value());
    EXPECT_TRUE(bare->failed.empty());
    EXPECT_TRUE(bare->variants.empty());
}

// One row that must be rejected, with the error it must give. The name serves as the failure
// message and, after cleaning, as part of the test's name.
struct BadRow {
    const char* name;
    std::string json;
    // The rows below fix which kind applies: keyNotFound for an absent required key, valueNotFound
    // for a null one, typeMismatch for the wrong JSON type, and dataCorrupted for the right type
    // with an unusable value, such as "keep" or 1.5.
    Kind kind;
    // For an absent key the path stops at the object that lacks it: a missing has_trades gives an
    // empty path, a missing detail gives "guards.g". For a key that is present but bad, the path
    // ends with that key.
    std::string path;
};

class AutoResearchBadAttempt : public ::testing::TestWithParam<BadRow> {};

TEST_P(AutoResearchBadAttempt, FailsWithKindAndPath) {
    const auto& row = GetParam();
    const auto attempt = read<AutoResearchAttempt>(row.json);
    // Must be an ASSERT: the lines below call error(), which may be used only when the result
    // holds no value.
    ASSERT_FALSE(attempt.has_value()) << row.name;
    EXPECT_EQ(attempt.error().kind, row.kind) << attempt.error().message();
    EXPECT_EQ(attempt.error().pathText(), row.path) << attempt.error().message();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AutoResearchBadAttempt,
    ::testing::Values(
        BadRow{"missing has_trades", R"({"tag":"n","attempt":1,"decision":"KEEP"})", Kind::keyNotFound, ""},
        BadRow{"null has_trades", R"({"tag":"n","attempt":1,"decision":"KEEP","has_trades":null})",
               Kind::valueNotFound, "has_trades"},
        BadRow{"lower-case decision", R"({"tag":"n","attempt":1,"decision":"keep","has_trades":true})",
               Kind::dataCorrupted, "decision"},
        BadRow{"optional of the wrong kind", R"({"tag":"n","attempt":1,"decision":"KEEP","score":"1","has_trades":true})",
               Kind::typeMismatch, "score"},
        BadRow{"date as a number", R"({"tag":"n","attempt":1,"decision":"KEEP","scored_at":5,"has_trades":true})",
               Kind::typeMismatch, "scored_at"},
        BadRow{"guard without detail",
               R"({"tag":"n","attempt":1,"decision":"KEEP","guards":{"g":{"pass":true}},"has_trades":true})",
               Kind::keyNotFound, "guards.g"},
        BadRow{"fractional attempt number", R"({"tag":"n","attempt":1.5,"decision":"KEEP","has_trades":true})",
               Kind::dataCorrupted, "attempt"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique in the suite. "lower-case decision" becomes "lower_case_decision"; a new row
        // whose name has other punctuation needs another replacement here.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// The row has three faults: an unknown decision, an unreadable scored_at and no has_trades. Only
// one is reported, so reordering the reads in the decoder would change the error that callers see.
TEST(AutoResearchDecoder, ReadsStopAtTheFirstKeyInReadOrder) {
    // decision comes before has_trades and before scored_at in the read order.
    const auto attempt = read<AutoResearchAttempt>(R"({"tag":"n","attempt":1,"decision":"nope","scored_at":"bad"})");
    ASSERT_FALSE(attempt.has_value());
    EXPECT_EQ(attempt.error().pathText(), "decision");
}

// A candidate without gates is rejected, not given an empty map. Gate texts match by exact case:
// "not_attempted" reads, "NOT_ATTEMPTED" fails the whole row.
TEST(AutoResearchDecoder, CandidatesNeedGatesAndExactGateTexts) {
    EXPECT_FALSE(read<AutoResearchCandidate>(R"({"tag":"n","attempt":1,"label":"a"})").has_value());
    const auto candidate =
        read<AutoResearchCandidate>(R"({"tag":"n","attempt":1,"label":"a","gates":{"wf":"not_attempted","oos":"pass"}})");
    ASSERT_TRUE(candidate.has_value());
    EXPECT_EQ(candidate->gates.at("wf"), GateState::notAttempted);
    EXPECT_FALSE(
        read<AutoResearchCandidate>(R"({"tag":"n","attempt":1,"label":"a","gates":{"wf":"NOT_ATTEMPTED"}})").has_value());
}

TEST(AutoResearchDecoder, AListFailsAsAWholeAtItsFirstBadRow) {
    // The index counts from zero, so the second element is "Index 1". The good first row is not
    // returned, and the path names the element without the key it lacks.
    const auto rows = decodeRows<AutoResearchAttempt>("[" + minimalAttempt + R"(,{"tag":"n"}])", options());
    ASSERT_FALSE(rows.has_value());
    EXPECT_EQ(rows.error().pathText(), "Index 1");
}

TEST(AutoResearchDecoder, PlainDatesAreMidnightInTheZone) {
    // 5 March 2024 begins at 05:00 UTC in New York (EST).
    EXPECT_EQ(parseDayDate("2024-03-05", newYork()), Clock::fromEpochMilliseconds(1'709'614'800'000));
    // 10 March 2024 is the day of the spring change; midnight still exists.
    EXPECT_EQ(parseDayDate("2024-03-10", newYork()), Clock::fromEpochMilliseconds(1'710'046'800'000));
    // 2024 is a leap year, so this day exists; the same day in 2023 is among the rejected texts
    // below.
    EXPECT_EQ(parseDayDate("2024-02-29", newYork()).has_value(), true);
    // Two of these are well formed but name no real day, and one has month 13. The others break
    // the shape: a one-digit month, slashes, and a sign in place of a digit, which keeps the
    // length at ten and would slip past a lenient number parser.
    for (const char* bad : {"2024-02-30", "2023-02-29", "2024-3-05", "2024-13-01", "2024/03/05", "+024-03-05"}) {
        EXPECT_FALSE(parseDayDate(bad, newYork()).has_value()) << bad;
    }
}

TEST(AutoResearchDecoder, TimestampsReadWithAndWithoutAFraction) {
    const auto plain = parseAutoResearchDate("2026-01-02T03:04:05Z", newYork());
    const auto zeroFraction = parseAutoResearchDate("2026-01-02T03:04:05.000Z", newYork());
    const auto offset = parseAutoResearchDate("2026-01-02T04:04:05+0100", newYork());
    // Needed before the comparisons, because two empty optionals would also compare equal.
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain, zeroFraction);
    // 04:04:05 at +0100 is 03:04:05 UTC, the same instant as the plain text. The offset is written
    // without a colon.
    EXPECT_EQ(plain, offset);
    EXPECT_FALSE(parseAutoResearchDate("yesterday", newYork()).has_value());
}

TEST(AutoResearchDecoder, AnUnreadableDateNamesItsText) {
    // The session has the right shape but names a day that does not exist. The rest of the row is
    // valid, so the error must come from this field.
    const auto trade = read<AutoResearchTrade>(
        R"({"attempt":1,"seq":1,"session":"2024-02-30","track":"a","side":"s","entry_minute":1,"exit_minute":2,
            "entry_price":1,"exit_price":1,"pnl":0,"contracts":1})");
    ASSERT_FALSE(trade.has_value());
    EXPECT_EQ(trade.error().kind, Kind::dataCorrupted);
    EXPECT_EQ(trade.error().debugDescription, "Expected an ISO-8601 timestamp or a yyyy-MM-dd date, found 2024-02-30");
}

TEST(AutoResearchDecoder, FreeValuesKeepTheirJsonKind) {
    using AutoResearchJSON::Value;
    // The values true, 1 and "1" look alike, so reading them side by side shows that none is
    // converted to another's kind. Null, the empty list and the empty object must stay distinct as
    // well.
    const auto values = Coding::decode<std::vector<Value>>(R"([true, 1, "1", null, [], {}, [2, "a"]])", options());
    ASSERT_TRUE(values.has_value());
    const std::vector<Value> expected{Value::boolean(true),
                                      Value::number(1),
                                      Value::string("1"),
                                      Value::null(),
                                      Value::array({}),
                                      Value::object({}),
                                      Value::array({Value::number(2), Value::string("a")})};
    EXPECT_EQ(*values, expected);
    EXPECT_NE(Value::number(1), Value::string("1"));
    EXPECT_NE(Value::number(1), Value::boolean(true));
}

TEST(AutoResearchDecoder, RowsCompareEveryField) {
    auto a = read<AutoResearchAttempt>(R"({"tag":"n","attempt":1,"decision":"KEEP","has_trades":true,"params":{"x":1}})");
    auto b = read<AutoResearchAttempt>(R"({"tag":"n","attempt":1,"decision":"KEEP","has_trades":true,"params":{"x":2}})");
    // The rows differ only in a value inside params, so equality has to reach into the nested map.
    EXPECT_NE(*a, *b);
    auto n1 = read<AutoResearchNight>(R"({"tag":"n","rules":{"a":"1"}})");
    auto n2 = read<AutoResearchNight>(R"({"tag":"n","rules":{"a":"2"}})");
    EXPECT_NE(*n1, *n2);
    // An unfinished object that ends in a comma; each use below appends extra and the closing
    // brace.
    const std::string head =
        R"({"attempt":1,"seq":1,"session":"2024-03-05","track":"a","side":"s","entry_minute":1,"exit_minute":2,"entry_price":1,"exit_price":1,"pnl":0,"contracts":1,)";
    // The same pairs in another order must compare equal, since key order in a JSON object carries
    // no meaning.
    EXPECT_EQ(*read<AutoResearchTrade>(head + R"("extra":{"a":1,"b":2}})"),
              *read<AutoResearchTrade>(head + R"("extra":{"b":2,"a":1}})"));
}

} // namespace
