// Saved back-test runs of both sections against the fake broker's synthetic
// market and a real (in-memory) main store: what the save sheet proposes, what
// a saved record holds, the Price Action history following the store as runs
// are saved and deleted after a confirmation, and the Mean Reversion save; the
// slippage a Price Action back-test charges, and what its Backtest tab shows
// of a run with and without trades (which is not offered for saving). Also the
// default Price Action back-test of the synthetic week (the demonstration's
// data): the trades it opens and their figures.
#include "Corvak/FeatureState/MeanReversionFeatureViewModel.h"
#include "Corvak/MeanReversion/MeanReversionDashboardView.h"
#include "Corvak/MeanReversion/MeanReversionFeatureView.h"
#include "Corvak/MeanReversion/MeanReversionSettingsView.h"
#include "Corvak/Persistence/BacktestHistoryView.h"
#include "Corvak/Persistence/BacktestRun.h"
#include "Corvak/Persistence/CorvakSchema.h"
#include "Corvak/Persistence/PriceActionBacktestRun.h"
#include "Corvak/Account/AccountDashboardRootView.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/Persistence/NumberFormatting.h"
#include "Corvak/PriceAction/PriceActionBacktestView.h"
#include "Corvak/PriceAction/PriceActionExitTexts.h"
#include "Corvak/PriceAction/PriceActionConfigView.h"
#include "Corvak/PriceAction/PriceActionFeatureView.h"
#include "Corvak/PriceAction/PriceActionHistoryView.h"
#include "Corvak/PriceAction/SaveRunSheet.h"
#include "Corvak/PriceAction/PriceActionTexts.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "MeanReversionCore/testing/FakeTokenProvider.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"
#include "PeloxPatternKit/Templates/ScoreRingWidget.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Iso8601.h"
#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Context.h"
#include "signals/time/MarketCalendar.h"
#include "testing/FakeSchwab/FakeSchwab.h"
#include "testing/FakeSchwab/SyntheticMarket.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include "Corvak/Shell/SectionPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using Corvak::PriceActionViewModel;

// A Friday afternoon in New York; the synthetic market has the week's bars.
const Clock::Instant friday = *Coding::parseIso8601("2025-06-13T18:30:00Z", Coding::FractionalSeconds::forbidden);

class SavedRunsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        schwab.serveSyntheticMarket(std::make_shared<Testing::SyntheticMarket>(), clock);
        ObjectStore::Configuration configuration;
        configuration.name = "PriceActionSavedRuns";
        configuration.isStoredInMemoryOnly = true;
        auto opened = ObjectStore::Container::open(Corvak::SchemaV6::schema(), configuration);
        ASSERT_TRUE(opened.has_value());
        store = std::make_unique<ObjectStore::Container>(std::move(*opened));

        PriceActionViewModel::Services services;
        services.marketData = marketData();
        services.clock = &clock;
        model = std::make_unique<PriceActionViewModel>(std::move(services));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    std::shared_ptr<MeanReversionCore::SchwabMarketDataService> marketData() {
        return std::make_shared<MeanReversionCore::SchwabMarketDataService>(
            std::make_shared<MeanReversionCore::Testing::FakeTokenProvider>(), &network,
            MeanReversionCore::SchwabMarketDataService::Options{.baseAddress = schwab.apiOrigin().toStdString()});
    }

    void backtestAndWait() {
        model->runBacktest();
        ASSERT_TRUE(Testing::waitUntil([&] { return !model->isBacktesting(); }, std::chrono::seconds(20)));
        ASSERT_TRUE(model->backtestRun().has_value()) << model->errorMessage().value_or(QString()).toStdString();
    }

    std::vector<Corvak::PriceActionBacktestRun> storedRuns() {
        ObjectStore::Context context(*store);
        std::vector<Corvak::PriceActionBacktestRun> runs;
        const auto fetched = context.fetch<Corvak::PriceActionBacktestRun>();
        EXPECT_TRUE(fetched.has_value());
        for (const auto& run : fetched.value_or(std::vector<ObjectStore::Ref<Corvak::PriceActionBacktestRun>>())) {
            runs.push_back(*run);
        }
        return runs;
    }

    Clock::ManualClock clock{friday};
    Testing::FakeSchwab schwab;
    QNetworkAccessManager network;
    std::unique_ptr<ObjectStore::Container> store;
    std::unique_ptr<PriceActionViewModel> model;
};

