#include "options-expression/OptionPickerEngine.h"

#include "signals/text/FixedText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace OptionsExpressionKit {

using SignalKit::fixedText;

namespace {

// Values of a contract beyond this many are kept as a range, not listed.
constexpr std::int64_t maxListedDTEs = 1000;

// NaN counts as 0, so a broken quote can never win on an undefined value.
double clampUnit(double value) {
    return value > 0 ? (value < 1 ? value : 1.0) : 0.0;
}

struct Scored {
    const LevelOneOptionTick* tick = nullptr;
    double bid = 0;
    double ask = 0;
    double mid = 0;
    double spreadPct = 0;
    std::int64_t volume = 0;
    std::int64_t openInterest = 0;
    std::int32_t dte = 0;
    double strike = 0;
    double delta = 0;
    ScoreBreakdown breakdown;
    bool streams = true;
    bool held = false;

    // The exact score in points; a broken score ranks last.
    double points() const {
        return std::isnan(breakdown.total) ? -std::numeric_limits<double>::infinity() : breakdown.total * 100.0;
    }
    // The points plus the live quote's lead and the live held pick's margin.
    double rank() const {
        return points() + (streams ? liveQuoteLeadPoints : 0.0) + (streams && held ? heldPickMarginPoints : 0.0);
    }
    // The ranking of PickTieBreak: strictly before `other`.
    bool ranksBefore(const Scored& other) const {
        if (rank() != other.rank()) {
            return rank() > other.rank();
        }
        if (streams != other.streams) {
            return streams;
        }
        if (held != other.held) {
            return held;
        }
        return points() > other.points();
    }

    OptionContractCandidate candidate() const {
        return OptionContractCandidate{tick->symbol, bid,    ask,    mid,    spreadPct,
                                       volume,       openInterest, dte, strike, delta};
    }
};

// The best four seen so far, first by Scored::ranksBefore; a later candidate
// that ranks equal goes after the earlier ones, as a stable sort would put it.
class TopFour {
public:
    void offer(const Scored& scored) {
        std::size_t position = count_;
        while (position > 0 && scored.ranksBefore(slots_[position - 1])) {
            --position;
        }
        if (position >= slots_.size()) {
            return;
        }
        const std::size_t last = std::min(count_, slots_.size() - 1);
        for (std::size_t i = last; i > position; --i) {
            slots_[i] = slots_[i - 1];
        }
        slots_[position] = scored;
        count_ = std::min(count_ + 1, slots_.size());
    }
    std::size_t count() const { return count_; }
    const Scored& operator[](std::size_t index) const { return slots_[index]; }

private:
    std::array<Scored, 4> slots_{};
    std::size_t count_ = 0;
};

std::string rangeText(const SignalKit::ClosedRange& range) {
    return fixedText(range.lower, 2) + "-" + fixedText(range.upper, 2);
}

} // namespace

std::string PreferredDTEs::text() const {
    std::string result;
    for (const auto dte : values) {
        if (!result.empty()) {
            result += ", ";
        }
        result += std::to_string(dte);
    }
    if (range) {
        if (!result.empty()) {
            result += ", ";
        }
        result += std::to_string(range->first) + "-" + std::to_string(range->second);
    }
    return result;
}

PreferredDTEs OptionPickerEngine::preferredDTEs(Clock::Instant asOf, const SignalKit::StrategyConfig& config,
                                                const std::optional<OptionPickerConstraints>& constraints) const {
    PreferredDTEs preferred;
    preferred.values = config.dtePolicy.preferredDTEs(asOf, zone_, config.allow0DTE);
    if (!constraints) {
        return preferred;
    }
    const std::int32_t low = constraints->dteMin;
    const std::int32_t high = constraints->dteMax;
    std::erase_if(preferred.values, [&](std::int32_t dte) { return dte < low || dte > high; });
    if (!preferred.values.empty() || high < low) {
        return preferred;
    }
    if (static_cast<std::int64_t>(high) - low + 1 > maxListedDTEs) {
        preferred.range = std::pair{low, high};
        return preferred;
    }
    for (std::int64_t dte = low; dte <= high; ++dte) {
        preferred.values.insert(static_cast<std::int32_t>(dte));
    }
    return preferred;
}

