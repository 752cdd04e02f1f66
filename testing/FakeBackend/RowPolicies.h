// The row policies and triggers of docs/backend/schema.sql as the fake back
// end applies them. Which policies a table has, for which command and roles,
// permissive or restrictive, comes from the schema (BackendSchema); what each
// one lets through is written here, one predicate per policy name, so a test
// holds the two to each other (a policy without a predicate lets nothing
// through). The triggers that keep roles, reviews and senders are written
// here too, and run only where the schema declares them.
//
// As the database does: the service role passes every policy; the anonymous
// role passes none of these (every policy is for signed-in users) and lacks
// the privileges the schema revokes from it; role checks (is_admin(),
// is_super_admin()) hold only for an active profile; and a deactivated user
// (profiles.is_active false, or listed in deactivated_accounts, which a
// deleted profile row leaves behind) passes no policy but the ones reading
// its own rows.
#pragma once

#include "testing/FakeBackend/BackendSchema.h"

#include "platform/Coding/Json.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace Testing {

class RowPolicies {
public:
    enum class Role { anon, authenticated, serviceRole };

    struct Caller {
        Role role = Role::anon;
        QUuid userId;
    };

    using Tables = QMap<QString, QList<Coding::Json>>;

    // The caller as one statement sees it: its profile's roles, looked up once.
    class Session {
    public:
        Session(const Caller& caller, const Tables& tables);

        const Caller& caller() const { return m_caller; }
        Role role() const { return m_caller.role; }
        // A signed-in user not among the deactivated accounts, without a profile
        // row or with one not switched off.
        bool isActive() const { return m_active; }
        bool isAdmin() const { return m_admin; }
        bool isSuperAdmin() const { return m_superAdmin; }
        // Whether a cell holds the caller's id (auth.uid()), compared as a uuid.
        bool isSelf(const Coding::Json& cell) const;
        // qa_is_own_run(): the run is one of the caller's.
        bool ownsRun(const Coding::Json& runId) const;
        // The item belongs to one of the caller's runs.
        bool ownsItem(const Coding::Json& itemId) const;
        // The caller's name for a message: first and last name, else the username.
        Coding::Json senderName() const;

    private:
        Caller m_caller;
        const Tables& m_tables;
        const Coding::Json* m_profile = nullptr;
        bool m_active = true;
        bool m_listedDeactivated = false;
        bool m_admin = false;
        bool m_superAdmin = false;
        mutable std::optional<QSet<QUuid>> m_ownRuns;
        mutable std::optional<QSet<QUuid>> m_ownItems;
    };

    using Predicate = bool (*)(const Session&, const Coding::Json& row);
    struct Rule {
        Predicate using_ = nullptr;
        Predicate check = nullptr;
    };
    // The predicate of each policy, by "table|policy name".
    static const QHash<QString, Rule>& rules();
    // The triggers written here, by "table|trigger name".
    static QStringList triggerNames();

    // Whether the role holds the privilege for the command on the table.
    static bool granted(const BackendSchema::Table& table, Role role, BackendSchema::Command command);
    // Whether the row passes the policies of the command on the table: as an
    // existing row (USING) or, with `newRow`, as a row written (WITH CHECK,
    // else USING). A table without row level security lets every row pass.
    static bool allows(const BackendSchema& schema, const QString& table, BackendSchema::Command command,
                       const Session& session, const Coding::Json& row, bool newRow);

    // Whether a BEFORE UPDATE trigger of the table skips the update of `old`
    // by the caller (returns null): the row stays and counts as not written.
    static bool skipsUpdate(const BackendSchema& schema, const QString& table, const Session& session,
                            const Coding::Json& old);

    // What the schema's AFTER triggers of the table do once a row is written
    // (`type` INSERT, UPDATE or DELETE; `row` the row written, `old` the
    // stored one): a profile switched off or deleted lists its user among the
    // deactivated accounts, one switched on by a super administrator or the
    // service role takes the user out. `now` is the time the database writes.
    static void afterWrite(const BackendSchema& schema, const QString& table, const Session& session,
                           const QString& type, const Coding::Json& row, const Coding::Json& old, Tables& tables,
                           const Coding::Json& now);

    struct Refusal {
        QString code;
        QString message;
    };
    // What the schema's BEFORE INSERT or UPDATE triggers of the table do to a
    // row being written (`old` is the stored row of an update), or why they
    // refuse it. `emailOf` gives an auth user's address.
    static std::optional<Refusal> beforeWrite(const BackendSchema& schema, const QString& table, const Session& session,
                                              const Coding::Json* old, Coding::Json& row,
                                              const std::function<std::optional<QString>(const QUuid&)>& emailOf);
};

} // namespace Testing
