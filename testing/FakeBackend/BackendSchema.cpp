// Reads the statements of docs/backend/schema.sql that shape what the fake
// back end accepts: tables, row level security, revoked privileges, policies,
// triggers, buckets and the realtime publication. The reader takes the file
// apart into tokens (words, quoted names and texts, bracketed groups, function
// bodies) and skips every statement it does not know.
#include "testing/FakeBackend/BackendSchema.h"

#include "platform/Coding/JsonWriter.h"

#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include <cstdint>

namespace Testing {

namespace {

using Json = Coding::Json;

// One token of a statement: a word (names, keywords, numbers), a quoted name
// ("..."), a text ('...'), a bracketed group with its brackets, a function
// body ($$...$$) or one punctuation character.
struct SchemaToken {
    // Names and texts are stored without their quotes and with doubled quotes made single, while
    // groups and bodies keep their delimiters. Code that reads a value has to know the kind:
    // groupItems cuts the first and last character off, which is right for a group and wrong for a
    // name.
    enum class Kind { word, name, text, group, body, mark };
    Kind kind;
    QString value;

    // Quoted names and texts never match, so a column called "check" or a default of 'not' cannot
    // be taken for a keyword. Case is ignored, as SQL keywords may be written either way.
    bool is(const char* word) const { return kind == Kind::word && value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }
};

using SchemaTokens = QList<SchemaToken>;

// The statements of the SQL text, each as its tokens; comments are dropped.
QList<SchemaTokens> schemaStatements(const QString& sql) {
    QList<SchemaTokens> statements;
    SchemaTokens current;
    const auto n = sql.size();
    qsizetype i = 0;
    // Dots and square brackets count as word characters, so public.profiles and text[] each arrive
    // as one token. tableName and typeOf depend on that.
    auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'[' || c == u']'; };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
        } else if (c == u';') {
            // Stray semicolons make no statement, so no list in the result is empty.
            if (!current.isEmpty()) statements.append(current);
            current.clear();
            ++i;
        } else if (c == u'$' && i + 1 < n && sql[i + 1] == u'$') {
            // The body is taken whole, because the semicolons inside a function would otherwise
            // end the create function statement early. An unclosed body runs to the end of the
            // text.
            const auto end = sql.indexOf(QStringLiteral("$$"), i + 2);
            const auto stop = end < 0 ? n : end + 2;
            current.append({SchemaToken::Kind::body, sql.mid(i, stop - i)});
            i = stop;
        } else if (c == u'\'' || c == u'"') {
            QString value;
            ++i;
            while (i < n) {
                // A doubled quote stands for one quote character: 'it''s' becomes it's. This test
                // has to come before the closing one, or the text would end at the first of the
                // pair.
                if (sql[i] == c && i + 1 < n && sql[i + 1] == c) {
                    value += c;
                    i += 2;
                } else if (sql[i] == c) {
                    ++i;
                    break;
                } else {
                    value += sql[i++];
                }
            }
            // c still holds the opening quote, since it was copied before i moved on, so it tells
            // a name from a text.
            current.append({c == u'"' ? SchemaToken::Kind::name : SchemaToken::Kind::text, value});
        } else if (c == u'(') {
            // The group keeps its text as written; quotes inside it are skipped over whole.
            int depth = 0;
            // Brackets are counted so that nested ones stay inside: in (a, f(b)) the depth goes 1,
            // 2, 1, 0 and the scan stops after the last bracket. Brackets within quotes do not
            // count.
            const auto start = i;
            QChar quote;
            while (i < n) {
                const QChar d = sql[i];
                if (!quote.isNull()) {
                    // A doubled quote needs no case of its own here: the first closes the quoted
                    // stretch and the second opens it again at once.
                    if (d == quote) quote = QChar();
                } else if (d == u'\'' || d == u'"') {
                    quote = d;
                } else if (d == u'(') {
                    ++depth;
                } else if (d == u')' && --depth == 0) {
                    // Steps past the closing bracket before leaving, so that the slice below
                    // includes it.
                    ++i;
                    break;
                }
                ++i;
            }
            current.append({SchemaToken::Kind::group, sql.mid(start, i - start)});
        } else if (isWordChar(c)) {
            const auto start = i;
            while (i < n && isWordChar(sql[i])) ++i;
            current.append({SchemaToken::Kind::word, sql.mid(start, i - start)});
        } else {
            // Commas, colons, signs and the like become one token per character, so -1 is the mark
            // - followed by the word 1.
            current.append({SchemaToken::Kind::mark, QString(c)});
            ++i;
        }
    }
    // The last statement may lack its semicolon. readTableItem needs this, as it passes in single
    // list items that have none.
    if (!current.isEmpty()) statements.append(current);
    return statements;
}

