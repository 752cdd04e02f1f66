/*
 * Drives the admin panel's view model against a fake back end and checks the answers it returns
 * together with the requests the fake recorded. The fixture signs in, seeds data and then builds
 * the model, and tests wait on the model's tasks through run() and finish(). Where input must be
 * refused, the number of recorded requests is compared before and after, which shows the refusal
 * happened before anything was sent. The two AdminExport tests need no back end: they build
 * entries by hand and compare the exported text exactly.
 */
#include "PeloxAdminKit/Console/AdminExport.h"

#include "AdminConsoleFixture.h"

#include "platform/Coding/Iso8601.h"
#include "testing/TemporaryFolder.h"

#include <QFile>

using namespace AdminConsoleTesting;

// GoogleTest builds a new fixture object for each test, so the model and the folder are not shared
// between tests.
class AdminRequestTest : public AdminConsoleTest {
protected:
    void SetUp() override {
        // The base set-up has to run before the sign-in and the seeding that build on it. The
        // model comes last, so it starts from a signed-in, filled back end.
        AdminConsoleTest::SetUp();
        signInWithProfile(true);
        seed();
        model = makeViewModel();
    }
    // As a member of the derived class, the model is destroyed before the base fixture's own
    // members.
    std::unique_ptr<AdminPanelViewModel> model;
    Testing::TemporaryFolder folder;
};

TEST_F(AdminRequestTest, TheQueryBuilderRunsAReadOnlySelectWithTheValueEncodedByTheClient) {
    TableQuery query;
    query.table = QStringLiteral("system_logs");
    query.columns = {QStringLiteral("level"), QStringLiteral("message")};
    query.filterColumn = QStringLiteral("category");
    // The ampersand and equals sign would start a second filter if the value were pasted into the
    // URL unencoded.
    query.filterValue = QStringLiteral("Database&level=eq.INFO");
    auto none = run(model->runQuery(query));
    // A filter that matches nothing is a success with zero rows, not an error.
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->rows.empty());
    const auto read = requestsTo(QStringLiteral("system_logs"), "GET").last();
    // The value stays one value: no second filter slipped into the query.
    EXPECT_EQ(read.queryValue(QStringLiteral("category")), QStringLiteral("eq.Database&level=eq.INFO"));
    EXPECT_FALSE(read.query.hasQueryItem(QStringLiteral("level")));

    // The same query object is reused, so the columns and the filter column carry over and just
    // the value changes. The "eq." prefix seen above comes from the default operator, as none was
    // set.
    query.filterValue = QStringLiteral("Database");
    auto rows = run(model->runQuery(query));
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->columns, (QStringList{QStringLiteral("level"), QStringLiteral("message")}));
    ASSERT_EQ(rows->rows.size(), 2u);
    // Cells follow the requested column order, so the first cell of the first row is its level.
    EXPECT_EQ(rows->rows.front().front(), QStringLiteral("ERROR"));

    // With "in", one text carries several values separated by commas.
    query.filterOperator = QStringLiteral("in");
    query.filterValue = QStringLiteral("Auth, Storage");
    auto listed = run(model->runQuery(query));
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->rows.size(), 3u);
    // The loop covers all recorded requests, not just those of this test's three queries. Paths
    // outside /rest/ are skipped, because the read-only rule is about table access.
    for (const auto& request : fake.http().requests()) {
        if (!request.path.startsWith(QStringLiteral("/rest/"))) {
            continue;
        }
        EXPECT_NE(request.method, "PATCH");
        EXPECT_NE(request.method, "POST");
        EXPECT_NE(request.method, "DELETE");
    }
}

// Each of the five queries has one thing wrong, so a refusal can be traced to a single rule. The
// request count must not move.
TEST_F(AdminRequestTest, TheQueryBuilderRefusesNamesAndOperatorsItDoesNotKnowWithoutAsking) {
    const auto before = fake.http().requests().size();
    struct Case {
        TableQuery query;
    };
    TableQuery unknownTable;
    unknownTable.table = QStringLiteral("auth_users");
    TableQuery badColumn;
    badColumn.table = QStringLiteral("system_logs");
    // In PostgREST's select syntax this text would be two items, the second an embedded relation
    // with an alias. It must be rejected as a column name.
    badColumn.columns = {QStringLiteral("message,secret:auth(*)")};
    // Copying a bad query and clearing its columns leaves the valid table name, so the operator
    // becomes the sole reason for the refusal.
    TableQuery badOperator = badColumn;
    badOperator.columns = {};
    badOperator.filterColumn = QStringLiteral("level");
    // PostgREST uses "or" to combine conditions; it does not compare a column with a value.
    badOperator.filterOperator = QStringLiteral("or");
    TableQuery badIs = badOperator;
    badIs.filterOperator = QStringLiteral("is");
    // The operator is a known one here, but "is" tests for constants such as null or true, and
    // "maybe" is none of them.
    badIs.filterValue = QStringLiteral("maybe");
    TableQuery badLimit = badColumn;
    badLimit.columns = {};
    badLimit.limit = 5000;
    for (const auto& query : {unknownTable, badColumn, badOperator, badIs, badLimit}) {
        auto answer = run(model->runQuery(query));
        EXPECT_FALSE(answer.has_value());
        EXPECT_FALSE(answer.error().isEmpty());
    }
    EXPECT_EQ(fake.http().requests().size(), before);
}

