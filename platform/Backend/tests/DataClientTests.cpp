// Tables, storage and edge functions, on the wire against the fake back end.
#include "BackendFixture.h"

#include "platform/Backend/JsonText.h"

#include <QNetworkReply>

namespace {

using namespace BackendTesting;
using Backend::BackendError;
using Json = Coding::Json;

// Works on one small trades table that SetUp fills anew. GoogleTest builds a fresh fixture object
// for each test, so rows written or requests recorded in one test don't reach the next. The id
// lists expected below all follow from these rows, so changing a seed row means working them out
// again.
class DataClientTest : public BackendTest {
protected:
    // The base step comes first because it builds the client and waits for its auth state to load.
    // None of that sends a request: tests below rely on requests()[0] being their own first one,
    // and on a request count of 0.
    void SetUp() override {
        BackendTest::SetUp();
        // The values overlap on purpose: SPY appears twice, two notes are null, one note holds a
        // comma, and the four quantities differ, so sorting by qty has no ties.
        fake.createTable(QStringLiteral("trades"),
                         {Json{{"id", 1}, {"symbol", "SPY"}, {"qty", 5}, {"note", nullptr}, {"open", true}},
                          Json{{"id", 2}, {"symbol", "QQQ"}, {"qty", 12}, {"note", "a,b"}, {"open", false}},
                          Json{{"id", 3}, {"symbol", "SPY"}, {"qty", 8}, {"note", "x"}, {"open", true}},
                          Json{{"id", 4}, {"symbol", "IWM"}, {"qty", 1}, {"note", nullptr}, {"open", false}}});
    }

    // Keeps the order of the rows, so comparing with a list checks sorting as well as membership.
    // Each row must hold an integer id, which means a query read through here has to select that
    // column.
    QList<int> ids(const Json& rows) {
        QList<int> out;
        for (const auto& row : rows) {
            out << row["id"].get<int>();
        }
        return out;
    }
};

// Rows 1 (qty 5) and 3 (qty 8) pass both filters. Descending qty puts row 3 first, and the one-row
// range keeps it alone, while the count still reports both matches.
TEST_F(DataClientTest, SelectSendsFiltersOrderAndRangeAndReadsTheCount) {
    auto result = run(client->from(QStringLiteral("trades"))
                          .select(QStringLiteral("id, symbol,qty"), Backend::CountOption::exact)
                          .eq(QStringLiteral("symbol"), QStringLiteral("SPY"))
                          .gt(QStringLiteral("qty"), QStringLiteral("2"))
                          .order(QStringLiteral("qty"), false)
                          .range(0, 0)
                          .execute());

    ASSERT_TRUE(result.has_value()) << result.error().description().toStdString();
    // Taken by value, so the checks below read a copy of the latest recorded request.
    const auto request = fake.http().requests().last();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, QStringLiteral("/rest/v1/trades"));
    // The blank after the first comma in the selected columns is gone on the wire.
    EXPECT_EQ(request.queryValue(QStringLiteral("select")), QStringLiteral("id,symbol,qty"));
    EXPECT_EQ(request.queryValue(QStringLiteral("symbol")), QStringLiteral("eq.SPY"));
    EXPECT_EQ(request.queryValue(QStringLiteral("qty")), QStringLiteral("gt.2"));
    EXPECT_EQ(request.queryValue(QStringLiteral("order")), QStringLiteral("qty.desc"));
    EXPECT_EQ(request.queryValue(QStringLiteral("offset")), QStringLiteral("0"));
    // Both ends of a range are included, so range(0, 0) asks for 0 - 0 + 1 = 1 row.
    EXPECT_EQ(request.queryValue(QStringLiteral("limit")), QStringLiteral("1"));
    EXPECT_EQ(request.header("Accept-Profile"), "public");
    EXPECT_EQ(request.header("Prefer"), "count=exact");
    // Nobody is signed in, so the anonymous key serves as the bearer token.
    EXPECT_EQ(request.header("Authorization"), "Bearer " + fake.anonKey().toUtf8());
    EXPECT_EQ(ids(result->data), QList<int>{3});
    EXPECT_EQ(result->data[0].size(), 3u);
    // The total ignores the page: two rows match although one was returned.
    EXPECT_EQ(result->count, 2);
}

