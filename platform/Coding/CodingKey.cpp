#include "platform/Coding/CodingKey.h"
#include "platform/Coding/CodingPathNode.h"

#include <algorithm>

namespace Coding {

// Turns a chain of path nodes into a list of keys, and such a list into dotted text.
std::string joinCodingPath(const std::vector<CodingKey>& path) {
    std::string text;
    for (std::size_t position = 0; position < path.size(); ++position) {
        if (position > 0) {
            text += '.';
        }
        text += path[position].stringValue;
    }
    return text;
}

std::vector<CodingKey> materializeCodingPath(const CodingPathNode* leaf) {
    std::vector<CodingKey> keys;
    // Nodes link only to their parents, so keys are gathered leaf first and then reversed; a null
    // leaf gives an empty path.
    for (auto node = leaf; node != nullptr; node = node->parent()) {
        keys.push_back(node->codingKey());
    }
    std::reverse(keys.begin(), keys.end());
    return keys;
}

} // namespace Coding
