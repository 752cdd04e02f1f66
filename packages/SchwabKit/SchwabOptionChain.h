// The system's own option chain, whichever road produced it: converted from
// the chain the generated market-data client decoded (fromGenerated), or read
// leniently from the raw JSON body of the same endpoint (fromJson, the
// fallback). Both give the same shape, so every reader handles one type.
//
// Every field is optional; absent differs from zero or empty. Raw reading
// never fails: a member that is missing, null or of the wrong kind leaves its
// field absent. Texts take strings only; reals and integers take numbers and
// booleans (1 or 0), integers truncated toward zero; flags take booleans only.
// The live broker writes a contract's prices as "bid", "ask", "last" and
// "mark" and its flags as "inTheMoney", "mini", "nonStandard" and
// "pennyPilot"; the published document names them "bidPrice" ... "markPrice"
// and "isInTheMoney" .... Both roads read both forms and take the live key
// first: a raw price takes "bid" when it holds a number, else "bidPrice"; a
// flag takes "inTheMoney" when it holds a boolean, else "isInTheMoney"; the
// generated contract keeps both forms and the conversion prefers the live
// member. A raw contract's "tradeDate" always has a text (the member's JSON
// text, "null" when missing).
//
// The expiration maps have two levels keyed by the broker's texts unchanged:
// expiration key ("2024-06-21:3", see parseExpirationKey) to strike key
// ("545.0") to the contracts at that strike, in source order.
#pragma once

#include "market-data-api/Components/Schemas/OptionChain.h"
#include "options-expression/OptionRecommendation.h"
#include "platform/Coding/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SchwabKit {

struct SchwabUnderlyingQuote {
    std::optional<std::string> symbol;
    std::optional<std::string> description;
    std::optional<double> change;
    std::optional<double> percentChange;
    std::optional<double> close;
    std::optional<std::int64_t> quoteTime;
    std::optional<std::int64_t> tradeTime;
    std::optional<double> bid;
    std::optional<double> ask;
    std::optional<double> last;
    std::optional<double> mark;
    std::optional<double> markChange;
    std::optional<double> markPercentChange;
    std::optional<std::int64_t> bidSize;
    std::optional<std::int64_t> askSize;
    std::optional<double> highPrice;
    std::optional<double> lowPrice;
    std::optional<double> openPrice;
    std::optional<std::int64_t> totalVolume;
    std::optional<std::string> exchangeName;
    std::optional<double> fiftyTwoWeekHigh;
    std::optional<double> fiftyTwoWeekLow;
    std::optional<bool> delayed;

    static SchwabUnderlyingQuote fromJson(const Coding::Json& json);
    bool operator==(const SchwabUnderlyingQuote&) const = default;
};

struct SchwabOptionContract {
    std::optional<std::string> putCall;
    std::optional<std::string> symbol;
    std::optional<std::string> description;
    std::optional<std::string> exchangeName;
    std::optional<double> bid;
    std::optional<double> ask;
    std::optional<double> last;
    std::optional<double> mark;
    std::optional<std::int64_t> bidSize;
    std::optional<std::int64_t> askSize;
    std::optional<std::string> bidAskSize;
    std::optional<std::int64_t> lastSize;
    std::optional<double> highPrice;
    std::optional<double> lowPrice;
    std::optional<double> openPrice;
    std::optional<double> closePrice;
    std::optional<std::int64_t> totalVolume;
    std::optional<std::string> tradeDate;
    std::optional<std::int64_t> tradeTimeInLong;
    std::optional<std::int64_t> quoteTimeInLong;
    std::optional<double> netChange;
    std::optional<double> volatility;
    std::optional<double> delta;
    std::optional<double> gamma;
    std::optional<double> theta;
    std::optional<double> vega;
    std::optional<double> rho;
    std::optional<std::int64_t> openInterest;
    std::optional<double> timeValue;
    std::optional<double> theoreticalOptionValue;
    std::optional<double> theoreticalVolatility;
    std::optional<double> strikePrice;
    std::optional<std::string> expirationDate;
    std::optional<std::int64_t> daysToExpiration;
    std::optional<std::string> expirationType;
    std::optional<std::int64_t> lastTradingDay;
    std::optional<double> multiplier;
    std::optional<std::string> settlementType;
    std::optional<std::string> deliverableNote;
    std::optional<double> percentChange;
    std::optional<double> markChange;
    std::optional<double> markPercentChange;
    std::optional<double> intrinsicValue;
    std::optional<double> extrinsicValue;
    std::optional<std::string> optionRoot;
    std::optional<double> high52Week;
    std::optional<double> low52Week;
    std::optional<bool> inTheMoney;
    std::optional<bool> nonStandard;
    std::optional<bool> pennyPilot;
    std::optional<bool> mini;
    // The chain's isDelayed: the broker held the chain's quotes back (an
    // account without real-time entitlements), so none of them is current.
    std::optional<bool> delayed;

