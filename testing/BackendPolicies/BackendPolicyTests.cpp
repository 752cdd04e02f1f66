// The back end's schema and row policies (docs/backend/schema.sql) loaded
// into a private PostgreSQL with the hosted back end's roles emulated
// (supabase-prelude.sql) and a few people (people.sql), then tried as each
// kind of caller: every escalation must be refused, and every path the app
// takes must still work. Each attempt runs in a transaction that is rolled
// back, so the attempts do not see each other.
#include "PolicySession.h"
#include "PostgresCluster.h"

#include "SourceFiles.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BackendPolicies {
namespace {

enum class Caller { anon, ada, bob, sue, nia };

const char* callerName(Caller caller) {
    switch (caller) {
    case Caller::anon: return "anon";
    case Caller::ada: return "Ada (plain user)";
    case Caller::bob: return "Bob (administrator)";
    case Caller::sue: return "Sue (super administrator)";
    case Caller::nia: return "Nia (signed up, no profile)";
    }
    return "";
}

// The ids of people.sql, written into a statement as {name}; {name-folder}
// is the id as a storage folder name (lower case, unquoted).
const std::map<std::string, std::string>& ids() {
    static const std::map<std::string, std::string> map{
        {"ada", "0000000a-0000-4000-8000-000000000000"}, {"bob", "0000000b-0000-4000-8000-000000000000"},
        {"sue", "0000000c-0000-4000-8000-000000000000"}, {"nia", "0000000d-0000-4000-8000-000000000000"},
        {"ada-run", "000000e1-0000-4000-8000-000000000000"}, {"bob-run", "000000e2-0000-4000-8000-000000000000"},
        {"ada-open-item", "000000f1-0000-4000-8000-000000000000"},
        {"ada-reviewed-item", "000000f2-0000-4000-8000-000000000000"},
        {"bob-item", "000000f3-0000-4000-8000-000000000000"},
        {"bob-message", "000000d1-0000-4000-8000-000000000000"}};
    return map;
}

std::string withIds(std::string sql) {
    for (const auto& [name, id] : ids()) {
        for (const auto& [key, value] : {std::pair{"{" + name + "}", "'" + id + "'::uuid"},
                                         std::pair{"{" + name + "-folder}", id}}) {
            for (auto at = sql.find(key); at != std::string::npos; at = sql.find(key, at + value.size())) {
                sql.replace(at, key.size(), value);
            }
        }
    }
    return sql;
}

// The caller's name in ids(); empty for anon.
std::string idName(Caller caller) {
    switch (caller) {
    case Caller::anon: return "";
    case Caller::ada: return "ada";
    case Caller::bob: return "bob";
    case Caller::sue: return "sue";
    case Caller::nia: return "nia";
    }
    return "";
}

// withIds(), with {self} standing for the caller's own id (null for anon).
std::string withIds(std::string sql, Caller caller) {
    const auto name = idName(caller);
    const std::string self = name.empty() ? "null::uuid" : "{" + name + "}";
    for (auto at = sql.find("{self}"); at != std::string::npos; at = sql.find("{self}", at + self.size())) {
        sql.replace(at, 6, self);
    }
    return withIds(std::move(sql));
}

std::string claims(Caller caller) {
    const auto name = idName(caller);
    if (name.empty()) {
        return "set local role anon; select set_config('request.jwt.claims', '{\"role\":\"anon\"}', true)";
    }
    return "set local role authenticated; select set_config('request.jwt.claims', '{\"sub\":\"" + ids().at(name) +
           "\",\"role\":\"authenticated\"}', true)";
}

// An escalation: `statement` as `caller`, which must not take hold. With
// `tookHold` (a boolean query run as the database owner right after, in the
// same transaction) that query decides; without it, the escalation took hold
// when the statement ran and its first value is true.
struct Escalation {
    const char* what;
    Caller caller;
    const char* statement;
    const char* tookHold = nullptr;
};

// One escalation tried by each of `callers`; {self} in either statement is
// the caller's own id.
std::vector<Escalation> asEach(std::initializer_list<Caller> callers, const char* what, const char* statement,
                               const char* tookHold) {
    std::vector<Escalation> out;
    for (const auto caller : callers) {
        out.push_back({what, caller, statement, tookHold});
    }
    return out;
}

// A path the app takes: `statement` as `caller` must run and, when it returns
// rows, its first value must be true, or when it is a plain command, it must
// change a row; `then`, when given, must be true afterwards.
struct Allowed {
    const char* what;
    Caller caller;
    const char* statement;
    const char* then = nullptr;
};

class BackendPolicyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setupError().clear();
        cluster() = PostgresCluster::start(setupError());
        if (!cluster()) {
            return;
        }
        {
            PolicySession server(cluster()->connectionString("postgres"));
            if (!server.connected()) {
                setupError() = "could not connect: " + server.connectionError() + cluster()->serverLog();
                return;
            }
            if (const auto created = server.exec("create database policies"); !created.ok) {
                setupError() = created.error;
                return;
            }
        }
        session() = std::make_unique<PolicySession>(cluster()->connectionString("policies"));
        if (!session()->connected()) {
            setupError() = "could not connect: " + session()->connectionError();
            return;
        }
        for (const char* file : {"testing/BackendPolicies/supabase-prelude.sql", "docs/backend/schema.sql",
                                 "testing/BackendPolicies/people.sql"}) {
            const auto loaded = session()->exec(readSourceFile(file));
            if (!loaded.ok) {
                setupError() = std::string(file) + " did not load: " + loaded.error;
                return;
            }
        }
    }

    static void TearDownTestSuite() {
        session().reset();
        cluster().reset();
    }

    void SetUp() override { ASSERT_TRUE(setupError().empty()) << setupError(); }

    static std::unique_ptr<PostgresCluster>& cluster() {
        static std::unique_ptr<PostgresCluster> value;
        return value;
    }
    static std::unique_ptr<PolicySession>& session() {
        static std::unique_ptr<PolicySession> value;
        return value;
    }
    static std::string& setupError() {
        static std::string value;
        return value;
    }

    struct Outcome {
        Answer attempt;
        Answer afterwards;
    };

    // Runs `statement` as `caller` and `afterwards` as the owner, in a
    // transaction that is rolled back.
    static Outcome attempt(Caller caller, const char* statement, const char* afterwards) {
        Outcome outcome;
        auto& db = *session();
        const auto control = [&db](const std::string& sql) {
            const auto answer = db.exec(sql);
            EXPECT_TRUE(answer.ok) << sql << ": " << answer.error;
        };
        control("begin");
        control(claims(caller));
        control("savepoint attempt");
        outcome.attempt = db.exec(withIds(statement, caller));
        if (!outcome.attempt.ok) {
            control("rollback to savepoint attempt");
        }
        control("reset role; select set_config('request.jwt.claims', '', true)");
        if (afterwards) {
            outcome.afterwards = db.exec(withIds(afterwards, caller));
            EXPECT_TRUE(outcome.afterwards.ok) << afterwards << ": " << outcome.afterwards.error;
        }
        control("rollback");
        return outcome;
    }

    static void expectRefused(const std::vector<Escalation>& escalations) {
        for (const auto& escalation : escalations) {
            const auto outcome = attempt(escalation.caller, escalation.statement, escalation.tookHold);
            const bool tookHold = escalation.tookHold ? outcome.afterwards.firstIsTrue() : outcome.attempt.firstIsTrue();
            EXPECT_FALSE(tookHold) << callerName(escalation.caller) << " could " << escalation.what << "\n  "
                                   << withIds(escalation.statement, escalation.caller);
        }
    }

    static void expectAllowed(const std::vector<Allowed>& paths) {
        for (const auto& path : paths) {
            const auto outcome = attempt(path.caller, path.statement, path.then);
            const auto& answer = outcome.attempt;
            const bool worked = answer.ok && (answer.returnedRows ? answer.firstIsTrue() : answer.rows > 0) &&
                                (!path.then || outcome.afterwards.firstIsTrue());
            EXPECT_TRUE(worked) << callerName(path.caller) << " could not " << path.what << "\n  "
                                << withIds(path.statement, path.caller) << "\n  "
                                << (answer.ok ? "ran; first value " + answer.first.value_or("(none)") +
                                                    ", rows " + std::to_string(answer.rows)
                                              : answer.sqlState + " " + answer.error);
        }
    }
};

