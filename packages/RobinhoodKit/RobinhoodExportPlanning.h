// Which reads the order-history export sends for a history tool and account,
// and with which arguments. Required arguments are filled from the account and
// the symbols that matter (held now, or traded in the exported orders);
// optional ones are widened so a read covers as much history as the tool
// allows: the account, dates from 2013-01-01 to now, the widest span, and
// "all" where a choice list offers it. When Robinhood refuses the wide form,
// the read is asked again with the widest span and no dates, then with the
// required arguments alone. Every function is pure.
#pragma once

#include "RobinhoodKit/RobinhoodValue.h"

#include "platform/Clock/Instant.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace date {
class time_zone;
}

namespace RobinhoodKit::RobinhoodExportPlanning {

// 2013-01-01T00:00:00Z: no Robinhood history is older.
Clock::Instant earliestExportStart();

enum class ToolKind { equity, option, crypto };
// "option" in the name, else "crypto", else equity.
ToolKind toolKind(std::string_view tool);

// The tool whose read tells the symbols held now for a symbol tool; none for
// index tools and tools of no known kind.
std::optional<std::string> positionsTool(std::string_view tool);

// The held symbols of `tool`'s kind in the pages of a positions read.
std::vector<std::string> heldSymbols(const std::vector<RobinhoodValue>& pages, std::string_view positionsTool, std::string_view tool);

// The symbols of the records of order pages, upper-cased, each once, in page order.
std::vector<std::string> tradedSymbols(const std::vector<RobinhoodValue>& pages, std::string_view tool);

// Held symbols first, then traded ones, each once.
std::vector<std::string> symbolsToRead(const std::vector<std::string>& held, const std::vector<std::string>& traded);

// The display texts of a property's "enum", then of the "enum" of each entry
// of its "anyOf" and "oneOf", each once; none without a property.
std::vector<std::string> schemaEnumValues(const RobinhoodValue* property);
// The lower-cased name holds "span", "window", "period", "range", "timeframe", "time_frame" or "lookback".
bool isSpanArgumentName(std::string_view name);
// The widest of the choices: "all", "max", "5year", "5y", "year", "1y", "3month", "month", "week", "day".
std::optional<std::string> widestSpanValue(const RobinhoodValue* property);

// The first string field named like an account ("account_number", "rhs_account_number", "account", "account_id").
std::optional<std::string> accountParameter(const RobinhoodValue& schema);
// The upper-cased text of a symbol-named member ("symbol", "ticker" ...); lists don't count.
std::optional<std::string> symbolArgumentValue(const RobinhoodArguments& arguments);
// The tool's kind, "|", and the account: under this key the exported orders' traded symbols are kept.
std::string tradedSymbolKey(std::string_view tool, const std::optional<std::string>& account);

struct Context {
    std::optional<std::string> account;
    Clock::Instant now;
    // The zone of the end day; null means the system's current zone.
    const date::time_zone* zone = nullptr;
};

// The argument sets that fill the tool's required arguments from the account
// and `symbols`; empty when they cannot be filled.
std::vector<RobinhoodArguments> argumentSets(std::string_view tool, const RobinhoodValue& schema,
                                             const std::vector<std::string>& symbols, const Context& context);
// The skip text for a read whose required arguments cannot be filled.
std::string unfillableReason(std::string_view tool, const RobinhoodValue& schema);

// `set` with the optional string arguments added (never replaced). With
// `preferSpan`, a span with a widest choice stands in for the dates.
RobinhoodArguments widenArguments(RobinhoodArguments set, const RobinhoodValue& schema, bool preferSpan, const Context& context);

struct Attempt {
    RobinhoodArguments arguments;
    // Why this read was sent, for the manifest; none for the first.
    std::optional<std::string> purpose;

    bool operator==(const Attempt&) const = default;
};
// The widened set, then the widest span without dates, then the set alone;
// an attempt with the same arguments as an earlier one is dropped.
std::vector<Attempt> attempts(const RobinhoodArguments& set, const RobinhoodValue& schema, const Context& context);

} // namespace RobinhoodKit::RobinhoodExportPlanning
