/*
 * Fills a theme library from several sources in a fixed order and adds a built-in theme if the
 * library is still empty afterwards. The sources arrive bundled in ThemeSources, so the same steps
 * can run on the shared objects or on others supplied by a caller. An event filter ties the
 * registration to a window's show events.
 */
#include "SettingsKit/Parts/SettingsThemeBootstrap.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"

#include <QDir>
#include <QEvent>
#include <QWidget>

namespace SettingsKit {

using namespace PeloxComponents;

// Library, loader and persistence are held as references, so a ThemeSources must not outlive the
// objects it was made from.
ThemeSources ThemeSources::standard() {
    return {ThemeLibrary::shared(), DesignTokenLoader::shared(), ResourceBundle::main(), {ResourceBundle::kit()},
            ThemePersistenceManager::shared(), [] { ThemeManager::shared(); }};
}

void SettingsThemeBootstrap::registerAllThemes() {
    registerAllThemes(ThemeSources::standard());
}

// The call order is the precedence among themes with the same id, so moving a step changes which
// one wins. An empty prepareManager is skipped.
void SettingsThemeBootstrap::registerAllThemes(const ThemeSources& sources) {
    if (sources.prepareManager) {
        sources.prepareManager();
    }
    sources.loader.registerBundledThemes(sources.mainBundle);
    sources.loader.registerBundledThemes(sources.mainBundle, QStringLiteral("ThemePacks"));
    registerBundleResourceThemes(sources);
    registerFrameworkThemes(sources);
    for (const DesignTokenFile& file : sources.persistence.loadAllThemes()) {
        sources.loader.registerTokenFile(file);
    }
    // Looks at the whole library, not at what this run added: entries from an earlier run, the
    // fallback included, also prevent the fallback.
    if (sources.library.entries().isEmpty()) {
        registerFallbackTheme(sources.library);
    }
}

void SettingsThemeBootstrap::registerBundleResourceThemes(const ThemeSources& sources) {
    const QDir root(sources.mainBundle.root());
    // A "bundle" that is no folder is not a bundle and is skipped.
    const QFileInfoList bundles =
        root.entryInfoList({QStringLiteral("*.bundle")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& bundle : bundles) {
        sources.loader.registerBundledThemes(ResourceBundle(bundle.absoluteFilePath()));
    }
}

void SettingsThemeBootstrap::registerFrameworkThemes(const ThemeSources& sources) {
    for (const ResourceBundle& bundle : sources.frameworkBundles) {
        sources.loader.registerBundledThemes(bundle);
    }
}

// The colours are read from a baseline loaded here, while the closing function loads a new one
// whenever it is called, so the entry keeps no theme alive.
ThemeLibrary::ThemeEntry SettingsThemeBootstrap::fallbackEntry() {
    const auto baseline = DesignTokenLoader::loadAppleBaselineTheme();
    const auto colors = baseline->colors();
    return {baseline->id(),
            baseline->name(),
            QStringLiteral("Built-in fallback theme"),
            ThemeLibrary::ThemeCategory::system,
            {colors->brandPrimary(), colors->secondaryText(), colors->primaryBackground(), colors->brandAccent()},
            [] { return ThemePointer(DesignTokenLoader::loadAppleBaselineTheme()); }};
}

// Registers without any check; the test for an empty library is in registerAllThemes().
void SettingsThemeBootstrap::registerFallbackTheme(ThemeLibrary& library) {
    library.registerEntry(fallbackEntry());
}

namespace {

class ThemeBootstrapOnShow final : public QObject {
public:
    ThemeBootstrapOnShow(QObject* parent, std::function<void()> registration)
        : QObject(parent), m_registration(std::move(registration)) {}

protected:
    // A filter sees the event before the window does, so registration has finished by the time the
    // window handles its own show event. The base call returns false, which lets the event go on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Show) {
            m_registration();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_registration;
};

} // namespace

// The window must not be null and owns the filter, which goes away with it. Call this before the
// window is first shown, and once per window: a second call adds another filter, and the
// registration then runs twice per show.
void bootstrapSettingsThemes(QWidget* window, std::function<void()> registration) {
    if (!registration) {
        registration = [] { SettingsThemeBootstrap::registerAllThemes(); };
    }
    window->installEventFilter(new ThemeBootstrapOnShow(window, std::move(registration)));
}

} // namespace SettingsKit
