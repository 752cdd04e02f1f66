// The history export's retries against the fake Robinhood: a refused session
// or token reopened once, a token renewed before it runs out, and rate limiting
// waited out on the clock and cut short by cancelling.
#include "RobinhoodHistoryExportFixture.h"

#include "platform/Concurrency/CancellationSource.h"

namespace {

using namespace RobinhoodExportTesting;

// A refused access token gets one refresh grant per call and an ended session
// one new session, both from the agent client; a second refusal ends the read,
// or for the token the connection.
TEST_F(RobinhoodHistoryExportTest, ReopensOnceWhenTheSessionOrTheTokenIsRefused) {
    using Status = RobinhoodExportResult::Status;
    struct Case {
        const char* name;
        // The answers are queued for get_option_orders and used up in order; after the last one
        // the fake goes back to its usual result. That is why one refusal ends in a complete read.
        QList<HttpResponse> answers;
        Status status;
        int refreshes;
        std::optional<std::string> stopReason;
        // The error recorded on the first history read.
        std::optional<std::string> readError;
        bool staysConnected;
    };
    // The same text is expected twice for two 401s: as the reason the export stopped and as the
    // error on the read that met the refusal.
    const auto signInAgain =
        RobinhoodKit::RobinhoodAuthError::reauthenticationRequired(RobinhoodKit::robinhoodSignInAgainText).errorDescription();
    // A 400 counts as an ended session because its message speaks of the session. A 400 with
    // another message, such as "Invalid account", is treated as a refusal of the arguments and
    // opens no new session.
    const auto sessionRefusal = HttpResponse::json(R"({"jsonrpc":"2.0","id":1,"error":{"code":-32600,"message":"Bad session"}})", 400);
    const std::vector<Case> cases{
        {"one 401", {FakeRobinhood::unauthorized()}, Status::complete, 1, std::nullopt, std::nullopt, true},
        {"one 404", {HttpResponse::withStatus(404)}, Status::complete, 0, std::nullopt, std::nullopt, true},
        {"one 400 about the session", {sessionRefusal}, Status::complete, 0, std::nullopt, std::nullopt, true},
        // The second refusal ends the read like a refusal of its arguments;
        // the narrower read after it (without the account) goes through.
        {"two 404s", {HttpResponse::withStatus(404), HttpResponse::withStatus(404)}, Status::complete, 0, std::nullopt,
         "Robinhood refused get_option_orders (HTTP 404) again after Corvak reopened the session.", true},
        {"two 401s", {FakeRobinhood::unauthorized(), FakeRobinhood::unauthorized()}, Status::stopped, 1, signInAgain, signInAgain, false},
    };
    exporter.tools = {"get_option_orders"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case with two 401s drops the connection, so signing in here lets a case stand after
        // it, and the cases can be put in another order.
        if (!service->state().isConnected()) signIn(*service, ada);
        // The fake's count runs on through the cases, so the check below compares the difference.
        // It is taken after the sign-in so that it covers just the export.
        const int refreshes = robinhood.refreshGrantCount();
        for (const auto& answer : c.answers) robinhood.scriptToolAnswer(QStringLiteral("get_option_orders"), answer);
        const auto result = run(exporter.run(*service, {}));
        ASSERT_TRUE(result.has_value()) << result.error().toStdString();
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(robinhood.refreshGrantCount() - refreshes, c.refreshes);
        EXPECT_EQ(result->stopReason, c.stopReason);
        // Entry 0 is the read of the accounts, which comes before the tools asked for, so entry 1
        // is the first attempt at get_option_orders.
        const auto firstRead = manifestOf(*result)["reads"][1];
        // A missing error key becomes nullopt, so the cases without a readError also check that
        // nothing was recorded. With two 404s the error stays on this entry although the export
        // completes, because the narrower read has its own entry.
        EXPECT_EQ(firstRead.contains("error") ? std::optional<std::string>(firstRead["error"]) : std::nullopt, c.readError);
        EXPECT_EQ(service->state().isConnected(), c.staysConnected);
        // Given up on a refused fresh token, the refresh token is gone as well.
        if (!c.staysConnected) {
            // A missing store entry and an entry without a refresh token both pass, since value_or
            // puts empty credentials in place of the former.
            EXPECT_FALSE(stored(ada).value_or(Corvak::RobinhoodStoredCredentials{}).refreshToken.has_value());
        }
        EXPECT_EQ(service->runningExports(), 0);
    }
    expectNoWriteToolCalled();
}

TEST_F(RobinhoodHistoryExportTest, RefreshesATokenThatRunsOutWithinAMinuteBeforeTheCall) {
    // With no tools chosen the export still reads the accounts, which is enough of a call to bring
    // on the refresh.
    exporter.tools = {};
    const auto expiry = service->state().accessExpiresAt;
    ASSERT_TRUE(expiry.has_value());
    // The two cases sit on either side of the one-minute limit: with 61 seconds left the token is
    // used as it is, with 59 it is refreshed once.
    const std::vector<std::pair<std::chrono::seconds, int>> cases{{61s, 0}, {59s, 1}};
    for (const auto& [left, refreshes] : cases) {
        const auto before = robinhood.refreshGrantCount();
        // The expiry is read from the state in each pass because a refresh may move it. Here the
        // first pass refreshes nothing, so the clock goes forward by two seconds between the
        // cases.
        clock.set(*service->state().accessExpiresAt - left);
        const auto result = run(exporter.run(*service, {}));
        ASSERT_TRUE(result.has_value()) << result.error().toStdString();
        EXPECT_EQ(result->status, RobinhoodExportResult::Status::complete) << left.count();
        EXPECT_EQ(robinhood.refreshGrantCount() - before, refreshes) << left.count() << " seconds left";
    }
}

// Rate limiting and an unreachable server are waited out five times per call.
TEST_F(RobinhoodHistoryExportTest, WaitsOutRateLimitingFiveTimesPerCall) {
    using Status = RobinhoodExportResult::Status;
    struct Case {
        const char* name;
        HttpResponse answer;
        // Five refusals lead to five waits and a sixth call that succeeds. With six, the sixth
        // call is refused too, and the export stops without a sixth wait.
        int times;
        Status status;
        int waits;
        std::optional<std::string> stopReason;
    };
    const std::vector<Case> cases{
        {"five 429s", FakeRobinhood::rateLimited("1"), 5, Status::complete, 5, std::nullopt},
        {"six 429s", FakeRobinhood::rateLimited("1"), 6, Status::incomplete, 5,
         "Robinhood kept limiting requests (HTTP 429) on get_option_orders, after 5 waits, so the export stopped. What came back "
         "before that is in the files."},
        {"six 503s", HttpResponse::withStatus(503), 6, Status::incomplete, 5,
         "Robinhood's trading server is unavailable right now on get_option_orders, after 5 waits, so the export stopped. What "
         "came back before that is in the files."},
    };
    exporter.tools = {"get_option_orders"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.times; ++i) robinhood.scriptToolAnswer(QStringLiteral("get_option_orders"), c.answer);
        // The waits are deadlines on the test's clock, so something has to move that clock while
        // the export is running.
        const auto result = runMovingTheClock();
        ASSERT_TRUE(result.has_value()) << result.error().toStdString();
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->stopReason, c.stopReason);
        const auto manifest = manifestOf(*result);
        // This has to be an ASSERT, because entry 1 is read right after it.
        ASSERT_GE(manifest["reads"].size(), 2u);
        EXPECT_EQ(manifest["reads"][1]["retryWaits"], c.waits);
        // What was read before the stop is still on disk.
        EXPECT_TRUE(fs::exists(result->directory / "accounts.json"));
    }
}

