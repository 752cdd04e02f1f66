// One record of the experiment log: a research idea, or the outcome of one
// attempt at an experiment with its hypothesis, method, data, parameters,
// metrics, gates, verdict and evidence.
//
// The JSON form is shared with the research checkout's own scripts, which
// read and write the same page: every field's name is its key, absent
// optionals are left out (never null), and unknown keys are ignored when
// reading. A parameter value is a bare JSON boolean, number or string.
//
// validate() holds the rules every entry this system writes must pass; it
// reports every broken rule at once, each as "<id>: <path>: <rule>". Entries
// read from a page are never validated.
//
// Equality is field by field, absent equal only to absent; parameter numbers
// compare as doubles whatever their case (int 2 equals double 2.0). The hash
// agrees with it.
#pragma once

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Equality.h"
#include "platform/Coding/Field.h"
#include "platform/Coding/Hasher.h"

#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace ExperimentLogKit {

// The shape of a tag, shared by the entry's rules and the New Idea sheet's.
inline constexpr std::string_view tagPatternText = "^[a-z0-9][a-z0-9-]{0,39}$";
// Returns one shared compiled pattern that lives until the program ends, so callers can keep the
// reference. It accepts 1 to 40 characters, the first a letter or digit.
const std::regex& tagPattern();

// A parameter setting: a string, a whole number, a floating-point number or a
// boolean. Reading tries boolean, whole number, double and string, in order.
class ParameterValue {
public:
    using Storage = std::variant<bool, std::int64_t, double, std::string>;

    ParameterValue() = default;
    // These four factories are the public way to choose a case, since the constructor from Storage
    // is private. Taking std::string here also keeps a literal from turning into a bool, which
    // older variant conversion rules allowed.
    static ParameterValue string(std::string text) { return ParameterValue(Storage(std::move(text))); }
    // integer(2) and number(2.0) are equal and hash alike, yet storage() still tells them apart.
    static ParameterValue integer(std::int64_t value) { return ParameterValue(Storage(value)); }
    static ParameterValue number(double value) { return ParameterValue(Storage(value)); }
    static ParameterValue boolean(bool value) { return ParameterValue(Storage(value)); }

    // Shows which case is held, which numericValue() hides; validate() needs that to pick out the
    // doubles.
    const Storage& storage() const { return m_value; }
    // The value as a double when it is a number of either case.
    std::optional<double> numericValue() const;

    friend bool operator==(const ParameterValue& a, const ParameterValue& b);
    // The requested text comparison is ignored: texts are equal only when identical, and numbers
    // follow operator== above.
    friend bool codingEqual(const ParameterValue& a, const ParameterValue& b, Coding::TextComparison) { return a == b; }
    // Must change together with operator==: values that compare equal have to feed the hasher the
    // same input.
    friend void codingHashAppend(Coding::Hasher& hasher, const ParameterValue& value, Coding::TextComparison texts);
    friend bool codingDecode(const Coding::Decoder& decoder, ParameterValue& value);
    friend bool codingEncode(Coding::Encoder& encoder, const ParameterValue& value);

private:
    explicit ParameterValue(Storage value) : m_value(std::move(value)) {}

    // Without this initializer a default value would be the variant's first alternative, the
    // boolean false, instead of a text.
    Storage m_value = std::string();
};

// A plain value type that can hold a broken entry: nothing is checked on assignment, so code that
// builds one calls validate() to learn what is wrong. The nested types follow the same pattern,
// each with a codingFields table that pairs JSON keys with members. A new member needs its pair
// there as well as its declaration.
struct ExperimentLogEntry {
    enum class Source { inApp, script, notebook };
    enum class Kind { backtest, statisticalScreen, patternDiscovery, modelTraining, paperTest, autoResearch, other };
    // validate() splits on this: idea has the lighter rules, and the other three are outcomes that
    // must carry a method, a reason, a date, a formula, data, parameters, metrics and gates.
    enum class Verdict { idea, success, failure, inconclusive };
    enum class ReviewStatus { reviewed, needsReview };
    enum class MetricUnit { ratio, percent, usd, count, minutes, score };
    enum class MetricSplit { train, validation, test, outOfFold, forward, all };

