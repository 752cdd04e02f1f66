// Facts gathered from finished reads (account numbers, watch lists, held,
// watched and traded symbols) and the filling of a tool's required arguments
// from them. A tool is run once per argument set: one per combination of
// account, watch list and symbol. Every function is pure.
#pragma once

#include "RobinhoodKit/RobinhoodReadRecord.h"
#include "RobinhoodKit/RobinhoodValue.h"

#include "platform/Clock/Instant.h"

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace date {
class time_zone;
}

namespace RobinhoodKit::RobinhoodReadFill {

struct Facts {
    std::vector<std::string> accountNumbers;
    std::vector<std::string> watchlistIDs;
    std::vector<std::string> equityHoldings;
    std::vector<std::string> optionHoldings;
    std::vector<std::string> cryptoHoldings;
    std::vector<std::string> watchlistSymbols;
    std::vector<std::string> tradedSymbols;

    bool operator==(const Facts&) const = default;

    // Held symbols first, then watched, then traded.
    std::optional<std::string> defaultSymbol() const;
};

// Where the symbols of a read come from: none, the held symbols of the tool's
// asset class, or one given symbol.
struct NoSymbols {
    bool operator==(const NoSymbols&) const = default;
};
struct Holdings {
    bool operator==(const Holdings&) const = default;
};
struct GivenSymbol {
    std::string symbol;
    bool operator==(const GivenSymbol&) const = default;
};
using SymbolSource = std::variant<NoSymbols, Holdings, GivenSymbol>;

const std::set<std::string>& accountArgumentNames();
const std::set<std::string>& listArgumentNames();
const std::set<std::string>& symbolArgumentNames();
const std::set<std::string>& symbolListArgumentNames();
const std::set<std::string>& startArgumentNames();
const std::set<std::string>& endArgumentNames();

bool isFactSource(std::string_view tool);
Facts collectFacts(const std::vector<RobinhoodReadRecord>& reads);
void collectAccountNumbers(const RobinhoodValue& value, std::vector<std::string>& into, int depth);
std::optional<std::string> recordSymbol(const RobinhoodValue::Object& record, std::string_view tool);
std::vector<std::string> uniquedStrings(const std::vector<std::string>& list);

struct DateContext {
    Clock::Instant now;
    std::optional<Clock::Instant> start;
    std::optional<Clock::Instant> end;
    // The zone of the end day; null means the current zone of the system.
    const date::time_zone* zone = nullptr;
};

std::vector<RobinhoodArguments> fillArguments(std::string_view tool, const RobinhoodValue& schema, const Facts& facts,
                                              const SymbolSource& symbols, const DateContext& dates);
std::vector<std::string> symbolsForRead(std::string_view tool, const Facts& facts, const SymbolSource& symbols);
bool needsSymbol(const RobinhoodValue& schema);

// The same time of day a calendar year earlier (28 February for 29 February).
Clock::Instant oneYearBefore(Clock::Instant now);

// A name ending in "_date" gets a day (UTC for the start, the zone's for the
// end); any other name the UTC time as yyyy-MM-ddTHH:mm:ssZ.
std::string startDateText(std::string_view argument, Clock::Instant date);
std::string endDateText(std::string_view argument, Clock::Instant date, const date::time_zone* zone = nullptr);

} // namespace RobinhoodKit::RobinhoodReadFill
