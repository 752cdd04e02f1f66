// Wiring of the Straddle/Strangle screen: which page shows for a state, and
// which holder operation a control calls.
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/StraddleStrangle/StraddleBacktestTab.h"
#include "Corvak/StraddleStrangle/StraddleConfigTab.h"
#include "Corvak/StraddleStrangle/StraddleFeatureView.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"
#include "Corvak/TickerLogos/TickerSymbolLabel.h"
#include "PeloxPatternKit/EmptyStateView.h"

#include "StraddleKit/StraddlePreset.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace Corvak {
namespace {

TEST(StraddleWidgetTests, WithoutSchwabTheScreenShowsNotConfiguredAndMakesNoHolder) {
    FeatureStateStore store;
    StraddleFeatureView view(nullptr, &store);
    EXPECT_EQ(view.model(), nullptr);
    EXPECT_EQ(store.straddle(), nullptr);
    auto* gate = view.findChild<SchwabConnectionGate*>(QStringLiteral("straddleGate"));
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->showing(), SchwabConnectionGate::Showing::notConfigured);
}

TEST(StraddleWidgetTests, RunButtonStartsABacktestThatReportsAMissingMarketDataService) {
    StraddleViewModel model(StraddleViewModel::Services{});
    model.setSelectedSymbol(QStringLiteral("AAPL"));
    StraddleBacktestTab tab(&model);
    auto* empty = tab.findChild<PeloxPatternKit::EmptyStateView*>(QStringLiteral("straddleBacktestEmpty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->message(), "Run a backtest on AAPL to see its return, risk and trades.");
    EXPECT_EQ(tab.findChild<TickerSymbolLabel*>(QStringLiteral("straddleBacktestSymbol"))->text(), "AAPL");
    // The header and the empty state follow the symbol.
    model.setSelectedSymbol(QStringLiteral("SPY"));
    EXPECT_EQ(tab.findChild<TickerSymbolLabel*>(QStringLiteral("straddleBacktestSymbol"))->text(), "SPY");
    EXPECT_EQ(tab.findChild<PeloxPatternKit::EmptyStateView*>(QStringLiteral("straddleBacktestEmpty"))->message(),
              "Run a backtest on SPY to see its return, risk and trades.");

    tab.findChild<QPushButton*>(QStringLiteral("straddleRunButton"))->click();
    EXPECT_TRUE(model.error().has_value());
    auto* failed = tab.findChild<PeloxPatternKit::EmptyStateView*>(QStringLiteral("straddleBacktestFailed"));
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->message(), *model.error());
    EXPECT_EQ(tab.findChild<PeloxPatternKit::EmptyStateView*>(QStringLiteral("straddleBacktestEmpty")), nullptr);
    EXPECT_NE(failed->findChild<QPushButton*>(QStringLiteral("straddleRetryButton")), nullptr);
    EXPECT_TRUE(tab.findChild<QWidget*>(QStringLiteral("straddleBacktestDone"))->isHidden());
    EXPECT_TRUE(tab.equityPoints().empty());
}

TEST(StraddleWidgetTests, APresetAppliesAtOnceOverPresetSettingsAndAsksOverCustomOnes) {
    StraddleViewModel model(StraddleViewModel::Services{});
    StraddleConfigTab tab(&model);
    int asked = 0;
    tab.choosePreset(1, [&] { return ++asked, false; });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(model.config(), StraddleKit::presetConfig(StraddleKit::StraddlePreset::conservative));

    auto custom = model.config();
    custom.contractsPerLeg = 7;
    model.setConfig(custom);
    auto* picker = tab.findChild<QComboBox*>(QStringLiteral("straddlePresetPicker"));
    EXPECT_EQ(picker->currentText(), QStringLiteral("Custom"));
    tab.choosePreset(2, [&] { return ++asked, false; });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(model.config().contractsPerLeg, 7);
    tab.choosePreset(2, [&] { return ++asked, true; });
    EXPECT_EQ(model.config(), StraddleKit::presetConfig(StraddleKit::StraddlePreset::aggressive));
    EXPECT_EQ(picker->currentText(), QStringLiteral("Aggressive"));
}

TEST(StraddleWidgetTests, ConfigGroupsAndPickersCarryTheirTitles) {
    StraddleViewModel model(StraddleViewModel::Services{});
    StraddleConfigTab tab(&model);
    QStringList titles;
    for (const auto* group : tab.findChildren<QGroupBox*>()) {
        titles << group->title();
    }
    EXPECT_EQ(titles, (QStringList{"", "Mode", "Invalidation Levels", "Trailing Exits", "Mean Reversion Flatten",
                                   "Debounce", "Premium Estimation", "Risk"}));
    const auto labelOf = [&](const char* picker) {
        auto* field = tab.findChild<QComboBox*>(QLatin1String(picker));
        auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
        return qobject_cast<QLabel*>(form->labelForField(field))->text();
    };
    EXPECT_EQ(labelOf("straddlePresetPicker"), "Preset");
    EXPECT_EQ(labelOf("straddleModePicker"), "Strategy");
    EXPECT_EQ(labelOf("straddleLevelsPicker"), "Levels");
    EXPECT_NE(tab.findChild<QLabel*>(QStringLiteral("straddleDebounceFooter")), nullptr);
}

} // namespace
} // namespace Corvak
