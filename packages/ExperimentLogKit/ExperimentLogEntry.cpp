/*
 * Gives parameter values their equality, hash and JSON form, and checks a whole entry against the
 * log's writing rules. Numbers go through one conversion to double, which equality and hashing
 * share so that the two agree. Validation runs straight down the entry with no early return:
 * file-local patterns judge the shape of texts, a small collector puts the entry's id before each
 * message, and the collected list is the result. The entry itself is only read, and the compiled
 * patterns are the only state kept between calls.
 */
#include "ExperimentLogKit/ExperimentLogEntry.h"

#include "ExperimentLogKit/TextRules.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Hashing.h"

#include <cmath>
#include <regex>
#include <set>

namespace ExperimentLogKit {

std::optional<double> ParameterValue::numericValue() const {
    if (const auto* whole = std::get_if<std::int64_t>(&m_value)) {
        // Whole numbers beyond 2^53 are rounded here, so 9007199254740993 gives the same double as
        // 9007199254740992.
        return static_cast<double>(*whole);
    }
    if (const auto* number = std::get_if<double>(&m_value)) {
        return *number;
    }
    return std::nullopt;
}

bool operator==(const ParameterValue& a, const ParameterValue& b) {
    const auto left = a.numericValue();
    const auto right = b.numericValue();
    // One numeric side is enough to settle the result here: integer 1 against the text "1" or
    // against true is unequal, and integer 2 against double 2.0 is equal. Only two non-numbers
    // reach the variant comparison below.
    if (left || right) {
        return left && right && *left == *right;
    }
    return a.m_value == b.m_value;
}

void codingHashAppend(Coding::Hasher& hasher, const ParameterValue& value, Coding::TextComparison texts) {
    // Numbers of both cases hash as one kind through their double, so that
    // equal values hash alike (combineDouble treats -0 as +0).
    if (const auto number = value.numericValue()) {
        // The leading byte keeps the kinds apart: 0 for a boolean, 1 for a number, 2 for a text.
        // Without it, true and a number could feed the hasher similar input.
        hasher.combineUInt8(1);
        hasher.combineDouble(*number);
    } else if (const auto* flag = std::get_if<bool>(&value.m_value)) {
        hasher.combineUInt8(0);
        hasher.combineUInt8(*flag ? 1 : 0);
    } else {
        hasher.combineUInt8(2);
        // The branches above have taken both numeric cases and the boolean, so std::get finds a
        // string here.
        Coding::hashAppend(hasher, std::get<std::string>(value.m_value), texts);
    }
}

bool codingDecode(const Coding::Decoder& decoder, ParameterValue& value) {
    return decoder.decode(value.m_value);
}

bool codingEncode(Coding::Encoder& encoder, const ParameterValue& value) {
    return encoder.encode(value.m_value);
}

std::uint64_t ExperimentLogEntry::hashValue() const {
    return Coding::hashValue(*this);
}

namespace {

// Allows 3 to 120 characters: one leading letter or digit, then 2 to 119 more. As with the
// patterns below, the function-local static is compiled on the first call and reused after that.
const std::regex& idPattern() {
    static const std::regex pattern(R"(^[a-z0-9][a-z0-9._-]{2,119}$)");
    return pattern;
}
// Checks the shape and the closing Z, not the calendar. Fractional seconds are accepted:
// "2024-05-01T09:30:00.25Z" matches.
const std::regex& utcTimestampPattern() {
    static const std::regex pattern(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?Z$)");
    return pattern;
}
// A date may stand alone, but once a time follows it a zone is mandatory, while seconds stay
// optional: "2024-05-01T09:30+02:00" matches and "2024-05-01T09:30" does not.
const std::regex& datePattern() {
    static const std::regex pattern(R"(^\d{4}-\d{2}-\d{2}(T\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}:\d{2}))?$)");
    return pattern;
}
// 1 to 48 letters and digits with no separators, so "hitRate" matches and "hit_rate" does not.
const std::regex& metricKeyPattern() {
    static const std::regex pattern(R"(^[a-z][A-Za-z0-9]{0,47}$)");
    return pattern;
}
const std::regex& commitPattern() {
    static const std::regex pattern(R"(^[0-9a-f]{7,40}$)");
    return pattern;
}

// Repeats the text of idPattern() for the message; a change to either must be made in both.
constexpr std::string_view idRule = "must match ^[a-z0-9][a-z0-9._-]{2,119}$";
constexpr std::string_view notEmpty = "must not be empty";
constexpr std::string_view omitRatherThanEmpty = "must be omitted rather than empty";
constexpr std::string_view required = "is required";
constexpr std::string_view finite = "must be a finite number";

// Collects messages with the entry's id in front.
class Messages {
public:
    // The prefix is copied once, so an entry without an id still yields readable messages, such as
    // "<no id>: title: must not be empty".
    explicit Messages(const std::string& id) : m_prefix(id.empty() ? std::string("<no id>") : id) {}

