// supabase-js, the back end's official JavaScript client, against the fake
// back end: what the official client gets back must be what the real back end
// would answer, and what the fake records must be what the client sent. A fake
// that drifts from the real wire fails here, not only in our own client's tests.
//
// Each area runs testing/Conformance/supabase-js-conformance.mjs once, with
// Node.js, against a fresh fake on 127.0.0.1.
#include "testing/NodeScript.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/JsonParser.h"
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/TemporaryFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace ConformanceTesting;
using Json = Coding::Json;

// The account that the tables, storage, functions and realtime tests add before their run. The
// auth test does not add it, because there the account comes into being through the script's own
// sign-up, and ada only serves to look the record up afterwards.
const QString ada = QStringLiteral("ada@example.com");
const QString password = QStringLiteral("correct horse");

// Gives nullopt for bytes that do not parse. Callers fold that to JSON null, so in the echo
// function below an unreadable body comes back as a null "received" and fails the comparison.
std::optional<Json> jsonOf(const QByteArray& bytes) {
    auto parsed = Coding::parseJson(bytes.toStdString());
    return parsed ? std::optional<Json>(std::move(*parsed)) : std::nullopt;
}

// GoogleTest builds a new fixture object for each test, so each area starts with its own clock,
// fake, outbox and request log, and nothing recorded in one run can satisfy the checks of another.
class SupabaseJsConformance : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running. A machine without Node.js or the
    // packages therefore fails once, with the sentence from nodeProblem, instead of with a row of
    // missing steps.
    void SetUp() override {
        const auto problem = nodeProblem(conformanceFolder());
        ASSERT_FALSE(problem.has_value()) << problem->toStdString();
    }

    // Runs one area of the script; mailed links and codes come from the fake's outbox.
    NodeRun runArea(const QString& area) {
        // Called while the script runs, each time it asks for something that was mailed. The
        // question names the address in "email" and what is wanted in "ask".
        const auto answer = [this](const Json& question) {
            const auto email = QString::fromStdString(question.value("email", std::string()));
            // Searches from the newest mail back, since one address gets several during a run.
            // With a signup mail at 0 and a magiclink mail at 1 for the same address, the answer
            // comes from 1. An empty outbox starts i at -1, so the loop is skipped.
            for (auto i = fake.mails().size() - 1; i >= 0; --i) {
                const auto mail = fake.mails()[i];
                if (mail.email.compare(email, Qt::CaseInsensitive) == 0) {
                    // Any "ask" other than "otp" is answered with the link. It is written fully
                    // encoded so that the escapes in its query reach the script unchanged.
                    return question["ask"] == "otp" ? mail.otp : mail.link.toString(QUrl::FullyEncoded);
                }
            }
            // ADD_FAILURE records the failure and carries on. The fatal macros contain a bare
            // return, which a lambda returning a QString cannot have. The script still gets an
            // answer, an empty one.
            ADD_FAILURE() << "no mail for " << email.toStdString();
            return QString();
        };
        auto run = runNodeScript(conformanceFolder(), QStringLiteral("supabase-js-conformance.mjs"),
                                 {QStringLiteral("--url"), fake.url().toString(), QStringLiteral("--key"), fake.anonKey(),
                                  QStringLiteral("--area"), area},
                                 answer);
        // These are EXPECTs because the function returns a value, and so that the caller can still
        // compare the steps that were reported. Exit code 0 alone is not enough: the "done" step
        // shows that the script got to its end, and step() gives null for a step that was not
        // reported.
        EXPECT_TRUE(run.finished) << run.transcript();
        EXPECT_EQ(run.exitCode, 0) << run.transcript();
        EXPECT_FALSE(run.step(QStringLiteral("done")).is_null()) << run.transcript();
        return run;
    }

    QList<Testing::RecordedRequest> requestsTo(const QString& path) { return fake.http().requestsTo(path); }

    // Must stay declared above the fake, which is built from it: members are constructed in order
    // of declaration and destroyed in reverse. No test here moves the clock.
    Clock::ManualClock clock{Clock::fromEpochMilliseconds(1'767'225'600'000)};
    Testing::FakeBackend fake{clock};
};

// The script's results are compared whole, so a missing or extra field shows.
#define EXPECT_STEP(run, name, expected) EXPECT_EQ((run).step(QString::fromLatin1(name)), (expected)) << (run).transcript()

