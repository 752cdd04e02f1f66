// A titled group of settings items in display order, with its icon, platforms
// and sort position. A new identifier is made at each construction.
#pragma once

#include "SharedInterfaces/ModuleSettingsItem.h"

namespace SharedInterfaces {

struct ModuleSettingsSection {
    ModuleSettingsSection(QString title, std::optional<QString> description, QString icon,
                          QList<ModuleSettingsItem> items, QList<Platform> supportedPlatforms, int sortOrder)
        : id(QUuid::createUuid()),
          title(std::move(title)),
          description(std::move(description)),
          icon(std::move(icon)),
          items(std::move(items)),
          supportedPlatforms(std::move(supportedPlatforms)),
          sortOrder(sortOrder) {}

    QUuid id;
    QString title;
    std::optional<QString> description;
    QString icon;
    QList<ModuleSettingsItem> items;
    QList<Platform> supportedPlatforms;
    int sortOrder;
};

// A module that describes its own settings. Without sections of its own it has none.
class ModuleSettingsProvider {
public:
    virtual ~ModuleSettingsProvider() = default;
    virtual QList<ModuleSettingsSection> settingsSections() const { return {}; }
};

} // namespace SharedInterfaces
