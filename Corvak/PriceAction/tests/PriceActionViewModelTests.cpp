// The Price Action state holder against the fake broker: the bars come from
// its price history through the real market-data client. The request, the
// snapshot and signals of a refresh, a failed request, and the cancellation
// of an older refresh by a new symbol or a newer refresh.
#include "Corvak/PriceAction/PriceActionViewModel.h"

#include "LiveSimStudioKit/MarketCalendar.h"
#include "backtest/BacktestRunner.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "MeanReversionCore/testing/FakeTokenProvider.h"
#include "platform/Coding/Json.h"
#include "testing/FakeSchwab/FakeSchwab.h"
#include "testing/WaitUntil.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Corvak::PriceActionViewModel;
using Corvak::StrategySelection;
using Json = Coding::Json;
using SignalKit::Candle;

// Two sessions of one-minute bars with pre-market, a wave around `base`.
std::vector<Candle> twoSessions(double base) {
    // The bars are computed from fixed dates and the loop index alone, so a test can call this
    // again and get exactly the bars the fake broker sent.
    const LiveSimStudioKit::MarketCalendar calendar;
    std::vector<Candle> bars;
    for (const unsigned day : {5u, 6u}) {
        const auto open = calendar.dateAt(
            std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{day}}, 9, 0);
        // From 9:00 in New York, 420 minutes end with the 15:59 bar. The first 30 bars lie before
        // the 9:30 open and the other 390 fill the regular session.
        for (int i = 0; i < 420; ++i) {
            // For base 500 the first bar opens at 499.9, reaches 500.3 and 499.7 and closes at
            // 500.1. The sine swings by 3 either way while the drift adds 0.02 a bar, 8.38 by the
            // last one. Volumes run from 1000 to 1600 in whole steps of 50, so the integer cast in
            // the fake's answer loses nothing.
            const double mid = base + 3.0 * std::sin(i / 20.0) + 0.02 * i;
            bars.push_back(Candle{open + std::chrono::minutes(i), mid - 0.1, mid + 0.3, mid - 0.3, mid + 0.1,
                                  1000.0 + 50 * (i % 13)});
        }
    }
    return bars;
}

class PriceActionViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The options point the real client at the fake's address and are filled in before the
        // client is built from them. The timeout of 3 seconds is far above the latency a test
        // sets.
        MeanReversionCore::SchwabMarketDataService::Options options;
        options.baseAddress = schwab.apiOrigin().toStdString();
        options.timeout = std::chrono::seconds(3);
        PriceActionViewModel::Services services;
        services.marketData = std::make_shared<MeanReversionCore::SchwabMarketDataService>(
            std::make_shared<MeanReversionCore::Testing::FakeTokenProvider>(), &network, options);
        model = std::make_unique<PriceActionViewModel>(services);

        // The handler looks up the status and the symbol when a request comes in, so a test
        // switches between success and failure by assigning the member, without installing a new
        // handler.
        schwab.priceHistory = [this](const Testing::RecordedRequest& request) {
            if (status != 200) {
                return Testing::HttpResponse::json(R"({"errors":[]})", status);
            }
            const auto symbol = request.queryValue(QStringLiteral("symbol")).toStdString();
            Json candles = Json::array();
            // QQQ gets bars around 400 and other symbols bars around 500, so a closing price alone
            // tells which symbol's answer was taken.
            for (const auto& candle : twoSessions(symbol == "QQQ" ? 400 : 500)) {
                candles.push_back(Json{{"datetime", Clock::toEpochMilliseconds(candle.timestamp)},
                                       {"open", candle.open},
                                       {"high", candle.high},
                                       {"low", candle.low},
                                       {"close", candle.close},
                                       {"volume", static_cast<std::int64_t>(candle.volume)}});
            }
            return Testing::HttpResponse::json(
                QByteArray::fromStdString(Json{{"symbol", symbol}, {"empty", false}, {"candles", candles}}.dump()));
        };
    }

    // The wait works because a refresh sets the loading flag before it returns. A fatal assertion
    // in here leaves this helper but not the calling test, which goes on to its own checks.
    void refreshAndWait() {
        model->refreshLiveData();
        ASSERT_TRUE(Testing::waitUntil([&] {
            return !model->isLoading();
        })) << "the refresh did not end";
    }

    QList<Testing::RecordedRequest> requests() const {
        return schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory"));
    }

    // Members are destroyed in reverse order of declaration. The model goes before the network
    // manager and the fake server that its market-data client uses, so keep it declared after
    // them.
    Testing::FakeSchwab schwab;
    QNetworkAccessManager network;
    std::unique_ptr<PriceActionViewModel> model;
    int status = 200;
};

} // namespace

