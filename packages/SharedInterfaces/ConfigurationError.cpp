#include "SharedInterfaces/ConfigurationError.h"

namespace SharedInterfaces {

QString ConfigurationError::errorDescription() const {
    switch (m_kind) {
    case Kind::missingRequiredField:
        return QStringLiteral("Missing required field: ") + m_field;
    case Kind::invalidValue:
        return QStringLiteral("Invalid value for ") + m_field + QStringLiteral(": ") + m_detail;
    case Kind::invalidFormat:
        return QStringLiteral("Invalid configuration format");
    case Kind::unreadableDocument:
    case Kind::unwritableDocument:
        return m_detail;
    case Kind::keychainFailure:
        return QStringLiteral("The keychain could not keep the setting '") + m_field + QStringLiteral("': ") +
               m_detail;
    }
    return {};
}

} // namespace SharedInterfaces
