// The fake back end's table reads on the wire, as PostgREST answers them:
// ranges and counts (a range past the last row, a Range header that shares no
// row with the offset and limit, HEAD ignoring the header), columns that a
// select or an order names, and the logical filters and(...), or(...) with
// their negations and the trees nested in them.
#include "testing/tests/HttpFetch.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/JsonParser.h"
#include "testing/FakeBackend/FakeBackend.h"

#include <QNetworkAccessManager>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Json = Coding::Json;

class FakeBackendRest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.createTable(QStringLiteral("trades"), {Json{{"id", 1}, {"symbol", "SPY"}, {"qty", 5}},
                                                    Json{{"id", 2}, {"symbol", "QQQ"}, {"qty", 12}},
                                                    Json{{"id", 3}, {"symbol", "SPY"}, {"qty", 8}},
                                                    Json{{"id", 4}, {"symbol", "IWM"}, {"qty", 1}}});
        fake.setColumns(QStringLiteral("trades"), {QStringLiteral("id"), QStringLiteral("symbol"), QStringLiteral("qty")});
    }

    Testing::HttpHeaders keyHeaders() const {
        return {{"apikey", fake.anonKey().toUtf8()}, {"Authorization", "Bearer " + fake.anonKey().toUtf8()}};
    }

    // A request to the trades table with the anonymous key.
    TestingTests::Answer send(const QByteArray& method, const QString& query, const Testing::HttpHeaders& extra = {}) {
        QUrl url = fake.url();
        url.setPath(QStringLiteral("/rest/v1/trades"));
        url.setQuery(query);
        Testing::HttpHeaders headers = keyHeaders();
        headers.append(extra);
        return TestingTests::fetch(network, method, url, {}, headers);
    }

    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    Testing::FakeBackend fake{clock};
    QNetworkAccessManager network;
};

std::optional<Json> jsonOf(const QByteArray& body) {
    auto parsed = Coding::parseJson(body.toStdString());
    return parsed ? std::optional<Json>(std::move(*parsed)) : std::nullopt;
}

// The ids of an answer's rows, in their order.
std::vector<int> idsOf(const Json& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row.value("id", 0));
    return ids;
}

const Testing::HttpHeader counted{"Prefer", "count=exact"};

Testing::HttpHeader range(const char* rows) {
    return {"Range", rows};
}

struct Case {
    const char* name;
    QByteArray method;
    const char* query;
    Testing::HttpHeaders headers;
    int status;
    // The rows' ids, for an answer with rows; the PostgREST code, for a refusal.
    std::vector<int> ids;
    const char* code = nullptr;
    const char* contentRange = nullptr;
    const char* details = nullptr;
};

void check(const Case& c, const TestingTests::Answer& answer) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(answer.finished);
    EXPECT_EQ(answer.status, c.status) << answer.body.toStdString();
    if (c.contentRange) {
        EXPECT_EQ(answer.header("Content-Range"), QByteArray(c.contentRange));
    }
    if (c.method == "HEAD") {
        EXPECT_TRUE(answer.body.isEmpty());
        return;
    }
    const auto body = jsonOf(answer.body);
    ASSERT_TRUE(body.has_value()) << answer.body.toStdString();
    if (c.code) {
        EXPECT_EQ(body->value("code", std::string()), c.code) << answer.body.toStdString();
        if (c.details) {
            EXPECT_EQ(body->value("details", std::string()), c.details);
        }
        return;
    }
    ASSERT_TRUE(body->is_array()) << answer.body.toStdString();
    EXPECT_EQ(idsOf(*body), c.ids);
}

