// The order-history export end to end against the fake broker, whose catalogue
// offers write tools: the folder, the masked page files and the manifest
// (compared with golden files), and the proof that no write tool was called.
#include "RobinhoodTestSupport.h"

#include "Corvak/Robinhood/RobinhoodHistoryExport.h"
#include "RobinhoodKit/RobinhoodToolGuards.h"
#include "platform/Concurrency/CancellationSource.h"
#include "testing/TemporaryFolder.h"

#include <QDir>
#include <QFile>

#include <date/tz.h>

#include <filesystem>

#include <sys/stat.h>

#ifndef ROBINHOOD_GOLDEN_DIR
#error "ROBINHOOD_GOLDEN_DIR must name the golden files' folder"
#endif

namespace {

using namespace RobinhoodTesting;
using Corvak::RobinhoodExportResult;
using Corvak::RobinhoodHistoryExporter;
using Testing::HttpResponse;
namespace fs = std::filesystem;

QByteArray readAll(const fs::path& path) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Set ROBINHOOD_UPDATE_GOLDEN=1 to rewrite the golden files from a run, then review the diff.
void expectGolden(const fs::path& written, const char* golden) {
    const auto path = fs::path(ROBINHOOD_GOLDEN_DIR) / golden;
    const auto actual = readAll(written);
    if (qEnvironmentVariableIsSet("ROBINHOOD_UPDATE_GOLDEN")) {
        QFile out(QString::fromStdString(path.string()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(actual);
    }
    EXPECT_EQ(actual.toStdString(), readAll(path).toStdString()) << golden;
}

class RobinhoodHistoryExportTest : public RobinhoodTest {
protected:
    void SetUp() override {
        robinhood.tools = {
            FakeRobinhood::tool(QStringLiteral("get_accounts")),
            FakeRobinhood::tool(QStringLiteral("place_equity_order"), {QStringLiteral("account_number"), QStringLiteral("symbol")}),
            FakeRobinhood::tool(QStringLiteral("get_equity_orders"), {QStringLiteral("account_number"), QStringLiteral("cursor")}),
            FakeRobinhood::tool(QStringLiteral("cancel_option_order"), {QStringLiteral("order_id")}),
            FakeRobinhood::tool(QStringLiteral("get_option_orders"), {QStringLiteral("account_number")}),
        };
        robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
            return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", "5XY126789"}, {"type", "margin"}},
                                                                             Json{{"account_number", 87656789}, {"type", "cash"}}})}});
        });
        robinhood.toolResults.insert(QStringLiteral("get_equity_orders"), [](const Json& arguments) {
            const auto account = arguments.value("account_number", "");
            if (account == "87656789") {
                return FakeRobinhood::textContent(R"({"results":[{"id":"o-3","symbol":"MSFT","account":87656789}]})");
            }
            if (arguments.value("cursor", "") == "p2") {
                return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"id", "o-2"}, {"symbol", "TSLA"}}})}});
            }
            return FakeRobinhood::structured(
                Json{{"results", Json::array({Json{{"id", "o-1"}, {"symbol", "AAPL"},
                                                   {"account", "https://api.robinhood.com/accounts/" + account + "/"}}})},
                     {"next_cursor", "p2"}});
        });
        robinhood.toolResults.insert(QStringLiteral("get_option_orders"), [](const Json&) {
            return FakeRobinhood::structured(Json{{"results", Json::array()}});
        });
        service = makeService();
        signIn(*service, ada);
        exporter.clock = &clock;
        exporter.pause = 0s;
        exporter.dataFolder = fs::path(temporary.path().toStdString()) / "data";
        // Write tools listed on purpose: the guards, not the settings, keep them out.
        exporter.tools = {"place_equity_order", "get_equity_orders", "get_option_orders", "cancel_option_order",
                          "get_equity_orders", "get_realized_pnl"};
    }

    void expectNoWriteToolCalled() const {
        for (const auto& name : robinhood.calledTools()) {
            EXPECT_TRUE(RobinhoodKit::mayCallRobinhoodTool(name.toStdString())) << name.toStdString();
        }
    }

    static void expectNothingUnmaskedOnDisk(const fs::path& folder, const std::vector<QByteArray>& identifiers) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            const auto bytes = readAll(entry.path());
            for (const auto& identifier : identifiers) {
                EXPECT_FALSE(bytes.contains(identifier)) << entry.path() << " holds " << identifier.toStdString();
            }
        }
    }

    // Runs an export, moving the clock a second at a time whenever the run
    // stands still, so rate-limit waits pass without waiting in real time.
    tl::expected<RobinhoodExportResult, QString> runMovingTheClock(Concurrency::CancellationToken cancel = {}) {
        std::optional<tl::expected<RobinhoodExportResult, QString>> result;
        auto running = [](RobinhoodHistoryExporter* e, Corvak::RobinhoodAuthService* s, Concurrency::CancellationToken token,
                          auto* out) -> QCoro::Task<> { out->emplace(co_await e->run(*s, {}, token)); }(&exporter, service.get(), cancel, &result);
        for (int step = 0; step < 1000 && !result; ++step) {
            Testing::waitUntil([&] { return result.has_value(); }, 20ms);
            if (!result) clock.advance(1s);
        }
        if (!result) return tl::unexpected(QStringLiteral("the export did not finish"));
        return *result;
    }

    Json manifestOf(const RobinhoodExportResult& result) const { return Json::parse(readAll(result.manifest).toStdString()); }

    Testing::TemporaryFolder temporary;
    std::unique_ptr<Corvak::RobinhoodAuthService> service;
    RobinhoodHistoryExporter exporter;
    std::vector<Corvak::RobinhoodExportProgress> progress;
};

