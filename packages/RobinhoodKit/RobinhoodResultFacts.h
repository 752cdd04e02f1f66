// The headline facts of a tool result: the account figures under six known
// keys (buying power, equity, portfolio value, total value, market value and
// cash), looked for in the result object and in its object members one level
// down. A figure at the top wins over the same figure further down, and a key
// whose value cannot be shown still uses up its label. Pure.
#pragma once

#include "RobinhoodKit/RobinhoodValue.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace RobinhoodKit {

struct RobinhoodResultFact {
    std::string label;
    std::string text;

    bool operator==(const RobinhoodResultFact&) const = default;
};

// Lower-cased member key to the fact's label.
const std::map<std::string, std::string>& factLabelTable();

// The facts of an (already unwrapped) result, sorted by label.
std::vector<RobinhoodResultFact> resultFacts(const RobinhoodValue& value);

// Where the facts of resultFacts() came from: the key of a top-level member,
// or the key of a top-level object member and the key inside it. A view that
// shows the facts leaves these members out of the rest of the result, so no
// figure is shown twice.
std::set<std::vector<std::string>> factSourcePaths(const RobinhoodValue& value);

void factsOfObject(const RobinhoodValue::Object& object, std::set<std::string>& seenLabels, std::vector<RobinhoodResultFact>& facts);

} // namespace RobinhoodKit
