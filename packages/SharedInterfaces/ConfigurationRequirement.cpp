// The coding headers come first: Decoder.h names a variable "slots", which
// Qt's keyword macro would rewrite once a QObject header is in.
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include "SharedInterfaces/ConfigurationRequirement.h"

namespace SharedInterfaces {

ConfigurationRequirement::ConfigurationRequirement() : m_id(QUuid::createUuid()) {}

ConfigurationRequirement::ConfigurationRequirement(QString key, QString displayName, QString description,
                                                   ConfigurationType type, bool isRequired,
                                                   std::optional<QString> defaultValue)
    : m_id(QUuid::createUuid()),
      m_key(std::move(key)),
      m_displayName(std::move(displayName)),
      m_description(std::move(description)),
      m_type(type),
      m_isRequired(isRequired),
      m_defaultValue(std::move(defaultValue)) {}

bool codingDecode(const Coding::Decoder& decoder, ConfigurationRequirement& out) {
    std::string key;
    std::string displayName;
    std::string description;
    std::optional<std::string> defaultValue;
    if (!decoder.decode("key", key) || !decoder.decode("displayName", displayName) ||
        !decoder.decode("description", description) || !decoder.decode("type", out.m_type) ||
        !decoder.decode("isRequired", out.m_isRequired) || !decoder.decode("defaultValue", defaultValue)) {
        return false;
    }
    out.m_key = QString::fromStdString(key);
    out.m_displayName = QString::fromStdString(displayName);
    out.m_description = QString::fromStdString(description);
    out.m_defaultValue = defaultValue ? std::optional(QString::fromStdString(*defaultValue)) : std::nullopt;
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const ConfigurationRequirement& value) {
    const auto defaultValue =
        value.m_defaultValue ? std::optional(value.m_defaultValue->toStdString()) : std::optional<std::string>();
    return encoder.encode("key", value.m_key.toStdString()) &&
           encoder.encode("displayName", value.m_displayName.toStdString()) &&
           encoder.encode("description", value.m_description.toStdString()) && encoder.encode("type", value.m_type) &&
           encoder.encode("isRequired", value.m_isRequired) && encoder.encode("defaultValue", defaultValue);
}

} // namespace SharedInterfaces