TEST_F(RobinhoodHistoryExportTest, ExportsEveryAccountsPagesMaskedAndNeverCallsAWriteTool) {
    const auto result = run(exporter.run(*service, [&](const auto& p) { progress.push_back(p); }));
    ASSERT_TRUE(result.has_value()) << result.error().toStdString();

    EXPECT_EQ(result->bundleID, QStringLiteral("raw_robinhood_history_20240614_160000"));
    EXPECT_EQ(result->status, RobinhoodExportResult::Status::incomplete);
    EXPECT_EQ(result->accountCount, 2);
    EXPECT_EQ(result->pageCount, 6);
    EXPECT_EQ(result->fileCount, 5);
    EXPECT_EQ(result->problems, (std::vector<std::string>{
                                    "place_equity_order: skipped. Corvak doesn't call place_equity_order.",
                                    "cancel_option_order: skipped. Corvak doesn't call cancel_option_order.",
                                    "get_realized_pnl: skipped. Robinhood didn't offer get_realized_pnl in this session's tool list."}));
    expectNoWriteToolCalled();
    EXPECT_EQ(robinhood.calledTools(), (QStringList{"get_accounts", "get_equity_orders", "get_equity_orders", "get_equity_orders",
                                                    "get_option_orders", "get_option_orders"}));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), (Corvak::RobinhoodExportProgress{"get_option_orders", "***6789", 1, 6}));

    expectNothingUnmaskedOnDisk(result->directory, {"5XY126789", "87656789"});
    expectGolden(result->directory / "accounts.json", "accounts.json");
    expectGolden(result->directory / "equity_orders_6789.json", "equity_orders_6789.json");
    expectGolden(result->directory / "equity_orders_6789-2.json", "equity_orders_6789-2.json");
    expectGolden(result->manifest, "manifest.json");
}

TEST_F(RobinhoodHistoryExportTest, AccountsWithoutANumberStopTheExportAndNothingUnmaskedIsWritten) {
    robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"type", "margin"}, {"nickname", "Main"}}})}});
    });
    const auto result = run(exporter.run(*service, {}));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, RobinhoodExportResult::Status::incomplete);
    EXPECT_EQ(result->stopReason,
              "get_accounts returned no account number Corvak recognises (account_number), so no other read was sent.");
    EXPECT_EQ(robinhood.calledTools(), QStringList{QStringLiteral("get_accounts")});
    EXPECT_FALSE(fs::exists(result->directory / "accounts.json"));
    const auto manifest = Json::parse(readAll(result->manifest).toStdString());
    EXPECT_EQ(manifest["reads"][0]["error"], "Its pages were not written: no account number was recognised in them to mask.");
    EXPECT_FALSE(manifest["reads"][0].contains("file"));
    EXPECT_TRUE(manifest["files"].empty());
}