// A later limit replaces the earlier one, and a later range replaces both limit and offset. A
// limit after a range leaves the range's offset alone.
TEST_F(DataClientTest, TheLastLimitOrRangeIsTheOneSent) {
    struct Case {
        const char* name;
        std::function<void(Backend::PostgrestQuery&)> page;
        // Lists rather than single values, so a parameter sent twice would show up as two entries.
        // An empty list means that the parameter must be absent.
        QStringList limits;
        QStringList offsets;
        QList<int> expected;
    };
    // In "limit then range", range(1, 2) turns the limit of 3 into 2 - 1 + 1 = 2 and skips one
    // row, which gives 2 and 3. In "range then limit" the offset of 1 stays and the limit becomes
    // 3, which gives 2, 3 and 4.
    const QList<Case> cases = {
        {"limit", [](auto& q) { q.limit(2); }, {QStringLiteral("2")}, {}, {1, 2}},
        {"limit then range", [](auto& q) { q.limit(3).range(1, 2); }, {QStringLiteral("2")}, {QStringLiteral("1")}, {2, 3}},
        {"range then limit", [](auto& q) { q.range(1, 2).limit(3); }, {QStringLiteral("3")}, {QStringLiteral("1")}, {2, 3, 4}},
        {"two ranges", [](auto& q) { q.range(0, 2).range(3, 3); }, {QStringLiteral("1")}, {QStringLiteral("3")}, {4}},
        {"two limits", [](auto& q) { q.limit(1).limit(4); }, {QStringLiteral("4")}, {}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sorting by id fixes which rows a page holds; without an order the expected ids would
        // depend on how the rows happen to be returned.
        auto query = client->from(QStringLiteral("trades")).select(QStringLiteral("id")).order(QStringLiteral("id"));
        // The case changes the builder in place, so what the chained calls return can be dropped.
        c.page(query);
        auto result = run(query.execute());
        ASSERT_TRUE(result.has_value()) << result.error().description().toStdString();
        const auto request = fake.http().requests().last();
        EXPECT_EQ(request.query.allQueryItemValues(QStringLiteral("limit")), c.limits);
        EXPECT_EQ(request.query.allQueryItemValues(QStringLiteral("offset")), c.offsets);
        EXPECT_EQ(ids(result->data), c.expected);
    }
}

// Each case runs one filter through the whole path, from builder to wire to the fake's evaluation,
// and checks the rows that come back rather than the text that was sent.
TEST_F(DataClientTest, FilterOperatorsSelectTheRowsTheyName) {
    struct Case {
        const char* name;
        std::function<void(Backend::PostgrestQuery&)> apply;
        QList<int> expected;
    };
    // The comma inside (1,4) must not split the or-list: qty 12 gives row 2 and the in-list gives
    // rows 1 and 4. An or-list beside another filter narrows it: open rows are 1 and 3, the
    // or-list matches 2, 3 and 4, and row 3 is in both. The note "a,b" has to travel quoted, or it
    // would read as the two values a and b and miss row 2.
    const QList<Case> cases = {
        {"neq", [](auto& q) { q.neq(QStringLiteral("symbol"), QStringLiteral("SPY")); }, {2, 4}},
        {"gte", [](auto& q) { q.gte(QStringLiteral("qty"), QStringLiteral("8")); }, {2, 3}},
        {"lt", [](auto& q) { q.lt(QStringLiteral("qty"), QStringLiteral("5")); }, {4}},
        {"lte", [](auto& q) { q.lte(QStringLiteral("qty"), QStringLiteral("5")); }, {1, 4}},
        {"like", [](auto& q) { q.like(QStringLiteral("symbol"), QStringLiteral("S*")); }, {1, 3}},
        {"ilike", [](auto& q) { q.ilike(QStringLiteral("symbol"), QStringLiteral("%q%")); }, {2}},
        {"is null", [](auto& q) { q.is(QStringLiteral("note"), QStringLiteral("null")); }, {1, 4}},
        {"is true", [](auto& q) { q.is(QStringLiteral("open"), QStringLiteral("true")); }, {1, 3}},
        {"in", [](auto& q) { q.in(QStringLiteral("symbol"), {QStringLiteral("QQQ"), QStringLiteral("IWM")}); }, {2, 4}},
        {"in with a comma inside a value", [](auto& q) { q.in(QStringLiteral("note"), {QStringLiteral("a,b")}); }, {2}},
        {"not eq", [](auto& q) { q.notFilter(QStringLiteral("symbol"), QStringLiteral("eq"), QStringLiteral("SPY")); }, {2, 4}},
        {"or with an in list", [](auto& q) { q.orFilter(QStringLiteral("qty.eq.12,id.in.(1,4)")); }, {1, 2, 4}},
        {"or beside a filter",
         [](auto& q) { q.eq(QStringLiteral("open"), QStringLiteral("true")).orFilter(QStringLiteral("qty.gt.6,symbol.eq.IWM")); },
         {3}},
    };
    for (const auto& item : cases) {
        auto query = client->from(QStringLiteral("trades")).select();
        item.apply(query);
        // The order is added after the case's filter, so one expected list fits whatever order the
        // filter alone would give.
        auto result = run(query.order(QStringLiteral("id")).execute());
        ASSERT_TRUE(result.has_value()) << item.name;
        EXPECT_EQ(ids(result->data), item.expected) << item.name;
    }
    // Checks the quoting on the built request without sending it. Values are wrapped in double
    // quotes, and a double quote inside a value gets a backslash before it, so it cannot end the
    // value early.
    auto quoted = client->from(QStringLiteral("trades")).select().in(QStringLiteral("note"), {QStringLiteral("a,b"), QStringLiteral("say \"hi\"")});
    EXPECT_EQ(QUrlQuery(quoted.request().url).queryItemValue(QStringLiteral("note"), QUrl::FullyDecoded),
              QStringLiteral("in.(\"a,b\",\"say \\\"hi\\\"\")"));
}

// The notes are "a,b" in row 2, "x" in row 3, and null in rows 1 and 4.
TEST_F(DataClientTest, NullsSortWhereTheOrderingSays) {
    // An empty nullsFirst leaves the placing of nulls to the database. The second order, by id,
    // settles the tie between the two null rows, so 1 comes before 4 even when notes descend.
    auto ordered = [&](bool ascending, std::optional<bool> nullsFirst) {
        auto result = run(client->from(QStringLiteral("trades"))
                              .select()
                              .order(QStringLiteral("note"), ascending, nullsFirst)
                              .order(QStringLiteral("id"))
                              .execute());
        EXPECT_TRUE(result.has_value());
        // A failed read gives an empty list, so the comparison fails with a message instead of the
        // helper reading a value that isn't there.
        return result ? ids(result->data) : QList<int>();
    };
    // Descending notes give "x" (3) and then "a,b" (2), with the nulls held at the end.
    EXPECT_EQ(ordered(false, false), (QList<int>{3, 2, 1, 4}));
    EXPECT_EQ(ordered(true, true), (QList<int>{1, 4, 2, 3}));
    // Without a word the database puts nulls last ascending, first descending.
    EXPECT_EQ(ordered(true, std::nullopt), (QList<int>{2, 3, 1, 4}));
    // The same descending order without a word on nulls moves rows 1 and 4 to the front.
    EXPECT_EQ(ordered(false, std::nullopt), (QList<int>{1, 4, 3, 2}));
}

// A single read succeeds with exactly one row. With id 99 nothing matches, which comes back as an
// error and not as empty data.
TEST_F(DataClientTest, SingleReadsOneObjectAndReportsTheMissingRowCode) {
    auto one = run(client->from(QStringLiteral("trades")).select().eq(QStringLiteral("id"), QStringLiteral("2")).single().execute());
    auto none = run(client->from(QStringLiteral("trades")).select().eq(QStringLiteral("id"), QStringLiteral("99")).single().execute());

    ASSERT_TRUE(one.has_value());
    EXPECT_TRUE(one->data.is_object());
    EXPECT_EQ(one->data["symbol"], "QQQ");
    // The first recorded request belongs to the read that succeeded. This Accept value is what
    // asks for a bare object instead of an array of rows.
    EXPECT_EQ(fake.http().requests()[0].header("Accept"), "application/vnd.pgrst.object+json");
    ASSERT_FALSE(none.has_value());
    EXPECT_EQ(none.error().kind, BackendError::Kind::postgrest);
    EXPECT_EQ(none.error().httpStatus, 406);
    EXPECT_EQ(none.error().code, QStringLiteral("PGRST116"));
    EXPECT_EQ(none.error().message, QStringLiteral("JSON object requested, multiple (or no) rows returned"));
    // The message covers both too many rows and none; the details tell which it was.
    EXPECT_EQ(none.error().details, QStringLiteral("The result contains 0 rows"));
}

// Compares an error body with all four fields filled, answered by a fixed route, with the error
// the fake itself gives for a table that was never created.
TEST_F(DataClientTest, ErrorBodiesAreDecodedIntoCodeMessageDetailsAndHint) {
    // The fixed route answers for a table that the fake does not hold, so the 403 and its body
    // come from here and not from any policy.
    fake.http().routePrefix("GET", QStringLiteral("/rest/v1/secret"))
        .respond(Testing::HttpResponse::json(
            R"({"code":"42501","message":"permission denied for table secret","details":"row level","hint":"grant it"})", 403));

    auto denied = run(client->from(QStringLiteral("secret")).select().execute());
    auto missing = run(client->from(QStringLiteral("nowhere")).select().execute());

    ASSERT_FALSE(denied.has_value());
    EXPECT_EQ(denied.error().httpStatus, 403);
    EXPECT_EQ(denied.error().code, QStringLiteral("42501"));
    // When the body carries a message, the description shown to the user is that message.
    EXPECT_EQ(denied.error().description(), QStringLiteral("permission denied for table secret"));
    EXPECT_EQ(denied.error().details, QStringLiteral("row level"));
    EXPECT_EQ(denied.error().hint, QStringLiteral("grant it"));
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().code, QStringLiteral("PGRST205"));
}

