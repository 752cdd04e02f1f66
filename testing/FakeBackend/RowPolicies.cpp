// Each policy of docs/backend/schema.sql as a predicate over the caller and a
// row, and the schema's triggers, written to say what the SQL says.
#include "testing/FakeBackend/RowPolicies.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace Testing {

namespace {

using Json = Coding::Json;
using Command = BackendSchema::Command;

QUuid uuidOf(const Json& cell) {
    return cell.is_string() ? QUuid::fromString(QString::fromStdString(cell.get<std::string>())) : QUuid();
}

const Json& cellOf(const Json& row, const char* column) {
    static const Json missing;
    if (!row.is_object()) return missing;
    const auto it = row.find(column);
    return it == row.end() ? missing : *it;
}

// A boolean cell as PostgreSQL reads it; null and missing are not true.
bool isTrue(const Json& cell) {
    if (cell.is_boolean()) return cell.get<bool>();
    if (cell.is_number_integer()) return cell.get<long long>() == 1;
    if (cell.is_string()) {
        const auto text = QString::fromStdString(cell.get<std::string>()).trimmed().toLower();
        return text == QLatin1String("t") || text == QLatin1String("true") || text == QLatin1String("y") ||
               text == QLatin1String("yes") || text == QLatin1String("on") || text == QLatin1String("1");
    }
    return false;
}

bool isFalse(const Json& cell) {
    return !cell.is_null() && !isTrue(cell);
}

// The first folder of a storage object's name, (storage.foldername(name))[1]:
// empty when the object lies at the bucket's top.
QString firstFolder(const Json& row) {
    const auto& name = cellOf(row, "name");
    if (!name.is_string()) return {};
    const auto text = QString::fromStdString(name.get<std::string>());
    const auto slash = text.indexOf(u'/');
    return slash < 0 ? QString() : text.left(slash);
}

QString ownFolder(const RowPolicies::Session& session) {
    return session.caller().userId.toString(QUuid::WithoutBraces).toLower();
}

bool inBucket(const Json& row, const char* bucket) {
    const auto& id = cellOf(row, "bucket_id");
    return id.is_string() && id.get<std::string>() == bucket;
}

bool always(const RowPolicies::Session&, const Json&) {
    return true;
}

bool superAdmin(const RowPolicies::Session& session, const Json&) {
    return session.isSuperAdmin();
}

// profiles
bool profileReadable(const RowPolicies::Session& s, const Json& row) {
    return s.isSelf(cellOf(row, "id")) || s.isAdmin();
}
bool profileCreatable(const RowPolicies::Session& s, const Json& row) {
    const bool plainOwnRow = s.isSelf(cellOf(row, "id")) && !isTrue(cellOf(row, "is_admin")) &&
                             !isTrue(cellOf(row, "is_super_admin")) && !isTrue(cellOf(row, "is_moderator")) &&
                             !isTrue(cellOf(row, "is_advertiser")) && cellOf(row, "system_role").is_null() &&
                             cellOf(row, "district_id").is_null() && !isFalse(cellOf(row, "is_active"));
    return plainOwnRow || s.isSuperAdmin();
}
bool profileUpdatable(const RowPolicies::Session& s, const Json& row) {
    return s.isSelf(cellOf(row, "id")) || s.isSuperAdmin();
}

// deactivated_accounts
bool ownDeactivation(const RowPolicies::Session& s, const Json& row) {
    return s.isSelf(cellOf(row, "user_id"));
}
bool ownDeactivationOrActiveUser(const RowPolicies::Session& s, const Json& row) {
    return s.isSelf(cellOf(row, "user_id")) || s.isActive();
}

// google_credentials
bool credentialsOwner(const RowPolicies::Session& s, const Json& row) {
    return s.isSelf(cellOf(row, "user_id"));
}

// user_permission_overrides
bool overrideReadable(const RowPolicies::Session& s, const Json& row) {
    return s.isSelf(cellOf(row, "user_id")) || s.isSuperAdmin();
}

// qa_test_results
bool runReadable(const RowPolicies::Session& s, const Json& row) {
    return s.isSelf(cellOf(row, "tester_id")) || s.isAdmin();
}
bool runOwner(const RowPolicies::Session& s, const Json& row) {
    return s.isSelf(cellOf(row, "tester_id"));
}

// qa_test_item_results
bool itemOfOwnRunOrAdmin(const RowPolicies::Session& s, const Json& row) {
    return s.isAdmin() || s.ownsRun(cellOf(row, "test_result_id"));
}
bool itemDeletable(const RowPolicies::Session& s, const Json& row) {
    const bool unreviewed = cellOf(row, "admin_response").is_null() && cellOf(row, "admin_responded_at").is_null() &&
                            !isTrue(cellOf(row, "is_flagged")) && !isTrue(cellOf(row, "is_resolved"));
    return s.isAdmin() || (s.ownsRun(cellOf(row, "test_result_id")) && unreviewed);
}

// qa_messages
bool messageParticipant(const RowPolicies::Session& s, const Json& row) {
    return s.isAdmin() || s.ownsItem(cellOf(row, "item_result_id"));
}
bool messageWritable(const RowPolicies::Session& s, const Json& row) {
    return s.isSelf(cellOf(row, "sender_id")) && messageParticipant(s, row);
}

// The restrictive "active accounts" policies: public.is_active_user(), and a
// deactivated account's sight of its own profile row.
bool activeUser(const RowPolicies::Session& s, const Json&) {
    return s.isActive();
}
bool selfOrActiveUser(const RowPolicies::Session& s, const Json& row) {
    return s.isSelf(cellOf(row, "id")) || s.isActive();
}

// storage.objects
bool avatarOwnFolder(const RowPolicies::Session& s, const Json& row) {
    return inBucket(row, "avatars") && firstFolder(row) == ownFolder(s);
}
bool qaMediaOwnFolder(const RowPolicies::Session& s, const Json& row) {
    return inBucket(row, "qa-testing") && firstFolder(row).toLower() == ownFolder(s);
}
bool qaMediaReadable(const RowPolicies::Session& s, const Json& row) {
    return inBucket(row, "qa-testing") && (firstFolder(row).toLower() == ownFolder(s) || s.isAdmin());
}

QString key(const char* table, const char* policy) {
    return QString::fromLatin1(table) + u'|' + QString::fromUtf8(policy);
}

// The columns an administrator's review writes, which the tester's writes keep.
constexpr const char* reviewColumns[] = {"admin_response", "admin_responded_at", "admin_responded_by", "is_flagged",
                                          "flagged_reason", "flagged_at",         "flagged_by",         "is_resolved",
                                          "resolved_at",    "resolved_by"};
// The columns of a message that no update changes.
constexpr const char* messageColumns[] = {"id", "item_result_id", "sender_id", "sender_role", "sender_name", "message",
                                           "attachments", "created_at"};
constexpr const char* roleColumns[] = {"is_admin", "is_super_admin", "is_moderator", "is_advertiser", "system_role",
                                        "district_id", "is_active"};

bool hasTrigger(const BackendSchema& schema, const QString& table, const char* name) {
    for (const auto& trigger : schema.triggers()) {
        if (trigger.table == table && trigger.name == QLatin1String(name)) return true;
    }
    return false;
}

} // namespace

