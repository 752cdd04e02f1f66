// The seven endpoints of the broker's market-data API (version 1) that the
// mean-reversion core reads, and the exact address each one produces: the
// base address (a setting, "https://host" without a trailing slash), the
// prefix "/marketdata/v1", the endpoint's path and its query.
//
// Query items, in order, with bracketed items only when present:
//   quotes             symbols=A,B (present, empty, for no symbols)
//   priceHistory       symbol, periodType, frequencyType, frequency, [period],
//                      [startDate], [endDate] (epoch milliseconds, truncated
//                      toward zero), [needExtendedHoursData=true],
//                      [needPreviousClose=true] (a false flag sends nothing)
//   optionChain        symbol, contractType, includeUnderlyingQuote,
//                      [strikeCount], [fromDate], [toDate] (ISO 8601 UTC to the
//                      second), [strike] (shortest decimal, 450 as 450.0)
//   optionExpiration   symbol
//   marketHours        markets=equity,option (present, empty, for none), [date]
//   singleMarketHours  [date]
// A market-hours date is the New York calendar day as "yyyy-MM-dd" in ASCII
// digits, whatever the user's locale: the market's own day.
//
// Names and values are percent-encoded as query components (everything but
// letters, digits, "-", ".", "_", "~", "," and ":"), so a symbol can never add
// or change a query item. The single-quote path carries the symbol as one
// percent-encoded path segment, so "/", "?" and "#" cannot change the path or
// reach the query; a symbol that is empty or only dots ("..") forms no address
// at all, since URL libraries turn escaped dots back into a parent step.
#pragma once

#include "MeanReversionCore/marketdata/MarketType.h"
#include "MeanReversionCore/marketdata/OptionChainParams.h"
#include "MeanReversionCore/marketdata/PriceHistoryParams.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace MeanReversionCore {

class SchwabEndpoint {
public:
    struct Quotes {
        std::vector<std::string> symbols;
    };
    struct Quote {
        std::string symbol;
    };
    struct PriceHistory {
        std::string symbol;
        PriceHistoryParams params;
    };
    struct OptionChain {
        std::string symbol;
        OptionChainParams params;
    };
    struct OptionExpiration {
        std::string symbol;
    };
    struct MarketHours {
        std::vector<MarketType> markets;
        std::optional<Clock::Instant> date;
    };
    struct SingleMarketHours {
        MarketType market = MarketType::equity;
        std::optional<Clock::Instant> date;
    };
    using Case = std::variant<Quotes, Quote, PriceHistory, OptionChain, OptionExpiration, MarketHours,
                              SingleMarketHours>;
    using QueryItem = std::pair<std::string, std::string>;

    static constexpr std::string_view versionPrefix = "/marketdata/v1";
    static constexpr std::string_view defaultBaseAddress = "https://api.schwabapi.com";

    SchwabEndpoint(Case endpoint) : m_case(std::move(endpoint)) {}
    // From any one case, so an endpoint reads SchwabEndpoint::Quotes{{"SPY"}}.
    template <typename Endpoint>
        requires(!std::is_same_v<std::remove_cvref_t<Endpoint>, SchwabEndpoint> &&
                 !std::is_same_v<std::remove_cvref_t<Endpoint>, Case> && std::is_constructible_v<Case, Endpoint>)
    SchwabEndpoint(Endpoint&& endpoint) : m_case(std::forward<Endpoint>(endpoint)) {}

    const Case& endpoint() const { return m_case; }

    // The path below the version prefix, already percent-encoded.
    std::string path() const;

    // The query items, not yet encoded; nothing when a value cannot be
    // written (a date outside the years 0000–9999, a strike that is not a number).
    std::optional<std::vector<QueryItem>> queryItems() const;

    // The complete address, or nothing when it cannot be formed: a base that
    // is not an absolute http or https address without query or fragment, a
    // query value that cannot be written, or a quote symbol that is empty or
    // only dots.
    std::optional<std::string> url(std::string_view baseAddress) const;

    // Percent-encoding of one query component and of one path segment.
    static std::string encodeQueryComponent(std::string_view text);
    static std::string encodePathSegment(std::string_view text);

private:
    Case m_case;
};

} // namespace MeanReversionCore
