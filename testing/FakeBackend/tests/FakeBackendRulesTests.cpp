// The fake back end held to docs/backend/schema.sql as the real server holds
// a client to it: the row policies of each table the app reads and writes,
// for the anonymous key, a plain user, an administrator, a super
// administrator, a user without a profile row and a deactivated one; the
// triggers that keep roles, reviews and senders; PostgREST's refusals of
// unknown columns, wrong types, missing values, conflict targets that are no
// key, malformed filters and negative ranges; the storage policies; and the
// realtime publication. Every policy of the schema has the fake's predicate,
// and every predicate a policy.
#include "testing/tests/HttpFetch.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/JsonParser.h"
#include "testing/FakeBackend/BackendSchema.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/FakeBackend/RowPolicies.h"
#include "testing/LoopbackWebSocketServer.h"
#include "testing/WaitUntil.h"

#include <QNetworkAccessManager>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

using Json = Coding::Json;

std::optional<Json> answerJson(const QByteArray& body) {
    auto parsed = Coding::parseJson(body.toStdString());
    return parsed ? std::optional<Json>(std::move(*parsed)) : std::nullopt;
}

enum class Who { anon, ada, bob, sue, nia, dee, service };

const char* nameOf(Who who) {
    switch (who) {
    case Who::anon: return "anon";
    case Who::ada: return "Ada (plain user)";
    case Who::bob: return "Bob (administrator)";
    case Who::sue: return "Sue (super administrator)";
    case Who::nia: return "Nia (no profile row)";
    case Who::dee: return "Dee (deactivated administrator)";
    case Who::service: return "the service role";
    }
    return "";
}

const std::string adaId = "0000000a-0000-4000-8000-000000000000";
const std::string bobId = "0000000b-0000-4000-8000-000000000000";
const std::string sueId = "0000000c-0000-4000-8000-000000000000";
const std::string niaId = "0000000d-0000-4000-8000-000000000000";
const std::string deeId = "0000000e-0000-4000-8000-000000000000";
const std::string adaRun = "000000e1-0000-4000-8000-000000000000";
const std::string bobRun = "000000e2-0000-4000-8000-000000000000";
const std::string adaOpenItem = "000000f1-0000-4000-8000-000000000000";
const std::string adaReviewedItem = "000000f2-0000-4000-8000-000000000000";

Json profile(const std::string& id, const char* first, bool admin, bool superAdmin, bool active = true) {
    return Json{{"id", id},        {"email", std::string(first) + "@example.com"}, {"first_name", first},
                {"is_admin", admin}, {"is_super_admin", superAdmin},                {"is_active", active}};
}

class FakeBackendRules : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [who, id, name] : {std::tuple{Who::ada, adaId, "ada"}, std::tuple{Who::bob, bobId, "bob"},
                                            std::tuple{Who::sue, sueId, "sue"}, std::tuple{Who::nia, niaId, "nia"},
                                            std::tuple{Who::dee, deeId, "dee"}}) {
            const QUuid uuid(QString::fromStdString(id));
            fake.addUser(uuid, QString::fromLatin1(name) + QStringLiteral("@example.com"), QStringLiteral("pw"));
            const auto session = *answerJson(fake.issueSession(uuid));
            tokens[who] = QString::fromStdString(session["access_token"].get<std::string>());
        }
        tokens[Who::anon] = fake.anonKey();
        tokens[Who::service] = fake.serviceRoleKey();
        fake.createTable(QStringLiteral("profiles"),
                         {profile(adaId, "ada", false, false), profile(bobId, "bob", true, false),
                          profile(sueId, "sue", false, true), profile(deeId, "dee", true, false, false)});
        fake.createTable(QStringLiteral("google_credentials"),
                         {Json{{"user_id", adaId}, {"google_access_token", "ada-access"}, {"google_refresh_token", "ada-refresh"}},
                          Json{{"user_id", bobId}, {"google_access_token", "bob-access"}},
                          Json{{"user_id", deeId}, {"google_access_token", "dee-access"}}});
        fake.createTable(QStringLiteral("permissions"), {Json{{"key", "settings.users"}, {"display_name", "Users"}}});
        fake.createTable(QStringLiteral("user_permission_overrides"),
                         {Json{{"id", "0000000a-0000-4000-8000-0000000000aa"}, {"user_id", adaId},
                               {"permission_key", "settings.users"}, {"mode", "GRANT"}},
                          Json{{"id", "0000000b-0000-4000-8000-0000000000bb"}, {"user_id", bobId},
                               {"permission_key", "settings.users"}, {"mode", "REVOKE"}}});
        fake.createTable(QStringLiteral("feature_flags"), {Json{{"id", "0000000f-0000-4000-8000-000000000001"},
                                                                {"key", "beta"}, {"name", "Beta"}, {"is_enabled", false}}});
        fake.createTable(QStringLiteral("system_logs"), {Json{{"id", "0000000f-0000-4000-8000-000000000002"},
                                                               {"level", "info"}, {"message", "started"}}});
        fake.createTable(QStringLiteral("autoresearch_attempts"), {Json{{"id", 1}, {"tag", "night-1"}, {"attempt", 1}}});
        fake.createTable(QStringLiteral("qa_test_results"),
                         {Json{{"id", adaRun}, {"app_identifier", "corvak"}, {"test_plan_id", "settings"}, {"tester_id", adaId}},
                          Json{{"id", bobRun}, {"app_identifier", "corvak"}, {"test_plan_id", "settings"}, {"tester_id", bobId}}});
        fake.createTable(QStringLiteral("qa_test_item_results"),
                         {Json{{"id", adaOpenItem}, {"test_result_id", adaRun}, {"item_id", "sign-in"}, {"status", "pending"}},
                          Json{{"id", adaReviewedItem}, {"test_result_id", adaRun}, {"item_id", "sign-out"},
                               {"status", "failed"}, {"admin_response", "Fixed in 1.2"}}});
        fake.createTable(QStringLiteral("qa_messages"),
                         {Json{{"id", "000000d1-0000-4000-8000-000000000000"}, {"item_result_id", adaOpenItem},
                               {"sender_id", bobId}, {"sender_role", "admin"}, {"message", "Which screen was it?"}}});
    }

    TestingTests::Answer send(Who who, const QByteArray& method, const QString& table, const QString& query,
                              const QByteArray& body = {}, Testing::HttpHeaders extra = {}) {
        QUrl url = fake.url();
        url.setPath(QStringLiteral("/rest/v1/") + table);
        url.setQuery(query);
        Testing::HttpHeaders headers{{"apikey", fake.anonKey().toUtf8()},
                                     {"Authorization", "Bearer " + tokens[who].toUtf8()},
                                     {"Content-Type", "application/json"}};
        headers.append(extra);
        return TestingTests::fetch(network, method, url, body, headers);
    }

    // The rows a caller reads of a table, as their `column` values.
    std::vector<std::string> read(Who who, const QString& table, const char* column, const QString& query = {}) {
        const auto answer = send(who, "GET", table, QStringLiteral("select=*") + (query.isEmpty() ? QString() : u'&' + query));
        EXPECT_EQ(answer.status, 200) << nameOf(who) << ": " << answer.body.toStdString();
        std::vector<std::string> values;
        const auto rows = answerJson(answer.body);
        if (!rows || !rows->is_array()) return values;
        for (const auto& row : *rows) {
            const auto& cell = row[column];
            values.push_back(cell.is_string() ? cell.get<std::string>() : cell.dump());
        }
        return values;
    }

    std::optional<Json> stored(const QString& table, const char* column, const std::string& value) {
        for (const auto& row : fake.rows(table)) {
            if (row.contains(column) && row[column] == value) return row;
        }
        return std::nullopt;
    }

    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    Testing::FakeBackend fake{clock};
    QNetworkAccessManager network;
    std::map<Who, QString> tokens;
};

