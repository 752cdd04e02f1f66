// The fake back end's table interface: PostgREST reads and writes of the
// tables, and the remote procedures.
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/FakeBackend/FakeBackendWire.h"


#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace Testing {

using namespace FakeBackendWire;

namespace {

// The filters and order of a read, without its paging.
QString readShape(const QueryItems& query) {
    QString shape;
    for (const auto& [key, value] : query) {
        if (key != QStringLiteral("offset") && key != QStringLiteral("limit")) {
            shape += key + u'\0' + value + u'\0';
        }
    }
    return shape;
}

// The rows a "Range: first-last" header (items, "last" optional) asks for.
struct RangeHeader {
    qint64 first = 0;
    std::optional<qint64> last;
};

// Nothing when the header is missing or not a range of items, which the
// server ignores as well.
std::optional<RangeHeader> rangeHeader(const RecordedRequest& request) {
    const auto text = QString::fromLatin1(request.header("Range")).trimmed();
    const auto dash = text.indexOf(u'-');
    if (text.isEmpty() || dash <= 0) {
        return std::nullopt;
    }
    bool ok = false;
    RangeHeader range;
    range.first = text.left(dash).toLongLong(&ok);
    if (!ok || range.first < 0) {
        return std::nullopt;
    }
    const auto rest = text.mid(dash + 1);
    if (!rest.isEmpty()) {
        const qint64 last = rest.toLongLong(&ok);
        if (!ok || last < 0) {
            return std::nullopt;
        }
        range.last = last;
    }
    return range;
}

// A filter's value that its column's type does not take: the database's
// refusal (22P02, or 22007 for a time), which PostgREST answers with 400.
// Only the comparisons that cast their value to the column's type are held
// to it (eq, neq, gt, gte, lt, lte and in, negated or not).
std::optional<HttpResponse> badFilterValue(const BackendSchema::Table& table, const QueryItems& query) {
    using Type = BackendSchema::Type;
    static const QSet<QString> casting{QStringLiteral("eq"), QStringLiteral("neq"), QStringLiteral("gt"),
                                       QStringLiteral("gte"), QStringLiteral("lt"), QStringLiteral("lte"),
                                       QStringLiteral("in")};
    for (const auto& filter : rowFilters(query)) {
        if (filter.column.isEmpty()) {
            continue;
        }
        const auto* column = table.column(filter.column);
        if (!column || (column->type != Type::uuid && column->type != Type::boolean && column->type != Type::integer &&
                        column->type != Type::bigint && column->type != Type::timestamptz)) {
            continue;
        }
        const auto base = filter.negate ? filter.op.mid(4) : filter.op;
        if (!casting.contains(base)) {
            continue;
        }
        QStringList values{filter.operand};
        if (base == QLatin1String("in")) {
            auto list = filter.operand;
            if (list.startsWith(u'(') && list.endsWith(u')')) {
                list = list.mid(1, list.size() - 2);
            }
            values = list.split(u',', Qt::SkipEmptyParts);
            for (auto& value : values) {
                value = value.trimmed();
                if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) {
                    value = value.mid(1, value.size() - 2);
                }
            }
        }
        for (const auto& value : values) {
            if (const auto error = BackendSchema::checkValue(*column, Json(value.toStdString()))) {
                return postgrestError(400, error->code, error->message, error->details);
            }
        }
    }
    return std::nullopt;
}

} // namespace

void FakeBackend::createTable(const QString& table, QList<Coding::Json> rows) {
    m_readCache.reset();
    m_tables.insert(table, std::move(rows));
}

QList<Coding::Json> FakeBackend::rows(const QString& table) const {
    return m_tables.value(table);
}

void FakeBackend::failTable(const QString& table, int status, const QString& code, const QString& message) {
    m_failures.insert(table, {status, code, message});
}

void FakeBackend::setColumns(const QString& table, const QStringList& columns) {
    m_columns.insert(table, QSet<QString>(columns.begin(), columns.end()));
}