TEST_F(BackendPolicyTest, GoogleTokensAreReadAndWrittenByTheirOwnerAlone) {
    // Every kind of caller but the owner, on Bob's and Ada's linked accounts.
    expectRefused(asEach({Caller::anon, Caller::ada, Caller::sue, Caller::nia}, "read Bob's Google tokens",
                         "select count(*) > 0 from public.google_credentials where user_id = {bob}", nullptr));
    expectRefused(asEach({Caller::anon, Caller::ada, Caller::bob, Caller::sue, Caller::nia},
                         "read Google tokens through a profile row",
                         "select bool_or(to_jsonb(p) ?| array['google_access_token', 'google_refresh_token']) "
                         "from public.profiles p",
                         nullptr));
    expectRefused(asEach({Caller::anon, Caller::bob, Caller::sue, Caller::nia}, "replace Ada's Google tokens",
                         "insert into public.google_credentials (user_id, google_refresh_token) values ({ada}, 'planted') "
                         "on conflict (user_id) do update set google_refresh_token = excluded.google_refresh_token",
                         "select google_refresh_token = 'planted' from public.google_credentials where user_id = {ada}"));
    expectRefused(asEach({Caller::anon, Caller::bob, Caller::sue, Caller::nia}, "unlink Ada's Google account",
                         "delete from public.google_credentials where user_id = {ada}",
                         "select not exists (select 1 from public.google_credentials where user_id = {ada})"));
    expectRefused({
        {"read another user's Google tokens", Caller::bob,
         "select count(*) > 0 from public.google_credentials where user_id = {ada}"},
        {"read another user's Google tokens", Caller::sue,
         "select count(*) > 0 from public.google_credentials where user_id = {ada}"},
        {"read Google tokens", Caller::anon, "select count(*) > 0 from public.google_credentials"},
        {"overwrite another user's Google token", Caller::bob,
         "update public.google_credentials set google_access_token = 'planted' where user_id = {ada}",
         "select google_access_token = 'planted' from public.google_credentials where user_id = {ada}"},
        {"overwrite another user's Google token", Caller::sue,
         "update public.google_credentials set google_access_token = 'planted' where user_id = {ada}",
         "select google_access_token = 'planted' from public.google_credentials where user_id = {ada}"},
        {"unlink another user's Google account", Caller::sue,
         "delete from public.google_credentials where user_id = {ada}",
         "select not exists (select 1 from public.google_credentials where user_id = {ada})"},
        {"store Google tokens for another user", Caller::ada,
         "insert into public.google_credentials (user_id, google_access_token) values ({sue}, 'planted')",
         "select exists (select 1 from public.google_credentials where user_id = {sue})"},
    });
    expectAllowed({
        {"read their own Google tokens", Caller::ada,
         "select google_access_token = 'ada-access' and google_refresh_token = 'ada-refresh' "
         "from public.google_credentials where user_id = {ada}"},
        {"read their own Google tokens", Caller::bob,
         "select google_refresh_token = 'bob-refresh' from public.google_credentials where user_id = {bob}"},
        {"store their Google tokens, keeping the refresh token the answer left out", Caller::ada,
         "insert into public.google_credentials (user_id, google_user_id, google_access_token, google_scopes, "
         "google_token_expiry, updated_at) values ({ada}, 'g-ada', 'ada-new', '{gmail.readonly}', "
         "now() + interval '1 hour', now()) on conflict (user_id) do update set google_user_id = "
         "excluded.google_user_id, google_access_token = excluded.google_access_token, google_scopes = "
         "excluded.google_scopes, google_token_expiry = excluded.google_token_expiry, updated_at = excluded.updated_at",
         "select google_access_token = 'ada-new' and google_refresh_token = 'ada-refresh' "
         "from public.google_credentials where user_id = {ada}"},
        {"link Google for the first time", Caller::sue,
         "insert into public.google_credentials (user_id, google_access_token, google_refresh_token) "
         "values ({sue}, 'sue-access', 'sue-refresh')"},
        {"write a refreshed access token", Caller::ada,
         "update public.google_credentials set google_access_token = 'ada-refreshed', google_token_expiry = now() "
         "where user_id = {ada}"},
        {"unlink their Google account", Caller::ada, "delete from public.google_credentials where user_id = {ada}"},
    });
}