// A misspelt column has to be an error. Were it taken as a filter that matches nothing, the read
// would look like an empty table and the mistake would stay hidden.
TEST_F(DataClientTest, AFilterOnAColumnTheTableLacksIsRefused) {
    // Reads, updates and deletes alike: nothing matches, nothing is written.
    const auto before = fake.rows(QStringLiteral("trades"));
    auto read = run(client->from(QStringLiteral("trades")).select().eq(QStringLiteral("sybmol"), QStringLiteral("SPY")).execute());
    // The first half of the or-list, id.eq.1, is valid and would match row 1. The unknown column
    // in the second half still refuses the whole update, so row 1 stays open.
    auto update = run(client->from(QStringLiteral("trades"))
                          .update(Json{{"open", false}})
                          .orFilter(QStringLiteral("id.eq.1,sybmol.eq.SPY"))
                          .execute());
    auto removed = run(client->from(QStringLiteral("trades")).remove().eq(QStringLiteral("sybmol"), QStringLiteral("SPY")).execute());
    // Pointers let one loop check the three results without copying them.
    for (const auto* result : {&read, &update, &removed}) {
        ASSERT_FALSE(result->has_value());
        EXPECT_EQ(result->error().kind, BackendError::Kind::postgrest);
        EXPECT_EQ(result->error().httpStatus, 400);
        EXPECT_EQ(result->error().code, QStringLiteral("42703"));
        EXPECT_EQ(result->error().description(), QStringLiteral("column trades.sybmol does not exist"));
    }
    // Compares the whole table with the copy taken at the start, so a partial write by the update
    // or the delete would show here.
    EXPECT_EQ(fake.rows(QStringLiteral("trades")), before);

    // Columns named for the table count even when no row holds them yet.
    fake.setColumns(QStringLiteral("trades"), {QStringLiteral("id"), QStringLiteral("symbol"), QStringLiteral("qty"),
                                               QStringLiteral("note"), QStringLiteral("open"), QStringLiteral("closed_at")});
    // No row has a closed_at key, which counts as null once the column is declared, so all four
    // rows match.
    auto declared = run(client->from(QStringLiteral("trades")).select().is(QStringLiteral("closed_at"), QStringLiteral("null")).execute());
    ASSERT_TRUE(declared.has_value()) << declared.error().description().toStdString();
    EXPECT_EQ(declared->data.size(), 4u);
}

