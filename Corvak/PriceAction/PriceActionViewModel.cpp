#include "Corvak/PriceAction/PriceActionViewModel.h"

#include "Corvak/Schwab/SchwabStreamingService.h"
#include "MeanReversionCore/services/MarketDataError.h"
#include "backtest/BacktestRunner.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/RunOnWorker.h"

#include <algorithm>

namespace Corvak {

namespace {

struct Replay {
    BacktestKit::BacktestRun run;
    BacktestSignalCounts counts;
};

} // namespace

PriceActionViewModel::PriceActionViewModel(QObject* parent) : PriceActionViewModel(Services(), parent) {
}

PriceActionViewModel::PriceActionViewModel(Services services, QObject* parent)
    : QObject(parent),
      m_services(std::move(services)),
      m_snapshotBuilder(LiveSimStudioKit::PriceActionSnapshotBuilder::shared()),
      m_strategyConfig(SignalKit::StrategyConfig::v10Quality()) {
}

PriceActionViewModel::~PriceActionViewModel() = default;

const Clock::TimeSource& PriceActionViewModel::clock() const {
    return m_services.clock ? *m_services.clock : Clock::SystemClock::shared();
}

void PriceActionViewModel::setSelectedSymbol(const QString& symbol) {
    if (symbol == m_selectedSymbol) {
        return;
    }
    // The running refresh and back-test load the old symbol's bars; their
    // results would be shown under the new one. The held chain belongs to the
    // old underlying, and its contracts must never be scored for the new one.
    cancelRefresh();
    cancelBacktest();
    cancelOptions();
    m_merger.setChain(std::nullopt);
    m_chainSymbol.clear();
    m_nearTerm.clear();
    assign(m_optionsRecommendation, std::optional<OptionsExpressionKit::OptionRecommendation>());
    m_pickQuoteTimes.clear();
    assign(m_selectedSymbol, symbol);
    // The old underlying's contracts are no longer shown: they stop streaming
    // for this screen.
    holdShown();
}

void PriceActionViewModel::setStrategySelection(StrategySelection selection) {
    assign(m_strategySelection, selection);
}

void PriceActionViewModel::setStrategyConfig(const SignalKit::StrategyConfig& config) {
    assign(m_strategyConfig, config);
}

void PriceActionViewModel::setBacktestDays(int days) {
    assign(m_backtestDays, std::clamp(days, minBacktestDays, maxBacktestDays));
}

void PriceActionViewModel::setShowSaveSheet(bool show) {
    assign(m_showSaveSheet, show);
}

void PriceActionViewModel::setPendingSaveLabel(const QString& label) {
    assign(m_pendingSaveLabel, label);
}

void PriceActionViewModel::setPendingSaveNotes(const QString& notes) {
    assign(m_pendingSaveNotes, notes);
}

std::vector<SignalKit::TradeSignal>
PriceActionViewModel::evaluateSignals(const std::vector<SignalKit::MarketStateSnapshot>& snapshots) const {
    return Corvak::evaluateSignals(snapshots, enginesFor(m_strategySelection), m_strategyConfig);
}

void PriceActionViewModel::cancelRefresh() {
    if (!m_isLoading) {
        return;
    }
    m_refreshGeneration.next();
    m_refresh.cancel();
    finishRefresh(std::nullopt);
}

void PriceActionViewModel::cancelBacktest() {
    if (!m_isBacktesting) {
        return;
    }
    m_backtestGeneration.next();
    m_backtest.cancel();
    finishBacktest(std::nullopt);
}

void PriceActionViewModel::refreshLiveData() {
    const auto generation = m_refreshGeneration.next();
    m_refresh.start([self = QPointer(this), generation](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const auto current = [&] {
            return !token.isCancelled() && self && self->m_refreshGeneration.isCurrent(generation);
        };
        self->assign(self->m_isLoading, true);
        self->assign(self->m_errorMessage, std::optional<QString>());
        self->assign(self->m_progress, Progress::loadingBars);
        if (!self->m_services.marketData) {
            self->finishRefresh(QStringLiteral("Schwab is not connected."));
            co_return;
        }
        if (const auto streaming = self->m_services.streaming) {
            co_await streaming->subscribeEquity(self->m_selectedSymbol);
            if (!current()) {
                co_return;
            }
        }
        const auto symbol = self->m_selectedSymbol.toStdString();
        auto answer = co_await self->m_services.marketData->getPriceHistory(
            symbol, minuteBarRequest(self->m_strategyConfig, liveDays), token);
        if (!current()) {
            co_return;
        }
        if (!answer) {
            self->finishRefresh(QString::fromStdString(MeanReversionCore::errorText(answer.error())));
            co_return;
        }
        self->assign(self->m_progress, Progress::buildingSnapshots);
        auto work = [builder = self->m_snapshotBuilder, symbol = self->m_selectedSymbol.toStdString(),
                     engines = enginesFor(self->m_strategySelection), config = self->m_strategyConfig,
                     candles = signalCandles(*answer)](Concurrency::CancellationToken) mutable {
            LiveResult result;
            result.lastSession = Corvak::lastSessionRange(candles);
            auto snapshots = builder.buildSnapshot(symbol, config.execution.timeframe, std::move(candles), config);
            result.tradeSignals = Corvak::evaluateSignals(snapshots, engines, config);
            if (!snapshots.empty()) {
                result.latestSnapshot = std::move(snapshots.back());
            }
            return result;
        };
        auto built = co_await Concurrency::runOnWorker(std::move(work), token);
        if (!built || !current()) {
            co_return;
        }
        self->applyLive(std::move(*built));
        self->finishRefresh(std::nullopt);
        // A held chain is rescored with the new signal; none is loaded here.
        if (self->m_latestSignal) {
            self->fetchOptions(false);
        }
    });
}

void PriceActionViewModel::runBacktest() {
    const auto generation = m_backtestGeneration.next();
    m_backtest.start([self = QPointer(this), generation](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const auto current = [&] {
            return !token.isCancelled() && self && self->m_backtestGeneration.isCurrent(generation);
        };
        self->assign(self->m_isBacktesting, true);
        self->assign(self->m_errorMessage, std::optional<QString>());
        self->assign(self->m_backtestProgress, Progress::loadingBars);
        self->assign(self->m_backtestBarCount, 0);
        if (!self->m_services.marketData) {
            self->finishBacktest(QStringLiteral("Schwab is not connected."));
            co_return;
        }
        // The run is made of what was chosen when it started: a selection or
        // configuration changed while the bars load belongs to the next run.
        const auto symbol = self->m_selectedSymbol.toStdString();
        const auto config = self->m_strategyConfig;
        const auto selection = self->m_strategySelection;
        const int days = self->m_backtestDays;
        auto answer = co_await self->m_services.marketData->getPriceHistory(symbol, minuteBarRequest(config, days), token);
        if (!current()) {
            co_return;
        }
        if (!answer) {
            self->finishBacktest(QString::fromStdString(MeanReversionCore::errorText(answer.error())));
            co_return;
        }
        auto candles = signalCandles(*answer);
        self->assign(self->m_backtestBarCount, static_cast<int>(candles.size()));
        self->assign(self->m_backtestProgress, Progress::buildingSnapshots);
        // Two worker steps, so the progress line can say which one runs and a
        // cancel between them skips the replay.
        auto build = [builder = self->m_snapshotBuilder, symbol, config,
                      candles = std::move(candles)](Concurrency::CancellationToken) mutable {
            BacktestKit::BacktestSeries series;
            series.symbol = symbol;
            series.timeframe = config.execution.timeframe;
            series.snapshots = builder.buildSnapshot(symbol, series.timeframe, candles, config);
            series.candles = SignalKit::CandleSeries(std::move(candles));
            return series;
        };
        auto series = co_await Concurrency::runOnWorker(std::move(build), token);
        if (!series || !current()) {
            co_return;
        }
        self->assign(self->m_backtestProgress, Progress::replaying);
        auto replay = [selection, config, series = std::move(*series)](Concurrency::CancellationToken) {
            Replay result{BacktestKit::BacktestRunner(enginesFor(selection)).run(series, config), {}};
            // A run without trades says why: its signals are counted again,
            // as the runner met them on every bar (it never held a position).
            if (result.run.trades.empty()) {
                result.counts = countBacktestSignals(series, enginesFor(selection), config);
            }
            return result;
        };
        auto replayed = co_await Concurrency::runOnWorker(std::move(replay), token);
        if (!replayed || !current()) {
            co_return;
        }
        self->m_backtestSelection = selection;
        self->m_backtestSignalCounts = replayed->counts;
        self->m_backtestRunDays = days;
        self->assign(self->m_backtestRun, std::optional<BacktestKit::BacktestRun>(std::move(replayed->run)));
        self->finishBacktest(std::nullopt);
    });
}

void PriceActionViewModel::finishBacktest(std::optional<QString> error) {
    if (error) {
        assign(m_errorMessage, std::move(error));
    }
    assign(m_backtestProgress, Progress::idle);
    assign(m_isBacktesting, false);
}

void PriceActionViewModel::applyEvaluation(std::optional<SignalKit::MarketStateSnapshot> snapshot,
                                           std::vector<SignalKit::TradeSignal> tradeSignals) {
    applyLive(LiveResult{std::move(snapshot), std::move(tradeSignals)});
}

void PriceActionViewModel::applyLive(LiveResult result) {
    auto latest = latestConfirmedSignal(result.tradeSignals);
    assign(m_latestSnapshot, std::move(result.latestSnapshot));
    assign(m_lastSessionRange, result.lastSession);
    assign(m_signals, std::move(result.tradeSignals));
    assign(m_latestSignal, std::move(latest));
}

void PriceActionViewModel::finishRefresh(std::optional<QString> error) {
    if (error) {
        assign(m_errorMessage, std::move(error));
    }
    assign(m_progress, Progress::idle);
    assign(m_isLoading, false);
}

} // namespace Corvak

#include "moc_PriceActionViewModel.cpp"
