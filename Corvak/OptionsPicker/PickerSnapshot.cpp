#include "Corvak/OptionsPicker/PickerSnapshot.h"

#include "options-expression/LiveQuoteCombination.h"
#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Corvak {

using OptionsExpressionKit::LevelOneEquityTick;
using OptionsExpressionKit::LevelOneOptionTick;
using OptionsExpressionKit::StreamerSnapshot;
using SchwabKit::SchwabOptionChainResponse;

namespace {

// The snapshot's texts are read by people and tools alike: a point whatever the locale.
std::string printf(const char* format, double value) {
    return Coding::printfText(format, value);
}

// The shortest text that reads back as the same number, with at least one
// fractional digit ("2.0").
std::string shortestDecimal(double value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    std::string result(text, error == std::errc() ? end : text);
    if (result.find_first_of(".eEn") == std::string::npos)
        result += ".0";
    return result;
}

template <typename Visit>
void forEachContract(const SchwabOptionChainResponse& chain, Visit visit) {
    for (const auto* map : {&chain.callExpDateMap, &chain.putExpDateMap}) {
        if (!*map)
            continue;
        for (const auto& [expiration, strikes] : **map)
            for (const auto& [strike, contracts] : strikes)
                for (const auto& contract : contracts)
                    visit(contract);
    }
}

} // namespace

ChainSnapshot buildChainSnapshot(const SchwabOptionChainResponse& chain, std::string_view symbol) {
    ChainSnapshot result;
    StreamerSnapshot& snapshot = result.snapshot;
    if (chain.underlying) {
        const auto& quote = *chain.underlying;
        LevelOneEquityTick tick;
        tick.symbol = std::string(symbol);
        tick.bid = quote.bid;
        tick.ask = quote.ask;
        tick.last = quote.last ? quote.last : (quote.mark ? quote.mark : chain.underlyingPrice);
        tick.totalVolume = quote.totalVolume;
        tick.quoteTime = quote.quoteTime;
        tick.tradeTime = quote.tradeTime;
        snapshot.underlying = std::move(tick);
    } else if (chain.underlyingPrice && *chain.underlyingPrice > 0) {
        LevelOneEquityTick tick;
        tick.symbol = std::string(symbol);
        tick.bid = tick.ask = tick.last = chain.underlyingPrice;
        snapshot.underlying = std::move(tick);
    }

    long contracts = 0;
    long nilOrZeroBid = 0;
    long nilDelta = 0;
    long nilDTE = 0;
    forEachContract(chain, [&](const SchwabKit::SchwabOptionContract& contract) {
        if (!contract.symbol)
            return;
        ++contracts;
        nilOrZeroBid += (!contract.bid || *contract.bid == 0) ? 1 : 0;
        nilDelta += contract.delta ? 0 : 1;
        nilDTE += contract.daysToExpiration ? 0 : 1;
        LevelOneOptionTick tick;
        tick.symbol = *contract.symbol;
        tick.bid = contract.bid;
        tick.ask = contract.ask;
        tick.last = contract.last;
        tick.volume = contract.totalVolume;
        tick.openInterest = contract.openInterest;
        tick.impliedVol = contract.volatility;
        tick.strike = contract.strikePrice;
        if (contract.daysToExpiration)
            tick.dte = static_cast<std::int32_t>(*contract.daysToExpiration);
        tick.delta = contract.delta;
        tick.gamma = contract.gamma;
        tick.theta = contract.theta;
        tick.vega = contract.vega;
        tick.mark = contract.mark;
        tick.underlyingPrice = chain.underlyingPrice;
        snapshot.options[*contract.symbol] = std::move(tick);
    });

    const double spot = snapshot.underlying ? snapshot.underlying->last.value_or(0.0) : 0.0;
    result.summary = "Chain: " + std::to_string(contracts) + " contracts, spot=$" + printf("%.2f", spot)
        + "\nNil bid/zero bid: " + std::to_string(nilOrZeroBid) + ", nil delta: " + std::to_string(nilDelta)
        + ", nil DTE: " + std::to_string(nilDTE) + "\nSnapshot options: " + std::to_string(snapshot.options.size());
    result.contractCount = contracts;
    result.nilDeltaCount = nilDelta;
    return result;
}

std::vector<std::string> streamingSymbols(const std::optional<SchwabOptionChainResponse>& chain,
                                          bool orderedByExpiry) {
    if (!chain)
        return {};
    std::vector<std::pair<std::string, std::int64_t>> pairs;
    forEachContract(*chain, [&](const SchwabKit::SchwabOptionContract& contract) {
        if (contract.symbol)
            pairs.emplace_back(*contract.symbol, contract.daysToExpiration.value_or(999));
    });
    if (orderedByExpiry)
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const auto& left, const auto& right) { return left.second < right.second; });
    std::vector<std::string> symbols;
    symbols.reserve(pairs.size());
    for (auto& pair : pairs)
        symbols.push_back(std::move(pair.first));
    return symbols;
}

