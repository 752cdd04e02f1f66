/*
 * Drives the trade forensics view with simulated clicks, its data and side effects replaced by a
 * harness that counts calls. Each test that builds a view declares the harness first, builds the
 * view from its options, shows it to start the load, then polls until the wanted page or widget
 * appears, since the work may finish later than the click. Widgets are found by object name, so
 * those names are part of what the tests fix. One test builds no view and checks the rule for the
 * export status as a plain table.
 */
#include "Corvak/TradeForensics/TradeForensicsWorkspaceView.h"

#include "Corvak/Shell/FeatureSectionPicker.h"

#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace Corvak {
namespace {

using Page = TradeForensicsWorkspaceView::Page;
using Dashboard = TradeForensicsViewModel::Dashboard;

// One bucket with the openingOnly status and non-zero counts. The tests lean on this shape:
// loading ends on the overview page, Positions lists exactly one row, and Needs Review stays
// empty.
Dashboard sampleDashboard() {
    Dashboard dashboard;
    dashboard.summary.totalProjectedRows = 4;
    dashboard.summary.optionTradeRows = 2;
    TradeForensicsKit::TradeForensicsPositionBucket bucket;
    bucket.id = "position:H:1:episode:1";
    bucket.symbol = "SPY   250117C00450000";
    bucket.accountLabel = "***1111";
    bucket.status = TradeForensicsKit::TradeForensicsPositionBucketStatus::openingOnly;
    dashboard.recentBuckets.push_back(bucket);
    return dashboard;
}

// The functions made by options() capture this, so the harness must outlive the view and stay
// where it is. Declaring it before the view gives that order, as locals are destroyed in reverse.
struct Harness {
    int loads = 0;
    int exports = 0;
    QStringList revealed;
    Dashboard answer = sampleDashboard();

    TradeForensicsWorkspaceView::Options options(std::optional<QString> failure = std::nullopt) {
        TradeForensicsWorkspaceView::Options options;
        TradeForensicsViewModel::Services services;
        // Runs when a load is prepared, so the counter tells how many loads were asked for. The
        // returned function owns a copy of answer taken at this moment; a test that wants other
        // data must set answer before that.
        services.prepareLoad = [this] {
            ++loads;
            return [dashboard = answer] { return dashboard; };
        };
        services.prepareExport = [this] {
            ++exports;
            // Answers at once and ignores the progress callback. Nothing is written to disk: the
            // directory is just text that must come back unchanged through reveal.
            return [](const TradeForensicsViewModel::ExportProgress&) -> TradeForensicsViewModel::ExportResult {
                TradeForensicsKit::TradeForensicsExportBundleResult result;
                result.directory = "/tmp/exports/raw_schwab_option_trades_20250314_153012";
                result.exportedRowCount = 2;
                result.accountFileCount = 1;
                return result;
            };
        };
        options.services = services;
        // Keeps its own copy of the failure, because the parameter is gone once options() returns.
        options.storeFailure = [failure] { return failure; };
        options.reveal = [this](const QString& folder) { revealed << folder; };
        return options;
    }
};

// ASSERT_NE and FAIL return only from this helper, and googletest allows them only in functions
// returning void. The calling test carries on after a failure here, so the tests wait for the
// chosen page next.
void pickWorkspace(const TradeForensicsWorkspaceView& view, const QString& title) {
    auto* picker = view.findChild<FeatureSectionPicker*>(QStringLiteral("forensicsWorkspacePicker"));
    ASSERT_NE(picker, nullptr);
    for (auto* button : picker->findChildren<QAbstractButton*>()) {
        if (button->text() == title) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    FAIL() << "no segment " << title.toStdString();
}

QWidget* shownPage(const TradeForensicsWorkspaceView& view, Page page) {
    return view.findChild<QWidget*>(TradeForensicsWorkspaceView::pageName(page));
}

TEST(TradeForensicsWorkspaceView, LoadsOnFirstShowAndShowsTheChosenWorkspace) {
    Harness harness;
    TradeForensicsWorkspaceView view(harness.options(QStringLiteral("The account history cache could not be opened.")));
    auto* exportButton = view.findChild<QPushButton*>(QStringLiteral("forensicsExportButton"));
    ASSERT_NE(exportButton, nullptr);
    // Before show() the view rests on the loading page with export disabled, while the store
    // banner is already there because options() was given a failure text.
    EXPECT_EQ(view.page(), Page::loading);
    EXPECT_FALSE(exportButton->isEnabled());
    EXPECT_NE(view.findChild<QWidget*>(QStringLiteral("forensicsStoreBanner")), nullptr);

    view.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return view.page() == Page::overview; }));
    EXPECT_EQ(harness.loads, 1);
    EXPECT_TRUE(exportButton->isEnabled());
    EXPECT_NE(shownPage(view, Page::overview), nullptr);

    pickWorkspace(view, QStringLiteral("Positions"));
    ASSERT_TRUE(Testing::waitUntil([&] { return view.page() == Page::positions; }));
    EXPECT_EQ(view.findChildren<QWidget*>(QStringLiteral("forensicsBucketRow")).size(), 1);
    // The sample bucket is openingOnly, which this workspace does not list, so the empty notice is
    // expected.
    pickWorkspace(view, QStringLiteral("Needs Review"));
    ASSERT_TRUE(Testing::waitUntil([&] { return view.page() == Page::review; }));
    EXPECT_NE(view.findChild<QWidget*>(QStringLiteral("forensicsBucketsEmpty")), nullptr);

    EXPECT_EQ(view.findChild<QPushButton*>(QStringLiteral("forensicsRefreshButton"))->toolTip(),
              QStringLiteral("Reload saved account history (Ctrl+R)"));
    QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("forensicsRefreshButton")), Qt::LeftButton);
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.viewModel()->isLoading(); }));
    EXPECT_EQ(harness.loads, 2);
}

