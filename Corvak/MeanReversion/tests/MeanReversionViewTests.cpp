// The mean-reversion views over a real state holder whose market data comes
// from the fake broker's synthetic daily candles on loopback: what the tabs
// show after a load or a back-test, and how their controls reach the state
// holder. Widgets are found by object name.
#include "Corvak/MeanReversion/BacktestConfigCard.h"
#include "Corvak/MeanReversion/BacktestView.h"
#include "Corvak/MeanReversion/MRIConfigEditor.h"
#include "Corvak/MeanReversion/MeanReversionDashboardView.h"
#include "Corvak/MeanReversion/MeanReversionDisplay.h"
#include "Corvak/MeanReversion/MeanReversionFeatureView.h"
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/FeatureState/MeanReversionFeatureViewModel.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/MeanReversion/MeanReversionSettingsView.h"
#include "Corvak/MeanReversion/OptionsView.h"
#include "Corvak/MeanReversion/SymbolPicker.h"
#include "Corvak/MeanReversion/MeanReversionControls.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "MeanReversionCore/testing/FakeTokenProvider.h"
#include "MeanReversionCore/viewmodels/BacktestResultsViewModel.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "testing/FakeSchwab/FakeSchwab.h"
#include "testing/FakeSchwab/SyntheticMarket.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSlider>
#include "Corvak/Shell/SectionPages.h"

#include <gtest/gtest.h>

