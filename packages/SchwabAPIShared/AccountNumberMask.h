// Masks account numbers in text that diagnostics show (response logs, the
// in-app log): only the last four characters stay ("****5678").
//
// In a JSON document every value under the key "accountNumber" (text or
// number, at any depth) is masked and the document is written back compactly.
// Text that is not JSON has every run of six or more digits masked, since no
// key says which numbers are accounts.
#pragma once

#include <string>
#include <string_view>

namespace SchwabAPIShared {

std::string maskAccountNumber(std::string_view accountNumber);
std::string maskAccountNumbers(std::string_view text);

} // namespace SchwabAPIShared