// The inside of a bracketed group split at its top-level commas, each part trimmed.
QStringList groupItems(const QString& group) {
    QStringList items;
    // Expects the group with both its brackets, as schemaStatements delivers it.
    QString inner = group.mid(1, group.size() - 2);
    int depth = 0;
    QChar quote;
    QString item;
    for (const QChar c : inner) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c == u',' && depth == 0) {
            // Commas inside brackets or quotes belong to the item: (id uuid, check (a in (1, 2)))
            // gives two items, not three.
            items << item.trimmed();
            item.clear();
            continue;
        }
        item += c;
    }
    // The last item has no comma after it and is added here. A blank one is dropped, so () gives
    // an empty list.
    if (!item.trimmed().isEmpty()) items << item.trimmed();
    return items;
}

// "public.profiles" → "profiles"; "storage.objects" stays whole.
QString tableName(const QString& word) {
    // Seven is the length of "public.". Tables, policies, triggers and the publication are all
    // stored under the shortened name, so lookups must use it too.
    if (word.startsWith(QStringLiteral("public."), Qt::CaseInsensitive)) return word.mid(7);
    return word;
}

// Quotes are removed so that the names equal the column names readTableItem stores, which come
// from tokens without quotes.
QStringList columnList(const QString& group) {
    QStringList columns;
    for (auto item : groupItems(group)) columns << item.remove(u'"').trimmed();
    return columns;
}

// Sets both the type that checkValue switches on and the name its messages show: timestamptz is
// reported as "timestamp with time zone", and int as "integer". A type not in the table, such as
// numeric (10,2), becomes Type::other under its own lower-case spelling.
void typeOf(BackendSchema::Column& column, const QString& type) {
    using Type = BackendSchema::Type;
    static const QHash<QString, QPair<Type, const char*>> types{
        {QStringLiteral("uuid"), {Type::uuid, "uuid"}},
        {QStringLiteral("text"), {Type::text, "text"}},
        {QStringLiteral("text[]"), {Type::textArray, "text[]"}},
        {QStringLiteral("boolean"), {Type::boolean, "boolean"}},
        {QStringLiteral("integer"), {Type::integer, "integer"}},
        {QStringLiteral("int"), {Type::integer, "integer"}},
        {QStringLiteral("bigint"), {Type::bigint, "bigint"}},
        {QStringLiteral("timestamptz"), {Type::timestamptz, "timestamp with time zone"}},
        {QStringLiteral("jsonb"), {Type::jsonb, "jsonb"}},
    };
    const auto found = types.constFind(type.toLower());
    column.type = found == types.constEnd() ? Type::other : found->first;
    column.typeName = found == types.constEnd() ? type.toLower() : QString::fromLatin1(found->second);
}

// These words end a column's type and its default expression, both of which are of unknown length.
// A column constraint whose first word were not listed here would be read as part of the type or
// default before it.
bool isColumnKeyword(const SchemaToken& token) {
    for (const char* word : {"primary", "not", "null", "default", "references", "unique", "check", "generated", "constraint",
                             "on"}) {
        if (token.is(word)) return true;
    }
    return false;
}