// The steps build on each other: row 5 is inserted, refused as a duplicate, merged by the upsert
// and then spared by the delete. Moving one of them changes the values that later steps expect.
TEST_F(DataClientTest, InsertUpsertUpdateAndDeleteWriteWithTheirPreferences) {
    // Signed in first, so that the writes carry the user's token and not the anonymous key.
    signIn();
    const auto bearer = "Bearer " + accessToken().toUtf8();

    auto inserted = run(client->from(QStringLiteral("trades")).insert(Json{{"id", 5}, {"symbol", "DIA"}, {"qty", 2}}).execute());
    ASSERT_TRUE(inserted.has_value());
    auto request = fake.http().requests().last();
    EXPECT_EQ(request.method, "POST");
    // Nothing was said about what to return, so the insert asks for the written rows by default.
    EXPECT_EQ(request.header("Prefer"), "return=representation");
    EXPECT_EQ(request.header("Content-Profile"), "public");
    EXPECT_EQ(request.header("Authorization"), bearer);
    EXPECT_EQ(Backend::Json::parse(request.body)->at("symbol"), "DIA");

    // Row 5 exists by now, so a plain insert breaks the unique key and reports PostgreSQL's code
    // 23505.
    auto duplicate = run(client->from(QStringLiteral("trades")).insert(Json{{"id", 5}, {"symbol", "DIA"}}).execute());
    ASSERT_FALSE(duplicate.has_value());
    EXPECT_EQ(duplicate.error().code, QStringLiteral("23505"));

    // Leaves symbol out on purpose. With id as the conflict column the upsert finds row 5, changes
    // its qty from 2 to 9 and must keep "DIA". The select after it limits which columns come back,
    // not which are written.
    auto upserted = run(client->from(QStringLiteral("trades"))
                            .upsert(Json{{"id", 5}, {"qty", 9}}, QStringLiteral("id"))
                            .select(QStringLiteral("id,qty"))
                            .single()
                            .execute());
    ASSERT_TRUE(upserted.has_value()) << upserted.error().description().toStdString();
    request = fake.http().requests().last();
    EXPECT_EQ(request.queryValue(QStringLiteral("on_conflict")), QStringLiteral("id"));
    // Two preferences share one header: how to treat the conflict, and what to return.
    EXPECT_EQ(request.header("Prefer"), "resolution=merge-duplicates,return=representation");
    EXPECT_EQ(upserted->data, (Json{{"id", 5}, {"qty", 9}}));
    EXPECT_EQ(fake.rows(QStringLiteral("trades")).last()["symbol"], "DIA") << "merged, not replaced";

    auto updated = run(client->from(QStringLiteral("trades"))
                           .update(Json{{"open", false}}, Backend::Returning::minimal)
                           .eq(QStringLiteral("symbol"), QStringLiteral("SPY"))
                           .execute());
    ASSERT_TRUE(updated.has_value());
    EXPECT_EQ(fake.http().requests().last().method, "PATCH");
    EXPECT_EQ(fake.http().requests().last().header("Prefer"), "return=minimal");
    // Index 0 is row 1, an SPY row that was open at the start.
    EXPECT_EQ(fake.rows(QStringLiteral("trades"))[0]["open"], false);

    // Row 4 has qty 1 and goes. Row 5 stays only because the upsert raised its qty from 2 to 9;
    // five rows less one leaves the four checked below.
    auto removed = run(client->from(QStringLiteral("trades")).remove().lt(QStringLiteral("qty"), QStringLiteral("3")).execute());
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(fake.http().requests().last().method, "DELETE");
    EXPECT_EQ(ids(removed->data), QList<int>{4});
    EXPECT_EQ(fake.rows(QStringLiteral("trades")).size(), 4);
}

// Sends a request exactly as given, past the client, and waits for the answer.
struct RawAnswer {
    // Stays 0 when no HTTP answer arrived, since a missing status attribute converts to 0.
    int status = 0;
    QByteArray body;
};