std::optional<QString> FakeBackend::unknownFilterColumn(const QString& table, const QStringList& columns) const {
    const auto declared = m_columns.constFind(table);
    const auto found = m_tables.constFind(table);
    if (found == m_tables.constEnd()) {
        return std::nullopt;
    }
    const auto& rows = *found;
    // A table of the schema has the schema's columns.
    if (const auto* schemaTable = BackendSchema::shipped().table(table); schemaTable && schemaTable->namesEveryColumn) {
        for (const auto& column : columns) {
            if (!schemaTable->column(column)) {
                return column;
            }
        }
        return std::nullopt;
    }
    for (const auto& column : columns) {
        if (declared != m_columns.constEnd()) {
            if (!declared->contains(column)) {
                return column;
            }
            continue;
        }
        const auto key = s(column);
        const bool known = std::any_of(rows.begin(), rows.end(), [&](const Json& row) { return row.contains(key); }) ||
                           m_columnDefaults.value(table, Json::object()).contains(key) ||
                           std::any_of(m_uniqueKeys.value(table).begin(), m_uniqueKeys.value(table).end(),
                                       [&](const QStringList& unique) { return unique.contains(column); });
        if (!known && !rows.isEmpty()) {
            return column;
        }
    }
    return std::nullopt;
}

void FakeBackend::setColumnDefaults(const QString& table, const Coding::Json& defaults) {
    m_columnDefaults.insert(table, defaults);
}

void FakeBackend::addUniqueKey(const QString& table, const QStringList& columns) {
    m_uniqueKeys[table].append(columns);
}

void FakeBackend::clearFailure(const QString& table) {
    m_failures.remove(table);
}

void FakeBackend::setRpc(const QString& function, RpcHandler handler) {
    m_rpcs.insert(function, std::move(handler));
}

