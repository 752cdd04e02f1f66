// The order-history export's own cost. An export of 100 pages (get_accounts
// and 99 pages of one order history) against the fake broker on loopback with
// 20 ms added to every answer, printed beside the sum of those delays: the
// difference is the export's own work (calls, page entries, masking, files).
// And the masking of a 10 MB page file, in MB per second. Every run checks
// what it produced, so a fast but wrong run fails.
#include "support/ComparisonReporter.h"

#include "Corvak/Robinhood/RobinhoodHistoryExport.h"

#include "RobinhoodKit/RobinhoodExportMasking.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/FakeRobinhood/FakeRobinhood.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using Json = Coding::Json;
using namespace std::chrono_literals;
using RobinhoodKit::RobinhoodAccountMask;

// Cursors run from page-1 to page-99. With the one get_accounts answer that makes the 100 pages,
// which is why the page check and the delay sum both use historyPages + 1.
constexpr int historyPages = 99;
// Given to the fake broker and also used in main's sum of delays, so the printed difference stays
// right when this changes.
constexpr auto replyDelay = 20ms;

// The text is built once, outside the timed loop, and every pass masks that same constant text.
// The first two identifiers occur throughout it; the third never does, so it exercises a mask with
// nothing to replace.
void MaskPageFile10MB(benchmark::State& state) {
    const std::vector<RobinhoodAccountMask> masks{RobinhoodAccountMask::of("5XY126789"), RobinhoodAccountMask::of("87656789"),
                                                  RobinhoodAccountMask::of("ACCT00012345")};
    std::vector<std::string> entries;
    std::size_t size = 0;
    // Stops after the entry that brings the total to 10,000,000 bytes or more, so the size is a
    // minimum. The throughput below uses the real length of the text.
    for (int page = 1; size < 10'000'000; ++page) {
        // In the raw literals a backslash stays a backslash, so the tool's answer is JSON escaped
        // inside a JSON string, as a text reply carries it. The account number in the arguments is
        // plain quoted JSON, outside that escaped part.
        std::string entry = R"({"page":)" + std::to_string(page) +
                            R"(,"tool":"get_equity_orders","arguments":{"account_number":"5XY126789"},"response":{"jsonrpc":"2.0","id":)" +
                            std::to_string(page) + R"(,"result":{"content":[{"type":"text","text":"{\"results\":[)";
        for (int order = 0; order < 40; ++order) {
            // Puts identifiers in two more shapes: a bare number after an escaped key, and a
            // segment of a URL path. Each record ends in a comma, which the empty object appended
            // after the loop makes valid.
            entry += R"({\"id\":\"o-)" + std::to_string(order) + R"(\",\"account\":87656789,\"price\":\"123.45\",\"url\":\"/accounts/5XY126789/orders/\"},)";
        }
        entry += R"({}]}"}]}}})";
        // Must come before the move below, which leaves the entry's length unspecified.
        size += entry.size();
        entries.push_back(std::move(entry));
    }
    const auto text = RobinhoodKit::RobinhoodExportMasking::pageFileText(entries);
    for (auto _ : state) {
        auto masked = RobinhoodKit::RobinhoodExportMasking::maskText(text, masks);
        // When masking worked, both searches read the whole result. They run inside the timed
        // loop, so their cost is part of the reported time.
        if (masked.find("87656789") != std::string::npos || masked.find("5XY126789") != std::string::npos) {
            state.SkipWithError("an identifier was left unmasked");
            return;
        }
        benchmark::DoNotOptimize(masked);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(MaskPageFile10MB)->Unit(benchmark::kMillisecond);

// Signs in once, then times only whole exports. Each of them has to walk the cursor chain to its
// end.
void Export100Pages(benchmark::State& state) {
    // The broker, the sign-in service and the exporter share this clock, so they agree on the
    // time. The last two hold its address, so it is declared before them and destroyed after them.
    Clock::ManualClock clock(*Coding::parseIso8601("2024-06-14T16:00:00Z", Coding::FractionalSeconds::forbidden));
    Testing::FakeRobinhood robinhood(clock);
    robinhood.tools = {Testing::FakeRobinhood::tool(QStringLiteral("get_accounts")),
                       Testing::FakeRobinhood::tool(QStringLiteral("get_equity_orders"),
                                                    {QStringLiteral("account_number"), QStringLiteral("cursor")})};
    // A single account means a single order history to walk; a second one would add another 99
    // pages and break the page count check.
    robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
        return Testing::FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", "5XY126789"}}})}});
    });
    // A call without a cursor is page 1. Dropping the five characters of the prefix turns
    // "page-42" into 42, and the answer then names "page-43". Page 99 names no next cursor, which
    // ends the history.
    robinhood.toolResults.insert(QStringLiteral("get_equity_orders"), [](const Json& arguments) {
        const auto cursor = arguments.value("cursor", "page-1");
        const int page = std::stoi(cursor.substr(5));
        Json result{{"results", Json::array({Json{{"id", "o-" + std::to_string(page)}, {"account", "5XY126789"}}})}};
        if (page < historyPages) result["next_cursor"] = "page-" + std::to_string(page + 1);
        return Testing::FakeRobinhood::structured(std::move(result));
    });
    OAuth::MemorySecretStore secrets;
    Corvak::RobinhoodCredentialStore credentials(secrets);
    OpenAPIRuntime::QtNetworkTransport transport(10000ms);
    Corvak::RobinhoodAuthService::Options options;
    options.endpoints = Corvak::RobinhoodEndpoints::onOrigin(robinhood.origin());
    options.clock = &clock;
    Corvak::RobinhoodAuthService service(transport, credentials, options);
    const QUuid user = QUuid::createUuid();
    Concurrency::waitFor(service.setUser(user));
    const auto authorize = Concurrency::waitFor(service.beginSignIn(QUrl(QStringLiteral("http://127.0.0.1:49152/callback"))));
    // Two layers are checked before the double dereference below: what waitFor returned, and the
    // sign-in result inside it.
    if (!authorize || !*authorize) {
        state.SkipWithError("sign-in could not start");
        return;
    }
    // The fake's approval of the authorize URL yields the redirect, so no browser is needed and
    // nothing has to listen on the callback port. The outcome is read from the service's state.
    Concurrency::waitFor(service.handleRedirect(robinhood.approve(**authorize)));
    if (!service.state().isConnected()) {
        state.SkipWithError("sign-in failed");
        return;
    }
    // Set only after sign-in, so the sign-in requests are answered without the added delay.
    robinhood.replyDelay = replyDelay;
    QTemporaryDir folder;
    Corvak::RobinhoodHistoryExporter exporter;
    exporter.tools = {"get_equity_orders"};
    // A pause between calls would otherwise be counted as the export's own work.
    exporter.pause = 0s;
    exporter.clock = &clock;
    for (auto _ : state) {
        // A new folder name per pass keeps an export from meeting the files of the one before it.
        exporter.dataFolder = std::filesystem::path(folder.path().toStdString()) / QUuid::createUuid().toString().toStdString();
        const auto result = Concurrency::waitFor(exporter.run(service, {}), 60000ms);
        if (!result || !*result || (*result)->pageCount != historyPages + 1 ||
            (*result)->status != Corvak::RobinhoodExportResult::Status::complete) {
            state.SkipWithError("the export did not read every page");
            return;
        }
    }
}
// Real time is needed because most of a pass is spent waiting, which CPU time would leave out. The
// iteration count and the real-time setting become part of the name main looks up, so change them
// together.
BENCHMARK(Export100Pages)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // 0.020 s times 100 answers is 2.0 s for one export.
    const double delays = std::chrono::duration<double>(replyDelay).count() * (historyPages + 1);
    // Without a recorded time, for example when a filter left this benchmark out, the line is not
    // printed.
    if (const auto seconds = reporter.seconds("Export100Pages/iterations:3/real_time")) {
        std::printf("export of %d pages: %.3f s beside %.3f s of reply delays (the export's own work: %.3f s)\n",
                    historyPages + 1, *seconds, delays, *seconds - delays);
    }
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
