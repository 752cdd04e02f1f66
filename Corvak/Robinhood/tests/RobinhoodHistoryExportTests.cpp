// The order-history export end to end against the fake broker, whose catalogue
// offers write tools: the folder, the masked page files and the manifest
// (compared with golden files), and the proof that no write tool was called.
#include "RobinhoodHistoryExportFixture.h"

#include "Corvak/Robinhood/RobinhoodPageSpool.h"
#include "RobinhoodKit/RobinhoodExportMasking.h"
#include "platform/Concurrency/CancellationSource.h"
#include "testing/TemporaryFolder.h"

#include <fcntl.h>

#include <sys/stat.h>

#ifndef ROBINHOOD_GOLDEN_DIR
#error "ROBINHOOD_GOLDEN_DIR must name the golden files' folder"
#endif

namespace {

using namespace RobinhoodExportTesting;

// Set ROBINHOOD_UPDATE_GOLDEN=1 to rewrite the golden files from a run, then review the diff.
void expectGolden(const fs::path& written, const char* golden) {
    const auto path = fs::path(ROBINHOOD_GOLDEN_DIR) / golden;
    const auto actual = readAll(written);
    // The test is whether the variable is set, not what it holds, so even a value of 0 rewrites
    // the files.
    if (qEnvironmentVariableIsSet("ROBINHOOD_UPDATE_GOLDEN")) {
        // The file is closed when this block ends, so its bytes are on disk before the comparison
        // below reads them back. A failed open ends this helper but not the test that called it.
        QFile out(QString::fromStdString(path.string()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(actual);
    }
    // A golden file that is missing reads as empty and so fails here, unless the export wrote
    // nothing either.
    EXPECT_EQ(actual.toStdString(), readAll(path).toStdString()) << golden;
}

TEST_F(RobinhoodHistoryExportTest, ExportsEveryAccountsPagesMaskedAndNeverCallsAWriteTool) {
    const auto result = run(exporter.run(*service, [&](const auto& p) { progress.push_back(p); }));
    ASSERT_TRUE(result.has_value()) << result.error().toStdString();

    EXPECT_EQ(result->bundleID, QStringLiteral("raw_robinhood_history_20240614_160000"));
    // The reads that were sent all ended normally, but three listed tools were skipped, and a
    // skipped tool is enough to make the export incomplete.
    EXPECT_EQ(result->status, RobinhoodExportResult::Status::incomplete);
    EXPECT_EQ(result->accountCount, 2);
    // One page of accounts, two and one of equity orders, and one of option orders for each of the
    // two accounts: 1 + 3 + 2 = 6.
    EXPECT_EQ(result->pageCount, 6);
    // The accounts file plus two files for each of the two order tools. Pages of one read share a
    // file, and the manifest isn't counted.
    EXPECT_EQ(result->fileCount, 5);
    // The problems follow the order of the exporter's tool list. The second get_equity_orders
    // entry in that list adds no problem.
    EXPECT_EQ(result->problems, (std::vector<std::string>{
                                    "place_equity_order: skipped. Corvak doesn't call place_equity_order.",
                                    "cancel_option_order: skipped. Corvak doesn't call cancel_option_order.",
                                    "get_realized_pnl: skipped. Robinhood didn't offer get_realized_pnl in this session's tool list."}));
    expectNoWriteToolCalled();
    // The run goes tool by tool and, within a tool, account by account. Equity orders appear three
    // times for their three pages, so the tool listed twice was read once.
    EXPECT_EQ(robinhood.calledTools(), (QStringList{"get_accounts", "get_equity_orders", "get_equity_orders", "get_equity_orders",
                                                    "get_option_orders", "get_option_orders"}));
    ASSERT_FALSE(progress.empty());
    // The last report is for the second account: page 1 of its read and page 6 of the run. The
    // account label is already masked here, as in the files.
    EXPECT_EQ(progress.back(), (Corvak::RobinhoodExportProgress{"get_option_orders", "***6789", 1, 6}));

    expectNothingUnmaskedOnDisk(result->directory, {"5XY126789", "87656789"});
    expectGolden(result->directory / "accounts.json", "accounts.json");
    expectGolden(result->directory / "equity_orders_6789.json", "equity_orders_6789.json");
    // The second account also ends in 6789, so its file takes the suffix -2 instead of overwriting
    // the first account's.
    expectGolden(result->directory / "equity_orders_6789-2.json", "equity_orders_6789-2.json");
    expectGolden(result->manifest, "manifest.json");
}

TEST_F(RobinhoodHistoryExportTest, AccountsWithoutANumberStopTheExportAndNothingUnmaskedIsWritten) {
    // Replaces the fixture's answer with an account that has a type and a nickname but no number,
    // so there is nothing to build a mask from.
    robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"type", "margin"}, {"nickname", "Main"}}})}});
    });
    const auto result = run(exporter.run(*service, {}));
    ASSERT_TRUE(result.has_value());
    // The run ends as incomplete, not as stopped, although it gives a stop reason.
    EXPECT_EQ(result->status, RobinhoodExportResult::Status::incomplete);
    EXPECT_EQ(result->stopReason,
              "get_accounts returned no account number Corvak recognises (account_number), so no other read was sent.");
    EXPECT_EQ(robinhood.calledTools(), QStringList{QStringLiteral("get_accounts")});
    // Without a known number the exporter can't tell what to mask, so it holds the page back
    // rather than writing it as it came.
    EXPECT_FALSE(fs::exists(result->directory / "accounts.json"));
    const auto manifest = Json::parse(readAll(result->manifest).toStdString());
    // The read still has its entry in the manifest, with the reason in place of a file name, so
    // the gap can be seen from the export folder alone.
    EXPECT_EQ(manifest["reads"][0]["error"], "Its pages were not written: no account number was recognised in them to mask.");
    EXPECT_FALSE(manifest["reads"][0].contains("file"));
    EXPECT_TRUE(manifest["files"].empty());
}

