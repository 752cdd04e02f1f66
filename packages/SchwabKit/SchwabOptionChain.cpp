#include "SchwabKit/SchwabOptionChain.h"

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/JsonWriter.h"
#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace SchwabKit {

namespace Schemas = SchwabMarketDataAPI::Components::Schemas;

namespace {

const Coding::Json* member(const Coding::Json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<std::string> text(const Coding::Json& object, const char* key) {
    const auto* value = member(object, key);
    if (value != nullptr && value->is_string()) {
        return value->get<std::string>();
    }
    return std::nullopt;
}

std::optional<double> real(const Coding::Json& object, const char* key) {
    const auto* value = member(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_number()) {
        return value->get<double>();
    }
    if (value->is_boolean()) {
        return value->get<bool>() ? 1.0 : 0.0;
    }
    return std::nullopt;
}

// The live key's number when it holds one, else the documented key's.
std::optional<double> real(const Coding::Json& object, const char* key, const char* fallbackKey) {
    if (auto first = real(object, key)) {
        return first;
    }
    return real(object, fallbackKey);
}

// A real truncated toward zero; none when it is not finite or leaves the range.
std::optional<std::int64_t> truncated(double value) {
    if (!std::isfinite(value) || value <= -9.2233720368547758e18 || value >= 9.2233720368547758e18) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

std::optional<std::int64_t> integer(const Coding::Json& object, const char* key) {
    const auto* value = member(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_number_integer() && !value->is_number_unsigned()) {
        return value->get<std::int64_t>();
    }
    if (value->is_number_unsigned()) {
        const auto raw = value->get<std::uint64_t>();
        if (raw <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(raw);
        }
        return std::nullopt;
    }
    if (value->is_number()) {
        return truncated(value->get<double>());
    }
    if (value->is_boolean()) {
        return value->get<bool>() ? 1 : 0;
    }
    return std::nullopt;
}

std::optional<bool> flag(const Coding::Json& object, const char* key) {
    const auto* value = member(object, key);
    if (value != nullptr && value->is_boolean()) {
        return value->get<bool>();
    }
    return std::nullopt;
}

std::optional<bool> flag(const Coding::Json& object, const char* key, const char* fallbackKey) {
    if (auto first = flag(object, key)) {
        return first;
    }
    return flag(object, fallbackKey);
}

std::string rawText(const Coding::Json* value) {
    if (value == nullptr || value->is_null()) {
        return "null";
    }
    if (value->is_string()) {
        return value->get<std::string>();
    }
    if (value->is_boolean()) {
        return value->get<bool>() ? "true" : "false";
    }
    if (value->is_number_unsigned()) {
        return std::to_string(value->get<std::uint64_t>());
    }
    if (value->is_number_integer()) {
        return std::to_string(value->get<std::int64_t>());
    }
    if (value->is_number()) {
        return Coding::formatDouble(value->get<double>(), {.wholeNumberSuffix = false}).value_or("null");
    }
    Coding::WriteOptions pretty;
    pretty.pretty = true;
    pretty.escapeSlashes = false;
    return Coding::writeJson(*value, pretty).value_or("null");
}

std::optional<SchwabExpirationMap> expirationMap(const Coding::Json& object, const char* key) {
    const auto* value = member(object, key);
    if (value == nullptr || !value->is_object()) {
        return std::nullopt;
    }
    SchwabExpirationMap map;
    for (const auto& [expiration, strikes] : value->items()) {
        auto& strikeMap = map[expiration];
        if (!strikes.is_object()) {
            continue;
        }
        for (const auto& [strike, contracts] : strikes.items()) {
            auto& list = strikeMap[strike];
            if (!contracts.is_array()) {
                continue;
            }
            list.reserve(contracts.size());
            for (const auto& contract : contracts) {
                list.push_back(SchwabOptionContract::fromJson(contract));
            }
        }
    }
    return map;
}

template <typename Enum>
std::optional<std::string> enumText(const std::optional<Enum>& value) {
    if (!value) {
        return std::nullopt;
    }
    return std::string(Coding::toString(*value));
}

std::optional<std::int64_t> widen(const std::optional<std::int32_t>& value) {
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(*value);
}

std::optional<std::int64_t> truncated(const std::optional<double>& value) {
    if (!value) {
        return std::nullopt;
    }
    return truncated(*value);
}

} // namespace

SchwabUnderlyingQuote SchwabUnderlyingQuote::fromJson(const Coding::Json& json) {
    SchwabUnderlyingQuote quote;
    quote.symbol = text(json, "symbol");
    quote.description = text(json, "description");
    quote.change = real(json, "change");
    quote.percentChange = real(json, "percentChange");
    quote.close = real(json, "close");
    quote.quoteTime = integer(json, "quoteTime");
    quote.tradeTime = integer(json, "tradeTime");
    quote.bid = real(json, "bid");
    quote.ask = real(json, "ask");
    quote.last = real(json, "last");
    quote.mark = real(json, "mark");
    quote.markChange = real(json, "markChange");
    quote.markPercentChange = real(json, "markPercentChange");
    quote.bidSize = integer(json, "bidSize");
    quote.askSize = integer(json, "askSize");
    quote.highPrice = real(json, "highPrice");
    quote.lowPrice = real(json, "lowPrice");
    quote.openPrice = real(json, "openPrice");
    quote.totalVolume = integer(json, "totalVolume");
    quote.exchangeName = text(json, "exchangeName");
    quote.fiftyTwoWeekHigh = real(json, "fiftyTwoWeekHigh");
    quote.fiftyTwoWeekLow = real(json, "fiftyTwoWeekLow");
    quote.delayed = flag(json, "delayed");
    return quote;
}

SchwabOptionContract SchwabOptionContract::fromJson(const Coding::Json& json) {
    SchwabOptionContract c;
    c.putCall = text(json, "putCall");
    c.symbol = text(json, "symbol");
    c.description = text(json, "description");
    c.exchangeName = text(json, "exchangeName");
    c.bid = real(json, "bid", "bidPrice");
    c.ask = real(json, "ask", "askPrice");
    c.last = real(json, "last", "lastPrice");
    c.mark = real(json, "mark", "markPrice");
    c.bidSize = integer(json, "bidSize");
    c.askSize = integer(json, "askSize");
    c.bidAskSize = text(json, "bidAskSize");
    c.lastSize = integer(json, "lastSize");
    c.highPrice = real(json, "highPrice");
    c.lowPrice = real(json, "lowPrice");
    c.openPrice = real(json, "openPrice");
    c.closePrice = real(json, "closePrice");
    c.totalVolume = integer(json, "totalVolume");
    c.tradeDate = rawText(member(json, "tradeDate"));
    c.tradeTimeInLong = integer(json, "tradeTimeInLong");
    c.quoteTimeInLong = integer(json, "quoteTimeInLong");
    c.netChange = real(json, "netChange");
    c.volatility = real(json, "volatility");
    c.delta = real(json, "delta");
    c.gamma = real(json, "gamma");
    c.theta = real(json, "theta");
    c.vega = real(json, "vega");
    c.rho = real(json, "rho");
    c.openInterest = integer(json, "openInterest");
    c.timeValue = real(json, "timeValue");
    c.theoreticalOptionValue = real(json, "theoreticalOptionValue");
    c.theoreticalVolatility = real(json, "theoreticalVolatility");
    c.strikePrice = real(json, "strikePrice");
    c.expirationDate = text(json, "expirationDate");
    c.daysToExpiration = integer(json, "daysToExpiration");
    c.expirationType = text(json, "expirationType");
    c.lastTradingDay = integer(json, "lastTradingDay");
    c.multiplier = real(json, "multiplier");
    c.settlementType = text(json, "settlementType");
    c.deliverableNote = text(json, "deliverableNote");
    c.percentChange = real(json, "percentChange");
    c.markChange = real(json, "markChange");
    c.markPercentChange = real(json, "markPercentChange");
    c.intrinsicValue = real(json, "intrinsicValue");
    c.extrinsicValue = real(json, "extrinsicValue");
    c.optionRoot = text(json, "optionRoot");
    c.high52Week = real(json, "high52Week");
    c.low52Week = real(json, "low52Week");
    c.inTheMoney = flag(json, "inTheMoney", "isInTheMoney");
    c.nonStandard = flag(json, "nonStandard", "isNonStandard");
    c.pennyPilot = flag(json, "pennyPilot", "isPennyPilot");
    c.mini = flag(json, "mini", "isMini");
    return c;
}

SchwabOptionContract SchwabOptionContract::fromGenerated(const Schemas::OptionContract& g) {
    SchwabOptionContract c;
    if (g.putCall) {
        c.putCall = *g.putCall == Schemas::OptionContract::putCallPayload::CALL ? "CALL" : "PUT";
    }
    c.symbol = g.symbol;
    c.description = g.description;
    c.exchangeName = g.exchangeName;
    c.bid = g.bidValue();
    c.ask = g.askValue();
    c.last = g.lastValue();
    c.mark = g.markValue();
    c.bidSize = widen(g.bidSize);
    c.askSize = widen(g.askSize);
    c.bidAskSize = g.bidAskSize;
    c.lastSize = widen(g.lastSize);
    c.highPrice = g.highPrice;
    c.lowPrice = g.lowPrice;
    c.openPrice = g.openPrice;
    c.closePrice = g.closePrice;
    c.totalVolume = g.totalVolume;
    if (g.tradeDate) {
        c.tradeDate = std::to_string(*g.tradeDate);
    }
    c.tradeTimeInLong = g.tradeTimeInLong;
    c.quoteTimeInLong = g.quoteTimeInLong;
    c.netChange = g.netChange;
    c.volatility = g.volatility;
    c.delta = g.delta;
    c.gamma = g.gamma;
    c.theta = g.theta;
    c.vega = g.vega;
    c.rho = g.rho;
    c.openInterest = truncated(g.openInterest);
    c.timeValue = g.timeValue;
    c.theoreticalOptionValue = g.theoreticalOptionValue;
    c.theoreticalVolatility = g.theoreticalVolatility;
    c.strikePrice = g.strikePrice;
    c.expirationDate = g.expirationDate;
    c.daysToExpiration = widen(g.daysToExpiration);
    c.expirationType = enumText(g.expirationType);
    c.lastTradingDay = g.lastTradingDay;
    c.multiplier = g.multiplier;
    c.settlementType = enumText(g.settlementType);
    c.deliverableNote = g.deliverableNote;
    c.percentChange = g.percentChange;
    c.markChange = g.markChange;
    c.markPercentChange = g.markPercentChange;
    c.intrinsicValue = g.intrinsicValue;
    c.extrinsicValue = g.extrinsicValue;
    c.optionRoot = g.optionRoot;
    c.high52Week = g.high52Week;
    c.low52Week = g.low52Week;
    c.inTheMoney = g.inTheMoneyValue();
    c.nonStandard = g.nonStandardValue();
    c.pennyPilot = g.pennyPilotValue();
    c.mini = g.miniValue();
    return c;
}

std::optional<double> SchwabOptionContract::mid() const {
    if (!bid || !ask) {
        return std::nullopt;
    }
    const double value = (*bid + *ask) / 2;
    if (!(value > 0)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> SchwabOptionContract::spreadPct() const {
    const auto middle = mid();
    if (!middle) {
        return std::nullopt;
    }
    return (*ask - *bid) / *middle;
}

namespace {

// The chain says once whether its quotes are delayed; each contract carries it.
void markDelayed(std::optional<SchwabExpirationMap>& map, std::optional<bool> delayed) {
    if (!map) {
        return;
    }
    for (auto& [expiration, strikes] : *map) {
        for (auto& [strike, contracts] : strikes) {
            for (auto& contract : contracts) {
                contract.delayed = delayed;
            }
        }
    }
}

} // namespace

SchwabOptionChainResponse SchwabOptionChainResponse::fromJson(const Coding::Json& json) {
    SchwabOptionChainResponse chain;
    chain.symbol = text(json, "symbol");
    chain.status = text(json, "status");
    if (const auto* underlying = member(json, "underlying")) {
        chain.underlying = SchwabUnderlyingQuote::fromJson(*underlying);
    }
    chain.strategy = text(json, "strategy");
    chain.interval = real(json, "interval");
    chain.isDelayed = flag(json, "isDelayed");
    chain.isIndex = flag(json, "isIndex");
    chain.interestRate = real(json, "interestRate");
    chain.underlyingPrice = real(json, "underlyingPrice");
    chain.volatility = real(json, "volatility");
    chain.daysToExpiration = integer(json, "daysToExpiration");
    chain.numberOfContracts = integer(json, "numberOfContracts");
    chain.assetMainType = text(json, "assetMainType");
    chain.assetSubType = text(json, "assetSubType");
    chain.isChainTruncated = flag(json, "isChainTruncated");
    chain.callExpDateMap = expirationMap(json, "callExpDateMap");
    chain.putExpDateMap = expirationMap(json, "putExpDateMap");
    markDelayed(chain.callExpDateMap, chain.isDelayed);
    markDelayed(chain.putExpDateMap, chain.isDelayed);
    return chain;
}

SchwabExpirationMap optionContractMapFromGenerated(const std::map<std::string, Schemas::OptionContractMap>& map) {
    SchwabExpirationMap converted;
    for (const auto& [expiration, strikes] : map) {
        auto& strikeMap = converted[expiration];
        for (const auto& [strike, contracts] : strikes.additionalProperties) {
            auto& list = strikeMap[strike];
            list.reserve(contracts.size());
            for (const auto& contract : contracts) {
                list.push_back(SchwabOptionContract::fromGenerated(contract));
            }
        }
    }
    return converted;
}

SchwabOptionChainResponse SchwabOptionChainResponse::fromGenerated(const Schemas::OptionChain& g) {
    SchwabOptionChainResponse chain;
    chain.symbol = g.symbol;
    chain.status = g.status;
    if (g.underlying) {
        const auto& u = *g.underlying;
        SchwabUnderlyingQuote quote;
        quote.symbol = u.symbol;
        quote.description = u.description;
        quote.change = u.change;
        quote.percentChange = u.percentChange;
        quote.close = u.close;
        quote.quoteTime = u.quoteTime;
        quote.tradeTime = u.tradeTime;
        quote.bid = u.bid;
        quote.ask = u.ask;
        quote.last = u.last;
        quote.mark = u.mark;
        quote.markChange = u.markChange;
        quote.markPercentChange = u.markPercentChange;
        quote.bidSize = widen(u.bidSize);
        quote.askSize = widen(u.askSize);
        quote.highPrice = u.highPrice;
        quote.lowPrice = u.lowPrice;
        quote.openPrice = u.openPrice;
        quote.totalVolume = u.totalVolume;
        quote.exchangeName = enumText(u.exchangeName);
        quote.fiftyTwoWeekHigh = u.fiftyTwoWeekHigh;
        quote.fiftyTwoWeekLow = u.fiftyTwoWeekLow;
        quote.delayed = u.delayed;
        chain.underlying = std::move(quote);
    }
    chain.strategy = enumText(g.strategy);
    chain.interval = g.interval;
    chain.isDelayed = g.isDelayed;
    chain.isIndex = g.isIndex;
    chain.interestRate = g.interestRate;
    chain.underlyingPrice = g.underlyingPrice;
    chain.volatility = g.volatility;
    chain.daysToExpiration = truncated(g.daysToExpiration);
    chain.numberOfContracts = g.numberOfContracts;
    chain.assetMainType = g.assetMainType;
    chain.assetSubType = g.assetSubType;
    chain.isChainTruncated = g.isChainTruncated;
    if (g.callExpDateMap) {
        chain.callExpDateMap = optionContractMapFromGenerated(g.callExpDateMap->additionalProperties);
    }
    if (g.putExpDateMap) {
        chain.putExpDateMap = optionContractMapFromGenerated(g.putExpDateMap->additionalProperties);
    }
    markDelayed(chain.callExpDateMap, chain.isDelayed);
    markDelayed(chain.putExpDateMap, chain.isDelayed);
    return chain;
}

std::string_view rawValue(OptionContractType type) {
    switch (type) {
    case OptionContractType::call:
        return "CALL";
    case OptionContractType::put:
        return "PUT";
    case OptionContractType::all:
        return "ALL";
    }
    return "ALL";
}

std::optional<OptionContractType> optionContractType(std::string_view text) {
    if (text == "CALL") {
        return OptionContractType::call;
    }
    if (text == "PUT") {
        return OptionContractType::put;
    }
    if (text == "ALL") {
        return OptionContractType::all;
    }
    return std::nullopt;
}

std::optional<double> ExpirationOpenInterestSummary::putCallOIRatio() const {
    if (callOpenInterest < 1) {
        return std::nullopt;
    }
    return static_cast<double>(putOpenInterest) / static_cast<double>(callOpenInterest);
}

std::pair<std::string, std::int64_t> parseExpirationKey(std::string_view key) {
    const auto colon = key.find(':');
    if (colon == std::string_view::npos) {
        return {std::string(key), 0};
    }
    const auto date = key.substr(0, colon);
    auto digits = key.substr(colon + 1);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return {std::string(date), 0};
    }
    // Accumulated negatively so the most negative 64-bit value still fits.
    std::int64_t value = 0;
    constexpr auto minimum = std::numeric_limits<std::int64_t>::min();
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return {std::string(date), 0};
        }
        const int digit = c - '0';
        if (value < (minimum + digit) / 10) {
            return {std::string(date), 0};
        }
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == minimum) {
            return {std::string(date), 0};
        }
        value = -value;
    }
    return {std::string(date), value};
}

