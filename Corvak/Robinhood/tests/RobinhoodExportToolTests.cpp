// The history export's symbol tools against the fake Robinhood: which symbols
// each tool reads, the narrower arguments it retries with, and how each refusal
// of the broker is told apart.
#include "RobinhoodHistoryExportFixture.h"

#include <date/tz.h>

namespace {

using namespace RobinhoodExportTesting;

// Symbol tools are read for the symbols held now (one positions read per
// account, shared by the tools of its kind) and those traded in the exported orders.
TEST_F(RobinhoodHistoryExportTest, ReadsSymbolToolsForHeldAndTradedSymbols) {
    const QStringList accountAndSymbol{QStringLiteral("account_number"), QStringLiteral("symbol")};
    // The list has crypto tax lots but no get_crypto_positions, which leads to the one problem
    // expected below. The two equity symbol tools share get_equity_positions.
    robinhood.tools = {
        FakeRobinhood::tool(QStringLiteral("get_accounts")),
        FakeRobinhood::tool(QStringLiteral("get_equity_orders"), {QStringLiteral("account_number")}),
        FakeRobinhood::tool(QStringLiteral("get_equity_positions"), {QStringLiteral("account_number")}, {QStringLiteral("account_number")}),
        FakeRobinhood::tool(QStringLiteral("get_equity_tax_lots"), accountAndSymbol, accountAndSymbol),
        FakeRobinhood::tool(QStringLiteral("get_realized_pnl"), accountAndSymbol, accountAndSymbol),
        FakeRobinhood::tool(QStringLiteral("get_crypto_tax_lots"), accountAndSymbol, accountAndSymbol),
    };
    // There is one account, so the calls below aren't multiplied. Its number shows up as ***6789
    // in the problem text and as 6789 in the file name.
    robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", "5XY126789"}}})}});
    });
    // The lower-case tsla has to come out as TSLA in the calls below. AAPL is both traded here and
    // held, yet must be read once per tool, not twice.
    robinhood.toolResults.insert(QStringLiteral("get_equity_orders"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"symbol", "tsla"}}, Json{{"symbol", "AAPL"}}})}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_equity_positions"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"symbol", "AAPL"}, {"quantity", "3"}}})}});
    });
    // Lots exist for the held symbol only; TSLA was sold long ago.
    const auto bySymbol = [](const Json& arguments) {
        // A call without a symbol falls back to the default and is refused as well, so a symbol
        // left out by mistake can't pass for a good read.
        if (arguments.value("symbol", "") != "AAPL") {
            Json refused = FakeRobinhood::textContent(QStringLiteral("No lots for that symbol"));
            // The refusal is a tool result marked as an error, not an HTTP failure, so it tests
            // how the export judges the answer and brings on no retry.
            refused["isError"] = true;
            return refused;
        }
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"symbol", "AAPL"}, {"lot", 1}}})}});
    };
    robinhood.toolResults.insert(QStringLiteral("get_equity_tax_lots"), bySymbol);
    robinhood.toolResults.insert(QStringLiteral("get_realized_pnl"), bySymbol);
    // The service checks a tool against its session's tool list, so the connection is refreshed
    // after the list is replaced and before the export runs.
    run(service->refreshConnection());
    // get_equity_positions isn't asked for here. The export adds it by itself because the two
    // equity symbol tools need the symbols held.
    exporter.tools = {"get_equity_orders", "get_equity_tax_lots", "get_realized_pnl", "get_crypto_tax_lots"};

    const auto result = run(exporter.run(*service, {}));
    ASSERT_TRUE(result.has_value()) << result.error().toStdString();
    // The orders come before the symbol tools, since they supply the traded symbols. The positions
    // are read once for both equity tools, and each of these is then called for AAPL and for TSLA.
    // Nothing is sent for crypto.
    EXPECT_EQ(robinhood.calledTools(),
              (QStringList{"get_accounts", "get_equity_orders", "get_equity_positions", "get_equity_tax_lots", "get_equity_tax_lots",
                           "get_realized_pnl", "get_realized_pnl"}));
    EXPECT_EQ(robinhood.callArguments(QStringLiteral("get_equity_tax_lots")),
              (QList<Json>{Json{{"account_number", "5XY126789"}, {"symbol", "AAPL"}}, Json{{"account_number", "5XY126789"}, {"symbol", "TSLA"}}}));
    // The crypto tool has no positions tool offered and no crypto trades:
    // the missing positions read is a problem, the empty symbol list is not.
    EXPECT_EQ(result->status, RobinhoodExportResult::Status::incomplete);
    // The list is compared as a whole, so it also shows that the two refusals for TSLA are not
    // counted as problems.
    EXPECT_EQ(result->problems,
              std::vector<std::string>{"get_crypto_positions ***6789: skipped. get_crypto_tax_lots needs a symbol, and get_crypto_positions "
                                       "couldn't be read (not offered, or its arguments can't be filled), so only symbols traded in "
                                       "this export were used."});
    const auto reads = manifestOf(*result)["reads"];
    // The nine entries are the seven calls above and two skips, for get_crypto_positions and
    // get_crypto_tax_lots. A skipped read is listed too, which is why the indexes below run past
    // the number of calls.
    ASSERT_EQ(reads.size(), 9u);
    EXPECT_EQ(reads[2]["purpose"], "Open positions: the symbols get_equity_tax_lots is read for");
    // Entry 3 is the tax lots for AAPL and entry 4 those for TSLA. A refusal for a symbol that
    // isn't held now gets a note and leaves the export's status alone.
    EXPECT_EQ(reads[4]["note"], "Robinhood refused get_equity_tax_lots for TSLA, which isn't held now (it comes from the orders), so "
                                "there is nothing left out.");
    EXPECT_EQ(reads[8]["skipped"], "No open positions and no symbols traded in this export, so there was no symbol to read "
                                   "get_crypto_tax_lots for.");
    EXPECT_EQ(reads[8]["note"], "Nothing to read, so this skip leaves no history out.");
    // The positions were read just to find symbols, but their answer is kept on disk like that of
    // a tool that was asked for.
    EXPECT_TRUE(fs::exists(result->directory / "equity_positions_6789.json"));
    expectNothingUnmaskedOnDisk(result->directory, {"5XY126789"});
}

