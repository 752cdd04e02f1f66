// The one state holder of the Price Action section: the symbol and the chosen
// engines, the strategy configuration, the latest market snapshot with the
// signals of the loaded bars, and the progress of the live refresh. The
// section's views read it and call its operations; the window's
// FeatureStateStore keeps it, so switching sections loses no state.
//
// Rules it keeps:
// - Setters store and notify (changed) only when the value differs; they start
//   no work, except that a new symbol cancels a running refresh or back-test,
//   whose result belonged to the old symbol.
// - Each refresh takes a new generation and cancels the one before; a result
//   whose generation is no longer current is dropped, so a late answer never
//   overwrites a newer one.
// - The snapshot build and the signal evaluation run on a worker thread; the
//   main thread only applies the result. The configuration and symbol are
//   taken as they are when the bars have arrived.
// - A back-test works the same way, with its own generation.
// - A failed bar request sets errorMessage and keeps the earlier snapshot and
//   signals; an empty history is no failure and clears them.
// - latestSignal is the last confirmed signal; candidates and invalidated
//   signals never are.
// - The option chain is loaded once per symbol and side (calls for a long
//   signal, puts for a short) and kept as a chain snapshot; each
//   recommendation lays the latest streamed quotes of that symbol over it.
//   Refresh (reloadOptions) loads it again, so its prices are never only
//   those of the first load. A new symbol drops the chain, and a chain of
//   another underlying or of the other side than the signal's is never
//   scored.
// - While a recommendation is shown, its contracts (the best pick and the
//   alternates) stream beside the chain's nearest contracts, all held with
//   this holder as their holder: a pick further out than the nearest ones
//   would otherwise show its load-time prices for ever. Contracts no longer
//   shown are let go of, and a new symbol lets go of them all.
// - The shown prices of each recommended contract follow the stream after
//   scoring (shownOptionsRecommendation, by the one combine rule), and say
//   when they stood (pickQuoteTime): live while the contract streams, else
//   its last streamed item, else the time they stood at scoring; so a price
//   that does not stream is shown with its age.
// - A back-test is made of the symbol, selection and configuration chosen
//   when it started; a saved run stores those and its label names that
//   symbol, not the form's current values.
//
// Main thread only.
#pragma once

#include "Corvak/PriceAction/PriceActionSignals.h"
#include "LiveSimStudioKit/PriceActionSnapshotBuilder.h"
#include "backtest/BacktestRun.h"
#include "MeanReversionCore/services/MarketDataSource.h"
#include "platform/Clock/Instant.h"
#include "platform/Concurrency/Generation.h"
#include "platform/Concurrency/TaskOwner.h"
#include "Corvak/OptionsPicker/LiveQuoteMerger.h"
#include "Corvak/Schwab/QuoteTime.h"
#include "options-expression/OptionPickerEngine.h"
#include "options-expression/OptionRecommendation.h"
#include "signals/config/StrategyConfig.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/signal/TradeSignal.h"
#include "SchwabKit/SchwabOptionChain.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace ObjectStore {
class Container;
}

namespace Clock {
class TimeSource;
}

namespace Corvak {

class SchwabOptionChainService;
class SchwabStreamingService;

class PriceActionViewModel : public QObject {
    Q_OBJECT
public:
    // The days of bars a live refresh loads.
    static constexpr int liveDays = 5;

    // Where a running refresh stands, for the views' progress line.
    enum class Progress { idle, loadingBars, buildingSnapshots, replaying };

    // The days a back-test may cover.
    static constexpr int minBacktestDays = Corvak::minBacktestDays;
    static constexpr int maxBacktestDays = Corvak::maxBacktestDays;

    struct Services {
        // The broker's price history.
        std::shared_ptr<MeanReversionCore::MarketDataSource> marketData;
        // The level-one stream the refresh subscribes the symbol on; optional.
        QPointer<SchwabStreamingService> streaming;
        // Option chains for the recommendation; optional.
        std::shared_ptr<SchwabOptionChainService> optionChains;
        OptionsExpressionKit::OptionPickerEngine optionPickerEngine;
        // The time saved runs carry; the system clock when absent.
        const Clock::TimeSource* clock = nullptr;
    };

    // Without services a refresh reports that Schwab is not connected.
    explicit PriceActionViewModel(QObject* parent = nullptr);
    explicit PriceActionViewModel(Services services, QObject* parent = nullptr);
    ~PriceActionViewModel() override;

