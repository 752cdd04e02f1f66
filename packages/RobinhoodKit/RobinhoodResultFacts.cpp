/*
 * Picks the known account figures out of a result and, separately, tells which members they came
 * from. resultFacts() and factSourcePaths() make the same two-step walk, the top object first and
 * then its object members, with one set of used labels shared across the steps. The two walks are
 * written out separately, so a change to the order or to the label rule in one must be made in the
 * other too.
 */
#include "RobinhoodKit/RobinhoodResultFacts.h"

#include <algorithm>

namespace RobinhoodKit {

const std::map<std::string, std::string>& factLabelTable() {
    static const std::map<std::string, std::string> table{
        {"buying_power", "Buying power"}, {"equity", "Equity"},          {"portfolio_value", "Portfolio value"},
        {"total_value", "Total value"},   {"market_value", "Market value"}, {"cash", "Cash"},
    };
    return table;
}

void factsOfObject(const RobinhoodValue::Object& object, std::set<std::string>& seenLabels, std::vector<RobinhoodResultFact>& facts) {
    const auto& table = factLabelTable();
    for (const auto& [key, value] : object) {
        const auto found = table.find(lowercased(key));
        // The label is claimed here, before the value is looked at. Since keys are compared in
        // lower case, "Cash" and "cash" compete for one label and the first in the object's order
        // takes it.
        if (found == table.end() || !seenLabels.insert(found->second).second) {
            continue;
        }
        if (auto text = value.displayText()) {
            facts.push_back({found->second, *text});
        }
    }
}

std::vector<RobinhoodResultFact> resultFacts(const RobinhoodValue& value) {
    const auto* object = value.asObject();
    if (!object) {
        return {};
    }
    std::set<std::string> seen;
    std::vector<RobinhoodResultFact> facts;
    factsOfObject(*object, seen, facts);
    for (const auto& [key, member] : *object) {
        if (const auto* nested = member.asObject()) {
            factsOfObject(*nested, seen, facts);
        }
    }
    // Each label occurs at most once, so the order is fully determined although std::sort is not
    // stable.
    std::sort(facts.begin(), facts.end(), [](const auto& a, const auto& b) { return a.label < b.label; });
    return facts;
}

std::set<std::vector<std::string>> factSourcePaths(const RobinhoodValue& value) {
    std::set<std::vector<std::string>> paths;
    const auto* object = value.asObject();
    if (!object) {
        return paths;
    }
    // The same walk as resultFacts(): the top first, then one level down, a
    // label taken by the first member that names it.
    const auto& table = factLabelTable();
    std::set<std::string> seen;
    const auto walk = [&](const RobinhoodValue::Object& members, const std::vector<std::string>& prefix) {
        for (const auto& [key, member] : members) {
            const auto found = table.find(lowercased(key));
            // Must claim labels exactly as factsOfObject() does; otherwise a path could name a
            // member whose figure was not the one shown.
            if (found == table.end() || !seen.insert(found->second).second) {
                continue;
            }
            if (member.displayText()) {
                auto path = prefix;
                // The key keeps its own spelling so that the path can be looked up in the result:
                // a showable "Cash" inside "account" gives {"account", "Cash"}.
                path.push_back(key);
                paths.insert(std::move(path));
            }
        }
    };
    walk(*object, {});
    for (const auto& [key, member] : *object) {
        if (const auto* nested = member.asObject()) {
            walk(*nested, {key});
        }
    }
    return paths;
}

} // namespace RobinhoodKit
