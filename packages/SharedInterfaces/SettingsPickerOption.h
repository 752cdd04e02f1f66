// One choice of a picker: the value it selects, its title, an optional
// description and icon. Each option made is its own item: equality and hashing
// include the identifier, so two options built from the same texts differ
// while a copy equals its original.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QUuid>

#include <optional>

namespace SharedInterfaces {

struct SettingsPickerOption {
    SettingsPickerOption(QString value, QString title, std::optional<QString> description,
                         std::optional<QString> icon)
        : id(QUuid::createUuid()),
          value(std::move(value)),
          title(std::move(title)),
          description(std::move(description)),
          icon(std::move(icon)) {}

    QUuid id;
    QString value;
    QString title;
    std::optional<QString> description;
    std::optional<QString> icon;

    bool operator==(const SettingsPickerOption&) const = default;
};

inline size_t qHash(const SettingsPickerOption& option, size_t seed = 0) {
    return qHashMulti(seed, option.id, option.value, option.title, option.description.value_or(QString()),
                      option.description.has_value(), option.icon.value_or(QString()), option.icon.has_value());
}

} // namespace SharedInterfaces