    // (bid + ask) / 2 when both are present and that is above 0.
    std::optional<double> mid() const;
    // (ask - bid) / mid under the same condition: a fraction, not a percentage.
    std::optional<double> spreadPct() const;

    static SchwabOptionContract fromJson(const Coding::Json& json);
    static SchwabOptionContract fromGenerated(const SchwabMarketDataAPI::Components::Schemas::OptionContract& contract);
    bool operator==(const SchwabOptionContract&) const = default;
};

// Strike key to contracts; expiration key to strike map.
using SchwabStrikeMap = std::map<std::string, std::vector<SchwabOptionContract>>;
using SchwabExpirationMap = std::map<std::string, SchwabStrikeMap>;

struct SchwabOptionChainResponse {
    std::optional<std::string> symbol;
    std::optional<std::string> status;
    std::optional<SchwabUnderlyingQuote> underlying;
    std::optional<std::string> strategy;
    std::optional<double> interval;
    std::optional<bool> isDelayed;
    std::optional<bool> isIndex;
    std::optional<double> interestRate;
    std::optional<double> underlyingPrice;
    std::optional<double> volatility;
    std::optional<std::int64_t> daysToExpiration;
    std::optional<std::int64_t> numberOfContracts;
    std::optional<std::string> assetMainType;
    std::optional<std::string> assetSubType;
    std::optional<bool> isChainTruncated;
    std::optional<SchwabExpirationMap> callExpDateMap;
    std::optional<SchwabExpirationMap> putExpDateMap;

    static SchwabOptionChainResponse fromJson(const Coding::Json& json);
    static SchwabOptionChainResponse fromGenerated(const SchwabMarketDataAPI::Components::Schemas::OptionChain& chain);
    bool operator==(const SchwabOptionChainResponse&) const = default;
};

enum class OptionContractType { call, put, all };

// "CALL", "PUT", "ALL".
std::string_view rawValue(OptionContractType type);
// Exactly those three texts; anything else has no type.
std::optional<OptionContractType> optionContractType(std::string_view text);

struct ExpirationOpenInterestSummary {
    std::string expirationDate;
    std::int64_t daysToExpiration = 0;
    std::int64_t callOpenInterest = 0;
    std::int64_t putOpenInterest = 0;
    std::int64_t callVolume = 0;
    std::int64_t putVolume = 0;

    const std::string& id() const { return expirationDate; }
    std::int64_t totalOpenInterest() const { return callOpenInterest + putOpenInterest; }
    std::int64_t totalVolume() const { return callVolume + putVolume; }
    // put / call open interest, when the calls hold at least 1.
    std::optional<double> putCallOIRatio() const;

    bool operator==(const ExpirationOpenInterestSummary&) const = default;
};

SchwabExpirationMap optionContractMapFromGenerated(
    const std::map<std::string, SchwabMarketDataAPI::Components::Schemas::OptionContractMap>& map);

// Splits "2024-06-21:3" at its first colon into the date text and the days;
// days are 0 when there is no colon or the rest is not a decimal integer
// (optional sign, ASCII digits, 64-bit range).
std::pair<std::string, std::int64_t> parseExpirationKey(std::string_view key);

// Open interest and volume per expiration date, sorted by days to expiration
// (stable; ties in the date order of the maps).
std::vector<ExpirationOpenInterestSummary> summarizeByExpiration(const SchwabOptionChainResponse& chain);

// The option symbols of the side's map: expiration keys ascending as text,
// strike keys ascending as text (not numeric: "1000.0" before "995.0"), every
// contract with a symbol in list order, stopping once maxContracts are taken.
std::vector<std::string> buildStreamingKeys(const SchwabOptionChainResponse& chain,
                                            OptionsExpressionKit::PutCallSide side, std::size_t maxContracts);

} // namespace SchwabKit
