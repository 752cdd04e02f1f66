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
#include <QTest>

#include <filesystem>

#ifndef ROBINHOOD_GOLDEN_DIR
#error "ROBINHOOD_GOLDEN_DIR must name the golden files' folder"
#endif

namespace {

using namespace RobinhoodTesting;
using Corvak::RobinhoodExportResult;
using Corvak::RobinhoodHistoryExporter;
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
        exporter.exportsFolder = fs::path(temporary.path().toStdString()) / "exports";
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
    QTest::qWait(100);
    EXPECT_EQ(robinhood.calledTools().size(), 1);
    clock.advance(249ms);
    QTest::qWait(50);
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
    EXPECT_FALSE(fs::exists(exporter.exportsFolder));

    const auto first = exporter.makeBundle(QStringLiteral("raw_robinhood_history"));
    const auto second = exporter.makeBundle(QStringLiteral("raw_robinhood_history"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->first, QStringLiteral("raw_robinhood_history_20240614_160000"));
    EXPECT_EQ(second->first, QStringLiteral("raw_robinhood_history_20240614_160000_2"));
}

} // namespace