// Lets a test send a query string that the client itself would not write. The key goes out both as
// apikey and as bearer token, like a call by someone not signed in.
RawAnswer sendRaw(const QByteArray& method, const QUrl& url, const QByteArray& body, const QByteArray& apiKey) {
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setRawHeader("apikey", apiKey);
    request.setRawHeader("Authorization", "Bearer " + apiKey);
    request.setRawHeader("Content-Type", "application/json");
    // GET goes through get(), which takes no body, so the body argument is ignored for that
    // method. The reply is declared after the manager and is therefore destroyed before it.
    std::unique_ptr<QNetworkReply> reply(method == "GET" ? network.get(request)
                                                         : network.sendCustomRequest(request, method, body));
    EXPECT_TRUE(Testing::waitUntil([&] { return reply->isFinished(); }));
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// First shows that the fake refuses rows with differing keys when no columns are named, then that
// the client's own request, which names them, is accepted.
TEST_F(DataClientTest, BulkWritesNameEveryKeyOfTheirRowsAsColumns) {
    // The second row has a qty that the first lacks; this difference is what makes the columns
    // parameter necessary.
    const auto rows = Json::array({Json{{"id", 5}, {"symbol", "DIA"}}, Json{{"id", 6}, {"symbol", "XLF"}, {"qty", 3}}});
    auto insert = client->from(QStringLiteral("trades")).insert(rows);

    // PostgREST takes the first row's keys for all and refuses the rest.
    auto withoutColumns = insert.request().url;
    // Takes the client's own address and body and removes nothing but the columns parameter, so
    // the refusal can have no other cause.
    QUrlQuery query(withoutColumns);
    query.removeAllQueryItems(QStringLiteral("columns"));
    withoutColumns.setQuery(query);
    const auto refused = sendRaw("POST", withoutColumns, insert.request().body, fake.anonKey().toUtf8());
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(Backend::Json::text(*Backend::Json::parse(refused.body), "code"), QStringLiteral("PGRST102"));
    // The refused call wrote neither row, so the insert below can use ids 5 and 6.
    EXPECT_EQ(fake.rows(QStringLiteral("trades")).size(), 4);

    auto inserted = run(insert.execute());
    ASSERT_TRUE(inserted.has_value()) << inserted.error().description().toStdString();
    // Names are quoted and stand in the order in which the rows first mention them: id and symbol
    // from the first row, then qty from the second.
    EXPECT_EQ(fake.http().requests().last().queryValue(QStringLiteral("columns")), QStringLiteral(R"("id","symbol","qty")"));
    // Row 5 gave no qty, but the column is named for the whole batch, so it is stored as null.
    EXPECT_EQ(fake.rows(QStringLiteral("trades"))[4], (Json{{"id", 5}, {"symbol", "DIA"}, {"qty", nullptr}}));
    EXPECT_EQ(fake.rows(QStringLiteral("trades"))[5], (Json{{"id", 6}, {"symbol", "XLF"}, {"qty", 3}}));

    // An upsert writes every named column, so a row without one writes null there.
    auto upserted = run(client->from(QStringLiteral("trades"))
                            .upsert(Json::array({Json{{"id", 1}, {"qty", 50}}, Json{{"id", 7}, {"symbol", "GLD"}}}),
                                    QStringLiteral("id"))
                            .execute());
    ASSERT_TRUE(upserted.has_value()) << upserted.error().description().toStdString();
    const auto request = fake.http().requests().last();
    EXPECT_EQ(request.queryValue(QStringLiteral("columns")), QStringLiteral(R"("id","qty","symbol")"));
    EXPECT_EQ(request.queryValue(QStringLiteral("on_conflict")), QStringLiteral("id"));
    // Row 1 was sent with id and qty alone. Its qty goes from 5 to 50, but symbol is named because
    // of the other row, so its "SPY" is overwritten with null. Callers that want to keep old
    // values must give every row the same keys.
    EXPECT_EQ(fake.rows(QStringLiteral("trades"))[0]["qty"], 50);
    EXPECT_TRUE(fake.rows(QStringLiteral("trades"))[0]["symbol"].is_null());
    // Id 7 was not there before, so this row is inserted, with null for the qty it did not give.
    EXPECT_EQ(fake.rows(QStringLiteral("trades")).last(), (Json{{"id", 7}, {"qty", nullptr}, {"symbol", "GLD"}}));

    // One row, or rows of a database function, name no columns.
    const auto single = client->from(QStringLiteral("trades")).insert(Json{{"id", 8}}).request();
    EXPECT_FALSE(QUrlQuery(single.url).hasQueryItem(QStringLiteral("columns")));
    // The two objects have different keys and would need the parameter in a table insert; here the
    // array is simply the function's argument.
    const auto function = client->rpc(QStringLiteral("bulk"), Json::array({Json{{"a", 1}}, Json{{"b", 2}}})).request();
    EXPECT_FALSE(QUrlQuery(function.url).hasQueryItem(QStringLiteral("columns")));
}

// The three texts differ only in how a query string may write them, so one round of encoding too
// few or too many selects the wrong row.
TEST_F(DataClientTest, BlanksAndPlusSignsInValuesFilterAsWritten) {
    fake.createTable(QStringLiteral("notes"), {Json{{"id", 1}, {"text", "a b"}}, Json{{"id", 2}, {"text", "a+b"}},
                                               Json{{"id", 3}, {"text", "a%2Bb"}}});
    // Selects by the given filter and returns the ids in order, or an empty list if the read
    // fails.
    auto idsWhere = [&](std::function<void(Backend::PostgrestQuery&)> apply) {
        auto query = client->from(QStringLiteral("notes")).select(QStringLiteral("id"));
        apply(query);
        auto result = run(query.order(QStringLiteral("id")).execute());
        EXPECT_TRUE(result.has_value());
        return result ? ids(result->data) : QList<int>();
    };
    EXPECT_EQ(idsWhere([](auto& q) { q.eq(QStringLiteral("text"), QStringLiteral("a b")); }), QList<int>{1});
    // The plus sign has to be escaped on the wire. Sent bare it would be read as a blank and
    // select row 1.
    EXPECT_EQ(idsWhere([](auto& q) { q.eq(QStringLiteral("text"), QStringLiteral("a+b")); }), QList<int>{2});
    // The percent sign itself must be escaped. Otherwise "%2B" would decode to a plus sign and
    // select row 2.
    EXPECT_EQ(idsWhere([](auto& q) { q.eq(QStringLiteral("text"), QStringLiteral("a%2Bb")); }), QList<int>{3});
    EXPECT_EQ(idsWhere([](auto& q) { q.in(QStringLiteral("text"), {QStringLiteral("a b"), QStringLiteral("a+b")}); }),
              (QList<int>{1, 2}));

    // Form encoding, as supabase-js writes its queries: "+" is a blank there.
    const auto formEncoded = sendRaw("GET", QUrl(fake.url().toString() + QStringLiteral("/rest/v1/notes?select=id&text=eq.a+b")), {},
                                     fake.anonKey().toUtf8());
    EXPECT_EQ(formEncoded.status, 200);
    EXPECT_EQ(ids(*Backend::Json::parse(formEncoded.body)), QList<int>{1});
}

TEST_F(DataClientTest, AHeadReadAnswersTheCountWithoutRowsAndAPageIsPartial) {
    // The final true turns the read into a HEAD request, which brings back the total but no rows.
    auto counted = run(client->from(QStringLiteral("trades"))
                           .select(QStringLiteral("*"), Backend::CountOption::exact, true)
                           .eq(QStringLiteral("symbol"), QStringLiteral("SPY"))
                           .execute());

    ASSERT_TRUE(counted.has_value()) << counted.error().description().toStdString();
    EXPECT_EQ(fake.http().requests().last().method, "HEAD");
    EXPECT_EQ(counted->status, 200);
    EXPECT_EQ(counted->count, 2);
    // There was no body to decode, so the data is null and not an empty array; code that loops
    // over rows should not take one for the other.
    EXPECT_TRUE(counted->data.is_null());

    auto page = run(client->from(QStringLiteral("trades"))
                        .select(QStringLiteral("id"), Backend::CountOption::exact)
                        .order(QStringLiteral("id"))
                        .range(1, 2)
                        .execute());
    ASSERT_TRUE(page.has_value()) << page.error().description().toStdString();
    // The page holds two of four rows, so the status is 206 Partial Content. The client has to
    // treat that as success, like a 200.
    EXPECT_EQ(page->status, 206);
    // Counts the matching rows before the range is applied, so it is 4 and not 2.
    EXPECT_EQ(page->count, 4);
    EXPECT_EQ(ids(page->data), (QList<int>{2, 3}));

    auto uncounted = run(client->from(QStringLiteral("trades")).select().execute());
    ASSERT_TRUE(uncounted.has_value());
    EXPECT_EQ(uncounted->status, 200);
    EXPECT_FALSE(uncounted->count.has_value()) << "\"0-3/*\" holds no total";
}

// A server error must neither end the session nor leave the client in a state where the next read
// needs a new sign-in or a second try.
TEST_F(DataClientTest, AServerErrorShowsItsMessageAndTheNextReadGoesThrough) {
    signIn();
    // Kept as a copy, to compare with the session after the outage.
    const auto session = client->auth().currentSession();
    fake.failTable(QStringLiteral("trades"), 500, QStringLiteral("XX000"), QStringLiteral("The database is restarting."));
    auto failed = run(client->from(QStringLiteral("trades")).select(QStringLiteral("id")).order(QStringLiteral("id")).execute());
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().httpStatus, 500);
    EXPECT_EQ(failed.error().code, QStringLiteral("XX000"));
    EXPECT_EQ(failed.error().description(), QStringLiteral("The database is restarting."));
    // Marks the error as one that may pass, so a caller can tell it from a refusal that would only
    // repeat.
    EXPECT_TRUE(failed.error().isTransient());

    // The outage ends: the same session reads the rows, with one request.
    fake.clearFailure(QStringLiteral("trades"));
    // The failed read is already in this number, so the difference taken below counts the recovery
    // read alone.
    const int requests = fake.http().requestsTo(QStringLiteral("/rest/v1/trades")).size();
    auto recovered = run(client->from(QStringLiteral("trades")).select(QStringLiteral("id")).order(QStringLiteral("id")).execute());
    ASSERT_TRUE(recovered.has_value()) << recovered.error().description().toStdString();
    EXPECT_EQ(ids(recovered->data), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(fake.http().requestsTo(QStringLiteral("/rest/v1/trades")).size() - requests, 1);
    // The same session, unchanged: the 500 caused neither a sign-out nor a token refresh.
    EXPECT_EQ(client->auth().currentSession(), session);
    EXPECT_EQ(fake.http().requests().last().header("Authorization"), "Bearer " + accessToken().toUtf8());
}

// The function multiplies its parameter by ten, so 4 must come back as 40. That shows the
// parameter reached the function and that an answer of a bare number is decoded.
TEST_F(DataClientTest, RpcPostsTheParametersToTheFunction) {
    fake.setRpc(QStringLiteral("count_trades"), [](const Json& params) {
        return Testing::HttpResponse::json(QByteArray::number(params["minimum"].get<int>() * 10));
    });

    auto result = run(client->rpc(QStringLiteral("count_trades"), Json{{"minimum", 4}}).execute());

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->data, 40);
    const auto request = fake.http().requests().last();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, QStringLiteral("/rest/v1/rpc/count_trades"));
}