bool isOptionOf(std::string_view optionSymbol, std::string_view underlying) {
    constexpr std::size_t tail = 15;
    if (optionSymbol.size() <= tail)
        return false;
    std::string_view root = optionSymbol.substr(0, optionSymbol.size() - tail);
    while (!root.empty() && root.back() == ' ')
        root.remove_suffix(1);
    while (!root.empty() && root.front() == ' ')
        root.remove_prefix(1);
    return root == underlying;
}

bool isOptionOf(std::string_view optionSymbol, std::string_view underlying,
                std::optional<OptionsExpressionKit::PutCallSide> side) {
    if (!isOptionOf(optionSymbol, underlying))
        return false;
    if (!side)
        return true;
    const char right = optionSymbol[optionSymbol.size() - 9];
    return right == (*side == OptionsExpressionKit::PutCallSide::call ? 'C' : 'P');
}

void takeLiveValues(LevelOneOptionTick& target, const LevelOneOptionTick& live) {
    OptionsExpressionKit::combineLiveQuote(target, live);
}

StreamerSnapshot mergeLiveQuotes(const std::optional<StreamerSnapshot>& chainSnapshot, const StreamerSnapshot& live,
                                 const std::optional<LevelOneEquityTick>& liveUnderlying, std::string_view underlying,
                                 std::optional<OptionsExpressionKit::PutCallSide> side) {
    StreamerSnapshot merged = chainSnapshot ? *chainSnapshot : StreamerSnapshot{};
    if (liveUnderlying && liveUnderlying->symbol == underlying)
        merged.underlying = liveUnderlying;
    for (const auto& [symbol, tick] : live.options) {
        if (!isOptionOf(symbol, underlying, side))
            continue;
        const auto found = merged.options.find(symbol);
        if (found == merged.options.end()) {
            merged.options.emplace(symbol, tick);
            continue;
        }
        takeLiveValues(found->second, tick);
    }
    return merged;
}

std::string scoringDiagnostics(const OptionsExpressionKit::OptionRecommendation& recommendation,
                               const StreamerSnapshot& snapshot, const SignalKit::StrategyConfig& config) {
    if (recommendation.best.symbol != "N/A") {
        const double score = recommendation.scoreBreakdown ? recommendation.scoreBreakdown->total : 0.0;
        return "\nBest: " + recommendation.best.symbol + " (score " + printf("%.2f", score) + ")";
    }
    double spot = 0;
    if (snapshot.underlying)
        spot = snapshot.underlying->last.value_or(snapshot.underlying->bid.value_or(0.0));
    std::string text = "\nNo candidates passed filters (spot=$" + printf("%.2f", spot) + "):" + "\n  maxSpread="
        + printf("%.0f%%", config.maxSpreadPct * 100) + ", minVol=" + std::to_string(config.minVolume)
        + ", minOI=" + std::to_string(config.minOpenInterest) + ", maxDist="
        + printf("%.1f%%", config.maxStrikeDistancePct * 100) + ", allow0DTE=" + (config.allow0DTE ? "true" : "false");
    int listed = 0;
    for (const auto& [symbol, tick] : snapshot.options) {
        if (listed++ == 3)
            break;
        const double bid = tick.bid.value_or(0.0);
        const double ask = tick.ask.value_or(0.0);
        const double mid = (bid + ask) * 0.5;
        const double spread = mid > 0 ? (ask - bid) / mid * 100 : 99900.0;
        text += "\n  " + symbol + ": bid=" + shortestDecimal(bid) + " ask=" + shortestDecimal(ask)
            + " mark=" + shortestDecimal(tick.mark.value_or(0.0))
            + " delta=" + (tick.delta ? printf("%.2f", *tick.delta) : "nil")
            + " dte=" + (tick.dte ? std::to_string(*tick.dte) : "nil")
            + " strike=" + (tick.strike ? printf("%.1f", *tick.strike) : "nil")
            + " spread=" + printf("%.1f%%", spread);
    }
    return text;
}

std::string bestPickLogLine(const OptionsExpressionKit::OptionRecommendation& recommendation) {
    const double score = recommendation.scoreBreakdown ? recommendation.scoreBreakdown->total : 0.0;
    return "Best: " + recommendation.best.symbol + " score=" + printf("%.2f", score) + ", "
        + std::to_string(recommendation.alternates.size()) + " alternates";
}

} // namespace Corvak
