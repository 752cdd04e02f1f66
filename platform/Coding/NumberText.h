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
//
// The one place for number texts that leave the app or have a fixed form
// (files, the clipboard, wire values, chart and report labels with a set
// pattern): they never follow the user's locale. A Qt application sets the C
// library's locale from the user's at start-up, so std::snprintf, std::printf
// and std::to_string(double) write "0,42" under a comma-decimal locale;
// fixedText and printfText always write a point. Texts shown to the user in
// their own locale come from QLocale instead (Corvak/Persistence/NumberFormatting.h,
// CardGridKit::NumberLocale).
#pragma once

#include <optional>
#include <string>

namespace Coding {

struct DoubleFormat {
    bool wholeNumberSuffix = true;
};

// Empty for not-a-number and infinities, which have no number text.
std::optional<std::string> formatDouble(double value, DoubleFormat format = {});

// What printf's "%.*f" writes in the C locale: exactly `decimals` digits after
// a point (none and no point for 0), no grouping, a minus sign on negative
// values ("-0.00" for -0.001), "nan", "-nan", "inf" and "-inf" for the values
// without digits. Rounding is printf's: on the exact binary value, ties to even.
std::string fixedText(double value, int decimals);

// One double written through a printf format in the C locale, whatever the
// process locale: printfText("%+.2f%%", 12.5) is "+12.50%", printfText("$%.2f",
// 5) "$5.00". The format holds exactly one floating-point conversion (f, F, e,
// E, g, G, a or A, with flags, width and precision) besides literal text and
// "%%": callers pass literal formats, or ones checked first
// (ChartComponents::ValueFormat). Empty when the C library refuses the format.
std::string printfText(const char* format, double value);

namespace detail {

// Appends the text of a finite value; returns false (appending nothing) for a
// non-finite one.
bool appendDouble(std::string& out, double value, bool wholeNumberSuffix);

} // namespace detail

} // namespace Coding