// One item of a create table's list: a column or a table constraint.
void readTableItem(BackendSchema::Table& table, const QString& item) {
    // Reads the item into tokens again, because a group keeps its raw text; comments between the
    // columns are dropped at this point. A blank item gives an empty list and adds nothing.
    const auto tokens = schemaStatements(item).value(0);
    if (tokens.isEmpty()) return;
    qsizetype at = 0;
    // A named constraint has two tokens ahead of its kind: in constraint k unique (a, b), the word
    // unique is at index 2.
    if (tokens[0].is("constraint")) at = 2;
    if (at < tokens.size() && tokens[at].is("unique") && at + 1 < tokens.size()) {
        table.uniqueKeys.append(columnList(tokens[at + 1].value));
        return;
    }
    // The table's own form, primary key (a, b). A column's inline primary key does not match,
    // because that item starts with the column's name; the loop below handles it.
    if (at + 2 < tokens.size() && tokens[at].is("primary") && tokens[at + 1].is("key")) {
        table.primaryKey = columnList(tokens[at + 2].value);
        return;
    }
    if (tokens[0].is("check") || tokens[0].is("foreign") || tokens[0].is("exclude")) return;

    BackendSchema::Column column;
    column.name = tokens[0].value;
    at = 1;
    QString type;
    // Types may span several tokens and are joined by single spaces, as in "double precision". The
    // loop stops at the first constraint word or at the end of the item.
    while (at < tokens.size() && !isColumnKeyword(tokens[at])) {
        type += (type.isEmpty() ? QString() : QStringLiteral(" ")) + tokens[at].value;
        ++at;
    }
    typeOf(column, type);
    // A check's condition is a single group token, so check (a is not null) does not mark the
    // column as not null.
    while (at < tokens.size()) {
        const auto& token = tokens[at];
        if (token.is("primary")) {
            table.primaryKey = {column.name};
            column.notNull = true;
            // Skips both words, primary and key.
            at += 2;
        } else if (token.is("not") && at + 1 < tokens.size() && tokens[at + 1].is("null")) {
            column.notNull = true;
            at += 2;
        } else if (token.is("unique")) {
            table.uniqueKeys.append({column.name});
            ++at;
        } else if (token.is("default")) {
            ++at;
            QString expression;
            while (at < tokens.size() && !isColumnKeyword(tokens[at])) {
                const auto& part = tokens[at++];
                // Texts get their quotes back so that constantDefault can tell the text 'true'
                // from the boolean true. Tokens are joined without spaces: now() stays now(), and
                // the two tokens of -1 become "-1" again.
                expression += part.kind == SchemaToken::Kind::text ? u'\'' + part.value + u'\'' : part.value;
            }
            column.defaultExpression = expression;
        } else if (token.is("generated")) {
            // Reads generated … as identity: the words up to and including identity are passed
            // over, and the column is marked not null without saying so itself.
            column.identity = true;
            column.notNull = true;
            while (at < tokens.size() && !tokens[at].is("identity")) ++at;
            ++at;
        } else {
            // references …, on delete …, check (…), null: nothing the fake holds.
            ++at;
        }
    }
    table.columns.append(column);
}

// The word all, and any word other than the four commands, gives Command::all.
BackendSchema::Command commandOf(const SchemaToken& token) {
    using Command = BackendSchema::Command;
    if (token.is("select")) return Command::select;
    if (token.is("insert")) return Command::insert;
    if (token.is("update")) return Command::update;
    if (token.is("delete")) return Command::remove;
    return Command::all;
}

} // namespace

// Gives the JSON value of a literal default: true, 'draft' and 0 become a boolean, a string and a
// number. Null is returned for the rest, such as now() or '{}'::jsonb, and also when there is no
// default, so a caller that must tell these apart has to look at defaultExpression.
Json BackendSchema::Column::constantDefault() const {
    const auto text = defaultExpression.trimmed();
    if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return false;
    // The size test keeps a lone quote character from counting as both the opening and the closing
    // one.
    if (text.size() >= 2 && text.startsWith(u'\'') && text.endsWith(u'\'')) return text.mid(1, text.size() - 2).toStdString();
    bool ok = false;
    const auto number = text.toLongLong(&ok);
    if (ok) return number;
    return nullptr;
}

// The match is exact, case included. The pointer refers into the table's own column list and is
// null for an unknown name.
const BackendSchema::Column* BackendSchema::Table::column(const QString& name) const {
    for (const auto& column : columns) {
        if (column.name == name) return &column;
    }
    return nullptr;
}

// Compares as sets, so the order of the columns does not matter but the whole key must be named:
// with unique (a, b), the list b, a matches and a alone does not. The test for an empty primary
// key keeps an empty list from matching a table that has none.
bool BackendSchema::Table::isKey(const QStringList& wanted) const {
    const QSet<QString> set(wanted.begin(), wanted.end());
    if (!primaryKey.isEmpty() && QSet<QString>(primaryKey.begin(), primaryKey.end()) == set) return true;
    for (const auto& key : uniqueKeys) {
        if (QSet<QString>(key.begin(), key.end()) == set) return true;
    }
    return false;
}

// Takes the name without "public." and returns null for an unknown table. The pointer refers into
// this schema and must not outlive it.
const BackendSchema::Table* BackendSchema::table(const QString& name) const {
    const auto it = m_tables.constFind(name);
    return it == m_tables.constEnd() ? nullptr : &*it;
}

const BackendSchema::Bucket* BackendSchema::bucket(const QString& id) const {
    for (const auto& bucket : m_buckets) {
        if (bucket.id == id) return &bucket;
    }
    return nullptr;
}