TEST_F(PriceActionViewModelTest, StartsEmptyOnTheDefaultSymbol) {
    // Later tests rely on these defaults: they expect SPY in the requests and the starting
    // configuration in the results without setting either.
    EXPECT_EQ(model->selectedSymbol(), QStringLiteral("SPY"));
    EXPECT_EQ(model->strategySelection(), StrategySelection::breakoutAcceptance);
    EXPECT_EQ(model->strategyConfig(), SignalKit::StrategyConfig::v10Quality());
    EXPECT_EQ(model->backtestDays(), 5);
    EXPECT_FALSE(model->isLoading());
    EXPECT_FALSE(model->latestSnapshot());
    EXPECT_TRUE(model->tradeSignals().empty());
    EXPECT_FALSE(model->errorMessage());
}

TEST_F(PriceActionViewModelTest, SettersNotifyOnlyOnChangeAndStartNoWork) {
    QSignalSpy changed(model.get(), &PriceActionViewModel::changed);
    // These three calls pass the values the model starts with, so no notification may come. The
    // two calls after the first count do change something and give one notification each, hence
    // exactly 2.
    model->setSelectedSymbol(QStringLiteral("SPY"));
    model->setStrategySelection(StrategySelection::breakoutAcceptance);
    model->setStrategyConfig(SignalKit::StrategyConfig::v10Quality());
    EXPECT_EQ(changed.count(), 0);
    model->setSelectedSymbol(QStringLiteral("QQQ"));
    model->setStrategySelection(StrategySelection::both);
    EXPECT_EQ(changed.count(), 2);
    // Setting the symbol or the selection must not fetch anything; loading begins with an explicit
    // refresh.
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(PriceActionViewModelTest, RefreshLoadsFiveDaysOfTheConfiguredBarsAndEvaluatesThem) {
    struct Case {
        SignalKit::Timeframe timeframe;
        const char* frequency;
    };
    // Both cases run on the same model, so the second also shows that a refresh replaces the state
    // left by the first. The newest request is the last in the list.
    for (const auto& c : {Case{SignalKit::Timeframe::m1, "1"}, Case{SignalKit::Timeframe::m15, "15"}}) {
        auto config = SignalKit::StrategyConfig::v10Quality();
        config.execution.timeframe = c.timeframe;
        model->setStrategyConfig(config);
        model->setStrategySelection(StrategySelection::both);
        refreshAndWait();
        const auto request = requests().back();
        EXPECT_EQ(request.queryValue(QStringLiteral("symbol")), QStringLiteral("SPY"));
        EXPECT_EQ(request.queryValue(QStringLiteral("periodType")), QStringLiteral("day"));
        EXPECT_EQ(request.queryValue(QStringLiteral("period")), QStringLiteral("5"));
        EXPECT_EQ(request.queryValue(QStringLiteral("frequencyType")), QStringLiteral("minute"));
        EXPECT_EQ(request.queryValue(QStringLiteral("frequency")), QString::fromUtf8(c.frequency));
        EXPECT_EQ(request.queryValue(QStringLiteral("needExtendedHoursData")), QStringLiteral("true"));

        // The same bars through the builder and the engines give the shown state.
        const auto bars = twoSessions(500);
        // The fake answers with the same one-minute bars whatever frequency is asked for. The
        // 15-minute case thus differs in the request and in the timeframe given to the builder,
        // not in the prices, and the expected snapshots have to be built the same way.
        const auto snapshots =
            LiveSimStudioKit::PriceActionSnapshotBuilder::shared().buildSnapshot("SPY", c.timeframe, bars, config);
        ASSERT_TRUE(model->latestSnapshot());
        EXPECT_EQ(*model->latestSnapshot(), snapshots.back());
        // The evaluation goes through the model's own method, with the selection and configuration
        // set above. What is checked here is that a refresh stores what that method gives for
        // these snapshots, not whether the engines are right.
        const auto expected = model->evaluateSignals(snapshots);
        ASSERT_EQ(model->tradeSignals().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(model->tradeSignals()[i].timestamp, expected[i].timestamp);
            EXPECT_EQ(model->tradeSignals()[i].strategyType, expected[i].strategyType);
        }
        const auto latest = Corvak::latestConfirmedSignal(model->tradeSignals());
        EXPECT_EQ(model->latestSignal(), latest);
        EXPECT_FALSE(model->errorMessage());
        EXPECT_EQ(model->progress(), PriceActionViewModel::Progress::idle);
    }
}

TEST_F(PriceActionViewModelTest, AFailedRequestKeepsTheEarlierStateAndShowsTheError) {
    refreshAndWait();
    const auto snapshot = model->latestSnapshot();
    const auto earlier = model->tradeSignals();
    ASSERT_TRUE(snapshot);
    // From here the fake answers 500. The earlier snapshot and signals must stay next to the error
    // text, and the next good refresh has to clear the error again.
    status = 500;
    refreshAndWait();
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Server error: 500"));
    EXPECT_EQ(model->latestSnapshot(), snapshot);
    EXPECT_EQ(model->tradeSignals(), earlier);
    status = 200;
    refreshAndWait();
    EXPECT_FALSE(model->errorMessage());
}

TEST_F(PriceActionViewModelTest, ANewSymbolOrANewerRefreshDropsTheOlderResult) {
    // The latency holds the answer back for 150 ms, so the symbol changes while the SPY request is
    // still under way.
    schwab.latency = std::chrono::milliseconds(150);
    model->refreshLiveData();
    EXPECT_TRUE(model->isLoading());
    model->setSelectedSymbol(QStringLiteral("QQQ"));
    EXPECT_FALSE(model->isLoading());
    // The SPY answer arrives, and is not shown under QQQ.
    Testing::waitUntil(
        [] {
            // A condition that is never true makes the wait last its full 400 ms, well beyond the
            // 150 ms latency, so a late SPY answer has time to arrive and do harm.
            return false;
        },
        std::chrono::milliseconds(400));
    EXPECT_FALSE(model->latestSnapshot());

    // Of two refreshes the newer one's result stands, and only once.
    QSignalSpy changed(model.get(), &PriceActionViewModel::changed);
    model->refreshLiveData();
    model->refreshLiveData();
    ASSERT_TRUE(Testing::waitUntil([&] {
        return !model->isLoading();
    }));
    ASSERT_TRUE(model->latestSnapshot());
    EXPECT_EQ(model->latestSnapshot()->symbol, "QQQ");
    // A close from the 400 series can only come from a QQQ answer. The small tolerance allows for
    // prices that have been written to JSON and read back.
    EXPECT_NEAR(model->latestSnapshot()->candleSeries.latest()->close, twoSessions(400).back().close, 1e-9);
    // Nothing changes after the refresh has ended: the older one was dropped.
    const int before = static_cast<int>(changed.count());
    Testing::waitUntil(
        [] {
            return false;
        },
        std::chrono::milliseconds(400));
    EXPECT_EQ(changed.count(), before);
}

TEST_F(PriceActionViewModelTest, ABacktestReplaysTheChosenDaysAndKeepsTheConfigurationItRanWith) {
    // The number of days goes into the request's period and nowhere else in this test: the fake
    // still sends its two sessions, so the expected run is built from those same bars.
    model->setBacktestDays(3);
    model->setStrategySelection(StrategySelection::both);
    model->runBacktest();
    // The flag must be up as soon as the call returns, or the wait below could pass before the
    // back-test had begun.
    EXPECT_TRUE(model->isBacktesting());
    ASSERT_TRUE(Testing::waitUntil([&] { return !model->isBacktesting(); }));
    EXPECT_EQ(requests().back().queryValue(QStringLiteral("period")), QStringLiteral("3"));
    ASSERT_TRUE(model->backtestRun());
    // A copy, so that it can be compared with the model's run after the configuration was edited
    // and a second back-test failed.
    const auto run = *model->backtestRun();

    // The same bars through the builder and a runner of both engines.
    const auto config = model->strategyConfig();
    const auto bars = twoSessions(500);
    BacktestKit::BacktestSeries series;
    series.symbol = "SPY";
    series.snapshots =
        LiveSimStudioKit::PriceActionSnapshotBuilder::shared().buildSnapshot("SPY", SignalKit::Timeframe::m1, bars, config);
    series.candles = SignalKit::CandleSeries(bars);
    // The runner gets the engines of the chosen selection in their usual order. It is the same
    // calculation on the same input, so metrics and equity are compared exactly, with no
    // tolerance.
    const auto expected = BacktestKit::BacktestRunner(Corvak::enginesFor(StrategySelection::both)).run(series, config);
    EXPECT_EQ(run.symbol, "SPY");
    EXPECT_EQ(run.trades.size(), expected.trades.size());
    EXPECT_EQ(run.metrics, expected.metrics);
    EXPECT_EQ(run.endingEquity, expected.endingEquity);

    // Editing the form afterwards leaves the run's own configuration alone,
    // and a failed back-test keeps the earlier run.
    auto edited = config;
    edited.risk.maxRiskPctPerTrade = Coding::Decimal::fromInt64(1);
    model->setStrategyConfig(edited);
    EXPECT_EQ(model->backtestRun()->config, config);
    status = 500;
    model->runBacktest();
    ASSERT_TRUE(Testing::waitUntil([&] { return !model->isBacktesting(); }));
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Server error: 500"));
    EXPECT_EQ(model->backtestRun(), run);
}
