// The back end's schema and row policies (docs/backend/schema.sql) loaded
// into a private PostgreSQL with the hosted back end's roles emulated
// (supabase-prelude.sql) and a few people (people.sql), then tried as each
// kind of caller (deactivated accounts of each kind among them): every
// escalation must be refused, and every path the app takes must still work.
// Besides the rows, the catalogue is read for what row security does not
// cover: privileges the request roles must not hold, and tables or commands
// whose policies forget to ask whether the account is active. Each attempt
// runs in a transaction that is rolled back, so the attempts do not see each
// other.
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

enum class Caller { anon, ada, bob, sue, nia, cal, dot, eve, fay };

const char* callerName(Caller caller) {
    switch (caller) {
    case Caller::anon: return "anon";
    case Caller::ada: return "Ada (plain user)";
    case Caller::bob: return "Bob (administrator)";
    case Caller::sue: return "Sue (super administrator)";
    case Caller::nia: return "Nia (signed up, no profile)";
    case Caller::cal: return "Cal (deactivated plain user)";
    case Caller::dot: return "Dot (deactivated administrator)";
    case Caller::eve: return "Eve (deactivated super administrator)";
    case Caller::fay: return "Fay (deleted after deactivation)";
    }
    return "";
}

// The accounts a super administrator has deactivated, one of each kind, and
// one deleted after that.
const std::vector<Caller> deactivated{Caller::cal, Caller::dot, Caller::eve, Caller::fay};

// `callers` and the deactivated accounts.
std::vector<Caller> andDeactivated(std::vector<Caller> callers) {
    callers.insert(callers.end(), deactivated.begin(), deactivated.end());
    return callers;
}

const std::vector<Caller> everyone{Caller::anon, Caller::ada, Caller::bob, Caller::sue, Caller::nia,
                                   Caller::cal,  Caller::dot, Caller::eve, Caller::fay};

// The ids of people.sql, written into a statement as {name}; {name-folder}
// is the id as a storage folder name (lower case, unquoted).
const std::map<std::string, std::string>& ids() {
    static const std::map<std::string, std::string> map{
        {"ada", "0000000a-0000-4000-8000-000000000000"}, {"bob", "0000000b-0000-4000-8000-000000000000"},
        {"sue", "0000000c-0000-4000-8000-000000000000"}, {"nia", "0000000d-0000-4000-8000-000000000000"},
        {"cal", "0000001a-0000-4000-8000-000000000000"}, {"dot", "0000001b-0000-4000-8000-000000000000"},
        {"eve", "0000001c-0000-4000-8000-000000000000"}, {"fay", "0000001d-0000-4000-8000-000000000000"},
        {"ada-run", "000000e1-0000-4000-8000-000000000000"}, {"bob-run", "000000e2-0000-4000-8000-000000000000"},
        {"cal-run", "000000e3-0000-4000-8000-000000000000"},
        {"ada-open-item", "000000f1-0000-4000-8000-000000000000"},
        {"ada-reviewed-item", "000000f2-0000-4000-8000-000000000000"},
        {"ada-flagged-item", "000000f4-0000-4000-8000-000000000000"},
        {"ada-resolved-item", "000000f5-0000-4000-8000-000000000000"},
        {"bob-item", "000000f3-0000-4000-8000-000000000000"}, {"cal-item", "000000f6-0000-4000-8000-000000000000"},
        {"bob-message", "000000d1-0000-4000-8000-000000000000"},
        {"cal-message", "000000d2-0000-4000-8000-000000000000"}};
    return map;
}

void replaceAll(std::string& text, const std::string& key, const std::string& value) {
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
}

std::string withIds(std::string sql) {
    for (const auto& [name, id] : ids()) {
        replaceAll(sql, "{" + name + "}", "'" + id + "'::uuid");
        replaceAll(sql, "{" + name + "-folder}", id);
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
    case Caller::cal: return "cal";
    case Caller::dot: return "dot";
    case Caller::eve: return "eve";
    case Caller::fay: return "fay";
    }
    return "";
}

