// Start-up routines a host can run instead of relying on the theme manager's
// own start-up (this application relies on that one and calls neither):
//
// bootstrap(): registers the kit's baseline theme ("apple-baseline-tokens",
// or the universal default when that cannot be used), the bundle's
// "-tokens.json" packs and the user's saved themes in the catalogue, enters
// the saved themes into the marketplace, and selects the stored selection (or
// `fallbackThemeId` when none is stored). It prints "🎨 Registered <n> bundled
// theme packs", "🎨 Loaded <n> user-saved themes" and "🎨 Active theme: <id>".
//
// registerMarketplacePacks(): enters every resource whose name ends with
// "-tokens.json" (letter case counts) into the marketplace, each decoded and
// validated; one that fails costs "⚠️ Failed to register <file> with
// marketplace: <error>" and the rest still register.
//
// registerKitPacks(): the kit's curated packs into catalogue and marketplace,
// then, when an id is given, that theme selected; gives the packs' ids.
//
// The first registration of an id wins in the catalogue; the marketplace
// takes the latest. Main thread.
#pragma once

#include "PeloxComponents/DesignTokens/ResourceBundle.h"

#include "SharedInterfaces/ConsoleLines.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace PeloxComponents {

class DesignTokenLoader;
class ThemeManager;
class ThemeMarketplaceRegistry;
class ThemePersistenceManager;

namespace ThemeBootstrapper {

struct Services {
    DesignTokenLoader* loader = nullptr;
    ThemeMarketplaceRegistry* marketplace = nullptr;
    ThemePersistenceManager* persistence = nullptr;
    ThemeManager* manager = nullptr;
    SharedInterfaces::ConsoleLines console = SharedInterfaces::standardOutputLines();
    ResourceBundle kit = ResourceBundle::kit();
    // The stored selection ("selectedTheme" of the application's settings by default).
    std::function<std::optional<QString>()> storedSelection;

    static Services shared();
};

void bootstrap(const ResourceBundle& bundle, const QString& subdirectory, const QString& fallbackThemeId,
               const Services& services = Services::shared());
void registerMarketplacePacks(const ResourceBundle& bundle, const QString& subdirectory,
                              const Services& services = Services::shared());
QStringList registerKitPacks(const std::optional<QString>& selecting, const Services& services = Services::shared());

} // namespace ThemeBootstrapper

} // namespace PeloxComponents
