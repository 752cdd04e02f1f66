// Numbers as printf's "%.Nf" writes them, with "." as the decimal point
// whatever the process locale (a Qt application adopts the user's locale for C
// formatting, which could turn 0.42 into "0,42").
#pragma once

#include <string>

namespace MeanReversionCore {

// The value rounded to `decimals` places, like "%.*f": "-30" for −30.2 with 0
// places, "nan" and "inf" for the values that have no digits.
std::string fixedText(double value, int decimals);

} // namespace MeanReversionCore
