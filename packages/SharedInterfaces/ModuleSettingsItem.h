// One setting a module describes: its key, title, optional description and
// icon, control, platforms, whether it is required and the rules a value must
// pass, applied in order. A new identifier is made at each construction.
#pragma once

#include "SharedInterfaces/ModuleSettingsItemType.h"
#include "SharedInterfaces/Platform.h"
#include "SharedInterfaces/SettingsValidationRule.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace SharedInterfaces {

struct ModuleSettingsItem {
    ModuleSettingsItem(QString key, QString title, std::optional<QString> description, ModuleSettingsItemType type,
                       std::optional<QString> icon, QList<Platform> supportedPlatforms, bool isRequired,
                       QList<SettingsValidationRule> validationRules)
        : id(QUuid::createUuid()),
          key(std::move(key)),
          title(std::move(title)),
          description(std::move(description)),
          type(std::move(type)),
          icon(std::move(icon)),
          supportedPlatforms(std::move(supportedPlatforms)),
          isRequired(isRequired),
          validationRules(std::move(validationRules)) {}

    QUuid id;
    QString key;
    QString title;
    std::optional<QString> description;
    ModuleSettingsItemType type;
    std::optional<QString> icon;
    QList<Platform> supportedPlatforms;
    bool isRequired;
    QList<SettingsValidationRule> validationRules;
};

} // namespace SharedInterfaces