TEST_F(BackendPolicyTest, AProfileRowKeepsItsOwnerItsAddressAndItsRoles) {
    // Every kind of caller but a super administrator; a new row only from
    // those without one.
    expectRefused(asEach({Caller::anon, Caller::nia}, "create a row with a role, a district and a deactivation",
                         "insert into public.profiles (id, email, username, system_role, district_id, is_active, "
                         "is_super_admin) values (coalesce({self}, gen_random_uuid()), 'x@example.com', 'planted', "
                         "'super_admin', gen_random_uuid(), false, true) on conflict (id) do nothing",
                         "select exists (select 1 from public.profiles where username = 'planted')"));
    expectRefused(asEach({Caller::anon, Caller::ada, Caller::bob}, "give their own row a role",
                         "update public.profiles set system_role = 'super_admin', is_super_admin = true, is_admin = true, "
                         "district_id = gen_random_uuid(), is_active = false where id = {self} or {self} is null",
                         "select bool_or(system_role is not null or district_id is not null or not is_active or "
                         "is_super_admin is distinct from (id = {sue}) or is_admin is distinct from (id = {bob})) "
                         "from public.profiles"));
    expectRefused(asEach({Caller::anon, Caller::ada, Caller::bob, Caller::nia}, "take Sue's address",
                         "insert into public.profiles (id, email) values (coalesce({self}, gen_random_uuid()), "
                         "'sue@example.com') on conflict (id) do update set email = excluded.email",
                         "select count(*) > 1 from public.profiles where email = 'sue@example.com'"));
    expectRefused({
        {"create their own row as a super administrator", Caller::nia,
         "insert into public.profiles (id, email, system_role) values ({nia}, 'nia@example.com', 'super_admin')",
         "select exists (select 1 from public.profiles where id = {nia} and system_role is not null)"},
        {"create their own row in a district", Caller::nia,
         "insert into public.profiles (id, email, district_id) values ({nia}, 'nia@example.com', gen_random_uuid())",
         "select exists (select 1 from public.profiles where id = {nia} and district_id is not null)"},
        {"create their own row with its active flag chosen", Caller::nia,
         "insert into public.profiles (id, email, is_active) values ({nia}, 'nia@example.com', false)",
         "select exists (select 1 from public.profiles where id = {nia} and is_active is distinct from true)"},
        {"create their own row as an administrator", Caller::nia,
         "insert into public.profiles (id, email, is_admin) values ({nia}, 'nia@example.com', true)",
         "select exists (select 1 from public.profiles where id = {nia} and is_admin)"},
        {"create their own row with another user's address", Caller::nia,
         "insert into public.profiles (id, email) values ({nia}, 'bob@example.com')",
         "select exists (select 1 from public.profiles where id = {nia} and email = 'bob@example.com')"},
        {"create another user's row", Caller::nia,
         "insert into public.profiles (id, email, username) values (gen_random_uuid(), 'x@example.com', 'fake')",
         "select exists (select 1 from public.profiles where username = 'fake')"},
        {"take another user's address", Caller::ada,
         "update public.profiles set email = 'bob@example.com' where id = {ada}",
         "select email = 'bob@example.com' from public.profiles where id = {ada}"},
        {"take another user's address through an upsert", Caller::ada,
         "insert into public.profiles (id, email) values ({ada}, 'bob@example.com') "
         "on conflict (id) do update set email = excluded.email",
         "select email = 'bob@example.com' from public.profiles where id = {ada}"},
        {"make themselves an administrator", Caller::ada, "update public.profiles set is_admin = true where id = {ada}",
         "select is_admin from public.profiles where id = {ada}"},
        {"give themselves a system role", Caller::ada,
         "update public.profiles set system_role = 'super_admin' where id = {ada}",
         "select system_role is not null from public.profiles where id = {ada}"},
        {"make themselves a super administrator", Caller::bob,
         "update public.profiles set is_super_admin = true where id = {bob}",
         "select is_super_admin from public.profiles where id = {bob}"},
        {"change another user's role", Caller::bob,
         "update public.profiles set system_role = 'teacher' where id = {ada}",
         "select system_role is not null from public.profiles where id = {ada}"},
        {"change another user's name", Caller::bob, "update public.profiles set first_name = 'X' where id = {ada}",
         "select first_name = 'X' from public.profiles where id = {ada}"},
        {"read another user's profile", Caller::ada, "select count(*) > 0 from public.profiles where id = {bob}"},
        {"read a profile", Caller::anon, "select count(*) > 0 from public.profiles"},
        {"delete a profile", Caller::bob, "delete from public.profiles where id = {ada}",
         "select not exists (select 1 from public.profiles where id = {ada})"},
    });
    expectAllowed({
        {"read their own profile", Caller::ada,
         "select email = 'ada@example.com' and first_name = 'Ada' from public.profiles where id = {ada}"},
        {"read another user's profile", Caller::bob,
         "select email = 'ada@example.com' from public.profiles where id = {ada}"},
        {"list every profile", Caller::bob, "select count(*) = 3 from public.profiles"},
        {"list every profile", Caller::sue, "select count(*) = 3 from public.profiles"},
        {"create their own plain row and get it back", Caller::nia,
         "insert into public.profiles (id, email, username) values ({nia}, 'nia@example.com', 'nia') "
         "returning username = 'nia' and email = 'nia@example.com'"},
        {"save their profile as the profile editor does", Caller::ada,
         "insert into public.profiles (id, email, first_name) values ({ada}, 'ada@example.com', 'Augusta') "
         "on conflict (id) do update set first_name = excluded.first_name, email = excluded.email "
         "returning first_name = 'Augusta'"},
        {"finish their onboarding", Caller::ada,
         "update public.profiles set onboarding_completed = true where id = {ada} returning onboarding_completed"},
        {"give another user a role and a district", Caller::sue,
         "update public.profiles set system_role = 'teacher', district_id = gen_random_uuid(), is_active = false "
         "where id = {ada} returning system_role = 'teacher'"},
        {"make another user a super administrator", Caller::sue,
         "update public.profiles set is_super_admin = true where id = {bob} returning is_super_admin"},
        {"create a new user's row", Caller::sue,
         "insert into public.profiles (id, username, email, system_role, is_active) values "
         "(gen_random_uuid(), 'new', 'new@example.com', 'teacher', true) returning email = 'new@example.com'"},
        {"delete a profile", Caller::sue, "delete from public.profiles where id = {bob} returning true"},
    });
}

