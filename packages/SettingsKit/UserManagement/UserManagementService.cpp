/*
 * Holds the users and role types last fetched and runs the gateway operations as coroutines for
 * the screens. A load awaits the gateway and stores the answer through a setter, whose signal
 * tells the screens to redraw; a change to a user awaits the gateway and then fetches the whole
 * list again. The service can be destroyed while a coroutine waits, so those that touch it
 * afterwards hold a QPointer and check it first, and gateway calls run on a local shared pointer
 * that keeps the gateway alive.
 */
#include "SettingsKit/UserManagement/UserManagementService.h"

#include <QPointer>
#include <QStringList>

namespace SettingsKit {

UserManagementService::UserManagementService(std::shared_ptr<UserManagementPersistence> persistence,
                                             SharedInterfaces::ConsoleLines console, QObject* parent)
    : QObject(parent), m_persistence(std::move(persistence)), m_console(std::move(console)) {}

UserManagementService::~UserManagementService() = default;

// Emits even when the new list equals the old one, unlike the setters for the loading flag and the
// message. The list is replaced before the signal, so a slot that reads users() sees the new rows.
void UserManagementService::setUsers(std::vector<UserProfileRow> users) {
    m_users = std::move(users);
    emit usersChanged();
}

void UserManagementService::setRoleTypes(std::vector<RoleTypeLookup> roleTypes) {
    m_roleTypes = std::move(roleTypes);
    emit roleTypesChanged();
}

void UserManagementService::setLoading(bool isLoading) {
    if (m_isLoading == isLoading) {
        return;
    }
    m_isLoading = isLoading;
    emit isLoadingChanged();
}

void UserManagementService::setErrorMessage(std::optional<QString> message) {
    if (m_errorMessage == message) {
        return;
    }
    m_errorMessage = std::move(message);
    emit errorMessageChanged();
}

void UserManagementService::logFailure(const QString& step, const QString& text) {
    if (m_console) {
        m_console(QStringLiteral("⚠️ UserManagementService.") + step + QStringLiteral(" failed: ") + text);
    }
}

// Role types are fetched only if the users arrived. When they fail, the new users stay in place;
// loadRoleTypes has already set the message, so its result isn't looked at here.
QCoro::Task<> UserManagementService::loadAll() {
    QPointer self(this);
    auto persistence = m_persistence;
    setLoading(true);
    setErrorMessage(std::nullopt);
    auto users = co_await persistence->fetchUsers();
    if (!self) {
        co_return;
    }
    if (!users) {
        const QString text = describe(users.error());
        logFailure(QStringLiteral("fetchUsers"), text);
        // The message is set before the loading flag drops. The other way round, listeners would
        // for a moment see neither loading nor an error and could take the old or empty list for
        // the result.
        setErrorMessage(QStringLiteral("Failed to load users: ") + text);
        setLoading(false);
        co_return;
    }
    setUsers(std::move(*users));
    co_await loadRoleTypes();
    if (!self) {
        co_return;
    }
    setLoading(false);
}

QCoro::Task<bool> UserManagementService::loadRoleTypes() {
    QPointer self(this);
    auto persistence = m_persistence;
    auto roleTypes = co_await persistence->fetchRoleTypes();
    // False also stands for a service destroyed during the wait, so a caller must check its own
    // pointer before touching a member.
    if (!self) {
        co_return false;
    }
    if (!roleTypes) {
        const QString text = describe(roleTypes.error());
        logFailure(QStringLiteral("fetchRoleTypes"), text);
        // Remembered until a fetch succeeds, so that the next reloadUsers tries the role types
        // again.
        m_roleTypesStale = true;
        setErrorMessage(QStringLiteral("Failed to load role types: ") + text);
        co_return false;
    }
    m_roleTypesStale = false;
    setRoleTypes(std::move(*roleTypes));
    co_return true;
}

// Doesn't raise the loading flag, so a screen can keep showing the present list while the new one
// is fetched.
QCoro::Task<> UserManagementService::reloadUsers() {
    QPointer self(this);
    auto persistence = m_persistence;
    auto users = co_await persistence->fetchUsers();
    if (!self) {
        co_return;
    }
    if (!users) {
        const QString text = describe(users.error());
        logFailure(QStringLiteral("reloadUsers"), text);
        setErrorMessage(QStringLiteral("Failed to reload users: ") + text);
        co_return;
    }
    setUsers(std::move(*users));
    // Role types that failed to load are still stale: a reload is the
    // chance to fetch them again, and their failure stays shown until then.
    if (m_roleTypesStale && !co_await loadRoleTypes()) {
        co_return;
    }
    if (!self) {
        co_return;
    }
    // The users are back, so an earlier failure no longer describes the list.
    setErrorMessage(std::nullopt);
}

// A failure passes through without a reload. After a success, a failing reload goes to the error
// message and doesn't turn the outcome into an error, because the change itself was confirmed.
// Nothing of the service is touched after the wait, so no pointer check is needed here; callers
// must make theirs before calling.
UserManagementService::Result<void> UserManagementService::afterChange(tl::expected<void, UserManagementError> outcome) {
    if (!outcome) {
        co_return outcome;
    }
    co_await reloadUsers();
    co_return outcome;
}

// If the service is gone after the wait, the gateway's outcome is still returned, but there is no
// list left to reload. The other changes to an existing user follow the same steps.
UserManagementService::Result<void> UserManagementService::updateUserRole(QUuid userId, QString role) {
    QPointer self(this);
    auto persistence = m_persistence;
    auto outcome = co_await persistence->updateUserRole(userId, std::move(role));
    if (!self || !outcome) {
        co_return outcome;
    }
    co_return co_await afterChange(std::move(outcome));
}

UserManagementService::Result<void> UserManagementService::updateUserOrganization(QUuid userId,
                                                                                  std::optional<QUuid> organizationId) {
    QPointer self(this);
    auto persistence = m_persistence;
    auto outcome = co_await persistence->updateUserOrganization(userId, organizationId);
    if (!self || !outcome) {
        co_return outcome;
    }
    co_return co_await afterChange(std::move(outcome));
}

UserManagementService::Result<void> UserManagementService::setUserActive(QUuid userId, bool isActive) {
    QPointer self(this);
    auto persistence = m_persistence;
    auto outcome = co_await persistence->setUserActive(userId, isActive);
    if (!self || !outcome) {
        co_return outcome;
    }
    co_return co_await afterChange(std::move(outcome));
}

// Repeats the steps of afterChange because the result carries a row. The caller gets that row even
// if the reload after it failed.
UserManagementService::Result<UserProfileRow>
UserManagementService::createUser(QString username, std::optional<QString> firstName, std::optional<QString> lastName,
                                  std::optional<QString> email, QString systemRole,
                                  std::optional<QUuid> organizationId) {
    QPointer self(this);
    auto persistence = m_persistence;
    auto created = co_await persistence->createUser(std::move(username), std::move(firstName), std::move(lastName),
                                                    std::move(email), std::move(systemRole), organizationId);
    if (!self || !created) {
        co_return created;
    }
    co_await reloadUsers();
    co_return created;
}

UserManagementService::Result<void> UserManagementService::deleteUser(QUuid userId) {
    QPointer self(this);
    auto persistence = m_persistence;
    auto outcome = co_await persistence->deleteUser(userId);
    if (!self || !outcome) {
        co_return outcome;
    }
    co_return co_await afterChange(std::move(outcome));
}

// Touches no member after the wait, so it needs no QPointer; the local shared pointer is enough to
// finish the call. The pass-through operations below work the same way.
UserManagementService::Result<QHash<QString, QString>> UserManagementService::fetchOverrides(QUuid userId) {
    auto persistence = m_persistence;
    co_return co_await persistence->fetchOverrides(userId);
}

UserManagementService::Result<void> UserManagementService::setOverride(QUuid userId, QString permissionKey,
                                                                       std::optional<QString> mode) {
    auto persistence = m_persistence;
    co_return co_await persistence->setOverride(userId, std::move(permissionKey), std::move(mode));
}

UserManagementService::Result<std::vector<PermissionDefinitionDTO>> UserManagementService::fetchPermissionDefinitions() {
    auto persistence = m_persistence;
    co_return co_await persistence->fetchPermissionDefinitions();
}

UserManagementService::Result<void> UserManagementService::setPageEnabled(QString permissionKey, bool isEnabled) {
    auto persistence = m_persistence;
    co_return co_await persistence->setPageEnabled(std::move(permissionKey), isEnabled);
}

UserManagementService::Result<int>
UserManagementService::insertMissingPermissionDefinitions(std::vector<PermissionDefinitionDTO> definitions) {
    auto persistence = m_persistence;
    co_return co_await persistence->createPermissionDefinition(std::move(definitions));
}

UserManagementService::Result<int> UserManagementService::deleteStalePermissionDefinitions(QStringList keysToKeep) {
    auto persistence = m_persistence;
    co_return co_await persistence->deletePermissionDefinition(std::move(keysToKeep));
}

// With "a" and "b" stored and definitions for "b" and "c", the gateway inserts "c" and deletes
// "a", and the result is (1, 1). No definitions means no keys, for which the gateway deletes
// nothing.
UserManagementService::Result<std::pair<int, int>>
UserManagementService::syncPermissionDefinitions(std::vector<PermissionDefinitionDTO> definitions) {
    auto persistence = m_persistence;
    // Collected first, because the definitions are moved into the insertion below and can't be
    // read after it.
    QStringList keys;
    for (const auto& definition : definitions) {
        keys << definition.key;
    }
    auto inserted = co_await persistence->createPermissionDefinition(std::move(definitions));
    if (!inserted) {
        co_return tl::unexpected(inserted.error());
    }
    auto deleted = co_await persistence->deletePermissionDefinition(std::move(keys));
    if (!deleted) {
        co_return tl::unexpected(deleted.error());
    }
    co_return std::pair(*inserted, *deleted);
}

// A key with text is shown by it even if it also has an index. Index 2 followed by "district_id"
// gives "[2].district_id"; a key with neither shows as "[-1]".
QString UserManagementService::codingPathText(const std::vector<Coding::CodingKey>& path) {
    if (path.empty()) {
        return QStringLiteral("<root>");
    }
    QStringList parts;
    for (const auto& key : path) {
        if (!key.stringValue.empty()) {
            parts << QString::fromStdString(key.stringValue);
        } else {
            const long long index = key.intValue ? static_cast<long long>(*key.intValue) : -1;
            parts << u'[' + QString::number(index) + u']';
        }
    }
    return parts.join(u'.');
}

// The decoding error wins over the plain message, which is returned without one or for a kind the
// switch doesn't list. A mismatch expecting Bool under "is_active" in the first row reads "type
// mismatch (expected Bool) at [0].is_active — " and then the decoder's sentence.
QString UserManagementService::describe(const UserManagementError& error) {
    if (!error.decoding) {
        return error.message;
    }
    const auto& decoding = *error.decoding;
    const QString place = codingPathText(decoding.codingPath);
    const QString sentence = QString::fromStdString(decoding.debugDescription);
    const QString type = QString::fromStdString(decoding.expectedType);
    const QString dash = QStringLiteral(" — ");
    using Kind = Coding::DecodingError::Kind;
    switch (decoding.kind) {
    case Kind::typeMismatch:
        return QStringLiteral("type mismatch (expected ") + type + QStringLiteral(") at ") + place + dash + sentence;
    case Kind::valueNotFound:
        return QStringLiteral("null value where ") + type + QStringLiteral(" was required at ") + place + dash +
               sentence;
    case Kind::keyNotFound: {
        const QString key = decoding.missingKey ? QString::fromStdString(decoding.missingKey->stringValue) : QString();
        return QStringLiteral("missing key '") + key + QStringLiteral("' at ") + place + dash + sentence;
    }
    case Kind::dataCorrupted:
        return QStringLiteral("data corrupted at ") + place + dash + sentence;
    }
    return error.message;
}

} // namespace SettingsKit

#include "moc_UserManagementService.cpp"