RowPolicies::Session::Session(const Caller& caller, const Tables& tables) : m_caller(caller), m_tables(tables) {
    if (caller.role != Role::authenticated) return;
    for (const auto& row : tables.value(QStringLiteral("deactivated_accounts"))) {
        if (uuidOf(cellOf(row, "user_id")) == caller.userId) {
            m_listedDeactivated = true;
            m_active = false;
        }
    }
    const auto profiles = tables.constFind(QStringLiteral("profiles"));
    if (profiles != tables.constEnd()) {
        for (const auto& row : *profiles) {
            if (uuidOf(cellOf(row, "id")) == caller.userId) {
                m_profile = &row;
                break;
            }
        }
    }
    if (!m_profile) return;
    m_active = !m_listedDeactivated && !isFalse(cellOf(*m_profile, "is_active"));
    m_superAdmin = m_active && isTrue(cellOf(*m_profile, "is_super_admin"));
    m_admin = m_active && (isTrue(cellOf(*m_profile, "is_admin")) || m_superAdmin);
}

bool RowPolicies::Session::isSelf(const Json& cell) const {
    return m_caller.role == Role::authenticated && !m_caller.userId.isNull() && uuidOf(cell) == m_caller.userId;
}

bool RowPolicies::Session::ownsRun(const Json& runId) const {
    if (m_caller.role != Role::authenticated) return false;
    if (!m_ownRuns) {
        m_ownRuns.emplace();
        for (const auto& row : m_tables.value(QStringLiteral("qa_test_results"))) {
            if (isSelf(cellOf(row, "tester_id"))) m_ownRuns->insert(uuidOf(cellOf(row, "id")));
        }
    }
    const auto id = uuidOf(runId);
    return !id.isNull() && m_ownRuns->contains(id);
}