// One run walks the whole life of an account, and its steps build on each other: the metadata
// given at sign-up is still expected after updateUser, and the order of the mails is checked at
// the end. The steps are compared first, then what the fake recorded.
TEST_F(SupabaseJsConformance, AuthWithPkceMailsPasswordsRefreshAndUserUpdates) {
    // Has to be set before the run. With it off, signUp gives no session and leaves a mail behind,
    // and the session only comes with the confirm step.
    fake.autoConfirmSignUps = false;

    const auto run = runArea(QStringLiteral("auth"));

    // A default-built Json is null, which is what a step reports as its error when the call
    // succeeded.
    const Json none;
    // verifierKept follows the PKCE verifier in the client's storage: it is there after signUp,
    // because the mailed link still has to be exchanged, and gone after confirm, because the
    // exchange used it up.
    EXPECT_STEP(run, "signUp", (Json{{"step", "signUp"}, {"error", none}, {"email", "ada@example.com"},
                                     {"metadata", {{"first_name", "Ada"}}}, {"session", false}, {"verifierKept", true}}));
    EXPECT_STEP(run, "confirm", (Json{{"step", "confirm"}, {"error", none}, {"email", "ada@example.com"}, {"session", true},
                                      {"verifierKept", false}}));
    EXPECT_STEP(run, "signOut", (Json{{"step", "signOut"}, {"error", none}, {"session", false}}));
    const auto wrong = run.step(QStringLiteral("wrongPassword"));
    EXPECT_EQ(wrong["error"]["code"], "invalid_credentials") << run.transcript();
    EXPECT_EQ(wrong["error"]["status"], 400);
    EXPECT_EQ(wrong["error"]["message"], "Invalid login credentials");
    EXPECT_STEP(run, "signIn", (Json{{"step", "signIn"}, {"error", none}, {"email", "ada@example.com"}, {"expiresIn", 3600},
                                     {"tokenType", "bearer"}}));
    EXPECT_STEP(run, "refresh", (Json{{"step", "refresh"}, {"error", none}, {"newTokens", true}}));
    // The refresh step before this one brought new tokens, so the token it used is spent.
    // Presenting it again must give this particular code, not a general refusal.
    EXPECT_EQ(run.step(QStringLiteral("reusedRefreshToken"))["error"]["code"], "refresh_token_already_used") << run.transcript();
    EXPECT_STEP(run, "getUser", (Json{{"step", "getUser"}, {"error", none}, {"email", "ada@example.com"}}));
    // The update is merged into the metadata: first_name from the sign-up survives next to the new
    // plan. The same merged object is expected in the fake's own record at the end of the test.
    EXPECT_STEP(run, "updateUser", (Json{{"step", "updateUser"}, {"error", none},
                                         {"metadata", {{"first_name", "Ada"}, {"plan", "pro"}}}}));
    EXPECT_STEP(run, "magicLink", (Json{{"step", "magicLink"}, {"error", none}, {"verifierKept", true},
                                        {"email", "ada@example.com"}, {"session", true}}));
    EXPECT_STEP(run, "verifyOtp", (Json{{"step", "verifyOtp"}, {"error", none}, {"session", true}}));
    // The array is compared whole, so an additional event, or a different one for the recovery
    // link, fails the step.
    EXPECT_STEP(run, "recovery", (Json{{"step", "recovery"}, {"error", none}, {"email", "ada@example.com"}, {"session", true},
                                       {"events", Json::array({"PASSWORD_RECOVERY"})}}));
    // Uses a second address, bob, and accounts for the last two signup mails in the outbox: the
    // one from his sign-up and the one sent again.
    EXPECT_STEP(run, "resend", (Json{{"step", "resend"}, {"signUpError", none}, {"error", none}, {"email", "bob@example.com"},
                                     {"session", true}}));

    // What the fake took in: every mail asked for with a PKCE challenge, so
    // every link carries a code; the recovery kept its own redirect.
    QStringList kinds;
    for (const auto& mail : fake.mails()) {
        kinds << mail.kind;
        EXPECT_FALSE(mail.code.isEmpty()) << mail.kind.toStdString();
    }
    // The order matters as well as the kinds, since the next check takes index 2 to be the
    // recovery mail.
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("signup"), QStringLiteral("magiclink"), QStringLiteral("recovery"),
                                  QStringLiteral("signup"), QStringLiteral("signup")}));
    EXPECT_EQ(fake.mails()[2].redirectTo, QStringLiteral("corvak://auth-callback?next=reset"));
    // value(0) gives a default-built request when none was recorded, where first() would need a
    // list that is not empty.
    const auto resend = requestsTo(QStringLiteral("/auth/v1/resend")).value(0);
    const auto resendBody = jsonOf(resend.body).value_or(Json());
    EXPECT_EQ(resendBody.value("code_challenge_method", std::string()), "s256");
    // An S256 challenge is a SHA-256 hash in base64url without padding: 32 bytes are 256 bits, at
    // 6 bits a character 42.67, so 43 characters.
    EXPECT_EQ(resendBody.value("code_challenge", std::string()).size(), 43u);
    EXPECT_EQ(resend.queryValue(QStringLiteral("redirect_to")), QStringLiteral("corvak://auth-callback"));
    const auto token = requestsTo(QStringLiteral("/auth/v1/token"));
    ASSERT_FALSE(token.isEmpty());
    // Several grants share this path and differ only in grant_type. The first one recorded must be
    // the code exchange of the confirm step, which comes before the password sign-in and the
    // refresh.
    EXPECT_EQ(token.first().queryValue(QStringLiteral("grant_type")), QStringLiteral("pkce"));
    EXPECT_EQ(requestsTo(QStringLiteral("/auth/v1/logout")).value(0).queryValue(QStringLiteral("scope")),
              QStringLiteral("global"));
    EXPECT_EQ(fake.userByEmail(ada)->userMetadata, (Json{{"first_name", "Ada"}, {"plan", "pro"}}));
    EXPECT_TRUE(fake.userByEmail(QStringLiteral("bob@example.com"))->confirmed);
}