// The client has to notice the expiry by its own clock and refresh first, so the caller sees one
// successful read and no 401.
TEST_F(DataClientTest, AnExpiredAccessTokenIsRefreshedBeforeTheRequest) {
    // Set before signing in, so that the token issued there lives for 60 seconds.
    fake.accessTokenLifetimeSeconds = 60;
    signIn();
    // The client and the fake share this manual clock, so both regard the token as expired after
    // 61 seconds and nothing really waits.
    clock.advance(61s);

    auto result = run(client->from(QStringLiteral("trades")).select().execute());

    ASSERT_TRUE(result.has_value()) << result.error().description().toStdString();
    EXPECT_EQ(fake.refreshGrantCount(), 1);
    // The token is read after the request, so this compares with the refreshed one; the expired
    // token would not match.
    EXPECT_EQ(fake.http().requests().last().header("Authorization"), "Bearer " + accessToken().toUtf8());
    EXPECT_TRUE(fake.isAccessTokenValid(accessToken()));
}

// Falling back to the anonymous key would turn a lost session into a read with fewer rights, which
// could look like missing data. The request must fail with an auth error instead.
TEST_F(DataClientTest, ARevokedSessionFailsTheRequestInsteadOfFallingBackToTheKey) {
    const auto id = signIn();
    fake.accessTokenLifetimeSeconds = 60;
    // Makes the access token expire, so that the client must use its refresh token. Without this
    // step it could send the token it still holds.
    clock.advance(std::chrono::hours(2));
    fake.revokeSessions(id);

    // Taken after the sign-in, so the sign-in's own requests are left out of the comparison.
    const auto before = fake.http().requestCount();
    auto result = run(client->from(QStringLiteral("trades")).select().execute());

    // The refresh was refused, so the session ended; the table was never asked anonymously.
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind, BackendError::Kind::auth);
    EXPECT_EQ(result.error().code, QStringLiteral("refresh_token_not_found"));
    EXPECT_FALSE(client->auth().currentSession().has_value());
    // The one extra request is the refused refresh, as the path on the next line confirms; no read
    // of trades follows it.
    EXPECT_EQ(fake.http().requestCount(), before + 1);
    EXPECT_EQ(fake.http().requests().last().path, QStringLiteral("/auth/v1/token"));
}