const Testing::HttpHeader representation{"Prefer", "return=representation"};

struct Refusal {
    int status;
    const char* code;
    const char* message = nullptr;
};

void expectRefusal(const TestingTests::Answer& answer, const Refusal& expected, const std::string& label) {
    SCOPED_TRACE(label);
    EXPECT_EQ(answer.status, expected.status) << answer.body.toStdString();
    const auto body = answerJson(answer.body);
    ASSERT_TRUE(body.has_value()) << answer.body.toStdString();
    EXPECT_EQ(body->value("code", std::string()), expected.code) << answer.body.toStdString();
    if (expected.message) {
        EXPECT_EQ(body->value("message", std::string()), expected.message);
    }
}

TEST(FakeBackendSchema, EveryPolicyAndTriggerOfTheSchemaHasTheFakesRuleAndNoRuleIsLeftOver) {
    const auto& schema = Testing::BackendSchema::shipped();
    ASSERT_FALSE(schema.policies().isEmpty()) << "the schema built into the fake holds no policy";
    QSet<QString> named;
    for (const auto& policy : schema.policies()) {
        const auto key = policy.table + u'|' + policy.name;
        named.insert(key);
        const auto rule = Testing::RowPolicies::rules().value(key);
        const bool reads = policy.command != Testing::BackendSchema::Command::insert;
        const bool writes = policy.command == Testing::BackendSchema::Command::insert ||
                            policy.command == Testing::BackendSchema::Command::update ||
                            policy.command == Testing::BackendSchema::Command::all;
        EXPECT_TRUE(!reads || rule.using_) << "no USING predicate for the policy " << key.toStdString();
        EXPECT_TRUE(!writes || !policy.hasCheck || rule.check) << "no WITH CHECK predicate for " << key.toStdString();
        EXPECT_TRUE(policy.hasUsing || !rule.using_ || !reads) << key.toStdString() << " has no USING in the schema";
    }
    for (const auto& key : Testing::RowPolicies::rules().keys()) {
        EXPECT_TRUE(named.contains(key)) << "the fake's rule " << key.toStdString() << " names no policy of the schema";
    }
    QSet<QString> triggers;
    for (const auto& trigger : schema.triggers()) triggers.insert(trigger.table + u'|' + trigger.name);
    const auto written = Testing::RowPolicies::triggerNames();
    EXPECT_EQ(triggers, QSet<QString>(written.begin(), written.end()));
    for (const char* function : {"is_admin", "is_super_admin", "qa_is_own_run"}) {
        EXPECT_TRUE(schema.functions().contains(QString::fromLatin1(function))) << function;
    }
}

TEST(FakeBackendSchema, TablesTakeTheirColumnsKeysAndPrivilegesFromTheSchemaFile) {
    const auto& schema = Testing::BackendSchema::shipped();
    const auto* credentials = schema.table(QStringLiteral("google_credentials"));
    ASSERT_NE(credentials, nullptr);
    EXPECT_EQ(credentials->primaryKey, QStringList{QStringLiteral("user_id")});
    EXPECT_TRUE(credentials->rowLevelSecurity);
    EXPECT_TRUE(credentials->revokedFromAnon.contains(QStringLiteral("select")));
    ASSERT_NE(credentials->column(QStringLiteral("google_scopes")), nullptr);
    EXPECT_EQ(credentials->column(QStringLiteral("google_scopes"))->type, Testing::BackendSchema::Type::textArray);
    EXPECT_TRUE(credentials->column(QStringLiteral("updated_at"))->notNull);
    const auto* items = schema.table(QStringLiteral("qa_test_item_results"));
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->isKey({QStringLiteral("item_id"), QStringLiteral("test_result_id")}));
    EXPECT_FALSE(items->isKey({QStringLiteral("item_id")}));
    EXPECT_EQ(items->column(QStringLiteral("status"))->constantDefault(), Json("pending"));
    EXPECT_TRUE(schema.table(QStringLiteral("autoresearch_attempts"))->column(QStringLiteral("id"))->identity);
    ASSERT_NE(schema.bucket(QStringLiteral("qa-testing")), nullptr);
    EXPECT_FALSE(schema.bucket(QStringLiteral("qa-testing"))->isPublic);
    EXPECT_TRUE(schema.bucket(QStringLiteral("avatars"))->isPublic);
    EXPECT_TRUE(schema.publishedTables().contains(QStringLiteral("qa_messages")));
    EXPECT_FALSE(schema.publishedTables().contains(QStringLiteral("google_credentials")));
}

