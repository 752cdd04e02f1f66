/*
 * Feeds the universal default token file to TokenBasedTheme::make() and keeps nothing between
 * calls.
 */
#include "PeloxComponents/DesignTokens/UniversalDefaultTheme.h"

#include "PeloxComponents/DesignTokens/TokenBasedTheme.h"

namespace PeloxComponents {

ThemePointer universalDefaultTheme() {
    return TokenBasedTheme::make(DesignTokenFile::universalDefault());
}

} // namespace PeloxComponents
