// The rows of the five auto-research tables that an outside research loop
// writes into the hosted back end, read-only: the programme verdict, the
// nights, each night's scored attempts (with their guards, stress test and
// parameters), the candidates with the state of their gates, and the trades
// of single attempts.
//
// Each field table below lists the JSON keys in the order they are read, so
// decoding stops at the first key that fails in that order. A std::optional
// member may be missing or null; every other member is required. Keys a row
// does not list are ignored (the trades row drops the table's tag column).
// Records are plain values that compare every field.
#pragma once

#include "AutoResearchKit/AutoResearchJSON.h"

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace AutoResearchKit {

// A new case has to be added in three places: here, in the text table of codingEnumeration and in
// allAttemptDecisions.
enum class AttemptDecision { keep, discard, invalid, crash };

// The unnamed parameter only selects the overload by its type; its value is never read. These
// upper-case texts are what a decision filter must carry, as in the "KEEP" that keepsRead sends.
constexpr auto codingEnumeration(AttemptDecision) {
    return Coding::stringEnumeration<AttemptDecision>("AttemptDecision", {{AttemptDecision::keep, "KEEP"},
                                                                          {AttemptDecision::discard, "DISCARD"},
                                                                          {AttemptDecision::invalid, "INVALID"},
                                                                          {AttemptDecision::crash, "CRASH"}});
}

// Kept by hand in the order of the enum; nothing ties its length to the number of cases, so a
// forgotten one compiles and is simply absent from loops over this array.
inline constexpr AttemptDecision allAttemptDecisions[] = {AttemptDecision::keep, AttemptDecision::discard,
                                                          AttemptDecision::invalid, AttemptDecision::crash};

enum class GateState { pass, fail, notAttempted };

// Gate texts are lower case, unlike the decisions, and the last one has an underscore where the
// C++ name has a capital.
constexpr auto codingEnumeration(GateState) {
    return Coding::stringEnumeration<GateState>(
        "GateState", {{GateState::pass, "pass"}, {GateState::fail, "fail"}, {GateState::notAttempted, "not_attempted"}});
}

// Coding::toString gives the wire text of a case and Coding::fromString the
// case of a text (an exact match, letter case included).

struct AutoResearchProgram {
    std::string verdict;
    std::optional<std::string> reason;
    // A plain date here becomes midnight in the decoder's time zone, so the same row can give
    // different instants under options made for different zones.
    std::optional<Clock::Instant> asOf;

    // Equality covers each member by itself, whereas decoding fills just those named in
    // codingFields. A member added without a table entry would keep its initial value in every
    // decoded row and still take part in comparisons.
    bool operator==(const AutoResearchProgram&) const = default;
    static constexpr std::string_view codingTypeName = "AutoResearchProgram";
    // The table stands after the members because an in-class constexpr initializer can name only
    // members declared before it.
    static constexpr auto codingFields = Coding::fields(Coding::field("verdict", &AutoResearchProgram::verdict),
                                                        Coding::field("reason", &AutoResearchProgram::reason),
                                                        Coding::field("as_of", &AutoResearchProgram::asOf));
};

// The tag is the one required key, so a night that has just a tag still decodes, with every other
// member empty.
struct AutoResearchNight {
    std::string tag;
    std::optional<std::string> status;
    std::optional<std::string> scoreKind;
    std::optional<std::string> verdict;
    std::optional<std::string> verdictReason;
    std::optional<std::string> evaluatorCommit;
    std::optional<std::string> strategySource;
    // nightsRead sorts on this column, newest first, and a night without it goes to the end of the
    // list.
    std::optional<Clock::Instant> startedAt;
    std::optional<Clock::Instant> finishedAt;
    std::optional<std::int64_t> budgetMinutes;
    std::optional<std::int64_t> attemptsTotal;
    std::optional<std::int64_t> keepsTotal;
    // An attempt number within this night, not a count. It has the type keepsOrFilter takes as its
    // best argument, where an empty value adds no number.
    std::optional<std::int64_t> bestAttempt;
    // The values are texts only, unlike an attempt's params, which hold any JSON value. An absent
    // map and an empty one are different values and compare unequal.
    std::optional<std::map<std::string, std::string>> rules;

    bool operator==(const AutoResearchNight&) const = default;
    static constexpr std::string_view codingTypeName = "AutoResearchNight";
    // The entries do not follow the member order, and since reading stops at the first failure,
    // their order decides which error is reported: with both rules and started_at malformed, the
    // error is about rules.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("tag", &AutoResearchNight::tag), Coding::field("status", &AutoResearchNight::status),
        Coding::field("verdict", &AutoResearchNight::verdict), Coding::field("rules", &AutoResearchNight::rules),
        Coding::field("score_kind", &AutoResearchNight::scoreKind),
        Coding::field("verdict_reason", &AutoResearchNight::verdictReason),
        Coding::field("evaluator_commit", &AutoResearchNight::evaluatorCommit),
        Coding::field("strategy_source", &AutoResearchNight::strategySource),
        Coding::field("started_at", &AutoResearchNight::startedAt),
        Coding::field("finished_at", &AutoResearchNight::finishedAt),
        Coding::field("budget_minutes", &AutoResearchNight::budgetMinutes),
        Coding::field("attempts_total", &AutoResearchNight::attemptsTotal),
        Coding::field("keeps_total", &AutoResearchNight::keepsTotal),
        Coding::field("best_attempt", &AutoResearchNight::bestAttempt));
};

