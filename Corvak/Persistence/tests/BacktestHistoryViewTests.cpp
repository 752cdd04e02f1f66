// The run history view, driven as a user would: listing, comparing, deleting.
#include "Fixtures.h"

#include "Corvak/Persistence/BacktestCompareTable.h"
#include "Corvak/Persistence/BacktestHistoryView.h"
#include "Corvak/Persistence/BacktestRunRow.h"
#include "Corvak/Persistence/MainStore.h"

#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace PersistenceTest;
using namespace Corvak;

class BacktestHistoryViewTests : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        fixture.writeMainStore(4);
        container = std::make_unique<ObjectStore::Container>(std::get<ObjectStore::Container>(openStore(fixture.storage())));
    }

    std::vector<std::string> listedLabels(const BacktestHistoryView& view) {
        std::vector<std::string> labels;
        for (const auto& run : view.runs()) {
            labels.push_back(run->versionLabel);
        }
        return labels;
    }

    ObjectStore::Uuid idOf(const char* label) {
        for (const auto& run : sampleRuns()) {
            if (run.versionLabel == label) {
                return run.id;
            }
        }
        return {};
    }

    static void click(QMessageBox* dialog, const QString& text) {
        ASSERT_NE(dialog, nullptr);
        for (QAbstractButton* button : dialog->buttons()) {
            if (button->text() == text || (text == QStringLiteral("Cancel") &&
                                           dialog->buttonRole(button) == QMessageBox::RejectRole)) {
                button->click();
                return;
            }
        }
        FAIL() << "no button " << text.toStdString();
    }

    StorageFixture fixture;
    std::unique_ptr<ObjectStore::Container> container;
};

TEST_F(BacktestHistoryViewTests, AnEmptyStoreShowsOnlyTheNoSavedRunsPanel) {
    StorageFixture empty;
    auto emptyContainer = std::get<ObjectStore::Container>(openStore(empty.storage()));
    BacktestHistoryView view(emptyContainer);
    EXPECT_TRUE(view.isShowingEmptyState());
    EXPECT_TRUE(view.runs().empty());
    EXPECT_TRUE(view.comparisonHint().isEmpty());
    EXPECT_EQ(view.deleteConfirmation(), nullptr);
}

TEST_F(BacktestHistoryViewTests, RunsAreListedNewestFirstAndTwoSelectedAreComparedNewerOnTheLeft) {
    BacktestHistoryView view(*container);
    view.show();
    EXPECT_FALSE(view.isShowingEmptyState());
    EXPECT_EQ(listedLabels(view), (std::vector<std::string>{"Tuned", "Base", "Wide stops"}));
    EXPECT_EQ(view.compareTable(), nullptr);
    EXPECT_TRUE(view.hintLabel()->isVisible());

    // Selected bottom row first, then the top one.
    view.list()->topLevelItem(2)->setSelected(true);
    view.list()->topLevelItem(0)->setSelected(true);
    ASSERT_NE(view.compareTable(), nullptr);
    EXPECT_TRUE(view.compareTable()->isVisible());
    EXPECT_FALSE(view.hintLabel()->isVisible());
    const auto& rows = view.compareTable()->rows();
    EXPECT_EQ(rows[0].valueA.toStdString(), "+5.2%") << "Tuned, the newer run, stands left";
    EXPECT_EQ(rows[0].valueB.toStdString(), "-2.0%");
    EXPECT_TRUE(view.compareTable()->valueLabel(0, 0)->property("isBetter").toBool());
    EXPECT_TRUE(view.compareTable()->valueLabel(2, 0)->property("isBetter").toBool()) << "8.3% drawdown beats 15.0%";
    EXPECT_FALSE(view.compareTable()->valueLabel(5, 0)->property("isBetter").toBool());
    EXPECT_FALSE(view.compareTable()->valueLabel(5, 1)->property("isBetter").toBool()) << "trades are never marked";
    EXPECT_EQ(view.compareTable()->metricLabel(0)->accessibleDescription().toStdString(),
              "Tuned +5.2%, Wide stops -2.0%. Tuned is better");

    view.list()->topLevelItem(1)->setSelected(true);
    EXPECT_EQ(view.compareTable(), nullptr) << "three selected compare nothing";
    EXPECT_TRUE(view.hintLabel()->isVisible());
}