TEST_F(SavedRunsTest, TheDefaultBacktestOfTheSyntheticWeekOpensTradesATraderCanFollow) {
    // The starting configuration: one-minute bars, 3 bps of slippage each
    // way, 5 % of a 100,000 account at risk, first targets at 0.8 R.
    model->setBacktestDays(5);
    Corvak::PriceActionBacktestView view(model.get());
    view.show();
    backtestAndWait();
    const auto& run = *model->backtestRun();
    const double slippage = run.config.execution.slippageModel.fraction();
    const double riskFraction = run.config.risk.maxRiskPctPerTrade.toDouble();
    ASSERT_FALSE(run.trades.empty()) << run.signalsWithoutRoom << " signals opened nothing";
    double equity = run.startingEquity;
    for (const auto& trade : run.trades) {
        SCOPED_TRACE(trade.entryIndex);
        const bool isLong = trade.side == SignalKit::TradeSide::long_;
        const double direction = isLong ? 1 : -1;
        const double risk = direction * (trade.entryPrice - trade.stopPrice);
        ASSERT_GT(risk, 0);
        EXPECT_GT(direction * (trade.targetPrice - trade.entryPrice), 0);
        // The first target is 0.8 of the traded stop's risk from the signal's
        // close; from the raw fill of the next bar it stays close to that.
        const double rawEntry = trade.entryPrice / (1 + direction * slippage);
        const double rewardToRisk = (trade.targetPrice - rawEntry) / (rawEntry - trade.stopPrice);
        EXPECT_GT(rewardToRisk, 0.6);
        EXPECT_LT(rewardToRisk, 1.0);
        // Never more than the account's cash buys, and one R is the risk the
        // size came from: the whole budget unless the cash capped it.
        EXPECT_LE(trade.quantity * trade.entryPrice, equity * (1 + 1e-12));
        EXPECT_NEAR(trade.pnl(), trade.rMultiple * trade.quantity * risk, 1e-6);
        if (!trade.sizeCappedByBuyingPower) {
            EXPECT_NEAR(trade.quantity * risk, equity * riskFraction, 1e-6);
        }
        equity += trade.pnl();
        EXPECT_GT(equity, 0);
    }
    EXPECT_NEAR(equity, run.endingEquity, 1e-6);

    // A 5 % risk on stops a dollar or so away would buy far more than the
    // account's cash: the screen says how often the cash set the size.
    const auto capped = std::count_if(run.trades.begin(), run.trades.end(),
                                      [](const BacktestKit::BacktestTrade& trade) { return trade.sizeCappedByBuyingPower; });
    EXPECT_GT(capped, 0);
    auto* line = view.findChild<QLabel*>("priceActionSizeCapped");
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return line->isVisible(); }));
    EXPECT_EQ(line->text(), QStringLiteral("Size capped by buying power on %1 of %2 trades").arg(capped).arg(run.trades.size()));
}