TEST_F(SupabaseJsConformance, TablesWithFiltersCountsSingleRowsWritesAndFunctions) {
    fake.addUser(ada, password);
    // The rows are chosen so that the filters can be told apart by ids. Notes "a b" and "a+b"
    // differ only in the character that URL encoding tends to confuse, so "blank" must find 2 and
    // "plus" must find 3. Rows 1 and 4 have a null note for the null filter and the null ordering.
    fake.createTable(QStringLiteral("trades"),
                     {Json{{"id", 1}, {"symbol", "SPY"}, {"qty", 5}, {"note", nullptr}, {"open", true}},
                      Json{{"id", 2}, {"symbol", "QQQ"}, {"qty", 12}, {"note", "a b"}, {"open", false}},
                      Json{{"id", 3}, {"symbol", "SPY"}, {"qty", 8}, {"note", "a+b"}, {"open", true}},
                      Json{{"id", 4}, {"symbol", "IWM"}, {"qty", 1}, {"note", nullptr}, {"open", false}}});
    // Answers ten times the parameter, so the 40 expected from the rpc step proves that minimum
    // arrived as the number 4.
    fake.setRpc(QStringLiteral("count_trades"), [](const Json& params) {
        return Testing::HttpResponse::json(QByteArray::number(params["minimum"].get<int>() * 10));
    });

    const auto run = runArea(QStringLiteral("tables"));

    const Json none;
    // Expects a read without an error. The count stays null unless the step asked for one. Braces
    // make arrays here, so {2} means [2], and order counts: {3, 1} does not match rows that arrive
    // as 1, 3.
    auto read = [&](const char* name, Json ids, Json count = Json(), int status = 200) {
        EXPECT_STEP(run, name, (Json{{"step", name}, {"error", none}, {"ids", ids}, {"count", count}, {"status", status}}));
    };
    read("filtered", {3, 1});
    read("blank", {2});
    read("plus", {3});
    read("in", {2, 4});
    read("or", {1, 2});
    read("isNull", {1, 4});
    read("not", {2, 4});
    read("ilike", {2});
    // The null notes of 1 and 4 come first, then "a b" before "a+b", because a blank sorts before
    // a plus sign.
    read("nullsFirst", {1, 4, 2, 3});
    // Two of four rows is a partial answer, hence 206 instead of 200. The rangeHeader step below
    // follows the same rule.
    read("page", {1, 2}, 4, 206);
    // A HEAD answer has no body, so ids is null, not an empty array, and only the count of 2 comes
    // through.
    read("head", none, 2, 200);
    read("rangeHeader", {2, 3}, 4, 206);
    read("rangeHeaderAndRange", {2});
    // A range that cannot be served is an error with status 416, and the client hands over no rows
    // at all, not an empty list.
    const auto backwards = run.step(QStringLiteral("rangeHeaderBackwards"));
    EXPECT_EQ(backwards["error"]["code"], "PGRST103") << run.transcript();
    EXPECT_EQ(backwards["status"], 416);
    EXPECT_EQ(backwards["ids"], none);
    // The same mistake in a plain filter and inside an or expression must give the same answer,
    // including the table name in the message.
    for (const char* name : {"unknownColumn", "unknownColumnInOr"}) {
        const auto unknown = run.step(QString::fromLatin1(name));
        EXPECT_EQ(unknown["error"]["code"], "42703") << run.transcript();
        EXPECT_EQ(unknown["error"]["message"], "column trades.nope does not exist");
        EXPECT_EQ(unknown["status"], 400);
        EXPECT_EQ(unknown["ids"], none);
    }
    EXPECT_STEP(run, "single", (Json{{"step", "single"}, {"error", none}, {"symbol", "QQQ"}, {"status", 200}}));
    // No matching row is an error for single but not for maybeSingle, whose step below expects
    // null data and no error.
    const auto missing = run.step(QStringLiteral("singleMissing"));
    EXPECT_EQ(missing["error"]["code"], "PGRST116") << run.transcript();
    EXPECT_EQ(missing["status"], 406);
    EXPECT_STEP(run, "maybeSingle", (Json{{"step", "maybeSingle"}, {"error", none}, {"data", none}}));
    // Row 5 comes back with a null qty, which the upsert step below then turns into 9 on the same
    // id.
    EXPECT_STEP(run, "insertRows", (Json{{"step", "insertRows"}, {"error", none},
                                         {"rows", Json::array({Json{{"id", 5}, {"symbol", "DIA"}, {"qty", nullptr}},
                                                               Json{{"id", 6}, {"symbol", "XLF"}, {"qty", 3}}})},
                                         {"status", 201}}));
    EXPECT_STEP(run, "insertMinimal", (Json{{"step", "insertMinimal"}, {"error", none}, {"data", none}, {"status", 201}}));
    const auto duplicate = run.step(QStringLiteral("insertDuplicate"));
    EXPECT_EQ(duplicate["error"]["code"], "23505") << run.transcript();
    EXPECT_EQ(duplicate["status"], 409);
    EXPECT_STEP(run, "upsert", (Json{{"step", "upsert"}, {"error", none},
                                     {"row", {{"id", 5}, {"symbol", "DIA"}, {"qty", 9}}}}));
    // Only id 8 is returned. It is neither among the seeded rows nor among those inserted above,
    // so the answer lists the row that was added and not the ones that were ignored.
    EXPECT_STEP(run, "upsertIgnore", (Json{{"step", "upsertIgnore"}, {"error", none}, {"ids", {8}}}));
    EXPECT_STEP(run, "update", (Json{{"step", "update"}, {"error", none}, {"ids", {1, 3}}}));
    EXPECT_STEP(run, "delete", (Json{{"step", "delete"}, {"error", none}, {"ids", {4, 8}}}));
    EXPECT_STEP(run, "rpc", (Json{{"step", "rpc"}, {"error", none}, {"data", 40}}));
    const auto nowhere = run.step(QStringLiteral("missingTable"));
    EXPECT_EQ(nowhere["error"]["code"], "PGRST205") << run.transcript();
    EXPECT_EQ(nowhere["status"], 404);

    // What the fake took in: blanks as "+", a bulk insert naming its columns,
    // a HEAD for the count alone, the user's token on every table request.
    bool blankAsPlus = false;
    bool head = false;
    QString columns;
    // The flags gather over all recorded requests, so the checks do not depend on which request
    // came when.
    for (const auto& request : requestsTo(QStringLiteral("/rest/v1/trades"))) {
        // Looks at the raw target, because after decoding a blank and an escaped plus sign could
        // no longer be traced to how they were sent.
        blankAsPlus = blankAsPlus || request.target.contains("note=eq.a+b");
        head = head || request.method == "HEAD";
        // A body starting with "[" is a bulk write; a single row is sent as an object. The first
        // such request that names columns is kept, and later ones do not overwrite it.
        if (request.method == "POST" && request.body.startsWith('[') && columns.isEmpty()) {
            columns = request.queryValue(QStringLiteral("columns"));
        }
        // mid(7) cuts off "Bearer ". The presence of the header would prove little, since
        // supabase-js sends the API key there when nobody is signed in.
        EXPECT_TRUE(fake.isAccessTokenValid(QString::fromUtf8(request.header("Authorization")).mid(7)))
            << request.target.toStdString();
    }
    EXPECT_TRUE(blankAsPlus);
    EXPECT_TRUE(head);
    EXPECT_EQ(columns, QStringLiteral(R"("id","symbol","qty")"));
    QList<int> left;
    for (const auto& row : fake.rows(QStringLiteral("trades"))) {
        left << row["id"].get<int>();
    }
    // Seeded 1 to 4, inserted 5 and 6, upserted 8, deleted 4 and 8. That leaves 7, which by
    // elimination is the row written by insertMinimal, whose answer held no data. The rejected
    // duplicate must leave no trace.
    EXPECT_EQ(left, (QList<int>{1, 2, 3, 5, 6, 7}));
}