TEST_F(FakeBackendRules, ReadsLeaveOutTheRowsTheCallerMayNotSee) {
    struct Case {
        Who who;
        const char* table;
        const char* column;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {Who::ada, "profiles", "first_name", {"ada"}},
        {Who::bob, "profiles", "first_name", {"ada", "bob", "sue", "dee"}},
        {Who::sue, "profiles", "first_name", {"ada", "bob", "sue", "dee"}},
        {Who::nia, "profiles", "first_name", {}},
        {Who::dee, "profiles", "first_name", {"dee"}},
        {Who::anon, "profiles", "first_name", {}},
        {Who::service, "profiles", "first_name", {"ada", "bob", "sue", "dee"}},
        {Who::ada, "google_credentials", "google_access_token", {"ada-access"}},
        {Who::bob, "google_credentials", "google_access_token", {"bob-access"}},
        {Who::sue, "google_credentials", "google_access_token", {}},
        {Who::dee, "google_credentials", "google_access_token", {}},
        {Who::ada, "permissions", "key", {"settings.users"}},
        {Who::anon, "permissions", "key", {}},
        {Who::dee, "permissions", "key", {}},
        {Who::ada, "user_permission_overrides", "mode", {"GRANT"}},
        {Who::bob, "user_permission_overrides", "mode", {"REVOKE"}},
        {Who::sue, "user_permission_overrides", "mode", {"GRANT", "REVOKE"}},
        {Who::ada, "feature_flags", "key", {"beta"}},
        {Who::ada, "system_logs", "message", {}},
        {Who::bob, "system_logs", "message", {}},
        {Who::sue, "system_logs", "message", {"started"}},
        {Who::bob, "autoresearch_attempts", "tag", {}},
        {Who::sue, "autoresearch_attempts", "tag", {"night-1"}},
        {Who::ada, "qa_test_results", "id", {adaRun}},
        {Who::bob, "qa_test_results", "id", {adaRun, bobRun}},
        {Who::nia, "qa_test_results", "id", {}},
        {Who::ada, "qa_test_item_results", "item_id", {"sign-in", "sign-out"}},
        {Who::nia, "qa_test_item_results", "item_id", {}},
        {Who::bob, "qa_test_item_results", "item_id", {"sign-in", "sign-out"}},
        {Who::ada, "qa_messages", "message", {"Which screen was it?"}},
        {Who::nia, "qa_messages", "message", {}},
        {Who::dee, "qa_messages", "message", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read(c.who, QString::fromLatin1(c.table), c.column), c.rows) << nameOf(c.who) << " reading " << c.table;
    }
    // A count and a single object count and find only what the caller sees.
    const auto counted = send(Who::ada, "HEAD", QStringLiteral("profiles"), QStringLiteral("select=id"), {},
                              {{"Prefer", "count=exact"}});
    EXPECT_EQ(counted.header("Content-Range"), QByteArray("0-0/1"));
    const auto single = send(Who::ada, "GET", QStringLiteral("profiles"),
                             QStringLiteral("select=id&id=eq.") + QString::fromStdString(bobId), {},
                             {{"Accept", "application/vnd.pgrst.object+json"}});
    EXPECT_EQ(single.status, 406) << single.body.toStdString();
}

