// Wiring of the Options Picker's views: the connection gate, the tabs' pages
// by the state holder's state, and the controls that write back to it.
#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/FeatureState/OpenInterestViewModel.h"
#include "Corvak/MeanReversion/MeanReversionControls.h"
#include "Corvak/MeanReversion/SymbolPicker.h"
#include "Corvak/OptionsPicker/ChainTabView.h"
#include "Corvak/OptionsPicker/ConfigTabView.h"
#include "Corvak/OptionsPicker/OpenInterestTabView.h"
#include "Corvak/OptionsPicker/OptionChainTreeModel.h"
#include "Corvak/OptionsPicker/OptionsPickerFormat.h"
#include "Corvak/OptionsPicker/OptionsPickerRootView.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/OptionsPicker/tests/UsEnglishLocale.h"
#include "testing/WaitUntil.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using Corvak::OptionsPickerRootView;
using Corvak::OptionsPickerViewModel;

class OptionsPickerViewTests : public OptionsPickerTest::UsEnglishLocale {};

QString currentPage(QWidget* tab) {
    auto* pages = tab->findChild<QStackedWidget*>();
    return pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
}

SchwabKit::SchwabOptionChainResponse chain() {
    SchwabKit::SchwabOptionChainResponse response;
    SchwabKit::SchwabOptionContract call;
    call.symbol = "SPY   240621C00505000";
    call.strikePrice = 505;
    call.bid = 1.0;
    response.callExpDateMap.emplace();
    (*response.callExpDateMap)["2024-06-21:7"]["505.0"] = {call};
    (*response.callExpDateMap)["2024-06-28:14"]["505.0"] = {call};
    response.putExpDateMap.emplace();
    return response;
}

TEST_F(OptionsPickerViewTests, WithoutAConnectionTheGateShows) {
    OptionsPickerRootView view(static_cast<Corvak::SchwabConnection*>(nullptr));
    auto* gate = view.findChild<Corvak::SchwabConnectionGate*>(QStringLiteral("optionsPickerGate"));
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->showing(), Corvak::SchwabConnectionGate::Showing::notConfigured);
    EXPECT_FALSE(view.findChild<QTabWidget*>(QStringLiteral("optionsPickerTabs")));
    EXPECT_FALSE(view.model());
}

TEST_F(OptionsPickerViewTests, TabsFollowTheStateHolder) {
    auto model = std::make_shared<OptionsPickerViewModel>();
    OptionsPickerRootView view(model);
    auto* tabs = view.findChild<QTabWidget*>(QStringLiteral("optionsPickerTabs"));
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 4);
    auto* scanner = view.findChild<QWidget*>(QStringLiteral("optionsPickerScanner"));
    auto* chainTab = view.findChild<Corvak::ChainTabView*>(QStringLiteral("optionsPickerChain"));
    ASSERT_TRUE(scanner && chainTab);
    EXPECT_EQ(currentPage(scanner), "empty");
    EXPECT_EQ(currentPage(chainTab), "empty");

    model->setOptionChainResponse(chain());
    EXPECT_EQ(currentPage(chainTab), "table");
    EXPECT_EQ(chainTab->tableModel()->rowCount(), 2);
    // The put side of this chain is empty.
    chainTab->findChild<QComboBox*>(QStringLiteral("chainSide"))->setCurrentIndex(1);
    EXPECT_EQ(currentPage(chainTab), "empty");
    EXPECT_EQ(chainTab->tableModel()->rowCount(), 0);
    chainTab->findChild<QComboBox*>(QStringLiteral("chainSide"))->setCurrentIndex(0);

    OptionsExpressionKit::OptionRecommendation pick;
    pick.best.symbol = "SPY   240621C00505000";
    pick.rationale = "Closest to the target delta";
    model->setRecommendation(pick);
    EXPECT_EQ(currentPage(scanner), "pick");
    // "Why This Pick" opens over the rationale.
    auto* why = scanner->findChild<QToolButton*>(QStringLiteral("scannerWhyThisPick"));
    auto* rationale = scanner->findChild<QLabel*>(QStringLiteral("scannerRationale"));
    ASSERT_TRUE(why && rationale);
    EXPECT_TRUE(rationale->isHidden());
    why->click();
    EXPECT_FALSE(rationale->isHidden());
    EXPECT_EQ(rationale->text(), "Closest to the target delta");
    // The pick's badge stands in its strike cell; the numbers and their
    // titles line up at the trailing edge.
    const auto* table = chainTab->tableModel();
    const auto groupIndex = table->index(0, 0);
    EXPECT_EQ(table->index(0, Corvak::OptionChainTreeModel::strike, groupIndex).data().toString(),
              QStringLiteral("$505  \u2605 Best"));
    EXPECT_EQ(table->bestPickIndex(), table->index(0, Corvak::OptionChainTreeModel::strike, groupIndex));
    EXPECT_EQ(table->headerData(Corvak::OptionChainTreeModel::bid, Qt::Horizontal, Qt::TextAlignmentRole)
                  .value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(table->headerData(Corvak::OptionChainTreeModel::strike, Qt::Horizontal, Qt::TextAlignmentRole)
                  .value<Qt::Alignment>(),
              Qt::AlignLeft | Qt::AlignVCenter);
    // Without a stream or a loaded chain nothing says when a quote stood:
    // the quote column and the pick's details say so.
    EXPECT_EQ(table->headerData(Corvak::OptionChainTreeModel::quoteTime, Qt::Horizontal).toString(), "Quote");
    EXPECT_EQ(table->index(0, Corvak::OptionChainTreeModel::quoteTime, groupIndex).data().toString(),
              QStringLiteral("—"));
    EXPECT_TRUE(scanner->findChild<QLabel*>(QStringLiteral("scannerDetails"))->text().contains("Quote not streaming"));

    // The diagnostics box shows only with a text, its text behind a
    // disclosure that starts collapsed.
    auto* diagnosticsBox = scanner->findChild<QWidget*>(QStringLiteral("scannerDiagnosticsBox"));
    auto* diagnosticsToggle = scanner->findChild<QToolButton*>(QStringLiteral("scannerDiagnosticsToggle"));
    auto* diagnostics = scanner->findChild<QLabel*>(QStringLiteral("scannerDiagnostics"));
    ASSERT_TRUE(diagnosticsBox && diagnosticsToggle && diagnostics);
    model->setDiagnostics({});
    EXPECT_TRUE(diagnosticsBox->isHidden());
    model->setDiagnostics(QStringLiteral("Chain: 2 contracts"));
    EXPECT_FALSE(diagnosticsBox->isHidden());
    EXPECT_TRUE(diagnostics->isHidden());
    diagnosticsToggle->click();
    EXPECT_FALSE(diagnostics->isHidden());
    EXPECT_EQ(diagnostics->text(), "Chain: 2 contracts");

    // Try Again analyses the selected symbol again.
    model->setRecommendation(std::nullopt);
    model->setOptionChainResponse(std::nullopt);
    model->analyze(QStringLiteral("QQQ"));
    ASSERT_TRUE(Testing::waitUntil([&] { return currentPage(scanner) != "analyzing"; }));
    const auto before = model->analysisTask;
    scanner->findChild<QPushButton*>(QStringLiteral("scannerTryAgain"))->click();
    EXPECT_FALSE(model->analysisTask == before);
    EXPECT_EQ(model->selectedSymbol(), "QQQ");
}

