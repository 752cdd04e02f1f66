// The records of a tool result: the longest list of like objects inside the
// value (accounts, positions, orders, lots), each flattened one level. The
// reads, the facts, the symbol search and the export all find and count records
// with this one operation.
#pragma once

#include "RobinhoodKit/RobinhoodValue.h"

#include <optional>
#include <string_view>
#include <vector>

namespace RobinhoodKit {

using RobinhoodRecord = RobinhoodValue::Object;

// The elements of the longest non-empty array of objects found down to level 4
// (the first found wins a tie), each flattened; nothing when there is none.
std::optional<std::vector<RobinhoodRecord>> records(const RobinhoodValue& value);

// A copy of the record plus, for each object-valued member (ascending key),
// that object's members that have a display text and whose key the copy does
// not hold yet.
RobinhoodRecord flattenRecord(const RobinhoodRecord& record);

// A record whose "quantity" (any case) is the number 0 or a text reading as 0.
bool isClosedPosition(const RobinhoodRecord& record);

// The first member among `keys` (exact names) that holds a usable scalar, as
// its display text.
std::optional<std::string> firstScalarText(const std::vector<std::string_view>& keys, const RobinhoodRecord& record);

} // namespace RobinhoodKit