// Parsed once, on first use, and shared from then on; the returned reference stays valid for the
// rest of the program. If the resource cannot be opened, qFatal ends the process, so callers need
// not handle a missing schema.
const BackendSchema& BackendSchema::shipped() {
    static const BackendSchema schema = [] {
        QFile file(QStringLiteral(":/FakeBackend/schema.sql"));
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("The fake back end was built without docs/backend/schema.sql");
        }
        return parse(QString::fromUtf8(file.readAll()));
    }();
    return schema;
}

// Takes the statements in file order, and the order counts: row level security and revokes are
// applied to tables already read, and are ignored for names not yet known. A second create table
// of the same name replaces the first, along with what was applied to it.
BackendSchema BackendSchema::parse(const QString& sql) {
    BackendSchema schema;
    for (const auto& tokens : schemaStatements(sql)) {
        // A position past the end gives an empty mark, which matches no keyword, so the branches
        // below can look ahead without checking the length first.
        const auto word = [&](qsizetype at) { return at < tokens.size() ? tokens[at] : SchemaToken{SchemaToken::Kind::mark, {}}; };
        if (word(0).is("create") && word(1).is("table")) {
            qsizetype at = 2;
            // Skips the three words if not exists.
            if (word(at).is("if")) at += 3;
            Table table;
            table.name = tableName(word(at).value);
            // Without a column list after the name there is nothing to read, and the statement is
            // skipped.
            if (word(at + 1).kind != SchemaToken::Kind::group) continue;
            for (const auto& item : groupItems(word(at + 1).value)) readTableItem(table, item);
            // The "public." prefix is already gone here, so public.autoresearch_… is recognised as
            // well.
            table.namesEveryColumn = !table.name.startsWith(QStringLiteral("autoresearch_"));
            schema.m_tables.insert(table.name, table);
        } else if (word(0).is("alter") && word(1).is("table") && tokens.size() >= 7 && word(3).is("enable") &&
                   word(4).is("row")) {
            const auto name = tableName(word(2).value);
            // The test has to come before the access: operator[] on an unknown name would add an
            // empty table to the schema.
            if (schema.m_tables.contains(name)) schema.m_tables[name].rowLevelSecurity = true;
        } else if (word(0).is("create") && word(1).is("policy")) {
            Policy policy;
            policy.name = word(2).value;
            policy.table = tableName(word(4).value);
            // PostgreSQL applies a policy without a to clause to public, so this stands unless the
            // clause below replaces it.
            policy.roles = {QStringLiteral("public")};
            for (qsizetype at = 5; at < tokens.size(); ++at) {
                if (tokens[at].is("as")) {
                    policy.restrictive = word(at + 1).is("restrictive");
                } else if (tokens[at].is("for")) {
                    policy.command = commandOf(word(at + 1));
                } else if (tokens[at].is("to")) {
                    policy.roles.clear();
                    // The role list may hold several names with commas between them. It ends at
                    // using, at with, or at the first token that is neither word nor mark.
                    for (++at; at < tokens.size() && (tokens[at].kind == SchemaToken::Kind::word ||
                                                      tokens[at].kind == SchemaToken::Kind::mark);
                         ++at) {
                        if (tokens[at].is("using") || tokens[at].is("with")) break;
                        if (tokens[at].kind == SchemaToken::Kind::word) policy.roles << tokens[at].value.toLower();
                    }
                    // The outer loop is about to advance, so this steps back to let it see the
                    // word that ended the list. Without it, to anon using (…) would leave hasUsing
                    // false.
                    --at;
                } else if (tokens[at].is("using")) {
                    // Only the presence of the clause is recorded, not its condition. The
                    // condition is one group token, so words inside it cannot be taken for
                    // clauses.
                    policy.hasUsing = true;
                } else if (tokens[at].is("check")) {
                    policy.hasCheck = true;
                }
            }
            schema.m_policies.append(policy);
        } else if (word(0).is("revoke") && !tokens.isEmpty()) {
            QSet<QString> privileges;
            qsizetype at = 1;
            for (; at < tokens.size() && !tokens[at].is("on"); ++at) {
                if (tokens[at].kind == SchemaToken::Kind::word) privileges << tokens[at].value.toLower();
            }
            ++at;
            // Revokes on functions, on schemas or on all tables of a schema name no single table
            // and are passed over.
            if (word(at).is("function") || word(at).is("schema") || word(at).is("all")) continue;
            if (word(at).is("table")) ++at;
            QStringList tables;
            for (; at < tokens.size() && !tokens[at].is("from"); ++at) {
                if (tokens[at].kind == SchemaToken::Kind::word) tables << tableName(tokens[at].value);
            }
            bool anon = false;
            // A revoke counts when it names anon or public; one from other roles alone changes
            // nothing here.
            for (++at; at < tokens.size(); ++at) anon = anon || tokens[at].is("anon") || tokens[at].is("public");
            if (!anon) continue;
            // Replaces the whole set, so the optional word privileges in "all privileges"
            // disappears too.
            if (privileges.contains(QStringLiteral("all"))) {
                privileges = {QStringLiteral("select"), QStringLiteral("insert"), QStringLiteral("update"),
                              QStringLiteral("delete")};
            }
            for (const auto& name : tables) {
                // Adds to what earlier revokes on the same table took away.
                if (schema.m_tables.contains(name)) schema.m_tables[name].revokedFromAnon.unite(privileges);
            }
        } else if (word(0).is("create") && word(1).is("trigger")) {
            // The events between the trigger's name and its table vary in length, as in before
            // insert or update on t, so the table is found by the first on.
            for (qsizetype at = 3; at < tokens.size(); ++at) {
                if (tokens[at].is("on")) {
                    schema.m_triggers.append({word(2).value, tableName(word(at + 1).value)});
                    break;
                }
            }
        } else if (word(0).is("create") && (word(1).is("function") || (word(1).is("or") && word(3).is("function")))) {
            // With or replace the name moves from position 2 to position 4. The schema prefix is
            // cut at the last dot, so public.is_admin is stored as is_admin.
            const auto name = word(1).is("function") ? word(2).value : word(4).value;
            schema.m_functions.insert(name.section(u'.', -1));
        } else if (word(0).is("insert") && word(1).is("into") && word(2).value.compare(QStringLiteral("storage.buckets"), Qt::CaseInsensitive) == 0) {
            const auto columns = columnList(word(3).value);
            // Columns are found by name, so their order in the insert is free. A column that is
            // not listed gives -1, for which value() returns an empty string: without a public
            // column the bucket is private.
            const auto idAt = columns.indexOf(QStringLiteral("id"));
            const auto publicAt = columns.indexOf(QStringLiteral("public"));
            // Position 4 is the word values, and the rows follow it. Commas between the rows are
            // marks and are skipped; the next word, such as the on of on conflict, ends the list.
            for (qsizetype at = 5; at < tokens.size() && tokens[at].kind != SchemaToken::Kind::word; ++at) {
                if (tokens[at].kind != SchemaToken::Kind::group) continue;
                const auto values = groupItems(tokens[at].value);
                Bucket bucket;
                bucket.id = values.value(idAt).remove(u'\'');
                bucket.isPublic = values.value(publicAt).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
                schema.m_buckets.append(bucket);
            }
        } else if (word(0).is("alter") && word(1).is("publication") && word(3).is("add") && word(4).is("table")) {
            for (qsizetype at = 5; at < tokens.size(); ++at) {
                // Several tables may follow one add table; the commas between them are marks and
                // are passed over.
                if (tokens[at].kind == SchemaToken::Kind::word) schema.m_published.insert(tableName(tokens[at].value));
            }
        }
    }
    return schema;
}