TEST_F(RobinhoodHistoryExportTest, ASignOutDuringTheExportStopsItAndKeepsWhatWasRead) {
    robinhood.toolResults.insert(QStringLiteral("get_option_orders"), [this](const Json&) {
        // Queued, so the disconnect runs from the event loop and not inside the handler that is
        // still answering the export's request. It comes with the first account's option orders,
        // while the run still has the second account to read.
        QMetaObject::invokeMethod(service.get(), [this] { auto ended = service->disconnect(); }, Qt::QueuedConnection);
        return FakeRobinhood::structured(Json{{"results", Json::array()}});
    });
    const auto result = run(exporter.run(*service, {}));
    ASSERT_TRUE(result.has_value());
    // Losing the connection has its own status, apart from cancelled, which is kept for a cancel
    // by the user.
    EXPECT_EQ(result->status, RobinhoodExportResult::Status::stopped);
    EXPECT_EQ(result->stopReason,
              "The Robinhood connection ended (sign-out, disconnect or a new sign-in), so the export stopped.");
    // Equity orders are read before option orders, so their pages were complete when the
    // connection ended and must still reach their file.
    EXPECT_TRUE(fs::exists(result->directory / "equity_orders_6789.json"));
    expectNothingUnmaskedOnDisk(result->directory, {"5XY126789", "87656789"});
    expectNoWriteToolCalled();
}

TEST_F(RobinhoodHistoryExportTest, CancellingWritesWhatWasReadAndTheManifest) {
    Concurrency::CancellationSource before;
    // The token is cancelled before the run starts. The run still makes its folder and reports a
    // result instead of an error.
    before.cancel();
    const auto early = run(exporter.run(*service, {}, before.token()));
    ASSERT_TRUE(early.has_value());
    EXPECT_EQ(early->status, RobinhoodExportResult::Status::cancelled);
    EXPECT_EQ(early->stopReason, "You cancelled the export. The pages read before that are in the files; the page being "
                                 "read was dropped.");
    // The one entry is the manifest: no page was read, so there is no data file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(early->directory), fs::directory_iterator()), 1);
    EXPECT_TRUE(robinhood.calledTools().isEmpty());

    // Cancelled while the history's second page is asked for: the first page is kept, masked.
    Concurrency::CancellationSource during;
    // The cancel comes from inside the answer to the first option-orders call. That answer also
    // names a next page, so the run has a reason to go on and must stop because of the token.
    robinhood.toolResults.insert(QStringLiteral("get_option_orders"), [&](const Json&) {
        during.cancel();
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", "5XY126789"}}})},
                                              {"next_cursor", "more"}});
    });
    exporter.tools = {"get_option_orders"};
    // Index 4 is get_option_orders in the fixture's list. It now takes a cursor, so that a second
    // page could be asked for.
    robinhood.tools[4] = FakeRobinhood::tool(QStringLiteral("get_option_orders"),
                                             {QStringLiteral("account_number"), QStringLiteral("cursor")});
    // The session was signed in with the old tool list, so the connection is refreshed before the
    // export relies on the new one.
    run(service->refreshConnection());
    const auto cancelled = run(exporter.run(*service, {}, during.token()));
    ASSERT_TRUE(cancelled.has_value());
    EXPECT_EQ(cancelled->status, RobinhoodExportResult::Status::cancelled);
    // One call means that the page named by "more" was not asked for after the cancel, while the
    // page already answered is kept in the file below.
    EXPECT_EQ(robinhood.callArguments(QStringLiteral("get_option_orders")).size(), 1);
    const auto file = readAll(cancelled->directory / "option_orders_6789.json");
    EXPECT_TRUE(file.contains("\"page\":1"));
    EXPECT_FALSE(file.contains("\"page\":2"));
    expectNothingUnmaskedOnDisk(cancelled->directory, {"5XY126789", "87656789"});
}