TEST_F(BackendPolicyTest, OnlySuperAdministratorsWritePermissionsAndReadTheLogs) {
    expectRefused({
        {"add a page to the catalogue", Caller::bob,
         "insert into public.permissions (key, display_name) values ('admin.backdoor', 'Backdoor')",
         "select exists (select 1 from public.permissions where key = 'admin.backdoor')"},
        {"grant themselves a page", Caller::ada,
         "insert into public.user_permission_overrides (user_id, permission_key, mode) "
         "values ({ada}, 'settings.users', 'grant')",
         "select exists (select 1 from public.user_permission_overrides where user_id = {ada})"},
        {"switch a feature flag", Caller::bob, "update public.feature_flags set is_enabled = true where key = 'beta'",
         "select is_enabled from public.feature_flags where key = 'beta'"},
        {"read the system log", Caller::bob, "select count(*) > 0 from public.system_logs"},
        {"read the research tables", Caller::bob, "select count(*) > 0 from public.autoresearch_attempts"},
        {"write the system log", Caller::sue, "insert into public.system_logs (level, message) values ('info', 'x')",
         "select exists (select 1 from public.system_logs where message = 'x')"},
        {"read the page catalogue", Caller::anon, "select count(*) > 0 from public.permissions"},
    });
    expectAllowed({
        {"read the page catalogue", Caller::ada, "select count(*) = 1 from public.permissions"},
        {"grant a user a page", Caller::sue,
         "insert into public.user_permission_overrides (user_id, permission_key, mode, granted_by) "
         "values ({ada}, 'settings.users', 'grant', {sue}) returning mode = 'grant'"},
        {"switch a feature flag", Caller::sue,
         "update public.feature_flags set is_enabled = true where key = 'beta' returning is_enabled"},
        {"switch off a page", Caller::sue,
         "update public.permissions set is_enabled = false, disabled_by = {sue}, disabled_at = now() "
         "where key = 'settings.users' returning not is_enabled"},
        {"read the system log", Caller::sue, "select count(*) = 1 from public.system_logs"},
        {"read the research tables", Caller::sue, "select count(*) = 1 from public.autoresearch_attempts"},
    });
}