TEST_F(FakeBackendRules, TheAnonymousKeyLacksTheCredentialsTableAltogether) {
    const Refusal denied{401, "42501", "permission denied for table google_credentials"};
    const auto row = QByteArray(R"({"user_id":")") + QByteArray::fromStdString(adaId) + R"(","google_access_token":"x"})";
    const auto who = QString::fromStdString("user_id=eq." + adaId);
    for (const auto& [method, body] : {std::pair<QByteArray, QByteArray>{"GET", {}}, {"POST", row},
                                       {"PATCH", R"({"google_access_token":"x"})"}, {"DELETE", {}}}) {
        const auto answer = send(Who::anon, method, QStringLiteral("google_credentials"),
                                 method == "POST" ? QString() : who, body);
        expectRefusal(answer, denied, method.toStdString());
        EXPECT_EQ(answer.header("WWW-Authenticate"), QByteArray("Bearer"));
    }
    EXPECT_EQ(stored(QStringLiteral("google_credentials"), "user_id", adaId)->value("google_access_token", std::string()),
              "ada-access");
}

TEST_F(FakeBackendRules, AnotherUsersCredentialsCanBeNeitherReadNorOverwrittenNorRelinkedNorDeleted) {
    const auto ada = QString::fromStdString("user_id=eq." + adaId);
    EXPECT_EQ(read(Who::bob, QStringLiteral("google_credentials"), "google_access_token", ada), std::vector<std::string>{});

    const auto updated = send(Who::bob, "PATCH", QStringLiteral("google_credentials"), ada,
                              R"({"google_access_token":"stolen"})", {representation});
    EXPECT_EQ(updated.status, 200) << updated.body.toStdString();
    EXPECT_EQ(answerJson(updated.body), Json::array()) << "an update of rows the caller cannot see changes none";
    const auto counted = send(Who::bob, "PATCH", QStringLiteral("google_credentials"), ada,
                              R"({"google_access_token":"stolen"})", {{"Prefer", "count=exact"}});
    EXPECT_EQ(counted.status, 204);
    EXPECT_EQ(counted.header("Content-Range"), QByteArray("*/0"));

    const auto relink = QByteArray(R"({"user_id":")") + QByteArray::fromStdString(adaId) + R"(","google_access_token":"stolen"})";
    expectRefusal(send(Who::bob, "POST", QStringLiteral("google_credentials"), QStringLiteral("on_conflict=user_id"), relink,
                       {{"Prefer", "resolution=merge-duplicates"}}),
                  {403, "42501", "new row violates row-level security policy for table \"google_credentials\""}, "upsert");
    expectRefusal(send(Who::bob, "POST", QStringLiteral("google_credentials"), {}, relink), {403, "42501"}, "insert");

    const auto deleted = send(Who::bob, "DELETE", QStringLiteral("google_credentials"), ada, {}, {representation});
    EXPECT_EQ(deleted.status, 200);
    EXPECT_EQ(answerJson(deleted.body), Json::array());

    const auto kept = stored(QStringLiteral("google_credentials"), "user_id", adaId);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->value("google_access_token", std::string()), "ada-access");

    // The owner does each of them.
    const auto own = send(Who::ada, "PATCH", QStringLiteral("google_credentials"), ada, R"({"google_access_token":"new"})",
                          {representation});
    EXPECT_EQ(own.status, 200);
    EXPECT_EQ(answerJson(own.body)->size(), 1u);
    const auto ownDelete = send(Who::ada, "DELETE", QStringLiteral("google_credentials"), ada);
    EXPECT_EQ(ownDelete.status, 204);
    EXPECT_FALSE(stored(QStringLiteral("google_credentials"), "user_id", adaId).has_value());
}

TEST_F(FakeBackendRules, ProfilesAreReadOwnUpdatedOwnAndTheirRolesKeptForSuperAdministrators) {
    const auto adaRow = QString::fromStdString("id=eq." + adaId);
    // Ada updates her own name; the trigger writes her sign-in address.
    const auto own = send(Who::ada, "PATCH", QStringLiteral("profiles"), adaRow, R"({"first_name":"Augusta","email":"x@y"})",
                          {representation});
    ASSERT_EQ(own.status, 200) << own.body.toStdString();
    EXPECT_EQ((*answerJson(own.body))[0]["email"], "ada@example.com");
    expectRefusal(send(Who::ada, "PATCH", QStringLiteral("profiles"), adaRow, R"({"is_admin":true})"),
                  {403, "42501", "Only a super administrator changes roles"}, "own roles");
    // An administrator reads every row but updates only its own.
    const auto byAdmin = send(Who::bob, "PATCH", QStringLiteral("profiles"), adaRow, R"({"first_name":"Bobbed"})",
                              {representation});
    EXPECT_EQ(answerJson(byAdmin.body), Json::array());
    const auto bySuper = send(Who::sue, "PATCH", QStringLiteral("profiles"), adaRow, R"({"is_admin":true})",
                              {representation});
    ASSERT_EQ(bySuper.status, 200);
    EXPECT_EQ((*answerJson(bySuper.body))[0]["is_admin"], true);
    // A deactivated user reads its row and changes nothing, not even its own.
    const auto deeRow = QString::fromStdString("id=eq." + deeId);
    EXPECT_EQ(read(Who::dee, QStringLiteral("profiles"), "first_name", deeRow), std::vector<std::string>{"dee"});
    EXPECT_EQ(answerJson(send(Who::dee, "PATCH", QStringLiteral("profiles"), deeRow, R"({"first_name":"Dee2"})",
                          {representation}).body),
              Json::array());
    // A new user may create only its own plain row.
    const auto nia = QByteArray(R"({"id":")") + QByteArray::fromStdString(niaId) + R"(","first_name":"Nia"})";
    const auto niaAdmin = QByteArray(R"({"id":")") + QByteArray::fromStdString(niaId) + R"(","is_admin":true})";
    expectRefusal(send(Who::nia, "POST", QStringLiteral("profiles"), {}, niaAdmin),
                  {403, "42501", "new row violates row-level security policy for table \"profiles\""}, "an admin row");
    const auto created = send(Who::nia, "POST", QStringLiteral("profiles"), {}, nia, {representation});
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    const auto row = (*answerJson(created.body))[0];
    EXPECT_EQ(row["email"], "nia@example.com");
    EXPECT_EQ(row["is_active"], true) << "the column's default";
    EXPECT_EQ(row["created_at"], "2026-01-01T00:00:00.000+00:00") << "now(), by the fake's clock";
    // Only a super administrator deletes a profile.
    EXPECT_EQ(send(Who::bob, "DELETE", QStringLiteral("profiles"), adaRow).status, 204);
    EXPECT_TRUE(stored(QStringLiteral("profiles"), "id", adaId).has_value());
    EXPECT_EQ(send(Who::sue, "DELETE", QStringLiteral("profiles"), adaRow).status, 204);
    EXPECT_FALSE(stored(QStringLiteral("profiles"), "id", adaId).has_value());
}

TEST_F(FakeBackendRules, PermissionsOverridesAndFlagsAreWrittenBySuperAdministratorsOnly) {
    struct Case {
        Who who;
        const char* table;
        QByteArray method;
        const char* query;
        QByteArray body;
        int status;
        std::optional<std::size_t> rows; // rows returned, for an answer with rows
    };
    const QByteArray override = QByteArray(R"({"user_id":")") + QByteArray::fromStdString(niaId) +
                                R"(","permission_key":"settings.users","mode":"GRANT"})";
    const Case cases[] = {
        {Who::bob, "permissions", "PATCH", "key=eq.settings.users", R"({"is_enabled":false})", 200, 0},
        {Who::sue, "permissions", "PATCH", "key=eq.settings.users", R"({"is_enabled":false})", 200, 1},
        {Who::bob, "permissions", "POST", "", R"({"key":"k","display_name":"K"})", 403, std::nullopt},
        {Who::sue, "permissions", "POST", "", R"({"key":"k","display_name":"K"})", 201, 1},
        {Who::ada, "user_permission_overrides", "POST", "", override, 403, std::nullopt},
        {Who::bob, "user_permission_overrides", "POST", "", override, 403, std::nullopt},
        {Who::sue, "user_permission_overrides", "POST", "", override, 201, 1},
        {Who::ada, "user_permission_overrides", "DELETE", "mode=eq.GRANT", {}, 200, 0},
        {Who::ada, "feature_flags", "PATCH", "key=eq.beta", R"({"is_enabled":true})", 200, 0},
        {Who::sue, "feature_flags", "PATCH", "key=eq.beta", R"({"is_enabled":true})", 200, 1},
        {Who::sue, "feature_flags", "DELETE", "key=eq.beta", {}, 200, 0},
        {Who::sue, "system_logs", "POST", "", R"({"level":"info","message":"m"})", 403, std::nullopt},
        {Who::service, "system_logs", "POST", "", R"({"level":"info","message":"m"})", 201, 1},
    };
    for (const auto& c : cases) {
        const auto answer = send(c.who, c.method, QString::fromLatin1(c.table), QString::fromLatin1(c.query), c.body,
                                 {representation});
        const auto label = std::string(nameOf(c.who)) + " " + c.method.toStdString() + " " + c.table;
        EXPECT_EQ(answer.status, c.status) << label << ": " << answer.body.toStdString();
        if (c.rows) {
            EXPECT_EQ(answerJson(answer.body).value_or(Json()).size(), *c.rows) << label;
        } else {
            EXPECT_EQ(answerJson(answer.body).value_or(Json()).value("code", std::string()), "42501") << label;
        }
    }
}

TEST_F(FakeBackendRules, TestersWriteTheirOwnRunsItemsAndMessagesAndAReviewStaysForTheRecord) {
    // Nia starts a run of her own, not one in Ada's name.
    const auto niaRun = QByteArray(R"({"app_identifier":"corvak","test_plan_id":"p","tester_id":")") +
                        QByteArray::fromStdString(niaId) + "\"}";
    const auto asAda = QByteArray(R"({"app_identifier":"corvak","test_plan_id":"p","tester_id":")") +
                       QByteArray::fromStdString(adaId) + "\"}";
    const auto run = send(Who::nia, "POST", QStringLiteral("qa_test_results"), {}, niaRun, {representation});
    ASSERT_EQ(run.status, 201) << run.body.toStdString();
    EXPECT_EQ((*answerJson(run.body))[0]["status"], "in_progress");
    expectRefusal(send(Who::nia, "POST", QStringLiteral("qa_test_results"), {}, asAda), {403, "42501"}, "a run as Ada");
    // Items go only into one's own runs.
    const auto intoAda = QByteArray(R"({"test_result_id":")") + QByteArray::fromStdString(adaRun) + R"(","item_id":"x"})";
    expectRefusal(send(Who::nia, "POST", QStringLiteral("qa_test_item_results"), {}, intoAda), {403, "42501"}, "an item of Ada's run");
    // A reviewed item stays as the reviewer saw it: the tester's edit is
    // skipped, no row is written and none comes back.
    const auto reviewed = QString::fromStdString("id=eq." + adaReviewedItem);
    const auto before = stored(QStringLiteral("qa_test_item_results"), "id", adaReviewedItem);
    ASSERT_TRUE(before.has_value());
    const auto edited = send(Who::ada, "PATCH", QStringLiteral("qa_test_item_results"), reviewed,
                             R"({"notes":"still there","admin_response":null,"is_resolved":true})", {representation});
    ASSERT_EQ(edited.status, 200) << edited.body.toStdString();
    EXPECT_EQ(answerJson(edited.body), Json::array());
    const auto after = stored(QStringLiteral("qa_test_item_results"), "id", adaReviewedItem);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(*after, *before);
    EXPECT_EQ((*after)["admin_response"], "Fixed in 1.2");
    EXPECT_EQ(answerJson(send(Who::ada, "DELETE", QStringLiteral("qa_test_item_results"), reviewed, {}, {representation}).body),
              Json::array());
    EXPECT_EQ(send(Who::ada, "DELETE", QStringLiteral("qa_test_item_results"), QString::fromStdString("id=eq." + adaOpenItem))
                  .status,
              204);
    EXPECT_FALSE(stored(QStringLiteral("qa_test_item_results"), "id", adaOpenItem).has_value());
    // A message is sent as its sender, whatever the body says, and only by a participant.
    const auto message = QByteArray(R"({"item_result_id":")") + QByteArray::fromStdString(adaReviewedItem) +
                         R"(","sender_id":")" + QByteArray::fromStdString(adaId) +
                         R"(","sender_role":"admin","sender_name":"The Boss","message":"hi"})";
    const auto sent = send(Who::ada, "POST", QStringLiteral("qa_messages"), {}, message, {representation});
    ASSERT_EQ(sent.status, 201) << sent.body.toStdString();
    EXPECT_EQ((*answerJson(sent.body))[0]["sender_role"], "tester");
    EXPECT_EQ((*answerJson(sent.body))[0]["sender_name"], "ada");
    expectRefusal(send(Who::nia, "POST", QStringLiteral("qa_messages"), {}, message), {403, "42501"}, "a stranger's message");
    const auto byAdmin = send(Who::bob, "POST", QStringLiteral("qa_messages"), {}, message, {representation});
    ASSERT_EQ(byAdmin.status, 201) << byAdmin.body.toStdString();
    EXPECT_EQ((*answerJson(byAdmin.body))[0]["sender_role"], "admin");
    EXPECT_EQ((*answerJson(byAdmin.body))[0]["sender_id"], bobId);
}