TEST_F(RobinhoodHistoryExportTest, PausesOnTheClockBeforeEveryCallButTheFirst) {
    exporter.pause = 250ms;
    // With one tool and two accounts the run makes three calls, get_accounts and two reads, and so
    // has two pauses.
    exporter.tools = {"get_option_orders"};
    std::optional<tl::expected<RobinhoodExportResult, QString>> result;
    auto running = [](RobinhoodHistoryExporter* e, Corvak::RobinhoodAuthService* s, auto* out) -> QCoro::Task<> {
        out->emplace(co_await e->run(*s, {}));
    }(&exporter, service.get(), &result);
    // The clock hasn't moved yet, so the first call must go out without a pause.
    ASSERT_TRUE(Testing::waitUntil([&] { return robinhood.calledTools().size() == 1; }));
    // The run sleeps on the clock before the next call: move the clock once it does.
    const auto pauseEnd = clock.now() + 250ms;
    // The clock may move only once the sleep is registered. Moved earlier, the run would count its
    // 250 ms from the later time and the checks below would look for the wrong deadline.
    ASSERT_TRUE(Testing::waitUntil([&] { return clock.hasPendingDeadline(pauseEnd); }));
    EXPECT_EQ(robinhood.calledTools().size(), 1);
    // Checks both sides of the boundary: at 249 ms the second call is still held back, and the one
    // millisecond more releases it.
    clock.advance(249ms);
    EXPECT_TRUE(clock.hasPendingDeadline(pauseEnd)) << "the pause goes on until its end";
    EXPECT_EQ(robinhood.calledTools().size(), 1);
    clock.advance(1ms);
    ASSERT_TRUE(Testing::waitUntil([&] { return robinhood.calledTools().size() == 2; }));
    // The third call (the second account) waits its own pause.
    for (int step = 0; step < 100 && !result; ++step) {
        // Gives the run 30 ms of real time to finish or reach its next pause, then moves the clock
        // by one full pause. The step limit keeps a stuck run from looping without end.
        Testing::waitUntil([&] { return result.has_value(); }, 30ms);
        if (!result) clock.advance(250ms);
    }
    // The outer check is that the run ended at all, the inner one that it ended with a result and
    // not an error.
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->pageCount, 3);
}

TEST_F(RobinhoodHistoryExportTest, NeedsAConnectionAndAFreshFolderEachTime) {
    // A copy with the same settings and data folder, run against a second service that was not
    // signed in.
    RobinhoodHistoryExporter idle = exporter;
    auto signedOut = makeService();
    const auto refused = run(idle.run(*signedOut, {}));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), QStringLiteral("Connect Robinhood before exporting."));
    // The refusal comes before anything is created: not even the data folder is there.
    EXPECT_FALSE(fs::exists(exporter.dataFolder));

    const auto first = exporter.makeBundle(QStringLiteral("raw_robinhood_history"));
    // The clock stands still between the two calls, so both ask for the name ending in 160000. The
    // second gets _2 rather than sharing the first one's folder.
    const auto second = exporter.makeBundle(QStringLiteral("raw_robinhood_history"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->bundleID, "raw_robinhood_history_20240614_160000");
    EXPECT_EQ(second->bundleID, "raw_robinhood_history_20240614_160000_2");
    EXPECT_EQ(first->directory, exporter.dataFolder / "Corvak" / "TradeForensics" / "exports" / first->bundleID);
}