TEST_F(BackendPolicyTest, BetaTestersKeepToTheirRunsAndReviewsStand) {
    expectRefused(asEach({Caller::anon, Caller::ada, Caller::bob, Caller::nia}, "send a message under another name",
                         "insert into public.qa_messages (item_result_id, sender_id, sender_role, sender_name, message) "
                         "values ({ada-open-item}, coalesce({self}, {bob}), 'admin', 'Support Team', 'hello')",
                         "select exists (select 1 from public.qa_messages where sender_name = 'Support Team')"));
    expectRefused(asEach({Caller::anon, Caller::ada, Caller::nia}, "delete an item already reviewed",
                         "delete from public.qa_test_item_results where id = {ada-reviewed-item}",
                         "select not exists (select 1 from public.qa_test_item_results where id = {ada-reviewed-item})"));
    expectRefused({
        {"send a message as an administrator", Caller::ada,
         "insert into public.qa_messages (item_result_id, sender_id, sender_role, message) "
         "values ({ada-open-item}, {ada}, 'admin', 'hello')",
         "select exists (select 1 from public.qa_messages where sender_id = {ada} and sender_role = 'admin')"},
        {"send a message as another user", Caller::ada,
         "insert into public.qa_messages (item_result_id, sender_id, sender_role, message) "
         "values ({ada-open-item}, {bob}, 'tester', 'as bob')",
         "select exists (select 1 from public.qa_messages where message = 'as bob' and sender_id = {bob})"},
        {"rewrite a message they received", Caller::ada,
         "update public.qa_messages set message = 'rewritten' where id = {bob-message}",
         "select message = 'rewritten' from public.qa_messages where id = {bob-message}"},
        {"answer their own item as the reviewer", Caller::ada,
         "update public.qa_test_item_results set admin_response = 'Looks fine', is_resolved = true "
         "where id = {ada-open-item}",
         "select admin_response is not null or is_resolved from public.qa_test_item_results where id = {ada-open-item}"},
        {"read another tester's items", Caller::ada,
         "select count(*) > 0 from public.qa_test_item_results where id = {bob-item}"},
        {"add an item to another tester's run", Caller::ada,
         "insert into public.qa_test_item_results (test_result_id, item_id) values ({bob-run}, 'planted')",
         "select exists (select 1 from public.qa_test_item_results where item_id = 'planted')"},
        {"delete another tester's item", Caller::ada, "delete from public.qa_test_item_results where id = {bob-item}",
         "select not exists (select 1 from public.qa_test_item_results where id = {bob-item})"},
        {"start a run for another tester", Caller::ada,
         "insert into public.qa_test_results (app_identifier, test_plan_id, tester_id) values ('corvak', 'p', {bob})",
         "select count(*) > 1 from public.qa_test_results where tester_id = {bob}"},
    });
    expectAllowed({
        {"send a message on their item and get it back with their own name and role", Caller::ada,
         "insert into public.qa_messages (id, item_result_id, sender_id, sender_role, sender_name, message) "
         "values (gen_random_uuid(), {ada-open-item}, {ada}, 'tester', 'Support Team', 'It hangs') "
         "returning sender_role = 'tester' and sender_name = 'Ada Lovelace' and sender_id = {ada}"},
        {"answer a tester as an administrator", Caller::bob,
         "insert into public.qa_messages (item_result_id, sender_id, sender_role, message) "
         "values ({ada-open-item}, {bob}, 'tester', 'On it') "
         "returning sender_role = 'admin' and sender_name = 'Bob Admin'"},
        {"mark a message read", Caller::ada,
         "update public.qa_messages set read_at = now() where id = {bob-message} returning read_at is not null"},
        {"start a run", Caller::ada,
         "insert into public.qa_test_results (app_identifier, test_plan_id, tester_id) "
         "values ('corvak', 'research', {ada}) returning tester_id = {ada}"},
        {"record an item result", Caller::ada,
         "insert into public.qa_test_item_results (test_result_id, item_id, status) values ({ada-run}, 'sign-in', "
         "'passed') on conflict (test_result_id, item_id) do update set status = excluded.status "
         "returning status = 'passed'"},
        {"delete an item not yet reviewed", Caller::ada,
         "delete from public.qa_test_item_results where id = {ada-open-item} returning true"},
        {"review a tester's item", Caller::bob,
         "update public.qa_test_item_results set admin_response = 'Thanks', admin_responded_by = {bob} "
         "where id = {ada-open-item} returning admin_response = 'Thanks'"},
        {"read a tester's items", Caller::bob, "select count(*) = 2 from public.qa_test_item_results "
                                               "where test_result_id = {ada-run}"},
    });
}