TEST_F(RobinhoodHistoryExportTest, ASignOutDuringTheExportStopsItAndKeepsWhatWasRead) {
    robinhood.toolResults.insert(QStringLiteral("get_option_orders"), [this](const Json&) {
        QMetaObject::invokeMethod(service.get(), [this] { auto ended = service->disconnect(); }, Qt::QueuedConnection);
        return FakeRobinhood::structured(Json{{"results", Json::array()}});
    });
    const auto result = run(exporter.run(*service, {}));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, RobinhoodExportResult::Status::stopped);
    EXPECT_EQ(result->stopReason,
              "The Robinhood connection ended (sign-out, disconnect or a new sign-in), so the export stopped.");
    EXPECT_TRUE(fs::exists(result->directory / "equity_orders_6789.json"));
    expectNothingUnmaskedOnDisk(result->directory, {"5XY126789", "87656789"});
    expectNoWriteToolCalled();
}

TEST_F(RobinhoodHistoryExportTest, CancellingWritesWhatWasReadAndTheManifest) {
    Concurrency::CancellationSource before;
    before.cancel();
    const auto early = run(exporter.run(*service, {}, before.token()));
    ASSERT_TRUE(early.has_value());
    EXPECT_EQ(early->status, RobinhoodExportResult::Status::cancelled);
    EXPECT_EQ(early->stopReason, "You cancelled the export. The pages read before that are in the files; the page being "
                                 "read was dropped.");
    EXPECT_EQ(std::distance(fs::directory_iterator(early->directory), fs::directory_iterator()), 1);
    EXPECT_TRUE(robinhood.calledTools().isEmpty());

    // Cancelled while the history's second page is asked for: the first page is kept, masked.
    Concurrency::CancellationSource during;
    robinhood.toolResults.insert(QStringLiteral("get_option_orders"), [&](const Json&) {
        during.cancel();
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", "5XY126789"}}})},
                                              {"next_cursor", "more"}});
    });
    exporter.tools = {"get_option_orders"};
    robinhood.tools[4] = FakeRobinhood::tool(QStringLiteral("get_option_orders"),
                                             {QStringLiteral("account_number"), QStringLiteral("cursor")});
    run(service->refreshConnection());
    const auto cancelled = run(exporter.run(*service, {}, during.token()));
    ASSERT_TRUE(cancelled.has_value());
    EXPECT_EQ(cancelled->status, RobinhoodExportResult::Status::cancelled);
    EXPECT_EQ(robinhood.callArguments(QStringLiteral("get_option_orders")).size(), 1);
    const auto file = readAll(cancelled->directory / "option_orders_6789.json");
    EXPECT_TRUE(file.contains("\"page\":1"));
    EXPECT_FALSE(file.contains("\"page\":2"));
    expectNothingUnmaskedOnDisk(cancelled->directory, {"5XY126789", "87656789"});
}

TEST_F(RobinhoodHistoryExportTest, PausesOnTheClockBeforeEveryCallButTheFirst) {
    exporter.pause = 250ms;
    exporter.tools = {"get_option_orders"};
    std::optional<tl::expected<RobinhoodExportResult, QString>> result;
    auto running = [](RobinhoodHistoryExporter* e, Corvak::RobinhoodAuthService* s, auto* out) -> QCoro::Task<> {
        out->emplace(co_await e->run(*s, {}));
    }(&exporter, service.get(), &result);
    ASSERT_TRUE(Testing::waitUntil([&] { return robinhood.calledTools().size() == 1; }));
    // The run sleeps on the clock before the next call: move the clock once it does.
    const auto pauseEnd = clock.now() + 250ms;
    ASSERT_TRUE(Testing::waitUntil([&] { return clock.hasPendingDeadline(pauseEnd); }));
    EXPECT_EQ(robinhood.calledTools().size(), 1);
    clock.advance(249ms);
    EXPECT_TRUE(clock.hasPendingDeadline(pauseEnd)) << "the pause goes on until its end";
    EXPECT_EQ(robinhood.calledTools().size(), 1);
    clock.advance(1ms);
    ASSERT_TRUE(Testing::waitUntil([&] { return robinhood.calledTools().size() == 2; }));
    // The third call (the second account) waits its own pause.
    for (int step = 0; step < 100 && !result; ++step) {
        Testing::waitUntil([&] { return result.has_value(); }, 30ms);
        if (!result) clock.advance(250ms);
    }
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->pageCount, 3);
}