TEST_F(RobinhoodHistoryExportTest, WaitsTheBrokersRetryAfterCappedElseTwoSecondsFirst) {
    // A wait of 300 seconds is cut to 120, while 0.5 is kept as a fraction and gives 500
    // milliseconds.
    const std::vector<std::pair<QByteArray, std::chrono::milliseconds>> cases{{"300", 120s}, {"", 2s}, {"0.5", 500ms}};
    exporter.tools = {};
    for (const auto& [header, wait] : cases) {
        SCOPED_TRACE(header.toStdString());
        robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), FakeRobinhood::rateLimited(header));
        const auto calls = robinhood.calledTools().size();
        std::optional<tl::expected<RobinhoodExportResult, QString>> result;
        // The lambda takes what it needs as parameters, not captures: parameters are copied into
        // the coroutine's frame, while the lambda object itself is gone after this statement. The
        // export has to run beside the test here, since the test moves the clock while it waits.
        auto running = [](RobinhoodHistoryExporter* e, Corvak::RobinhoodAuthService* s, auto* out) -> QCoro::Task<> {
            out->emplace(co_await e->run(*s, {}));
        }(&exporter, service.get(), &result);
        ASSERT_TRUE(Testing::waitUntil([&] { return robinhood.calledTools().size() == calls + 1; }));
        const auto waitEnd = clock.now() + wait;
        // The clock may move only once the deadline is set. Advanced earlier, the export would
        // count its wait from the later time and waitEnd would no longer match.
        ASSERT_TRUE(Testing::waitUntil([&] { return clock.hasPendingDeadline(waitEnd); }));
        // Stopping one millisecond short, at 499 of 500 for the last case, shows that the wait
        // isn't cut short; the final millisecond below then ends it.
        clock.advance(wait - 1ms);
        EXPECT_TRUE(clock.hasPendingDeadline(waitEnd)) << "the wait goes on until its end";
        EXPECT_EQ(robinhood.calledTools().size(), calls + 1);
        clock.advance(1ms);
        ASSERT_TRUE(Testing::waitUntil([&] { return result.has_value(); }));
        ASSERT_TRUE(result->has_value());
        EXPECT_EQ((*result)->status, RobinhoodExportResult::Status::complete);
        // The two calls are the refused one and its retry, as no other tool was chosen.
        EXPECT_EQ(robinhood.calledTools().size(), calls + 2);
    }
}