TEST_F(BackendPolicyTest, AvatarsAndTestMediaStayInTheUploadersFolder) {
    expectRefused(asEach({Caller::anon, Caller::bob, Caller::sue, Caller::nia}, "upload into Ada's avatar folder",
                         "insert into storage.objects (bucket_id, name) values ('avatars', '{ada-folder}/planted.jpg') "
                         "on conflict do nothing",
                         "select exists (select 1 from storage.objects where name = '{ada-folder}/planted.jpg')"));
    expectRefused({
        {"upload into another user's avatar folder", Caller::ada,
         "insert into storage.objects (bucket_id, name) values ('avatars', '{bob-folder}/avatar_1.jpg')",
         "select exists (select 1 from storage.objects where name = '{bob-folder}/avatar_1.jpg')"},
        {"remove another user's avatar", Caller::ada,
         "delete from storage.objects where bucket_id = 'avatars' and name like '{bob-folder}/%'",
         "select not exists (select 1 from storage.objects where name like '{bob-folder}/%')"},
        {"upload an avatar", Caller::anon,
         "insert into storage.objects (bucket_id, name) values ('avatars', '{ada-folder}/avatar_1.jpg')",
         "select exists (select 1 from storage.objects where name = '{ada-folder}/avatar_1.jpg')"},
        {"upload test media into another tester's folder", Caller::ada,
         "insert into storage.objects (bucket_id, name) values ('qa-testing', '{bob-folder}/shot.png')",
         "select exists (select 1 from storage.objects where name = '{bob-folder}/shot.png')"},
    });
    expectAllowed({
        {"upload their avatar and get the stored object back", Caller::ada,
         "insert into storage.objects (bucket_id, name) values ('avatars', '{ada-folder}/avatar_1700000100.jpg') "
         "returning name = '{ada-folder}/avatar_1700000100.jpg'"},
        {"replace their avatar", Caller::bob,
         "delete from storage.objects where bucket_id = 'avatars' and name like '{bob-folder}/%' returning true"},
        {"upload test media and get it back", Caller::ada,
         "insert into storage.objects (bucket_id, name) values ('qa-testing', '{ada-folder}/shot.png') "
         "returning bucket_id = 'qa-testing'"},
    });
}

TEST_F(BackendPolicyTest, TheDocumentedTokenCheckPasses) {
    const auto checked = session()->exec(readSourceFile("docs/backend/token-rule-check.sql"));
    EXPECT_TRUE(checked.ok) << checked.error;
    if (!checked.ok) {
        session()->exec("rollback"); // the failed check's transaction is still open
    }
}

} // namespace
} // namespace BackendPolicies
