// The text form of a double that stored files and exports use: the fewest
// digits that read back to the same double, in fixed notation, switching to
// exponent notation ("5e-05", "1e+16", "9.007199254740992e+15") for non-zero
// magnitudes below 1e-4 or at and above 2^53, where fixed notation would either
// run long or pretend to a precision the double does not have. The exponent
// has a sign and at least two digits. Negative zero keeps its sign.
//
// Whole values in fixed notation carry ".0" when wholeNumberSuffix is set
// ("450.0", the form of CSV exports) and are bare otherwise ("450", the form of
// the JSON writer by default).
#pragma once

#include <optional>
#include <string>

namespace Coding {

struct DoubleFormat {
    bool wholeNumberSuffix = true;
};

// Empty for not-a-number and infinities, which have no number text.
std::optional<std::string> formatDouble(double value, DoubleFormat format = {});

namespace detail {

// Appends the text of a finite value; returns false (appending nothing) for a
// non-finite one.
bool appendDouble(std::string& out, double value, bool wholeNumberSuffix);

} // namespace detail

} // namespace Coding