TEST_F(RobinhoodHistoryExportTest, NeedsAConnectionAndAFreshFolderEachTime) {
    RobinhoodHistoryExporter idle = exporter;
    auto signedOut = makeService();
    const auto refused = run(idle.run(*signedOut, {}));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), QStringLiteral("Connect Robinhood before exporting."));
    EXPECT_FALSE(fs::exists(exporter.dataFolder));

    const auto first = exporter.makeBundle(QStringLiteral("raw_robinhood_history"));
    const auto second = exporter.makeBundle(QStringLiteral("raw_robinhood_history"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->bundleID, "raw_robinhood_history_20240614_160000");
    EXPECT_EQ(second->bundleID, "raw_robinhood_history_20240614_160000_2");
    EXPECT_EQ(first->directory, exporter.dataFolder / "Corvak" / "TradeForensics" / "exports" / first->bundleID);
}

// Symbol tools are read for the symbols held now (one positions read per
// account, shared by the tools of its kind) and those traded in the exported orders.
TEST_F(RobinhoodHistoryExportTest, ReadsSymbolToolsForHeldAndTradedSymbols) {
    const QStringList accountAndSymbol{QStringLiteral("account_number"), QStringLiteral("symbol")};
    robinhood.tools = {
        FakeRobinhood::tool(QStringLiteral("get_accounts")),
        FakeRobinhood::tool(QStringLiteral("get_equity_orders"), {QStringLiteral("account_number")}),
        FakeRobinhood::tool(QStringLiteral("get_equity_positions"), {QStringLiteral("account_number")}, {QStringLiteral("account_number")}),
        FakeRobinhood::tool(QStringLiteral("get_equity_tax_lots"), accountAndSymbol, accountAndSymbol),
        FakeRobinhood::tool(QStringLiteral("get_realized_pnl"), accountAndSymbol, accountAndSymbol),
        FakeRobinhood::tool(QStringLiteral("get_crypto_tax_lots"), accountAndSymbol, accountAndSymbol),
    };
    robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", "5XY126789"}}})}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_equity_orders"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"symbol", "tsla"}}, Json{{"symbol", "AAPL"}}})}});
    });
    robinhood.toolResults.insert(QStringLiteral("get_equity_positions"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"symbol", "AAPL"}, {"quantity", "3"}}})}});
    });
    // Lots exist for the held symbol only; TSLA was sold long ago.
    const auto bySymbol = [](const Json& arguments) {
        if (arguments.value("symbol", "") != "AAPL") {
            Json refused = FakeRobinhood::textContent(QStringLiteral("No lots for that symbol"));
            refused["isError"] = true;
            return refused;
        }
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"symbol", "AAPL"}, {"lot", 1}}})}});
    };
    robinhood.toolResults.insert(QStringLiteral("get_equity_tax_lots"), bySymbol);
    robinhood.toolResults.insert(QStringLiteral("get_realized_pnl"), bySymbol);
    run(service->refreshConnection());
    exporter.tools = {"get_equity_orders", "get_equity_tax_lots", "get_realized_pnl", "get_crypto_tax_lots"};

    const auto result = run(exporter.run(*service, {}));
    ASSERT_TRUE(result.has_value()) << result.error().toStdString();
    EXPECT_EQ(robinhood.calledTools(),
              (QStringList{"get_accounts", "get_equity_orders", "get_equity_positions", "get_equity_tax_lots", "get_equity_tax_lots",
                           "get_realized_pnl", "get_realized_pnl"}));
    EXPECT_EQ(robinhood.callArguments(QStringLiteral("get_equity_tax_lots")),
              (QList<Json>{Json{{"account_number", "5XY126789"}, {"symbol", "AAPL"}}, Json{{"account_number", "5XY126789"}, {"symbol", "TSLA"}}}));
    // The crypto tool has no positions tool offered and no crypto trades:
    // the missing positions read is a problem, the empty symbol list is not.
    EXPECT_EQ(result->status, RobinhoodExportResult::Status::incomplete);
    EXPECT_EQ(result->problems,
              std::vector<std::string>{"get_crypto_positions ***6789: skipped. get_crypto_tax_lots needs a symbol, and get_crypto_positions "
                                       "couldn't be read (not offered, or its arguments can't be filled), so only symbols traded in "
                                       "this export were used."});
    const auto reads = manifestOf(*result)["reads"];
    ASSERT_EQ(reads.size(), 9u);
    EXPECT_EQ(reads[2]["purpose"], "Open positions: the symbols get_equity_tax_lots is read for");
    EXPECT_EQ(reads[4]["note"], "Robinhood refused get_equity_tax_lots for TSLA, which isn't held now (it comes from the orders), so "
                                "there is nothing left out.");
    EXPECT_EQ(reads[8]["skipped"], "No open positions and no symbols traded in this export, so there was no symbol to read "
                                   "get_crypto_tax_lots for.");
    EXPECT_EQ(reads[8]["note"], "Nothing to read, so this skip leaves no history out.");
    EXPECT_TRUE(fs::exists(result->directory / "equity_positions_6789.json"));
    expectNothingUnmaskedOnDisk(result->directory, {"5XY126789"});
}