TEST_F(FakeBackendRules, WritesAreHeldToTheTablesColumnsTypesAndKeys) {
    struct Case {
        const char* name;
        QByteArray method;
        const char* table;
        const char* query;
        QByteArray body;
        Testing::HttpHeaders headers;
        Refusal refusal;
    };
    const auto merge = Testing::HttpHeader{"Prefer", "resolution=merge-duplicates"};
    const auto own = QByteArray(R"({"user_id":")") + QByteArray::fromStdString(adaId) + "\"";
    const Case cases[] = {
        {"an unknown column", "POST", "google_credentials", "", own + R"(,"google_password":"x"})", {},
         {400, "PGRST204", "Could not find the 'google_password' column of 'google_credentials' in the schema cache"}},
        {"an unknown column in an update", "PATCH", "google_credentials", "user_id=eq.0000000a-0000-4000-8000-000000000000",
         R"({"nope":1})", {}, {400, "PGRST204", "Could not find the 'nope' column of 'google_credentials' in the schema cache"}},
        {"an unknown column named by columns", "POST", "google_credentials", "columns=user_id,nope", own + "}", {},
         {400, "PGRST204"}},
        {"a uuid that is none", "POST", "google_credentials", "", R"({"user_id":"ada"})", {},
         {400, "22P02", "invalid input syntax for type uuid: \"ada\""}},
        {"a number for a uuid", "PATCH", "qa_test_results", "id=eq.000000e1-0000-4000-8000-000000000000",
         R"({"tester_id":5})", {}, {400, "22P02", "invalid input syntax for type uuid: \"5\""}},
        {"a word for a boolean", "PATCH", "qa_test_item_results", "id=eq.000000f1-0000-4000-8000-000000000000",
         R"({"is_flagged":"maybe"})", {}, {400, "22P02", "invalid input syntax for type boolean: \"maybe\""}},
        {"a text for a list", "PATCH", "google_credentials", "user_id=eq.0000000a-0000-4000-8000-000000000000",
         R"({"google_scopes":"gmail"})", {}, {400, "22P02", "malformed array literal: \"gmail\""}},
        {"a word for a time", "PATCH", "google_credentials", "user_id=eq.0000000a-0000-4000-8000-000000000000",
         R"({"google_token_expiry":"soon"})", {},
         {400, "22007", "invalid input syntax for type timestamp with time zone: \"soon\""}},
        {"a fraction for an integer", "POST", "autoresearch_attempts", "", R"({"tag":"t","attempt":1.5})", {},
         {400, "22P02", "invalid input syntax for type integer: \"1.5\""}},
        {"an identity value", "POST", "autoresearch_attempts", "", R"({"id":7,"tag":"t","attempt":1})", {},
         {400, "428C9"}},
        {"a null in a not-null column", "PATCH", "google_credentials",
         "user_id=eq.0000000a-0000-4000-8000-000000000000", R"({"updated_at":null})", {},
         {400, "23502", "null value in column \"updated_at\" of relation \"google_credentials\" violates not-null constraint"}},
        {"a missing not-null column", "POST", "qa_test_results", "",
         R"({"tester_id":"0000000a-0000-4000-8000-000000000000","app_identifier":"corvak"})", {},
         {400, "23502", "null value in column \"test_plan_id\" of relation \"qa_test_results\" violates not-null constraint"}},
        {"an upsert on a column that is no key", "POST", "google_credentials", "on_conflict=google_user_id",
         own + R"(,"google_user_id":"g"})", {merge},
         {400, "42P10", "there is no unique or exclusion constraint matching the ON CONFLICT specification"}},
        {"an upsert on half a key", "POST", "qa_test_item_results", "on_conflict=item_id",
         R"({"test_result_id":"000000e1-0000-4000-8000-000000000000","item_id":"sign-in"})", {merge}, {400, "42P10"}},
        {"an insert that repeats the key", "POST", "google_credentials", "", own + "}", {}, {409, "23505"}},
    };
    const auto before = fake.rows(QStringLiteral("google_credentials"));
    for (const auto& c : cases) {
        expectRefusal(send(Who::ada, c.method, QString::fromLatin1(c.table), QString::fromLatin1(c.query), c.body, c.headers),
                      c.refusal, c.name);
    }
    EXPECT_EQ(fake.rows(QStringLiteral("google_credentials")), before) << "a refused write changes nothing";

    // An upsert on the key, or on the whole unique key in any order, is taken.
    const Testing::HttpHeader mergeReturning{"Prefer", "resolution=merge-duplicates,return=representation"};
    const auto upserted = send(Who::ada, "POST", QStringLiteral("google_credentials"), QStringLiteral("on_conflict=user_id"),
                               own + R"(,"google_user_id":"g-ada"})", {mergeReturning});
    ASSERT_EQ(upserted.status, 201) << upserted.body.toStdString();
    EXPECT_EQ((*answerJson(upserted.body))[0]["google_refresh_token"], "ada-refresh") << "the stored row, merged";
    const auto items = send(Who::ada, "POST", QStringLiteral("qa_test_item_results"),
                            QStringLiteral("on_conflict=item_id,test_result_id"),
                            R"({"test_result_id":"000000e1-0000-4000-8000-000000000000","item_id":"sign-in","status":"passed"})",
                            {mergeReturning});
    ASSERT_EQ(items.status, 201) << items.body.toStdString();
    EXPECT_EQ((*answerJson(items.body))[0]["id"], adaOpenItem);
}

