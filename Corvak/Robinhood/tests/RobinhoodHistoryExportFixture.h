// The fixture of the history export's tests: a signed-in Robinhood session
// against the fake Robinhood whose tools answer two accounts' orders, an
// exporter writing into a temporary folder, and what the tests read back.
#pragma once

#include "RobinhoodTestSupport.h"

#include "Corvak/Robinhood/RobinhoodHistoryExport.h"
#include "RobinhoodKit/RobinhoodToolGuards.h"
#include "testing/TemporaryFolder.h"

#include <QFile>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace RobinhoodExportTesting {

using namespace RobinhoodTesting;
using Corvak::RobinhoodExportResult;
using Corvak::RobinhoodHistoryExporter;
using Testing::HttpResponse;
namespace fs = std::filesystem;

// A file that can't be opened reads as empty bytes, just like an empty file, so a test that needs
// the file to exist checks that separately with fs::exists.
inline QByteArray readAll(const fs::path& path) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// SetUp leaves a run that needs nothing more from the test. A test that wants another answer
// inserts a new handler under the same tool name, which replaces the one set here.
class RobinhoodHistoryExportTest : public RobinhoodTest {
protected:
    void SetUp() override {
        // The order counts: the cancellation test replaces get_option_orders by its index, 4, to
        // give it a cursor argument. Here that tool takes an account number alone.
        robinhood.tools = {
            FakeRobinhood::tool(QStringLiteral("get_accounts")),
            FakeRobinhood::tool(QStringLiteral("place_equity_order"), {QStringLiteral("account_number"), QStringLiteral("symbol")}),
            FakeRobinhood::tool(QStringLiteral("get_equity_orders"), {QStringLiteral("account_number"), QStringLiteral("cursor")}),
            FakeRobinhood::tool(QStringLiteral("cancel_option_order"), {QStringLiteral("order_id")}),
            FakeRobinhood::tool(QStringLiteral("get_option_orders"), {QStringLiteral("account_number")}),
        };
        // One number is a JSON string and the other a JSON number, so both forms must be
        // recognised. Both end in 6789, so both mask to ***6789 and their files can't be told
        // apart by the mask alone.
        robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
            return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", "5XY126789"}, {"type", "margin"}},
                                                                             Json{{"account_number", 87656789}, {"type", "cash"}}})}});
        });
        // The first account has two pages: a call without a cursor gives o-1 and next_cursor p2,
        // and the call with p2 gives o-2 and no cursor, which ends the read. The second account
        // has one page, so the two accounts take three calls.
        robinhood.toolResults.insert(QStringLiteral("get_equity_orders"), [](const Json& arguments) {
            const auto account = arguments.value("account_number", "");
            if (account == "87656789") {
                // This page comes as text content rather than structured content, with the account
                // as a bare number inside it, so masking has to reach that form as well.
                return FakeRobinhood::textContent(R"({"results":[{"id":"o-3","symbol":"MSFT","account":87656789}]})");
            }
            if (arguments.value("cursor", "") == "p2") {
                return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"id", "o-2"}, {"symbol", "TSLA"}}})}});
            }
            // The account number sits in the middle of a longer URL, so masking whole values alone
            // would leave it readable on disk.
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
        // With no pause a run finishes on a clock that nobody moves. The pause test sets its own
        // length.
        exporter.pause = 0s;
        // The folder isn't made here, which lets a test show that a refused export creates
        // nothing.
        exporter.dataFolder = fs::path(temporary.path().toStdString()) / "data";
        // Write tools listed on purpose: the guards, not the settings, keep them out.
        exporter.tools = {"place_equity_order", "get_equity_orders", "get_option_orders", "cancel_option_order",
                          "get_equity_orders", "get_realized_pnl"};
    }

    // Asks the guard about the calls the fake recorded, so it judges what was really sent and not
    // what the exporter's settings list.
    void expectNoWriteToolCalled() const {
        for (const auto& name : robinhood.calledTools()) {
            EXPECT_TRUE(RobinhoodKit::mayCallRobinhoodTool(name.toStdString())) << name.toStdString();
        }
    }

    // Searches the raw bytes of the folder's direct entries, the manifest included, without going
    // into subfolders. The folder must exist, or the iterator throws.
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
        // The exporter, service, token and result slot are passed as parameters because a
        // coroutine keeps its parameters in its frame. Captures would live in the lambda object,
        // which is gone at the end of this statement while the run is still suspended.
        auto running = [](RobinhoodHistoryExporter* e, Corvak::RobinhoodAuthService* s, Concurrency::CancellationToken token,
                          auto* out) -> QCoro::Task<> { out->emplace(co_await e->run(*s, {}, token)); }(&exporter, service.get(), cancel, &result);
        // Bounds the run at 1000 steps of up to 20 ms real time and one clock second. A 60 s
        // rate-limit wait thus passes in about 60 steps, a little over a second of real time.
        for (int step = 0; step < 1000 && !result; ++step) {
            Testing::waitUntil([&] { return result.has_value(); }, 20ms);
            if (!result) clock.advance(1s);
        }
        // A run that is still going after the last step becomes an error, so the test fails with a
        // message instead of hanging.
        if (!result) return tl::unexpected(QStringLiteral("the export did not finish"));
        return *result;
    }

    Json manifestOf(const RobinhoodExportResult& result) const { return Json::parse(readAll(result.manifest).toStdString()); }

    // Declared first and so destroyed last: the folder outlives the service and the exporter that
    // writes into it.
    Testing::TemporaryFolder temporary;
    std::unique_ptr<Corvak::RobinhoodAuthService> service;
    RobinhoodHistoryExporter exporter;
    std::vector<Corvak::RobinhoodExportProgress> progress;
};

} // namespace RobinhoodExportTesting
