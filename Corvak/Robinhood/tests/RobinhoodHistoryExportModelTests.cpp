// The export section's state holder against the fake broker, and the texts
// the section shows for each phase.
#include "RobinhoodTestSupport.h"

#include "Corvak/Robinhood/RobinhoodHistoryExportModel.h"
#include "Corvak/Robinhood/RobinhoodHistoryExportTexts.h"
#include "testing/TemporaryFolder.h"


namespace {

using namespace RobinhoodTesting;
using Corvak::RobinhoodExportProgress;
using Corvak::RobinhoodExportResult;
using Corvak::RobinhoodHistoryExportModel;
namespace Texts = Corvak::RobinhoodHistoryExportTexts;

// The service starts signed out, so a test signs in itself when it needs a connection, and the
// same fixture serves the refusal without one.
class RobinhoodHistoryExportModelTest : public RobinhoodTest {
protected:
    void SetUp() override {
        service = makeService();
        // Starts from the default exporter and then replaces the clock, the pause and the tool
        // list, so the rest of the defaults stay under test.
        exporter = Corvak::defaultRobinhoodHistoryExporter(std::filesystem::path(temporary.path().toStdString()), QStringLiteral("1.0 (1)"));
        exporter.clock = &clock;
        exporter.pause = 0s;
        // The fake offers none of the history tools; the accounts read alone makes a complete export.
        exporter.tools = {};
    }

    // Null while the model is idle, running or failed, which makes it usable as a wait condition.
    // The pointer goes into the model's own phase and is good until that phase changes, so a value
    // needed across a new start has to be copied first.
    const RobinhoodExportResult* finished() const { return std::get_if<RobinhoodExportResult>(&model.phase()); }

    Testing::TemporaryFolder temporary;
    std::unique_ptr<Corvak::RobinhoodAuthService> service;
    Corvak::RobinhoodHistoryExporter exporter;
    // Declared last and so destroyed first, before the service and the exporter that its runs were
    // started with.
    RobinhoodHistoryExportModel model;
};

TEST_F(RobinhoodHistoryExportModelTest, RunsOneExportAtATimeAndKeepsItsResult) {
    EXPECT_EQ(model.phase(), RobinhoodHistoryExportModel::Phase(RobinhoodHistoryExportModel::Idle{}));
    signIn(*service, ada);
    // Slows the fake's replies so that the first export is still under way when the second start
    // comes.
    robinhood.replyDelay = 30ms;
    model.start(*service, exporter);
    // Checked without waiting in between: start() itself must move the phase to the first read,
    // with no account yet, 0 pages of this read and 0 in all.
    EXPECT_EQ(model.phase(), RobinhoodHistoryExportModel::Phase(RobinhoodExportProgress{"get_accounts", std::nullopt, 0, 0}));
    // The service counts the exports that use it. The count goes to 1 with the start and must be
    // back at 0 once the result is there.
    EXPECT_EQ(service->runningExports(), 1);
    // A second start while the first runs changes nothing.
    model.start(*service, exporter);
    ASSERT_TRUE(Testing::waitUntil([&] { return finished() != nullptr; }));
    EXPECT_EQ(finished()->status, RobinhoodExportResult::Status::complete);
    EXPECT_EQ(finished()->accountCount, 1);
    EXPECT_EQ(service->runningExports(), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temporary.path().toStdString()), std::filesystem::directory_iterator()), 1);

    // Starting again from the result runs a new export into a new folder.
    const auto first = finished()->directory;
    model.start(*service, exporter);
    // The old result must be replaced at once. Otherwise finished() would still be non-null and
    // the wait below would pass on the first export's result.
    EXPECT_TRUE(std::holds_alternative<RobinhoodExportProgress>(model.phase()));
    ASSERT_TRUE(Testing::waitUntil([&] { return finished() != nullptr; }));
    // The clock isn't moved in this test, so the two runs carry the same timestamp and the folder
    // names must differ in some other way.
    EXPECT_NE(finished()->directory, first);
}

