// Numbers as printf's "%.Nf" writes them, with "." as the decimal point
// whatever the process locale (a Qt application adopts the user's locale for C
// formatting, which could turn 0.42 into "0,42"). The shared locale-free
// formatter of platform/Coding/NumberText.h writes them.
#pragma once

#include "platform/Coding/NumberText.h"

namespace MeanReversionCore {

// The value rounded to `decimals` places, like "%.*f": "-30" for −30.2 with 0
// places, "nan" and "inf" for the values that have no digits.
using Coding::fixedText;

} // namespace MeanReversionCore