// The steps work on one object in turn: uploaded, refused as a duplicate, replaced, read in
// several ways and removed. The contents expected after the replacement therefore also prove that
// it took place.
TEST_F(SupabaseJsConformance, StorageUploadsListsDownloadsSignsAndRemoves) {
    fake.addUser(ada, password);
    // A bucket of the test's own, which keeps no storage policy: the schema's
    // buckets let no one replace an object in place, and this walks the wire
    // of every call, the replacement included.
    fake.createBucket(QStringLiteral("documents"));

    const auto run = runArea(QStringLiteral("storage"));

    const Json none;
    EXPECT_STEP(run, "upload", (Json{{"step", "upload"}, {"error", none}, {"fullPath", "documents/ada/avatar.png"},
                                     {"path", "ada/avatar.png"}}));
    const auto duplicate = run.step(QStringLiteral("uploadDuplicate"));
    // The two numbers differ on purpose: the error body names 409 as a string, while the HTTP
    // status of the answer is 400.
    EXPECT_EQ(duplicate["statusCode"], "409") << run.transcript();
    EXPECT_EQ(duplicate["error"]["status"], 400);
    EXPECT_STEP(run, "uploadUpsert", (Json{{"step", "uploadUpsert"}, {"error", none}}));
    EXPECT_STEP(run, "list", (Json{{"step", "list"}, {"error", none}, {"names", {"avatar.png"}}}));
    EXPECT_STEP(run, "download", (Json{{"step", "download"}, {"error", none}, {"text", "PNGDATA2"}}));
    const auto signedUrl = run.step(QStringLiteral("signedUrl"));
    // Only the beginning is compared, because the token at the end is made during the run. The
    // step also fetches the address, and its status and text are checked below.
    EXPECT_TRUE(QString::fromStdString(signedUrl.value("url", std::string()))
                    .startsWith(fake.url().toString() + QStringLiteral("/storage/v1/object/sign/documents/ada/avatar.png?token=")))
        << run.transcript();
    EXPECT_EQ(signedUrl["status"], 200);
    EXPECT_EQ(signedUrl["text"], "PNGDATA2");
    // This step has no error field: the client puts a public address together itself, without
    // asking the back end.
    EXPECT_STEP(run, "publicUrl", (Json{{"step", "publicUrl"},
                                        {"url", (fake.url().toString() +
                                                 QStringLiteral("/storage/v1/object/public/documents/ada/avatar.png"))
                                                    .toStdString()}}));
    EXPECT_STEP(run, "remove", (Json{{"step", "remove"}, {"error", none}, {"names", {"avatar.png"}}}));

    const auto uploads = requestsTo(QStringLiteral("/storage/v1/object/documents/ada/avatar.png"));
    ASSERT_FALSE(uploads.isEmpty());
    // The first request to this path is the plain upload, so x-upsert must be "false". The
    // replacement goes to the same path later.
    EXPECT_EQ(uploads.first().header("Content-Type"), "image/png");
    EXPECT_EQ(uploads.first().header("Cache-Control"), "max-age=3600");
    EXPECT_EQ(uploads.first().header("x-upsert"), "false");
    // Asks the fake's own storage, since the client's answer to remove only shows what it was
    // told.
    EXPECT_TRUE(fake.objectPaths(QStringLiteral("documents")).isEmpty());
}