namespace {

using namespace Corvak;
using MeanReversionCore::MeanReversionViewModel;

// Noon in New York on a trading day, parsed once at program start. The parser is told to refuse
// fractional seconds, so the literal must stay without them.
const Clock::Instant midSession = *Coding::parseIso8601("2025-06-13T16:00:00Z", Coding::FractionalSeconds::forbidden);

// Looks through all descendants of root, but not root itself. A missing widget is reported by name
// and null is returned: GoogleTest's ASSERT macros need a function returning void, so the helper
// can only record the failure and go on.
template <typename T = QWidget>
T* find(const QWidget* root, const QString& name) {
    auto* widget = root->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// Matches the exact text and returns the first hit, so a caller passes a narrow root, such as one
// preset picker, where a title might occur twice in a view.
QAbstractButton* buttonTitled(const QWidget* root, const QString& text) {
    for (auto* button : root->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// The view models send real HTTP requests to the fake broker, so answers arrive through the event
// loop and tests wait for them with waitUntil. The view models point at clock and network; they
// are locals of the test body, or owned by a store that is, and so are destroyed before these
// members.
class MeanReversionViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The broker's candles and the view models take their time from the same clock, so both
        // agree on what today is. This has to be in place before the first request.
        schwab.serveSyntheticMarket(std::make_shared<Testing::SyntheticMarket>(), clock);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Each call builds its own market service with a fake token, aimed at the loopback address. No
    // streaming service is supplied, which the streaming test depends on. Without a parent the
    // returned pointer is the sole owner; a caller that passes one must release the pointer to it.
    std::unique_ptr<MeanReversionViewModel> makeViewModel(QObject* parent = nullptr) {
        auto market = std::make_shared<MeanReversionCore::SchwabMarketDataService>(
            std::make_shared<MeanReversionCore::Testing::FakeTokenProvider>(), &network,
            MeanReversionCore::SchwabMarketDataService::Options{.baseAddress = schwab.apiOrigin().toStdString()});
        MeanReversionCore::TimeContext context;
        context.clock = &clock;
        return std::make_unique<MeanReversionViewModel>(
            market, nullptr, MeanReversionCore::MeanReversionIndex::Configuration{}, context, parent);
    }

    // One entry for each price-history request the broker received, repeats included, so the size
    // counts the loads and an empty list proves that nothing was asked for.
    QStringList historySymbols() const {
        QStringList symbols;
        for (const auto& request : schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory"))) {
            symbols << request.queryValue(QStringLiteral("symbol"));
        }
        return symbols;
    }

    // No test here moves the clock, so results do not depend on the day the suite runs.
    Clock::ManualClock clock{midSession};
    Testing::FakeSchwab schwab;
    QNetworkAccessManager network;
};

TEST_F(MeanReversionViewTest, TheDashboardOpensOnLiveWithoutLoadingAndAPickedSymbolFillsTheLiveTab) {
    auto viewModel = makeViewModel();
    MeanReversionDashboardView dashboard(viewModel.get());
    dashboard.resize(1240, 780);
    // isVisible is true only when all ancestors are shown too, so without this the visibility
    // checks below would fail for every widget.
    dashboard.show();
    EXPECT_EQ(dashboard.tabs()->currentIndex(), 0);
    EXPECT_EQ(dashboard.tabs()->tabText(1), "Backtest");
    EXPECT_TRUE(historySymbols().isEmpty());
    // Before a load only the streaming controls show.
    EXPECT_FALSE(find(&dashboard, "currentSignalCard")->isVisible());
    EXPECT_FALSE(find(&dashboard, "bandsChart")->isVisible());
    EXPECT_TRUE(find(&dashboard, "streamingControls")->isVisible());

    // openSheet returns while the sheet is still open, which lets the test drive it from the same
    // function.
    dashboard.symbolPicker()->openSheet();
    auto* sheet = dashboard.symbolPicker()->sheet();
    ASSERT_NE(sheet, nullptr);
    // With no search text there is no free entry, so the row number is the place in the popular
    // list.
    sheet->choose(1); // "QQQ"
    // The symbol and the button's text change at once, before the load has answered.
    EXPECT_EQ(viewModel->symbol(), "QQQ");
    EXPECT_EQ(dashboard.symbolPicker()->text(), "QQQ");
    // Both conditions are needed: a holder that has not begun to load is not loading either.
    ASSERT_TRUE(Testing::waitUntil([&] { return viewModel->currentMRI().has_value() && !viewModel->isLoading(); }));
    EXPECT_EQ(historySymbols(), (QStringList{"QQQ"}));
    // The picker holds the sheet in a QPointer, which turns null when the dialog is destroyed.
    // That may take another turn of the event loop after closing, hence the wait.
    EXPECT_TRUE(Testing::waitUntil([&] { return dashboard.symbolPicker()->sheet() == nullptr; }));

    EXPECT_TRUE(find(&dashboard, "currentSignalCard")->isVisible());
    EXPECT_TRUE(find(&dashboard, "mriGauge")->isVisible());
    EXPECT_TRUE(find(&dashboard, "bandsChart")->isVisible());
    // The expected texts come from the display helpers, so this checks that the views show the
    // holder's state; the wording is covered by the display tests.
    const auto look = MeanReversionDisplay::signalLook(viewModel->currentSignal());
    EXPECT_EQ(find<SymbolLabel>(&dashboard, "signalLabel")->text(), look.text);
    EXPECT_EQ(find<SymbolLabel>(&dashboard, "zoneLabel")->text(),
              MeanReversionDisplay::zoneDisplayName(viewModel->currentMRI()->zone));
    const auto cards = find(&dashboard, "indicatorsPanel")->findChildren<QWidget*>("indicatorCard");
    // The number of cards depends on whether the reading has a TSI, so it is computed from the
    // same reading.
    EXPECT_EQ(cards.size(), MeanReversionDisplay::indicatorCards(*viewModel->currentMRI()).size());
    // Beside both, why the zone and the signal read as they do.
    const QString basis = find<QLabel>(&dashboard, "signalBasis")->text();
    EXPECT_TRUE(basis.contains(MeanReversionDisplay::signalBasisText(*viewModel->currentMRI(), QLocale())))
        << basis.toStdString();
    EXPECT_TRUE(basis.contains(
        MeanReversionDisplay::zoneBasisText(*viewModel->currentMRI(), viewModel->mriConfig(), QLocale())));
    // The zone's explanation opens with "Price ", so this fixes the order: the zone first, then
    // the signal.
    EXPECT_TRUE(basis.startsWith("Price ")) << basis.toStdString();

    // The Live tab's refresh reloads the same symbol.
    find<QPushButton>(&dashboard, "refreshButton")->click();
    // currentMRI is already set by the first load and cannot signal the second one, so the request
    // count does.
    ASSERT_TRUE(Testing::waitUntil([&] { return historySymbols().size() == 2 && !viewModel->isLoading(); }));
    EXPECT_EQ(historySymbols(), (QStringList{"QQQ", "QQQ"}));
}

TEST_F(MeanReversionViewTest, ANewerSymbolLoadReplacesAnOlderOneStillRunning) {
    // Holds back the first answer long enough for the second symbol to be chosen while the first
    // load is still running.
    schwab.latency = std::chrono::milliseconds(150);
    auto viewModel = makeViewModel();
    MeanReversionDashboardView dashboard(viewModel.get());
    dashboard.symbolPicker()->openSheet();
    dashboard.symbolPicker()->sheet()->choose(1); // QQQ
    dashboard.symbolPicker()->openSheet();
    dashboard.symbolPicker()->sheet()->choose(0); // SPY, at once
    ASSERT_TRUE(Testing::waitUntil([&] { return viewModel->currentMRI().has_value() && !viewModel->isLoading(); }));

    // A second holder that loads SPY alone gives the figures to expect. If the late QQQ answer
    // were kept or mixed in, the symbol, the history's length or the last close could differ.
    auto reference = makeViewModel();
    reference->loadData(QStringLiteral("SPY"), 5);
    ASSERT_TRUE(Testing::waitUntil([&] { return reference->currentMRI().has_value() && !reference->isLoading(); }));
    EXPECT_EQ(viewModel->symbol(), "SPY");
    EXPECT_EQ(viewModel->mriHistory().size(), reference->mriHistory().size());
    EXPECT_EQ(viewModel->currentMRI()->close, reference->currentMRI()->close);
}

TEST_F(MeanReversionViewTest, FreeEntrySymbolsAreNormalisedAndNonTickersNeverReachARequest) {
    auto viewModel = makeViewModel();
    QStringList chosen;
    SymbolPicker picker({[&] { return viewModel->symbol(); }, [&](const QString& s) { viewModel->setSymbol(s); }},
                        [&](const QString& s) { chosen << s + "@" + viewModel->symbol(); });
    picker.openSheet();
    auto* sheet = picker.sheet();
    sheet->searchField()->setText(QStringLiteral("../quotes"));
    EXPECT_FALSE(sheet->problem().isEmpty());
    // Row 0 is the refused free entry. Choosing it must leave both the binding and the action
    // untouched, and SPY is the symbol the view model started with.
    sheet->choose(0);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(viewModel->symbol(), "SPY");

    sheet->searchField()->setText(QStringLiteral(" brk.b "));
    EXPECT_TRUE(sheet->problem().isEmpty());
    // The row already shows the trimmed, upper-cased symbol, the same text that choosing it passes
    // on.
    EXPECT_EQ(sheet->list()->item(0)->text(), "Analyze \"BRK.B\"");
    sheet->choose(0);
    // The binding holds the symbol before the action hears of it.
    EXPECT_EQ(chosen, (QStringList{"BRK.B@BRK.B"}));
    EXPECT_TRUE(Testing::waitUntil([&] { return picker.sheet() == nullptr; }));

    // Cancel closes the sheet and changes nothing.
    picker.openSheet();
    // reject() is QDialog's way of cancelling, so this takes the dialog's own closing path.
    picker.sheet()->reject();
    EXPECT_TRUE(Testing::waitUntil([&] { return picker.sheet() == nullptr; }));
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(viewModel->symbol(), "BRK.B");
}

TEST_F(MeanReversionViewTest, ABacktestRunFillsThePanelsAndAFailedRunKeepsThem) {
    auto viewModel = makeViewModel();
    // Declared before the view that points to it, so it is destroyed after the view.
    MeanReversionCore::BacktestResultsViewModel results;
    BacktestView view(viewModel.get(), &results);
    view.resize(1000, 800);
    view.show();
    EXPECT_FALSE(find(&view, "resultPanels")->isVisible());
    auto* run = find<QPushButton>(&view, "runButton");
    run->click();
    // The click marks the run as started before it returns and disables the button, so a second
    // run cannot be started on top. It also means that a wait for isRunning to turn false cannot
    // succeed too early.
    EXPECT_TRUE(view.isRunning());
    EXPECT_FALSE(run->isEnabled());
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isRunning(); }, std::chrono::seconds(20)));
    ASSERT_TRUE(viewModel->backtestResults().has_value()) << viewModel->errorText().toStdString();
    EXPECT_EQ(historySymbols(), (QStringList{"SPY"}));
    EXPECT_TRUE(run->isEnabled());
    EXPECT_TRUE(find(&view, "resultPanels")->isVisible());
    // The results holder must show the very result the view model keeps, since the panels below
    // read from it.
    EXPECT_EQ(results.results(), viewModel->backtestResults());
    EXPECT_EQ(view.contents().stats.size(), 4u);
    EXPECT_EQ(view.contents().metrics.size(), 26u);
    // The costs between the trade figures and the equity stand under the cards.
    const auto costs = QString::fromStdString(results.costsLine());
    EXPECT_TRUE(costs.startsWith("Trade P&L before commission")) << costs.toStdString();
    EXPECT_EQ(find<PeloxComponents::ThemedText>(&view, "costsLine")->text(), costs);
    EXPECT_EQ(find<PeloxComponents::ThemedText>(&view, "zoneCount")->text(), "6 zones");
    EXPECT_EQ(view.findChildren<QWidget*>("statCard").size(), 4);
    // The lists were derived once for this result: reading them again gives the same entries.
    const auto firstStat = view.contents().stats.front().id;
    EXPECT_EQ(view.contents().stats.front().id, firstStat);