namespace {

// The text PostgreSQL reads a JSON value as: a string's own text, anything
// else its JSON text.
QString inputText(const Json& value) {
    // Text is returned without JSON quotes, so "12" and 12 read the same and checkValue can apply
    // one pattern to both. A value that cannot be written gives an empty string.
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(Coding::writeJson(value).value_or(""));
}

// Case and surrounding spaces are ignored: " YES " is accepted.
bool isBooleanText(QString text) {
    text = text.trimmed().toLower();
    static const QStringList accepted{QStringLiteral("t"),   QStringLiteral("true"), QStringLiteral("y"),
                                      QStringLiteral("yes"), QStringLiteral("on"),   QStringLiteral("1"),
                                      QStringLiteral("f"),   QStringLiteral("false"), QStringLiteral("n"),
                                      QStringLiteral("no"),  QStringLiteral("off"),  QStringLiteral("0")};
    return accepted.contains(text);
}

// Accepts a date alone or with a time, up to six decimals of a second, and a zone written as Z,
// +02, +0200 or +02:00. The listed words pass as well.
bool isTimeText(const QString& text) {
    static const QRegularExpression time(QStringLiteral(
        R"(^\s*\d{4}-\d{2}-\d{2}([T ]\d{2}:\d{2}(:\d{2}(\.\d{1,6})?)?)?\s*(Z|z|[+-]\d{2}(:?\d{2})?)?\s*$)"));
    static const QStringList words{QStringLiteral("now"), QStringLiteral("today"), QStringLiteral("infinity"),
                                   QStringLiteral("-infinity"), QStringLiteral("epoch")};
    const auto match = time.match(text);
    if (match.hasMatch()) {
        // Trimmed first because the pattern allows leading spaces, which would shift the
        // positions: in 2026-01-05 the month is at 5 and the day at 8. A month of 13 matches the
        // pattern and is refused here.
        const int month = text.trimmed().mid(5, 2).toInt();
        const int day = text.trimmed().mid(8, 2).toInt();
        return month >= 1 && month <= 12 && day >= 1 && day <= 31;
    }
    return words.contains(text.trimmed().toLower());
}

} // namespace

