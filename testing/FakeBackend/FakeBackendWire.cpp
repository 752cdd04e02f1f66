// The wire helpers of the fake back end: JSON bodies, form-decoded queries,
// the error bodies of each service, and PostgREST's filter language.
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/FakeBackend/FakeBackendWire.h"

#include "platform/Clock/Instant.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <vector>

namespace Testing::FakeBackendWire {

// QString to UTF-8 std::string, the form the Json library stores; q() is the way back.
std::string s(const QString& text) {
    return text.toStdString();
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Slashes stay unescaped, so "a/b" is written as it reads and not as "a\/b". A value that cannot
// be written becomes the text "null", which keeps the body valid JSON.
QByteArray bytes(const Json& json) {
    Coding::WriteOptions options;
    options.escapeSlashes = false;
    return QByteArray::fromStdString(Coding::writeJson(json, options).value_or("null"));
}

// A blank body and malformed JSON both come back as nullopt, so a caller that must treat "no body"
// differently has to look at the bytes itself.
std::optional<Json> parse(const QByteArray& body) {
    if (body.trimmed().isEmpty()) {
        return std::nullopt;
    }
    auto parsed = Coding::parseJson(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    if (!parsed) {
        return std::nullopt;
    }
    return std::move(*parsed);
}

// Gives an empty string for a non-object, a missing key or a value that is not a string. A number
// is not converted, so {"a": 5} reads as empty for "a".
QString text(const Json& object, const char* key) {
    if (!object.is_object()) {
        return {};
    }
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? q(it->get<std::string>()) : QString();
}


// The query of a request read as the back end's servers read it: form
// encoding, where "+" is a space and only "%2B" is a plus. (A plain QUrlQuery
// keeps "+" as it is, so a value that supabase-js sends as "a+b" for "a b"
// would not match.)
QueryItems formItems(const RecordedRequest& request) {
    QueryItems items;
    const auto start = request.target.indexOf('?');
    if (start < 0) {
        return items;
    }
    // The split works on the raw target, before any decoding, so an encoded "%26" or "%3D" stays
    // inside its value. Repeated names are kept in request order, because two filters on one
    // column are two items.
    for (QByteArray part : request.target.mid(start + 1).split('&')) {
        if (part.isEmpty()) {
            continue;
        }
        // This has to come before the percent-decoding: "a%2Bb+c" becomes "a%2Bb c" and then "a+b
        // c". In the other order the decoded plus would turn into a space too.
        part.replace('+', ' ');
        // Only the first "=" separates, so "a=b=c" gives "a" and "b=c". A part without one is a
        // name with an empty value.
        const auto equals = part.indexOf('=');
        const auto key = equals < 0 ? part : part.left(equals);
        const auto value = equals < 0 ? QByteArray() : part.mid(equals + 1);
        items.append({QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value)});
    }
    return items;
}

// The first value of a query parameter, form-decoded.
QString param(const RecordedRequest& request, const QString& key) {
    for (const auto& [name, value] : formItems(request)) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

// Tells a parameter that is present but empty from one that is absent; param() returns an empty
// string for both.
bool hasParam(const RecordedRequest& request, const QString& key) {
    const auto items = formItems(request);
    return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.first == key; });
}

HttpResponse json(const Json& body, int status) {
    return HttpResponse::json(bytes(body), status);
}

// The body repeats the HTTP status as the number "code", while the textual code goes under
// "error_code".
HttpResponse authError(int status, const QString& code, const QString& message) {
    Json body = {{"code", status}, {"error_code", s(code)}, {"msg", s(message)}};
    return json(body, status);
}

// "details" and "hint" are present even when empty, as JSON null, so a client can read both keys
// without checking for them.
HttpResponse postgrestError(int status, const QString& code, const QString& message, const QString& details,
                            const QString& hint) {
    Json body = {{"code", s(code)}, {"message", s(message)}};
    body["details"] = details.isEmpty() ? Json() : Json(s(details));
    body["hint"] = hint.isEmpty() ? Json() : Json(s(hint));
    return json(body, status);
}

// A caller who is not signed in gets 401 with a Bearer challenge, one who is signed in gets 403
// without it. The body is the same in both cases.
HttpResponse privilegeError(bool authenticated, const QString& message) {
    auto response = postgrestError(authenticated ? 403 : 401, QStringLiteral("42501"), message);
    return authenticated ? response : response.withHeader("WWW-Authenticate", "Bearer");
}

// The "statusCode" in the body is text passed separately from the HTTP status, so the two may
// differ.
HttpResponse storageError(int status, const QString& statusCode, const QString& error, const QString& message) {
    return json(Json{{"statusCode", s(statusCode)}, {"error", s(error)}, {"message", s(message)}}, status);
}

QString timeText(qint64 seconds) {
    return q(Coding::formatIso8601(Clock::Instant{std::chrono::seconds(seconds)}, false).value_or(""));
}

// The text form of a cell as PostgREST compares it against a filter operand.
QString cellText(const Json& value) {
    if (value.is_string()) {
        return q(value.get<std::string>());
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (value.is_null()) {
        return QStringLiteral("null");
    }
    // Numbers, arrays and objects are compared by their JSON text.
    return QString::fromUtf8(bytes(value));
}

// Returns a negative number, zero or a positive number, as the cell sorts before, with or after
// the operand. Callers deal with null first, since a null cell would otherwise be compared as the
// text "null".
int compareCell(const Json& value, const QString& operand) {
    // uuid columns compare as values, whatever the letter case of their text.
    if (value.is_string() && operand.size() == 36) {
        const QUuid left = QUuid::fromString(q(value.get<std::string>()));
        const QUuid right = QUuid::fromString(operand);
        if (!left.isNull() && !right.isNull()) {
            return left == right ? 0 : (left < right ? -1 : 1);
        }
    }
    // Numbers compare by value when the operand parses as one: a cell of 9 is below "10", although
    // as text "9" sorts after "10". An operand that is not a number leaves the cell to the text
    // comparison below.
    if (value.is_number()) {
        bool ok = false;
        const double number = operand.toDouble(&ok);
        if (ok) {
            const double cell = value.get<double>();
            return cell < number ? -1 : (cell > number ? 1 : 0);
        }
    }
    return QString::compare(cellText(value), operand);
}

namespace {

// Translates a LIKE pattern one character at a time: "*" and "%" match any run, "_" matches one
// character, and the rest is escaped so that a "." or "+" in it stays literal. "a.b*" becomes
// "a\.b.*".
QRegularExpression likePattern(const QString& pattern, bool caseInsensitive) {
    QString regex;
    for (const QChar c : pattern) {
        if (c == u'*' || c == u'%') {
            regex += QStringLiteral(".*");
        } else if (c == u'_') {
            regex += u'.';
        } else {
            regex += QRegularExpression::escape(QString(c));
        }
    }
    // Anchoring makes the pattern cover the whole cell, so "ab" does not match "cab"; a search
    // inside the text needs "*ab*".
    return QRegularExpression(QRegularExpression::anchoredPattern(regex),
                              caseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                              : QRegularExpression::NoPatternOption);
}

QStringList listOperands(QString list) {
    // "(a,"b,c",d)" → a | b,c | d
    if (list.startsWith(u'(') && list.endsWith(u')')) {
        list = list.mid(1, list.size() - 2);
    }
    QStringList values;
    QString current;
    bool quoted = false;
    bool escaped = false;
    for (const QChar c : list) {
        // The order of these branches matters: an escaped character is taken before it can be seen
        // as a quote, comma or backslash. Inside quotes \" adds a quote to the value without
        // ending it. Outside quotes a backslash is an ordinary character.
        if (escaped) {
            current += c;
            escaped = false;
        } else if (c == u'\\' && quoted) {
            escaped = true;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            values << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // No comma follows the last value, so it is added here.
    values << current;
    return values;
}

// Evaluates one condition straight from its text. The operator may carry the "not." prefix, which
// is removed here and applied to the result, so callers must pass it on and not negate the answer
// a second time.
bool matchesOperator(const Json& row, const QString& column, QString op, const QString& operand) {
    bool negate = false;
    if (op.startsWith(QStringLiteral("not."))) {
        negate = true;
        op = op.mid(4);
    }
    // A column the row does not have reads as null, so "is.null" matches it.
    const auto it = row.find(s(column));
    const Json value = it != row.end() ? *it : Json();
    bool result = false;
    if (op == QStringLiteral("eq")) {
        result = !value.is_null() && compareCell(value, operand) == 0;
    } else if (op == QStringLiteral("neq")) {
        result = !value.is_null() && compareCell(value, operand) != 0;
    } else if (op == QStringLiteral("gt")) {
        result = !value.is_null() && compareCell(value, operand) > 0;
    } else if (op == QStringLiteral("gte")) {
        result = !value.is_null() && compareCell(value, operand) >= 0;
    } else if (op == QStringLiteral("lt")) {
        result = !value.is_null() && compareCell(value, operand) < 0;
    } else if (op == QStringLiteral("lte")) {
        result = !value.is_null() && compareCell(value, operand) <= 0;
    } else if (op == QStringLiteral("like") || op == QStringLiteral("ilike")) {
        // Patterns apply to string cells only; a number is not turned into text for them.
        result = value.is_string() && likePattern(operand, op == QStringLiteral("ilike")).match(cellText(value)).hasMatch();
    } else if (op == QStringLiteral("is")) {
        if (operand == QStringLiteral("null")) {
            result = value.is_null();
        } else if (operand == QStringLiteral("true") || operand == QStringLiteral("false")) {
            // The cell must be a JSON boolean; the string "true" does not satisfy "is.true".
            result = value.is_boolean() && value.get<bool>() == (operand == QStringLiteral("true"));
        }
    } else if (op == QStringLiteral("in")) {
        result = !value.is_null() && listOperands(operand).contains(cellText(value));
    }
    return negate ? !result : result;
}

// Parameters that shape the request or its answer and are not conditions on a row. filterColumns
// and rowFilters both skip them; a name missing here would be read as a column to filter on.
const QSet<QString>& reservedParameters() {
    static const QSet<QString> names{QStringLiteral("select"), QStringLiteral("order"), QStringLiteral("limit"),
                                     QStringLiteral("offset"), QStringLiteral("on_conflict"), QStringLiteral("columns")};
    return names;
}

// The conditions of a logical filter's list, "(a.eq.1,and(b.gt.2,c.lt.3))",
// split at the commas outside brackets.
QStringList logicalConditions(QString list) {
    // The outer brackets are optional, which lets selectColumns use the same split on a plain
    // select list: "id,rows(a,b)" gives "id" and "rows(a,b)".
    if (list.startsWith(u'(') && list.endsWith(u')')) {
        list = list.mid(1, list.size() - 2);
    }
    int depth = 0;
    QString current;
    QStringList conditions;
    for (const QChar c : list) {
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        }
        // Commas at a greater depth belong to a nested tree or to an "in" list and stay in the
        // current condition. An empty list still yields one empty condition, which callers have to
        // expect.
        if (c == u',' && depth == 0) {
            conditions << current;
            current.clear();
        } else {
            current += c;
        }
    }
    conditions << current;
    return conditions;
}

// A logical filter: and (all of its conditions) or or (any of them), negated
// with "not.". As a parameter its name is the operator ("and=(…)",
// "not.or=(…)"); nested in another's list it is written "and(…)" or
// "not.or(…)".
struct LogicalTree {
    // True for "and", false for "or".
    bool all = false;
    bool negate = false;
    // Kept with its outer brackets; logicalConditions takes them off.
    QString list;
};

// Recognises "and", "or" and their "not." forms. Any other name gives nullopt, which is how
// callers tell a column's filter from a logical one. The list is left empty for the caller to fill
// in.
std::optional<LogicalTree> logicalOperator(QString name) {
    LogicalTree tree;
    if (name.startsWith(QStringLiteral("not."))) {
        tree.negate = true;
        name = name.mid(4);
    }
    if (name == QStringLiteral("and")) {
        tree.all = true;
    } else if (name != QStringLiteral("or")) {
        return std::nullopt;
    }
    return tree;
}

std::optional<LogicalTree> logicalParameter(const QString& key, const QString& value) {
    auto tree = logicalOperator(key);
    if (tree) {
        tree->list = value;
    }
    return tree;
}

// Recognises a nested tree by the text before its first bracket. "not.or(a.eq.1,b.eq.2)" gives
// "not.or" and is a tree. "a.in.(1,2)" also ends with a bracket, but gives "a.in.", which is no
// logical operator, so it stays a column condition.
std::optional<LogicalTree> nestedTree(const QString& condition) {
    const auto open = condition.indexOf(u'(');
    if (open <= 0 || !condition.endsWith(u')')) {
        return std::nullopt;
    }
    auto tree = logicalOperator(condition.left(open));
    if (tree) {
        tree->list = condition.mid(open);
    }
    return tree;
}

// Declared ahead because matchesTree and matchesCondition call each other, one level of nesting at
// a time.
bool matchesTree(const Json& row, const LogicalTree& tree);

// One condition of a logical filter: "column.op.value" or a nested tree.
bool matchesCondition(const Json& row, const QString& condition) {
    if (const auto nested = nestedTree(condition)) {
        return matchesTree(row, *nested);
    }
    const auto first = condition.indexOf(u'.');
    if (first < 0) {
        return false;
    }
    const auto rest = condition.mid(first + 1);
    // The search starts behind a leading "not." so that the prefix stays with its operator:
    // "a.not.eq.1.5" gives column "a", operator "not.eq" and operand "1.5". Later dots belong to
    // the operand.
    const auto dot = rest.indexOf(u'.', rest.startsWith(QStringLiteral("not.")) ? 4 : 0);
    if (dot < 0) {
        return false;
    }
    return matchesOperator(row, condition.left(first), rest.left(dot), rest.mid(dot + 1));
}

// Negation applies to the combined result and not to each condition: "not.and" over a=1 and b=2
// accepts a row with a=1, b=3, since the conjunction fails.
bool matchesTree(const Json& row, const LogicalTree& tree) {
    const QStringList conditions = logicalConditions(tree.list);
    const auto matches = [&](const QString& condition) { return matchesCondition(row, condition); };
    const bool result = tree.all ? std::all_of(conditions.begin(), conditions.end(), matches)
                                 : std::any_of(conditions.begin(), conditions.end(), matches);
    return tree.negate ? !result : result;
}

// Reduces a JSON path to the column it starts from: "data->>name" and "data->a->b" both give
// "data".
QString columnOf(const QString& name) {
    const auto arrow = name.indexOf(QStringLiteral("->"));
    return (arrow < 0 ? name : name.left(arrow)).trimmed();
}

// Walks the tree as matchesTree does, but collects column names without looking at a row. It may
// add a name twice; filterColumns removes the repeats.
void addTreeColumns(const LogicalTree& tree, QStringList& columns) {
    for (const auto& condition : logicalConditions(tree.list)) {
        if (const auto nested = nestedTree(condition)) {
            addTreeColumns(*nested, columns);
            continue;
        }
        const auto dot = condition.indexOf(u'.');
        if (dot > 0) {
            columns << columnOf(condition.left(dot));
        }
    }
}

} // namespace

// Names the columns that a query's conditions read, including those inside logical filters, each
// once and in order of first appearance.
QStringList filterColumns(const QueryItems& query) {
    QStringList columns;
    for (const auto& [key, value] : query) {
        if (reservedParameters().contains(key)) {
            continue;
        }
        if (const auto tree = logicalParameter(key, value)) {
            addTreeColumns(*tree, columns);
            continue;
        }
        columns << columnOf(key);
    }
    columns.removeDuplicates();
    return columns;
}

// Parses the conditions once so that they can be tested against many rows without splitting the
// text again. Each item that is not reserved yields one filter, including an unreadable one, which
// must not silently drop out and let more rows through.
std::vector<RowFilter> rowFilters(const QueryItems& query) {
    std::vector<RowFilter> filters;
    for (const auto& [key, value] : query) {
        if (reservedParameters().contains(key)) {
            continue;
        }
        RowFilter filter;
        if (const auto tree = logicalParameter(key, value)) {
            filter.test = tree->all ? RowFilter::Test::allOf : RowFilter::Test::anyOf;
            filter.negate = tree->negate;
            // The list is stored unparsed; matchesTree splits it for each row.
            filter.operand = value;
            filters.push_back(std::move(filter));
            continue;
        }
        const auto dot = value.indexOf(u'.', value.startsWith(QStringLiteral("not.")) ? 4 : 0);
        // Without a dot there is no operator. The filter then rejects each row, so the mistake
        // cannot widen the result.
        if (dot < 0) {
            filter.test = RowFilter::Test::never;
            filters.push_back(std::move(filter));
            continue;
        }
        filter.column = key;
        filter.key = s(key);
        // The operator keeps its "not." prefix, because matchesOperator expects it there. The
        // negate flag repeats the same fact for the comparisons matchesFilter makes itself:
        // "not.eq.5" gives op "not.eq", negate true, test eq and operand "5".
        filter.op = value.left(dot);
        filter.operand = value.mid(dot + 1);
        filter.negate = filter.op.startsWith(QStringLiteral("not."));
        const auto base = filter.negate ? filter.op.mid(4) : filter.op;
        static const QHash<QString, RowFilter::Test> tests{
            {QStringLiteral("eq"), RowFilter::Test::eq},   {QStringLiteral("neq"), RowFilter::Test::neq},
            {QStringLiteral("gt"), RowFilter::Test::gt},   {QStringLiteral("gte"), RowFilter::Test::gte},
            {QStringLiteral("lt"), RowFilter::Test::lt},   {QStringLiteral("lte"), RowFilter::Test::lte}};
        // Operators outside the table, such as "like", "is" and "in", become "other" and are
        // evaluated from their text by matchesOperator.
        filter.test = tests.value(base, RowFilter::Test::other);
        bool ok = false;
        const double number = filter.operand.toDouble(&ok);
        if (ok) {
            // Set only for an operand that reads as a number; matchesFilter uses its presence to
            // choose the numeric comparison.
            filter.number = number;
        }
        filter.text = s(filter.operand);
        filters.push_back(std::move(filter));
    }
    return filters;
}

// A shortcut for the common comparisons that must give the same answer as matchesOperator, to
// which it hands whatever it does not handle. A change to how cells compare has to be made in
// compareCell and here alike.
bool matchesFilter(const Json& row, const RowFilter& filter) {
    using Test = RowFilter::Test;
    switch (filter.test) {
    case Test::never: return false;
    case Test::allOf:
    // The negation travels inside the tree and matchesTree applies it, so it is not applied again
    // here.
    case Test::anyOf: return matchesTree(row, {filter.test == Test::allOf, filter.negate, filter.operand});
    case Test::other: return matchesOperator(row, filter.column, filter.op, filter.operand);
    default: break;
    }
    const auto it = row.find(filter.key);
    if (it == row.end() || it->is_null()) {
        // No comparison takes a missing or null cell.
        return filter.negate;
    }
    int compare = 0;
    if (it->is_number() && filter.number) {
        const double cell = it->get<double>();
        // Equality on strings can compare the stored UTF-8 directly. An operand of 36 characters
        // may be a uuid, whose letter case must not count, so it is left to matchesOperator.
        // Ordering comparisons go there too, as they need the sort order of the text.
        compare = cell < *filter.number ? -1 : (cell > *filter.number ? 1 : 0);
    } else if (it->is_string() && filter.operand.size() != 36 && (filter.test == Test::eq || filter.test == Test::neq)) {
        // The 1 only means "different". It says nothing about order, which is why this branch
        // admits eq and neq alone.
        compare = it->get_ref<const std::string&>() == filter.text ? 0 : 1;
    } else {
        // This result already includes the negation, since the operator text still has its "not.";
        // returning at once avoids applying it twice.
        return matchesOperator(row, filter.column, filter.op, filter.operand);
    }
    bool result = false;
    switch (filter.test) {
    case Test::eq: result = compare == 0; break;
    case Test::neq: result = compare != 0; break;
    case Test::gt: result = compare > 0; break;
    case Test::gte: result = compare >= 0; break;
    case Test::lt: result = compare < 0; break;
    case Test::lte: result = compare <= 0; break;
    default: break;
    }
    return filter.negate ? !result : result;
}

// A row must pass each filter, and an empty list accepts each row.
bool matchesFilters(const Json& row, const std::vector<RowFilter>& filters) {
    return std::all_of(filters.begin(), filters.end(), [&](const RowFilter& filter) { return matchesFilter(row, filter); });
}

// Parses the query on each call. For a loop over many rows, call rowFilters once and use the other
// overload.
bool matchesFilters(const Json& row, const QueryItems& query) {
    return matchesFilters(row, rowFilters(query));
}

// Names the columns of this table that a select list reads, under their own names and not their
// labels. It uses logicalConditions and not a plain split, so the commas inside "rows(a,b)" do not
// break that item apart.
QStringList selectColumns(const QString& select) {
    QStringList columns;
    for (auto item : logicalConditions(select)) {
        item = item.trimmed();
        // "*" names none; an embedded table or an aggregate, "rows(*)" or
        // "count()", is not a column of this table.
        if (item.isEmpty() || item == QStringLiteral("*") || item.contains(u'(')) {
            continue;
        }
        // "label:column::text" selects "column" as "label", cast to text.
        if (const auto cast = item.indexOf(QStringLiteral("::")); cast >= 0) {
            item = item.left(cast);
        }
        if (const auto alias = item.indexOf(u':'); alias >= 0) {
            item = item.mid(alias + 1);
        }
        columns << columnOf(item);
    }
    columns.removeDuplicates();
    return columns;
}

// Takes the part before the first dot of each term, so "created_at.desc.nullslast" gives
// "created_at".
QStringList orderColumns(const QString& order) {
    QStringList columns;
    for (const auto& term : order.split(u',', Qt::SkipEmptyParts)) {
        // A term on an embedded table, "rows(created_at).desc", orders by its column.
        if (!term.contains(u'(')) {
            columns << columnOf(term.section(u'.', 0, 0));
        }
    }
    columns.removeDuplicates();
    return columns;
}

// An empty select or "*" returns the whole row. Otherwise the names are looked up as written, and
// one the row does not have appears in the result as null instead of being left out.
Json project(const Json& row, const QString& select) {
    if (select.isEmpty() || select == QStringLiteral("*")) {
        return row;
    }
    Json out = Json::object();
    for (const auto& column : select.split(u',', Qt::SkipEmptyParts)) {
        const auto name = s(column.trimmed());
        const auto it = row.find(name);
        out[name] = it != row.end() ? *it : Json();
    }
    return out;
}

HttpResponse writtenRows(const RecordedRequest& request, const QList<Json>& rows, int status,
                         std::optional<qint64> total) {
    const auto select = param(request, QStringLiteral("select"));
    // A client asks for a bare object instead of an array through the Accept header.
    const bool single = request.header("Accept").contains("vnd.pgrst.object+json");
    // This check comes before the Prefer header is read, so a count other than one is an error
    // even when the client did not ask for the rows back.
    if (single && rows.size() != 1) {
        return postgrestError(406, QStringLiteral("PGRST116"), QStringLiteral("JSON object requested, multiple (or no) rows returned"),
                              QStringLiteral("The result contains %1 rows").arg(rows.size()));
    }
    HttpResponse response;
    if (!preferHas(request, QStringLiteral("return=representation"))) {
        // With no rows to return, 200 becomes 204, which says that there is no content. Other
        // statuses, such as 201, stay as they are.
        response = HttpResponse::withStatus(status == 200 ? 204 : status);
    } else if (single) {
        response = json(project(rows.front(), select), status);
    } else {
        Json array = Json::array();
        for (const auto& row : rows) {
            array.push_back(project(row, select));
        }
        response = json(array, status);
    }
    if (total) {
        const auto range = rows.isEmpty() ? QStringLiteral("*/%1").arg(*total)
                                          : QStringLiteral("0-%1/%2").arg(rows.size() - 1).arg(*total);
        response = response.withHeader("Content-Range", range.toUtf8());
    }
    return response;
}

namespace {

// Operators accepted by the syntax check. "in" and "is" are absent because operatorFailure checks
// them, with their special operands, before it looks here.
const QSet<QString>& filterOperators() {
    static const QSet<QString> operators{
        QStringLiteral("eq"),  QStringLiteral("gte"),  QStringLiteral("gt"),    QStringLiteral("lte"),
        QStringLiteral("lt"),  QStringLiteral("neq"),  QStringLiteral("like"),  QStringLiteral("ilike"),
        QStringLiteral("cs"),  QStringLiteral("cd"),   QStringLiteral("ov"),    QStringLiteral("sl"),
        QStringLiteral("sr"),  QStringLiteral("nxr"),  QStringLiteral("nxl"),   QStringLiteral("adj"),
        QStringLiteral("match"), QStringLiteral("imatch"), QStringLiteral("fts"), QStringLiteral("plfts"),
        QStringLiteral("phfts"), QStringLiteral("wfts")};
    return operators;
}

struct ParseFailure {
    int column; // 1-based, in the text the parser read
    QString details;
};

// Names just the first character of the remaining text, or the end of input when nothing remains.
QString unexpected(const QString& rest) {
    return rest.isEmpty() ? QStringLiteral("unexpected end of input") : QStringLiteral("unexpected \"%1\"").arg(rest.left(1));
}

// An operator expression, "not.eq.5" or "in.(1,2)", read as PostgREST reads a
// filter's value; `start` is the 0-based place of the expression in the text.
std::optional<ParseFailure> operatorFailure(const QString& expression, int start) {
    QString rest = expression;
    int at = start;
    if (rest.startsWith(QStringLiteral("not."))) {
        rest = rest.mid(4);
        // The place moves along with the removed prefix, so reported columns still count from the
        // start of the whole text.
        at += 4;
    }
    if (rest.startsWith(QStringLiteral("in."))) {
        const auto list = rest.mid(3);
        if (!list.startsWith(u'(') || !list.trimmed().endsWith(u')')) {
            // The operand begins three characters after the operator, and one more makes the
            // column 1-based: "in.5" fails at column 4, the "5". The "is." branch counts the same
            // way.
            return ParseFailure{at + 4, unexpected(list) + QStringLiteral(" expecting \"(\"")};
        }
        return std::nullopt;
    }
    if (rest.startsWith(QStringLiteral("is."))) {
        static const QStringList values{QStringLiteral("null"), QStringLiteral("unknown"), QStringLiteral("true"),
                                        QStringLiteral("false")};
        if (!values.contains(rest.mid(3).toLower())) {
            return ParseFailure{at + 4, unexpected(rest.mid(3)) +
                                            QStringLiteral(" expecting null or trilean value (unknown, true, false)")};
        }
        return std::nullopt;
    }
    const auto dot = rest.indexOf(u'.');
    if (dot < 0) {
        return ParseFailure{at + 1, unexpected(rest) + QStringLiteral(" expecting \"not\" or operator (eq, gt, ...)")};
    }
    auto op = rest.left(dot);
    // A text search names its configuration in brackets: "fts(english)".
    if (const auto bracket = op.indexOf(u'('); bracket > 0 && op.endsWith(u')')) {
        op = op.left(bracket);
    }
    if (!filterOperators().contains(op)) {
        // Reports the place just after the dot: for "foo.1" the dot is at index 3 and the column
        // is 5. The message shows the operator with its bracketed part, if it had one.
        return ParseFailure{at + static_cast<int>(dot) + 2, QStringLiteral("unknown single value operator %1").arg(rest.left(dot))};
    }
    return std::nullopt;
}

// The conditions of a logical filter, "(a.eq.1,or(b.gt.2,c.is.null))", each
// "column.operator.value" or a nested tree; `start` places the list.
std::optional<ParseFailure> treeFailure(const QString& list, int start) {
    if (!list.startsWith(u'(') || !list.endsWith(u')')) {
        return ParseFailure{start + 1, unexpected(list) + QStringLiteral(" expecting \"(\"")};
    }
    // Depth counts brackets inside the outer pair, which is why the loop starts at 1. A comma at
    // depth 0 ends a condition, and so does the last character, the outer closing bracket.
    int depth = 0;
    int itemStart = 1;
    for (int i = 1; i < list.size(); ++i) {
        const QChar c = list[i];
        if (c == u'(') {
            ++depth;
            continue;
        }
        if (c == u')' && depth > 0) {
            --depth;
            continue;
        }
        if ((c == u',' && depth == 0) || i == list.size() - 1) {
            const auto condition = list.mid(itemStart, i - itemStart);
            const int conditionStart = start + itemStart;
            itemStart = i + 1;
            if (condition.isEmpty()) {
                return ParseFailure{conditionStart + 1, unexpected(list.mid(i)) +
                                                            QStringLiteral(" expecting field name (* or [a..z0..9_$])")};
            }
            const auto open = condition.indexOf(u'(');
            const auto firstDot = condition.indexOf(u'.');
            // Separates a nested tree from a column condition whose operand has brackets. In
            // "or(b.gt.2)" the bracket comes before the first dot, so it is a tree; in
            // "a.in.(1,2)" the dot comes first, so it is not. "not.and(" and "not.or(" have a dot
            // before the bracket as well and need to be named.
            if (open > 0 && (firstDot < 0 || open < firstDot || condition.left(open) == QStringLiteral("not.and") ||
                             condition.left(open) == QStringLiteral("not.or"))) {
                auto name = condition.left(open);
                if (name.startsWith(QStringLiteral("not."))) name = name.mid(4);
                if (name != QStringLiteral("and") && name != QStringLiteral("or")) {
                    return ParseFailure{conditionStart + 1, unexpected(condition) + QStringLiteral(" expecting logic operator (and, or)")};
                }
                // The nested list is passed with its own place added to the start, so a failure at
                // any depth reports its column in the full text.
                if (auto failure = treeFailure(condition.mid(open), conditionStart + static_cast<int>(open))) return failure;
                continue;
            }
            if (firstDot <= 0) {
                return ParseFailure{conditionStart + static_cast<int>(condition.size()) + 1,
                                    QStringLiteral("unexpected end of input expecting delimiter (.)")};
            }
            if (auto failure = operatorFailure(condition.mid(firstDot + 1), conditionStart + static_cast<int>(firstDot) + 1)) {
                return failure;
            }
        }
    }
    return std::nullopt;
}

// Checks each term as a field, then at most one direction, then at most one placement of nulls.
// Empty terms are kept by the split, so "a,,b" is refused at column 3.
std::optional<ParseFailure> orderFailure(const QString& order) {
    int start = 0;
    for (const auto& term : order.split(u',')) {
        const auto parts = term.split(u'.');
        if (parts.value(0).trimmed().isEmpty()) {
            return ParseFailure{start + 1, unexpected(term) + QStringLiteral(" expecting field name (* or [a..z0..9_$])")};
        }
        // The 1-based column of the dot before the part being checked: in "id.up" it is 3. Each
        // accepted part moves it on by its length and one dot.
        int at = start + static_cast<int>(parts[0].size()) + 1;
        bool direction = false;
        bool nulls = false;
        for (int i = 1; i < parts.size(); ++i) {
            const auto& part = parts[i];
            const bool isDirection = part == QStringLiteral("asc") || part == QStringLiteral("desc");
            const bool isNulls = part == QStringLiteral("nullsfirst") || part == QStringLiteral("nullslast");
            // A direction must come before the placement of nulls: "id.nullsfirst" is accepted,
            // "id.nullsfirst.desc" is not. The flags also choose which words the error names as
            // still possible.
            if ((isDirection && !direction && !nulls) || (isNulls && !nulls)) {
                direction = direction || isDirection;
                nulls = nulls || isNulls;
                at += static_cast<int>(part.size()) + 1;
                continue;
            }
            const auto expecting = nulls ? QStringLiteral(" expecting \",\" or end of input")
                                   : direction ? QStringLiteral(" expecting \"nullsfirst\" or \"nullslast\"")
                                               : QStringLiteral(" expecting \"asc\", \"desc\", \"nullsfirst\" or \"nullslast\"");
            return ParseFailure{at, unexpected(part) + expecting};
        }
        // The extra one is the comma that the split removed.
        start += static_cast<int>(term.size()) + 1;
    }
    return std::nullopt;
}

HttpResponse parseError(const QString& what, const QString& text, const ParseFailure& failure) {
    return postgrestError(400, QStringLiteral("PGRST100"),
                          QStringLiteral("\"failed to parse %1 (%2)\" (line 1, column %3)").arg(what, text).arg(failure.column),
                          failure.details);
}

} // namespace

// Returns the error response for the first parameter that does not parse, or nullopt if none
// fails. The matching functions report no errors and treat an unreadable condition as one that
// does not match, so the check belongs before them.
std::optional<HttpResponse> malformedQuery(const QueryItems& query) {
    // Unlike reservedParameters, this set leaves out "order", whose syntax is checked below.
    static const QSet<QString> reserved{QStringLiteral("select"), QStringLiteral("columns"), QStringLiteral("on_conflict"),
                                        QStringLiteral("limit"), QStringLiteral("offset")};
    for (const auto& [key, value] : query) {
        if (key == QStringLiteral("limit") && !value.isEmpty()) {
            bool ok = false;
            // The conversion runs before "ok" is read, since && evaluates its left side first.
            // Text that is not a number leaves "ok" false and is not refused here.
            if (value.toLongLong(&ok) < 0 && ok) {
                return postgrestError(416, QStringLiteral("PGRST103"), QStringLiteral("Requested range not satisfiable"),
                                      QStringLiteral("Limit should be greater than or equal to zero."));
            }
            continue;
        }
        if (key == QStringLiteral("offset") && !value.isEmpty()) {
            bool ok = false;
            if (value.toLongLong(&ok) < 0 && ok) {
                return postgrestError(400, QStringLiteral("2201X"), QStringLiteral("OFFSET must not be negative"));
            }
            continue;
        }
        // An embedded resource's parameters ("rows.order") are not the table's.
        if (reserved.contains(key) || value.isEmpty() || (key.contains(u'.') && !key.startsWith(QStringLiteral("not.")))) {
            continue;
        }
        if (key == QStringLiteral("order")) {
            if (const auto failure = orderFailure(value)) return parseError(QStringLiteral("order"), value, *failure);
            continue;
        }
        if (const auto tree = logicalParameter(key, value)) {
            // Columns in a logical filter count as if the operator stood directly before its list,
            // without "not." and "=". For "and=(a.foo.1)" the text counted is "and(a.foo.1)", the
            // list starts at 3, and the unknown operator is reported at column 11.
            const auto name = key.startsWith(QStringLiteral("not.")) ? key.mid(4) : key;
            if (const auto failure = treeFailure(value, static_cast<int>(name.size()))) {
                return parseError(QStringLiteral("logic tree"), value, *failure);
            }
            continue;
        }
        // A column's own filter is counted from the start of its value, without the name.
        if (const auto failure = operatorFailure(value, 0)) return parseError(QStringLiteral("filter"), value, *failure);
    }
    return std::nullopt;
}

// The header may be sent several times, and each may hold several items, as in
// "return=representation, count=exact". An item must match in full after trimming, letter case
// included.
bool preferHas(const RecordedRequest& request, const QString& item) {
    for (const auto& field : request.headerValues("Prefer")) {
        for (const auto& part : QString::fromUtf8(field).split(u',')) {
            if (part.trimmed() == item) {
                return true;
            }
        }
    }
    return false;
}

// Matches a realtime filter "column=eq.value" against a record.
bool realtimeFilterMatches(const QString& filter, const Json& record) {
    // A subscription without a filter receives each record.
    if (filter.isEmpty()) {
        return true;
    }
    const auto equals = filter.indexOf(u'=');
    // The dot is looked for after the "=", so one in the column name is not taken for the end of
    // the operator. In "id=eq.a%20b" the "=" is at 2 and the dot at 5, which gives the two
    // characters "eq" and the operand "a b". A "+" stays a plus here, unlike in formItems.
    const auto dot = filter.indexOf(u'.', equals);
    if (equals < 0 || dot < 0) {
        return false;
    }
    // Values taken from rows travel percent-encoded in realtime filters.
    return matchesOperator(record, filter.left(equals), filter.mid(equals + 1, dot - equals - 1),
                           QUrl::fromPercentEncoding(filter.mid(dot + 1).toUtf8()));
}

} // namespace Testing::FakeBackendWire