// The export's folders and files are made as the trade-forensics export makes
// them: owner-only whatever the umask, and never through a link planted in
// the folder tree.
TEST_F(RobinhoodHistoryExportTest, WritesOwnerOnlyAndNeverThroughALink) {
    // Under this umask a plain create would give 0755 folders and 0644 files, so owner-only modes
    // show that the export sets them itself. The umask belongs to the whole process, so it is put
    // back before the first assertion can leave the test.
    const auto before = ::umask(0022);
    const auto result = run(exporter.run(*service, {}));
    ::umask(before);
    ASSERT_TRUE(result.has_value()) << result.error().toStdString();
    // Masking with perms::all keeps the read, write and execute bits and leaves out set-ID and
    // sticky bits, which could otherwise upset the comparison.
    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    EXPECT_EQ(mode(result->directory), fs::perms::owner_all);
    EXPECT_EQ(mode(result->directory.parent_path()), fs::perms::owner_all);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(result->directory)) {
        ++files;
        EXPECT_EQ(mode(entry.path()), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
    }
    // The one extra entry is the manifest. A spool folder left behind would also be counted and
    // make this fail.
    EXPECT_EQ(files, result->fileCount + 1);

    // The exports folder replaced by a link to somewhere else: refused, nothing written there.
    Testing::TemporaryFolder elsewhere;
    const auto exports = exporter.dataFolder / "Corvak" / "TradeForensics" / "exports";
    // The first run made the real folder, so it has to go before a link can take its name.
    fs::remove_all(exports);
    fs::create_directory_symlink(elsewhere.path().toStdString(), exports);
    const auto refused = run(exporter.run(*service, {}));
    ASSERT_FALSE(refused.has_value());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("is a link or a file, not a folder"))) << refused.error().toStdString();
    // The error alone wouldn't show that nothing was written through the link, so the link's
    // target is checked as well.
    EXPECT_TRUE(fs::is_empty(elsewhere.path().toStdString()));
}

// An identifier is never in a data file unmasked, not even between two files
// of one run: one that only a later read shows to be an identifier is masked
// in the earlier read's file too, and no data file is on disk before then.
// Meanwhile the pages read so far are on disk as they came, in owner-only
// spool files in the bundle's owner-only ".pages" folder: memory holds no
// page, and a run that dies midway leaves what it had read.
TEST_F(RobinhoodHistoryExportTest, PagesAreSpooledPrivatelyAsTheyComeAndNoDataFileIsWrittenBeforeTheEnd) {
    // The note holds 4ZZ998877 in free text, where nothing marks it as an identifier. The later
    // option orders give the same value as an account_id, and that is what makes it one.
    robinhood.toolResults.insert(QStringLiteral("get_equity_orders"), [](const Json& arguments) {
        return FakeRobinhood::structured(Json{{"account_number", arguments.value("account_number", "")},
                                              {"results", Json::array({Json{{"id", "o-1"}, {"note", "moved from 4ZZ998877"}}})}});
    });
    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    std::vector<std::string> dataFilesMidRun;
    std::map<std::string, fs::perms> spooledMidRun;
    QByteArray spooledEquity;
    bool scanned = false;
    // This handler looks at the disk from within the run, when the accounts and both equity reads
    // are done and the first option read is waiting for its answer.
    robinhood.toolResults.insert(QStringLiteral("get_option_orders"), [&](const Json&) {
        // What is on disk when the first option orders are asked for.
        for (const auto& entry : fs::recursive_directory_iterator(exporter.dataFolder)) {
            // The handler is called once for each account. The flag limits the scan to the first
            // call, before any option orders have been spooled.
            if (!entry.is_regular_file() || scanned) continue;
            // Sorts the files by their parent folder: those directly in the spool folder are
            // expected, and a regular file found elsewhere counts as a data file written too
            // early.
            if (entry.path().parent_path().filename() == Corvak::RobinhoodPageSpool::folderName) {
                spooledMidRun[entry.path().filename().string()] = mode(entry.path());
                EXPECT_EQ(mode(entry.path().parent_path()), fs::perms::owner_all);
                // The bytes are copied now because the spool no longer exists when the run has
                // ended.
                if (entry.path().filename() == "equity_orders_6789.json.partial") spooledEquity = readAll(entry.path());
            } else {
                dataFilesMidRun.push_back(entry.path().filename().string());
            }
        }
        scanned = true;
        return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"id", "p-1"}, {"account_id", "4ZZ998877"}}})}});
    });
    const auto before = ::umask(0022);
    const auto result = run(exporter.run(*service, {}));
    ::umask(before);
    ASSERT_TRUE(result.has_value()) << result.error().toStdString();
    // The message is built only when the check fails, so front() isn't called on an empty vector.
    EXPECT_TRUE(dataFilesMidRun.empty()) << dataFilesMidRun.front();

    // What was read before the option orders is on disk, owner-only.
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    // Comparing the whole map checks names and modes together. It also shows that the pages of
    // both accounts stay spooled until the end, not just those of the read in progress.
    EXPECT_EQ(spooledMidRun, (std::map<std::string, fs::perms>{{"accounts.json.partial", ownerOnly},
                                                               {"equity_orders_6789.json.partial", ownerOnly},
                                                               {"equity_orders_6789-2.json.partial", ownerOnly}}));
    EXPECT_TRUE(spooledEquity.startsWith("[\n{\"page\":1,")) << spooledEquity.toStdString();
    // The spooled page still holds the identifier in plain form. Masks are applied when the data
    // files are written, once the later reads have shown what else to mask.
    EXPECT_TRUE(spooledEquity.contains("moved from 4ZZ998877"));

    // At the end the data files are masked in full and the spool is gone.
    EXPECT_FALSE(fs::exists(result->directory / Corvak::RobinhoodPageSpool::folderName));
    const auto equity = readAll(result->directory / "equity_orders_6789.json");
    // The mask keeps the last four characters: 4ZZ998877 becomes ***8877, and the words around it
    // stay as they were.
    EXPECT_TRUE(equity.contains("moved from ***8877")) << equity.toStdString();
    EXPECT_TRUE(equity.startsWith("[\n{\"page\":1,") && equity.endsWith("}\n]\n")) << equity.toStdString();
    expectNothingUnmaskedOnDisk(result->directory, {"5XY126789", "87656789", "4ZZ998877"});
}

