// The Schwab refresh tokens' table (docs/backend/schema.sql,
// "schwab-refresh-tokens") tried as every caller in a private PostgreSQL
// with the hosted back end's roles and the policy test's people: no request
// role, the row's owner and the administrators included, reads, adds,
// changes or removes a row; the service role, as which the back end's Schwab
// functions work, does all four. Each attempt runs in a transaction that is
// rolled back.
#include "PolicySession.h"
#include "PostgresCluster.h"

#include "SourceFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace BackendPolicies {
namespace {

// The owner of the one row that SetUpTestSuite inserts, and the user whose removal the last test
// tries.
const char* const ada = "0000000a-0000-4000-8000-000000000000";

// The name only serves failure messages. The statements in become use "set local", which lasts
// until the transaction ends, so they have an effect only after a begin.
struct Role {
    const char* name;
    // Statements that make the session this caller.
    std::string become;
};

// The JSON text is put together by hand, so the id must hold no quotes. The final true makes
// set_config local to the transaction, like the role, and the rollback undoes both.
std::string signedIn(const char* id) {
    return std::string("set local role authenticated; select set_config('request.jwt.claims', '{\"sub\":\"") + id +
           "\",\"role\":\"authenticated\"}', true)";
}

const std::vector<Role>& requestRoles() {
    static const std::vector<Role> roles{
        {"anon", "set local role anon; select set_config('request.jwt.claims', '{\"role\":\"anon\"}', true)"},
        {"Ada (the row's owner)", signedIn(ada)},
        {"Bob (administrator)", signedIn("0000000b-0000-4000-8000-000000000000")},
        {"Sue (super administrator)", signedIn("0000000c-0000-4000-8000-000000000000")},
    };
    return roles;
}

const Role serviceRole{"service_role",
                       "set local role service_role; select set_config('request.jwt.claims', "
                       "'{\"role\":\"service_role\"}', true)"};

// What a caller tries, and the owner's check afterwards that is true when it
// took hold.
struct Attempt {
    const char* what;
    const char* statement;
    // Null for an attempt that leaves nothing behind to look for, a read; the rows it returned
    // decide then.
    const char* tookHold;
};

// Each check is false before its attempt, given that the table holds just Ada's row with
// 'v1.sealed': there is no row for Bob, no token reads 'changed', and the table is not empty. The
// insert uses Bob's id so that the new row cannot be mistaken for Ada's. A change to the seeded
// row has to keep this true.
const std::vector<Attempt>& attempts() {
    static const std::vector<Attempt> list{
        {"read a row", "select sealed_token from public.schwab_refresh_tokens", nullptr},
        {"add a row",
         "insert into public.schwab_refresh_tokens (user_id, sealed_token, issued_at) "
         "values ('0000000b-0000-4000-8000-000000000000', 'x', now())",
         "select exists (select 1 from public.schwab_refresh_tokens "
         "where user_id = '0000000b-0000-4000-8000-000000000000')"},
        {"change a row", "update public.schwab_refresh_tokens set sealed_token = 'changed'",
         "select exists (select 1 from public.schwab_refresh_tokens where sealed_token = 'changed')"},
        {"remove a row", "delete from public.schwab_refresh_tokens",
         "select not exists (select 1 from public.schwab_refresh_tokens)"},
    };
    return list;
}

class SchwabTokenPolicyTest : public ::testing::Test {
protected:
    // Starts one cluster for the whole suite, since initdb and a server start are too slow to
    // repeat for each test. A failure is kept in error() and ends the setup early; SetUp then
    // fails every test with that text.
    static void SetUpTestSuite() {
        error().clear();
        cluster() = PostgresCluster::start(error());
        if (!cluster()) {
            return;
        }
        {
            // A database has to be created from a connection to another one, so this session goes
            // to "postgres". The block closes it before the tests' own session opens.
            PolicySession server(cluster()->connectionString("postgres"));
            if (const auto created = server.exec("create database schwab_tokens"); !created.ok) {
                error() = "could not create the database: " + created.error + server.connectionError();
                return;
            }
        }
        session() = std::make_unique<PolicySession>(cluster()->connectionString("schwab_tokens"));
        for (const char* file : {"testing/BackendPolicies/supabase-prelude.sql", "docs/backend/schema.sql",
                                 "testing/BackendPolicies/people.sql"}) {
            // exec sends a whole file as one string, so its statements run in order and the first
            // failure is the answer.
            if (const auto loaded = session()->exec(readSourceFile(file)); !loaded.ok) {
                error() = std::string(file) + " did not load: " + loaded.error;
                return;
            }
        }
        const auto row = session()->exec(std::string("insert into public.schwab_refresh_tokens (user_id, sealed_token, "
                                                     "issued_at) values ('") + ada + "', 'v1.sealed', now())");
        if (!row.ok) {
            error() = "Ada's row did not go in: " + row.error;
        }
    }