// Ten days of the synthetic market under the starting configuration: no
// trade is held across a session's close, the screen counts the exits by
// reason and names the settings that never acted, and a saved run keeps the
// counts, the open trades and the capped sizes, which its history row shows.
TEST_F(SavedRunsTest, TheTenDayDefaultBacktestClosesWithEachSessionAndAccountsForEveryExit) {
    model->setBacktestDays(10);
    Corvak::PriceActionBacktestView view(model.get());
    view.show();
    backtestAndWait();
    const auto& run = *model->backtestRun();
    ASSERT_FALSE(run.trades.empty());
    const SignalKit::MarketCalendar calendar;
    std::int64_t counted = 0;
    for (const auto& trade : run.trades) {
        SCOPED_TRACE(trade.entryIndex);
        EXPECT_EQ(calendar.day(trade.exitTime), calendar.day(trade.entryTime)) << "held across a session's close";
    }
    for (const auto& [reason, number] : run.metrics.exitsByReason) {
        counted += number;
    }
    EXPECT_EQ(counted, static_cast<std::int64_t>(run.trades.size()));
    EXPECT_EQ(run.metrics.totalTrades + run.metrics.openTrades, static_cast<std::int64_t>(run.trades.size()));

    auto* exits = view.findChild<QLabel*>("priceActionExitsByReason");
    ASSERT_NE(exits, nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return exits->isVisible(); }));
    EXPECT_EQ(exits->text(), Corvak::exitsByReasonText(run.metrics.exitsByReason));
    EXPECT_TRUE(exits->text().startsWith("Exits by reason: Target "));
    auto* idle = view.findChild<QLabel*>("priceActionIdleSettings");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->text(), Corvak::idleSettingsTexts(run).join(QLatin1Char('\n')));
    EXPECT_EQ(idle->isVisible(), !idle->text().isEmpty());

    model->prepareSave();
    ASSERT_TRUE(model->saveRun(*store));
    const auto runs = storedRuns();
    ASSERT_EQ(runs.size(), 1u);
    const auto& saved = runs.front();
    EXPECT_EQ(saved.openTrades, run.metrics.openTrades);
    EXPECT_EQ(saved.sizeCappedTrades,
              std::count_if(run.trades.begin(), run.trades.end(), [](const auto& t) { return t.sizeCappedByBuyingPower; }));
    EXPECT_EQ(Corvak::exitCountsFromRaw(saved.exitCountsRaw), std::optional(run.metrics.exitsByReason));

    Corvak::PriceActionHistoryView history(*store);
    history.show();
    ASSERT_TRUE(Testing::waitUntil([&] { return history.runs().size() == 1; }));
    const auto* line = history.list()->itemWidget(history.list()->item(0))->findChild<QLabel*>(
        QStringLiteral("priceActionHistoryExits"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), Corvak::savedRunExitsLine(saved));
    EXPECT_TRUE(line->text().contains(exits->text()));
    if (saved.sizeCappedTrades > 0) {
        EXPECT_TRUE(line->text().contains("Size capped by buying power on"));
    }
}

TEST_F(SavedRunsTest, TheSheetProposesACountedLabelOnlyForAResult) {
    model->prepareSave();
    EXPECT_FALSE(model->showSaveSheet());
    EXPECT_EQ(model->savedRunCount(), 0);
    EXPECT_FALSE(model->saveRun(*store));
    EXPECT_TRUE(storedRuns().empty());

    backtestAndWait();
    model->prepareSave();
    EXPECT_TRUE(model->showSaveSheet());
    EXPECT_EQ(model->pendingSaveLabel(), "Run #1 - SPY");
    model->setPendingSaveNotes(QStringLiteral("typed"));
    model->setShowSaveSheet(false);
    model->prepareSave();
    EXPECT_EQ(model->pendingSaveLabel(), "Run #2 - SPY");
    EXPECT_TRUE(model->pendingSaveNotes().isEmpty());
}

TEST_F(SavedRunsTest, ASavedRunKeepsItsOwnSymbolTimeframeAndConfiguration) {
    auto config = model->strategyConfig();
    config.execution.timeframe = SignalKit::Timeframe::m5;
    model->setStrategyConfig(config);
    model->setBacktestDays(3);
    backtestAndWait();
    const auto run = *model->backtestRun();
    const auto request = schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).last();
    EXPECT_EQ(request.queryValue(QStringLiteral("period")), "3");
    EXPECT_EQ(request.queryValue(QStringLiteral("frequency")), "5");

    // Everything the form holds now differs from what the run was made with.
    auto later = config;
    later.execution.timeframe = SignalKit::Timeframe::m15;
    later.risk.target1RR = 3.3;
    model->setStrategyConfig(later);
    model->setStrategySelection(Corvak::StrategySelection::both);
    model->setSelectedSymbol(QStringLiteral("QQQ"));
    model->prepareSave();
    // The label names the symbol the run was made on, not the one selected now.
    EXPECT_EQ(model->pendingSaveLabel(), "Run #1 - SPY");
    model->setPendingSaveLabel(QStringLiteral("  "));
    ASSERT_TRUE(model->saveRun(*store)) << model->saveError().value_or(QString()).toStdString();
    EXPECT_FALSE(model->showSaveSheet());

    const auto runs = storedRuns();
    ASSERT_EQ(runs.size(), 1u);
    const auto& saved = runs.front();
    EXPECT_EQ(saved.symbol, "SPY");
    EXPECT_EQ(saved.versionLabel, "  ");
    EXPECT_EQ(saved.timeframeRaw, "m5");
    EXPECT_EQ(saved.strategySelectionRaw, "breakoutAcceptance");
    EXPECT_EQ(saved.runDate, friday);
    EXPECT_EQ(saved.totalTrades, run.metrics.totalTrades);
    EXPECT_EQ(saved.winRate, run.metrics.winRate);
    EXPECT_EQ(saved.endingEquity, run.endingEquity);
    const auto decoded = Coding::decode<SignalKit::StrategyConfig>(saved.configData.string());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, config);
}