    // Set before the click so that the next price-history request, the one this run sends, is
    // answered with status 500.
    schwab.failNext(QStringLiteral("/marketdata/v1/pricehistory"), 500);
    run->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isRunning(); }, std::chrono::seconds(20)));
    EXPECT_FALSE(viewModel->errorText().isEmpty());
    EXPECT_TRUE(find(&view, "resultPanels")->isVisible());
    // The same id as before shows that the failed run neither cleared the lists nor built them
    // anew.
    EXPECT_EQ(view.contents().stats.front().id, firstStat);
}

TEST_F(MeanReversionViewTest, PresetsReplaceTheirWholeConfigurationAndCrossingZonesAreRefused) {
    auto viewModel = makeViewModel();
    MeanReversionCore::BacktestResultsViewModel results;
    BacktestView view(viewModel.get(), &results);
    buttonTitled(find(&view, "backtestPresetPicker"), "Conservative")->click();
    EXPECT_EQ(viewModel->backtestConfig(), MeanReversionCore::BacktestConfiguration::conservativePreset());
    // The two configurations are separate: a back-test preset must not touch the index settings.
    EXPECT_EQ(viewModel->mriConfig(), MeanReversionCore::MeanReversionIndex::Configuration::defaultPreset());
    buttonTitled(find(&view, "backtestPresetPicker"), "Default")->click();
    EXPECT_EQ(viewModel->backtestConfig(), MeanReversionCore::BacktestConfiguration::defaultPreset());

    // The years stepper stays between 1 and 25.
    auto* years = find(&view, "yearsStepper");
    // From 1 to 25 takes at most 24 steps, so 30 clicks reach the top from any start and press on
    // against the limit.
    for (int i = 0; i < 30; ++i) {
        find<QAbstractButton>(years, "stepUp")->click();
    }
    EXPECT_EQ(view.yearsToBacktest(), 25);

    auto* editor = find<MRIConfigEditor>(&view, "mriConfigEditor");
    buttonTitled(editor, "Sensitive")->click();
    EXPECT_EQ(viewModel->mriConfig(), MeanReversionCore::MeanReversionIndex::Configuration::sensitivePreset());
    auto* green = find<QSlider>(editor, "greenZoneSlider");
    // Changing the slider's value from code sends the same signal as a drag. Positions count
    // tenths from 0.5: 5 stands for 1.0 and 7 for 1.2.
    green->setValue(green->maximum()); // 3.0 over yellow's 2.0
    EXPECT_EQ(viewModel->mriConfig().greenZoneATR, 1.0);
    EXPECT_EQ(editor->zoneMessage(), "The green boundary must stay below the yellow one (2.0 ATR).");
    // A refused move must also put the slider back, or it would show a boundary the configuration
    // does not have.
    EXPECT_EQ(green->value(), 5); // back on 1.0
    green->setValue(7);           // 1.2 is in order
    // The value is worked out from a slider position, so it is compared with a small tolerance;
    // the refused 1.0 above was never rewritten and can be compared exactly.
    EXPECT_DOUBLE_EQ(viewModel->mriConfig().greenZoneATR, 1.2);
    EXPECT_TRUE(editor->zoneMessage().isEmpty());
}

