/*
 * Holds one symbol's daily candles and derives from them the index history, the current reading
 * and its signal, announcing changes through Qt signals. A load fills the candle cache, and
 * recomputeFromCache turns it into the history plus the baseline averages that streamed quotes
 * then build on. Back-tests and walk-forward runs leave that cache alone: they fetch their own
 * history and compute on a worker. Each background task holds the view model by QPointer and
 * checks it and its cancellation token after a wait, before touching any state. Changing the
 * symbol drops what was loaded for the old one before anything new arrives.
 */
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"

#include "MeanReversionCore/backtest/BacktestEngine.h"
#include "MeanReversionCore/indicators/ATR.h"
#include "MeanReversionCore/indicators/Closes.h"
#include "MeanReversionCore/indicators/EMA.h"
#include "MeanReversionCore/marketdata/PriceHistoryParams.h"
#include "platform/Concurrency/RunOnWorker.h"

#include <QPointer>

#include <span>
#include <utility>

namespace MeanReversionCore {

namespace {

// The chain a signal asks for: calls to buy, puts to sell, both when neutral.
OptionChainParams chainParamsFor(MeanReversionIndex::Signal signal) {
    OptionChainParams params;
    if (MeanReversionIndex::isBuy(signal)) {
        params.contractType = OptionChainParams::ContractType::call;
    } else if (MeanReversionIndex::isSell(signal)) {
        params.contractType = OptionChainParams::ContractType::put;
    } else {
        params.contractType = OptionChainParams::ContractType::all;
    }
    params.strikeCount = 10;
    params.includeUnderlyingQuote = true;
    return params;
}

std::vector<std::string> oneSymbol(const std::string& symbol) {
    std::vector<std::string> symbols;
    symbols.push_back(symbol);
    return symbols;
}

// What a back-test or a walk-forward run computes from.
struct FreshHistory {
    // The worker computes from these owned copies, so later changes to the view model cannot reach
    // a run in progress.
    std::vector<Candle> candles;
    std::string symbol;
    MeanReversionIndex::Configuration mri;
    BacktestConfiguration config;
    TimeContext context;
};

QString textOf(const MarketDataError& error) {
    return QString::fromStdString(errorText(error));
}

} // namespace

// The streaming service may be null, which startStreaming reports as an error; the market data
// source is used without a check and must be set.
MeanReversionViewModel::MeanReversionViewModel(std::shared_ptr<MarketDataSource> marketData,
                                               std::shared_ptr<StreamingDataService> streaming,
                                               MeanReversionIndex::Configuration mriConfig, TimeContext context,
                                               QObject* parent)
    : QObject(parent), m_marketData(std::move(marketData)), m_streaming(std::move(streaming)), m_context(context),
      m_mriConfig(mriConfig) {}

MeanReversionViewModel::~MeanReversionViewModel() = default;

// Running activities share one bit mask, so ending one leaves the others marked. The signal goes
// out only when isLoading() changes its answer, not at each start or end.
void MeanReversionViewModel::setActivity(Activity activity, bool running) {
    const bool was = isLoading();
    m_loading = running ? (m_loading | activity) : (m_loading & ~static_cast<unsigned>(activity));
    if (was != isLoading()) {
        emit isLoadingChanged();
    }
}

// An empty optional clears the error. Setting the same text twice in a row is announced once.
void MeanReversionViewModel::setError(std::optional<QString> error) {
    if (m_error == error) {
        return;
    }
    m_error = std::move(error);
    emit errorChanged();
}

void MeanReversionViewModel::setIsStreaming(bool streaming) {
    if (m_isStreaming == streaming) {
        return;
    }
    m_isStreaming = streaming;
    emit isStreamingChanged();
}

void MeanReversionViewModel::setSymbol(const QString& symbol) {
    if (symbol == m_symbol) {
        return;
    }
    m_symbol = symbol;
    emit symbolChanged();
    // Nothing loaded for the previous symbol may land on this one.
    m_load.cancel();
    // A cancelled load returns before finishLoad, so it never clears its own loading mark; that
    // has to happen here.
    setActivity(loadActivity, false);
    clearSymbolState();
    // The stream task copied the old symbol when it started, so following the new one takes a new
    // stream.
    if (m_isStreaming && m_streaming) {
        beginStream();
    }
}

// Each signal is sent only if there was something to clear, so a symbol change on an empty model
// stays quiet here.
void MeanReversionViewModel::clearSymbolState() {
    m_cachedCandles.clear();
    // The baseline is derived from the candles and must go with them, or a quote could be measured
    // against another symbol's averages.
    m_baseline = {};
    if (!m_mriHistory.empty()) {
        m_mriHistory.clear();
        emit mriHistoryChanged();
    }
    if (m_currentMRI) {
        m_currentMRI.reset();
        emit currentMRIChanged();
    }
    if (m_currentSignal != Signal::neutral) {
        m_currentSignal = Signal::neutral;
        emit currentSignalChanged();
    }
    if (m_lastStreamUpdate) {
        m_lastStreamUpdate.reset();
        emit lastStreamUpdateChanged();
    }
}

void MeanReversionViewModel::setMriConfig(const MeanReversionIndex::Configuration& config) {
    if (config == m_mriConfig) {
        return;
    }
    m_mriConfig = config;
    emit mriConfigChanged();
    recomputeFromCache();
}

// Unlike setMriConfig, this recomputes even when the configuration is unchanged; only the change
// signal depends on a difference.
void MeanReversionViewModel::updateMRIConfig(const MeanReversionIndex::Configuration& config) {
    if (config != m_mriConfig) {
        m_mriConfig = config;
        emit mriConfigChanged();
    }
    recomputeFromCache();
}

void MeanReversionViewModel::setBacktestConfig(const BacktestConfiguration& config) {
    if (config == m_backtestConfig) {
        return;
    }
    m_backtestConfig = config;
    emit backtestConfigChanged();
}

// Replaces the whole history and makes its last entry the current reading. History and reading are
// announced on each non-empty call, the signal only when it differs from the one held.
void MeanReversionViewModel::applyIndex(std::vector<MRIResult> results) {
    m_mriHistory = std::move(results);
    emit mriHistoryChanged();
    if (m_mriHistory.empty()) {
        if (m_currentMRI) {
            m_currentMRI.reset();
            emit currentMRIChanged();
        }
        return;
    }
    m_currentMRI = m_mriHistory.back();
    emit currentMRIChanged();
    const auto signal = MeanReversionIndex::signal(m_mriHistory.back());
    if (signal != m_currentSignal) {
        m_currentSignal = signal;
        emit currentSignalChanged();
    }
}

// Must run after any change to the candles or the index configuration. With an empty cache it
// resets the baseline and stops, leaving the published history as it is. The work runs on the
// caller's thread.
void MeanReversionViewModel::recomputeFromCache() {
    // Reset first, because a series too short for the new periods writes nothing below and would
    // otherwise leave the old value in place.
    m_baseline = {};
    if (m_cachedCandles.empty()) {
        return;
    }
    const std::span<const Candle> candles(m_cachedCandles);
    const auto closeValues = closes(candles);
    const auto means = EMA{m_mriConfig.meanPeriod}.calculate(closeValues);
    const auto ranges = ATR{m_mriConfig.atrPeriod}.calculate(candles);
    // Both series are causal: the value before the last is the one computed
    // without the last candle.
    if (!means.empty()) {
        m_baseline.emaAll = means.back();
    }
    // With means of 101, 102 and 104, emaAll is 104 and emaButLast is 102. A single mean fills
    // emaAll alone.
    if (means.size() >= 2) {
        m_baseline.emaButLast = means[means.size() - 2];
    }
    if (!ranges.empty()) {
        m_baseline.atrAll = ranges.back();
    }
    if (ranges.size() >= 2) {
        m_baseline.atrButLast = ranges[ranges.size() - 2];
    }
    applyIndex(MeanReversionIndex(m_mriConfig).calculate(candles));
}

void MeanReversionViewModel::loadData(const QString& symbol, std::int64_t years) {
    // The order matters: setSymbol clears the loading mark when the symbol changes, so the mark is
    // set after it. Reloading the same symbol keeps the present candles on show until new ones
    // arrive.
    setSymbol(symbol);
    setError(std::nullopt);
    setActivity(loadActivity, true);
    auto params = PriceHistoryParams::dailyForYears(years, m_context);
    m_load.start([self = QPointer(this), source = m_marketData, symbol = symbol.toStdString(),
                  params](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto result = co_await source->getPriceHistory(symbol, params, token);
        // The wait may outlast the view model or the request. A late answer is dropped here,
        // before it can overwrite newer state.
        if (token.isCancelled() || !self) {
            co_return;
        }
        self->finishLoad(std::move(result));
    });
}

// A failed load reports its error and keeps the candles and readings already held.
void MeanReversionViewModel::finishLoad(MarketDataResult<CandleList> result) {
    if (!result) {
        setError(textOf(result.error()));
        setActivity(loadActivity, false);
        return;
    }
    m_cachedCandles = std::move(result->candles);
    recomputeFromCache();
    // recomputeFromCache stops early on an empty cache, so the old history and reading are cleared
    // here instead.
    if (m_cachedCandles.empty()) {
        applyIndex({});
    }
    // Cleared last, so a listener told that loading has ended finds the new readings in place.
    setActivity(loadActivity, false);
}

// Shared path of both runs: fetch the history, compute on a worker, then publish. compute sees
// only its FreshHistory input and must not reach for the view model; publish receives the view
// model and stores the outcome. A failed fetch ends the run with an error and no publish.
template <typename Compute, typename Publish>
void MeanReversionViewModel::runOnFreshHistory(Concurrency::TaskOwner& task, Activity activity, std::int64_t years,
                                               Compute compute, Publish publish) {
    setError(std::nullopt);
    setActivity(activity, true);
    auto params = PriceHistoryParams::dailyForYears(years, m_context);
    task.start([self = QPointer(this), source = m_marketData, symbol = m_symbol.toStdString(), params,
                context = m_context, activity, compute,
                publish](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto history = co_await source->getPriceHistory(symbol, params, token);
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (!history) {
            self->setError(textOf(history.error()));
            self->setActivity(activity, false);
            co_return;
        }
        FreshHistory input;
        input.candles = std::move(history->candles);
        input.symbol = symbol;
        // Both configurations are read after the fetch, so edits made while it was under way
        // count. The symbol, years and time context were fixed when the run started.
        input.mri = self->m_mriConfig;
        input.config = self->m_backtestConfig;
        input.context = context;
        auto work = [input = std::move(input), compute] { return compute(input); };
        auto result = co_await Concurrency::runOnWorker(std::move(work), token);
        // The computation is a second wait, so cancellation and the view model's existence must be
        // checked again before publishing.
        if (token.isCancelled() || !self || !result) {
            co_return;
        }
        publish(*self, std::move(*result));
        self->setActivity(activity, false);
    });
}

void MeanReversionViewModel::runBacktest(std::int64_t years) {
    const auto compute = [](const FreshHistory& input) {
        return BacktestEngine(input.mri, input.config, input.context).run(input.candles, input.symbol);
    };
    const auto publish = [](MeanReversionViewModel& model, BacktestResults results) {
        model.m_backtestResults = std::move(results);
        emit model.backtestResultsChanged();
    };
    runOnFreshHistory(m_backtest, backtestActivity, years, compute, publish);
}

// The analysis can itself fail, for which publish sets the error and keeps the earlier
// walk-forward results.
void MeanReversionViewModel::runWalkForward(std::int64_t years) {
    const auto compute = [](const FreshHistory& input) {
        return WalkForwardAnalyzer(input.context).analyze(input.candles, input.symbol, 3, 1, input.mri, input.config);
    };
    const auto publish = [](MeanReversionViewModel& model, auto analysis) {
        if (analysis) {
            model.m_walkForwardResults = std::move(*analysis);
            emit model.walkForwardResultsChanged();
        } else {
            model.setError(QString::fromStdString(analysis.error().message));
        }
    };
    runOnFreshHistory(m_walkForward, walkForwardActivity, years, compute, publish);
}

void MeanReversionViewModel::startStreaming() {
    if (!m_streaming) {
        setError(QStringLiteral("Streaming service not configured"));
        return;
    }
    // Set before the stream begins: a stream that ends at once sets the flag to false, and setting
    // it afterwards could leave it wrongly true.
    setIsStreaming(true);
    beginStream();
}

// Passes quotes on one at a time until the stream ends or is cancelled. A null stream skips the
// loop and counts as ended.
void MeanReversionViewModel::beginStream() {
    m_stream.start([self = QPointer(this), service = m_streaming,
                    symbol = m_symbol.toStdString()](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const auto stream = service->quoteStream(oneSymbol(symbol));
        while (stream) {
            auto quote = co_await stream->next(token);
            // Cancellation leaves the streaming flag alone: stopStreaming clears it itself, and a
            // symbol change keeps it on for the next stream.
            if (token.isCancelled() || !self) {
                co_return;
            }
            if (!quote) {
                break;
            }
            self->handleStreamingQuote(*quote);
        }
        // The stream ended by itself: nothing streams any more.
        if (self) {
            self->setIsStreaming(false);
        }
    });
}

void MeanReversionViewModel::stopStreaming() {
    m_stream.cancel();
    setIsStreaming(false);
}

// Moves the current reading and signal with a live price; the cached candles and the history stay
// as loaded. Without candles the quote is ignored, and the update time does not move either.
void MeanReversionViewModel::handleStreamingQuote(const StreamingQuote& quote) {
    if (m_cachedCandles.empty()) {
        return;
    }
    const auto& calendar = Calendar::newYork();
    // A last candle from the quote's own session is that session so far: the
    // quote replaces it instead of following it.
    const bool sameSession = calendar.date(m_cachedCandles.back().date()) == calendar.date(quote.timestamp);
    // Counts the finished sessions, then keeps at most the last liveWindow of them. With 250
    // candles, the last from the quote's day, 249 are complete; were liveWindow 100, the window
    // would start at index 149. The cache is not empty here, so the subtraction cannot wrap.
    const std::size_t completed = m_cachedCandles.size() - (sameSession ? 1 : 0);
    const std::size_t first = completed > liveWindow ? completed - liveWindow : 0;
    const std::span<const Candle> window(m_cachedCandles.data() + first, completed - first);
    // The averages must cover the same candles as the window: when the last candle is left out
    // there, the values computed without it are taken.
    const auto previousEMA = sameSession ? m_baseline.emaButLast : m_baseline.emaAll;
    const auto previousATR = sameSession ? m_baseline.atrButLast : m_baseline.atrAll;
    const auto now = m_context.now();
    const auto result =
        MeanReversionIndex(m_mriConfig).calculateRealtime(window, previousEMA, previousATR, quote.lastPrice, now);
    // Without a result the previous reading and signal stand, though the update time below still
    // advances.
    if (result) {
        m_currentMRI = *result;
        emit currentMRIChanged();
        const auto signal = MeanReversionIndex::signal(*result);
        if (signal != m_currentSignal) {
            m_currentSignal = signal;
            emit currentSignalChanged();
        }
    }
    m_lastStreamUpdate = now;
    emit lastStreamUpdateChanged();
}

// Hands over copies and a QPointer, so the coroutine can finish even if the view model is
// destroyed during the fetch.
QCoro::Task<MeanReversionViewModel::OptionRecommendations> MeanReversionViewModel::loadOptionRecommendations() {
    return suggestionsFor(QPointer(this), m_marketData, m_symbol.toStdString(), m_currentMRI, m_currentSignal);
}

QCoro::Task<MeanReversionViewModel::OptionRecommendations>
MeanReversionViewModel::suggestionsFor(QPointer<MeanReversionViewModel> self, std::shared_ptr<MarketDataSource> source,
                                       std::string symbol, std::optional<MRIResult> mri, Signal signal) {
    // No reading means nothing to base suggestions on, so no chain is fetched.
    if (!mri) {
        co_return OptionRecommendations{{}, NoRecommendationReason::noReading, {}};
    }
    const auto params = chainParamsFor(signal);
    auto chain = co_await source->getOptionChain(symbol, params, {});
    if (!chain) {
        // The text is kept apart from the view model, so the caller gets the failure even when
        // there is no view model left to show it.
        const QString failure = textOf(chain.error());
        if (self) {
            self->setError(failure);
        }
        co_return OptionRecommendations{{}, NoRecommendationReason::chainFailed, failure};
    }
    // Quotes may have changed the signal during the fetch, so the present one is used, or the
    // starting one if the view model is gone. The index reading stays the one from the call.
    const Signal current = self ? self->m_currentSignal : signal;
    OptionRecommendations found{buildOptionRecommendations(*chain, current, *mri), std::nullopt, {}};
    if (found.list.empty()) {
        // An empty list gets its reason from that same signal: with a buy or sell nothing in the
        // chain qualified, otherwise the signal was neutral.
        found.emptyBecause = MeanReversionIndex::isBuy(current) || MeanReversionIndex::isSell(current)
                                 ? NoRecommendationReason::noneQualify
                                 : NoRecommendationReason::neutralSignal;
    }
    co_return found;
}

} // namespace MeanReversionCore

#include "moc_MeanReversionViewModel.cpp"