TEST_F(SupabaseJsConformance, FunctionsAreInvokedWithTheUsersTokenAndReportTheirStatus) {
    fake.addUser(ada, password);
    // Checks the token inside the function and sends the verdict back as signedIn, so a single
    // step shows both the body and the user arriving. Capturing this is sound because the fake
    // that holds the function is a member of the same fixture.
    fake.setFunction(QStringLiteral("echo"), [this](const Testing::RecordedRequest& request) {
        const auto token = QString::fromUtf8(request.header("Authorization")).mid(7);
        const Json answer = {{"received", jsonOf(request.body).value_or(Json())}, {"signedIn", fake.isAccessTokenValid(token)}};
        return Testing::HttpResponse::json(QByteArray::fromStdString(answer.dump()));
    });
    fake.setFunction(QStringLiteral("fails"), [](const Testing::RecordedRequest&) {
        return Testing::HttpResponse::json(R"({"error":"nope"})", 400);
    });

    const auto run = runArea(QStringLiteral("functions"));

    // The double braces make "received" the object {"hello":"world"}; with single braces it would
    // be an array of two strings.
    EXPECT_STEP(run, "invoke", (Json{{"step", "invoke"}, {"error", nullptr},
                                     {"data", {{"received", {{"hello", "world"}}}, {"signedIn", true}}}}));
    // A status of 400 reaches the caller as the client's HTTP error, with the function's own body
    // still readable.
    EXPECT_STEP(run, "invokeError", (Json{{"step", "invokeError"}, {"httpError", true}, {"status", 400},
                                          {"body", {{"error", "nope"}}}}));
    // Fatal, because the lines below index the list. Exactly two calls also means that the failed
    // one was not tried again.
    ASSERT_EQ(fake.functionCalls().size(), 2);
    EXPECT_EQ(fake.functionCalls()[0].request.method, "POST");
    EXPECT_EQ(fake.functionCalls()[0].request.header("Content-Type"), "application/json");
}

