/*
 * Enters a token file into both the catalogue and the marketplace, and switches the app to a
 * catalogue theme, reading the manager's theme back to report whether the switch took. Applying
 * consults only the catalogue, so a theme must be registered there first.
 */
#include "PeloxComponents/ThemeScreens/ThemeApplying.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"

namespace PeloxComponents {

void registerThemeFile(const DesignTokenFile& file, ThemeLibrary& library, ThemeMarketplaceRegistry& marketplace,
                       const QString& defaultDescription) {
    library.registerEntry(DesignTokenLoader::themeEntry(file, defaultDescription));
    marketplace.registerTokenFile(file);
}

bool applyThemeId(ThemeManager& manager, const QString& id) {
    // An unknown id returns here, before the manager's theme is touched.
    if (!manager.library().entry(id)) {
        return false;
    }
    manager.setThemeById(id);
    const auto current = manager.currentTheme();
    return current && current->id() == id;
}

} // namespace PeloxComponents
