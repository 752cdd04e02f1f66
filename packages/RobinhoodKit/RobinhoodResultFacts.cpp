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
    std::sort(facts.begin(), facts.end(), [](const auto& a, const auto& b) { return a.label < b.label; });
    return facts;
}

} // namespace RobinhoodKit
