// Masking of the order-history export's files on their way to disk. Every file
// is one JSON text masked as a whole just before it is written, so no full
// account identifier ever reaches the disk while the pages stay byte for byte
// as the broker sent them otherwise.
//
// The masking works on the JSON text, not on parsed values. An identifier is
// replaced only where it is a whole token (no letter, digit or "_" touching
// it); an all-digit identifier is left alone where it is part of a decimal or
// a negative number. A bare number becomes a JSON string ("***6789"), and an
// identifier that is a value of JSON text held inside a string gets escaped
// quotes, so the file and the embedded JSON both stay valid.
//
// Pure and total: one pass over the bytes, trying the masks longest first at
// each token start.
#pragma once

#include "RobinhoodKit/RobinhoodAccountIdentifiers.h"

#include <string>
#include <string_view>
#include <vector>

namespace RobinhoodKit::RobinhoodExportMasking {

std::string maskText(std::string_view text, const std::vector<RobinhoodAccountMask>& masks);

// The text of a page file before masking: a JSON array, one page entry a line.
std::string pageFileText(const std::vector<std::string>& entries);

} // namespace RobinhoodKit::RobinhoodExportMasking