TEST_F(FakeBackendRules, MalformedFiltersOrdersAndRangesAreRefusedAsPostgrestRefusesThem) {
    struct Case {
        const char* query;
        Refusal refusal;
        const char* details;
    };
    const Case cases[] = {
        {"select=id&id=foo", {400, "PGRST100", "\"failed to parse filter (foo)\" (line 1, column 1)"},
         "unexpected \"f\" expecting \"not\" or operator (eq, gt, ...)"},
        {"select=id&id=zz.5", {400, "PGRST100", "\"failed to parse filter (zz.5)\" (line 1, column 4)"},
         "unknown single value operator zz"},
        {"select=id&id=not.zz.5", {400, "PGRST100"}, "unknown single value operator zz"},
        {"select=id&is_admin=is.maybe", {400, "PGRST100"},
         "unexpected \"m\" expecting null or trilean value (unknown, true, false)"},
        {"select=id&id=in.1,2", {400, "PGRST100"}, "unexpected \"1\" expecting \"(\""},
        {"select=id&or=(id.eq.1,first_name.zz.2)", {400, "PGRST100"}, "unknown single value operator zz"},
        {"select=id&order=first_name.sideways", {400, "PGRST100"},
         "unexpected \"s\" expecting \"asc\", \"desc\", \"nullsfirst\" or \"nullslast\""},
        {"select=id&limit=-1", {416, "PGRST103", "Requested range not satisfiable"},
         "Limit should be greater than or equal to zero."},
        {"select=id&offset=-1", {400, "2201X", "OFFSET must not be negative"}, nullptr},
    };
    for (const auto& c : cases) {
        const auto answer = send(Who::sue, "GET", QStringLiteral("profiles"), QString::fromLatin1(c.query));
        expectRefusal(answer, c.refusal, c.query);
        if (c.details) {
            EXPECT_EQ(answerJson(answer.body).value_or(Json()).value("details", std::string()), c.details) << c.query;
        }
    }
    // A filter written right is read, a limit or offset that is no number ignored.
    EXPECT_EQ(read(Who::sue, QStringLiteral("profiles"), "first_name", QStringLiteral("is_admin=is.true&order=first_name.desc")),
              (std::vector<std::string>{"dee", "bob"}));
    EXPECT_EQ(read(Who::sue, QStringLiteral("profiles"), "first_name", QStringLiteral("limit=all&offset=x")).size(), 4u);
    // A write with a malformed filter changes nothing.
    expectRefusal(send(Who::sue, "DELETE", QStringLiteral("profiles"), QStringLiteral("id=foo")), {400, "PGRST100"}, "delete");
    EXPECT_EQ(fake.rows(QStringLiteral("profiles")).size(), 4);
}

