// The theme of last resort, "universal-default": the token theme of the
// universal default file (DesignTokenFile::universalDefault), system colours
// throughout, so it follows light and dark by itself. It reads no file and
// cannot fail.
#pragma once

#include "PeloxComponents/Theme/Theme.h"

namespace PeloxComponents {

// A new theme on every call.
ThemePointer universalDefaultTheme();

} // namespace PeloxComponents