    // The unnamed argument only selects the overload, by its type; its value is unused. The
    // strings are what the page holds, so renaming one changes the form shared with the scripts,
    // while renaming an enumerator alone does not. A new enumerator needs a row in its table too.
    friend constexpr auto codingEnumeration(Source) {
        return Coding::stringEnumeration<Source>(
            "Source", {{Source::inApp, "inApp"}, {Source::script, "script"}, {Source::notebook, "notebook"}});
    }
    friend constexpr auto codingEnumeration(Kind) {
        return Coding::stringEnumeration<Kind>("Kind", {{Kind::backtest, "backtest"},
                                                        {Kind::statisticalScreen, "statisticalScreen"},
                                                        {Kind::patternDiscovery, "patternDiscovery"},
                                                        {Kind::modelTraining, "modelTraining"},
                                                        {Kind::paperTest, "paperTest"},
                                                        {Kind::autoResearch, "autoResearch"},
                                                        {Kind::other, "other"}});
    }
    friend constexpr auto codingEnumeration(Verdict) {
        return Coding::stringEnumeration<Verdict>("Verdict", {{Verdict::idea, "idea"},
                                                              {Verdict::success, "success"},
                                                              {Verdict::failure, "failure"},
                                                              {Verdict::inconclusive, "inconclusive"}});
    }
    friend constexpr auto codingEnumeration(ReviewStatus) {
        return Coding::stringEnumeration<ReviewStatus>(
            "ReviewStatus", {{ReviewStatus::reviewed, "reviewed"}, {ReviewStatus::needsReview, "needsReview"}});
    }
    friend constexpr auto codingEnumeration(MetricUnit) {
        return Coding::stringEnumeration<MetricUnit>("MetricUnit", {{MetricUnit::ratio, "ratio"},
                                                                    {MetricUnit::percent, "percent"},
                                                                    {MetricUnit::usd, "usd"},
                                                                    {MetricUnit::count, "count"},
                                                                    {MetricUnit::minutes, "minutes"},
                                                                    {MetricUnit::score, "score"}});
    }
    friend constexpr auto codingEnumeration(MetricSplit) {
        return Coding::stringEnumeration<MetricSplit>("MetricSplit", {{MetricSplit::train, "train"},
                                                                      {MetricSplit::validation, "validation"},
                                                                      {MetricSplit::test, "test"},
                                                                      {MetricSplit::outOfFold, "outOfFold"},
                                                                      {MetricSplit::forward, "forward"},
                                                                      {MetricSplit::all, "all"}});
    }

    // Each part may be absent, but validate() wants at least one present, and none present but
    // empty.
    struct Formula {
        std::optional<std::string> target;
        std::optional<std::string> features;
        std::optional<std::string> tradingRules;
        std::optional<std::string> notes;
        static constexpr std::string_view codingTypeName = "Formula";
        // Has to stay below the members, because the initializer of a static member can name only
        // what is already declared. The same holds for the other tables here.
        static constexpr auto codingFields =
            Coding::fields(Coding::field("target", &Formula::target), Coding::field("features", &Formula::features),
                           Coding::field("tradingRules", &Formula::tradingRules),
                           Coding::field("notes", &Formula::notes));
    };

    // Once a scope is given, symbol is the one part it must have; the rest may be left out.
    struct DataScope {
        std::string symbol;
        std::optional<std::string> window;
        // The three sizes are signed, so a negative one stays visible and is reported by
        // validate(). Zero is accepted and differs from absent.
        std::optional<std::int64_t> train;
        std::optional<std::int64_t> validation;
        std::optional<std::int64_t> test;
        std::optional<std::string> notes;
        static constexpr std::string_view codingTypeName = "DataScope";
        static constexpr auto codingFields = Coding::fields(
            Coding::field("symbol", &DataScope::symbol), Coding::field("window", &DataScope::window),
            Coding::field("train", &DataScope::train), Coding::field("validation", &DataScope::validation),
            Coding::field("test", &DataScope::test), Coding::field("notes", &DataScope::notes));
    };

    // Key, label and value are checked by validate(); unit, higherIsBetter and split are taken as
    // they are.
    struct Metric {
        std::string key;
        std::string label;
        // The default is finite and so passes validation: a value nobody set is not reported.
        double value = 0;
        MetricUnit unit = MetricUnit::ratio;
        // A metric where less is better, such as a loss, must clear this explicitly.
        bool higherIsBetter = true;
        // Absent is not the same as MetricSplit::all, and the two compare unequal.
        std::optional<MetricSplit> split;
        static constexpr std::string_view codingTypeName = "Metric";
        static constexpr auto codingFields = Coding::fields(
            Coding::field("key", &Metric::key), Coding::field("label", &Metric::label),
            Coding::field("value", &Metric::value), Coding::field("unit", &Metric::unit),
            Coding::field("higherIsBetter", &Metric::higherIsBetter), Coding::field("split", &Metric::split));
    };

