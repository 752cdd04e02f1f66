// The generic role and permission model: the host's role and permission types
// (enumerations whose raw values are their keys, such as
// "admin.manage_global_pages"), a matrix of each role's default permissions,
// per-user overrides that grant or revoke one permission (optionally until an
// expiry), and the resolution of these with the catalogue's enabled keys into
// the user's effective permissions. Plain values; any thread.
//
// A permission type is an enumeration declared to Coding with
// stringEnumeration; a role type is one as well and also declares its default
// role (the role while none is known, after sign-out and for an unknown name)
// through `constexpr Role defaultRole(Role)` found by argument-dependent lookup.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"

#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace SettingsKit {

template <typename P>
concept PermissionRepresentable = Coding::StringEnum<P>;

template <typename R>
concept RoleRepresentable = Coding::StringEnum<R> && requires { { defaultRole(R{}) } -> std::same_as<R>; };

// The key (raw value) of a role or permission.
template <Coding::StringEnum E>
QString key(E value) {
    const auto raw = Coding::toString(value);
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

// The first case whose key equals `text` exactly, or nothing.
template <Coding::StringEnum E>
std::optional<E> caseForKey(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Coding::fromString<E>(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

template <Coding::StringEnum E>
QSet<QString> allKeys() {
    QSet<QString> keys;
    for (const auto value : Coding::allCases<E>()) {
        keys.insert(key(value));
    }
    return keys;
}

// The role of that name, or the default role for no name or an unknown one.
template <RoleRepresentable R>
R roleFromRawValue(const std::optional<QString>& name) {
    if (name) {
        if (auto role = caseForKey<R>(*name)) {
            return *role;
        }
    }
    return defaultRole(R{});
}

template <RoleRepresentable Role, PermissionRepresentable Permission>
class RolePermissionMatrix {
public:
    using Table = std::map<Role, std::set<Permission>>;

    struct Builder {
        Table table;

        void assign(Role role, std::set<Permission> permissions) { table[role] = std::move(permissions); }
        void inherit(Role target, Role base, const std::set<Permission>& adding) {
            std::set<Permission> result;
            if (const auto found = table.find(base); found != table.end()) {
                result = found->second;
            }
            result.insert(adding.begin(), adding.end());
            table[target] = std::move(result);
        }
        void grantAll(Role role) {
            const auto all = Coding::allCases<Permission>();
            table[role] = std::set<Permission>(all.begin(), all.end());
        }
    };

    RolePermissionMatrix() = default;
    explicit RolePermissionMatrix(const std::function<void(Builder&)>& build) {
        Builder builder;
        build(builder);
        m_table = std::move(builder.table);
    }

    const Table& table() const { return m_table; }

    std::set<Permission> permissions(Role role) const {
        const auto found = m_table.find(role);
        return found == m_table.end() ? std::set<Permission>() : found->second;
    }

    std::set<Role> roles(Permission permission) const {
        std::set<Role> result;
        for (const auto& [role, set] : m_table) {
            if (set.contains(permission)) {
                result.insert(role);
            }
        }
        return result;
    }

    // Every other role's set is a subset of this role's.
    bool isSupersetOfAllRoles(Role role) const {
        const auto own = permissions(role);
        for (const auto other : Coding::allCases<Role>()) {
            if (other == role) {
                continue;
            }
            for (const auto permission : permissions(other)) {
                if (!own.contains(permission)) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    Table m_table;
};

enum class PermissionOverrideMode { grant, revoke };
constexpr auto codingEnumeration(PermissionOverrideMode) {
    return Coding::stringEnumeration<PermissionOverrideMode>(
        "PermissionOverrideMode", {{PermissionOverrideMode::grant, "GRANT"}, {PermissionOverrideMode::revoke, "REVOKE"}});
}

struct PermissionOverride {
    QUuid id;
    QUuid userId;
    QString permissionKey;
    PermissionOverrideMode mode = PermissionOverrideMode::grant;
    std::optional<QUuid> grantedBy;
    Clock::Instant grantedAt{};
    std::optional<Clock::Instant> expiresAt;

    // Counts until its expiry, which is the first instant it no longer counts.
    bool isActive(Clock::Instant now) const { return !expiresAt || *expiresAt > now; }

    bool operator==(const PermissionOverride&) const = default;
};

namespace EffectivePermissions {

// "admin.manage_global_pages": switching its definition off does not take it
// from a role that has it by default.
const QSet<QString>& defaultProtectedKeys();

// The role's permissions, then each active override in order (later ones
// decide), then, when the catalogue is known, only enabled keys and
// protected keys the role itself has.
template <RoleRepresentable Role, PermissionRepresentable Permission>
std::set<Permission> resolve(Role role, const RolePermissionMatrix<Role, Permission>& matrix,
                             const std::vector<PermissionOverride>& overrides,
                             const std::optional<QSet<QString>>& enabledKeys, const QSet<QString>& protectedKeys,
                             Clock::Instant now) {
    const auto base = matrix.permissions(role);
    auto result = base;
    for (const auto& entry : overrides) {
        if (!entry.isActive(now)) {
            continue;
        }
        const auto permission = caseForKey<Permission>(entry.permissionKey);
        if (!permission) {
            continue;
        }
        if (entry.mode == PermissionOverrideMode::revoke) {
            result.erase(*permission);
        } else {
            result.insert(*permission);
        }
    }
    if (!enabledKeys) {
        return result;
    }
    std::set<Permission> kept;
    for (const auto permission : result) {
        const QString k = key(permission);
        if (enabledKeys->contains(k) || (protectedKeys.contains(k) && base.contains(permission))) {
            kept.insert(permission);
        }
    }
    return kept;
}

} // namespace EffectivePermissions

} // namespace SettingsKit