// The connection closes without a response, so there is no status or body to decode. The user gets
// a fixed sentence instead of the network layer's own error text.
TEST_F(DataClientTest, ARequestWithoutAnAnswerIsANetworkError) {
    fake.http().routePrefix("GET", QStringLiteral("/rest/v1/trades")).respond(Testing::HttpResponse::droppedConnection());

    auto result = run(client->from(QStringLiteral("trades")).select().execute());

    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().kind, BackendError::Kind::network);
    EXPECT_EQ(result.error().description(),
              QStringLiteral("Unable to reach the server. Check your internet connection and try again."));
}

// Follows two files through upload, listing, download, signing and removal. The order matters: the
// duplicate needs the first upload, and the empty bucket at the end needs the removal of both.
TEST_F(DataClientTest, StorageUploadsListsDownloadsSignsAndRemoves) {
    signIn();
    // A bucket of the test's own, without the schema's storage policies: the
    // calls' wire is the same for every bucket.
    fake.createBucket(QStringLiteral("documents"));
    auto bucket = client->storage(QStringLiteral("documents"));
    Backend::FileOptions options;
    options.contentType = QStringLiteral("image/png");

    auto key = run(bucket.upload(QStringLiteral("user-1/avatar_1.png"), "PNGDATA", options));
    ASSERT_TRUE(key.has_value()) << key.error().description().toStdString();
    // The returned key starts with the bucket's name, while the calls on the bucket take the path
    // without it.
    EXPECT_EQ(*key, QStringLiteral("documents/user-1/avatar_1.png"));
    auto request = fake.http().requests().last();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, QStringLiteral("/storage/v1/object/documents/user-1/avatar_1.png"));
    EXPECT_EQ(request.header("Content-Type"), "image/png");
    EXPECT_EQ(request.header("Cache-Control"), "max-age=3600");
    // The options set nothing but the content type, so this is the default: an upload does not
    // overwrite. The second upload to the same path fails for that reason.
    EXPECT_EQ(request.header("x-upsert"), "false");
    EXPECT_EQ(request.body, "PNGDATA");

    auto duplicate = run(bucket.upload(QStringLiteral("user-1/avatar_1.png"), "OTHER", options));
    ASSERT_FALSE(duplicate.has_value());
    EXPECT_EQ(duplicate.error().kind, BackendError::Kind::storage);
    EXPECT_EQ(duplicate.error().code, QStringLiteral("Duplicate"));
    // The refused upload left the first file's bytes in place.
    EXPECT_EQ(fake.object(QStringLiteral("documents"), QStringLiteral("user-1/avatar_1.png"))->data, "PNGDATA");

    ASSERT_TRUE(run(bucket.upload(QStringLiteral("user-1/avatar_2.png"), "TWO", options)).has_value());
    auto listed = run(bucket.list(QStringLiteral("user-1")));
    ASSERT_TRUE(listed.has_value());
    ASSERT_EQ(listed->size(), 2);
    EXPECT_EQ(Backend::Json::parse(fake.http().requests().last().body)->at("prefix"), "user-1");

    auto downloaded = run(bucket.download(QStringLiteral("user-1/avatar_2.png")));
    ASSERT_TRUE(downloaded.has_value());
    EXPECT_EQ(*downloaded, "TWO");

    auto signedUrl = run(bucket.createSignedURL(QStringLiteral("user-1/avatar_2.png"), 60));
    ASSERT_TRUE(signedUrl.has_value());
    // The signed address points at a path of its own, and the permission travels as a token in its
    // query.
    EXPECT_EQ(signedUrl->path(), QStringLiteral("/storage/v1/object/sign/documents/user-1/avatar_2.png"));
    EXPECT_TRUE(QUrlQuery(*signedUrl).hasQueryItem(QStringLiteral("token")));
    EXPECT_EQ(Backend::Json::parse(fake.http().requests().last().body)->at("expiresIn"), 60);

    // Both paths go in one call, and the answer lists each removed file.
    auto removed = run(bucket.remove({QStringLiteral("user-1/avatar_1.png"), QStringLiteral("user-1/avatar_2.png")}));
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(removed->size(), 2);
    EXPECT_EQ(fake.http().requests().last().method, "DELETE");
    EXPECT_TRUE(fake.objectPaths(QStringLiteral("documents")).isEmpty());
}

// These addresses are put together locally, so code that shows an image can ask for one without
// waiting.
TEST_F(DataClientTest, PublicAndRenderAddressesAreMadeWithoutARequest) {
    auto bucket = client->storage(QStringLiteral("logos"));
    Backend::TransformOptions transform;
    transform.width = 64;
    transform.resize = QStringLiteral("contain");

    // The blank must become %20, while the slash stays a separator between folder and file.
    const auto plain = bucket.getPublicURL(QStringLiteral("a b/SPY.png"));
    // Giving a transform moves the address from the object path to the image rendering path and
    // adds its settings as query parameters.
    const auto rendered = bucket.getPublicURL(QStringLiteral("SPY.png"), std::nullopt, transform);

    EXPECT_EQ(plain.toString(QUrl::FullyEncoded),
              fake.url().toString(QUrl::FullyEncoded) + QStringLiteral("/storage/v1/object/public/logos/a%20b/SPY.png"));
    EXPECT_EQ(rendered.path(), QStringLiteral("/storage/v1/render/image/public/logos/SPY.png"));
    EXPECT_EQ(QUrlQuery(rendered).queryItemValue(QStringLiteral("width")), QStringLiteral("64"));
    EXPECT_EQ(QUrlQuery(rendered).queryItemValue(QStringLiteral("resize")), QStringLiteral("contain"));
    EXPECT_EQ(fake.http().requestCount(), 0);
}

