// Why a value could not be decoded, and where. The kinds and the wording of the
// descriptions follow the decoding errors the product's users and logs already
// know ("Expected to decode Int32 but found a string instead."), so a message
// reads the same whichever layer reports it.
//
// The coding path runs from the root to the value that failed; for a missing
// key it is the path of the object that lacks the key, and the key itself is
// in missingKey. A one-of that matched none of its alternatives lists each
// alternative's error, in declaration order, in underlyingErrors.
#pragma once

#include "platform/Coding/CodingKey.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Coding {

struct DecodingError {
    enum class Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };

    Kind kind = Kind::dataCorrupted;
    std::vector<CodingKey> codingPath;
    std::string debugDescription;
    // The name of the type that was expected (type mismatch, value not found).
    std::string expectedType;
    // The key that was missing (key not found).
    std::optional<CodingKey> missingKey;
    std::vector<DecodingError> underlyingErrors;

    // The path's key texts joined with "."; empty for the root.
    std::string pathText() const { return joinCodingPath(codingPath); }

    // One line for logs: kind, path and description.
    std::string message() const;

    bool operator==(const DecodingError&) const = default;
};

std::string_view kindName(DecodingError::Kind kind);

} // namespace Coding