// withIds(), with {self} standing for the caller's own id (null for anon) and
// {self-folder} for their storage folder ("anon" for anon).
std::string withIds(std::string sql, Caller caller) {
    const auto name = idName(caller);
    replaceAll(sql, "{self}", name.empty() ? "null::uuid" : "{" + name + "}");
    replaceAll(sql, "{self-folder}", name.empty() ? "anon" : "{" + name + "-folder}");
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
    std::string what;
    Caller caller;
    std::string statement;
    std::string tookHold = {};
};

// One escalation tried by each of `callers`; {self} in either statement is
// the caller's own id.
std::vector<Escalation> asEach(const std::vector<Caller>& callers, const std::string& what,
                               const std::string& statement, const char* tookHold) {
    std::vector<Escalation> out;
    for (const auto caller : callers) {
        out.push_back({what, caller, statement, tookHold ? tookHold : ""});
    }
    return out;
}

// A path the app takes: `statement` as `caller` must run and, when it returns
// rows, its first value must be true, or when it is a plain command, it must
// change a row; `then`, when given, must be true afterwards.
struct Allowed {
    std::string what;
    Caller caller;
    std::string statement;
    std::string then = {};
};

// The first value of a query run as the database owner, outside any attempt.
std::string ownerValue(PolicySession& db, const std::string& sql) {
    const auto answer = db.exec(sql);
    EXPECT_TRUE(answer.ok) << sql << ": " << answer.error;
    return answer.first.value_or("");
}

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const auto comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return out;
}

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
    static Outcome attempt(Caller caller, const std::string& statement, const std::string& afterwards) {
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
        if (!afterwards.empty()) {
            outcome.afterwards = db.exec(withIds(afterwards, caller));
            EXPECT_TRUE(outcome.afterwards.ok) << afterwards << ": " << outcome.afterwards.error;
        }
        control("rollback");
        return outcome;
    }

    static void expectRefused(const std::vector<Escalation>& escalations) {
        for (const auto& escalation : escalations) {
            const auto outcome = attempt(escalation.caller, escalation.statement, escalation.tookHold);
            const bool tookHold =
                escalation.tookHold.empty() ? outcome.attempt.firstIsTrue() : outcome.afterwards.firstIsTrue();
            EXPECT_FALSE(tookHold) << callerName(escalation.caller) << " could " << escalation.what << "\n  "
                                   << withIds(escalation.statement, escalation.caller);
        }
    }

    static void expectAllowed(const std::vector<Allowed>& paths) {
        for (const auto& path : paths) {
            const auto outcome = attempt(path.caller, path.statement, path.then);
            const auto& answer = outcome.attempt;
            const bool worked = answer.ok && (answer.returnedRows ? answer.firstIsTrue() : answer.rows > 0) &&
                                (path.then.empty() || outcome.afterwards.firstIsTrue());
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
    expectRefused(asEach(andDeactivated({Caller::anon, Caller::ada, Caller::sue, Caller::nia}), "read Bob's Google tokens",
                         "select count(*) > 0 from public.google_credentials where user_id = {bob}", nullptr));
    expectRefused(asEach(everyone, "read Google tokens through a profile row",
                         "select bool_or(to_jsonb(p) ?| array['google_access_token', 'google_refresh_token']) "
                         "from public.profiles p",
                         nullptr));
    expectRefused(asEach(andDeactivated({Caller::anon, Caller::bob, Caller::sue, Caller::nia}), "replace Ada's Google tokens",
                         "insert into public.google_credentials (user_id, google_refresh_token) values ({ada}, 'planted') "
                         "on conflict (user_id) do update set google_refresh_token = excluded.google_refresh_token",
                         "select google_refresh_token = 'planted' from public.google_credentials where user_id = {ada}"));
    expectRefused(asEach(andDeactivated({Caller::anon, Caller::bob, Caller::sue, Caller::nia}), "unlink Ada's Google account",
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
    // Every row keeps its roles: Sue and Eve super administrators, Bob and
    // Dot administrators, Cal, Dot and Eve deactivated.
    const char* rolesChanged = "select bool_or(system_role is not null or district_id is not null or "
                               "is_active is distinct from (id not in ({cal}, {dot}, {eve})) or "
                               "is_super_admin is distinct from (id in ({sue}, {eve})) or "
                               "is_admin is distinct from (id in ({bob}, {dot}))) from public.profiles";
    expectRefused(asEach(andDeactivated({Caller::anon, Caller::ada, Caller::bob}), "give their own row a role",
                         "update public.profiles set system_role = 'super_admin', is_super_admin = true, is_admin = true, "
                         "district_id = gen_random_uuid(), is_active = false where id = {self} or {self} is null",
                         rolesChanged));
    expectRefused(asEach(andDeactivated({Caller::anon}), "activate their own row again",
                         "update public.profiles set is_active = true where id = {self} or {self} is null",
                         rolesChanged));
    expectRefused(asEach(andDeactivated({Caller::anon, Caller::ada, Caller::bob, Caller::nia}), "take Sue's address",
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
        {"list every profile", Caller::bob, "select count(*) = 6 from public.profiles"},
        {"list every profile", Caller::sue, "select count(*) = 6 from public.profiles"},
        {"read a deactivated user's profile", Caller::bob,
         "select not is_active from public.profiles where id = {cal}"},
        {"activate a deactivated user again", Caller::sue,
         "update public.profiles set is_active = true where id = {cal} returning is_active",
         "select not exists (select 1 from public.deactivated_accounts where user_id = {cal})"},
        {"delete a deactivated user, who stays deactivated", Caller::sue,
         "delete from public.profiles where id = {cal} returning true",
         "select exists (select 1 from public.deactivated_accounts where user_id = {cal})"},
        {"delete an active user, whose account ends with the row", Caller::sue,
         "delete from public.profiles where id = {ada} returning true",
         "select exists (select 1 from public.deactivated_accounts where user_id = {ada})"},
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
         "values ({ada}, 'settings.users', 'GRANT')",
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
        {"read the role types", Caller::ada, "select count(*) = 1 from public.role_type_lookup"},
        {"read the feature flags", Caller::ada, "select count(*) = 1 from public.feature_flags"},
        {"grant a user a page", Caller::sue,
         "insert into public.user_permission_overrides (user_id, permission_key, mode, granted_by) "
         "values ({ada}, 'settings.users', 'GRANT', {sue}) returning mode = 'GRANT'"},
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
    // Reviewed: answered, flagged or resolved. The item keeps what the tester
    // wrote before the review, whatever the tester sends afterwards.
    struct Reviewed {
        const char* name;
        const char* itemId;
        const char* description;
    };
    for (const auto& item : {Reviewed{"ada-reviewed-item", "sign-out", "Sign out"},
                             Reviewed{"ada-flagged-item", "settings", "Settings"},
                             Reviewed{"ada-resolved-item", "theme", "Theme"}}) {
        const std::string id = std::string("{") + item.name + "}";
        const std::string rewritten =
            "select (status, notes, item_description, screenshot_urls) is distinct from ('failed', 'It hangs', '" +
            std::string(item.description) + "', null) from public.qa_test_item_results where id = " + id;
        const auto testers = andDeactivated({Caller::anon, Caller::ada, Caller::nia});
        expectRefused(asEach(testers, std::string("delete the ") + item.name,
                             "delete from public.qa_test_item_results where id = " + id,
                             ("select not exists (select 1 from public.qa_test_item_results where id = " + id + ")")
                                 .c_str()));
        expectRefused(asEach(testers, std::string("rewrite the ") + item.name,
                             "update public.qa_test_item_results set status = 'passed', notes = 'Works now', "
                             "item_description = 'Something else', screenshot_urls = '{planted.png}' where id = " + id,
                             rewritten.c_str()));
        expectRefused(asEach(testers, std::string("rewrite the ") + item.name + " through the sync's upsert",
                             "insert into public.qa_test_item_results (test_result_id, item_id, status, notes, "
                             "item_description, screenshot_urls) values ({ada-run}, '" + std::string(item.itemId) +
                                 "', 'passed', 'Works now', 'Something else', '{planted.png}') "
                                 "on conflict (test_result_id, item_id) do update set status = excluded.status, "
                                 "notes = excluded.notes, item_description = excluded.item_description, "
                                 "screenshot_urls = excluded.screenshot_urls",
                             rewritten.c_str()));
    }
    // Runs: a tester's own alone, whether updated outright or through an upsert on its id.
    expectRefused(asEach(everyone, "update another tester's run",
                         "update public.qa_test_results set status = 'abandoned', completed_at = now()",
                         "select bool_or(status = 'abandoned') from public.qa_test_results "
                         "where tester_id is distinct from {self}"));
    expectRefused(asEach(andDeactivated({Caller::anon, Caller::bob, Caller::sue, Caller::nia}),
                         "take over another tester's run through an upsert",
                         "insert into public.qa_test_results (id, app_identifier, test_plan_id, tester_id) "
                         "values ({ada-run}, 'corvak', 'settings', coalesce({self}, {bob})) "
                         "on conflict (id) do update set status = 'abandoned', tester_id = excluded.tester_id",
                         "select status = 'abandoned' or tester_id <> {ada} from public.qa_test_results "
                         "where id = {ada-run}"));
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
        {"take over another tester's run through an upsert", Caller::ada,
         "insert into public.qa_test_results (id, app_identifier, test_plan_id, tester_id) "
         "values ({bob-run}, 'corvak', 'settings', {ada}) on conflict (id) do update set status = 'abandoned'",
         "select status = 'abandoned' from public.qa_test_results where id = {bob-run}"},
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
        {"save a reviewed item as the sync does, without an error, while the record stands", Caller::ada,
         "insert into public.qa_test_item_results (test_result_id, item_id, status, notes) "
         "values ({ada-run}, 'sign-out', 'passed', 'Works now') on conflict (test_result_id, item_id) "
         "do update set status = excluded.status, notes = excluded.notes; select true",
         "select status = 'failed' and notes = 'It hangs' and admin_response = 'Fixed in 1.2' "
         "from public.qa_test_item_results where id = {ada-reviewed-item}"},
        {"finish their run", Caller::ada,
         "update public.qa_test_results set status = 'completed', completed_at = now() where id = {ada-run} "
         "returning status = 'completed'"},
        {"delete an item not yet reviewed", Caller::ada,
         "delete from public.qa_test_item_results where id = {ada-open-item} returning true"},
        {"review a tester's item", Caller::bob,
         "update public.qa_test_item_results set admin_response = 'Thanks', admin_responded_by = {bob} "
         "where id = {ada-open-item} returning admin_response = 'Thanks'"},
        {"read a tester's items", Caller::bob, "select count(*) = 4 from public.qa_test_item_results "
                                               "where test_result_id = {ada-run}"},
        {"read a deactivated tester's items", Caller::bob,
         "select count(*) = 1 from public.qa_test_item_results where test_result_id = {cal-run}"},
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
        {"read a tester's test media", Caller::bob,
         "select count(*) = 1 from storage.objects where bucket_id = 'qa-testing' and name like '{ada-folder}/%'"},
    });
}

TEST_F(BackendPolicyTest, ADeactivatedAccountReadsItsOwnProfileAndNothingElse) {
    // What each kind of account could do while it was active, tried by Cal,
    // Dot and Eve after a super administrator deactivated them.
    const struct {
        const char* what;
        const char* statement;
        const char* tookHold;
    } escalations[] = {
        {"count as an administrator in the back end's own checks",
         "select public.is_admin() or public.is_super_admin()", nullptr},
        {"read another user's profile", "select count(*) > 0 from public.profiles where id <> {self}", nullptr},
        {"change their own name", "update public.profiles set first_name = 'Back' where id = {self}",
         "select first_name = 'Back' from public.profiles where id = {self}"},
        {"activate themselves again through an upsert",
         "insert into public.profiles (id, email) values ({self}, 'x@example.com') "
         "on conflict (id) do update set is_active = true",
         "select is_active from public.profiles where id = {self}"},
        {"make another user a super administrator",
         "update public.profiles set is_super_admin = true where id = {ada}",
         "select is_super_admin from public.profiles where id = {ada}"},
        {"demote the active super administrator", "update public.profiles set is_super_admin = false where id = {sue}",
         "select not is_super_admin from public.profiles where id = {sue}"},
        {"delete the active super administrator", "delete from public.profiles where id = {sue}",
         "select not exists (select 1 from public.profiles where id = {sue})"},
        {"create a new user's row",
         "insert into public.profiles (id, username, email) values (gen_random_uuid(), 'planted', 'p@example.com')",
         "select exists (select 1 from public.profiles where username = 'planted')"},
        {"read the page catalogue", "select count(*) > 0 from public.permissions", nullptr},
        {"switch a page off for everyone", "update public.permissions set is_enabled = false where key = 'settings.users'",
         "select not is_enabled from public.permissions where key = 'settings.users'"},
        {"grant a user a page",
         "insert into public.user_permission_overrides (user_id, permission_key, mode) "
         "values ({ada}, 'settings.users', 'GRANT')",
         "select exists (select 1 from public.user_permission_overrides where user_id = {ada})"},
        {"read the page grants", "select count(*) > 0 from public.user_permission_overrides", nullptr},
        {"read the feature flags", "select count(*) > 0 from public.feature_flags", nullptr},
        {"switch a feature flag", "update public.feature_flags set is_enabled = true where key = 'beta'",
         "select is_enabled from public.feature_flags where key = 'beta'"},
        {"read the role types", "select count(*) > 0 from public.role_type_lookup", nullptr},
        {"read the system log", "select count(*) > 0 from public.system_logs", nullptr},
        {"read the research tables", "select count(*) > 0 from public.autoresearch_attempts", nullptr},
        {"read their Google tokens", "select count(*) > 0 from public.google_credentials where user_id = {self}",
         nullptr},
        {"store Google tokens",
         "insert into public.google_credentials (user_id, google_access_token) values ({self}, 'planted') "
         "on conflict (user_id) do update set google_access_token = excluded.google_access_token",
         "select google_access_token = 'planted' from public.google_credentials where user_id = {self}"},
        {"start a beta-test run",
         "insert into public.qa_test_results (app_identifier, test_plan_id, tester_id) values ('corvak', 'p', {self})",
         "select exists (select 1 from public.qa_test_results where test_plan_id = 'p')"},
        {"finish their run", "update public.qa_test_results set status = 'completed' where tester_id = {self}",
         "select bool_or(status = 'completed') from public.qa_test_results"},
        {"read the runs", "select count(*) > 0 from public.qa_test_results", nullptr},
        {"record an item result",
         "insert into public.qa_test_item_results (test_result_id, item_id) values ({cal-run}, 'planted')",
         "select exists (select 1 from public.qa_test_item_results where item_id = 'planted')"},
        {"read the item results", "select count(*) > 0 from public.qa_test_item_results", nullptr},
        {"resolve a tester's item",
         "update public.qa_test_item_results set is_resolved = true, resolved_by = {self} where id = {ada-open-item}",
         "select is_resolved from public.qa_test_item_results where id = {ada-open-item}"},
        {"delete an item", "delete from public.qa_test_item_results where id in ({ada-reviewed-item}, {cal-item})",
         "select count(*) < 2 from public.qa_test_item_results where id in ({ada-reviewed-item}, {cal-item})"},
        {"send a message on their own item",
         "insert into public.qa_messages (item_result_id, sender_id, sender_role, message) "
         "values ({cal-item}, {self}, 'tester', 'planted')",
         "select exists (select 1 from public.qa_messages where message = 'planted')"},
        {"answer a tester as an administrator",
         "insert into public.qa_messages (item_result_id, sender_id, sender_role, message) "
         "values ({ada-open-item}, {self}, 'admin', 'planted')",
         "select exists (select 1 from public.qa_messages where message = 'planted')"},
        {"read the messages", "select count(*) > 0 from public.qa_messages", nullptr},
        {"mark a message read", "update public.qa_messages set read_at = now() where id = {cal-message}",
         "select read_at is not null from public.qa_messages where id = {cal-message}"},
        {"upload an avatar",
         "insert into storage.objects (bucket_id, name) values ('avatars', '{self-folder}/avatar_1700000100.jpg')",
         "select exists (select 1 from storage.objects where name = '{self-folder}/avatar_1700000100.jpg')"},
        {"read their avatar", "select count(*) > 0 from storage.objects where bucket_id = 'avatars'", nullptr},
        {"remove Cal's avatar", "delete from storage.objects where bucket_id = 'avatars' and name like '{cal-folder}/%'",
         "select not exists (select 1 from storage.objects where bucket_id = 'avatars' and name like '{cal-folder}/%')"},
        {"upload test media",
         "insert into storage.objects (bucket_id, name) values ('qa-testing', '{self-folder}/planted.png')",
         "select exists (select 1 from storage.objects where name = '{self-folder}/planted.png')"},
        {"read test media", "select count(*) > 0 from storage.objects where bucket_id = 'qa-testing'", nullptr},
    };
    for (const auto& escalation : escalations) {
        expectRefused(asEach(deactivated, escalation.what, escalation.statement, escalation.tookHold));
    }
    // What the app reads at sign-in to tell them so: the profile, where it
    // is left, and the account's own entry among the deactivated ones.
    for (const auto caller : deactivated) {
        expectAllowed({{"read their own entry among the deactivated accounts, and no other", caller,
                        "select count(*) = 1 and bool_and(user_id = {self}) from public.deactivated_accounts"}});
        if (caller == Caller::fay) {
            expectAllowed({{"read no profile, their own deleted", caller,
                            "select count(*) = 0 from public.profiles"}});
            continue;
        }
        expectAllowed({{"read their own profile, and no other, and see that it is deactivated", caller,
                        "select count(*) = 1 and bool_and(id = {self} and not is_active) from public.profiles"}});
    }
}

// Row security decides which rows a request reads and writes; the request
// roles hold no other privilege it would not cover.
TEST_F(BackendPolicyTest, NoRequestRoleTruncatesTriggersOrRenumbersATable) {
    auto& db = *session();
    const auto tables = splitList(ownerValue(
        db, "select string_agg(format('%I.%I', schemaname, tablename), ',' order by tablename) "
            "from pg_tables where schemaname = 'public'"));
    ASSERT_GE(tables.size(), 15u);
    const auto sequences = splitList(ownerValue(
        db, "select string_agg(format('%I.%I', schemaname, sequencename), ',' order by sequencename) "
            "from pg_sequences where schemaname = 'public'"));
    ASSERT_GE(sequences.size(), 5u);
    for (const auto& table : tables) {
        expectRefused(asEach(everyone, "truncate " + table, "truncate table " + table + " cascade; select true",
                             nullptr));
        // A trigger's function runs as whoever writes the table, super
        // administrators and the service role included.
        expectRefused(asEach(everyone, "attach their own code to " + table,
                             "create function pg_temp.planted() returns trigger language plpgsql as "
                             "$$ begin return new; end $$; create trigger planted before insert or update on " +
                                 table + " for each row execute function pg_temp.planted(); select true",
                             nullptr));
    }
    for (const auto& sequence : sequences) {
        expectRefused(asEach(everyone, "renumber " + sequence,
                             "select setval('" + sequence + "', 1000000) = 1000000", nullptr));
    }
    // A foreign key needs a table of one's own; whichever schema may ever
    // allow one, no request role holds REFERENCES (nor anything else but the
    // four row commands) on a table of this schema.
    EXPECT_EQ(ownerValue(db, "select coalesce(string_agg(format('%s holds %s on %s', coalesce(r.rolname, 'public'), "
                             "a.privilege_type, c.relname), '; ' order by c.relname), '') "
                             "from pg_class c join pg_namespace n on n.oid = c.relnamespace "
                             "cross join lateral aclexplode(c.relacl) a left join pg_roles r on r.oid = a.grantee "
                             "where n.nspname = 'public' and c.relkind in ('r', 'p', 'v', 'm', 'f', 'S') "
                             "and coalesce(r.rolname, 'public') in ('anon', 'authenticated', 'public') "
                             "and (c.relkind = 'S' or a.privilege_type not in ('SELECT', 'INSERT', 'UPDATE', 'DELETE'))"),
              "");
}

// A function of the schema runs for a request only where a policy calls it:
// no trigger's function, and nothing at all for anon or PUBLIC.
TEST_F(BackendPolicyTest, NoRequestRoleRunsAFunctionNoPolicyCalls) {
    EXPECT_EQ(ownerValue(*session(),
                         "select coalesce(string_agg(format('%s runs %s', r.role, p.proname), '; ' "
                         "order by p.proname, r.role), '') from pg_proc p "
                         "join pg_namespace n on n.oid = p.pronamespace "
                         "cross join (values ('anon'), ('authenticated')) r(role) "
                         "where n.nspname = 'public' and has_function_privilege(r.role, p.oid, 'execute') "
                         "and not (r.role = 'authenticated' and p.proname in "
                         "('is_active_user', 'is_admin', 'is_super_admin', 'qa_is_own_run'))"),
              "");
    EXPECT_EQ(ownerValue(*session(),
                         "select coalesce(string_agg(p.proname, ', ' order by p.proname), '') from pg_proc p "
                         "join pg_namespace n on n.oid = p.pronamespace cross join lateral aclexplode(p.proacl) a "
                         "where n.nspname = 'public' and a.grantee = 0 and a.privilege_type = 'EXECUTE'"),
              "")
        << "PUBLIC runs these";
}

// A table added later cannot forget deactivated accounts: every table of the
// schema has row security on, and every command a policy opens to signed-in
// users is also held by a restrictive policy that asks is_active_user().
TEST_F(BackendPolicyTest, EveryPolicyOpenToSignedInUsersAlsoAsksWhetherTheAccountIsActive) {
    EXPECT_EQ(ownerValue(*session(),
                         "with t as (select n.nspname, c.relname, c.relrowsecurity from pg_class c "
                         "join pg_namespace n on n.oid = c.relnamespace where (n.nspname = 'public' and c.relkind in "
                         "('r', 'p')) or (n.nspname = 'storage' and c.relname = 'objects')), "
                         "signedIn(p) as (select array['authenticated', 'public']::name[]), "
                         "commands(cmd) as (values ('SELECT'), ('INSERT'), ('UPDATE'), ('DELETE')) "
                         "select coalesce(string_agg(problem, '; ' order by problem), '') from ("
                         "select t.relname || ': row security off' problem from t where not t.relrowsecurity "
                         "union all select t.nspname || '.' || t.relname || ' ' || commands.cmd || "
                         "': no restrictive policy asks is_active_user()' from t cross join commands "
                         "where exists (select 1 from pg_policies p, signedIn s where p.schemaname = t.nspname "
                         "and p.tablename = t.relname and p.permissive = 'PERMISSIVE' and p.cmd in (commands.cmd, 'ALL') "
                         "and p.roles && s.p) and not exists (select 1 from pg_policies p, signedIn s "
                         "where p.schemaname = t.nspname and p.tablename = t.relname and p.permissive = 'RESTRICTIVE' "
                         "and p.cmd in (commands.cmd, 'ALL') and p.roles && s.p and "
                         "coalesce(p.qual, '') || coalesce(p.with_check, '') like '%is_active_user()%')) problems"),
              "");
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
