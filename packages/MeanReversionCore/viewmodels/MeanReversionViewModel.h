// The state holder of the mean-reversion section, for one symbol at a time:
// it loads daily history and computes the index history, the current value
// and its signal; runs a back-test and a walk-forward over freshly loaded
// history; follows streamed quotes; and turns the option chain into up to five
// suggestions. Failures end up in `error` as text; no operation fails to its
// caller.
//
// Rules it keeps:
// - Everything is read and written on the main thread. Back-tests and
//   walk-forward runs compute on a worker thread and publish back here.
// - The index always follows the current configuration: loads, streamed
//   quotes, back-tests and walk-forward runs use `mriConfig` as it is then,
//   and writing it recomputes the history from the cached candles.
// - A new symbol starts afresh: the cached candles, the index history, the
//   current value and signal and the live state are cleared, and a running
//   stream is restarted for the new symbol.
// - A streamed quote is today's price: it updates the current value from the
//   daily averages of the completed sessions (the last cached candle is left
//   out when it is the quote's own New York session), so quotes never step
//   the daily average themselves. It reads at most the last 100 sessions.
// - Each kind of operation (load, back-test, walk-forward, stream) runs at
//   most once: starting one again cancels the earlier one, whose result is
//   then dropped. isLoading stays true while any load, back-test or
//   walk-forward runs.
// - `error` is cleared only when a load, back-test or walk-forward starts.
#pragma once

#include "MeanReversionCore/backtest/BacktestConfiguration.h"
#include "MeanReversionCore/backtest/BacktestResults.h"
#include "MeanReversionCore/backtest/WalkForwardAnalyzer.h"
#include "MeanReversionCore/calendar/TimeContext.h"
#include "MeanReversionCore/index/MeanReversionIndex.h"
#include "MeanReversionCore/market/Candle.h"
#include "MeanReversionCore/market/StreamingQuote.h"
#include "MeanReversionCore/services/MarketDataSource.h"
#include "MeanReversionCore/services/StreamingDataService.h"
#include "MeanReversionCore/suggestions/OptionRecommendation.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace MeanReversionCore {

class MeanReversionViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(bool isStreaming READ isStreaming NOTIFY isStreamingChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)

public:
    using MRIResult = MeanReversionIndex::MRIResult;
    using Signal = MeanReversionIndex::Signal;
    using WalkForwardResult = WalkForwardAnalyzer::WalkForwardResult;

    // At most this many recent sessions feed the live index.
    static constexpr std::size_t liveWindow = 100;

    MeanReversionViewModel(std::shared_ptr<MarketDataSource> marketData,
                           std::shared_ptr<StreamingDataService> streaming, MeanReversionIndex::Configuration mriConfig,
                           TimeContext context = {}, QObject* parent = nullptr);
    ~MeanReversionViewModel() override;

    bool isLoading() const { return m_loading != 0; }
    const std::optional<QString>& error() const { return m_error; }
    // The error's text, empty when there is none.
    QString errorText() const { return m_error.value_or(QString()); }
    const std::optional<MRIResult>& currentMRI() const { return m_currentMRI; }
    const std::vector<MRIResult>& mriHistory() const { return m_mriHistory; }
    Signal currentSignal() const { return m_currentSignal; }
    const std::optional<BacktestResults>& backtestResults() const { return m_backtestResults; }
    const std::vector<WalkForwardResult>& walkForwardResults() const { return m_walkForwardResults; }
    QString symbol() const { return m_symbol; }
    const MeanReversionIndex::Configuration& mriConfig() const { return m_mriConfig; }
    const BacktestConfiguration& backtestConfig() const { return m_backtestConfig; }
    bool isStreaming() const { return m_isStreaming; }
    const std::optional<Clock::Instant>& lastStreamUpdate() const { return m_lastStreamUpdate; }
    // The candles of the last successful load for the current symbol.
    const std::vector<Candle>& cachedCandles() const { return m_cachedCandles; }

    // A different symbol clears everything loaded for the previous one.
    void setSymbol(const QString& symbol);
    // Recomputes the index history from the cached candles.
    void setMriConfig(const MeanReversionIndex::Configuration& config);
    void setBacktestConfig(const BacktestConfiguration& config);

    // Loads `years` of daily history for `symbol` and computes the index.
    void loadData(const QString& symbol, std::int64_t years);
    // Back-tests `years` of freshly loaded history of the current symbol.
    void runBacktest(std::int64_t years);
    // Three-year windows stepping one year over `years` of fresh history.
    void runWalkForward(std::int64_t years);
    // Sets the configuration and recomputes the index history.
    void updateMRIConfig(const MeanReversionIndex::Configuration& config);

    // Follows the current symbol's quotes; without a streaming service the
    // error says "Streaming service not configured".
    void startStreaming();
    void stopStreaming();
    // Updates the current value for one live quote.
    void handleStreamingQuote(const StreamingQuote& quote);

    struct OptionRecommendations {
        std::vector<OptionRecommendation> list;
        // Set exactly when `list` is empty.
        std::optional<NoRecommendationReason> emptyBecause;
        // For chainFailed: the request's error, as `error` reads.
        QString failure;
    };

    // Up to five suggestions for the current signal from the symbol's option
    // chain (calls, puts, or every contract type for a neutral signal), or why
    // there are none. Nothing, and no request, without a current index value;
    // a failed request sets `error` and gives nothing.
    QCoro::Task<OptionRecommendations> loadOptionRecommendations();