TEST_F(MeanReversionViewTest, SettingsFollowTheStateHolderAndReopenAfterDone) {
    auto viewModel = makeViewModel();
    MeanReversionDashboardView dashboard(viewModel.get());
    dashboard.show();
    find<QPushButton>(&dashboard, "settingsButton")->click();
    auto* sheet = dashboard.settingsSheet();
    ASSERT_NE(sheet, nullptr);
    // A row's value is found under its label with the spaces removed: "Risk per Trade" becomes
    // RiskperTrade.
    EXPECT_EQ(find<PeloxComponents::ThemedText>(sheet, "MeanPeriod")->text(), "20");
    EXPECT_EQ(find<PeloxComponents::ThemedText>(sheet, "RiskperTrade")->text(), "2.0%");
    auto config = viewModel->backtestConfig();
    config.riskPerTrade = 0.1;
    viewModel->setBacktestConfig(config);
    // There is no wait in between: the open sheet must follow the holder's change within the call
    // that makes it.
    EXPECT_EQ(find<PeloxComponents::ThemedText>(sheet, "RiskperTrade")->text(), "10.0%");
    find<QPushButton>(sheet, "doneButton")->click();
    // From here on the sheet pointer must not be used, because the dialog it named is gone. The
    // next click has to create a new one.
    EXPECT_TRUE(Testing::waitUntil([&] { return dashboard.settingsSheet() == nullptr; }));
    find<QPushButton>(&dashboard, "settingsButton")->click();
    EXPECT_NE(dashboard.settingsSheet(), nullptr);
}