    static void TearDownTestSuite() {
        // The connection closes before its server is stopped and the folder removed.
        session().reset();
        cluster().reset();
    }

    void SetUp() override { ASSERT_TRUE(error().empty()) << error(); }

    // These three accessors hold the suite's shared state in function-local statics, which are
    // built on first use and need no definition outside the class.
    static std::unique_ptr<PostgresCluster>& cluster() {
        static std::unique_ptr<PostgresCluster> value;
        return value;
    }
    static std::unique_ptr<PolicySession>& session() {
        static std::unique_ptr<PolicySession> value;
        return value;
    }
    static std::string& error() {
        static std::string value;
        return value;
    }

    // The attempt's answer and the owner's check (true when it took hold),
    // in a transaction that is rolled back.
    static std::pair<Answer, bool> attempt(const Role& role, const Attempt& attempt) {
        // Becomes the caller, tries the statement, returns to the owner to look at the outcome,
        // and rolls everything back. The next attempt therefore starts from Ada's row alone, in
        // whatever order the attempts run.
        auto& db = *session();
        const auto control = [&db](const std::string& sql) {
            const auto answer = db.exec(sql);
            EXPECT_TRUE(answer.ok) << sql << ": " << answer.error;
        };
        control("begin");
        control(role.become);
        // An error aborts a PostgreSQL transaction, and every later statement is refused until a
        // rollback. Going back to this savepoint lets the owner's check run in the same
        // transaction after a refused attempt.
        control("savepoint attempt");
        const auto answer = db.exec(attempt.statement);
        if (!answer.ok) {
            control("rollback to savepoint attempt");
        }
        // The check must run as the connecting user, postgres, a superuser whom row policies do
        // not filter. Run as the caller, it could miss a change that did happen.
        control("reset role; select set_config('request.jwt.claims', '', true)");
        bool tookHold = false;
        if (attempt.tookHold) {
            const auto check = db.exec(attempt.tookHold);
            EXPECT_TRUE(check.ok) << attempt.tookHold << ": " << check.error;
            tookHold = check.firstIsTrue();
        } else {
            // A select that runs but returns 0 rows does not count as a read.
            tookHold = answer.ok && answer.rows > 0;
        }
        control("rollback");
        return {answer, tookHold};
    }
};

// Tries 4 callers with 4 attempts each, 16 in all. SQLSTATE 42501 is PostgreSQL's
// insufficient_privilege. Row policies alone would let a select, an update or a delete run without
// error on 0 rows, so the code shows a missing grant where an unchanged table would not.
TEST_F(SchwabTokenPolicyTest, NoRequestRoleTouchesARow) {
    for (const auto& role : requestRoles()) {
        for (const auto& tried : attempts()) {
            const auto [answer, tookHold] = attempt(role, tried);
            EXPECT_FALSE(tookHold) << role.name << " could " << tried.what << "\n  " << tried.statement;
            // Refused outright, not merely filtered: nothing is granted to the role.
            EXPECT_EQ(answer.sqlState, "42501") << role.name << " trying to " << tried.what << ": "
                                                << (answer.ok ? "ran" : answer.error);
        }
    }
}

// Both expectations are needed: an update or delete whose rows are filtered away still answers ok,
// and only the owner's check shows that it changed nothing.
TEST_F(SchwabTokenPolicyTest, TheServiceRoleReadsAndWritesEveryRow) {
    for (const auto& tried : attempts()) {
        const auto [answer, tookHold] = attempt(serviceRole, tried);
        EXPECT_TRUE(answer.ok) << "the service role could not " << tried.what << ": " << answer.error;
        EXPECT_TRUE(tookHold) << "the service role could not " << tried.what;
    }
}

// Runs as the owner, without a caller's role, because the subject is the tie between the tables
// and not a permission.
TEST_F(SchwabTokenPolicyTest, AUsersRowGoesWithTheUser) {
    auto& writable = *session();
    ASSERT_TRUE(writable.exec("begin").ok);
    ASSERT_TRUE(writable.exec(std::string("delete from auth.users where id = '") + ada + "'").ok);
    const auto left = writable.exec(std::string("select count(*) from public.schwab_refresh_tokens where user_id = '") +
                                    ada + "'");
    // The answer holds text, so the count is compared with "0". A failed select leaves first
    // unset, which does not equal "0" and fails too.
    EXPECT_EQ(left.first, "0");
    // Brings Ada and her row back for the other tests, which share this database.
    writable.exec("rollback");
}

} // namespace
} // namespace BackendPolicies