TEST_F(DataClientTest, FunctionsAreInvokedWithTheUsersTokenAndReportTheirErrors) {
    signIn();
    // Picks its answer by the code in the body, so the same function can show both a success and a
    // refusal.
    fake.setFunction(QStringLiteral("schwab-auth-exchange"), [](const Testing::RecordedRequest& request) {
        const auto body = Backend::Json::parse(request.body);
        if (Backend::Json::text(*body, "code") == QStringLiteral("bad")) {
            return Testing::HttpResponse::json(R"({"error":"That Schwab sign-in link has expired."})", 400);
        }
        return Testing::HttpResponse::json(R"({"connected":true})");
    });
    // The body is an empty object with no error text, so the client can recognise this failure
    // only by its header and status.
    fake.setFunction(QStringLiteral("relay"), [](const Testing::RecordedRequest&) {
        return Testing::HttpResponse::json("{}", 502).withHeader("x-relay-error", "true");
    });

    Backend::FunctionInvokeOptions options;
    options.body = Json{{"code", "good"}};
    auto answer = run(client->functions().invoke(QStringLiteral("schwab-auth-exchange"), options));
    // The options object is used again; only the body changes between the two calls.
    options.body = Json{{"code", "bad"}};
    auto refused = run(client->functions().invoke(QStringLiteral("schwab-auth-exchange"), options));
    auto relay = run(client->functions().invoke(QStringLiteral("relay")));

    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->json()->at("connected"), true);
    // The fake lists calls in the order they came, so the first is the accepted one.
    const auto call = fake.functionCalls().first().request;
    EXPECT_EQ(call.method, "POST");
    EXPECT_EQ(call.path, QStringLiteral("/functions/v1/schwab-auth-exchange"));
    EXPECT_EQ(call.header("Authorization"), "Bearer " + accessToken().toUtf8());
    // The options named no content type; it follows from the JSON body.
    EXPECT_EQ(call.header("Content-Type"), "application/json");
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().kind, BackendError::Kind::function);
    EXPECT_EQ(refused.error().httpStatus, 400);
    // The sentence comes from the body's "error" field, so a function can word what the user
    // reads.
    EXPECT_EQ(refused.error().description(), QStringLiteral("That Schwab sign-in link has expired."));
    // The raw body is kept beside the decoded text, for callers that need more of it than the
    // message.
    EXPECT_EQ(refused.error().responseBody, QByteArray(R"({"error":"That Schwab sign-in link has expired."})"));
    ASSERT_FALSE(relay.has_value());
    EXPECT_EQ(relay.error().code, QStringLiteral("relay_error"));
}

// A bad configuration is refused when the client is made, and not at its first request.
TEST(BackendClientMake, RefusesAnAddressWithoutHostOrAnEmptyKey) {
    Backend::ClientOptions options;
    options.anonKey = QStringLiteral("key");
    for (const auto* url : {"", "not a url", "ftp://example.com", "https://"}) {
        options.url = QUrl(QString::fromLatin1(url));
        auto made = Backend::BackendClient::make(options);
        ASSERT_FALSE(made.has_value()) << url;
        EXPECT_EQ(made.error().description(), QStringLiteral("Invalid Supabase URL format"));
    }
    options.url = QUrl(QStringLiteral("https://project.example.co"));
    // A key made of blanks counts as empty. The address was set to a valid one just before, so the
    // key is the sole cause.
    options.anonKey = QStringLiteral("  ");
    EXPECT_FALSE(Backend::BackendClient::make(options).has_value());
}

// Access tokens travel with the requests, so plain http and ws are accepted only for addresses on
// the same computer. The steps share one options object, each changing what the step before left
// behind.
TEST(BackendClientMake, RefusesClearTextAddressesOfAnotherComputer) {
    Backend::ClientOptions options;
    options.anonKey = QStringLiteral("key");
    options.url = QUrl(QStringLiteral("http://project.example.co"));
    auto remote = Backend::BackendClient::make(options);
    ASSERT_FALSE(remote.has_value());
    EXPECT_TRUE(remote.error().description().startsWith(QStringLiteral("The back-end address uses http")));

    // The main address is now valid, so the refusal below comes from the realtime address. The two
    // are checked separately.
    options.url = QUrl(QStringLiteral("https://project.example.co"));
    options.realtime.url = QUrl(QStringLiteral("ws://project.example.co/realtime/v1/websocket"));
    auto socket = Backend::BackendClient::make(options);
    ASSERT_FALSE(socket.has_value());
    EXPECT_TRUE(socket.error().description().startsWith(QStringLiteral("The realtime address uses ws")));

    // Loopback is recognised both as a number and as the name localhost, so a back end run locally
    // works without a certificate.
    options.url = QUrl(QStringLiteral("http://127.0.0.1:54321"));
    options.realtime.url = QUrl(QStringLiteral("ws://localhost:54321/realtime/v1/websocket"));
    EXPECT_TRUE(Backend::BackendClient::make(options).has_value()) << "a back end on this computer";
}

} // namespace