// Optional arguments are widened to all history; a refusal asks again for less.
TEST_F(RobinhoodHistoryExportTest, AsksAgainForLessWhenRobinhoodRefusesTheWideArguments) {
    auto orders = FakeRobinhood::tool(QStringLiteral("get_option_orders"),
                                      {QStringLiteral("account_number"), QStringLiteral("start_date"), QStringLiteral("end_date")});
    orders["inputSchema"]["properties"]["span"] = Json{{"type", "string"}, {"enum", Json::array({"day", "all"})}};
    robinhood.tools[4] = orders;
    struct Case {
        const char* name;
        std::function<bool(const Json&)> accepts;
        int calls;
        RobinhoodExportResult::Status status;
    };
    const std::vector<Case> cases{
        {"the dates accepted", [](const Json&) { return true; }, 1, RobinhoodExportResult::Status::complete},
        {"only the span accepted", [](const Json& a) { return !a.contains("start_date"); }, 2, RobinhoodExportResult::Status::complete},
        {"only the bare call accepted", [](const Json& a) { return a.empty(); }, 3, RobinhoodExportResult::Status::complete},
        {"nothing accepted", [](const Json&) { return false; }, 3, RobinhoodExportResult::Status::incomplete},
    };
    exporter.tools = {"get_option_orders"};
    exporter.zone = date::locate_zone("America/New_York");
    robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", "5XY126789"}}})}});
    });
    run(service->refreshConnection());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        robinhood.toolResults.insert(QStringLiteral("get_option_orders"), [&](const Json& arguments) {
            if (c.accepts(arguments)) return FakeRobinhood::structured(Json{{"results", Json::array()}});
            Json refused = FakeRobinhood::textContent(QStringLiteral("Invalid arguments"));
            refused["isError"] = true;
            return refused;
        });
        const auto before = robinhood.callArguments(QStringLiteral("get_option_orders")).size();
        const auto result = run(exporter.run(*service, {}));
        ASSERT_TRUE(result.has_value()) << result.error().toStdString();
        const auto sent = robinhood.callArguments(QStringLiteral("get_option_orders")).mid(before);
        ASSERT_EQ(sent.size(), c.calls);
        EXPECT_EQ(sent[0], (Json{{"account_number", "5XY126789"}, {"end_date", "2024-06-14"}, {"start_date", "2013-01-01"}}));
        if (c.calls > 1) {
            EXPECT_EQ(sent[1], (Json{{"account_number", "5XY126789"}, {"span", "all"}}));
        }
        if (c.calls > 2) {
            EXPECT_EQ(sent[2], Json::object());
        }
        EXPECT_EQ(result->status, c.status);
        const auto reads = manifestOf(*result)["reads"];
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
        QList<HttpResponse> answers;
        RobinhoodExportError expected;
    };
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
        for (const auto& answer : c.answers) robinhood.scriptAgentAnswer(QStringLiteral("tools/call"), answer);
        const auto reply = run(service->exportCall("get_equity_orders", arguments, service->generation()));
        ASSERT_FALSE(reply.has_value()) << c.name;
        EXPECT_EQ(reply.error(), c.expected) << c.name << ": " << reply.error().text;
    }
    // None of these touches the connection.
    EXPECT_TRUE(service->state().isConnected());

    // Both guards and the catalogue come before anything is sent.
    const auto calls = robinhood.calledTools().size();
    const std::vector<std::pair<std::string, RobinhoodExportError>> refused{
        {"place_equity_order", {Kind::notAllowed, "Corvak doesn't call place_equity_order."}},
        {"get_realized_pnl", {Kind::notOffered, "Robinhood didn't offer get_realized_pnl in this session's tool list."}},
    };
    for (const auto& [tool, expected] : refused) {
        const auto reply = run(service->exportCall(tool, {}, service->generation()));
        ASSERT_FALSE(reply.has_value()) << tool;
        EXPECT_EQ(reply.error(), expected) << tool;
    }
    const auto stale = run(service->exportCall("get_equity_orders", arguments, service->generation() - 1));
    ASSERT_FALSE(stale.has_value());
    EXPECT_EQ(stale.error(), RobinhoodExportError::sessionEnded());
    EXPECT_EQ(robinhood.calledTools().size(), calls);
}

