// One step of a coding path: a member name, or a position in an array. An
// array position reads "Index N" when a path is shown as text, the form the
// decoding errors of the product have always used.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Coding {

struct CodingKey {
    std::string stringValue;
    std::optional<std::size_t> intValue;

    static CodingKey key(std::string_view text) { return CodingKey{std::string(text), std::nullopt}; }
    static CodingKey index(std::size_t position) {
        return CodingKey{"Index " + std::to_string(position), position};
    }

    const std::string& text() const { return stringValue; }

    bool operator==(const CodingKey&) const = default;
};

// The key texts joined with "."; an empty path gives an empty text.
std::string joinCodingPath(const std::vector<CodingKey>& path);

} // namespace Coding