    const QString& selectedSymbol() const { return m_selectedSymbol; }
    StrategySelection strategySelection() const { return m_strategySelection; }
    const SignalKit::StrategyConfig& strategyConfig() const { return m_strategyConfig; }
    bool isLoading() const { return m_isLoading; }
    Progress progress() const { return m_progress; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    const std::optional<SignalKit::MarketStateSnapshot>& latestSnapshot() const { return m_latestSnapshot; }
    // The high and low of the latest bars' session, for the prior day of the
    // next session before it opens; nothing until a refresh loaded bars.
    const std::optional<SessionRange>& lastSessionRange() const { return m_lastSessionRange; }
    const std::optional<SignalKit::TradeSignal>& latestSignal() const { return m_latestSignal; }
    // The latest signal while its session is the live one; a signal of an
    // earlier session is past, and nothing is recommended for it.
    std::optional<SignalKit::TradeSignal> liveSessionSignal() const;
    // The services' clock, the system clock without one.
    const Clock::TimeSource& clock() const;
    const std::vector<SignalKit::TradeSignal>& tradeSignals() const { return m_signals; }
    int backtestDays() const { return m_backtestDays; }
    // The newest successful back-test; it carries the configuration it ran
    // with, which is what a saved run stores.
    const std::optional<BacktestKit::BacktestRun>& backtestRun() const { return m_backtestRun; }
    bool isBacktesting() const { return m_isBacktesting; }
    // Where the running back-test stands; idle when none runs.
    Progress backtestProgress() const { return m_backtestProgress; }
    // The bars the running (or last) back-test loaded.
    int backtestBarCount() const { return m_backtestBarCount; }
    // What became of the signals of backtestRun when it made no trade (all
    // zero for a run with trades), the days it covered, and its engines.
    const BacktestSignalCounts& backtestSignalCounts() const { return m_backtestSignalCounts; }
    int backtestRunDays() const { return m_backtestRunDays; }
    StrategySelection backtestSelection() const { return m_backtestSelection; }
    // Whether backtestRun may be saved: it exists and made trades.
    bool canSaveBacktest() const;

    const std::optional<OptionsExpressionKit::OptionRecommendation>& optionsRecommendation() const {
        return m_optionsRecommendation;
    }
    // The recommendation with its contracts' prices moved on by what the
    // stream has carried since scoring; the score and the rest as scored.
    std::optional<OptionsExpressionKit::OptionRecommendation> shownOptionsRecommendation() const;
    const QString& optionsDiagnostics() const { return m_optionsDiagnostics; }
    bool isOptionsLoading() const { return m_isOptionsLoading; }
    // The option chain held for the recommendation, as streaming-style ticks,
    // and the symbol it was loaded for.
    const std::optional<OptionsExpressionKit::StreamerSnapshot>& chainSnapshot() const { return m_merger.chain(); }
    const QString& chainSymbol() const { return m_chainSymbol; }

    bool showSaveSheet() const { return m_showSaveSheet; }
    const QString& pendingSaveLabel() const { return m_pendingSaveLabel; }
    const QString& pendingSaveNotes() const { return m_pendingSaveNotes; }
    int savedRunCount() const { return m_savedRunCount; }
    // Why the last save failed; cleared by the next preparation or success.
    const std::optional<QString>& saveError() const { return m_saveError; }

    void setSelectedSymbol(const QString& symbol);
    void setStrategySelection(StrategySelection selection);
    void setStrategyConfig(const SignalKit::StrategyConfig& config);
    // Clamped to 1...10.
    void setBacktestDays(int days);
    void setShowSaveSheet(bool show);
    void setPendingSaveLabel(const QString& label);
    void setPendingSaveNotes(const QString& notes);

    // Loads the last five days of bars of the selected symbol and replaces
    // the snapshot and the signals; cancels a refresh still running.
    void refreshLiveData();

    // Loads backtestDays days of bars of the selected symbol and replays them
    // through fresh engines of the current selection on a worker thread; a
    // failure keeps the earlier run. Cancels a back-test still running.
    void runBacktest();
    // Shows an evaluation's result, as a refresh ends: the snapshot of the
    // newest bar and the signals of all bars (ascending time); the latest
    // signal becomes the last confirmed one. The demo run uses it for
    // evaluations it made from recorded bars.
    void applyEvaluation(std::optional<SignalKit::MarketStateSnapshot> snapshot,
                         std::vector<SignalKit::TradeSignal> tradeSignals);

    // Stops a running back-test; the earlier run stays.
    void cancelBacktest();

    // Recommends an option of the latest signal's side. Uses the chain held
    // for the signal's symbol and side; without one, loads it when asked to
    // (and subscribes the nearest contracts for streaming), else ends with no
    // change. Without a signal or snapshot the recommendation is cleared.
    void fetchOptions(bool fetchChainIfMissing);
    // The options view's Refresh: loads the signal's chain again (also when
    // one is held) and recommends from it. A failed load keeps the held
    // chain and the recommendation, and says why in the diagnostics.
    void reloadOptions();
    // When the shown prices of a recommended contract stood: while the
    // stream holds the contract's tick, as the stream says (streaming, its
    // last item, delayed); else as they stood at scoring (the chain's load).
    // Not streaming and no time for a contract that is not shown.
    QuoteTime pickQuoteTime(const std::string& symbol) const;

    // The chain as streaming-style ticks for `symbol`, and the two-line
    // diagnostics ("Chain: <n> contracts, spot=$<spot>" and "Nil delta: <n>").
    static std::pair<OptionsExpressionKit::StreamerSnapshot, QString>
    makeChainSnapshot(const SchwabKit::SchwabOptionChainResponse& chain, const QString& symbol);

    // Proposes "Run #<n> - <symbol>" (the run's symbol) with empty notes and
    // opens the save sheet; nothing without a back-test result with trades.
    void prepareSave();
    // Stores the last back-test as a saved run in `store` and closes the
    // sheet; false (with saveError) when it could not be written, and false
    // without a result with trades.
    bool saveRun(const ObjectStore::Container& store);

    // The signals of a snapshot series under the current selection and
    // configuration, from fresh engines. Changes nothing.
    std::vector<SignalKit::TradeSignal>
    evaluateSignals(const std::vector<SignalKit::MarketStateSnapshot>& snapshots) const;

signals:
    // Any observable value changed.
    void changed();

private:
    struct LiveResult {
        std::optional<SignalKit::MarketStateSnapshot> latestSnapshot;
        std::vector<SignalKit::TradeSignal> tradeSignals;
        std::optional<SessionRange> lastSession;
    };

    // Stores `value` and notifies when it differs from `field`.
    template <typename T>
    void assign(T& field, T value) {
        if (field == value) {
            return;
        }
        field = std::move(value);
        emit changed();
    }
    void cancelRefresh();
    void applyLive(LiveResult result);
    void finishRefresh(std::optional<QString> error);
    void finishBacktest(std::optional<QString> error);
    void cancelOptions();
    void finishOptions();
    void runOptions(bool loadChain, bool reload);
    // Holds the chain's nearest contracts and the shown recommendation's in
    // the stream, and lets go of every other contract this holder held.
    void holdShown();
    QCoro::Task<> holdShownContracts();

    Services m_services;
    LiveSimStudioKit::PriceActionSnapshotBuilder m_snapshotBuilder;

    QString m_selectedSymbol = QStringLiteral("SPY");
    StrategySelection m_strategySelection = StrategySelection::breakoutAcceptance;
    SignalKit::StrategyConfig m_strategyConfig;
    bool m_isLoading = false;
    Progress m_progress = Progress::idle;
    std::optional<QString> m_errorMessage;
    std::optional<SignalKit::MarketStateSnapshot> m_latestSnapshot;
    std::optional<SessionRange> m_lastSessionRange;
    std::optional<SignalKit::TradeSignal> m_latestSignal;
    std::vector<SignalKit::TradeSignal> m_signals;
    int m_backtestDays = 5;
    std::optional<BacktestKit::BacktestRun> m_backtestRun;
    // The engines m_backtestRun was made with.
    StrategySelection m_backtestSelection = StrategySelection::breakoutAcceptance;
    BacktestSignalCounts m_backtestSignalCounts;
    int m_backtestRunDays = 0;
    bool m_isBacktesting = false;
    Progress m_backtestProgress = Progress::idle;
    int m_backtestBarCount = 0;
    std::optional<OptionsExpressionKit::OptionRecommendation> m_optionsRecommendation;
    QString m_optionsDiagnostics;
    bool m_isOptionsLoading = false;
    LiveQuoteMerger m_merger;
    QString m_chainSymbol;
    // The side of the signal the held chain was loaded for; read only while a
    // chain is held.
    SignalKit::TradeSide m_chainSide = SignalKit::TradeSide::long_;
    // When the held chain was loaded; read only while a chain is held.
    Clock::Instant m_chainLoadedAt{};
    // The held chain marks its quotes as delayed; read only while a chain is held.
    bool m_chainDelayed = false;
    // The held chain's nearest contracts, streamed while it is held.
    QStringList m_nearTerm;
    // Each shown contract's quote time at scoring.
    QHash<QString, QuoteTime> m_pickQuoteTimes;
    bool m_showSaveSheet = false;
    QString m_pendingSaveLabel;
    QString m_pendingSaveNotes;
    int m_savedRunCount = 0;
    std::optional<QString> m_saveError;

    Concurrency::Generation m_refreshGeneration;
    Concurrency::Generation m_backtestGeneration;
    Concurrency::Generation m_optionsGeneration;
    // Last members: destroyed (and cancelled) first.
    Concurrency::TaskOwner m_options;
    Concurrency::TaskOwner m_holding;
    Concurrency::TaskOwner m_backtest;
    Concurrency::TaskOwner m_refresh;
};

} // namespace Corvak