TEST_F(MeanReversionViewTest, WithoutAReadingOptionsStayUnloadedAndStreamingNeedsAService) {
    auto viewModel = makeViewModel();
    MeanReversionDashboardView dashboard(viewModel.get());
    dashboard.show();
    auto* options = find<OptionsView>(&dashboard, "optionsView");
    find<QPushButton>(options, "loadRecommendations")->click();
    // The holder answers at once without a reading; give a stray request the chance to show.
    Testing::waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_TRUE(options->recommendations().empty());
    // isHidden looks at the widget's own flag. isVisible would also be false merely because the
    // options tab is not the current one.
    EXPECT_FALSE(find<QPushButton>(options, "loadRecommendations")->isHidden());
    // The button stays and the tab says why nothing came.
    auto* note = find<QLabel>(options, "recommendationsNote");
    EXPECT_FALSE(note->isHidden());
    // The failure text is left empty because no chain was requested; the reason is the missing
    // reading.
    EXPECT_EQ(note->text(), MeanReversionDisplay::noRecommendationsText(MeanReversionCore::NoRecommendationReason::noReading,
                                                  viewModel->currentSignal(), viewModel->symbol(), {}, QLocale()));
    EXPECT_TRUE(schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).isEmpty());

    auto* stream = find<QPushButton>(&dashboard, "streamButton");
    // Without a streaming service the click fails at once, so the error is there without a wait
    // and the button keeps its "Stream" text.
    stream->click();
    EXPECT_EQ(viewModel->errorText(), "Streaming service not configured");
    EXPECT_EQ(stream->text(), "Stream");
    EXPECT_TRUE(find(&dashboard, "liveLabel")->isHidden());
}

} // namespace

TEST_F(MeanReversionViewTest, TheSectionKeepsItsHolderInTheStoreAndLoadsOnlyWhileConnected) {
    FeatureStateStore store;
    bool connected = false;
    int built = 0;
    // The holder is built with owner as its parent and then released to it; kept in the unique_ptr
    // it would be destroyed as the factory returns. The counter shows how often the section asks
    // for a new one.
    auto factory = [&](QObject* owner) {
        ++built;
        return makeViewModel(owner).release();
    };
    // Captures the flag by reference, so changing it later changes what an already built view
    // sees.
    auto isConnected = [&] { return connected; };

    // On the heap so that the test can destroy this view halfway while the store lives on.
    auto first = std::make_unique<MeanReversionFeatureView>(&store, factory, isConnected);
    first->show();
    ASSERT_NE(first->dashboard(), nullptr);
    ASSERT_NE(store.meanReversion(), nullptr);
    // A plain pointer that stays valid after the view is gone, because the holder's lifetime is
    // tied to the store.
    auto* analysis = store.meanReversion()->mriViewModel.data();
    EXPECT_EQ(first->dashboard()->viewModel(), analysis);
    EXPECT_TRUE(historySymbols().isEmpty());

    // The connection turning connected while shown loads the first symbol.
    connected = true;
    // Called by hand, standing for the moment the connection comes up; showing the view while
    // unconnected sent no request.
    first->loadIfConnected();
    ASSERT_TRUE(Testing::waitUntil([&] { return analysis->currentMRI().has_value() && !analysis->isLoading(); }));
    EXPECT_EQ(historySymbols(), (QStringList{"SPY"}));

    // Coming back to the section reuses the holder and loads its symbol again.
    first.reset();
    MeanReversionFeatureView second(&store, factory, isConnected);
    second.show();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(second.dashboard()->viewModel(), analysis);
    // Waits for the second request rather than for a reading, since the reused holder still has
    // the one from the first visit.
    ASSERT_TRUE(Testing::waitUntil([&] { return historySymbols().size() == 2 && !analysis->isLoading(); }));
    EXPECT_EQ(historySymbols(), (QStringList{"SPY", "SPY"}));
}

TEST_F(MeanReversionViewTest, WithoutBrokerServicesTheSectionSaysSchwabIsNotSetUpAndKeepsNoHolder) {
    FeatureStateStore store;
    // The connection reports true, so the missing holder alone must lead to the setup view. The
    // store keeps no entry at all rather than one with an empty holder.
    MeanReversionFeatureView view(&store, [](QObject*) { return nullptr; }, [] { return true; });
    view.show();
    EXPECT_EQ(view.dashboard(), nullptr);
    EXPECT_NE(view.findChild<SchwabNotConfiguredView*>(), nullptr);
    EXPECT_EQ(store.meanReversion(), nullptr);
}