TEST_F(BacktestHistoryViewTests, TheDeleteKeyAsksForTheSelectionAndDeleteRemovesItFromStoreAndSelection) {
    BacktestHistoryView view(*container);
    view.show();
    view.setSelection({idOf("Tuned"), idOf("Base"), idOf("Wide stops")});
    view.list()->setFocus();
    QTest::keyClick(view.list(), Qt::Key_Delete);
    QMessageBox* dialog = view.deleteConfirmation();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->text(), QStringLiteral("Delete 3 saved runs?"));
    EXPECT_EQ(dialog->informativeText(), QStringLiteral("Saved results, settings and notes can't be recovered."));
    EXPECT_EQ(view.pendingDeletion().size(), 3u);

    click(dialog, QStringLiteral("Cancel"));
    EXPECT_TRUE(view.pendingDeletion().empty());
    EXPECT_EQ(view.runs().size(), 3u);
    EXPECT_EQ(view.selection().size(), 3u) << "cancelling keeps the selection";

    QTest::keyClick(view.list(), Qt::Key_Delete);
    click(view.deleteConfirmation(), QStringLiteral("Delete"));
    EXPECT_TRUE(view.pendingDeletion().empty());
    EXPECT_TRUE(view.runs().empty());
    EXPECT_TRUE(view.selection().empty());
    EXPECT_TRUE(view.isShowingEmptyState());
    ObjectStore::Context other(*container);
    EXPECT_EQ(*other.count<BacktestRun>(), 0) << "the deletion is saved at once";
}

TEST_F(BacktestHistoryViewTests, ARowsDeleteButtonAsksForThatRunAloneAndKeepsTheOtherSelection) {
    BacktestHistoryView view(*container);
    view.show();
    view.setSelection({idOf("Tuned"), idOf("Base")});
    auto* row = qobject_cast<BacktestRunRow*>(view.list()->itemWidget(view.list()->topLevelItem(2), 0));
    ASSERT_NE(row, nullptr);
    row->deleteButton()->click();
    ASSERT_NE(view.deleteConfirmation(), nullptr);
    EXPECT_EQ(view.deleteConfirmation()->text(), QStringLiteral("Delete this saved run?"));
    click(view.deleteConfirmation(), QStringLiteral("Delete"));
    EXPECT_EQ(listedLabels(view), (std::vector<std::string>{"Tuned", "Base"}));
    EXPECT_EQ(view.selection(), (RunSelection{idOf("Tuned"), idOf("Base")}));
    ASSERT_NE(view.compareTable(), nullptr) << "the two remaining selected runs are compared";
}

TEST_F(BacktestHistoryViewTests, TheContextMenuTakesTheSelectionOrTheClickedRowAndNothingOverEmptySpace) {
    BacktestHistoryView view(*container);
    view.resize(500, 700);
    view.show();
    view.setSelection({idOf("Tuned"), idOf("Base"), idOf("Wide stops")});
    const auto centreOf = [&](int row) { return view.list()->visualItemRect(view.list()->topLevelItem(row)).center(); };

    std::unique_ptr<QMenu> onSelected(view.contextMenuAt(centreOf(1)));
    ASSERT_NE(onSelected, nullptr);
    EXPECT_EQ(onSelected->actions().at(0)->text(), QStringLiteral("Delete 3 Runs"));

    view.setSelection({idOf("Tuned"), idOf("Base")});
    std::unique_ptr<QMenu> outside(view.contextMenuAt(centreOf(2)));
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->actions().at(0)->text(), QStringLiteral("Delete Run"));
    outside->actions().at(0)->trigger();
    EXPECT_EQ(view.pendingDeletion(), (RunSelection{idOf("Wide stops")}));
    click(view.deleteConfirmation(), QStringLiteral("Cancel"));

    const QPoint belowTheRows(10, view.list()->viewport()->height() - 2);
    EXPECT_EQ(view.contextMenuAt(belowTheRows), nullptr);
}

TEST_F(BacktestHistoryViewTests, RunsSavedElsewhereAppearAtOnceInTheirPlace) {
    BacktestHistoryView view(*container);
    ObjectStore::Context writer(*container);
    writer.insert(BacktestRun{.runDate = sampleRuns()[0].runDate + std::chrono::hours(1), .versionLabel = "Newest"});
    ASSERT_TRUE(writer.save().has_value());
    EXPECT_EQ(listedLabels(view), (std::vector<std::string>{"Newest", "Tuned", "Base", "Wide stops"}));
}

TEST_F(BacktestHistoryViewTests, AnExpandedRunShowsItsFiguresAndItsNotesWhenItHasAny) {
    const BacktestRun withNotes = sampleRuns()[0];
    BacktestRunDetails details(withNotes);
    const auto texts = [](const QWidget& widget) {
        QStringList result;
        for (const QLabel* label : widget.findChildren<QLabel*>()) {
            result.append(label->text());
        }
        return result;
    };
    const QStringList shown = texts(details);
    for (const char* expected : {"Annualized return", "+21.0%", "Profit factor", "1.80", "Final equity", "$104,250",
                                 "Tighter entry zone"}) {
        EXPECT_TRUE(shown.contains(QLatin1String(expected))) << expected;
    }
    BacktestRun withoutNotes = withNotes;
    withoutNotes.notes.clear();
    EXPECT_EQ(texts(BacktestRunDetails(withoutNotes)).size(), 6) << "three labelled values, no notes";
}

} // namespace