// Optional arguments are widened to all history; a refusal asks again for less.
TEST_F(RobinhoodHistoryExportTest, AsksAgainForLessWhenRobinhoodRefusesTheWideArguments) {
    auto orders = FakeRobinhood::tool(QStringLiteral("get_option_orders"),
                                      {QStringLiteral("account_number"), QStringLiteral("start_date"), QStringLiteral("end_date")});
    // The span gives a second way to ask for all history. Its value "all" is what the second
    // attempt sends once the dates are refused.
    orders["inputSchema"]["properties"]["span"] = Json{{"type", "string"}, {"enum", Json::array({"day", "all"})}};
    // The tool is replaced by its position, so this line depends on the order of the fixture's own
    // tool list.
    robinhood.tools[4] = orders;
    struct Case {
        const char* name;
        // Decides from the arguments of one call whether the fake answers or refuses, so a case
        // describes what the broker takes and not which attempt it is.
        std::function<bool(const Json&)> accepts;
        int calls;
        RobinhoodExportResult::Status status;
    };
    // With only the span accepted, the first call has a start_date and is refused, and the second
    // carries the span and passes: two calls. With nothing accepted the bare call is the last
    // attempt, so the count stays at three and the export is incomplete.
    const std::vector<Case> cases{
        {"the dates accepted", [](const Json&) { return true; }, 1, RobinhoodExportResult::Status::complete},
        {"only the span accepted", [](const Json& a) { return !a.contains("start_date"); }, 2, RobinhoodExportResult::Status::complete},
        {"only the bare call accepted", [](const Json& a) { return a.empty(); }, 3, RobinhoodExportResult::Status::complete},
        {"nothing accepted", [](const Json&) { return false; }, 3, RobinhoodExportResult::Status::incomplete},
    };
    exporter.tools = {"get_option_orders"};
    // The end_date expected below is a calendar day, and which day it is depends on the zone, so
    // the zone is fixed here.
    exporter.zone = date::locate_zone("America/New_York");
    robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", "5XY126789"}}})}});
    });
    run(service->refreshConnection());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler refers to this pass's case. That holds because it is replaced at the start
        // of the next pass, before another export runs.
        robinhood.toolResults.insert(QStringLiteral("get_option_orders"), [&](const Json& arguments) {
            if (c.accepts(arguments)) return FakeRobinhood::structured(Json{{"results", Json::array()}});
            Json refused = FakeRobinhood::textContent(QStringLiteral("Invalid arguments"));
            refused["isError"] = true;
            return refused;
        });
        // The fake keeps the calls of earlier cases, so the number so far marks where this case's
        // own calls begin.
        const auto before = robinhood.callArguments(QStringLiteral("get_option_orders")).size();
        const auto result = run(exporter.run(*service, {}));
        ASSERT_TRUE(result.has_value()) << result.error().toStdString();
        const auto sent = robinhood.callArguments(QStringLiteral("get_option_orders")).mid(before);
        // This has to be an ASSERT, since the checks below index into the calls by the number
        // expected.
        ASSERT_EQ(sent.size(), c.calls);
        // Where the schema offers both dates and a span, the dates are tried first and the span
        // isn't sent along with them.
        EXPECT_EQ(sent[0], (Json{{"account_number", "5XY126789"}, {"end_date", "2024-06-14"}, {"start_date", "2013-01-01"}}));
        if (c.calls > 1) {
            EXPECT_EQ(sent[1], (Json{{"account_number", "5XY126789"}, {"span", "all"}}));
        }
        if (c.calls > 2) {
            // The last attempt drops the account number as well, not just the range, and sends an
            // empty object.
            EXPECT_EQ(sent[2], Json::object());
        }
        EXPECT_EQ(result->status, c.status);
        const auto reads = manifestOf(*result)["reads"];
        // Entry 0 is the accounts, so attempt i stands at entry i. The loop stops before the last
        // attempt, which has no narrower read after it: three calls check entries 1 and 2, one
        // call checks none.
        for (int i = 1; i < c.calls; ++i) {
            EXPECT_EQ(reads[i]["note"], "Robinhood refused these arguments, so the next read asked again for less.");
        }
    }
}