OptionRecommendation OptionPickerEngine::recommend(PutCallSide side, SignalKit::RiskProfile profile,
                                                   Clock::Instant asOf, const StreamerSnapshot& snapshot,
                                                   const SignalKit::StrategyConfig& config,
                                                   const std::optional<OptionPickerConstraints>& constraints,
                                                   const PickTieBreak& tieBreak) const {
    const PreferredDTEs preferred = preferredDTEs(asOf, config, constraints);

    double underlying = 0;
    if (snapshot.underlying) {
        const auto& tick = *snapshot.underlying;
        underlying = tick.last ? *tick.last : tick.bid ? *tick.bid : tick.ask ? *tick.ask : 0.0;
    }

    const double spreadCap = constraints && constraints->maxBidAskSpreadPct ? *constraints->maxBidAskSpreadPct
                                                                            : config.maxSpreadPct;
    const auto& weights = config.weights;
    const double deltaCenter = constraints ? (constraints->deltaMin + constraints->deltaMax) / 2
                                           : config.deltaTargets.targetAbsDelta(profile);
    const double logOf500 = std::log(500.0);

    TopFour ranked;
    for (const auto& [key, tick] : snapshot.options) {
        if (!tick.dte || !tick.strike) {
            continue;
        }
        const double bid = tick.bid && *tick.bid > 0 ? *tick.bid : tick.mark.value_or(0.0);
        double ask = 0;
        if (tick.ask && *tick.ask > 0) {
            ask = *tick.ask;
        } else if (tick.mark) {
            ask = *tick.mark;
        } else {
            continue;
        }
        const double mid = (bid + ask) * 0.5;
        if (!(bid > 0) || !(ask > 0) || !(mid > 0)) {
            continue;
        }
        const double spreadPct = (ask - bid) / mid;
        if (!(spreadPct <= spreadCap)) {
            continue;
        }
        const std::int64_t volume = tick.volume.value_or(0);
        const std::int64_t openInterest = tick.openInterest.value_or(0);
        if (volume < config.minVolume && openInterest < config.minOpenInterest) {
            continue;
        }
        const double strike = *tick.strike;
        if (underlying > 0 && !(std::fabs(strike - underlying) / underlying <= config.maxStrikeDistancePct)) {
            continue;
        }
        const std::int32_t dte = *tick.dte;
        if (dte == 0 && !config.allow0DTE) {
            continue;
        }
        const double delta = tick.delta.value_or(0.0);
        const double absDelta = std::fabs(delta);
        if (constraints) {
            if (!(constraints->deltaMin <= absDelta && absDelta <= constraints->deltaMax)) {
                continue;
            }
            if (dte < constraints->dteMin || dte > constraints->dteMax) {
                continue;
            }
        }

        Scored scored{&tick, bid, ask, mid, spreadPct, volume, openInterest, dte, strike, delta, {}};
        ScoreBreakdown& b = scored.breakdown;
        b.liquidityScore = weights.liquidity * clampUnit(1 - spreadPct / spreadCap);
        b.flowScore = weights.flow * clampUnit(std::log1p(static_cast<double>(volume)) / logOf500);
        b.deltaFitScore = weights.deltaFit * std::max(0.0, 1 - std::fabs(absDelta - deltaCenter) / 0.2);
        b.dteFitScore = preferred.contains(dte) ? weights.dteFit : 0.4 * weights.dteFit;
        b.extremePenalty = absDelta < 0.15 || absDelta > 0.85 ? weights.extremeDeltaPenalty : 0.0;
        const bool inTheMoney = side == PutCallSide::call ? strike <= underlying : strike >= underlying;
        b.itmBonus = constraints && constraints->preferITM && underlying > 0 && inTheMoney ? 0.05 : 0.0;
        b.total = b.liquidityScore + b.flowScore + b.deltaFitScore + b.dteFitScore + b.extremePenalty + b.itmBonus;
        scored.streams = !tieBreak.streams || tieBreak.streams(tick.symbol);
        scored.held = tieBreak.heldPick && *tieBreak.heldPick == tick.symbol;
        ranked.offer(scored);
    }

    OptionRecommendation recommendation;
    if (ranked.count() > 0) {
        recommendation.best = ranked[0].candidate();
        recommendation.scoreBreakdown = ranked[0].breakdown;
        for (std::size_t i = 1; i < ranked.count(); ++i) {
            recommendation.alternates.push_back(ranked[i].candidate());
        }
    } else {
        recommendation.best = OptionContractCandidate::placeholder();
    }

    const auto& best = recommendation.best;
    const auto& profileRange = config.deltaTargets.deltaRange(profile);
    std::string sideName(displayName(side));
    for (auto& character : sideName) {
        character = static_cast<char>(character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character);
    }
    std::string& rationale = recommendation.rationale;
    rationale = "Picked " + sideName + " using ";
    rationale += profile == SignalKit::RiskProfile::aggressive ? "Aggressive (delta " : "Safe (delta ";
    rationale += rangeText(profileRange) + ") profile.\nPreferred DTE(s): " + preferred.text();
    rationale += ". Selected DTE " + std::to_string(best.dte);
    rationale += ".\nLiquidity: spread " + fixedText(best.spreadPct * 100, 1) + "%";
    rationale += " (max " + fixedText(config.maxSpreadPct * 100, 1) + "%)";
    rationale += ", volume " + std::to_string(best.volume) + ", OI " + std::to_string(best.openInterest);
    rationale += ".\nDelta: " + fixedText(best.delta, 2) + " (target: " + fixedText(profileRange.midpoint(), 2) + ").";
    if (ranked.count() > 0) {
        rationale += "\nRanking: a live quote leads a delayed or frozen one by " + fixedText(liveQuoteLeadPoints, 0)
            + " points; a live pick holds until another is " + fixedText(heldPickMarginPoints, 0)
            + " points ahead.";
    }

    recommendation.configUsed = config;
    return recommendation;
}

OptionRecommendation OptionPickerEngine::recommend(PutCallSide side, SignalKit::RiskProfile profile, bool allow0DTE,
                                                   Clock::Instant asOf, const StreamerSnapshot& snapshot) const {
    SignalKit::StrategyConfig config = SignalKit::StrategyConfig::defaultMVP();
    config.allow0DTE = allow0DTE;
    return recommend(side, profile, asOf, snapshot, config, std::nullopt);
}

} // namespace OptionsExpressionKit
