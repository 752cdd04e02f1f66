// The two steps every theme screen shares: entering a token file into the
// catalogue and the marketplace, and making a catalogue theme the app's
// theme. Applying succeeds only when the catalogue knows the id and the
// manager's theme then is that theme; otherwise nothing is stored and the
// caller shows the failure. Main thread.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"

#include <QString>

namespace PeloxComponents {

class ThemeLibrary;
class ThemeManager;
class ThemeMarketplaceRegistry;

// Registers the file in the library (the first registration of an id wins)
// with `defaultDescription` for a file without one, and in the marketplace.
void registerThemeFile(const DesignTokenFile& file, ThemeLibrary& library, ThemeMarketplaceRegistry& marketplace,
                       const QString& defaultDescription);

// Selects the id; true when the manager's theme is now the theme of that id.
bool applyThemeId(ThemeManager& manager, const QString& id);

} // namespace PeloxComponents
