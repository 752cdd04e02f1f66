// The hosted back end's tables as docs/backend/schema.sql declares them, read
// from that file (built into the fake back end) when a fake starts: each
// table's columns with their types, defaults and not-null constraints, its
// primary and unique keys, whether row level security is on, the privileges
// taken from the anonymous role, the row policies (name, table, command,
// roles, permissive or restrictive), the triggers, the storage buckets with
// their public flag, and the tables the realtime publication carries.
//
// The fake holds every write to one of these tables to the declaration, as
// PostgREST and PostgreSQL do: a column the table does not have, a value its
// type does not take, a null where the column is not null, a conflict target
// that is no key. What a policy lets through is the fake's row rules'
// business (RowPolicies); this only says which policies there are.
#pragma once

#include "platform/Coding/Json.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace Testing {

class BackendSchema {
public:
    enum class Type { uuid, text, textArray, boolean, integer, bigint, timestamptz, jsonb, other };

    struct Column {
        QString name;
        Type type = Type::other;
        QString typeName; // as PostgreSQL names it in its messages ("timestamp with time zone")
        bool notNull = false;
        // "generated always as identity": the database numbers the rows.
        bool identity = false;
        // The default's SQL text ("now()", "gen_random_uuid()", "false", "'pending'"), or empty.
        QString defaultExpression;

        // The default as a JSON value when it is a constant (true, false, a
        // number, a text), else null: what a row holds in a column it was
        // written without.
        Coding::Json constantDefault() const;
    };

    struct Table {
        QString name;
        QList<Column> columns;
        QStringList primaryKey;
        // Unique keys beside the primary key, each as its column list.
        QList<QStringList> uniqueKeys;
        bool rowLevelSecurity = false;
        // Whether the schema names every column. The research loop's tables
        // (autoresearch_*) hold columns of the loop's own that the schema
        // leaves out ("the app reads them whole"), so a column it does not
        // name may be there.
        bool namesEveryColumn = true;
        // Privileges ("select", "insert", "update", "delete") taken from the anonymous role.
        QSet<QString> revokedFromAnon;

        const Column* column(const QString& name) const;
        // Whether the columns, in any order, are the primary key or a unique key.
        bool isKey(const QStringList& columns) const;
    };

    enum class Command { all, select, insert, update, remove };

    struct Policy {
        QString name;
        // "profiles", or "storage.objects" for the storage policies.
        QString table;
        Command command = Command::all;
        // "authenticated", "anon", "public".
        QStringList roles;
        bool restrictive = false;
        bool hasUsing = false;
        bool hasCheck = false;
    };

    struct Trigger {
        QString name;
        QString table;
    };

    struct Bucket {
        QString id;
        bool isPublic = false;
    };

    // The schema of docs/backend/schema.sql as the fake was built with it.
    static const BackendSchema& shipped();
    // A schema read from SQL text; statements it does not know are skipped.
    static BackendSchema parse(const QString& sql);

    const Table* table(const QString& name) const;
    QList<Table> tables() const { return m_tables.values(); }
    const QList<Policy>& policies() const { return m_policies; }
    const QList<Trigger>& triggers() const { return m_triggers; }
    const QList<Bucket>& buckets() const { return m_buckets; }
    const Bucket* bucket(const QString& id) const;
    const QSet<QString>& publishedTables() const { return m_published; }
    // Functions the schema creates, by name without their schema ("is_admin").
    const QSet<QString>& functions() const { return m_functions; }

    // Why a JSON value cannot be stored in the column, as PostgreSQL words
    // it, with its SQLSTATE: "22P02" (or "22007" for a time) and the message.
    struct ValueError {
        QString code;
        QString message;
        QString details;
    };
    static std::optional<ValueError> checkValue(const Column& column, const Coding::Json& value);

private:
    QHash<QString, Table> m_tables;
    QList<Policy> m_policies;
    QList<Trigger> m_triggers;
    QList<Bucket> m_buckets;
    QSet<QString> m_published;
    QSet<QString> m_functions;
};

} // namespace Testing