bool RowPolicies::Session::ownsItem(const Json& itemId) const {
    if (m_caller.role != Role::authenticated) return false;
    if (!m_ownItems) {
        m_ownItems.emplace();
        for (const auto& row : m_tables.value(QStringLiteral("qa_test_item_results"))) {
            if (ownsRun(cellOf(row, "test_result_id"))) m_ownItems->insert(uuidOf(cellOf(row, "id")));
        }
    }
    const auto id = uuidOf(itemId);
    return !id.isNull() && m_ownItems->contains(id);
}

Json RowPolicies::Session::senderName() const {
    if (!m_profile) return nullptr;
    const auto textOf = [&](const char* column) {
        const auto& cell = cellOf(*m_profile, column);
        return cell.is_string() ? QString::fromStdString(cell.get<std::string>()) : QString();
    };
    QStringList parts;
    for (const char* column : {"first_name", "last_name"}) {
        if (cellOf(*m_profile, column).is_string()) parts << textOf(column);
    }
    const auto full = parts.join(u' ').trimmed();
    if (!full.isEmpty()) return full.toStdString();
    const auto username = textOf("username").trimmed();
    return username.isEmpty() ? Json(nullptr) : Json(username.toStdString());
}

const QHash<QString, RowPolicies::Rule>& RowPolicies::rules() {
    static const QHash<QString, Rule> rules{
        {key("profiles", "profiles: read own, admins read all"), {profileReadable, nullptr}},
        {key("profiles", "profiles: create own plain row, super admins create any"), {nullptr, profileCreatable}},
        {key("profiles", "profiles: update own, super admins update any"), {profileUpdatable, profileUpdatable}},
        {key("profiles", "profiles: super admins delete"), {superAdmin, nullptr}},
        {key("deactivated_accounts", "deactivated accounts: read own"), {ownDeactivation, nullptr}},
        {key("deactivated_accounts", "deactivated accounts: own row, or active accounts"),
         {ownDeactivationOrActiveUser, nullptr}},
        {key("google_credentials", "google credentials: the owner alone"), {credentialsOwner, credentialsOwner}},
        {key("permissions", "permissions: signed-in users read"), {always, nullptr}},
        {key("permissions", "permissions: super admins write"), {superAdmin, superAdmin}},
        {key("user_permission_overrides", "overrides: read own, super admins read all"), {overrideReadable, nullptr}},
        {key("user_permission_overrides", "overrides: super admins write"), {superAdmin, superAdmin}},
        {key("feature_flags", "flags: signed-in users read"), {always, nullptr}},
        {key("feature_flags", "flags: super admins switch"), {superAdmin, superAdmin}},
        {key("role_type_lookup", "role types: signed-in users read"), {always, nullptr}},
        {key("system_logs", "logs: super admins read"), {superAdmin, nullptr}},
        {key("autoresearch_program", "research: super admins read"), {superAdmin, nullptr}},
        {key("autoresearch_nights", "research: super admins read"), {superAdmin, nullptr}},
        {key("autoresearch_attempts", "research: super admins read"), {superAdmin, nullptr}},
        {key("autoresearch_candidates", "research: super admins read"), {superAdmin, nullptr}},
        {key("autoresearch_trades", "research: super admins read"), {superAdmin, nullptr}},
        {key("qa_test_results", "runs: tester owns, admins read"), {runReadable, nullptr}},
        {key("qa_test_results", "runs: tester writes own"), {nullptr, runOwner}},
        {key("qa_test_results", "runs: tester updates own"), {runOwner, runOwner}},
        {key("qa_test_item_results", "items: tester of the run or admins read"), {itemOfOwnRunOrAdmin, nullptr}},
        {key("qa_test_item_results", "items: tester of the run or admins add"), {nullptr, itemOfOwnRunOrAdmin}},
        {key("qa_test_item_results", "items: tester of the run or admins edit"), {itemOfOwnRunOrAdmin, itemOfOwnRunOrAdmin}},
        {key("qa_test_item_results", "items: admins, or the tester before a review, delete"), {itemDeletable, nullptr}},
        {key("qa_messages", "messages: participants read"), {messageParticipant, nullptr}},
        {key("qa_messages", "messages: participants write as themselves"), {nullptr, messageWritable}},
        {key("qa_messages", "messages: participants mark read"), {messageParticipant, nullptr}},
        {key("storage.objects", "avatars: owner writes own folder"), {nullptr, avatarOwnFolder}},
        {key("storage.objects", "avatars: owner reads own folder"), {avatarOwnFolder, nullptr}},
        {key("storage.objects", "avatars: owner replaces and removes own"), {avatarOwnFolder, nullptr}},
        {key("storage.objects", "qa media: uploader's folder"), {nullptr, qaMediaOwnFolder}},
        {key("storage.objects", "qa media: uploader and admins read"), {qaMediaReadable, nullptr}},
        {key("profiles", "profiles: a deactivated account reads its own row only"), {selfOrActiveUser, nullptr}},
        {key("profiles", "profiles: active accounts create"), {nullptr, activeUser}},
        {key("profiles", "profiles: active accounts update"), {activeUser, activeUser}},
        {key("profiles", "profiles: active accounts delete"), {activeUser, nullptr}},
        {key("google_credentials", "google credentials: active accounts only"), {activeUser, activeUser}},
        {key("permissions", "permissions: active accounts only"), {activeUser, activeUser}},
        {key("user_permission_overrides", "overrides: active accounts only"), {activeUser, activeUser}},
        {key("feature_flags", "flags: active accounts only"), {activeUser, activeUser}},
        {key("role_type_lookup", "role types: active accounts only"), {activeUser, activeUser}},
        {key("system_logs", "logs: active accounts only"), {activeUser, activeUser}},
        {key("autoresearch_program", "research: active accounts only"), {activeUser, activeUser}},
        {key("autoresearch_nights", "research: active accounts only"), {activeUser, activeUser}},
        {key("autoresearch_attempts", "research: active accounts only"), {activeUser, activeUser}},
        {key("autoresearch_candidates", "research: active accounts only"), {activeUser, activeUser}},
        {key("autoresearch_trades", "research: active accounts only"), {activeUser, activeUser}},
        {key("qa_test_results", "runs: active accounts only"), {activeUser, activeUser}},
        {key("qa_test_item_results", "items: active accounts only"), {activeUser, activeUser}},
        {key("qa_messages", "messages: active accounts only"), {activeUser, activeUser}},
        {key("storage.objects", "storage: active accounts only"), {activeUser, activeUser}},
    };
    return rules;
}

