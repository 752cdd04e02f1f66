/*
 * Describes the workspace areas through one constant table and builds the texts and lists shown
 * for them. Lookups by area index that table directly, while the lookup from text scans it. The
 * other functions take the tool catalogue, an input schema or the symbol facts and return fresh
 * strings or vectors. The argument summary relies on RobinhoodArgumentField, which splits a schema
 * into fields and required names that got no field. The only state built at run time and kept is
 * the list of areas.
 */
#include "RobinhoodKit/RobinhoodArea.h"

#include "RobinhoodKit/RobinhoodArgumentField.h"

#include <algorithm>
#include <set>

namespace RobinhoodKit {

namespace {

struct AreaRow {
    RobinhoodArea area;
    std::string_view raw;
    std::string_view title;
};

// Rows must stand in the enumerator order of RobinhoodArea, since row() uses the enum value as the
// index: quotes has value 3, so it must be the fourth row. A new area needs its row at the
// matching position.
constexpr AreaRow areaRows[] = {
    {RobinhoodArea::overview, "overview", "Overview"},       {RobinhoodArea::activity, "activity", "Activity"},
    {RobinhoodArea::history, "history", "History"},          {RobinhoodArea::quotes, "quotes", "Quotes"},
    {RobinhoodArea::research, "research", "Research"},       {RobinhoodArea::watchlists, "watchlists", "Watchlists"},
    {RobinhoodArea::scanner, "scanner", "Scanner"},          {RobinhoodArea::alerts, "alerts", "Alerts"},
    {RobinhoodArea::tools, "tools", "Tools"},
};

const AreaRow& row(RobinhoodArea area) {
    return areaRows[static_cast<int>(area)];
}

std::string_view kindWord(RobinhoodArgumentField::Kind kind) {
    switch (kind) {
    case RobinhoodArgumentField::Kind::string:
        return "text";
    case RobinhoodArgumentField::Kind::number:
        return "number";
    case RobinhoodArgumentField::Kind::boolean:
        return "yes or no";
    case RobinhoodArgumentField::Kind::stringList:
        return "list";
    case RobinhoodArgumentField::Kind::unsupported:
        break;
    }
    return "other";
}

} // namespace

const std::vector<RobinhoodArea>& allRobinhoodAreas() {
    static const std::vector<RobinhoodArea> areas = [] {
        std::vector<RobinhoodArea> list;
        for (const auto& r : areaRows) list.push_back(r.area);
        return list;
    }();
    return areas;
}

std::string_view rawValue(RobinhoodArea area) {
    return row(area).raw;
}

std::optional<RobinhoodArea> robinhoodAreaFromRawValue(std::string_view text) {
    for (const auto& r : areaRows) {
        if (r.raw == text) {
            return r.area;
        }
    }
    return std::nullopt;
}

std::string_view title(RobinhoodArea area) {
    return row(area).title;
}

std::optional<RobinhoodReadSection> readSection(RobinhoodArea area) {
    // The raw text doubles as the section name, so changing a row's raw text also changes this
    // lookup. Tools is answered before the lookup is tried.
    return area == RobinhoodArea::tools ? std::nullopt : readSectionFromString(rawValue(area));
}

bool followsSymbolSearch(RobinhoodArea area) {
    return area == RobinhoodArea::history || area == RobinhoodArea::quotes || area == RobinhoodArea::research;
}

std::string areaLoadKey(int catalogRevision, std::string_view name, const std::vector<RobinhoodTool>& tools) {
    // Revision 3, name "quotes" and tools a and b give "3:quotes:a,b"; without tools the key ends
    // at the second colon.
    std::string key = std::to_string(catalogRevision) + ":" + std::string(name) + ":";
    for (std::size_t i = 0; i < tools.size(); ++i) {
        if (i > 0) key += ",";
        key += tools[i].name;
    }
    return key;
}

std::vector<RobinhoodTool> offeredTools(const std::vector<RobinhoodTool>& tools, RobinhoodReadSection section) {
    const auto& names = sectionTools(section);
    std::vector<RobinhoodTool> offered;
    std::copy_if(tools.begin(), tools.end(), std::back_inserter(offered),
                 [&](const auto& tool) { return std::find(names.begin(), names.end(), tool.name) != names.end(); });
    return offered;
}

std::optional<std::string> catalogArgumentSummary(const RobinhoodValue& inputSchema) {
    std::vector<std::string> entries;
    for (const auto& field : RobinhoodArgumentField::fields(inputSchema)) {
        entries.push_back(field.name + " (" + std::string(kindWord(field.kind)) + (field.isRequired ? ", required" : "") + ")");
    }
    // A required argument too complex for a field would otherwise vanish from the summary; here it
    // is listed after the fields, whatever its position in the schema.
    for (const auto& name : RobinhoodArgumentField::requiredNamesWithoutField(inputSchema)) {
        entries.push_back(name + " (other, required)");
    }
    if (entries.empty()) {
        return std::nullopt;
    }
    std::string line;
    for (const auto& entry : entries) {
        if (!line.empty()) line += " · ";
        line += entry;
    }
    return line;
}

std::string RobinhoodSymbolGroup::header() const {
    // Compares with the literal title set in symbolGroups(), so the two must change together.
    if (title == "Searched") {
        return title;
    }
    return title + " (" + std::to_string(symbols.size()) + ")";
}

std::vector<RobinhoodSymbolGroup> symbolGroups(const RobinhoodReadFill::Facts& facts, const std::optional<std::string>& selectedSymbol) {
    std::vector<std::string> held = facts.equityHoldings;
    held.insert(held.end(), facts.optionHoldings.begin(), facts.optionHoldings.end());
    held.insert(held.end(), facts.cryptoHoldings.begin(), facts.cryptoHoldings.end());
    // The same symbol can be held as equity and as option, so the joined list is reduced before it
    // serves both the lookup set and the Holdings group.
    held = RobinhoodReadFill::uniquedStrings(held);
    std::set<std::string> known(held.begin(), held.end());
    known.insert(facts.watchlistSymbols.begin(), facts.watchlistSymbols.end());
    known.insert(facts.tradedSymbols.begin(), facts.tradedSymbols.end());

    std::vector<RobinhoodSymbolGroup> groups;
    if (selectedSymbol && !known.count(*selectedSymbol)) {
        groups.push_back({"Searched", {*selectedSymbol}});
    }
    // Groups are taken by value because the elements of an initializer list are const and could
    // not be moved from. A symbol may appear in several groups; only Searched is checked against
    // the others.
    for (auto group : {RobinhoodSymbolGroup{"Holdings", held}, RobinhoodSymbolGroup{"Watchlists", facts.watchlistSymbols},
                       RobinhoodSymbolGroup{"Traded", facts.tradedSymbols}}) {
        if (!group.symbols.empty()) {
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

} // namespace RobinhoodKit
