// The boundary between the permission model and the hosted back end: the row
// of the permission catalogue as it travels (PermissionDefinitionDTO, JSON
// keys "key", "display_name", "section", "description", "is_enabled",
// "disabled_by", "disabled_at"; dates in the coder's date form), and the
// gateway contract (PermissionPersistence) every back-end conformer keeps.
//
// Operations are awaited from the main thread; a conformer does its network
// work elsewhere and must allow the three fetches to overlap. Change handlers
// may be called on any thread, several at once; they take no payload.
#pragma once

#include "SettingsKit/Permissions/RolePermissionModel.h"

#include "platform/Clock/Instant.h"

#include <QString>
#include <QUuid>

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace SettingsKit {

struct PermissionDefinitionDTO {
    QString key;
    QString displayName;
    QString section;
    std::optional<QString> permissionDescription;
    bool isEnabled = true;
    std::optional<QUuid> disabledBy;
    std::optional<Clock::Instant> disabledAt;

    bool operator==(const PermissionDefinitionDTO&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, PermissionDefinitionDTO& out);
    friend bool codingEncode(Coding::Encoder& encoder, const PermissionDefinitionDTO& value);
};

// A failure of the gateway or of the local records, shown to the user as is.
struct PermissionError {
    QString message;
    bool operator==(const PermissionError&) const = default;
};

class PermissionPersistence {
public:
    template <typename T>
    using Result = QCoro::Task<tl::expected<T, PermissionError>>;
    using ChangeHandler = std::function<void()>;

    virtual ~PermissionPersistence() = default;

    // The user's role name; absent when the user has none (not an error).
    virtual Result<std::optional<QString>> fetchRole(QUuid userId) = 0;
    // Every override of the user, expired ones included.
    virtual Result<std::vector<PermissionOverride>> fetchOverrides(QUuid userId) = 0;
    virtual Result<std::vector<PermissionDefinitionDTO>> fetchPermissionDefinitions() = 0;
    // Inserts each row, or replaces the row of the same key.
    virtual Result<void> upsertPermissionDefinitions(std::vector<PermissionDefinitionDTO> definitions) = 0;
    // The user's single override of that key, created or replaced.
    virtual Result<void> upsertOverride(QUuid userId, QString permissionKey, PermissionOverrideMode mode,
                                        std::optional<QUuid> grantedBy, std::optional<Clock::Instant> expiresAt) = 0;
    virtual Result<void> deleteOverride(QUuid userId, QString permissionKey) = 0;
    virtual Result<void> deleteOverrides(QUuid userId) = 0;
    virtual Result<void> updateRole(QUuid userId, QString role) = 0;
    // Disabling records who and when; enabling clears both.
    virtual Result<void> setPermissionEnabled(QString key, bool isEnabled, std::optional<QUuid> by) = 0;
    // Calls the handler after every change of the user's role or overrides;
    // replaces an earlier user subscription.
    virtual Result<void> subscribeToUser(QUuid userId, ChangeHandler onChange) = 0;
    // Calls the handler after every change of the catalogue; replaces an
    // earlier global subscription.
    virtual Result<void> subscribeToGlobal(ChangeHandler onChange) = 0;
    // Ends both subscriptions; never fails.
    virtual QCoro::Task<> unsubscribe() = 0;
};

} // namespace SettingsKit