    struct Gate {
        std::string name;
        // Starts as false, so a gate counts as failed until its result is set.
        bool passed = false;
        std::string detail;
        static constexpr std::string_view codingTypeName = "Gate";
        static constexpr auto codingFields = Coding::fields(
            Coding::field("name", &Gate::name), Coding::field("passed", &Gate::passed),
            Coding::field("detail", &Gate::detail));
    };

    // Unlike a formula, evidence with no part present passes validation.
    struct Evidence {
        // The list may be empty, but a path inside it may not.
        std::optional<std::vector<std::string>> reports;
        std::optional<std::string> commit;
        std::optional<std::string> command;
        std::optional<std::string> runID;
        static constexpr std::string_view codingTypeName = "Evidence";
        static constexpr auto codingFields = Coding::fields(
            Coding::field("reports", &Evidence::reports), Coding::field("commit", &Evidence::commit),
            Coding::field("command", &Evidence::command), Coding::field("runID", &Evidence::runID));
    };

    // Ties an entry to its line in the page: merging an entry whose id is already there replaces
    // that line, and a new id adds one.
    std::string id;
    std::string title;
    // Kept as text and never parsed, so "2024-05-01" and "2024-05-01T00:00Z" are different values.
    // Optional only for ideas.
    std::optional<std::string> attemptedAt;
    // Stricter than attemptedAt: needed for ideas too, and it must have a time and end in Z, so a
    // bare date is rejected.
    std::string recordedAt;
    // Neither source nor kind is checked by validate(); an entry that leaves them unset passes as
    // an in-app backtest.
    Source source = Source::inApp;
    Kind kind = Kind::backtest;
    std::string hypothesis;
    std::optional<std::string> change;
    // The id of another entry this one builds on; it may not be the entry's own.
    std::optional<std::string> parent;
    std::optional<std::string> method;
    std::optional<Formula> formula;
    std::optional<DataScope> data;
    // The map holds one value per key and iterates in key order, so validation messages for
    // parameters come out sorted by key, not in the order they were added.
    std::optional<std::map<std::string, ParameterValue>> parameters;
    // For an outcome, an empty list here or in gates says there were none, and is accepted where
    // an absent one is not.
    std::optional<std::vector<Metric>> metrics;
    std::optional<std::vector<Gate>> gates;
    // A new entry starts under the lighter rules; changing this brings in the required outcome
    // fields, so set those as well.
    Verdict verdict = Verdict::idea;
    std::optional<std::string> verdictReason;
    std::optional<std::string> nextStep;
    std::optional<Evidence> evidence;
    // An empty list is valid; duplicates are not, and each tag must match tagPattern().
    std::optional<std::vector<std::string>> tags;
    // Absent is a third state beside the two values, and validate() accepts it.
    std::optional<ReviewStatus> reviewStatus;

    static constexpr std::string_view codingTypeName = "ExperimentLogEntry";
    // The order of this list does not decide the order in the page, where an entry's keys are
    // written sorted.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &ExperimentLogEntry::id), Coding::field("title", &ExperimentLogEntry::title),
        Coding::field("attemptedAt", &ExperimentLogEntry::attemptedAt),
        Coding::field("recordedAt", &ExperimentLogEntry::recordedAt),
        Coding::field("source", &ExperimentLogEntry::source), Coding::field("kind", &ExperimentLogEntry::kind),
        Coding::field("hypothesis", &ExperimentLogEntry::hypothesis),
        Coding::field("change", &ExperimentLogEntry::change), Coding::field("parent", &ExperimentLogEntry::parent),
        Coding::field("method", &ExperimentLogEntry::method), Coding::field("formula", &ExperimentLogEntry::formula),
        Coding::field("data", &ExperimentLogEntry::data),
        Coding::field("parameters", &ExperimentLogEntry::parameters),
        Coding::field("metrics", &ExperimentLogEntry::metrics), Coding::field("gates", &ExperimentLogEntry::gates),
        Coding::field("verdict", &ExperimentLogEntry::verdict),
        Coding::field("verdictReason", &ExperimentLogEntry::verdictReason),
        Coding::field("nextStep", &ExperimentLogEntry::nextStep),
        Coding::field("evidence", &ExperimentLogEntry::evidence), Coding::field("tags", &ExperimentLogEntry::tags),
        Coding::field("reviewStatus", &ExperimentLogEntry::reviewStatus));

    // Every broken rule, in the fixed order of the checks; empty when valid.
    std::vector<std::string> validate() const;

    std::uint64_t hashValue() const;

    // Merging relies on this to leave a page alone: an entry added again with integer 2 where the
    // page holds 2.0 counts as unchanged.
    friend bool operator==(const ExperimentLogEntry& a, const ExperimentLogEntry& b) { return Coding::equal(a, b); }
};

} // namespace ExperimentLogKit
