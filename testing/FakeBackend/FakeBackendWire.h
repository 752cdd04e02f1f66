// The wire helpers the fake back end's services share: JSON bodies, queries
// read as the back end's servers read them, each service's error bodies, and
// PostgREST's filters. Only the fake back end's own sources include this.
#pragma once

#include "platform/Coding/Json.h"
#include "testing/LoopbackHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace Testing::FakeBackendWire {

using Json = Coding::Json;
using QueryItems = QList<QPair<QString, QString>>;

std::string s(const QString& text);
QString q(const std::string& text);
// A compact JSON text with slashes unescaped, as the back end writes it.
QByteArray bytes(const Json& json);
// The JSON of a body, or nothing when the body is empty or not JSON.
std::optional<Json> parse(const QByteArray& body);
// A string member of an object, or an empty text.
QString text(const Json& object, const char* key);

// The query of a request read as the back end's servers read it: form
// encoding, where "+" is a space and only "%2B" is a plus.
QueryItems formItems(const RecordedRequest& request);
// The first value of a query parameter, form-decoded.
QString param(const RecordedRequest& request, const QString& key);
bool hasParam(const RecordedRequest& request, const QString& key);
// Whether the request's Prefer headers name the item.
bool preferHas(const RecordedRequest& request, const QString& item);

HttpResponse json(const Json& body, int status = 200);
HttpResponse authError(int status, const QString& code, const QString& message);
HttpResponse postgrestError(int status, const QString& code, const QString& message, const QString& details = {},
                            const QString& hint = {});
HttpResponse storageError(int status, const QString& statusCode, const QString& error, const QString& message);

// A refusal for want of a privilege or a policy's consent ("42501"): 403
// for a signed-in caller, 401 with "WWW-Authenticate: Bearer" for the
// anonymous role, as PostgREST answers it.
HttpResponse privilegeError(bool authenticated, const QString& message);
// The answer to a write: its rows as the request's Prefer (return=…) and
// Accept (one object) headers and its select ask for them.
HttpResponse writtenRows(const RecordedRequest& request, const QList<Json>& rows, int status,
                         std::optional<qint64> total);
// The refusal PostgREST gives a query it cannot read: a filter without an
// operator or with an unknown one, a malformed logical filter or order
// ("PGRST100"), a negative limit (416 "PGRST103"); and the database's
// refusal of a negative offset ("2201X").
std::optional<HttpResponse> malformedQuery(const QueryItems& query);

// An instant in seconds as ISO 8601 text.
QString timeText(qint64 seconds);

// The text form of a cell as PostgREST compares it against a filter operand.
QString cellText(const Json& value);
// A cell against an operand: uuids as values, numbers as numbers, the rest
// as text; below zero when the cell sorts first.
int compareCell(const Json& value, const QString& operand);
// One filter parameter of a table request, taken apart once per request so
// that a read compares each row without decoding the query again. The common
// comparisons (a number against a number, a text's equality) are answered
// here; every other one goes through matchesOperator as it is written.
struct RowFilter {
    enum class Test { never, allOf, anyOf, other, eq, neq, gt, gte, lt, lte };
    Test test = Test::other;
    bool negate = false;
    QString column;
    std::string key;
    QString op;
    QString operand;
    std::optional<double> number;
    std::string text;
};

// A query's filter parameters (reserved parameters skipped), taken apart.
std::vector<RowFilter> rowFilters(const QueryItems& query);
// The columns a query's filters name, those inside and=(...), or=(...) and
// the trees nested in them included, without a JSON path ("data->>kind"
// names "data").
QStringList filterColumns(const QueryItems& query);
// Whether a row passes every one of a query's filters.
bool matchesFilters(const Json& row, const std::vector<RowFilter>& filters);
// Whether a row passes every filter parameter of a query (column=op.value,
// and=(...), or=(...), their negations "not.and" and "not.or", and the trees
// nested in their lists); select, order, limit and the other reserved parameters are
// skipped.
bool matchesFilters(const Json& row, const QueryItems& query);
// The columns of the table a select list names, without their labels, casts
// and JSON paths ("name:data->>kind::text" names "data"); embedded tables
// and "*" name none.
QStringList selectColumns(const QString& select);
// The columns an order list sorts by ("created_at.desc.nullslast,id").
QStringList orderColumns(const QString& order);
// The row with only the selected columns ("*" or nothing keeps it whole).
Json project(const Json& row, const QString& select);
// Matches a realtime filter "column=eq.value" against a record.
bool realtimeFilterMatches(const QString& filter, const Json& record);

} // namespace Testing::FakeBackendWire