// A refused access token gets one refresh grant per call and an ended session
// one new session, both from the agent client; a second refusal ends the read,
// or for the token the connection.
TEST_F(RobinhoodHistoryExportTest, ReopensOnceWhenTheSessionOrTheTokenIsRefused) {
    using Status = RobinhoodExportResult::Status;
    struct Case {
        const char* name;
        QList<HttpResponse> answers;
        Status status;
        int refreshes;
        std::optional<std::string> stopReason;
        // The error recorded on the first history read.
        std::optional<std::string> readError;
        bool staysConnected;
    };
    const auto signInAgain =
        RobinhoodKit::RobinhoodAuthError::reauthenticationRequired(RobinhoodKit::robinhoodSignInAgainText).errorDescription();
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
        if (!service->state().isConnected()) signIn(*service, ada);
        const int refreshes = robinhood.refreshGrantCount();
        for (const auto& answer : c.answers) robinhood.scriptToolAnswer(QStringLiteral("get_option_orders"), answer);
        const auto result = run(exporter.run(*service, {}));
        ASSERT_TRUE(result.has_value()) << result.error().toStdString();
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(robinhood.refreshGrantCount() - refreshes, c.refreshes);
        EXPECT_EQ(result->stopReason, c.stopReason);
        const auto firstRead = manifestOf(*result)["reads"][1];
        EXPECT_EQ(firstRead.contains("error") ? std::optional<std::string>(firstRead["error"]) : std::nullopt, c.readError);
        EXPECT_EQ(service->state().isConnected(), c.staysConnected);
        // Given up on a refused fresh token, the refresh token is gone as well.
        if (!c.staysConnected) {
            EXPECT_FALSE(stored(ada).value_or(Corvak::RobinhoodStoredCredentials{}).refreshToken.has_value());
        }
        EXPECT_EQ(service->runningExports(), 0);
    }
    expectNoWriteToolCalled();
}

TEST_F(RobinhoodHistoryExportTest, RefreshesATokenThatRunsOutWithinAMinuteBeforeTheCall) {
    exporter.tools = {};
    const auto expiry = service->state().accessExpiresAt;
    ASSERT_TRUE(expiry.has_value());
    const std::vector<std::pair<std::chrono::seconds, int>> cases{{61s, 0}, {59s, 1}};
    for (const auto& [left, refreshes] : cases) {
        const auto before = robinhood.refreshGrantCount();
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
        const auto result = runMovingTheClock();
        ASSERT_TRUE(result.has_value()) << result.error().toStdString();
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->stopReason, c.stopReason);
        const auto manifest = manifestOf(*result);
        ASSERT_GE(manifest["reads"].size(), 2u);
        EXPECT_EQ(manifest["reads"][1]["retryWaits"], c.waits);
        // What was read before the stop is still on disk.
        EXPECT_TRUE(fs::exists(result->directory / "accounts.json"));
    }
}

