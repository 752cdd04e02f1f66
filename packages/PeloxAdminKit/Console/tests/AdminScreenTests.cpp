/*
 * Exercises the console's widgets against the seeded fake back end by clicking, typing and reading
 * back what they show. The views share the fixture's model: a test loads data through the model
 * and expects an existing view to follow. Clicks start asynchronous work, so the tests poll with
 * waitUntil, or finish a returned task, before they check the result. File pickers are passed in
 * as callbacks, which keeps dialogs out of the export tests.
 */
#include "PeloxAdminKit/Console/AdminPanelView.h"
#include "PeloxAdminKit/Console/ConfigurationSectionView.h"
#include "PeloxAdminKit/Console/DatabaseSectionView.h"
#include "PeloxAdminKit/Console/DetailViews.h"
#include "PeloxAdminKit/Console/ExportOptionsView.h"
#include "PeloxAdminKit/Console/SystemLogsView.h"

#include "AdminConsoleFixture.h"

#include "testing/TemporaryFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

using namespace AdminConsoleTesting;

// Holds the model that the views refer to. Views are locals of the test bodies, so they are gone
// before the model is.
class AdminScreenTest : public AdminConsoleTest {
protected:
    void SetUp() override {
        AdminConsoleTest::SetUp();
        signInWithProfile(true);
        seed();
        model = makeViewModel();
    }
    // Finds descendants by type and object name and keeps those that would show if the root were
    // shown. isVisibleTo() makes this work for views that are never put on screen, where
    // isVisible() would be false throughout.
    template <typename W>
    QList<W*> visible(QWidget& root, const QString& name) {
        QList<W*> found;
        for (auto* widget : root.findChildren<W*>(name)) {
            if (widget->isVisibleTo(&root)) {
                found << widget;
            }
        }
        return found;
    }
    std::unique_ptr<AdminPanelViewModel> model;
    Testing::TemporaryFolder folder;
};

TEST_F(AdminScreenTest, ConfigurationSwitchesWriteTheFlagAndShowAFailure) {
    ConfigurationSectionView view(*model);
    // The view already exists when the flags arrive, so the rows below prove that it updates from
    // the model.
    finish(model->loadFeatureFlags());
    EXPECT_EQ(visible<QPushButton>(view, "categoryChip").size(), 3);
    auto rows = visible<QWidget>(view, "featureFlagRow");
    ASSERT_EQ(rows.size(), 4);
    view.setSelectedCategory(QStringLiteral("Research"));
    ASSERT_EQ(visible<QWidget>(view, "featureFlagRow").size(), 1);
    auto* toggle = visible<QCheckBox>(view, "flagSwitch").front();
    EXPECT_FALSE(toggle->isChecked());
    toggle->click();
    // click() returns before the request is made, so the write is awaited first and its effect on
    // the switch second.
    ASSERT_TRUE(Testing::waitUntil([&] { return !requestsTo(QStringLiteral("feature_flags"), "PATCH").isEmpty(); }));
    ASSERT_TRUE(Testing::waitUntil([&] {
        // The switch is looked up again on each poll. The earlier pointer would dangle if the view
        // rebuilt its rows.
        const auto toggles = visible<QCheckBox>(view, "flagSwitch");
        return toggles.size() == 1 && toggles.front()->isChecked();
    }));
    // The failure is set up after the first write succeeded, so the flag is on at this point.
    fake.failTable(QStringLiteral("feature_flags"), 403, QStringLiteral("42501"), QStringLiteral("permission denied"));
    visible<QCheckBox>(view, "flagSwitch").front()->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !visible<QLabel>(view, "configurationError").isEmpty(); }));
    // The click turned the switch off, but the refused write must leave it showing the stored
    // value, which is still on.
    EXPECT_TRUE(visible<QCheckBox>(view, "flagSwitch").front()->isChecked());
    EXPECT_EQ(visible<QWidget>(view, "emptyStateCard").size(), 2);
}

TEST_F(AdminScreenTest, TheDatabaseSectionListsTheCountsAndTheQueryBuilderShowsRealRows) {
    DatabaseSectionView view(*model);
    finish(model->loadDatabaseStats());
    EXPECT_EQ(visible<QPushButton>(view, "tableRow").size(), 4);
    QueryBuilderView builder(*model, QStringLiteral("feature_flags"));
    builder.columnsEdit()->setText(QStringLiteral("key, is_enabled"));
    builder.filterColumnEdit()->setText(QStringLiteral("category"));
    builder.filterValueEdit()->setText(QStringLiteral("General"));
    finish(builder.execute());
    auto* results = builder.findChild<QTableWidget*>("queryResults");
    // Three of the four seeded flags are in General; the fourth is the Research one.
    ASSERT_EQ(results->rowCount(), 3);
    EXPECT_EQ(results->horizontalHeaderItem(0)->text(), QStringLiteral("key"));
    // This is not a plain column name, so the query fails. The three rows of the previous result
    // must go, and the status label must say why.
    builder.columnsEdit()->setText(QStringLiteral("key; drop"));
    finish(builder.execute());
    EXPECT_EQ(results->rowCount(), 0);
    EXPECT_FALSE(builder.findChild<QLabel*>("queryStatus")->text().isEmpty());
}

TEST_F(AdminScreenTest, TheApiTestButtonWaitsForAnEndpointAndShowsTheAnswer) {
    APITestingView view(*model);
    auto* test = view.findChild<QPushButton*>("testAPI");
    // With no endpoint text there is nothing to request, so the button starts disabled.
    EXPECT_FALSE(test->isEnabled());
    view.endpointEdit()->setText(QStringLiteral(" "));
    EXPECT_TRUE(test->isEnabled());
    view.endpointEdit()->setText(QStringLiteral("/rest/v1/feature_flags?select=key"));
    finish(view.runTest());
    EXPECT_TRUE(view.responseView()->toPlainText().startsWith(QStringLiteral("Status 200 in ")));
    EXPECT_TRUE(view.responseView()->toPlainText().contains(QStringLiteral("onboarding")));
}

