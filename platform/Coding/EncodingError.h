// Why a value could not be encoded or written, and where. The only kind is an
// invalid value: a number JSON cannot carry (not-a-number, infinities), a date
// without a text form, text that is not UTF-8, or a custom encoder's refusal.
// Encoding never drops such a value silently; the save that asked for it fails.
#pragma once

#include "platform/Coding/CodingKey.h"

#include <string>
#include <vector>

namespace Coding {

struct EncodingError {
    enum class Kind { invalidValue };

    Kind kind = Kind::invalidValue;
    std::vector<CodingKey> codingPath;
    std::string debugDescription;

    std::string pathText() const { return joinCodingPath(codingPath); }

    bool operator==(const EncodingError&) const = default;
};

} // namespace Coding
