// Wiring of the Straddle/Strangle screen: which page shows for a state, and
// which holder operation a control calls.
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/StraddleStrangle/StraddleBacktestTab.h"
#include "Corvak/StraddleStrangle/StraddleConfigTab.h"
#include "Corvak/StraddleStrangle/StraddleFeatureView.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"

#include "StraddleKit/StraddlePreset.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>

namespace Corvak {
namespace {

TEST(StraddleWidgetTests, WithoutSchwabTheScreenShowsNotConfiguredAndMakesNoHolder) {
    FeatureStateStore store;
    StraddleFeatureView view(nullptr, &store);
    EXPECT_EQ(view.model(), nullptr);
    EXPECT_EQ(store.straddle(), nullptr);
    EXPECT_NE(view.findChild<SchwabNotConfiguredView*>(), nullptr);
}

TEST(StraddleWidgetTests, RunButtonStartsABacktestThatReportsAMissingMarketDataService) {
    StraddleViewModel model(StraddleViewModel::Services{});
    StraddleBacktestTab tab(&model);
    auto* pages = tab.findChild<QStackedWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("straddleBacktestEmpty"));
    tab.findChild<QPushButton*>(QStringLiteral("straddleRunButton"))->click();
    EXPECT_TRUE(model.error().has_value());
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("straddleBacktestFailed"));
    EXPECT_FALSE(tab.findChild<QPushButton*>(QStringLiteral("straddleSaveButton"))->isEnabled());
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

} // namespace
} // namespace Corvak