TEST_F(SavedRunsTest, AChoiceChangedWhileTheBarsLoadBelongsToTheNextRun) {
    model->setStrategySelection(Corvak::StrategySelection::meanReversion);
    const auto ranWith = model->strategyConfig();
    model->runBacktest();
    ASSERT_TRUE(model->isBacktesting());
    // The bar request is out; the form changes before its answer arrives.
    auto later = ranWith;
    later.execution.timeframe = SignalKit::Timeframe::m15;
    later.risk.target1RR = 4.4;
    model->setStrategyConfig(later);
    model->setStrategySelection(Corvak::StrategySelection::both);
    ASSERT_TRUE(Testing::waitUntil([&] { return !model->isBacktesting(); }, std::chrono::seconds(20)));
    ASSERT_TRUE(model->backtestRun().has_value()) << model->errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(model->backtestRun()->config, ranWith);
    EXPECT_EQ(model->backtestRun()->timeframe, ranWith.execution.timeframe);

    model->prepareSave();
    ASSERT_TRUE(model->saveRun(*store));
    const auto runs = storedRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs.front().strategySelectionRaw, "meanReversion");
    EXPECT_EQ(runs.front().timeframeRaw, Coding::toString(ranWith.execution.timeframe));
    const auto decoded = Coding::decode<SignalKit::StrategyConfig>(runs.front().configData.string());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, ranWith);

    // The next run takes the new choice.
    backtestAndWait();
    model->prepareSave();
    ASSERT_TRUE(model->saveRun(*store));
    std::vector<std::string> selections;
    for (const auto& run : storedRuns()) {
        selections.push_back(run.strategySelectionRaw);
    }
    std::ranges::sort(selections);
    EXPECT_EQ(selections, (std::vector<std::string>{"both", "meanReversion"}));
}

TEST_F(SavedRunsTest, TheHistoryFollowsTheStoreAndDeletesOnlyAfterConfirmation) {
    Corvak::PriceActionHistoryView history(*store);
    history.resize(900, 600);
    history.show();
    EXPECT_TRUE(history.isShowingEmptyState());

    backtestAndWait();
    for (const char* label : {"first", "second", "third"}) {
        model->prepareSave();
        model->setPendingSaveLabel(QString::fromLatin1(label));
        ASSERT_TRUE(model->saveRun(*store));
        clock.advance(std::chrono::minutes(1));
    }
    // Saved elsewhere, listed at once, newest first.
    ASSERT_TRUE(Testing::waitUntil([&] { return history.runs().size() == 3; }));
    EXPECT_FALSE(history.isShowingEmptyState());
    EXPECT_EQ(history.runs().front()->versionLabel, "third");
    const auto* metrics = history.list()->itemWidget(history.list()->item(0))->findChild<QLabel*>(
        QStringLiteral("priceActionHistoryMetrics"));
    EXPECT_EQ(metrics->text(), Corvak::savedRunMetricsLine(*history.runs().front()));

    // A row's own Delete asks for that run alone; Cancel keeps everything.
    const auto third = history.runs()[0]->id;
    const auto second = history.runs()[1]->id;
    const auto first = history.runs()[2]->id;
    history.setSelection({second, first});
    history.requestDeletion({third});
    ASSERT_NE(history.deleteConfirmation(), nullptr);
    EXPECT_EQ(history.deleteConfirmation()->text(), "Delete this saved run?");
    history.deleteConfirmation()->button(QMessageBox::Cancel)->click();
    EXPECT_TRUE(Testing::waitUntil([&] { return history.deleteConfirmation() == nullptr; }));
    EXPECT_TRUE(history.pendingDeletion().empty());
    EXPECT_EQ(storedRuns().size(), 3u);

    // The selection through the Delete key: plural title, and only those go.
    history.list()->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(history.list(), &press);
    ASSERT_NE(history.deleteConfirmation(), nullptr);
    EXPECT_EQ(history.deleteConfirmation()->text(), "Delete 2 saved runs?");
    for (auto* button : history.deleteConfirmation()->buttons()) {
        if (button->text() == "Delete") {
            button->click();
        }
    }
    ASSERT_TRUE(Testing::waitUntil([&] { return history.runs().size() == 1; }));
    EXPECT_EQ(history.runs().front()->id, third);
    EXPECT_TRUE(history.selection().empty());
    const auto left = storedRuns();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().versionLabel, "third");
}