TEST_F(AdminScreenTest, TheLogScreenFiltersByChipAndSearchAndExportsWhatItShows) {
    SystemLogsView view(*model, clock);
    finish(model->loadLogs());
    EXPECT_EQ(view.list()->topLevelItemCount(), 8);
    EXPECT_TRUE(visible<QPushButton>(view, "chipAll").front()->text().endsWith(QStringLiteral("8")));
    visible<QPushButton>(view, "chipERROR").front()->click();
    // Filters narrow together: 8 entries in all, 2 at ERROR, and 1 of those left once the search
    // text is added.
    EXPECT_EQ(view.list()->topLevelItemCount(), 2);
    view.setSearchText(QStringLiteral("STORAGE"));
    EXPECT_EQ(view.list()->topLevelItemCount(), 1);
    EXPECT_EQ(view.list()->topLevelItem(0)->childCount(), 2);
    // The details of an entry are child rows of its item, with the label in the third column.
    EXPECT_EQ(view.list()->topLevelItem(0)->child(0)->text(2), QStringLiteral("bucket:"));
    view.setSearchText(QStringLiteral("nothing matches"));
    EXPECT_EQ(view.list()->topLevelItemCount(), 0);
    // Both filters are cleared so that the export covers all 8 entries again.
    view.setSearchText({});
    view.setSelectedLevel(std::nullopt);
    const auto path = folder.filePath(QStringLiteral("logs.csv"));
    // The callback stands in for the save dialog and builds the name from the suffix it receives.
    // The file opened below is logs.csv, so this also checks the chosen format's suffix.
    auto* sheet = view.openExport([&](const QString& suffix, QWidget*) { return folder.filePath(QStringLiteral("logs.") + suffix); });
    sheet->formatChoice()->setCurrentIndex(1);
    EXPECT_EQ(sheet->findChild<QLabel*>("logsToExport")->text(), QStringLiteral("8"));
    sheet->metadataSwitch()->setChecked(false);
    // The estimate without metadata comes to 200 bytes an entry: 8 times 200 is 1600.
    EXPECT_EQ(sheet->findChild<QLabel*>("estimatedSize")->text(), byteCountText(1600));
    sheet->rangeChoice()->setCurrentIndex(0);
    ASSERT_TRUE(sheet->exportNow());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One header line and 8 entries give 9 line breaks.
    EXPECT_EQ(file.readAll().count('\n'), 9);
}

TEST_F(AdminScreenTest, TheExportSheetWritesTheFileOrStaysOpenWithTheFailure) {
    ExportOptionsView failing(*model, [&](ExportFormat, QWidget*) { return folder.filePath(QStringLiteral("no/such/file.json")); });
    EXPECT_FALSE(failing.exportNow());
    // The sheet is never shown, so isHidden() is asked: it tells whether the label itself was
    // hidden, whatever its parent's state.
    EXPECT_FALSE(failing.findChild<QLabel*>("exportError")->isHidden());
    // Zero is QDialog's Rejected value, so the sheet has not been accepted.
    EXPECT_EQ(failing.result(), 0);
    ExportOptionsView sheet(*model, [&](ExportFormat format, QWidget*) {
        return folder.filePath(ExportOptionsView::defaultFileName(format));
    });
    sheet.setSelectedFormat(ExportFormat::csv);
    ASSERT_TRUE(sheet.exportNow());
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("admin-export.csv"))));
}

TEST_F(AdminScreenTest, ThePanelSearchesItsSectionsAndOpensEachScreen) {
    AdminPanelView panel(*model, clock);
    panel.show();
    // Both conditions are needed: the model is also not loading before the load begins, and the
    // logs prove that data arrived.
    ASSERT_TRUE(Testing::waitUntil([&] { return !model->isLoading() && !model->systemLogs().empty(); }));
    EXPECT_EQ(visible<QWidget>(panel, "sectionCard").size(), 9);
    EXPECT_EQ(visible<QWidget>(panel, "statCard").size(), 6);
    panel.setSearchText(QStringLiteral("SYSTEM"));
    // The search may take effect after a delay, so the count is polled.
    EXPECT_TRUE(Testing::waitUntil([&] { return visible<QWidget>(panel, "sectionCard").size() == 2; }));
    // One entry for each of the 9 section cards. The search text is still set here, and opening a
    // section must work regardless of it.
    const std::pair<AdminSection, const char*> screens[] = {
        {AdminSection::overview, "systemOverviewDetail"}, {AdminSection::database, "databaseSection"},
        {AdminSection::configuration, "configurationSection"}, {AdminSection::aiModels, "aiModelsNotice"},
        {AdminSection::users, "panelUserList"}, {AdminSection::logs, "systemLogs"},
        {AdminSection::apiTesting, "apiTestingView"}, {AdminSection::analytics, "analyticsView"},
        {AdminSection::monitoring, "monitoringView"}};
    for (const auto& [section, name] : screens) {
        panel.openSection(section);
        ASSERT_NE(panel.currentScreen(), nullptr);
        EXPECT_EQ(panel.currentScreen()->objectName(), QString::fromLatin1(name));
        // The model's selection has to follow the panel, not just the visible screen.
        EXPECT_EQ(model->selectedSection(), section);
    }
    panel.showRoot();
    EXPECT_EQ(panel.currentScreen(), nullptr);
}
