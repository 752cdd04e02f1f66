// Table queries against the back end's PostgREST server: a query value that is
// built step by step and then executed.
//
//     auto row = co_await client.from("profiles").select("id, email").eq("id", id).single().execute();
//
// Rules it keeps:
// - Filter values travel as query values, percent-encoded; values of "in"
//   lists are quoted when they hold a character that PostgREST reads as syntax
//   (",", "(", ")", '"', "\" and blanks), so no value can change what a filter
//   means.
// - The select list loses white space outside double quotes, as PostgREST
//   expects.
// - single() asks for exactly one row as an object; the server answers 406 with
//   code "PGRST116" when none or several rows match, and that arrives as a
//   postgrest error.
// - Error bodies are decoded into code, message, details and hint.
// - The bearer is the signed-in user's access token (refreshed when due), or the
//   anonymous key when nobody is signed in.
#pragma once

#include "platform/Backend/BackendError.h"
#include "platform/Backend/Http.h"
#include "platform/Coding/Json.h"
#include "platform/Concurrency/CancellationToken.h"

#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace Backend {

enum class CountOption { exact, planned, estimated };
enum class Returning { minimal, representation };

struct PostgrestResponse {
    int status = 0;
    QByteArray body;
    // The decoded body: an array of rows, one object for single(), null when empty.
    Coding::Json data;
    // The total count when one was asked for.
    std::optional<qint64> count;
};

// Gives the bearer of a request; installed by the client.
using BearerProvider = std::function<QCoro::Task<Result<QString>>()>;

struct PostgrestContext {
    std::shared_ptr<Http> http;
    BearerProvider bearer;
    std::optional<QString> schema;
};

class PostgrestQuery {
public:
    PostgrestQuery(std::shared_ptr<const PostgrestContext> context, QString table, bool rpc = false);

    // Reads: select() sets the columns and, optionally, asks for a total count.
    PostgrestQuery& select(const QString& columns = QStringLiteral("*"), std::optional<CountOption> count = std::nullopt,
                           bool head = false);
    // Writes: values is an object or an array of objects. An array is sent
    // with `columns` naming every key of its rows, so rows may differ in keys;
    // a row without one of them writes null there.
    PostgrestQuery& insert(const Coding::Json& values, Returning returning = Returning::representation,
                           std::optional<CountOption> count = std::nullopt);
    PostgrestQuery& upsert(const Coding::Json& values, const QString& onConflict = {}, bool ignoreDuplicates = false,
                           Returning returning = Returning::representation,
                           std::optional<CountOption> count = std::nullopt);
    PostgrestQuery& update(const Coding::Json& values, Returning returning = Returning::representation,
                           std::optional<CountOption> count = std::nullopt);
    PostgrestQuery& remove(Returning returning = Returning::representation,
                           std::optional<CountOption> count = std::nullopt);

    // Filters. Values are written as text; use the operator forms for others.
    PostgrestQuery& eq(const QString& column, const QString& value) { return filter(column, QStringLiteral("eq"), value); }
    PostgrestQuery& neq(const QString& column, const QString& value) { return filter(column, QStringLiteral("neq"), value); }
    PostgrestQuery& gt(const QString& column, const QString& value) { return filter(column, QStringLiteral("gt"), value); }
    PostgrestQuery& gte(const QString& column, const QString& value) { return filter(column, QStringLiteral("gte"), value); }
    PostgrestQuery& lt(const QString& column, const QString& value) { return filter(column, QStringLiteral("lt"), value); }
    PostgrestQuery& lte(const QString& column, const QString& value) { return filter(column, QStringLiteral("lte"), value); }
    PostgrestQuery& like(const QString& column, const QString& pattern) { return filter(column, QStringLiteral("like"), pattern); }
    PostgrestQuery& ilike(const QString& column, const QString& pattern) { return filter(column, QStringLiteral("ilike"), pattern); }
    // value: "null", "true", "false" or "unknown".
    PostgrestQuery& is(const QString& column, const QString& value);
    PostgrestQuery& in(const QString& column, const QStringList& values);
    PostgrestQuery& notFilter(const QString& column, const QString& op, const QString& value);
    PostgrestQuery& filter(const QString& column, const QString& op, const QString& value);
    // A logical or of filter texts, "a.eq.1,b.in.(2,3)", sent as or=(...).
    PostgrestQuery& orFilter(const QString& filters);

    PostgrestQuery& order(const QString& column, bool ascending = true, std::optional<bool> nullsFirst = std::nullopt);
    // At most `count` rows; replaces the limit of an earlier limit() or range().
    PostgrestQuery& limit(int count);
    // Rows from `from` to `to`, both included, counted from 0; replaces the
    // offset and limit asked for before.
    PostgrestQuery& range(int from, int to);
    PostgrestQuery& single();

    QCoro::Task<Result<PostgrestResponse>> execute(Concurrency::CancellationToken token = {}) const;

    // The request as it would be sent (without the bearer), for inspection.
    HttpRequest request() const;

private:
    void setQueryItem(const QString& name, const QString& value);

    std::shared_ptr<const PostgrestContext> m_context;
    QString m_table;
    bool m_rpc = false;
    QByteArray m_method = "GET";
    QList<QPair<QString, QString>> m_query;
    QStringList m_prefer;
    std::optional<Coding::Json> m_body;
    bool m_single = false;
};

// Reads a PostgREST error answer.
BackendError postgrestError(const HttpReply& reply);

} // namespace Backend