TEST_F(SavedRunsTest, ACancelledBacktestKeepsTheEarlierRun) {
    backtestAndWait();
    const auto earlier = model->backtestRun()->id;
    model->setBacktestDays(7);
    model->runBacktest();
    EXPECT_TRUE(model->isBacktesting());
    model->cancelBacktest();
    EXPECT_FALSE(model->isBacktesting());
    EXPECT_EQ(model->backtestProgress(), PriceActionViewModel::Progress::idle);
    // Nothing of the cancelled run arrives later: its request has ended and
    // the run has seen that, once the manager holds no reply.
    ASSERT_TRUE(Testing::waitUntil([&] { return network.findChildren<QNetworkReply*>().isEmpty(); }));
    EXPECT_EQ(model->backtestRun()->id, earlier);
}

TEST_F(SavedRunsTest, SaveResultsOpensTheSheetWhoseSaveWritesIntoTheWindowsStore) {
    QWidget window;
    Corvak::setMainStoreProvider(&window, [this] { return std::optional<ObjectStore::Container>(*store); });
    auto* view = new Corvak::PriceActionFeatureView(model.get(), nullptr, &window);
    window.resize(1240, 780);
    window.show();
    backtestAndWait();
    view->tabs()->setCurrentIndex(3);
    view->findChild<QPushButton*>(QStringLiteral("priceActionSaveResults"))->click();
    ASSERT_NE(view->saveSheet(), nullptr);
    auto* sheet = view->saveSheet();
    EXPECT_EQ(sheet->labelField()->text(), "Run #1 - SPY");
    sheet->labelField()->setText(QString());
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    sheet->labelField()->setText(QStringLiteral(" "));
    EXPECT_TRUE(sheet->saveButton()->isEnabled());
    sheet->notesField()->setPlainText(QStringLiteral("wider stops"));
    sheet->saveButton()->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return view->saveSheet() == nullptr; }));
    const auto runs = storedRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs.front().versionLabel, " ");
    EXPECT_EQ(runs.front().notes, "wider stops");

    view->tabs()->setCurrentIndex(Corvak::PriceActionFeatureView::historyTab);
    auto* history = view->findChild<Corvak::PriceActionHistoryView*>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->runs().size(), 1u);
}

TEST_F(SavedRunsTest, AMeanReversionRunIsSavedWithTheSettingsItRanWith) {
    MeanReversionCore::TimeContext context;
    context.clock = &clock;
    Corvak::MeanReversionFeatureViewModel holder(nullptr, &clock);
    holder.mriViewModel = new MeanReversionCore::MeanReversionViewModel(
        marketData(), nullptr, MeanReversionCore::MeanReversionIndex::Configuration{}, context, &holder);
    auto* analysis = holder.mriViewModel.data();
    holder.prepareSave();
    EXPECT_FALSE(holder.showSaveSheet());

    analysis->setSymbol(QStringLiteral("SPY"));
    analysis->runBacktest(2);
    ASSERT_TRUE(Testing::waitUntil([&] { return analysis->backtestResults().has_value(); }, std::chrono::seconds(20)))
        << analysis->errorText().toStdString();
    const auto ranWith = analysis->backtestResults()->mriConfiguration;
    auto changed = analysis->mriConfig();
    changed.meanPeriod += 7;
    analysis->setMriConfig(changed);

    holder.prepareSave();
    EXPECT_EQ(holder.pendingSaveLabel(), QStringLiteral("Run #1 — SPY"));
    holder.setShowSaveSheet(false);
    holder.prepareSave();
    EXPECT_EQ(holder.pendingSaveLabel(), QStringLiteral("Run #2 — SPY"));
    ASSERT_TRUE(holder.saveRun(*store)) << holder.saveError().value_or(QString()).toStdString();
    EXPECT_FALSE(holder.showSaveSheet());

    ObjectStore::Context read(*store);
    const auto runs = read.fetch<Corvak::BacktestRun>();
    ASSERT_EQ(runs->size(), 1u);
    const auto& saved = *(*runs)[0];
    const auto& metrics = analysis->backtestResults()->metrics;
    EXPECT_EQ(saved.symbol, "SPY");
    EXPECT_EQ(saved.winRate, metrics.winRate);
    EXPECT_EQ(saved.totalTrades, metrics.totalTrades);
    EXPECT_FALSE(saved.resultsData.has_value());
    const auto mri =
        Coding::decode<MeanReversionCore::MeanReversionIndex::Configuration>(saved.mriConfigData.string());
    ASSERT_TRUE(mri.has_value());
    EXPECT_EQ(*mri, ranWith);
}