// Separates two kinds of failure: an answer from the server keeps its HTTP status, while an
// endpoint refused locally has status 0 and an error text.
TEST_F(AdminRequestTest, TheApiTestReportsTheRealStatusAndBody) {
    auto found = run(model->testAPI({QStringLiteral("Supabase"), QStringLiteral("GET"),
                                     QStringLiteral("/rest/v1/feature_flags?select=key&limit=1")}));
    EXPECT_EQ(found.status, 200);
    EXPECT_TRUE(found.error.isEmpty());
    EXPECT_TRUE(found.body.contains("email_verification"));
    const auto sent = requestsTo(QStringLiteral("feature_flags"), "GET").last();
    EXPECT_EQ(sent.header("apikey"), fake.anonKey().toUtf8());
    EXPECT_TRUE(sent.header("Authorization").startsWith("Bearer "));
    const auto text = apiTestResponseText(found);
    // The elapsed time differs from run to run, so just the fixed start of the text is compared.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Status 200 in ")));

    auto missing = run(model->testAPI({QStringLiteral("Supabase"), QStringLiteral("GET"), QStringLiteral("/rest/v1/nothing_here")}));
    EXPECT_NE(missing.status, 200);
    EXPECT_GE(missing.status, 400);

    const auto before = fake.http().requests().size();
    // The first endpoint lacks the leading slash. The second has one, but a double slash begins a
    // host name when a URL is resolved, so it would leave the back end. The third is a complete
    // address of its own.
    for (const auto& endpoint : {QStringLiteral("rest/v1/x"), QStringLiteral("//evil.example/x"), QStringLiteral("https://evil.example/")}) {
        auto refused = run(model->testAPI({QStringLiteral("Supabase"), QStringLiteral("GET"), endpoint}));
        EXPECT_EQ(refused.status, 0);
        EXPECT_FALSE(refused.error.isEmpty()) << endpoint.toStdString();
    }
    // This Custom address uses plain http. It is refused as well, and the count below covers it
    // along with the three endpoints above.
    auto clear = run(model->testAPI({QStringLiteral("Custom"), QStringLiteral("GET"), QStringLiteral("http://example.com/")}));
    EXPECT_FALSE(clear.error.isEmpty());
    EXPECT_EQ(fake.http().requests().size(), before);
}

// The custom address points at the fake server itself, because that is where the headers of the
// sent request can be inspected.
TEST_F(AdminRequestTest, ACustomAddressGetsNoCredentials) {
    auto url = fake.url();
    url.setPath(QStringLiteral("/rest/v1/feature_flags"));
    auto answer = run(model->testAPI({QStringLiteral("Custom"), QStringLiteral("GET"), url.toString()}));
    // Any status will do: without credentials the server may well refuse, and the test needs just
    // proof that the request arrived.
    EXPECT_GT(answer.status, 0);
    const auto sent = requestsTo(QStringLiteral("feature_flags")).last();
    EXPECT_FALSE(sent.hasHeader("apikey"));
    EXPECT_FALSE(sent.hasHeader("Authorization"));
}

TEST_F(AdminRequestTest, ExportsWriteTheChosenFileAndReportFailures) {
    // The export is compared with what the model holds, so loading must finish first.
    finish(model->loadAllData());
    const auto json = folder.path() + QStringLiteral("/panel.json");
    // An empty optional means the file was written; otherwise it holds the failure text.
    ASSERT_EQ(model->writeExport(ExportFormat::json, json), std::nullopt);
    QFile jsonFile(json);
    ASSERT_TRUE(jsonFile.open(QIODevice::ReadOnly));
    const auto parsed = Coding::Json::parse(jsonFile.readAll().toStdString());
    EXPECT_EQ(parsed["stats"]["totalRecords"], 1284);
    EXPECT_EQ(parsed["users"].size(), model->users().size());
    EXPECT_EQ(parsed["logs"].size(), 8u);
    // Searching the dumped text covers nested values and keys as well as the top level.
    EXPECT_EQ(parsed.dump().find("google"), std::string::npos);

    const auto csv = folder.path() + QStringLiteral("/panel.csv");
    ASSERT_EQ(model->writeExport(ExportFormat::csv, csv), std::nullopt);
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const auto text = QString::fromUtf8(csvFile.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("field,value\r\nactiveUsers,")));
    EXPECT_TRUE(text.contains(QStringLiteral("totalRecords,1284\r\n")));
    // The CSV file holds several tables one after another, each with its own header. The leading
    // line break proves that the log header starts a line.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nid,timestamp,level,category,message,metadata\r\n")));

    // The folder "missing" does not exist, so the file cannot be created. The message must name
    // the path.
    const auto refused = model->writeExport(ExportFormat::json, folder.path() + QStringLiteral("/missing/panel.json"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains(QStringLiteral("missing/panel.json")));
}

