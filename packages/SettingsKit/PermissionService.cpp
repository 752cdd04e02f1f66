/*
 * Keeps the state of a permission session: construction and reset() derive the effective
 * permissions from the default role, while start() only records the user and leaves role and
 * permissions as they are.
 */
#include "SettingsKit/PermissionService.h"

namespace SettingsKit {

// The role is copied from the member because the parameter has already been moved from.
PermissionService::PermissionService(QString defaultRole, PermissionMatrix matrix, QObject* parent)
    : QObject(parent), m_defaultRole(std::move(defaultRole)), m_matrix(std::move(matrix)), m_role(m_defaultRole) {
    if (m_matrix) {
        m_effective = m_matrix(m_role);
    }
}

QCoro::Task<> PermissionService::start(QUuid userId) {
    m_currentUserId = userId;
    emit changed();
    co_return;
}

QCoro::Task<> PermissionService::reset() {
    m_currentUserId.reset();
    m_role = m_defaultRole;
    // Calling an empty std::function throws, so without a matrix the role holds no permissions.
    m_effective = m_matrix ? m_matrix(m_role) : QSet<QString>();
    m_overrides.clear();
    m_definitions.clear();
    m_lastSync.reset();
    m_usingCache = false;
    m_lastError.reset();
    emit changed();
    co_return;
}

} // namespace SettingsKit

#include "moc_PermissionService.cpp"
