#include "SharedInterfaces/ValidationError.h"

namespace SharedInterfaces {

QString ValidationError::errorDescription() const {
    switch (m_kind) {
    case Kind::duplicateId:
        return QStringLiteral("Module ID '%1' is already registered").arg(m_payload);
    case Kind::invalidIdFormat:
        return QStringLiteral("Module ID '%1' must contain only lowercase letters, numbers, and underscores")
            .arg(m_payload);
    case Kind::invalidVersionFormat:
        return QStringLiteral("Version '%1' must follow semantic versioning (e.g., 1.0.0)").arg(m_payload);
    case Kind::emptyName:
        return QStringLiteral("Module name cannot be empty");
    case Kind::emptyDescription:
        return QStringLiteral("Module description cannot be empty");
    }
    return {};
}

} // namespace SharedInterfaces