TEST_F(FakeBackendRest, RangesAreCountedAndRefusedAsTheServerDoes) {
    const Case cases[] = {
        {"a counted range past the last row", "GET", "select=id&order=id", {range("10-19"), counted}, 416, {},
         "PGRST103", nullptr, "An offset of 10 was requested, but there are only 4 rows."},
        {"a counted offset past the last row", "GET", "select=id&order=id&offset=5&limit=2", {counted}, 416, {},
         "PGRST103", nullptr, "An offset of 5 was requested, but there are only 4 rows."},
        {"an uncounted range past the last row", "GET", "select=id&order=id", {range("10-19")}, 200, {}, nullptr, "*/*"},
        {"a counted offset at the last row", "GET", "select=id&order=id&offset=4", {counted}, 206, {}, nullptr, "*/4"},
        {"a range after the limit", "GET", "select=id&order=id&limit=2", {range("2-3")}, 416, {}, "PGRST103"},
        {"a range before the offset and limit", "GET", "select=id&order=id&offset=2&limit=2", {range("0-1")}, 416, {},
         "PGRST103"},
        {"a range across the limit", "GET", "select=id&order=id&offset=1&limit=2", {range("2-5"), counted}, 206, {3},
         nullptr, "2-2/4"},
        {"a range backwards", "GET", "select=id&order=id", {range("3-1")}, 416, {}, "PGRST103"},
        {"a HEAD with a range", "HEAD", "select=id", {range("0-0"), counted}, 200, {}, nullptr, "0-3/4"},
        {"a HEAD with a limit", "HEAD", "select=id&limit=1", {range("2-3"), counted}, 206, {}, nullptr, "0-0/4"},
    };
    for (const Case& c : cases) check(c, send(c.method, QString::fromLatin1(c.query), c.headers));
}

TEST_F(FakeBackendRest, SelectAndOrderNameOnlyTheNamedColumns) {
    const Case cases[] = {
        {"a select of an unknown column", "GET", "select=id,nope", {}, 400, {}, "42703"},
        {"an order by an unknown column", "GET", "select=id&order=nope.desc", {}, 400, {}, "42703"},
        {"an order whose second term is unknown", "GET", "select=id&order=qty,nope", {}, 400, {}, "42703"},
        {"a HEAD selecting an unknown column", "HEAD", "select=nope", {counted}, 400},
        {"labels and casts of known columns", "GET", "select=id,ticker:symbol,qty::text&order=symbol,qty.desc", {}, 200,
         {4, 2, 3, 1}},
    };
    for (const Case& c : cases) check(c, send(c.method, QString::fromLatin1(c.query), c.headers));
    const auto unknown = jsonOf(send("GET", QStringLiteral("select=id&order=nope")).body);
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->value("message", std::string()), "column trades.nope does not exist");

    // Without named columns a row's missing key may be a column it holds null in.
    fake.createTable(QStringLiteral("notes"), {Json{{"id", 1}}});
    QUrl url = fake.url();
    url.setPath(QStringLiteral("/rest/v1/notes"));
    url.setQuery(QStringLiteral("select=id,body&order=body"));
    const auto notes = TestingTests::fetch(network, "GET", url, {}, keyHeaders());
    EXPECT_EQ(notes.status, 200) << notes.body.toStdString();
}

TEST_F(FakeBackendRest, LogicalFiltersNestAndNegate) {
    const Case cases[] = {
        {"and", "GET", "select=id&order=id&and=(symbol.eq.SPY,qty.gt.6)", {}, 200, {3}},
        {"not.and", "GET", "select=id&order=id&not.and=(symbol.eq.SPY,qty.gt.6)", {}, 200, {1, 2, 4}},
        {"not.or", "GET", "select=id&order=id&not.or=(symbol.eq.SPY,qty.gt.10)", {}, 200, {4}},
        {"and nested in or", "GET", "select=id&order=id&or=(symbol.eq.IWM,and(symbol.eq.SPY,qty.lt.6))", {}, 200, {1, 4}},
        {"not.or nested in and", "GET", "select=id&order=id&and=(qty.gt.1,not.or(symbol.eq.QQQ,qty.eq.8))", {}, 200, {1}},
        {"and beside a column filter", "GET", "select=id&order=id&symbol=eq.SPY&and=(qty.gt.1,qty.lt.6)", {}, 200, {1}},
        {"an unknown column in a nested tree", "GET", "select=id&or=(id.eq.1,and(nope.eq.1,id.eq.2))", {}, 400, {},
         "42703"},
    };
    for (const Case& c : cases) check(c, send(c.method, QString::fromLatin1(c.query), c.headers));
}

TEST_F(FakeBackendRest, WritesTakeLogicalFiltersToo) {
    const auto answer = send("DELETE", QStringLiteral("or=(qty.lt.2,and(symbol.eq.SPY,qty.gt.6))"));
    ASSERT_TRUE(answer.finished);
    EXPECT_EQ(answer.status, 204) << answer.body.toStdString();
    std::vector<int> left;
    for (const auto& row : fake.rows(QStringLiteral("trades"))) left.push_back(row["id"].get<int>());
    EXPECT_EQ(left, (std::vector<int>{1, 2}));
}

} // namespace