TEST(TradeForensicsWorkspaceView, EmptyHistoryOffersRefresh) {
    Harness harness;
    harness.answer = Dashboard{};
    TradeForensicsWorkspaceView view(harness.options());
    EXPECT_EQ(view.findChild<QWidget*>(QStringLiteral("forensicsStoreBanner")), nullptr);
    view.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return view.page() == Page::empty; }));
    auto* refresh = view.findChild<QPushButton*>(QStringLiteral("forensicsEmptyRefresh"));
    ASSERT_NE(refresh, nullptr);
    QTest::mouseClick(refresh, Qt::LeftButton);
    // Being idle could also be true before the click took effect, so the count is tested too: 1
    // from show(), 2 after the refresh.
    ASSERT_TRUE(Testing::waitUntil([&] { return harness.loads == 2 && !view.viewModel()->isLoading(); }));
}

TEST(TradeForensicsWorkspaceView, ExportShowsItsResultAndRevealsTheFolder) {
    Harness harness;
    TradeForensicsWorkspaceView view(harness.options());
    view.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return view.page() == Page::overview; }));
    QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("forensicsExportButton")), Qt::LeftButton);
    ASSERT_TRUE(Testing::waitUntil(
        [&] { return view.findChild<QPushButton*>(QStringLiteral("forensicsShowInFinder")) != nullptr; }));
    EXPECT_EQ(harness.exports, 1);
    EXPECT_EQ(view.findChild<QPushButton*>(QStringLiteral("forensicsShowInFinder"))->text(),
              QStringLiteral("Show in File Manager"));
    QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("forensicsShowInFinder")), Qt::LeftButton);
    EXPECT_EQ(harness.revealed, QStringList{QStringLiteral("/tmp/exports/raw_schwab_option_trades_20250314_153012")});
}

TEST(TradeForensicsWorkspaceView, TheExportStatusShowsOnOverviewAndWhereTheExportStarted) {
    // Each row gives the page on view, the page the export began on, if any, and the expected
    // answer. Overview expects true in both its rows, even for an export begun on Positions.
    // Positions, Review and Empty expect true only when the two pages match, and Loading expects
    // false even then.
    const struct {
        Page page;
        std::optional<Page> startedOn;
        bool shown;
    } cases[] = {
        {Page::overview, std::nullopt, true},       {Page::overview, Page::positions, true},
        {Page::positions, std::nullopt, false},     {Page::positions, Page::positions, true},
        {Page::positions, Page::review, false},     {Page::review, Page::review, true},
        {Page::review, Page::overview, false},      {Page::empty, Page::empty, true},
        {Page::empty, std::nullopt, false},         {Page::loading, Page::loading, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TradeForensicsWorkspaceView::showsExportStatus(c.page, c.startedOn), c.shown)
            << TradeForensicsWorkspaceView::pageName(c.page).toStdString() << " started on "
            << (c.startedOn ? TradeForensicsWorkspaceView::pageName(*c.startedOn).toStdString() : "none");
    }
}

TEST(TradeForensicsWorkspaceView, AnExportStartedFromAListShowsItsResultOnThatList) {
    for (const auto& [title, page] : {std::pair{QStringLiteral("Positions"), Page::positions},
                                      std::pair{QStringLiteral("Needs Review"), Page::review}}) {
        // Built anew on each pass, so the export count is 1 both times and no status is left over
        // from the other list.
        Harness harness;
        TradeForensicsWorkspaceView view(harness.options());
        view.show();
        ASSERT_TRUE(Testing::waitUntil([&] { return view.page() == Page::overview; }));
        pickWorkspace(view, title);
        ASSERT_TRUE(Testing::waitUntil([&] { return shownPage(view, page) != nullptr; }));
        EXPECT_EQ(shownPage(view, page)->findChild<QWidget*>(QStringLiteral("forensicsExport")), nullptr);
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("forensicsExportButton")), Qt::LeftButton);
        // The page is looked up on each poll, since a pointer kept from before the click would be
        // stale if the view rebuilt its pages.
        ASSERT_TRUE(Testing::waitUntil([&] {
            return shownPage(view, page)->findChild<QWidget*>(QStringLiteral("forensicsExportResult")) != nullptr;
        })) << title.toStdString();
        auto* shown = shownPage(view, page);
        EXPECT_NE(shown->findChild<QPushButton*>(QStringLiteral("forensicsShowInFinder")), nullptr);
        // The list is still there under the status.
        EXPECT_TRUE(shown->findChild<QWidget*>(QStringLiteral("forensicsBucketList")) != nullptr ||
                    shown->findChild<QWidget*>(QStringLiteral("forensicsBucketsEmpty")) != nullptr);
        EXPECT_EQ(harness.exports, 1);
    }
}

} // namespace
} // namespace Corvak