TEST_F(RobinhoodHistoryExportModelTest, FailsWithoutAConnectionAndEndsCancelledWhenCancelled) {
    model.start(*service, exporter);
    // Waits for the run to end rather than for finished(), because a failure is its own phase and
    // leaves finished() null.
    ASSERT_TRUE(Testing::waitUntil([&] { return !model.isRunning(); }));
    EXPECT_EQ(model.phase(), RobinhoodHistoryExportModel::Phase(RobinhoodHistoryExportModel::Failed{"Connect Robinhood before exporting."}));

    signIn(*service, ada);
    // Answers the first get_accounts call with a 60 s rate limit. Nobody moves the clock, so the
    // run stays in that wait until it is cancelled.
    robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), FakeRobinhood::rateLimited("60"));
    model.start(*service, exporter);
    ASSERT_TRUE(Testing::waitUntil([&] { return robinhood.calledTools().size() == 1; }));
    const auto waitEnd = clock.now() + 60s;
    // The call being recorded doesn't yet mean that the run is waiting. Seeing the deadline at now
    // + 60 s makes sure the cancel reaches the wait and not the request before it.
    ASSERT_TRUE(Testing::waitUntil([&] { return clock.hasPendingDeadline(waitEnd); }));
    model.cancel();
    // The clock still hasn't moved, so the cancel alone must have ended the wait. A cancelled run
    // ends as a result with a manifest on disk, not as a failure.
    ASSERT_TRUE(Testing::waitUntil([&] { return finished() != nullptr; }));
    EXPECT_EQ(finished()->status, RobinhoodExportResult::Status::cancelled);
    EXPECT_TRUE(std::filesystem::exists(finished()->manifest));
}

TEST(RobinhoodHistoryExportTexts, DescribeProgressAndResults) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Without an account the label leaves out the "for" part.
    EXPECT_EQ(Texts::progressLabel({"get_accounts", std::nullopt, 0, 0}), QStringLiteral("Reading get_accounts"));
    EXPECT_EQ(Texts::progressLabel({"get_option_orders", "***1234", 3, 12}), QStringLiteral("Reading get_option_orders for ***1234"));
    // The two counts are the pages of the current read and of the whole run, in that order,
    // grouped by the locale that is passed in.
    EXPECT_EQ(Texts::progressValue({"get_option_orders", "***1234", 1200, 15000}, english),
              QStringLiteral("1,200 pages of this read, 15,000 in all"));

    using Status = RobinhoodExportResult::Status;
    using Tone = Texts::Tone;
    // Pairs the statuses with their text, icon and tone. An incomplete export is a warning and a
    // stopped one an error, while a cancel, being the user's own choice, stays neutral.
    const std::vector<std::pair<Status, Texts::StatusLine>> statuses{
        {Status::complete, {"Exported every page", "checkmark.circle", Tone::success}},
        {Status::incomplete, {"Exported, but some reads stopped early", "exclamationmark.triangle", Tone::warning}},
        {Status::cancelled, {"Export cancelled", "xmark.circle", Tone::secondary}},
        {Status::stopped, {"Export stopped", "exclamationmark.octagon", Tone::error}},
    };
    for (const auto& [status, line] : statuses) EXPECT_EQ(Texts::statusLine(status), line) << RobinhoodExportResult::statusText(status);

    RobinhoodExportResult result;
    result.directory = "/home/ada/exports/raw_robinhood_history_20240614_160000";
    result.accountCount = 2;
    result.pageCount = 1234;
    result.itemCount = 56789;
    // The count leaves out the manifest, which is why the row reads "7 and manifest.json".
    result.fileCount = 7;
    EXPECT_EQ(Texts::resultRows(result, english), (std::vector<std::pair<QString, QString>>{
                                                       {"Folder", "/home/ada/exports/raw_robinhood_history_20240614_160000"},
                                                       {"Accounts", "2"},
                                                       {"Pages", "1,234"},
                                                       {"Records", "56,789"},
                                                       {"Files", "7 and manifest.json"}}));

    // No problems give no title at all rather than a zero count, and one problem takes the
    // singular.
    const std::vector<std::pair<std::size_t, std::optional<QString>>> titles{
        {0, std::nullopt}, {1, QStringLiteral("1 read to check")}, {2, QStringLiteral("2 reads to check")}};
    for (const auto& [count, title] : titles) EXPECT_EQ(Texts::problemsTitle(count), title) << count;
}

} // namespace