signals:
    void isLoadingChanged();
    void errorChanged();
    void currentMRIChanged();
    void mriHistoryChanged();
    void currentSignalChanged();
    void backtestResultsChanged();
    void walkForwardResultsChanged();
    void symbolChanged();
    void mriConfigChanged();
    void backtestConfigChanged();
    void isStreamingChanged();
    void lastStreamUpdateChanged();

private:
    enum Activity : unsigned { loadActivity = 1, backtestActivity = 2, walkForwardActivity = 4 };

    // The daily averages of the completed sessions that live quotes step from:
    // over every cached candle, and over all but the last (for a quote in the
    // last candle's own session).
    struct LiveBaseline {
        std::optional<double> emaAll;
        std::optional<double> atrAll;
        std::optional<double> emaButLast;
        std::optional<double> atrButLast;
    };

    void setActivity(Activity activity, bool running);
    void setError(std::optional<QString> error);
    void setIsStreaming(bool streaming);
    void clearSymbolState();
    void applyIndex(std::vector<MRIResult> results);
    void recomputeFromCache();
    void finishLoad(MarketDataResult<CandleList> result);
    // Loads `years` of fresh daily history of the current symbol and runs
    // `compute` over it on a worker, with the configurations as they are when
    // the history arrives; `publish(*this, result)` takes the result back on
    // this thread. A failed load ends `activity` with its error; a cancelled
    // run publishes nothing.
    template <typename Compute, typename Publish>
    void runOnFreshHistory(Concurrency::TaskOwner& task, Activity activity, std::int64_t years, Compute compute,
                           Publish publish);
    void beginStream();

    static QCoro::Task<OptionRecommendations>
    suggestionsFor(QPointer<MeanReversionViewModel> self, std::shared_ptr<MarketDataSource> source, std::string symbol,
                   std::optional<MRIResult> mri, Signal signal);

    std::shared_ptr<MarketDataSource> m_marketData;
    std::shared_ptr<StreamingDataService> m_streaming;
    TimeContext m_context;

    unsigned m_loading = 0;
    std::optional<QString> m_error;
    std::optional<MRIResult> m_currentMRI;
    std::vector<MRIResult> m_mriHistory;
    Signal m_currentSignal = Signal::neutral;
    std::optional<BacktestResults> m_backtestResults;
    std::vector<WalkForwardResult> m_walkForwardResults;
    QString m_symbol = QStringLiteral("SPY");
    MeanReversionIndex::Configuration m_mriConfig;
    BacktestConfiguration m_backtestConfig = BacktestConfiguration::defaultPreset();
    bool m_isStreaming = false;
    std::optional<Clock::Instant> m_lastStreamUpdate;

    std::vector<Candle> m_cachedCandles;
    LiveBaseline m_baseline;

    // Last: destroyed, and so cancelled, first.
    Concurrency::TaskOwner m_load;
    Concurrency::TaskOwner m_backtest;
    Concurrency::TaskOwner m_walkForward;
    Concurrency::TaskOwner m_stream;
};

} // namespace MeanReversionCore
