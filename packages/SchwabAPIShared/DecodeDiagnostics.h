// A check of a raw orders reply against the trader schema's vocabulary, for
// finding out why a reply does not decode. It prints one line per finding to
// standard output, each beginning "[DecodeDiag] ", and returns the lines:
// - "Not a JSON array of objects" for anything else, and nothing more;
// - "Array has N orders";
// - per order, its keys sorted, and each field whose text is not among the
//   schema's values ("Order[i].status = "X" — NOT in spec enum!"), each time
//   that the client's ISO 8601 reader without fractions does not read
//   ("— failed ISO8601 parse"), and each leg's asset type and instruction
//   outside their lists.
// Nothing in the application calls it; it never fails and prints no account
// data beyond the texts it flags.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SchwabAPIShared::DecodeDiagnostics {

std::vector<std::string> inspectOrders(std::string_view bytes);

} // namespace SchwabAPIShared::DecodeDiagnostics