TEST_F(OptionsPickerViewTests, ConfigWritesThresholdsPresetsAndWeightsAndResetsAfterConfirming) {
    auto model = std::make_shared<OptionsPickerViewModel>();
    Corvak::ConfigTabView view(model.get(), nullptr);
    auto* spread = view.findChild<Corvak::SliderRow*>(QStringLiteral("configMaxSpread"));
    auto* flow = view.findChild<Corvak::SliderRow*>(QStringLiteral("configWeightFlow"));
    auto* highLiquidity = view.findChild<QRadioButton*>(QStringLiteral("configPreset-highLiquidity"));
    auto* defaultPreset = view.findChild<QRadioButton*>(QStringLiteral("configPreset-defaultMVP"));
    ASSERT_TRUE(spread && flow && highLiquidity && defaultPreset);
    EXPECT_EQ(spread->valueText(), "8%");
    EXPECT_TRUE(defaultPreset->isChecked());

    // Sliders write the holder's configuration on their step grid.
    spread->slider()->setValue(11);
    EXPECT_EQ(model->strategyConfig().maxSpreadPct, 0.12);
    EXPECT_EQ(spread->valueText(), "12%");
    view.findChild<QPushButton*>(QStringLiteral("configRiskAggressive"))->click();
    EXPECT_EQ(model->riskProfile(), SignalKit::RiskProfile::aggressive);
    EXPECT_EQ(view.findChild<PeloxComponents::ThemedText*>(QStringLiteral("configRiskFooter"))->text(),
              "Slightly OTM delta for higher potential return");
    view.findChild<Corvak::StepperRow*>(QStringLiteral("configMinVolume"))
        ->findChild<QToolButton*>(QStringLiteral("stepUp"))
        ->click();
    EXPECT_EQ(model->strategyConfig().minVolume, 60);

    // A preset replaces the five weights; a weight moved off it clears the
    // choice, and moved back exactly selects it again.
    highLiquidity->click();
    EXPECT_EQ(model->strategyConfig().weights, SignalKit::ScoringWeights::highLiquidity());
    EXPECT_TRUE(highLiquidity->isChecked());
    EXPECT_FALSE(defaultPreset->isChecked());
    const int onPreset = flow->slider()->value();
    flow->slider()->setValue(onPreset + 1);
    EXPECT_EQ(model->strategyConfig().weights.flow, 0.3);
    EXPECT_FALSE(highLiquidity->isChecked());
    flow->slider()->setValue(onPreset);
    EXPECT_TRUE(highLiquidity->isChecked());

    // The reset waits for its confirmation, then restores every default.
    view.findChild<QPushButton*>(QStringLiteral("configReset"))->click();
    EXPECT_EQ(model->strategyConfig().maxSpreadPct, 0.12);
    auto* confirmation = view.resetConfirmation();
    ASSERT_TRUE(confirmation);
    confirmation->findChild<QAbstractButton*>(QStringLiteral("configResetConfirm"))->click();
    EXPECT_EQ(model->strategyConfig(), SignalKit::StrategyConfig{});
    EXPECT_EQ(model->riskProfile(), SignalKit::RiskProfile::safe);
    EXPECT_EQ(spread->valueText(), "8%");
    EXPECT_TRUE(defaultPreset->isChecked());
}

