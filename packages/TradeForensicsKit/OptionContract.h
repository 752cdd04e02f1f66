// The terms of an option contract as trade forensics reads them from a cached
// instrument: its own fields first, else what its symbol or description says.
//
// Symbol forms:
// - OCC: root of 1-6 letters, expiry "yyMMdd", "C" or "P", strike times 1000
//   in 8 digits; spaces anywhere are ignored ("SPY   240517C00500000").
// - underscore: root of letters and dots, "_", expiry "MMddyy", "C" or "P",
//   strike as written ("SPXW_051724P5000", "AAPL_061424C187.5").
// Both forms are read in any letter case. Two-digit years are years of this
// century (2000-2099), and an expiry that is no calendar date is absent; an
// expiry falls on 00:00 UTC of its day.
// Without either form, the underlying is the symbol's part before the first
// "_" (or the first word of the description), "CALL"/"PUT" comes from " CALL" or
// " PUT" in the description and the strike from the number after its last "$".
#pragma once

#include "TradeForensicsKit/SchwabCachedTransaction.h"

#include "platform/Clock/Instant.h"

#include <optional>
#include <string>
#include <string_view>

namespace TradeForensicsKit {

struct OptionContract {
    // The instrument's symbol trimmed, else its description trimmed.
    std::string symbol;
    // The instrument's description trimmed, else the symbol.
    std::string description;
    std::optional<std::string> underlying;
    // "CALL" or "PUT".
    std::optional<std::string> putCall;
    std::optional<double> strike;
    std::optional<Clock::Instant> expiration;

    bool operator==(const OptionContract&) const = default;
};

namespace OptionContracts {

std::optional<OptionContract> parseOCCSymbol(std::string_view symbol);
std::optional<OptionContract> parseUnderscoreSymbol(std::string_view symbol);
// OCC, else underscore, else the description rules (no expiration then).
OptionContract parseContractText(std::string_view symbol, std::string_view description);

std::optional<std::string> guessUnderlying(std::string_view symbol, std::string_view description);
std::optional<std::string> putCallFromDescription(std::string_view description);
std::optional<double> strikeFromDescription(std::string_view description);

// The contract of an instrument whatever its asset type: symbol and
// description as above, each term the instrument's own value first.
OptionContract resolve(const SchwabCachedInstrument& instrument);
// The same for an instrument whose asset type is "OPTION"; nothing otherwise.
std::optional<OptionContract> parseOptionContract(const SchwabCachedInstrument& instrument);

} // namespace OptionContracts

} // namespace TradeForensicsKit