TEST_F(SavedRunsTest, TheMeanReversionBacktestTabSavesAndItsHistoryListsTheRun) {
    QWidget window;
    Corvak::setMainStoreProvider(&window, [this] { return std::optional<ObjectStore::Container>(*store); });
    auto factory = [this](QObject* owner) {
        MeanReversionCore::TimeContext context;
        context.clock = &clock;
        return new MeanReversionCore::MeanReversionViewModel(
            marketData(), nullptr, MeanReversionCore::MeanReversionIndex::Configuration{}, context, owner);
    };
    auto* view = new Corvak::MeanReversionFeatureView(nullptr, factory, [] { return false; }, &window, &clock);
    window.resize(1240, 780);
    window.show();
    auto* save = view->findChild<QPushButton*>(QStringLiteral("meanReversionSaveResults"));
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isHidden());

    auto* analysis = view->holder()->mriViewModel.data();
    analysis->setSymbol(QStringLiteral("SPY"));
    analysis->runBacktest(2);
    ASSERT_TRUE(Testing::waitUntil([&] { return analysis->backtestResults().has_value(); }, std::chrono::seconds(20)));
    EXPECT_FALSE(save->isHidden());
    save->click();
    ASSERT_NE(view->saveSheet(), nullptr);
    EXPECT_EQ(view->saveSheet()->labelField()->text(), QStringLiteral("Run #1 — SPY"));
    view->saveSheet()->saveButton()->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return view->saveSheet() == nullptr; }));

    auto* tabs = view->dashboard()->tabs();
    tabs->setCurrentIndex(tabs->count() - 1);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "History");
    auto* history = view->findChild<Corvak::BacktestHistoryView*>();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->runs().size(), 1u);
    EXPECT_EQ(history->runs().front()->runDate, friday);
}

} // namespace