TEST_F(OptionsPickerViewTests, TheToolbarsSymbolPickerAnalysesTheChosenSymbol) {
    auto model = std::make_shared<OptionsPickerViewModel>();
    OptionsPickerRootView view(model);
    auto* picker = view.findChild<Corvak::SymbolPicker*>(QStringLiteral("optionsPickerSymbol"));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->text(), "SPY");
    picker->click();
    ASSERT_TRUE(picker->sheet());
    picker->sheet()->searchField()->setText(QStringLiteral("qqq"));
    picker->sheet()->choose(0);
    EXPECT_EQ(model->selectedSymbol(), "QQQ");
    EXPECT_TRUE(model->analysisTask);
    EXPECT_EQ(picker->text(), "QQQ");
    // Without a connection the menu's disconnect confirms and does nothing.
    ASSERT_TRUE(view.findChild<QToolButton*>(QStringLiteral("optionsPickerMore")));
    view.confirmDisconnect();
    ASSERT_TRUE(view.disconnectConfirmation());
    view.disconnectConfirmation()->findChild<QAbstractButton*>(QStringLiteral("optionsPickerDisconnectConfirm"))->click();
    EXPECT_TRUE(Testing::waitUntil([&] { return !view.disconnectConfirmation(); }));
}

} // namespace

namespace {

// The window buttons write through the holder, which loads and reports back
// into the status line.
TEST(OpenInterestTabViewTests, AWindowButtonSelectsTheRangeAndLoads) {
    Corvak::OpenInterestViewModel holder(QStringLiteral("SPY"));
    Corvak::OpenInterestTabView tab(&holder);
    auto* fourWeeks = tab.findChild<QPushButton*>(QStringLiteral("openInterestRange4w"));
    ASSERT_TRUE(fourWeeks);
    EXPECT_TRUE(tab.findChild<QPushButton*>(QStringLiteral("openInterestRange2w"))->isChecked());
    fourWeeks->click();
    EXPECT_EQ(holder.range(), Corvak::OpenInterestRange::fourWeeks);
    EXPECT_TRUE(fourWeeks->isChecked());
    ASSERT_TRUE(Testing::waitUntil([&] { return holder.loadError().has_value(); }, std::chrono::milliseconds(2000)));
    EXPECT_EQ(tab.findChild<QLabel*>(QStringLiteral("openInterestStatus"))->text(),
              "Option chain service unavailable.");
}

} // namespace

// The chain's cells take a streamed price over the chain's, a bid that fell
// to 0 included; a field the stream has not sent keeps the chain's.
TEST(OptionChainTreeModel, StreamedPricesWinOverTheChainsZeroIncluded) {
    Corvak::OptionChainRow row;
    row.id = QStringLiteral("SPY   240621C00505000");
    row.symbol = row.id;
    row.strike = 505;
    row.strikeText = QStringLiteral("$505");
    row.bid = 10.20;
    row.ask = 10.35;
    row.mark = 10.28;
    Corvak::OptionChainExpirationGroup group;
    group.id = QStringLiteral("2024-06-21:2");
    group.title = QStringLiteral("Fri, Jun 21");
    group.rows = {row};
    Corvak::OptionChainTreeModel model;
    model.setDisplay(Corvak::OptionChainSideDisplay{{group}, {}});
    const auto cell = [&](int column) { return model.index(0, column, model.index(0, 0)).data().toString(); };
    const QString bidBefore = cell(Corvak::OptionChainTreeModel::bid);

    OptionsExpressionKit::StreamerSnapshot live;
    OptionsExpressionKit::LevelOneOptionTick tick;
    tick.symbol = row.id.toStdString();
    tick.bid = 0.0;
    live.options.emplace(tick.symbol, tick);
    model.setLiveQuotes(live);
    EXPECT_EQ(cell(Corvak::OptionChainTreeModel::bid), Corvak::priceText(0.0));
    EXPECT_NE(cell(Corvak::OptionChainTreeModel::bid), bidBefore);
    EXPECT_EQ(cell(Corvak::OptionChainTreeModel::ask), Corvak::priceText(10.35)) << "no streamed ask: the chain's stays";
}
