// The fake back end's table writes: inserts and upserts, updates and deletes,
// held to the schema's columns, types, keys, triggers and row policies for a
// table the schema declares, as PostgREST and PostgreSQL answer them.
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/FakeBackend/FakeBackendWire.h"

#include "platform/Coding/Iso8601.h"

#include <QUuid>

#include <algorithm>

namespace Testing {

using namespace FakeBackendWire;

namespace {

using Command = BackendSchema::Command;

// A column default a test sets (setColumnDefaults): the text
// "gen_random_uuid()" gives each new row a fresh id; any other value is used
// as it is.
Json testDefault(const Json& value) {
    if (value.is_string() && value.get<std::string>() == "gen_random_uuid()") {
        return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    }
    return value;
}

// The body's columns and values held to the table: a column it lacks is
// PostgREST's refusal, a value its type does not take the database's.
std::optional<HttpResponse> badColumns(const BackendSchema::Table& table, const Json& row, bool insert) {
    for (const auto& [key, value] : row.items()) {
        const auto* column = table.column(q(key));
        if (!column && !table.namesEveryColumn) {
            continue;
        }
        if (!column) {
            return postgrestError(400, QStringLiteral("PGRST204"),
                                  QStringLiteral("Could not find the '%1' column of '%2' in the schema cache").arg(q(key), table.name));
        }
        if (column->identity && !value.is_null()) {
            return insert ? postgrestError(400, QStringLiteral("428C9"),
                                           QStringLiteral("cannot insert a non-DEFAULT value into column \"%1\"").arg(column->name),
                                           QStringLiteral("Column \"%1\" is an identity column defined as GENERATED ALWAYS.").arg(column->name),
                                           QStringLiteral("Use OVERRIDING SYSTEM VALUE to override."))
                          : postgrestError(400, QStringLiteral("428C9"),
                                           QStringLiteral("column \"%1\" can only be updated to DEFAULT").arg(column->name),
                                           QStringLiteral("Column \"%1\" is an identity column defined as GENERATED ALWAYS.").arg(column->name));
        }
        if (const auto error = BackendSchema::checkValue(*column, value)) {
            return postgrestError(400, error->code, error->message, error->details);
        }
    }
    return std::nullopt;
}

// A null where the table wants a value. A new row is checked whole; a
// changed one in the columns the statement writes, since the rows a test
// stores leave out the columns they hold their defaults in.
std::optional<HttpResponse> nullInNotNull(const BackendSchema::Table& table, const Json& row,
                                          const Json* written = nullptr) {
    for (const auto& column : table.columns) {
        const auto key = s(column.name);
        if (written && !written->contains(key)) {
            continue;
        }
        const auto it = row.find(key);
        if (column.notNull && (it == row.end() || it->is_null())) {
            return postgrestError(400, QStringLiteral("23502"),
                                  QStringLiteral("null value in column \"%1\" of relation \"%2\" violates not-null constraint")
                                      .arg(column.name, table.name));
        }
    }
    return std::nullopt;
}

HttpResponse policyRefusal(const RowPolicies::Session& session, const QString& table, bool usingExpression = false) {
    return privilegeError(session.role() != RowPolicies::Role::anon,
                          QStringLiteral("new row violates row-level security policy%1 for table \"%2\"")
                              .arg(usingExpression ? QStringLiteral(" (USING expression)") : QString(), table));
}

HttpResponse triggerRefusal(const RowPolicies::Session& session, const RowPolicies::Refusal& refusal) {
    if (refusal.code == QLatin1String("42501")) {
        return privilegeError(session.role() != RowPolicies::Role::anon, refusal.message);
    }
    return postgrestError(400, refusal.code, refusal.message);
}

} // namespace

Json FakeBackend::columnDefault(const QString& table, const BackendSchema::Column& column) const {
    const auto expression = column.defaultExpression.trimmed().toLower();
    if (column.identity) {
        long long next = 1;
        for (const auto& row : m_tables.value(table)) {
            const auto it = row.find(s(column.name));
            if (it != row.end() && it->is_number_integer()) {
                next = std::max(next, it->get<long long>() + 1);
            }
        }
        return next;
    }
    if (expression == QLatin1String("gen_random_uuid()")) {
        return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    }
    if (expression == QLatin1String("now()")) {
        return databaseNow();
    }
    return column.constantDefault();
}

Coding::Json FakeBackend::databaseNow() const {
    // PostgreSQL writes a time with time zone with its offset, in UTC here.
    auto text = q(Coding::formatIso8601(m_clock.now(), true).value_or(""));
    if (text.endsWith(u'Z')) {
        text.chop(1);
        text += QStringLiteral("+00:00");
    }
    return s(text);
}

HttpResponse FakeBackend::handleTableWrite(const RecordedRequest& request, const QString& table,
                                           const RowPolicies::Caller& caller, bool wantsCount) {
    auto& rows = m_tables[table];
    const auto query = formItems(request);
    const auto& schema = BackendSchema::shipped();
    const auto* declared = schema.table(table);
    const RowPolicies::Session session(caller, m_tables);
    const bool representation = preferHas(request, QStringLiteral("return=representation"));
    const auto emailOf = [this](const QUuid& id) -> std::optional<QString> {
        const auto found = user(id);
        return found ? std::optional<QString>(found->email) : std::nullopt;
    };
    // Whether the policies of the command let the row through, for a table with rules.
    const auto allows = [&](Command command, const Json& row, bool newRow) {
        return !declared || RowPolicies::allows(schema, table, command, session, row, newRow);
    };
    const auto beforeWrite = [&](const Json* old, Json& row) -> std::optional<HttpResponse> {
        if (!declared) return std::nullopt;
        if (const auto refusal = RowPolicies::beforeWrite(schema, table, session, old, row, emailOf)) {
            return triggerRefusal(session, *refusal);
        }
        return std::nullopt;
    };
    const auto parsedBody = parse(request.body);
    // A write is one statement: a refused row leaves the table as it was and
    // announces nothing.
    const QList<Json> rowsBefore = rows;
    const auto refuse = [&](HttpResponse response) {
        rows = rowsBefore;
        return response;
    };
    struct PendingChange {
        QString type;
        Json record;
        Json old;
    };
    QList<PendingChange> pending;
    QList<Json> written;
    const auto announce = [&] {
        for (const auto& change : pending) {
            if (declared) {
                RowPolicies::afterWrite(schema, table, session, change.type, change.record, change.old, m_tables,
                                        databaseNow());
            }
            publishChange(table, change.type, change.record, change.old);
        }
    };

    if (request.method == "POST") {
        if (!parsedBody || (!parsedBody->is_object() && !parsedBody->is_array())) {
            return postgrestError(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
        }
        QList<Json> incoming;
        if (parsedBody->is_array()) {
            for (const auto& item : *parsedBody) {
                if (!item.is_object()) {
                    return postgrestError(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
                }
                incoming.append(item);
            }
        } else {
            incoming.append(*parsedBody);
        }
        // PostgREST writes the columns `columns` names, a row without one of
        // them writing null there. Without it, the columns are the keys of
        // the first row, and a row with other keys is refused.
        if (hasParam(request, QStringLiteral("columns"))) {
            QStringList columns;
            for (auto column : param(request, QStringLiteral("columns")).split(u',', Qt::SkipEmptyParts)) {
                column = column.trimmed();
                if (column.size() >= 2 && column.startsWith(u'"') && column.endsWith(u'"')) {
                    column = column.mid(1, column.size() - 2);
                }
                columns << column;
            }
            for (auto& item : incoming) {
                Json row = Json::object();
                for (const auto& column : columns) {
                    const auto key = s(column);
                    row[key] = item.contains(key) ? item[key] : Json();
                }
                item = std::move(row);
            }
        } else if (!incoming.isEmpty()) {
            QStringList firstKeys;
            for (const auto& [key, value] : incoming.front().items()) {
                firstKeys << q(key);
            }
            firstKeys.sort();
            for (const auto& item : incoming) {
                QStringList keys;
                for (const auto& [key, value] : item.items()) {
                    keys << q(key);
                }
                keys.sort();
                if (keys != firstKeys) {
                    return postgrestError(400, QStringLiteral("PGRST102"), QStringLiteral("All object keys must match"));
                }
            }
        }
        if (declared) {
            for (const auto& item : incoming) {
                if (auto refusal = badColumns(*declared, item, true)) return *refusal;
            }
        }
        const bool merge = preferHas(request, QStringLiteral("resolution=merge-duplicates"));
        const bool ignore = preferHas(request, QStringLiteral("resolution=ignore-duplicates"));
        auto conflictColumns = param(request, QStringLiteral("on_conflict")).split(u',', Qt::SkipEmptyParts);
        for (auto& column : conflictColumns) {
            column = column.trimmed();
        }
        // The database resolves a conflict only on a key; without a target, on the primary key.
        if (declared && (merge || ignore) && !conflictColumns.isEmpty() && !declared->isKey(conflictColumns)) {
            return postgrestError(400, QStringLiteral("42P10"),
                                  QStringLiteral("there is no unique or exclusion constraint matching the ON CONFLICT specification"));
        }
        const QStringList primaryKey =
            declared && !declared->primaryKey.isEmpty() ? declared->primaryKey : QStringList{QStringLiteral("id")};
        if (conflictColumns.isEmpty()) {
            conflictColumns = primaryKey;
        }
        // Every unique key the server checks: the conflict target first, then
        // the primary key and the table's other unique keys.
        QList<QStringList> uniqueKeys{conflictColumns};
        if (conflictColumns != primaryKey) {
            uniqueKeys.append(primaryKey);
        }
        const auto otherKeys = declared ? declared->uniqueKeys + m_uniqueKeys.value(table) : m_uniqueKeys.value(table);
        for (const auto& key : otherKeys) {
            if (key != conflictColumns && !uniqueKeys.contains(key)) {
                uniqueKeys.append(key);
            }
        }
        for (const auto& sent : incoming) {
            Json item = sent;
            auto sameKey = [&](const Json& row, const Json& candidate, const QStringList& keyColumns) {
                for (const auto& column : keyColumns) {
                    const auto key = s(column);
                    if (!row.contains(key) || !candidate.contains(key) || candidate[key].is_null()) {
                        return false;
                    }
                    // uuid keys match as values, as the database compares them.
                    const bool same = candidate[key].is_string()
                                          ? compareCell(row[key], q(candidate[key].get<std::string>())) == 0
                                          : row[key] == candidate[key];
                    if (!same) {
                        return false;
                    }
                }
                return true;
            };
            // The row as it would be inserted: the database's defaults for the
            // columns it leaves out, then its BEFORE INSERT triggers.
            const Json defaults = m_columnDefaults.value(table, Json::object());
            for (const auto& [key, value] : defaults.items()) {
                if (!item.contains(key) || (item[key].is_null() && !value.is_null())) {
                    item[key] = testDefault(value);
                }
            }
            if (declared) {
                for (const auto& column : declared->columns) {
                    if (!item.contains(s(column.name)) && (!column.defaultExpression.isEmpty() || column.identity)) {
                        item[s(column.name)] = columnDefault(table, column);
                    }
                }
            }
            if (auto refusal = beforeWrite(nullptr, item)) return refuse(*refusal);
            if (!allows(Command::insert, item, true)) return refuse(policyRefusal(session, table));
            if (declared) {
                if (auto refusal = nullInNotNull(*declared, item)) return refuse(*refusal);
            }
            auto existing = std::find_if(rows.begin(), rows.end(), [&](const Json& row) { return sameKey(row, item, conflictColumns); });
            const bool clashesElsewhere = std::any_of(uniqueKeys.begin() + 1, uniqueKeys.end(), [&](const QStringList& key) {
                return std::any_of(rows.begin(), rows.end(), [&](const Json& row) {
                    return (existing == rows.end() || &row != &*existing) && sameKey(row, item, key);
                });
            });
            if (clashesElsewhere) {
                return refuse(postgrestError(409, QStringLiteral("23505"),
                                             QStringLiteral("duplicate key value violates unique constraint \"%1_key\"").arg(table)));
            }
            if (existing != rows.end()) {
                if (ignore) {
                    continue;
                }
                if (!merge) {
                    return refuse(postgrestError(409, QStringLiteral("23505"),
                                                 QStringLiteral("duplicate key value violates unique constraint \"%1_pkey\"").arg(table)));
                }
                // ON CONFLICT DO UPDATE: the stored row must be one the caller
                // may update, and the merged row one it may write.
                if (!allows(Command::update, *existing, false) || !allows(Command::select, *existing, false)) {
                    return refuse(policyRefusal(session, table, true));
                }
                if (declared && RowPolicies::skipsUpdate(schema, table, session, *existing)) {
                    continue;
                }
                const Json old = *existing;
                Json merged = *existing;
                for (const auto& [key, value] : sent.items()) {
                    merged[key] = value;
                }
                if (auto refusal = beforeWrite(&old, merged)) return refuse(*refusal);
                if (!allows(Command::update, merged, true) || (representation && !allows(Command::select, merged, false))) {
                    return refuse(policyRefusal(session, table));
                }
                if (declared) {
                    if (auto refusal = nullInNotNull(*declared, merged, &sent)) return refuse(*refusal);
                }
                *existing = merged;
                written.append(merged);
                pending.append({QStringLiteral("UPDATE"), merged, old});
            } else {
                // Returning the row reads it: the caller must be one who may.
                if (representation && !allows(Command::select, item, false)) {
                    return refuse(policyRefusal(session, table));
                }
                rows.append(item);
                written.append(item);
                pending.append({QStringLiteral("INSERT"), item, Json::object()});
            }
        }
        announce();
        return writtenRows(request, written, 201, wantsCount ? std::optional<qint64>(written.size()) : std::nullopt);
    }

    const auto filters = rowFilters(query);
    // The rows a statement reaches: those its filters match among the rows
    // the caller may see and the command's policies let it touch.
    const auto reaches = [&](Command command, const Json& row) {
        return matchesFilters(row, filters) && allows(Command::select, row, false) && allows(command, row, false);
    };
    if (request.method == "PATCH") {
        if (!parsedBody || !parsedBody->is_object()) {
            return postgrestError(400, QStringLiteral("PGRST102"), QStringLiteral("Empty or invalid json"));
        }
        if (declared) {
            if (auto refusal = badColumns(*declared, *parsedBody, false)) return *refusal;
        }
        for (auto& row : rows) {
            if (!reaches(Command::update, row)) {
                continue;
            }
            if (declared && RowPolicies::skipsUpdate(schema, table, session, row)) {
                continue;
            }
            const Json old = row;
            Json changed = row;
            for (const auto& [key, value] : parsedBody->items()) {
                changed[key] = value;
            }
            if (auto refusal = beforeWrite(&old, changed)) return refuse(*refusal);
            if (!allows(Command::update, changed, true) || !allows(Command::select, changed, false)) {
                return refuse(policyRefusal(session, table));
            }
            if (declared) {
                if (auto refusal = nullInNotNull(*declared, changed, &*parsedBody)) return refuse(*refusal);
            }
            row = changed;
            written.append(row);
            pending.append({QStringLiteral("UPDATE"), row, old});
        }
        announce();
        return writtenRows(request, written, 200, wantsCount ? std::optional<qint64>(written.size()) : std::nullopt);
    }
    // DELETE
    for (auto it = rows.begin(); it != rows.end();) {
        if (reaches(Command::remove, *it)) {
            written.append(*it);
            pending.append({QStringLiteral("DELETE"), Json::object(), *it});
            it = rows.erase(it);
        } else {
            ++it;
        }
    }
    announce();
    return writtenRows(request, written, 200, wantsCount ? std::optional<qint64>(written.size()) : std::nullopt);
}

} // namespace Testing
