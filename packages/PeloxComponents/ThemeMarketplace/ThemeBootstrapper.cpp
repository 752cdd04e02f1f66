#include "PeloxComponents/ThemeMarketplace/ThemeBootstrapper.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace PeloxComponents::ThemeBootstrapper {

Services Services::shared() {
    Services services;
    services.loader = &DesignTokenLoader::shared();
    services.marketplace = &ThemeMarketplaceRegistry::shared();
    services.persistence = &ThemePersistenceManager::shared();
    services.manager = &ThemeManager::shared();
    return services;
}

void bootstrap(const ResourceBundle& bundle, const QString& subdirectory, const QString& fallbackThemeId,
               const Services& services) {
    ThemeLibrary& library = services.manager->library();
    const auto baselineTheme = DesignTokenLoader::loadAppleBaselineTheme(services.kit);
    const auto colors = baselineTheme->colors();
    ThemeLibrary::ThemeEntry baseline;
    baseline.id = baselineTheme->id();
    baseline.name = baselineTheme->name();
    baseline.description = QStringLiteral("Default theme in the desktop's system colors");
    baseline.category = ThemeLibrary::ThemeCategory::system;
    baseline.preview = {colors->brandPrimary(), colors->secondaryText(), colors->primaryBackground(), colors->brandAccent()};
    baseline.factory = [kit = services.kit]() -> ThemePointer { return DesignTokenLoader::loadAppleBaselineTheme(kit); };
    library.registerEntry(std::move(baseline));

    const QStringList packs = services.loader->registerBundledThemes(bundle, subdirectory);
    const auto print = [&](const QString& line) {
        if (services.console) {
            services.console(line);
        }
    };
    print(QStringLiteral("🎨 Registered %1 bundled theme packs").arg(packs.size()));

    const QStringList saved = services.persistence->registerSavedThemes(library, services.marketplace, services.console);
    print(QStringLiteral("🎨 Loaded %1 user-saved themes").arg(saved.size()));

    std::optional<QString> stored;
    if (services.storedSelection) {
        stored = services.storedSelection();
    } else if (const QSettings settings; settings.contains(QStringLiteral("selectedTheme"))) {
        stored = settings.value(QStringLiteral("selectedTheme")).toString();
    }
    const QString id = stored.value_or(fallbackThemeId);
    services.manager->setThemeById(id);
    print(QStringLiteral("🎨 Active theme: %1").arg(id));
}

void registerMarketplacePacks(const ResourceBundle& bundle, const QString& subdirectory, const Services& services) {
    for (const QString& path : bundle.urls(QStringLiteral("json"), subdirectory)) {
        const QString name = QFileInfo(path).fileName();
        if (!name.endsWith(QStringLiteral("-tokens.json"))) {
            continue;
        }
        QFile file(path);
        auto decoded = file.open(QIODevice::ReadOnly)
                           ? DesignTokenLoader::loadValidated(file.readAll())
                           : DesignTokenLoader::Result<DesignTokenFile>(
                                 tl::unexpected(TokenLoadError::readFailed(path, file.errorString())));
        if (!decoded) {
            if (services.console) {
                services.console(QStringLiteral("⚠️ Failed to register %1 with marketplace: %2")
                                     .arg(name, decoded.error().description()));
            }
            continue;
        }
        services.marketplace->registerTokenFile(*decoded);
    }
}

QStringList registerKitPacks(const std::optional<QString>& selecting, const Services& services) {
    const QStringList ids = services.loader->registerBuiltInThemes(services.kit);
    if (selecting) {
        services.manager->setThemeById(*selecting);
    }
    return ids;
}

} // namespace PeloxComponents::ThemeBootstrapper