// The spool on its own: entries go to disk one by one and come back masked
// exactly as a masked whole file would; a dropped file leaves nothing.
TEST(RobinhoodPageSpool, WritesEachFileMaskedAsAWholeAndLeavesNothingBehind) {
    Testing::TemporaryFolder folder;
    const fs::path path = folder.path().toStdString();
    // O_DIRECTORY makes the open fail for anything but a folder, so a valid descriptor here does
    // refer to one.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    const TradeForensicsKit::FolderHandle bundle(descriptor);
    const std::vector<RobinhoodKit::RobinhoodAccountMask> masks{RobinhoodKit::RobinhoodAccountMask::of("5XY126789")};
    struct Case {
        const char* file;
        std::vector<std::string> entries;
    };
    // One entry tests a file without separators, three test the joins between entries. The number
    // appears quoted, inside nested text, bare in a list and after a minus sign. Some entries
    // aren't valid JSON, so the spool has to treat them as plain text.
    const Case cases[] = {
        {"one.json", {R"({"page":1,"response":{"account":"5XY126789"}})"}},
        {"three.json",
         {R"({"page":1,"response":{"text":"{"a":5XY126789}"}})", R"({"page":2,"response":[5XY126789,"x"]})",
          R"({"page":3,"response":{"n":-5XY126789}})"}},
    };
    Corvak::RobinhoodPageSpool spool(bundle, path);
    for (const Case& c : cases) {
        // Both files are filled before either is written, so the spool must keep their entries and
        // counts apart by file name.
        for (const auto& entry : c.entries) ASSERT_TRUE(spool.append(c.file, entry).has_value());
        EXPECT_EQ(spool.entryCount(c.file), static_cast<int>(c.entries.size()));
    }
    ASSERT_TRUE(spool.append("dropped.json", R"({"page":1})").has_value());
    EXPECT_TRUE(fs::exists(path / ".pages" / "dropped.json.partial"));
    // Dropping removes the spooled entries at once, without waiting for finish().
    spool.drop("dropped.json");
    EXPECT_FALSE(fs::exists(path / ".pages" / "dropped.json.partial"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(spool.write(c.file, masks).has_value());
        // The expected text is built the other way round: the entries are joined into one file in
        // memory and that whole text is masked. Writing from the spool must give the same bytes,
        // brackets and separators included.
        EXPECT_EQ(readAll(path / c.file).toStdString(),
                  RobinhoodKit::RobinhoodExportMasking::maskText(RobinhoodKit::RobinhoodExportMasking::pageFileText(c.entries), masks));
        // A spooled file goes as soon as its data file is written, while the spool folder itself
        // stays until finish().
        EXPECT_FALSE(fs::exists(path / ".pages" / (std::string(c.file) + ".partial")));
    }
    spool.finish();
    EXPECT_FALSE(fs::exists(path / ".pages"));
    // The dropped file must not turn up as a data file after finish() either.
    EXPECT_FALSE(fs::exists(path / "dropped.json"));
}

} // namespace