// The service's own export call, one status at a time.
TEST_F(RobinhoodHistoryExportTest, ExportCallTellsTheBrokersRefusalsApart) {
    using Kind = Corvak::RobinhoodExportError::Kind;
    using Corvak::RobinhoodExportError;
    struct Case {
        const char* name;
        // The list must hold as many answers as the call uses up: two where the client first opens
        // a new session and asks again, otherwise one.
        QList<HttpResponse> answers;
        RobinhoodExportError expected;
    };
    // The message is put into the JSON as it stands, so it must not contain quotes or backslashes.
    // The status is separate because the same error body can come with a 400 or with a 200, and
    // the expected texts differ.
    const auto rpcError = [](const char* message, int status) {
        return HttpResponse::json(QByteArray(R"({"jsonrpc":"2.0","id":1,"error":{"code":-32600,"message":")") + message + "\"}}",
                                  status);
    };
    // The client opens a new session once after a 404 or a 400 about the
    // session, so those come twice here to reach the export's own mapping.
    const std::vector<Case> cases{
        {"400 refusing the arguments", {rpcError("Invalid account", 400)},
         {Kind::robinhood, "Robinhood refused get_equity_orders (HTTP 400): Invalid account"}},
        {"400 about the session", {rpcError("Unknown SESSION id", 400), rpcError("Unknown SESSION id", 400)},
         {Kind::robinhood, "Robinhood refused get_equity_orders (HTTP 400) again after Corvak reopened the session."}},
        {"400 without a message", {HttpResponse::withStatus(400)}, {Kind::robinhood, "Robinhood refused get_equity_orders (HTTP 400)."}},
        {"404", {HttpResponse::withStatus(404), HttpResponse::withStatus(404)},
         {Kind::robinhood, "Robinhood refused get_equity_orders (HTTP 404) again after Corvak reopened the session."}},
        {"429 with a wait", {FakeRobinhood::rateLimited("30")}, RobinhoodExportError::rateLimited(30s)},
        {"429 with a date", {FakeRobinhood::rateLimited("Wed, 21 Oct 2026 07:28:00 GMT")}, RobinhoodExportError::rateLimited(std::nullopt)},
        {"429 without a wait", {FakeRobinhood::rateLimited()}, RobinhoodExportError::rateLimited(std::nullopt)},
        {"403", {HttpResponse::withStatus(403)}, {Kind::robinhood, "Robinhood refused get_equity_orders (HTTP 403)."}},
        {"503", {HttpResponse::withStatus(503)}, {Kind::unavailable, "Robinhood's trading server is unavailable right now."}},
        {"an error result", {HttpResponse::json(R"({"jsonrpc":"2.0","id":1,"result":{"isError":true,"content":[{"type":"text","text":"No such account"}]}})")},
         {Kind::robinhood, "No such account"}},
        {"a JSON-RPC error", {rpcError("The orders service is down.", 200)}, {Kind::robinhood, "The orders service is down."}},
    };
    const RobinhoodKit::RobinhoodArguments arguments{{"account_number", RobinhoodKit::RobinhoodValue(std::string("5XY126789"))}};
    for (const auto& c : cases) {
        // The answer is scripted for the tools/call method and not for one tool.
        for (const auto& answer : c.answers) robinhood.scriptAgentAnswer(QStringLiteral("tools/call"), answer);
        // The service reports a 429 or a 503 at once, with the wait if the broker gave one in
        // seconds. The waiting and retrying belong to the exporter, so a single such answer is
        // enough here and the clock needn't move.
        const auto reply = run(service->exportCall("get_equity_orders", arguments, service->generation()));
        ASSERT_FALSE(reply.has_value()) << c.name;
        EXPECT_EQ(reply.error(), c.expected) << c.name << ": " << reply.error().text;
    }
    // None of these touches the connection.
    EXPECT_TRUE(service->state().isConnected());

    // Both guards and the catalogue come before anything is sent.
    const auto calls = robinhood.calledTools().size();
    // The first tool is turned down because Corvak doesn't call it at all, the second because this
    // session's list lacks it, although the export does read it where it is offered. The two kinds
    // must stay apart.
    const std::vector<std::pair<std::string, RobinhoodExportError>> refused{
        {"place_equity_order", {Kind::notAllowed, "Corvak doesn't call place_equity_order."}},
        {"get_realized_pnl", {Kind::notOffered, "Robinhood didn't offer get_realized_pnl in this session's tool list."}},
    };
    for (const auto& [tool, expected] : refused) {
        const auto reply = run(service->exportCall(tool, {}, service->generation()));
        ASSERT_FALSE(reply.has_value()) << tool;
        EXPECT_EQ(reply.error(), expected) << tool;
    }
    // The tool and arguments are the ones used above, so the older generation is the sole reason
    // for the refusal. It stands for a call that was begun under a session that has since ended.
    const auto stale = run(service->exportCall("get_equity_orders", arguments, service->generation() - 1));
    ASSERT_FALSE(stale.has_value());
    EXPECT_EQ(stale.error(), RobinhoodExportError::sessionEnded());
    // The count is the one taken before the three refused calls, so it shows that none of them
    // reached the broker.
    EXPECT_EQ(robinhood.calledTools().size(), calls);
}

} // namespace