namespace {

// The Slippage choice on the Config tab is what the run charges, and the
// Backtest tab says so: the starting 3 bps shows selected, then None. A
// signal opened on the same bar in both runs fills at the same raw price, so
// its fills differ by the two slippages exactly.
TEST_F(SavedRunsTest, TheSlippageChosenIsTheSlippageTheRunCharges) {
    Corvak::PriceActionConfigView config(model.get());
    Corvak::PriceActionBacktestView backtest(model.get());
    config.show();
    backtest.show();
    auto* costs = backtest.findChild<QLabel*>("priceActionBacktestCosts");
    std::map<int, BacktestKit::BacktestRun> runs;
    for (const int bps : {3, 0}) {
        auto* choice = config.findChild<QRadioButton*>(QStringLiteral("slippage%1").arg(bps));
        ASSERT_NE(choice, nullptr) << bps;
        if (!choice->isChecked()) {
            choice->click();
        }
        EXPECT_TRUE(choice->isChecked()) << bps;
        EXPECT_EQ(model->strategyConfig().execution.slippageModel, Corvak::slippageModelFromBps(bps));
        backtestAndWait();
        runs[bps] = *model->backtestRun();
        ASSERT_FALSE(runs[bps].trades.empty()) << bps;
        EXPECT_EQ(costs->text(), bps == 0 ? QStringLiteral("Costs: no slippage, no commission.")
                                          : QStringLiteral("Costs: slippage of 3 bps on every entry and exit fill, no commission."));
    }
    int compared = 0;
    for (const auto& high : runs[3].trades) {
        for (const auto& low : runs[0].trades) {
            if (low.entryIndex != high.entryIndex || low.side != high.side) {
                continue;
            }
            const double sign = low.side == SignalKit::TradeSide::long_ ? 1 : -1;
            EXPECT_NEAR(high.entryPrice / low.entryPrice, 1 + sign * 0.0003, 1e-12);
            if (low.exitIndex == high.exitIndex) {
                EXPECT_NEAR(high.exitPrice / low.exitPrice, 1 - sign * 0.0003, 1e-12);
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 0) << "no signal opened on the same bar in both runs";
}

// The Backtest tab's trades show their shares, and money reads as money; a run
// without trades says why at the top, in the text's own colour, and is not
// offered for saving.
TEST_F(SavedRunsTest, TheBacktestTabShowsSharesMoneyAndWhyARunIsEmpty) {
    Corvak::PriceActionBacktestView view(model.get());
    view.resize(1240, 780);
    view.show();
    backtestAndWait();
    const auto run = *model->backtestRun();
    ASSERT_FALSE(run.trades.empty());
    auto* table = view.findChild<QTableWidget*>("priceActionTrades");
    int shares = -1;
    int pnl = -1;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString title = table->horizontalHeaderItem(column)->text();
        shares = title == "Shares" ? column : shares;
        pnl = title == "P&L" ? column : pnl;
    }
    ASSERT_GE(shares, 0);
    ASSERT_GE(pnl, 0);
    EXPECT_EQ(table->item(0, shares)->text(), Corvak::shareCountText(run.trades.front().quantity));
    auto* pnlLabel = qobject_cast<Corvak::MarketToneLabel*>(table->cellWidget(0, pnl));
    ASSERT_NE(pnlLabel, nullptr);
    EXPECT_EQ(pnlLabel->text(), Corvak::signedMoneyText(run.trades.front().pnl()));
    const auto ring =
        view.findChild<QWidget*>("priceActionBacktestSummary")->findChildren<PeloxPatternKit::ScoreRingWidget*>();
    ASSERT_EQ(ring.size(), 1);
    EXPECT_TRUE(ring.front()->accessibleName().contains(Corvak::formatDollars(run.metrics.maxDrawdown)))
        << ring.front()->accessibleName().toStdString();
    auto* save = view.findChild<QPushButton*>("priceActionSaveResults");
    EXPECT_TRUE(save->isEnabled());

    // A slippage no first target can pay leaves every confirmed signal
    // without room.
    auto config = model->strategyConfig();
    config.execution.slippageModel = SignalKit::SlippageModel::fixedBps(500);
    model->setStrategyConfig(config);
    backtestAndWait();
    const auto& empty = *model->backtestRun();
    ASSERT_TRUE(empty.trades.empty());
    const auto& counts = model->backtestSignalCounts();
    EXPECT_GT(counts.confirmed, 0);
    EXPECT_EQ(counts.confirmed, empty.signalsWithoutRoom + counts.heldByRegime + counts.onLastBar);
    auto* reason = view.findChild<QLabel*>("priceActionSkippedSignals");
    EXPECT_TRUE(reason->isVisible());
    EXPECT_EQ(reason->text(), Corvak::emptyRunReasonText(empty, counts, model->backtestDays(), model->strategySelection()));
    EXPECT_TRUE(reason->text().contains("Slippage 500 bps, under Execution")) << reason->text().toStdString();
    EXPECT_EQ(reason->foregroundRole(), QPalette::WindowText);
    // It stands above the summary.
    EXPECT_LT(reason->mapTo(&view, QPoint()).y(),
              view.findChild<QWidget*>("priceActionBacktestSummary")->mapTo(&view, QPoint()).y());
    EXPECT_FALSE(save->isEnabled());
    model->prepareSave();
    EXPECT_FALSE(model->showSaveSheet());
    EXPECT_EQ(model->savedRunCount(), 0);
    EXPECT_FALSE(model->saveRun(*store));
    EXPECT_TRUE(storedRuns().empty());
}

} // namespace
