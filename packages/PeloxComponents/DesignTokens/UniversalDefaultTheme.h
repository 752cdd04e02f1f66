// The theme of last resort, "universal-default": system colours throughout
// (so it follows light and dark by itself), the built-in typography, spacing,
// button sizes, corners, shadows, animations and iconography. It reads no file
// and cannot fail.
//
// It stands in for the token theme of the built-in universal default token
// file until the design-token loader builds that one; the values are the same.
#pragma once

#include "PeloxComponents/Theme/Theme.h"

namespace PeloxComponents {

// A new theme on every call.
ThemePointer universalDefaultTheme();

} // namespace PeloxComponents