QStringList RowPolicies::triggerNames() {
    return {QStringLiteral("profiles|profiles_keep_roles"), QStringLiteral("profiles|profiles_keep_deactivations"),
            QStringLiteral("qa_test_item_results|qa_items_keep_review"),
            QStringLiteral("qa_messages|qa_messages_sender_role")};
}

void RowPolicies::afterWrite(const BackendSchema& schema, const QString& table, const Session& session,
                             const QString& type, const Json& row, const Json& old, Tables& tables, const Json& now) {
    if (table != QLatin1String("profiles") || !hasTrigger(schema, table, "profiles_keep_deactivations")) return;
    const bool removed = type == QLatin1String("DELETE");
    const auto id = uuidOf(cellOf(removed ? old : row, "id"));
    if (id.isNull()) return;
    auto& deactivated = tables[QStringLiteral("deactivated_accounts")];
    const auto listed = std::find_if(deactivated.begin(), deactivated.end(),
                                     [&](const Json& entry) { return uuidOf(cellOf(entry, "user_id")) == id; });
    if (removed || cellOf(row, "is_active") == Json(false)) {
        if (listed == deactivated.end()) {
            deactivated.append(Json{{"user_id", id.toString(QUuid::WithoutBraces).toStdString()}, {"deactivated_at", now}});
        }
    } else if (listed != deactivated.end() && (session.isSuperAdmin() || session.role() == Role::serviceRole)) {
        deactivated.erase(listed);
    }
}

