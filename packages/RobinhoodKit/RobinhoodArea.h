// The nine areas of the Robinhood workspace and the pure rules of its area
// views: the key on which an area reloads (the catalogue revision, the area
// and every offered tool name), the tools an area shows, the tool catalog's
// argument line, and the symbol groups of the market header.
#pragma once

#include "RobinhoodKit/RobinhoodReadFill.h"
#include "RobinhoodKit/RobinhoodRpc.h"
#include "RobinhoodKit/RobinhoodToolGuards.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RobinhoodKit {

enum class RobinhoodArea { overview, activity, history, quotes, research, watchlists, scanner, alerts, tools };

const std::vector<RobinhoodArea>& allRobinhoodAreas();
std::string_view rawValue(RobinhoodArea area);
// Exact (case-sensitive) raw values only.
std::optional<RobinhoodArea> robinhoodAreaFromRawValue(std::string_view text);
std::string_view title(RobinhoodArea area);
// The read section of the same name; nothing for tools.
std::optional<RobinhoodReadSection> readSection(RobinhoodArea area);
// Whether a symbol search keeps this area (history, quotes, research) instead of switching to quotes.
bool followsSymbolSearch(RobinhoodArea area);

// "revision:name:tool1,tool2,..." with every catalogue tool, in catalogue order.
std::string areaLoadKey(int catalogRevision, std::string_view name, const std::vector<RobinhoodTool>& tools);

// The catalogue's tools named in the section's list, in catalogue order.
std::vector<RobinhoodTool> offeredTools(const std::vector<RobinhoodTool>& tools, RobinhoodReadSection section);

// "name (kind[, required])" per field, then "name (other, required)" per
// required argument without a field, joined with " · "; nothing when empty.
std::optional<std::string> catalogArgumentSummary(const RobinhoodValue& inputSchema);

struct RobinhoodSymbolGroup {
    std::string title;
    std::vector<std::string> symbols;

    bool operator==(const RobinhoodSymbolGroup&) const = default;
    // "Holdings (3)"; the searched group has no count.
    std::string header() const;
};

// "Searched" (a selected symbol among none of the lists), "Holdings",
// "Watchlists" and "Traded", leaving out empty groups.
std::vector<RobinhoodSymbolGroup> symbolGroups(const RobinhoodReadFill::Facts& facts, const std::optional<std::string>& selectedSymbol);

// The toolbar search as the workspace shows it.
struct RobinhoodSymbolSearch {
    std::string query;
    bool isSearching = false;
    std::vector<RobinhoodSymbolMatch> matches;

    bool operator==(const RobinhoodSymbolSearch&) const = default;
};

} // namespace RobinhoodKit
