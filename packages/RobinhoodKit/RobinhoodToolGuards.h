// The two fixed guards of the read-only Robinhood connection, and the read
// catalogue around them. A tool is called only when it is on one of the eight
// workspace section lists (readableTools) and is not a write tool of the deny
// list (by exact name or by prefix). The workspace reads and the history export
// check both before every "tools/call".
#pragma once

#include "RobinhoodKit/RobinhoodValue.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace RobinhoodKit {

enum class RobinhoodReadSection { overview, activity, history, quotes, research, watchlists, scanner, alerts };

const std::vector<RobinhoodReadSection>& allReadSections();
std::string_view toString(RobinhoodReadSection section);
std::optional<RobinhoodReadSection> readSectionFromString(std::string_view text);
const std::vector<std::string>& sectionTools(RobinhoodReadSection section);

// The union of the eight section lists.
const std::set<std::string>& readableTools();
const std::set<std::string>& robinhoodDeniedToolNames();
const std::vector<std::string>& robinhoodDeniedToolPrefixes();
bool isDeniedRobinhoodTool(std::string_view name);

// Both guards at once: readable and not denied.
bool mayCallRobinhoodTool(std::string_view name);

// The twenty account reads whose finished values the read archive keeps;
// market data (quotes, research, historicals, scanner results) never is.
const std::set<std::string>& archivedReadTools();

// The positions read whose records hold the symbols a history tool is read for.
std::optional<std::string> positionsToolFor(std::string_view tool);

struct RobinhoodSymbolMatch {
    std::string symbol;
    std::string name;
    std::string kind;

    bool operator==(const RobinhoodSymbolMatch&) const = default;

    // The matches of a "search" result, first record of a symbol winning.
    static std::vector<RobinhoodSymbolMatch> matches(const RobinhoodValue& value);
};

} // namespace RobinhoodKit