bool RowPolicies::granted(const BackendSchema::Table& table, Role role, Command command) {
    if (role != Role::anon) return true;
    const auto privilege = [&] {
        switch (command) {
        case Command::select: return QStringLiteral("select");
        case Command::insert: return QStringLiteral("insert");
        case Command::update: return QStringLiteral("update");
        case Command::remove: return QStringLiteral("delete");
        case Command::all: break;
        }
        return QString();
    }();
    return !table.revokedFromAnon.contains(privilege);
}

bool RowPolicies::allows(const BackendSchema& schema, const QString& table, Command command, const Session& session,
                         const Json& row, bool newRow) {
    if (session.role() == Role::serviceRole) return true;
    const auto* declared = schema.table(table);
    const bool secured = table == QLatin1String("storage.objects") || (declared && declared->rowLevelSecurity);
    if (!secured) return true;
    // A deactivated user keeps nothing but the sight of its own profile row
    // and of its own entry among the deactivated accounts.
    if (session.role() == Role::authenticated && !session.isActive() &&
        !((table == QLatin1String("profiles") || table == QLatin1String("deactivated_accounts")) &&
          command == Command::select)) {
        return false;
    }
    // The policies that apply to the table, command and role, with their
    // predicates, found once: a read tries them on every row.
    struct Applicable {
        bool restrictive;
        Predicate predicate;
    };
    using CacheKey = std::tuple<const BackendSchema*, QString, int, bool, bool>;
    static std::map<CacheKey, std::vector<Applicable>> cache;
    static std::mutex cacheMutex;
    const CacheKey cacheKey{&schema, table, static_cast<int>(command), session.role() == Role::anon, newRow};
    // Fakes on other threads share the cache; its entries, once made, stay where they are.
    std::unique_lock lock(cacheMutex);
    auto found = cache.find(cacheKey);
    if (found == cache.end()) {
        const QString roleName = session.role() == Role::anon ? QStringLiteral("anon") : QStringLiteral("authenticated");
        std::vector<Applicable> applicable;
        for (const auto& policy : schema.policies()) {
            if (policy.table != table || (policy.command != command && policy.command != Command::all)) continue;
            if (!policy.roles.contains(roleName) && !policy.roles.contains(QStringLiteral("public"))) continue;
            // An INSERT policy has no USING: it says nothing of existing rows.
            if (!newRow && command == Command::insert) continue;
            const auto rule = rules().value(policy.table + u'|' + policy.name);
            applicable.push_back({policy.restrictive, newRow ? (policy.hasCheck ? rule.check : rule.using_) : rule.using_});
        }
        found = cache.emplace(cacheKey, std::move(applicable)).first;
    }
    lock.unlock();
    bool anyPermissive = false;
    bool permitted = false;
    for (const auto& [restrictive, predicate] : found->second) {
        const bool passes = predicate && predicate(session, row);
        if (restrictive) {
            if (!passes) return false;
        } else {
            anyPermissive = true;
            permitted = permitted || passes;
        }
    }
    return anyPermissive && permitted;
}