    void add(std::string_view path, std::string_view rule) {
        m_messages.push_back(m_prefix + ": " + std::string(path) + ": " + std::string(rule));
    }
    // The limit is inclusive: with 160, a text of 160 characters passes and one of 161 is
    // reported.
    void atMost(std::string_view path, std::string_view text, std::size_t limit) {
        if (TextRules::characterCount(text) > limit) {
            add(path, "must be at most " + std::to_string(limit) + " characters");
        }
    }
    void notEmptyIfPresent(std::string_view path, const std::optional<std::string>& value) {
        if (value && value->empty()) {
            add(path, omitRatherThanEmpty);
        }
    }
    // Moves the list out, so this must be the last call on the collector.
    std::vector<std::string> take() { return std::move(m_messages); }

private:
    std::string m_prefix;
    std::vector<std::string> m_messages;
};

} // namespace

// A default-constructed entry shows the minimum: it is an idea and gets four messages, for id,
// title, recordedAt and hypothesis.
std::vector<std::string> ExperimentLogEntry::validate() const {
    Messages messages(id);

    if (!TextRules::matchesWhole(idPattern(), id)) {
        messages.add("id", idRule);
    }
    if (title.empty()) {
        messages.add("title", notEmpty);
    }
    messages.atMost("title", title, 160);
    if (!TextRules::matchesWhole(utcTimestampPattern(), recordedAt)) {
        messages.add("recordedAt", "must be YYYY-MM-DDTHH:MM:SSZ (UTC)");
    }
    if (hypothesis.empty()) {
        messages.add("hypothesis", notEmpty);
    }
    messages.notEmptyIfPresent("change", change);
    // Only this entry is at hand, so the parent's shape and its difference from the id are
    // checked, not whether such an entry exists.
    if (parent) {
        if (!TextRules::matchesWhole(idPattern(), *parent)) {
            messages.add("parent", idRule);
        }
        if (*parent == id) {
            messages.add("parent", "an entry can't build on itself");
        }
    }
    messages.notEmptyIfPresent("nextStep", nextStep);
    // Applies to ideas too when a date is given; a missing date is reported only for outcomes,
    // below.
    if (attemptedAt && !TextRules::matchesWhole(datePattern(), *attemptedAt)) {
        messages.add("attemptedAt", "must be YYYY-MM-DD or an ISO-8601 timestamp");
    }

    if (verdict != Verdict::idea) {
        // An outcome must say how, why, on what and with which settings.
        if (!attemptedAt) {
            messages.add("attemptedAt", required);
        }
        // Tells a missing text from an empty one. Omitting is no remedy here, so the empty case
        // uses a different rule text from notEmptyIfPresent.
        const auto requiredText = [&](std::string_view path, const std::optional<std::string>& value) {
            if (!value) {
                messages.add(path, required);
            } else if (value->empty()) {
                messages.add(path, notEmpty);
            }
        };
        requiredText("method", method);
        requiredText("verdictReason", verdictReason);
        // From here to gates only presence counts: an empty metrics list satisfies an outcome,
        // while an absent one is reported. Contents are checked further down, for ideas as well.
        if (!formula) {
            messages.add("formula", required);
        }
        if (!data) {
            messages.add("data", required);
        }
        if (!parameters) {
            messages.add("parameters", required);
        }
        if (!metrics) {
            messages.add("metrics", required);
        }
        if (!gates) {
            messages.add("gates", required);
        }
    } else {
        messages.notEmptyIfPresent("method", method);
        messages.notEmptyIfPresent("verdictReason", verdictReason);
    }

    if (formula) {
        // Tests presence, not content: a formula holding only an empty target passes this check
        // and is reported once, by the next one.
        if (!formula->target && !formula->features && !formula->tradingRules && !formula->notes) {
            messages.add("formula", "needs at least one of target, features, tradingRules, notes");
        }
        messages.notEmptyIfPresent("formula.target", formula->target);
        messages.notEmptyIfPresent("formula.features", formula->features);
        messages.notEmptyIfPresent("formula.tradingRules", formula->tradingRules);
        messages.notEmptyIfPresent("formula.notes", formula->notes);
    }
    if (data) {
        if (data->symbol.empty()) {
            messages.add("data.symbol", notEmpty);
        }
        messages.notEmptyIfPresent("data.window", data->window);
        messages.notEmptyIfPresent("data.notes", data->notes);
        const auto notNegative = [&](std::string_view path, const std::optional<std::int64_t>& size) {
            if (size && *size < 0) {
                messages.add(path, "must be ≥ 0");
            }
        };
        notNegative("data.train", data->train);
        notNegative("data.validation", data->validation);
        notNegative("data.test", data->test);
    }
    if (parameters) {
        for (const auto& [key, value] : *parameters) {
            // Looks at the stored case because only a double can be infinite or NaN, neither of
            // which JSON can express as a number.
            if (const auto* number = std::get_if<double>(&value.storage()); number && !std::isfinite(*number)) {
                messages.add("parameters." + key, finite);
            }
        }
    }
    if (metrics) {
        for (std::size_t i = 0; i < metrics->size(); ++i) {
            const auto& metric = (*metrics)[i];
            // Indexes are 0-based, so a bad key in the second metric is reported at
            // "metrics[1].key".
            const auto path = "metrics[" + std::to_string(i) + "].";
            if (!TextRules::matchesWhole(metricKeyPattern(), metric.key)) {
                messages.add(path + "key", "must match ^[a-z][A-Za-z0-9]{0,47}$");
            }
            if (metric.label.empty()) {
                messages.add(path + "label", notEmpty);
            }
            messages.atMost(path + "label", metric.label, 60);
            if (!std::isfinite(metric.value)) {
                messages.add(path + "value", finite);
            }
        }
    }
    if (gates) {
        for (std::size_t i = 0; i < gates->size(); ++i) {
            const auto& gate = (*gates)[i];
            const auto path = "gates[" + std::to_string(i) + "].";
            if (gate.name.empty()) {
                messages.add(path + "name", notEmpty);
            }
            messages.atMost(path + "name", gate.name, 80);
            // Asked of passed and failed gates alike.
            if (gate.detail.empty()) {
                messages.add(path + "detail", notEmpty);
            }
        }
    }
    if (evidence) {
        if (evidence->reports) {
            for (std::size_t i = 0; i < evidence->reports->size(); ++i) {
                if ((*evidence->reports)[i].empty()) {
                    messages.add("evidence.reports[" + std::to_string(i) + "]", notEmpty);
                }
            }
        }
        // The pattern takes lowercase digits only, so a hash in capitals is reported.
        if (evidence->commit && !TextRules::matchesWhole(commitPattern(), *evidence->commit)) {
            messages.add("evidence.commit", "must be a 7–40 character hex SHA");
        }
        messages.notEmptyIfPresent("evidence.command", evidence->command);
        messages.notEmptyIfPresent("evidence.runID", evidence->runID);
    }
    if (tags) {
        for (const auto& tag : *tags) {
            if (!TextRules::matchesWhole(tagPattern(), tag)) {
                messages.add("tags", "\u201C" + tag + "\u201D must match " + std::string(tagPatternText));
            }
        }
        // The set drops repeats: a, b, a leaves 2 of 3. One message covers them all, however many
        // tags repeat.
        if (std::set<std::string>(tags->begin(), tags->end()).size() != tags->size()) {
            messages.add("tags", "must be unique");
        }
    }
    return messages.take();
}

const std::regex& tagPattern() {
    // Built from the same constant the message quotes, so the two can't drift apart. The braces
    // matter: with parentheses the line would declare a function instead of a regex.
    static const std::regex pattern{std::string(tagPatternText)};
    return pattern;
}

} // namespace ExperimentLogKit