TEST(AdminExport, LogExportsWriteEachFormatWithoutTheLocale) {
    SystemLogEntry entry;
    entry.id = QUuid(QStringLiteral("0b7e3d1c-95a4-4f7e-9a37-1c1f0f6d2a11"));
    // The quarter second must come back as ".250Z" in the expected texts, so milliseconds are kept
    // with their trailing zero.
    entry.timestamp = Coding::parseIso8601("2026-01-02T03:04:05.250Z", Coding::FractionalSeconds::required).value();
    entry.level = LogLevel::warning;
    entry.category = QStringLiteral("API");
    entry.message = QStringLiteral("Rate \"near\", limit");
    // QMap iterates in key order and compares by character code, so "A" comes before "b" although
    // it is inserted second. The exports therefore read "A=1; b=2".
    entry.metadata = QMap<QString, QString>{{QStringLiteral("b"), QStringLiteral("2")}, {QStringLiteral("A"), QStringLiteral("1")}};
    const std::vector<SystemLogEntry> logs{entry};
    // The message holds a comma and quotes, so its CSV field is quoted and each inner quote
    // doubled. The plain text format below leaves the same message unchanged.
    EXPECT_EQ(logExport(logs, QStringLiteral("CSV"), true),
              "timestamp,level,category,message,metadata\r\n"
              "2026-01-02T03:04:05.250Z,WARNING,API,\"Rate \"\"near\"\", limit\",A=1; b=2\r\n");
    EXPECT_EQ(logExport(logs, QStringLiteral("CSV"), false),
              "timestamp,level,category,message\r\n2026-01-02T03:04:05.250Z,WARNING,API,\"Rate \"\"near\"\", limit\"\r\n");
    EXPECT_EQ(logExport(logs, QStringLiteral("TXT"), true),
              "2026-01-02T03:04:05.250Z [WARNING] API: Rate \"near\", limit {A=1; b=2}\n");
    // JSON is parsed instead of compared as text, so spacing and key order do not matter. Without
    // metadata the key is left out, not written empty.
    const auto json = Coding::Json::parse(logExport(logs, QStringLiteral("JSON"), false).toStdString());
    EXPECT_FALSE(json[0].contains("metadata"));
    EXPECT_EQ(json[0]["level"], "WARNING");
    EXPECT_EQ(logExportSuffix(QStringLiteral("TXT")), QStringLiteral("txt"));
}

TEST(AdminExport, CellsThatASpreadsheetWouldRunAreWrittenAsText) {
    // Each pair is a raw text and its finished CSV field. A leading formula character, tab or
    // carriage return gets an apostrophe first, and quoting follows: "\r=cmd" becomes '\r=cmd and
    // is then quoted because of the carriage return, while the tab case needs no quotes. "a=b"
    // stays as it is, since the sign is not at the start.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"=HYPERLINK(\"http://evil.example\",\"open\")", "\"'=HYPERLINK(\"\"http://evil.example\"\",\"\"open\"\")\""},
        {"=1+1", "'=1+1"},
        {"+41 22 000", "'+41 22 000"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\t=cmd", "'\t=cmd"},
        {"\r=cmd", "\"'\r=cmd\""},
        {"ada@example.com", "ada@example.com"},
        {"a=b", "a=b"},
        {"plain, text", "\"plain, text\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvField(QString::fromUtf8(c.text)), QString::fromUtf8(c.field)) << c.text;
    }

    // The exports themselves: a user's name and a log's message.
    AdminUser user;
    user.id = QUuid(QStringLiteral("0b7e3d1c-95a4-4f7e-9a37-1c1f0f6d2a11"));
    user.email = QStringLiteral("@evil.example");
    user.username = QStringLiteral("=HYPERLINK(\"http://evil.example\")");
    SystemLogEntry entry;
    entry.id = user.id;
    entry.category = QStringLiteral("+API");
    entry.message = QStringLiteral("-cmd");
    const auto panel = QString::fromUtf8(panelExportCsv({}, {user}, {entry}));
    // The commas on both sides pin down whole cells, so an apostrophe in the wrong place would
    // fail the match.
    EXPECT_TRUE(panel.contains(QStringLiteral(",'@evil.example,\"'=HYPERLINK(\"\"http://evil.example\"\")\",")))
        << panel.toStdString();
    EXPECT_TRUE(panel.contains(QStringLiteral(",'+API,'-cmd,"))) << panel.toStdString();
    const auto logs = QString::fromUtf8(logExport({entry}, QStringLiteral("CSV"), false));
    // The entry's timestamp and level were never set by the test, so just the end of the row is
    // compared.
    EXPECT_TRUE(logs.endsWith(QStringLiteral(",'+API,'-cmd\r\n"))) << logs.toStdString();
}