std::vector<ExpirationOpenInterestSummary> summarizeByExpiration(const SchwabOptionChainResponse& chain) {
    std::map<std::string, ExpirationOpenInterestSummary> byDate;
    const auto add = [&](const std::optional<SchwabExpirationMap>& map, bool calls) {
        if (!map) {
            return;
        }
        for (const auto& [key, strikes] : *map) {
            auto [date, days] = parseExpirationKey(key);
            auto [entry, inserted] = byDate.try_emplace(date);
            if (inserted) {
                entry->second.expirationDate = date;
                entry->second.daysToExpiration = days;
            }
            for (const auto& [strike, contracts] : strikes) {
                for (const auto& contract : contracts) {
                    const auto interest = contract.openInterest.value_or(0);
                    const auto volume = contract.totalVolume.value_or(0);
                    if (calls) {
                        entry->second.callOpenInterest += interest;
                        entry->second.callVolume += volume;
                    } else {
                        entry->second.putOpenInterest += interest;
                        entry->second.putVolume += volume;
                    }
                }
            }
        }
    };
    add(chain.callExpDateMap, true);
    add(chain.putExpDateMap, false);
    std::vector<ExpirationOpenInterestSummary> summaries;
    summaries.reserve(byDate.size());
    for (auto& [date, summary] : byDate) {
        summaries.push_back(std::move(summary));
    }
    std::stable_sort(summaries.begin(), summaries.end(),
                     [](const auto& a, const auto& b) { return a.daysToExpiration < b.daysToExpiration; });
    return summaries;
}

std::vector<std::string> buildStreamingKeys(const SchwabOptionChainResponse& chain,
                                            OptionsExpressionKit::PutCallSide side, std::size_t maxContracts) {
    const auto& map =
        side == OptionsExpressionKit::PutCallSide::put ? chain.putExpDateMap : chain.callExpDateMap;
    std::vector<std::string> symbols;
    if (!map) {
        return symbols;
    }
    // std::map keeps its keys in ascending byte order, which is the plain
    // character order the keys are taken in.
    for (const auto& [expiration, strikes] : *map) {
        for (const auto& [strike, contracts] : strikes) {
            for (const auto& contract : contracts) {
                if (contract.symbol) {
                    symbols.push_back(*contract.symbol);
                }
            }
        }
        if (symbols.size() >= maxContracts) {
            break;
        }
    }
    if (symbols.size() > maxContracts) {
        symbols.resize(maxContracts);
    }
    return symbols;
}

} // namespace SchwabKit
