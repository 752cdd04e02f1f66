/*
 * Holds the checks and conversions around the admin console's requests; it sends none itself. For
 * a table query, parseColumnList and tableQueryProblem work on the input before it runs, and
 * tabulateRows lays out the answer. For an API test, apiTestAddress decides where the call may go
 * and apiTestResponseText words the result. Log and feature flag rows are read leniently: a few
 * keys are required, and the others fall back to defaults. The small helpers at the top give these
 * functions one way to read texts and times from JSON.
 */
#include "PeloxAdminKit/Console/AdminRequests.h"

#include "platform/AppInfo/SecureAddress.h"
#include "platform/Coding/Iso8601.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace PeloxAdminKit {

namespace {

// Strings are taken directly because dump() would put them in quotes. The number 5 becomes "5" and
// an object {"a":1} stays {"a":1}.
QString requestsText(const Coding::Json& value) {
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    if (value.is_null()) {
        return QStringLiteral("NULL");
    }
    return QString::fromStdString(value.dump());
}

// Missing, null and non-text members all give nothing, so callers can supply a default with
// value_or. A numeric id also gives nothing here, which is why logEntryFromRow looks at the raw
// member again.
std::optional<QString> requestsMember(const Coding::Json& row, const char* key) {
    const auto it = row.find(key);
    if (it == row.end() || !it->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(it->get<std::string>());
}

std::optional<Clock::Instant> requestsTime(const Coding::Json& row, const char* key) {
    auto text = requestsMember(row, key);
    if (!text) {
        return std::nullopt;
    }
    auto raw = text->toStdString();
    // The date takes the first ten characters, so index 10 is the separator; a blank there is
    // turned into the "T" of ISO 8601 before parsing.
    if (raw.size() > 10 && raw[10] == ' ') {
        raw[10] = 'T';
    }
    return Coding::parseIso8601(raw, Coding::FractionalSeconds::allowed);
}

} // namespace

// Only the count is seen here; the caller chooses the period it covers.
int systemHealth(qint64 errorCount) {
    if (errorCount <= 5) {
        return 100;
    }
    return errorCount <= 10 ? 95 : 85;
}

// tableQueryProblem accepts exactly these texts, so adding an operator here both offers it and
// permits it.
QStringList tableQueryOperators() {
    return {QStringLiteral("eq"),   QStringLiteral("neq"), QStringLiteral("gt"),    QStringLiteral("gte"),
            QStringLiteral("lt"),   QStringLiteral("lte"), QStringLiteral("like"),  QStringLiteral("ilike"),
            QStringLiteral("is"),   QStringLiteral("in")};
}

bool isPlainName(const QString& name) {
    // One leading letter or underscore plus up to 62 more characters allows 63 in all.
    // "first_name" passes; "1st" and "a.b" do not. The pattern is static so it is compiled once.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return plain.match(name).hasMatch();
}

std::optional<QString> tableQueryProblem(const TableQuery& query, const QStringList& tables) {
    // The table must equal a listed name, case included; this membership test takes the place of
    // the plain-name check that columns get.
    if (!tables.contains(query.table)) {
        return QObject::tr("Choose one of the listed tables.");
    }
    for (const auto& column : query.columns) {
        if (!isPlainName(column)) {
            return QObject::tr("\"%1\" is not a column name: use letters, digits and \"_\".").arg(column);
        }
    }
    // With no filter column the operator and value are not looked at, so leftovers from an earlier
    // filter do not block the query.
    if (!query.filterColumn.isEmpty()) {
        if (!isPlainName(query.filterColumn)) {
            return QObject::tr("\"%1\" is not a column name: use letters, digits and \"_\".").arg(query.filterColumn);
        }
        if (!tableQueryOperators().contains(query.filterOperator)) {
            return QObject::tr("\"%1\" is not a filter operator.").arg(query.filterOperator);
        }
        // The comparison is exact, so "NULL" in capitals is refused. Values for the other
        // operators are not checked here.
        if (query.filterOperator == QStringLiteral("is") &&
            !QStringList{QStringLiteral("null"), QStringLiteral("true"), QStringLiteral("false")}.contains(
                query.filterValue)) {
            return QObject::tr("\"is\" compares with null, true or false.");
        }
    }
    if (query.limit < 1 || query.limit > 1000) {
        return QObject::tr("The row limit must be between 1 and 1000.");
    }
    return std::nullopt;
}

// "id, ,name," gives "id" and "name". Duplicates stay and names are not validated, which is left
// to tableQueryProblem. Blank text gives an empty list, which as TableQuery::columns selects every
// column.
QStringList parseColumnList(const QString& text) {
    QStringList columns;
    for (const auto& part : text.split(QLatin1Char(','))) {
        const auto trimmed = part.trimmed();
        if (!trimmed.isEmpty()) {
            columns << trimmed;
        }
    }
    return columns;
}

QueryRows tabulateRows(const Coding::Json& array, const QStringList& askedColumns) {
    QueryRows table;
    table.columns = askedColumns;
    // An answer that is not an array, such as a single object, yields the asked headings and no
    // rows.
    if (!array.is_array()) {
        return table;
    }
    // Only the first row supplies the headings, so a key that appears only in later rows gets no
    // column.
    if (table.columns.isEmpty() && !array.empty() && array.front().is_object()) {
        for (const auto& [key, value] : array.front().items()) {
            static_cast<void>(value);
            table.columns << QString::fromStdString(key);
        }
    }
    for (const auto& row : array) {
        QStringList cells;
        for (const auto& column : table.columns) {
            // A missing key, or a row that is not an object, gives an empty cell rather than a
            // shorter row, so each row has as many cells as there are columns. An empty cell thus
            // differs from "NULL", which marks a null value.
            const auto it = row.is_object() ? row.find(column.toStdString()) : row.end();
            cells << (row.is_object() && it != row.end() ? requestsText(*it) : QString());
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

QStringList apiTestMethods() {
    return {QStringLiteral("GET"), QStringLiteral("POST"), QStringLiteral("PUT"), QStringLiteral("DELETE")};
}

tl::expected<QUrl, QString> apiTestAddress(const ApiTestRequest& request, const QUrl& backendOrigin) {
    const auto endpoint = request.endpoint.trimmed();
    if (!apiTestMethods().contains(request.method)) {
        return tl::unexpected(QObject::tr("Choose GET, POST, PUT or DELETE."));
    }
    // Any other value of `api` is handled as the back end, where the endpoint must be a path.
    if (request.api == QStringLiteral("Custom")) {
        // Strict mode rejects a malformed address instead of repairing it, so the tester sees the
        // mistake.
        const QUrl url(endpoint, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() ||
            (url.scheme() != QStringLiteral("https") && url.scheme() != QStringLiteral("http"))) {
            return tl::unexpected(QObject::tr("Enter a full address, such as https://example.com/health."));
        }
        if (url.scheme() == QStringLiteral("http") && !AppInfo::SecureAddress::isLoopbackHost(url.host())) {
            return tl::unexpected(QObject::tr("Plain http is allowed only to this computer; use https."));
        }
        return url;
    }
    // A leading "//" would introduce a host in a URL reference, and "://" marks a full address, so
    // neither counts as a path. The test covers the whole endpoint, so a query value containing
    // "://" is refused too.
    if (!endpoint.startsWith(QLatin1Char('/')) || endpoint.startsWith(QStringLiteral("//")) ||
        endpoint.contains(QStringLiteral("://"))) {
        return tl::unexpected(QObject::tr("Enter a path on the back end, such as /rest/v1/profiles?select=id."));
    }
    // Starting from a copy of the origin keeps its scheme, host and port; only the parts after
    // them are replaced.
    QUrl url = backendOrigin;
    // The endpoint is cut at its first "?", because setPath would treat that character as part of
    // the path. "/rest/v1/profiles?select=id" has it at index 17, giving the path
    // "/rest/v1/profiles" and the query "select=id".
    const auto query = endpoint.indexOf(QLatin1Char('?'));
    const auto path = query < 0 ? endpoint : endpoint.left(query);
    url.setPath(path, QUrl::TolerantMode);
    // Without a "?" a null string is set, which removes any query the origin had.
    url.setQuery(query < 0 ? QString() : endpoint.mid(query + 1), QUrl::TolerantMode);
    url.setFragment({});
    if (!url.isValid()) {
        return tl::unexpected(QObject::tr("That path is not a valid address."));
    }
    return url;
}

QString apiTestResponseText(const ApiTestResult& result) {
    if (!result.error.isEmpty()) {
        // The error text is filled in last, so a "%1" inside it is not taken for a placeholder.
        return QObject::tr("No answer after %1 ms: %2").arg(result.milliseconds).arg(result.error);
    }
    QString body = QString::fromUtf8(result.body);
    QJsonParseError error{};
    const auto document = QJsonDocument::fromJson(result.body, &error);
    // A body that does not parse as JSON is shown as received; one that does is replaced by its
    // indented form.
    if (error.error == QJsonParseError::NoError && !document.isNull()) {
        body = QString::fromUtf8(document.toJson(QJsonDocument::Indented)).trimmed();
    }
    const auto status = QObject::tr("Status %1 in %2 ms").arg(result.status).arg(result.milliseconds);
    return body.isEmpty() ? status : status + QStringLiteral("\n\n") + body;
}

std::optional<SystemLogEntry> logEntryFromRow(const Coding::Json& row) {
    if (!row.is_object()) {
        return std::nullopt;
    }
    // The time is read first because it is the one member a log row cannot do without.
    const auto time = requestsTime(row, "created_at");
    if (!time) {
        return std::nullopt;
    }
    SystemLogEntry entry;
    const auto id = requestsMember(row, "id");
    entry.id = id ? QUuid::fromString(*id) : QUuid();
    if (entry.id.isNull()) {
        // Numeric ids (a bigserial column) become a stable UUID of their text.
        const auto raw = row.find("id");
        // An id of 42 is hashed as the text "42", so repeated reads of that row agree. A text id
        // that is not a UUID is hashed with its JSON quotes. A row without the key gets a random
        // UUID, which differs on each read.
        entry.id = raw != row.end() ? QUuid::createUuidV5(QUuid(), QString::fromStdString(raw->dump()))
                                    : QUuid::createUuid();
    }
    entry.timestamp = *time;
    const auto level = requestsMember(row, "level").value_or(QString());
    // The level names match only in upper case, so "warning" is raised to "WARNING" first.
    entry.level = Coding::fromString<LogLevel>(level.toUpper().toStdString()).value_or(LogLevel::info);
    entry.category = requestsMember(row, "category").value_or(QString());
    entry.message = requestsMember(row, "message").value_or(QString());
    const auto metadata = row.find("metadata");
    // An empty object gives an empty map, while missing or non-object metadata stays absent.
    if (metadata != row.end() && metadata->is_object()) {
        QMap<QString, QString> values;
        for (const auto& [key, value] : metadata->items()) {
            values.insert(QString::fromStdString(key), requestsText(value));
        }
        entry.metadata = std::move(values);
    }
    return entry;
}

std::optional<FeatureFlag> featureFlagFromRow(const Coding::Json& row) {
    if (!row.is_object()) {
        return std::nullopt;
    }
    const auto id = requestsMember(row, "id");
    const auto key = requestsMember(row, "key");
    // Unlike a log row, a flag gets no substitute id: a numeric id or a text that is not a UUID
    // drops the row.
    if (!id || !key || QUuid::fromString(*id).isNull()) {
        return std::nullopt;
    }
    FeatureFlag flag;
    flag.id = QUuid::fromString(*id);
    flag.key = *key;
    // A flag without a name is listed under its key.
    flag.name = requestsMember(row, "name").value_or(*key);
    flag.description = requestsMember(row, "description").value_or(QString());
    const auto enabled = row.find("is_enabled");
    // Only a JSON true switches the flag on; a missing member, the number 1 or the text "true"
    // leaves it off.
    flag.isEnabled = enabled != row.end() && enabled->is_boolean() && enabled->get<bool>();
    flag.category = requestsMember(row, "category").value_or(QStringLiteral("General"));
    return flag;
}

} // namespace PeloxAdminKit
