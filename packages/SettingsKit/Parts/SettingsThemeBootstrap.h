// Makes sure the theme library holds every theme the application can offer
// before the settings window shows theme choices. Registers, in this order, the
// design-token files of the application's resources, of their "ThemePacks"
// folder, of every "*.bundle" folder among them, of the component kit's
// resources, and the user's saved themes; when all of that gave no theme at
// all, a fallback built from the baseline tokens ("Built-in fallback theme").
//
// The library keeps the first entry of an id, so the order is a precedence: a
// theme of the application's resources wins over one of the same id in
// "ThemePacks", and so on. Running it again registers only themes that
// appeared since (a theme the user just saved). Nothing is reported; a source
// that cannot be read is skipped. Main thread.
#pragma once

#include "PeloxComponents/DesignTokens/ResourceBundle.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"

#include <QList>

#include <functional>

class QWidget;

namespace PeloxComponents {
class DesignTokenLoader;
class ThemePersistenceManager;
} // namespace PeloxComponents

namespace SettingsKit {

struct ThemeSources {
    PeloxComponents::ThemeLibrary& library;
    PeloxComponents::DesignTokenLoader& loader;
    PeloxComponents::ResourceBundle mainBundle;
    QList<PeloxComponents::ResourceBundle> frameworkBundles;
    const PeloxComponents::ThemePersistenceManager& persistence;
    // Brings the shared theme manager into being before anything registers.
    std::function<void()> prepareManager;

    // The process's library, loader, resources and saved themes.
    static ThemeSources standard();
};

class SettingsThemeBootstrap {
public:
    static void registerAllThemes();
    static void registerAllThemes(const ThemeSources& sources);

    static void registerBundleResourceThemes(const ThemeSources& sources);
    static void registerFrameworkThemes(const ThemeSources& sources);
    static void registerFallbackTheme(PeloxComponents::ThemeLibrary& library);
    static PeloxComponents::ThemeLibrary::ThemeEntry fallbackEntry();
};

// Runs `registration` (by default registerAllThemes()) each time the window
// comes on screen.
void bootstrapSettingsThemes(QWidget* window, std::function<void()> registration = {});

} // namespace SettingsKit