TEST_F(FakeBackendRules, AFilterValueItsColumnsTypeRefusesIsTheDatabasesRefusal) {
    const struct {
        const char* method;
        const char* table;
        const char* query;
        Refusal refusal;
    } cases[] = {
        {"GET", "profiles", "id=eq.notauuid", {400, "22P02", "invalid input syntax for type uuid: \"notauuid\""}},
        {"GET", "profiles", "id=neq.abc", {400, "22P02", "invalid input syntax for type uuid: \"abc\""}},
        {"GET", "profiles", "id=not.eq.abc", {400, "22P02"}},
        {"GET", "profiles", "id=in.(0000000a-0000-4000-8000-000000000000,abc)",
         {400, "22P02", "invalid input syntax for type uuid: \"abc\""}},
        {"GET", "profiles", "is_active=eq.maybe", {400, "22P02", "invalid input syntax for type boolean: \"maybe\""}},
        {"GET", "profiles", "created_at=gte.yesterday",
         {400, "22007", "invalid input syntax for type timestamp with time zone: \"yesterday\""}},
        {"GET", "autoresearch_attempts", "attempt=gt.one", {400, "22P02", "invalid input syntax for type integer: \"one\""}},
        {"PATCH", "profiles", "id=eq.sue", {400, "22P02"}},
        {"DELETE", "profiles", "id=eq.sue", {400, "22P02"}},
    };
    for (const auto& c : cases) {
        const QByteArray body = QByteArray(c.method) == "PATCH" ? QByteArray(R"({"first_name":"X"})") : QByteArray();
        expectRefusal(send(Who::sue, c.method, QString::fromLatin1(c.table), QString::fromLatin1(c.query), body), c.refusal,
                      c.query);
    }
    EXPECT_EQ(fake.rows(QStringLiteral("profiles")).size(), 4) << "a refused filter changes nothing";
    // The value of a text column is any text, and a right value of each type is read.
    EXPECT_EQ(read(Who::sue, QStringLiteral("profiles"), "first_name",
                   QStringLiteral("first_name=eq.notauuid&is_active=eq.true&id=neq.") + QString::fromStdString(adaId))
                  .size(),
              0u);
    EXPECT_EQ(read(Who::sue, QStringLiteral("profiles"), "first_name",
                   QStringLiteral("is_active=eq.true&id=neq.") +
                       QString::fromStdString(adaId))
                  .size(),
              2u);
}

TEST_F(FakeBackendRules, ADeletedProfileLeavesItsDeactivatedUserDeactivated) {
    // Sue deletes Dee's row, deactivated before; then Ada's, active.
    for (const auto& id : {deeId, adaId}) {
        const auto deleted = send(Who::sue, "DELETE", QStringLiteral("profiles"), QStringLiteral("id=eq.") + QString::fromStdString(id));
        ASSERT_LT(deleted.status, 300) << deleted.body.toStdString();
    }
    for (const auto who : {Who::dee, Who::ada}) {
        // No row to write a new profile from, no Google tokens, no run.
        const auto own = who == Who::dee ? deeId : adaId;
        expectRefusal(send(who, "POST", QStringLiteral("profiles"), {},
                           QByteArray::fromStdString(Json{{"id", own}, {"email", "back@example.com"}}.dump())),
                      {403, "42501"}, "a new profile");
        EXPECT_TRUE(read(who, QStringLiteral("google_credentials"), "google_access_token", {}).empty());
        expectRefusal(send(who, "POST", QStringLiteral("qa_test_results"), {},
                           QByteArray::fromStdString(
                               Json{{"tester_id", own}, {"app_identifier", "corvak"}, {"test_plan_id", "p"}}.dump())),
                      {403, "42501"}, "a run");
        // What the app reads to tell them so.
        EXPECT_EQ(read(who, QStringLiteral("deactivated_accounts"), "user_id", {}), (std::vector<std::string>{own}));
    }
    // A super administrator who writes the row again switched on lets the user back.
    const auto restored = send(Who::sue, "POST", QStringLiteral("profiles"), {},
                               QByteArray::fromStdString(Json{{"id", adaId}, {"email", "ada@example.com"},
                                                              {"is_active", true}}.dump()));
    ASSERT_EQ(restored.status, 201) << restored.body.toStdString();
    EXPECT_TRUE(read(Who::ada, QStringLiteral("deactivated_accounts"), "user_id", {}).empty());
    EXPECT_EQ(read(Who::ada, QStringLiteral("google_credentials"), "google_access_token", {}),
              (std::vector<std::string>{"ada-access"}));
}

class FakeBackendStorageRules : public FakeBackendRules {
protected:
    TestingTests::Answer storage(Who who, const QByteArray& method, const QString& path, const QByteArray& body = {},
                                 Testing::HttpHeaders extra = {}) {
        QUrl url = fake.url();
        url.setPath(QStringLiteral("/storage/v1/") + path);
        Testing::HttpHeaders headers{{"apikey", fake.anonKey().toUtf8()},
                                     {"Authorization", "Bearer " + tokens[who].toUtf8()}};
        headers.append(extra);
        return TestingTests::fetch(network, method, url, body, headers);
    }
};