// Both keys are required, so one guard without a detail fails its attempt, and with it the whole
// list of rows being decoded.
struct GuardResult {
    bool pass = false;
    std::string detail;

    bool operator==(const GuardResult&) const = default;
    static constexpr std::string_view codingTypeName = "GuardResult";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("pass", &GuardResult::pass), Coding::field("detail", &GuardResult::detail));
};

// The figures are optional so that an absent one stays distinct from a measured 0; code that shows
// or adds them has to handle the empty case.
struct StressVariant {
    bool ok = false;
    bool inert = false;
    std::string detail;
    std::optional<double> netPnl;
    std::optional<double> winRate;
    std::optional<std::int64_t> trades;

    bool operator==(const StressVariant&) const = default;
    static constexpr std::string_view codingTypeName = "StressVariant";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("ok", &StressVariant::ok), Coding::defaulted("inert", &StressVariant::inert),
        Coding::field("detail", &StressVariant::detail), Coding::field("net_pnl", &StressVariant::netPnl),
        Coding::field("win_rate", &StressVariant::winRate), Coding::field("trades", &StressVariant::trades));
};

// Only status is required. An empty failed list or variants map can mean that the key was missing
// as well as that it held nothing, because both are read through defaulted.
struct StressResult {
    std::string status;
    std::optional<std::string> worst;
    // A count here, while a variant's "inert" is a flag.
    std::optional<std::int64_t> inert;
    // Carried as the row states it; nothing here checks it against the size of variants.
    std::optional<std::int64_t> nVariants;
    std::vector<std::string> failed;
    // Keyed by the name of the variant, so iteration runs in ascending byte order of the names and
    // not in the order of the JSON.
    std::map<std::string, StressVariant> variants;

    bool operator==(const StressResult&) const = default;
    static constexpr std::string_view codingTypeName = "StressResult";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("status", &StressResult::status), Coding::field("worst", &StressResult::worst),
        Coding::field("inert", &StressResult::inert), Coding::field("n_variants", &StressResult::nVariants),
        Coding::defaulted("failed", &StressResult::failed), Coding::defaulted("variants", &StressResult::variants));
};

// Tag and attempt together identify an attempt, as attemptRead shows by filtering on both; the
// number alone may occur in several nights.
struct AutoResearchAttempt {
    std::string tag;
    std::int64_t attempt = 0;
    std::optional<std::string> commit;
    std::optional<Clock::Instant> scoredAt;
    // The initial discard matters only for records built in code. The key is required, so a row
    // without a decision fails and does not turn into a discard.
    AttemptDecision decision = AttemptDecision::discard;
    // This and the figures below are compared as exact doubles, without a tolerance, so two
    // attempts that differ in the last bit are unequal.
    std::optional<double> score;
    std::optional<double> winRate;
    std::optional<double> netPnl;
    std::optional<double> drawdownPct;
    std::optional<double> profitFactor;
    std::optional<double> payoff;
    std::optional<double> bootstrapLo90;
    std::optional<std::int64_t> trades;
    std::optional<std::int64_t> foldWins;
    std::optional<std::int64_t> foldTotal;
    // No value means that the row had no guards or null, while an empty map means an empty object.
    // Code that concludes all guards passed should tell these apart.
    std::optional<std::map<std::string, GuardResult>> guards;
    std::optional<StressResult> stress;
    // Numbers arrive as doubles even when written as integers, and equality is by case, so a
    // parameter changed from 1 to "1" makes the attempts unequal.
    std::optional<std::map<std::string, AutoResearchJSON::Value>> params;
    std::optional<std::string> family;
    std::optional<std::string> description;
    // Required although it has an initial value: a row without has_trades fails, so false always
    // comes from the row when the record was decoded.
    bool hasTrades = false;

