// One setting a module needs: its storage key, how it is presented, its kind,
// whether it is required and an optional default text.
//
// The identifier exists for lists on screen only. It is never encoded, and a
// new random one is made whenever a requirement is constructed or decoded, so
// a requirement read back from JSON is a different item with equal fields.
// Requirements have no equality of their own for that reason.
//
// JSON form: "key", "displayName", "description", "type" (the raw value, for
// example "API Key"), "isRequired" and, when present, "defaultValue", in that
// order. The first five are required when decoding; an unknown "type" is a
// data-corrupted error.
#pragma once

#include "SharedInterfaces/ConfigurationType.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace SharedInterfaces {

class ConfigurationRequirement {
public:
    // An empty String requirement with a fresh identifier (what decoding starts from).
    ConfigurationRequirement();
    ConfigurationRequirement(QString key, QString displayName, QString description, ConfigurationType type,
                             bool isRequired, std::optional<QString> defaultValue = std::nullopt);

    QUuid id() const { return m_id; }
    const QString& key() const { return m_key; }
    const QString& displayName() const { return m_displayName; }
    const QString& description() const { return m_description; }
    ConfigurationType type() const { return m_type; }
    bool isRequired() const { return m_isRequired; }
    const std::optional<QString>& defaultValue() const { return m_defaultValue; }

    friend bool codingDecode(const Coding::Decoder& decoder, ConfigurationRequirement& out);
    friend bool codingEncode(Coding::Encoder& encoder, const ConfigurationRequirement& value);

private:
    QUuid m_id;
    QString m_key;
    QString m_displayName;
    QString m_description;
    ConfigurationType m_type = ConfigurationType::string;
    bool m_isRequired = false;
    std::optional<QString> m_defaultValue;
};

} // namespace SharedInterfaces