TEST_F(SupabaseJsConformance, RealtimeServesTheDerivedAddressAndDeliversFilteredChanges) {
    fake.addUser(ada, password);
    // Starts out empty, so the changes the script reports come from rows written during its run.
    fake.createTable(QStringLiteral("trades"));

    const auto run = runArea(QStringLiteral("realtime"));

    EXPECT_STEP(run, "subscribe", (Json{{"step", "subscribe"}, {"status", "SUBSCRIBED"}}));
    const auto changes = run.step(QStringLiteral("changes"));
    // Both the ids and their order are compared, so a change that the filter should have held back
    // would show as an extra id.
    EXPECT_EQ(changes["ids"], (Json{7, 9})) << run.transcript();
    EXPECT_EQ(changes["eventType"], "INSERT");
    EXPECT_EQ(changes["table"], "trades");
    EXPECT_EQ(changes["schema"], "public");
    EXPECT_EQ(changes["record"], (Json{{"id", 7}, {"symbol", "SPY"}, {"qty", 2}}));
    // Checked only for being there; its value is left open.
    EXPECT_FALSE(changes.value("commitTimestamp", std::string()).empty());
    EXPECT_STEP(run, "unsubscribe", (Json{{"step", "unsubscribe"}, {"result", "ok"}}));

    // supabase-js found the socket where it derives it from the back end's
    // address, spoke protocol 2.0.0 there and joined with the user's token.
    ASSERT_EQ(fake.socket().connectionCount(), 1);
    const auto connection = fake.socket().connections().first();
    EXPECT_EQ(connection.url.port(), fake.url().port());
    EXPECT_EQ(connection.path, QStringLiteral("/realtime/v1/websocket"));
    EXPECT_EQ(connection.query.queryItemValue(QStringLiteral("vsn")), QStringLiteral("2.0.0"));
    EXPECT_EQ(connection.query.queryItemValue(QStringLiteral("apikey")), fake.anonKey());
    ASSERT_FALSE(fake.realtimeAccessTokens().isEmpty());
    EXPECT_TRUE(fake.isAccessTokenValid(fake.realtimeAccessTokens().first()));
}

// A plain TEST outside the fixture, whose SetUp would fail on a machine without the packages, the
// very state examined here. The temporary folder holds a manifest that asks for a package and
// nothing that provides it.
TEST(SupabaseJsConformanceSetup, MissingPackagesAreNamedWithTheCommandThatInstallsThem) {
    Testing::TemporaryFolder folder;
    QFile manifest(QDir(folder.path()).filePath(QStringLiteral("package.json")));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    manifest.write(R"({"dependencies":{"@supabase/supabase-js":"2.109.0"}})");
    // Closing writes the buffered bytes to disk before nodeProblem reads the file.
    manifest.close();

    const auto problem = nodeProblem(folder.path());

    ASSERT_TRUE(problem.has_value());
    // Without node the sentence names node; with it, the missing package and the fix.
    if (!problem->startsWith(QStringLiteral("Node.js was not found"))) {
        EXPECT_TRUE(problem->contains(QStringLiteral("missing: @supabase/supabase-js"))) << problem->toStdString();
        EXPECT_TRUE(problem->contains(QStringLiteral("scripts/install-deps"))) << problem->toStdString();
    }
}

} // namespace