TEST_F(FakeBackendStorageRules, BucketsKeepTheirOwnersFolders) {
    fake.createBucket(QStringLiteral("avatars"));
    fake.createBucket(QStringLiteral("qa-testing"));
    fake.putObject(QStringLiteral("avatars"), QString::fromStdString(bobId + "/avatar.jpg"), "BOB");
    fake.putObject(QStringLiteral("qa-testing"), QString::fromStdString(adaId + "/shot.png"), "ADA");
    const auto adaAvatar = QString::fromStdString("object/avatars/" + adaId + "/avatar.jpg");
    const auto bobAvatar = QString::fromStdString("object/avatars/" + bobId + "/avatar.jpg");
    const auto refused = [](const TestingTests::Answer& answer) {
        return answer.status == 400 && answerJson(answer.body).value_or(Json()).value("statusCode", std::string()) == "403";
    };

    EXPECT_EQ(storage(Who::ada, "POST", adaAvatar, "ADA").status, 200) << "her own folder";
    EXPECT_TRUE(refused(storage(Who::ada, "POST", bobAvatar, "ADA", {{"x-upsert", "true"}}))) << "another's folder";
    EXPECT_TRUE(refused(storage(Who::ada, "POST", adaAvatar, "ADA2", {{"x-upsert", "true"}})))
        << "no policy lets an avatar be replaced in place";
    EXPECT_TRUE(refused(storage(Who::anon, "POST", QStringLiteral("object/avatars/avatar.jpg"), "ANON")));
    EXPECT_EQ(fake.object(QStringLiteral("avatars"), QString::fromStdString(bobId + "/avatar.jpg"))->data, "BOB");

    // Bob's avatar is public to everyone, but his folder lists and downloads only for him.
    QUrl publicUrl = fake.url();
    publicUrl.setPath(QStringLiteral("/storage/v1/object/public/avatars/") + QString::fromStdString(bobId) +
                      QStringLiteral("/avatar.jpg"));
    EXPECT_EQ(TestingTests::fetch(network, "GET", publicUrl).body, "BOB");
    EXPECT_EQ(storage(Who::ada, "GET", QStringLiteral("object/authenticated/avatars/") + QString::fromStdString(bobId) +
                                           QStringLiteral("/avatar.jpg"))
                  .status,
              400);
    const auto listed = storage(Who::ada, "POST", QStringLiteral("object/list/avatars"),
                                QByteArray(R"({"prefix":")") + QByteArray::fromStdString(bobId) + "\"}",
                                {{"Content-Type", "application/json"}});
    EXPECT_EQ(answerJson(listed.body), Json::array());
    const auto removed = storage(Who::ada, "DELETE", QStringLiteral("object/avatars"),
                                 QByteArray(R"({"prefixes":[")") + QByteArray::fromStdString(bobId) + R"(/avatar.jpg"]})",
                                 {{"Content-Type", "application/json"}});
    EXPECT_EQ(answerJson(removed.body), Json::array());
    EXPECT_TRUE(fake.object(QStringLiteral("avatars"), QString::fromStdString(bobId + "/avatar.jpg")).has_value());

    // QA media: the uploader and administrators read it; the bucket is not public.
    const auto shot = QString::fromStdString("object/authenticated/qa-testing/" + adaId + "/shot.png");
    EXPECT_EQ(storage(Who::ada, "GET", shot).body, "ADA");
    EXPECT_EQ(storage(Who::bob, "GET", shot).body, "ADA");
    EXPECT_EQ(storage(Who::nia, "GET", shot).status, 400);
    QUrl qaPublic = fake.url();
    qaPublic.setPath(QStringLiteral("/storage/v1/object/public/qa-testing/") + QString::fromStdString(adaId) +
                     QStringLiteral("/shot.png"));
    EXPECT_EQ(TestingTests::fetch(network, "GET", qaPublic).status, 400);
    EXPECT_TRUE(refused(storage(Who::nia, "POST", QString::fromStdString("object/qa-testing/" + adaId + "/mine.png"), "X")));
    EXPECT_EQ(storage(Who::nia, "POST", QString::fromStdString("object/qa-testing/" + niaId + "/mine.png"), "X").status, 200);
}

TEST_F(FakeBackendRules, RealtimeSendsOnlyPublishedTablesAndRowsTheSubscriberMayRead) {
    // Ada listens to the messages and to the credentials table.
    QUrl address = fake.realtimeUrl();
    address.setQuery(QStringLiteral("apikey=%1&vsn=1.0.0").arg(fake.anonKey()));
    QWebSocket socket;
    QStringList frames;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& frame) { frames << frame; });
    socket.open(address);
    ASSERT_TRUE(Testing::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    const Json join{{"topic", "realtime:ada"},
                    {"event", "phx_join"},
                    {"ref", "1"},
                    {"payload",
                     {{"access_token", tokens[Who::ada].toStdString()},
                      {"config",
                       {{"postgres_changes",
                         Json::array({Json{{"event", "*"}, {"schema", "public"}, {"table", "qa_messages"}},
                                      Json{{"event", "*"}, {"schema", "public"}, {"table", "google_credentials"}}})}}}}}};
    socket.sendTextMessage(QString::fromStdString(join.dump()));
    ASSERT_TRUE(Testing::waitUntil([&] { return frames.size() >= 2; }));
    frames.clear();
    const auto changesOf = [&] {
        QStringList messages;
        for (const auto& frame : frames) {
            const auto parsed = answerJson(frame.toUtf8());
            if (parsed && parsed->value("event", std::string()) == "postgres_changes") {
                messages << QString::fromStdString((*parsed)["payload"]["data"]["record"].value("message", std::string("-")));
            }
        }
        return messages;
    };
    // A message on another tester's item, one on Ada's, and a credentials change.
    fake.createTable(QStringLiteral("qa_test_item_results"),
                     {Json{{"id", adaOpenItem}, {"test_result_id", adaRun}, {"item_id", "sign-in"}},
                      Json{{"id", "000000f3-0000-4000-8000-000000000000"}, {"test_result_id", bobRun}, {"item_id", "x"}}});
    fake.upsertRow(QStringLiteral("qa_messages"),
                   Json{{"id", "000000d2-0000-4000-8000-000000000000"}, {"item_result_id", "000000f3-0000-4000-8000-000000000000"},
                        {"sender_id", bobId}, {"sender_role", "admin"}, {"message", "for Bob"}},
                   {QStringLiteral("id")});
    fake.upsertRow(QStringLiteral("google_credentials"), Json{{"user_id", adaId}, {"google_access_token", "changed"}},
                   {QStringLiteral("user_id")});
    fake.upsertRow(QStringLiteral("qa_messages"),
                   Json{{"id", "000000d3-0000-4000-8000-000000000000"}, {"item_result_id", adaOpenItem},
                        {"sender_id", bobId}, {"sender_role", "admin"}, {"message", "for Ada"}},
                   {QStringLiteral("id")});
    ASSERT_TRUE(Testing::waitUntil([&] { return !changesOf().isEmpty(); }));
    EXPECT_EQ(changesOf(), QStringList{QStringLiteral("for Ada")});
    socket.close();
}

} // namespace
