/*
 * Reduces a broker chain to the single contract a simulated trade would buy. The fetch turns the
 * requested expiration into a one-day query, awaits the chain service and passes a successful
 * answer to the selection, which does no I/O and keeps no state. A service failure travels on as
 * an error, while a chain without a usable contract is a success holding no quote.
 */
#include "Corvak/Schwab/SchwabOptionChainAdapter.h"

#include "signals/time/MarketCalendar.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <limits>

namespace Corvak {

namespace {

// "yyyy-MM-dd" of the instant in New York time.
QString newYorkDay(Clock::Instant instant) {
    return QString::fromStdString(SignalKit::MarketCalendar().dayKeyString(instant));
}

// A strike key read as a whole decimal number in the C format.
std::optional<double> strikeValue(const std::string& key) {
    if (key.empty() || key.front() == ' ' || key.front() == '\t' || key.front() == '+') {
        return std::nullopt;
    }
    double value = 0;
    const auto* end = key.data() + key.size();
    const auto parsed = std::from_chars(key.data(), end, value);
    // The number must fill the whole key: "450.0" reads as 450, while "450x" stops at the x and
    // gives nothing.
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The expiration text read back as midnight of that day in New York.
std::optional<Clock::Instant> newYorkMidnight(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    // Exactly ten characters are accepted, so a text with a time part gives nothing and the quote
    // keeps the expiration that was asked for.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u", &year, &month, &day) != 3) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    // The scan checks only the shape; this refuses days that do not exist, such as 2025-02-30.
    if (!date.ok()) {
        return std::nullopt;
    }
    const auto zone = SignalKit::MarketTimeZone::newYork();
    return zone.toInstant(SignalKit::LocalTime{std::chrono::local_days{date}.time_since_epoch()});
}

} // namespace

SchwabOptionChainAdapter::SchwabOptionChainAdapter(std::shared_ptr<SchwabOptionChainService> chainService)
    : m_chainService(std::move(chainService)) {}

std::optional<LiveSimKit::OptionQuote> SchwabOptionChainAdapter::nearestContract(const SchwabKit::SchwabOptionChainResponse& chain,
                                                                     SignalKit::TradeSide side,
                                                                     Clock::Instant expiration,
                                                                     double underlyingPrice) {
    const auto& map = side == SignalKit::TradeSide::long_ ? chain.callExpDateMap : chain.putExpDateMap;
    if (!map) {
        return std::nullopt;
    }
    double bestDistance = std::numeric_limits<double>::max();
    const SchwabKit::SchwabOptionContract* best = nullptr;
    for (const auto& [expirationKey, strikes] : *map) {
        for (const auto& [strikeKey, contracts] : strikes) {
            const auto strike = strikeValue(strikeKey);
            if (!strike) {
                continue;
            }
            for (const auto& contract : contracts) {
                // A contract that does not state its days to expiration counts as same-day, and
                // its quote then reports 0.
                const bool qualifies = contract.bid && *contract.bid > 0 && contract.ask && *contract.ask > 0 &&
                                       contract.delta && (!contract.daysToExpiration || *contract.daysToExpiration < 1);
                const double distance = std::fabs(*strike - underlyingPrice);
                // Strictly nearer is required: at a price of 450.5, strikes 450 and 451 are both
                // 0.5 away, and the one visited first stays.
                if (qualifies && distance < bestDistance) {
                    bestDistance = distance;
                    best = &contract;
                }
            }
        }
    }
    // The search is not repeated: when the nearest contract lacks a symbol or strike, the next
    // nearest is not tried.
    if (best == nullptr || !best->symbol || !best->strikePrice) {
        return std::nullopt;
    }
    LiveSimKit::OptionQuote quote;
    quote.contractSymbol = *best->symbol;
    quote.strike = *best->strikePrice;
    quote.expiration = expiration;
    if (best->expirationDate) {
        if (const auto day = newYorkMidnight(*best->expirationDate)) {
            quote.expiration = *day;
        }
    }
    // The selection required bid, ask and delta, so these three hold values.
    quote.bid = *best->bid;
    quote.ask = *best->ask;
    quote.delta = *best->delta;
    quote.daysToExpiration = best->daysToExpiration.value_or(0);
    return quote;
}

QCoro::Task<tl::expected<std::optional<LiveSimKit::OptionQuote>, OpenAPIRuntime::Error>>
SchwabOptionChainAdapter::fetchChainForExpiration(QString symbol, SignalKit::TradeSide side, Clock::Instant expiration,
                                                  double underlyingPrice) const {
    // This copy keeps the service alive across the wait, even if the adapter is destroyed
    // meanwhile.
    const auto service = m_chainService;
    const auto day = newYorkDay(expiration);
    SchwabChainQuery query;
    query.symbol = symbol;
    query.contractType = side == SignalKit::TradeSide::long_ ? SchwabKit::OptionContractType::call
                                                             : SchwabKit::OptionContractType::put;
    query.strikeCount = 10;
    query.includeUnderlyingQuote = true;
    query.range = QStringLiteral("NTM");
    // Both ends are the same New York day: 02:00 UTC on January 18 still asks for January 17.
    query.fromDate = day;
    query.toDate = day;
    auto fetching = service->fetchChain(std::move(query));
    auto chain = co_await fetching;
    if (!chain) {
        co_return tl::unexpected(chain.error());
    }
    co_return nearestContract(*chain, side, expiration, underlyingPrice);
}

} // namespace Corvak