bool RowPolicies::skipsUpdate(const BackendSchema& schema, const QString& table, const Session& session,
                              const Json& old) {
    // qa_items_keep_review returns null for a tester's update of a reviewed
    // item: the row stays as the reviewer saw it and the update counts no row.
    if (table != QLatin1String("qa_test_item_results") || !hasTrigger(schema, table, "qa_items_keep_review")) {
        return false;
    }
    if (session.isAdmin() || session.role() != Role::authenticated) {
        return false;
    }
    return !cellOf(old, "admin_response").is_null() || !cellOf(old, "admin_responded_at").is_null() ||
           isTrue(cellOf(old, "is_flagged")) || isTrue(cellOf(old, "is_resolved"));
}

std::optional<RowPolicies::Refusal> RowPolicies::beforeWrite(
    const BackendSchema& schema, const QString& table, const Session& session, const Json* old, Json& row,
    const std::function<std::optional<QString>(const QUuid&)>& emailOf) {
    const bool asOwner = session.role() == Role::serviceRole || session.role() == Role::anon;
    // A column a row was stored without holds its default.
    const auto* declared = schema.table(table);
    const auto cell = [&](const Json& of, const char* column) {
        const auto* declaredColumn = declared ? declared->column(QString::fromLatin1(column)) : nullptr;
        const auto& value = cellOf(of, column);
        return value.is_null() && !of.contains(column) && declaredColumn ? declaredColumn->constantDefault() : value;
    };
    if (table == QLatin1String("profiles") && hasTrigger(schema, table, "profiles_keep_roles")) {
        // Super administrators and the service role (no auth.uid()) write what they send.
        if (session.isSuperAdmin() || asOwner) return std::nullopt;
        const auto email = emailOf(uuidOf(cell(row, "id")));
        row["email"] = email ? Json(email->toStdString()) : Json(nullptr);
        if (!old) return std::nullopt;
        for (const char* column : roleColumns) {
            if (cell(row, column) != cell(*old, column)) {
                return Refusal{QStringLiteral("42501"), QStringLiteral("Only a super administrator changes roles")};
            }
        }
        return std::nullopt;
    }
    if (table == QLatin1String("qa_test_item_results") && hasTrigger(schema, table, "qa_items_keep_review")) {
        if (session.isAdmin() || asOwner) return std::nullopt;
        for (const char* column : reviewColumns) {
            if (old) {
                row[column] = cell(*old, column);
            } else {
                const bool flag = QByteArrayView(column) == "is_flagged" || QByteArrayView(column) == "is_resolved";
                row[column] = flag ? Json(false) : Json(nullptr);
            }
        }
        return std::nullopt;
    }
    if (table == QLatin1String("qa_messages") && hasTrigger(schema, table, "qa_messages_sender_role")) {
        if (!old) {
            const bool signedIn = session.role() == Role::authenticated;
            row["sender_id"] = signedIn ? Json(session.caller().userId.toString(QUuid::WithoutBraces).toStdString()) : Json(nullptr);
            row["sender_role"] = session.isAdmin() ? "admin" : "tester";
            row["sender_name"] = session.senderName();
            return std::nullopt;
        }
        for (const char* column : messageColumns) row[column] = cell(*old, column);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace Testing