TEST_F(RobinhoodHistoryExportTest, WaitsTheBrokersRetryAfterCappedElseTwoSecondsFirst) {
    const std::vector<std::pair<QByteArray, std::chrono::milliseconds>> cases{{"300", 120s}, {"", 2s}, {"0.5", 500ms}};
    exporter.tools = {};
    for (const auto& [header, wait] : cases) {
        SCOPED_TRACE(header.toStdString());
        robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), FakeRobinhood::rateLimited(header));
        const auto calls = robinhood.calledTools().size();
        std::optional<tl::expected<RobinhoodExportResult, QString>> result;
        auto running = [](RobinhoodHistoryExporter* e, Corvak::RobinhoodAuthService* s, auto* out) -> QCoro::Task<> {
            out->emplace(co_await e->run(*s, {}));
        }(&exporter, service.get(), &result);
        ASSERT_TRUE(Testing::waitUntil([&] { return robinhood.calledTools().size() == calls + 1; }));
        const auto waitEnd = clock.now() + wait;
        ASSERT_TRUE(Testing::waitUntil([&] { return clock.hasPendingDeadline(waitEnd); }));
        clock.advance(wait - 1ms);
        EXPECT_TRUE(clock.hasPendingDeadline(waitEnd)) << "the wait goes on until its end";
        EXPECT_EQ(robinhood.calledTools().size(), calls + 1);
        clock.advance(1ms);
        ASSERT_TRUE(Testing::waitUntil([&] { return result.has_value(); }));
        ASSERT_TRUE(result->has_value());
        EXPECT_EQ((*result)->status, RobinhoodExportResult::Status::complete);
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
    ASSERT_TRUE(Testing::waitUntil([&] { return clock.hasPendingDeadline(waitEnd); }));
    cancel.cancel();
    ASSERT_TRUE(Testing::waitUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->status, RobinhoodExportResult::Status::cancelled);
    EXPECT_EQ(robinhood.calledTools().size(), 1);
    EXPECT_EQ(service->runningExports(), 0);
    service->endExport();
    EXPECT_EQ(service->runningExports(), 0);
}

// The export's folders and files are made as the trade-forensics export makes
// them: owner-only whatever the umask, and never through a link planted in
// the folder tree.
TEST_F(RobinhoodHistoryExportTest, WritesOwnerOnlyAndNeverThroughALink) {
    const auto before = ::umask(0022);
    const auto result = run(exporter.run(*service, {}));
    ::umask(before);
    ASSERT_TRUE(result.has_value()) << result.error().toStdString();
    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    EXPECT_EQ(mode(result->directory), fs::perms::owner_all);
    EXPECT_EQ(mode(result->directory.parent_path()), fs::perms::owner_all);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(result->directory)) {
        ++files;
        EXPECT_EQ(mode(entry.path()), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
    }
    EXPECT_EQ(files, result->fileCount + 1);

    // The exports folder replaced by a link to somewhere else: refused, nothing written there.
    Testing::TemporaryFolder elsewhere;
    const auto exports = exporter.dataFolder / "Corvak" / "TradeForensics" / "exports";
    fs::remove_all(exports);
    fs::create_directory_symlink(elsewhere.path().toStdString(), exports);
    const auto refused = run(exporter.run(*service, {}));
    ASSERT_FALSE(refused.has_value());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("is a link or a file, not a folder"))) << refused.error().toStdString();
    EXPECT_TRUE(fs::is_empty(elsewhere.path().toStdString()));
}

// An identifier is never on disk unmasked, not even between two files of one
// run: one that only a later read shows to be an identifier is masked in the
// earlier read's file too, and that file is not on disk before then.
TEST_F(RobinhoodHistoryExportTest, NoFileIsOnDiskBeforeEveryIdentifierIsKnown) {
    robinhood.toolResults.insert(QStringLiteral("get_equity_orders"), [](const Json& arguments) {
        return FakeRobinhood::structured(Json{{"account_number", arguments.value("account_number", "")},
                                              {"results", Json::array({Json{{"id", "o-1"}, {"note", "moved from 4ZZ998877"}}})}});
    });
    std::vector<std::string> seenMidRun;
    robinhood.toolResults.insert(QStringLiteral("get_option_orders"), [&](const Json&) {
        for (const auto& entry : fs::recursive_directory_iterator(exporter.dataFolder)) {
            if (entry.is_regular_file()) seenMidRun.push_back(entry.path().filename().string());
        }
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"id", "p-1"}, {"account_id", "4ZZ998877"}}})}});
    });
    const auto result = run(exporter.run(*service, {}));
    ASSERT_TRUE(result.has_value()) << result.error().toStdString();
    EXPECT_TRUE(seenMidRun.empty()) << seenMidRun.front();
    const auto equity = readAll(result->directory / "equity_orders_6789.json");
    EXPECT_TRUE(equity.contains("moved from ***8877")) << equity.toStdString();
    expectNothingUnmaskedOnDisk(result->directory, {"5XY126789", "87656789", "4ZZ998877"});
}

} // namespace
