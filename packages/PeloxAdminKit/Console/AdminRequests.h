// The plain rules behind the admin console's requests and figures: the
// health figure from the error count, the query builder's read-only select
// (checked names, whitelisted operators, values left to the client's filter
// encoding), the rows it shows, the API test's address and the text of its
// answer, and the log lines read from the back end's log table.
#pragma once

#include "PeloxAdminKit/Console/AdminRecords.h"

#include "platform/Coding/Json.h"

#include <QStringList>
#include <QUrl>

#include <tl/expected.hpp>

namespace PeloxAdminKit {

// 100 with at most 5 errors in the last 24 hours, 95 with 6 to 10, 85 with more.
int systemHealth(qint64 errorCount);

// One read-only select of the database section's query builder.
struct TableQuery {
    QString table;
    // Empty selects every column.
    QStringList columns;
    // An empty filter column means no filter.
    QString filterColumn;
    QString filterOperator = QStringLiteral("eq");
    QString filterValue;
    int limit = 100;
};

// The operators the builder offers, in menu order.
QStringList tableQueryOperators();
// Whether the text is a plain column or table name (letters, digits, "_").
bool isPlainName(const QString& name);
// Why the query cannot run, or nothing: an unknown table, a name that is not
// plain, an unknown operator, an "is" value other than null/true/false, or a
// limit outside 1 to 1000.
std::optional<QString> tableQueryProblem(const TableQuery& query, const QStringList& tables);
// The columns list split at commas, trimmed, blanks dropped.
QStringList parseColumnList(const QString& text);

struct QueryRows {
    QStringList columns;
    std::vector<QStringList> rows;
};
// Rows of a PostgREST answer as texts: the asked columns, or the keys of the
// first row when all were asked; strings as they are, null as "NULL", other
// values as compact JSON.
QueryRows tabulateRows(const Coding::Json& array, const QStringList& askedColumns);

// The API test's target.
struct ApiTestRequest {
    // "Supabase" (the back end, with the signed-in user's credentials) or
    // "Custom" (any https address, sent without credentials).
    QString api = QStringLiteral("Supabase");
    QString method = QStringLiteral("GET");
    QString endpoint;
};
QStringList apiTestMethods();
// The address the test calls: for the back end a path ("/rest/v1/...") on
// its origin; for Custom an absolute https address (http only to this
// computer). Anything else is refused with a sentence.
tl::expected<QUrl, QString> apiTestAddress(const ApiTestRequest& request, const QUrl& backendOrigin);

struct ApiTestResult {
    int status = 0;
    qint64 milliseconds = 0;
    QByteArray body;
    // Set when no answer came; status is then 0.
    QString error;
};
// What the response area shows: the status line with the time taken, then the
// body (indented when it is JSON), or the failure.
QString apiTestResponseText(const ApiTestResult& result);

// One row of the back end's "system_logs" table; nothing when the row has
// no readable time. An unknown level reads as info, metadata values that are
// not text are kept as compact JSON.
std::optional<SystemLogEntry> logEntryFromRow(const Coding::Json& row);
// One row of the back end's "feature_flags" table; nothing without a UUID id or key.
std::optional<FeatureFlag> featureFlagFromRow(const Coding::Json& row);

} // namespace PeloxAdminKit