// An empty result means the value is accepted; otherwise it carries the PostgreSQL error code and
// message. Null passes for all types, so a caller that enforces not null has to test for it
// separately.
std::optional<BackendSchema::ValueError> BackendSchema::checkValue(const Column& column, const Json& value) {
    if (value.is_null()) return std::nullopt;
    const auto syntax = [&](const QString& code = QStringLiteral("22P02")) {
        return ValueError{code, QStringLiteral("invalid input syntax for type %1: \"%2\"").arg(column.typeName, inputText(value)), {}};
    };
    switch (column.type) {
    case Type::uuid: {
        auto text = inputText(value).trimmed();
        // 32 characters are taken as a uuid without hyphens and regrouped 8-4-4-4-12, the form
        // QUuid reads.
        if (text.size() == 32) {
            text = QStringLiteral("%1-%2-%3-%4-%5").arg(text.mid(0, 8), text.mid(8, 4), text.mid(12, 4), text.mid(16, 4), text.mid(20));
        }
        // The permitted lengths are 36 for the plain form and 38 for the one in braces. A JSON
        // number is refused even if its digits would fit.
        if (!value.is_string() || QUuid::fromString(text).isNull() || (text.size() != 36 && text.size() != 38)) return syntax();
        return std::nullopt;
    }
    case Type::boolean:
        if (value.is_boolean() || (value.is_number_integer() && (value.get<long long>() == 0 || value.get<long long>() == 1)) ||
            (value.is_string() && isBooleanText(inputText(value)))) {
            return std::nullopt;
        }
        return syntax();
    case Type::integer:
    case Type::bigint: {
        static const QRegularExpression digits(QStringLiteral(R"(^\s*[+-]?\d+\s*$)"));
        // A fraction such as 1.5 fails here as a syntax error (22P02), whether sent as a number or
        // as text; whole numbers go on to the range check.
        if (!value.is_number_integer() && !(value.is_string() && digits.match(inputText(value)).hasMatch())) return syntax();
        bool ok = false;
        // Reading the digits as text lets a number beyond 64 bits show up as ok being false.
        // 3000000000 passes for bigint but gives 22003 for integer.
        const auto number = inputText(value).trimmed().toLongLong(&ok);
        if (!ok || (column.type == Type::integer && (number < INT32_MIN || number > INT32_MAX))) {
            return ValueError{QStringLiteral("22003"),
                              QStringLiteral("value \"%1\" is out of range for type %2").arg(inputText(value).trimmed(), column.typeName),
                              {}};
        }
        return std::nullopt;
    }
    case Type::timestamptz:
        if (value.is_string() && isTimeText(inputText(value))) return std::nullopt;
        // Date and time errors have their own code, 22007, in place of the default 22P02.
        return syntax(QStringLiteral("22007"));
    case Type::textArray:
        if (value.is_array()) return std::nullopt;
        // Text in PostgreSQL's own array form, such as {a,b}, is accepted on its first character;
        // the rest is not examined.
        if (inputText(value).trimmed().startsWith(u'{')) return std::nullopt;
        return ValueError{QStringLiteral("22P02"), QStringLiteral("malformed array literal: \"%1\"").arg(inputText(value)),
                          QStringLiteral("Array value must start with \"{\" or dimension information.")};
    // No check is made for these types, so a value for a type that typeOf does not know is
    // accepted as it is.
    case Type::text:
    case Type::jsonb:
    case Type::other:
        break;
    }
    return std::nullopt;
}

} // namespace Testing