TEST_F(RobinhoodHistoryExportTest, CancellingDuringARateLimitWaitEndsItAtOnce) {
    exporter.tools = {};
    robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), FakeRobinhood::rateLimited("60"));
    Concurrency::CancellationSource cancel;
    std::optional<tl::expected<RobinhoodExportResult, QString>> result;
    auto running = [](RobinhoodHistoryExporter* e, Corvak::RobinhoodAuthService* s, Concurrency::CancellationToken token,
                      auto* out) -> QCoro::Task<> { out->emplace(co_await e->run(*s, {}, token)); }(&exporter, service.get(), cancel.token(), &result);
    ASSERT_TRUE(Testing::waitUntil([&] { return robinhood.calledTools().size() == 1; }));
    EXPECT_EQ(service->runningExports(), 1);
    const auto waitEnd = clock.now() + 60s;
    // Cancelling before this deadline exists would test a cancelled call and not a cancelled wait.
    ASSERT_TRUE(Testing::waitUntil([&] { return clock.hasPendingDeadline(waitEnd); }));
    // The clock stays where it is from here on, so the result can come from the cancelling alone
    // and not from the 60 seconds running out.
    cancel.cancel();
    ASSERT_TRUE(Testing::waitUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->status, RobinhoodExportResult::Status::cancelled);
    EXPECT_EQ(robinhood.calledTools().size(), 1);
    EXPECT_EQ(service->runningExports(), 0);
    // One endExport too many must leave the count at zero and not take it below.
    service->endExport();
    EXPECT_EQ(service->runningExports(), 0);
}

} // namespace