    bool operator==(const AutoResearchAttempt&) const = default;
    static constexpr std::string_view codingTypeName = "AutoResearchAttempt";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("tag", &AutoResearchAttempt::tag), Coding::field("attempt", &AutoResearchAttempt::attempt),
        Coding::field("commit", &AutoResearchAttempt::commit), Coding::field("decision", &AutoResearchAttempt::decision),
        Coding::field("score", &AutoResearchAttempt::score), Coding::field("payoff", &AutoResearchAttempt::payoff),
        Coding::field("trades", &AutoResearchAttempt::trades), Coding::field("guards", &AutoResearchAttempt::guards),
        Coding::field("stress", &AutoResearchAttempt::stress), Coding::field("params", &AutoResearchAttempt::params),
        Coding::field("family", &AutoResearchAttempt::family),
        Coding::field("description", &AutoResearchAttempt::description),
        Coding::field("scored_at", &AutoResearchAttempt::scoredAt),
        Coding::field("win_rate", &AutoResearchAttempt::winRate), Coding::field("net_pnl", &AutoResearchAttempt::netPnl),
        Coding::field("drawdown_pct", &AutoResearchAttempt::drawdownPct),
        Coding::field("profit_factor", &AutoResearchAttempt::profitFactor),
        Coding::field("bootstrap_lo90", &AutoResearchAttempt::bootstrapLo90),
        Coding::field("fold_wins", &AutoResearchAttempt::foldWins),
        Coding::field("fold_total", &AutoResearchAttempt::foldTotal),
        Coding::field("has_trades", &AutoResearchAttempt::hasTrades));
};

// Belongs to the attempt with the same tag and number; candidatesRead orders by exactly these two
// columns.
struct AutoResearchCandidate {
    std::string tag;
    std::int64_t attempt = 0;
    std::string label;
    // The map itself is required but may be empty. A gate missing from it is not the same as one
    // listed as notAttempted, so look keys up with find and handle both.
    std::map<std::string, GateState> gates;
    std::optional<std::string> notes;

    bool operator==(const AutoResearchCandidate&) const = default;
    static constexpr std::string_view codingTypeName = "AutoResearchCandidate";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("tag", &AutoResearchCandidate::tag), Coding::field("attempt", &AutoResearchCandidate::attempt),
        Coding::field("label", &AutoResearchCandidate::label), Coding::field("gates", &AutoResearchCandidate::gates),
        Coding::field("notes", &AutoResearchCandidate::notes));
};

// With no tag in the record, trades of two nights that share an attempt number cannot be told
// apart, so the caller has to remember which night it asked for.
struct AutoResearchTrade {
    std::int64_t attempt = 0;
    // Orders the trades within a session for the equity curve and is the sort column of the trade
    // pages.
    std::int64_t seq = 0;
    // Curve sorting compares instants, so trades to be drawn together should be decoded with the
    // same time zone; otherwise one plain date yields two different sessions.
    Clock::Instant session{};
    std::string track;
    std::string side;
    std::optional<Clock::Instant> expiry;
    std::optional<double> strike;
    std::int64_t entryMinute = 0;
    std::int64_t exitMinute = 0;
    double entryPrice = 0;
    double exitPrice = 0;
    double pnl = 0;
    // May be zero or negative as far as decoding goes, so check it before dividing, as
    // tenContractEquityCurve does.
    std::int64_t contracts = 0;
    std::optional<std::string> exitReason;
    std::optional<std::map<std::string, AutoResearchJSON::Value>> extra;

    bool operator==(const AutoResearchTrade&) const = default;
    static constexpr std::string_view codingTypeName = "AutoResearchTrade";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("attempt", &AutoResearchTrade::attempt), Coding::field("seq", &AutoResearchTrade::seq),
        Coding::field("session", &AutoResearchTrade::session), Coding::field("track", &AutoResearchTrade::track),
        Coding::field("side", &AutoResearchTrade::side), Coding::field("expiry", &AutoResearchTrade::expiry),
        Coding::field("strike", &AutoResearchTrade::strike), Coding::field("pnl", &AutoResearchTrade::pnl),
        Coding::field("contracts", &AutoResearchTrade::contracts), Coding::field("extra", &AutoResearchTrade::extra),
        Coding::field("entry_minute", &AutoResearchTrade::entryMinute),
        Coding::field("exit_minute", &AutoResearchTrade::exitMinute),
        Coding::field("entry_price", &AutoResearchTrade::entryPrice),
        Coding::field("exit_price", &AutoResearchTrade::exitPrice),
        Coding::field("exit_reason", &AutoResearchTrade::exitReason));
};

} // namespace AutoResearchKit
