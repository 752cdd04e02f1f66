/*
 * Collects a table query or database function call step by step and sends it as one HTTP request.
 * The builder methods only change the method, body, query items and Prefer parts held in the
 * query, and return the query itself for chaining. request() turns that state into headers and an
 * address without changing it, and execute() adds the bearer, sends it and reads the answer.
 * Choose the write before calling select(), because select() on a query still set to GET or HEAD
 * sets the method.
 */
#include "platform/Backend/Postgrest.h"

#include "platform/Backend/JsonText.h"

#include <algorithm>
#include <iterator>

namespace Backend {

namespace {

QString countText(CountOption count) {
    switch (count) {
    case CountOption::exact: return QStringLiteral("count=exact");
    case CountOption::planned: return QStringLiteral("count=planned");
    case CountOption::estimated: return QStringLiteral("count=estimated");
    }
    return {};
}

QString returningText(Returning returning) {
    return returning == Returning::representation ? QStringLiteral("return=representation")
                                                  : QStringLiteral("return=minimal");
}

// PostgREST reads "a,b" as two values, so quote what could be read as syntax.
QString listValue(const QString& value) {
    static const QString special = QStringLiteral(",()\"\\ :");
    // An empty value needs quotes too, or it would vanish between the commas.
    bool needsQuotes = value.isEmpty();
    for (const QChar c : value) {
        if (special.contains(c) || c.isSpace()) {
            needsQuotes = true;
            break;
        }
    }
    if (!needsQuotes) {
        return value;
    }
    QString escaped = value;
    // Backslashes are doubled first; the other way round, the ones added before quotes would be
    // doubled as well. The value a"b becomes "a\"b".
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

// The columns of a bulk write: every key of every row, in the order they first
// appear, quoted. PostgREST reads an array by the keys of its first row and
// refuses rows with other keys (PGRST102) unless `columns` names them all;
// with it, a row without a listed key writes null (or the column's default).
std::optional<QString> bulkColumns(const Coding::Json& values) {
    // A single object has no other rows to differ from, so it needs no list.
    if (!values.is_array()) {
        return std::nullopt;
    }
    QStringList columns;
    for (const auto& row : values) {
        if (!row.is_object()) {
            continue;
        }
        for (const auto& [key, value] : row.items()) {
            const auto quoted = u'"' + Json::toQt(key) + u'"';
            if (!columns.contains(quoted)) {
                columns << quoted;
            }
        }
    }
    // An empty array, or rows without keys, sends no "columns" item at all instead of an empty
    // one.
    if (columns.isEmpty()) {
        return std::nullopt;
    }
    return columns.join(u',');
}

QString cleanSelect(const QString& columns) {
    QString out;
    bool quoted = false;
    for (const QChar c : columns) {
        // Spaces go only outside quotes, so a column list may be spread over lines: id, "full
        // name" becomes id,"full name".
        if (c == u'"') {
            quoted = !quoted;
        }
        if (c.isSpace() && !quoted) {
            continue;
        }
        out.append(c);
    }
    return out;
}

std::optional<qint64> countFrom(const QByteArray& contentRange) {
    const auto slash = contentRange.lastIndexOf('/');
    if (slash < 0) {
        return std::nullopt;
    }
    bool ok = false;
    const auto total = contentRange.mid(slash + 1).toLongLong(&ok);
    return ok ? std::optional<qint64>(total) : std::nullopt;
}

} // namespace

BackendError postgrestError(const HttpReply& reply) {
    BackendError error;
    error.kind = BackendError::Kind::postgrest;
    error.httpStatus = reply.status;
    const auto parsed = Json::parse(reply.body);
    if (parsed && parsed->is_object()) {
        error.code = Json::text(*parsed, "code").value_or(QString());
        error.message = Json::text(*parsed, "message").value_or(QString());
        error.details = Json::text(*parsed, "details").value_or(QString());
        error.hint = Json::text(*parsed, "hint").value_or(QString());
    }
    // Reached when the body is empty, as after a HEAD request, or is not an object with a
    // "message" text.
    if (error.message.isEmpty()) {
        error.message = QStringLiteral("The database refused the request (status %1).").arg(reply.status);
    }
    return error;
}

PostgrestQuery::PostgrestQuery(std::shared_ptr<const PostgrestContext> context, QString table, bool rpc)
    : m_context(std::move(context)), m_table(std::move(table)), m_rpc(rpc) {}

PostgrestQuery& PostgrestQuery::select(const QString& columns, std::optional<CountOption> count, bool head) {
    // After a write, select() only names the columns the write answers with.
    if (!m_rpc && (m_method == "GET" || m_method == "HEAD")) {
        m_method = head ? "HEAD" : "GET";
    }
    m_query.append({QStringLiteral("select"), cleanSelect(columns)});
    if (count) {
        // Preferences are gathered here and joined into one header by request().
        m_prefer << countText(*count);
    }
    return *this;
}

PostgrestQuery& PostgrestQuery::insert(const Coding::Json& values, Returning returning, std::optional<CountOption> count) {
    m_method = "POST";
    m_body = values;
    // A database function answers with its result; there is no row to return.
    if (!m_rpc) {
        m_prefer << returningText(returning);
    }
    if (count) {
        m_prefer << countText(*count);
    }
    // A function's body holds its arguments, not rows, so no column list is made for it.
    if (const auto columns = m_rpc ? std::nullopt : bulkColumns(values)) {
        m_query.append({QStringLiteral("columns"), *columns});
    }
    return *this;
}

PostgrestQuery& PostgrestQuery::upsert(const Coding::Json& values, const QString& onConflict, bool ignoreDuplicates,
                                       Returning returning, std::optional<CountOption> count) {
    m_method = "POST";
    m_body = values;
    // Decides what happens to a row that already exists: ignoring leaves it as it is, merging
    // writes the given columns over it.
    m_prefer << (ignoreDuplicates ? QStringLiteral("resolution=ignore-duplicates")
                                  : QStringLiteral("resolution=merge-duplicates"));
    m_prefer << returningText(returning);
    if (count) {
        m_prefer << countText(*count);
    }
    // Without named columns PostgREST finds duplicates by the primary key.
    if (!onConflict.isEmpty()) {
        m_query.append({QStringLiteral("on_conflict"), cleanSelect(onConflict)});
    }
    if (const auto columns = bulkColumns(values)) {
        m_query.append({QStringLiteral("columns"), *columns});
    }
    return *this;
}

PostgrestQuery& PostgrestQuery::update(const Coding::Json& values, Returning returning, std::optional<CountOption> count) {
    m_method = "PATCH";
    m_body = values;
    m_prefer << returningText(returning);
    if (count) {
        m_prefer << countText(*count);
    }
    return *this;
}

PostgrestQuery& PostgrestQuery::remove(Returning returning, std::optional<CountOption> count) {
    m_method = "DELETE";
    m_prefer << returningText(returning);
    if (count) {
        m_prefer << countText(*count);
    }
    return *this;
}

PostgrestQuery& PostgrestQuery::filter(const QString& column, const QString& op, const QString& value) {
    // Always appended, never replaced, so two filters on one column both apply: gte 18 and lt 65
    // on age send age=gte.18&age=lt.65. The value goes in unquoted; escaping for the address
    // happens in request().
    m_query.append({column, op + u'.' + value});
    return *this;
}

PostgrestQuery& PostgrestQuery::orFilter(const QString& filters) {
    // The filters are taken as written, for example "age.lt.18,age.gt.65", so the caller quotes
    // any value that holds a comma or parenthesis.
    m_query.append({QStringLiteral("or"), u'(' + filters + u')'});
    return *this;
}

PostgrestQuery& PostgrestQuery::is(const QString& column, const QString& value) {
    return filter(column, QStringLiteral("is"), value);
}

PostgrestQuery& PostgrestQuery::in(const QString& column, const QStringList& values) {
    QStringList quoted;
    for (const auto& value : values) {
        quoted << listValue(value);
    }
    // The values 1 and a,b give in.(1,"a,b"), which the server reads as two values, not three.
    return filter(column, QStringLiteral("in"), u'(' + quoted.join(u',') + u')');
}

PostgrestQuery& PostgrestQuery::notFilter(const QString& column, const QString& op, const QString& value) {
    // The negation is a prefix of the operator: "eq" with 5 is sent as not.eq.5.
    return filter(column, QStringLiteral("not.") + op, value);
}

PostgrestQuery& PostgrestQuery::order(const QString& column, bool ascending, std::optional<bool> nullsFirst) {
    QString value = column + (ascending ? QStringLiteral(".asc") : QStringLiteral(".desc"));
    // With no choice given, the server's own placing of nulls applies.
    if (nullsFirst) {
        value += *nullsFirst ? QStringLiteral(".nullsfirst") : QStringLiteral(".nullslast");
    }
    // Later calls extend the one "order" item, so the first column called stays the main sort key:
    // name.asc, then age.desc, gives name.asc,age.desc.
    for (auto& item : m_query) {
        if (item.first == QStringLiteral("order")) {
            item.second += u',' + value;
            return *this;
        }
    }
    m_query.append({QStringLiteral("order"), value});
    return *this;
}

// Paging items are set, not added: a later limit() or range() replaces what
// an earlier one asked for, as supabase-js does, so a query never sends two
// "limit" items for the server to choose between.
void PostgrestQuery::setQueryItem(const QString& name, const QString& value) {
    const auto same = [&](const QPair<QString, QString>& item) { return item.first == name; };
    const auto first = std::find_if(m_query.begin(), m_query.end(), same);
    if (first == m_query.end()) {
        m_query.append({name, value});
        return;
    }
    // The first match keeps its place with the new value, and any further item of that name is
    // erased.
    first->second = value;
    m_query.erase(std::remove_if(std::next(first), m_query.end(), same), m_query.end());
}

PostgrestQuery& PostgrestQuery::limit(int count) {
    setQueryItem(QStringLiteral("limit"), QString::number(count));
    return *this;
}

PostgrestQuery& PostgrestQuery::range(int from, int to) {
    setQueryItem(QStringLiteral("offset"), QString::number(from));
    // Both ends are included, so range(10, 19) sends offset 10 and limit 10. It replaces an
    // earlier limit(), and a later limit() keeps this offset.
    setQueryItem(QStringLiteral("limit"), QString::number(to - from + 1));
    return *this;
}

PostgrestQuery& PostgrestQuery::single() {
    // Makes request() ask for one object instead of an array; PostgREST then answers with an error
    // unless exactly one row matches.
    m_single = true;
    return *this;
}

HttpRequest PostgrestQuery::request() const {
    HttpRequest request;
    request.method = m_method;
    const auto path = m_rpc ? QStringLiteral("/rest/v1/rpc/") + encodePathSegment(m_table)
                            : QStringLiteral("/rest/v1/") + encodePathSegment(m_table);
    request.url = m_context->http->endpoint(path, encodeQuery(m_query));
    if (m_context->schema) {
        // PostgREST takes the schema from Accept-Profile for GET and HEAD and from Content-Profile
        // for other methods, so the header must follow the final method.
        const bool reads = m_method == "GET" || m_method == "HEAD";
        request.setHeader(reads ? "Accept-Profile" : "Content-Profile", m_context->schema->toUtf8());
    }
    // An insert that returns nothing but asks for an exact count sends
    // "return=minimal,count=exact".
    if (!m_prefer.isEmpty()) {
        request.setHeader("Prefer", m_prefer.join(u',').toUtf8());
    }
    request.setHeader("Accept", m_single ? "application/vnd.pgrst.object+json" : "application/json");
    if (m_body) {
        request.setHeader("Content-Type", "application/json");
        request.body = Json::toBytes(*m_body);
    }
    return request;
}

QCoro::Task<Result<PostgrestResponse>> PostgrestQuery::execute(Concurrency::CancellationToken token) const {
    auto context = m_context;
    // Built before the first co_await, with the context copied above, so the query may be a
    // temporary that ends while the call is waiting.
    auto request = this->request();
    auto bearer = co_await context->bearer();
    if (!bearer) {
        co_return tl::unexpected(bearer.error());
    }
    // The bearer is fetched for each execution, so a query run again does not reuse an earlier
    // token.
    request.setHeader("Authorization", "Bearer " + bearer->toUtf8());
    auto reply = co_await context->http->send(std::move(request), token);
    if (!reply) {
        co_return tl::unexpected(reply.error());
    }
    if (!reply->isSuccess()) {
        co_return tl::unexpected(postgrestError(*reply));
    }
    PostgrestResponse response;
    response.status = reply->status;
    response.body = reply->body;
    // An empty body parses as null, so a minimal write or a HEAD request succeeds with null data.
    // A 2xx answer with bad JSON is a decoding error.
    auto data = Json::parse(reply->body);
    if (!data) {
        co_return tl::unexpected(data.error());
    }
    response.data = std::move(*data);
    // The count comes from a header, not the body, so it is available for HEAD requests too.
    response.count = countFrom(reply->header("Content-Range"));
    co_return response;
}

} // namespace Backend