HttpResponse FakeBackend::handleRest(const RecordedRequest& request, const QString& path) {
    bool expired = false;
    const auto caller = callerOf(request, expired);
    if (!caller) {
        return postgrestError(401, QStringLiteral("PGRST301"), expired ? QStringLiteral("JWT expired") : QStringLiteral("JWT invalid"));
    }
    if (path.startsWith(QStringLiteral("rpc/"))) {
        const auto name = path.mid(4);
        const auto it = m_rpcs.constFind(name);
        if (it == m_rpcs.constEnd()) {
            return postgrestError(404, QStringLiteral("PGRST202"),
                                  QStringLiteral("Could not find the function public.%1 in the schema cache").arg(name));
        }
        return (*it)(parse(request.body).value_or(Json::object()));
    }
    const auto table = path;
    if (const auto failure = m_failures.constFind(table); failure != m_failures.constEnd()) {
        return postgrestError(failure->status, failure->code, failure->message);
    }
    if (!m_tables.contains(table)) {
        return postgrestError(404, QStringLiteral("PGRST205"),
                              QStringLiteral("Could not find the table 'public.%1' in the schema cache").arg(table));
    }
    auto& rows = m_tables[table];
    const auto query = formItems(request);
    const auto select = param(request, QStringLiteral("select"));
    if (auto refusal = malformedQuery(query)) {
        return *refusal;
    }
    const auto& schema = BackendSchema::shipped();
    const auto* declared = schema.table(table);
    if (declared) {
        const auto command = request.method == "POST"    ? BackendSchema::Command::insert
                             : request.method == "PATCH" ? BackendSchema::Command::update
                             : request.method == "DELETE" ? BackendSchema::Command::remove
                                                          : BackendSchema::Command::select;
        if (!RowPolicies::granted(*declared, caller->role, command)) {
            return privilegeError(caller->role != RowPolicies::Role::anon,
                                  QStringLiteral("permission denied for table %1").arg(table));
        }
    }
    // PostgreSQL refuses a condition on a column the table does not have, and
    // a read or a sort of one. Reads and sorts are checked only against the
    // columns setColumns() names: a test's rows leave out the columns they
    // hold null in, so their keys cannot tell which columns a read may name.
    if (request.method != "POST") {
        QStringList named = filterColumns(query);
        if (m_columns.contains(table) || declared) {
            named << selectColumns(select) << orderColumns(param(request, QStringLiteral("order")));
        }
        if (const auto unknown = unknownFilterColumn(table, named)) {
            return postgrestError(400, QStringLiteral("42703"), QStringLiteral("column %1.%2 does not exist").arg(table, *unknown));
        }
        if (declared) {
            if (auto refusal = badFilterValue(*declared, query)) return *refusal;
        }
    }
    const bool single = request.header("Accept").contains("vnd.pgrst.object+json");
    const bool reads = request.method == "GET" || request.method == "HEAD";
    if (!reads) {
        m_readCache.reset();
    }
    // Reads always carry their range ("0-3/*" uncounted, "*/0" when empty);
    // a counted read that is only part of the total answers 206.
    auto answerRead = [&](QList<Json> result, qint64 offset, std::optional<qint64> total) {
        if (single && result.size() != 1) {
            return postgrestError(406, QStringLiteral("PGRST116"),
                                  QStringLiteral("JSON object requested, multiple (or no) rows returned"),
                                  QStringLiteral("The result contains %1 rows").arg(result.size()));
        }
        const bool partial = total && !single && result.size() < *total;
        HttpResponse response;
        if (single) {
            response = json(project(result.front(), select), 200);
        } else if (request.method == "HEAD") {
            // The body is left out anyway; a count over a large table builds none.
            response = json(Json::array(), partial ? 206 : 200);
        } else {
            Json array = Json::array();
            for (const auto& row : result) {
                array.push_back(project(row, select));
            }
            response = json(array, partial ? 206 : 200);
        }
        const auto totalText = total ? QString::number(*total) : QStringLiteral("*");
        const auto range = result.isEmpty() ? QStringLiteral("*/%1").arg(totalText)
                                            : QStringLiteral("%1-%2/%3").arg(offset).arg(offset + result.size() - 1).arg(totalText);
        return response.withHeader("Content-Range", range.toUtf8());
    };

    // The fake's planned and estimated counts are exact.
    const bool wantsCount = preferHas(request, QStringLiteral("count=exact")) ||
                            preferHas(request, QStringLiteral("count=planned")) ||
                            preferHas(request, QStringLiteral("count=estimated"));

    if (request.method == "GET" || request.method == "HEAD") {
        // The filters and sort terms are read once, and the rows are matched
        // and ordered by reference: only the rows of the answer are copied.
        // What a caller may read is part of the query: each caller's reads are their own.
        const QString shape = readShape(query) + QString::number(static_cast<int>(caller->role)) + caller->userId.toString();
        const bool cached = m_readCache && m_readCache->table == table && m_readCache->shape == shape &&
                            m_readCache->rows == rows.constData() && m_readCache->rowCount == rows.size();
        QList<const Json*> result;
        if (cached) {
            result = m_readCache->matches;
        } else {
            const auto filters = rowFilters(query);
            const RowPolicies::Session session(*caller, m_tables);
            for (const auto& row : std::as_const(rows)) {
                if (matchesFilters(row, filters) &&
                    (!declared || RowPolicies::allows(schema, table, BackendSchema::Command::select, session, row, false))) {
                    result.append(&row);
                }
            }
        }
        const auto order = param(request, QStringLiteral("order"));
        if (!cached && !order.isEmpty()) {
            struct SortTerm {
                std::string column;
                bool descending = false;
                bool nullsLast = false;
            };
            std::vector<SortTerm> terms;
            for (const auto& term : order.split(u',')) {
                const auto parts = term.split(u'.');
                const bool descending = parts.contains(QStringLiteral("desc"));
                // PostgreSQL puts nulls last ascending and first descending
                // unless the term says otherwise.
                const bool nullsLast = parts.contains(QStringLiteral("nullslast")) ||
                                       (!descending && !parts.contains(QStringLiteral("nullsfirst")));
                terms.push_back({s(parts.value(0)), descending, nullsLast});
            }
            // Each row's cell of each term (null when missing or null), looked up once.
            const std::size_t width = terms.size();
            std::vector<const Json*> cells(static_cast<std::size_t>(result.size()) * width, nullptr);
            for (qsizetype index = 0; index < result.size(); ++index) {
                for (std::size_t t = 0; t < width; ++t) {
                    const auto it = result[index]->find(terms[t].column);
                    if (it != result[index]->end() && !it->is_null()) {
                        cells[static_cast<std::size_t>(index) * width + t] = &*it;
                    }
                }
            }
            std::vector<std::size_t> sorted(static_cast<std::size_t>(result.size()));
            std::iota(sorted.begin(), sorted.end(), std::size_t{0});
            const auto before = [&](std::size_t a, std::size_t b) {
                for (std::size_t t = 0; t < width; ++t) {
                    const Json* left = cells[a * width + t];
                    const Json* right = cells[b * width + t];
                    if ((left == nullptr) != (right == nullptr)) {
                        return (left == nullptr) != terms[t].nullsLast;
                    }
                    if (left == nullptr) {
                        continue;
                    }
                    int compare = 0;
                    if (left->is_number() && right->is_number()) {
                        const double l = left->get<double>();
                        const double r = right->get<double>();
                        compare = l < r ? -1 : (l > r ? 1 : 0);
                    } else {
                        compare = QString::compare(cellText(*left), cellText(*right));
                    }
                    if (compare != 0) {
                        return terms[t].descending ? compare > 0 : compare < 0;
                    }
                }
                return false;
            };
            // Rows kept in the order asked for (as a table filled in key
            // order is) need no sort; a stable sort would leave them as they are.
            if (!std::is_sorted(sorted.begin(), sorted.end(), before)) {
                std::stable_sort(sorted.begin(), sorted.end(), before);
                QList<const Json*> ordered;
                ordered.reserve(result.size());
                for (const std::size_t index : sorted) {
                    ordered.append(result[static_cast<qsizetype>(index)]);
                }
                result = std::move(ordered);
            }
        }
        if (!cached) {
            m_readCache = std::make_unique<ReadCache>(ReadCache{table, shape, rows.constData(), rows.size(), result});
        }
        const qint64 total = result.size();
        // The rows the query's offset and limit ask for, narrowed to those of
        // a Range header: the server answers their intersection. HEAD takes
        // no Range header, only the query's paging.
        // An offset or a limit that is not a number is ignored, as PostgREST reads them.
        qint64 offset = std::max<qint64>(0, param(request, QStringLiteral("offset")).toLongLong());
        const auto limitText = param(request, QStringLiteral("limit"));
        std::optional<qint64> last;
        bool limitIsNumber = false;
        const qint64 limit = limitText.toLongLong(&limitIsNumber);
        if (limitIsNumber) {
            last = offset + limit - 1;
        }
        const auto notSatisfiable = [](const QString& details) {
            return postgrestError(416, QStringLiteral("PGRST103"), QStringLiteral("Requested range not satisfiable"), details);
        };
        if (const auto range = request.method == "HEAD" ? std::nullopt : rangeHeader(request)) {
            if (range->last && *range->last < range->first) {
                return notSatisfiable(QStringLiteral(
                    "The lower boundary must be lower than or equal to the upper boundary in the Range header."));
            }
            const qint64 first = std::max(offset, range->first);
            std::optional<qint64> end = last;
            if (range->last) {
                end = end ? std::min(*end, *range->last) : *range->last;
            }
            // A header that shares no row with the query's paging asks for nothing there is.
            if (end && *end < first && limitText != QStringLiteral("0")) {
                return notSatisfiable({});
            }
            offset = first;
            last = end;
        }
        // A counted read that starts past the last row asks for rows that are not there.
        if (wantsCount && offset > total) {
            return notSatisfiable(
                QStringLiteral("An offset of %1 was requested, but there are only %2 rows.").arg(offset).arg(total));
        }
        QList<Json> page;
        if (!last || *last >= offset) {
            for (const Json* row : result.mid(offset, last ? *last - offset + 1 : -1)) {
                page.append(*row);
            }
        }
        return answerRead(std::move(page), offset, wantsCount ? std::optional<qint64>(total) : std::nullopt);
    }

    if (request.method == "POST" || request.method == "PATCH" || request.method == "DELETE") {
        return handleTableWrite(request, table, *caller, wantsCount);
    }
    return postgrestError(405, QStringLiteral("PGRST117"), QStringLiteral("Unsupported HTTP method"));
}

} // namespace Testing
