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
//
// Main thread only.
#pragma once

#include "Corvak/PriceAction/PriceActionSignals.h"
#include "LiveSimStudioKit/PriceActionSnapshotBuilder.h"
#include "backtest/BacktestRun.h"
#include "MeanReversionCore/services/MarketDataSource.h"
#include "platform/Concurrency/Generation.h"
#include "platform/Concurrency/TaskOwner.h"
#include "signals/config/StrategyConfig.h"
#include "signals/market/MarketStateSnapshot.h"
#include "signals/signal/TradeSignal.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Corvak {

class SchwabStreamingService;

class PriceActionViewModel : public QObject {
    Q_OBJECT
public:
    // The days of bars a live refresh loads.
    static constexpr int liveDays = 5;

    // Where a running refresh stands, for the views' progress line.
    enum class Progress { idle, loadingBars, buildingSnapshots };

    struct Services {
        // The broker's price history.
        std::shared_ptr<MeanReversionCore::MarketDataSource> marketData;
        // The level-one stream the refresh subscribes the symbol on; optional.
        QPointer<SchwabStreamingService> streaming;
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
    const std::optional<SignalKit::TradeSignal>& latestSignal() const { return m_latestSignal; }
    const std::vector<SignalKit::TradeSignal>& tradeSignals() const { return m_signals; }
    int backtestDays() const { return m_backtestDays; }
    // The newest successful back-test; it carries the configuration it ran
    // with, which is what a saved run stores.
    const std::optional<BacktestKit::BacktestRun>& backtestRun() const { return m_backtestRun; }
    bool isBacktesting() const { return m_isBacktesting; }

    void setSelectedSymbol(const QString& symbol);
    void setStrategySelection(StrategySelection selection);
    void setStrategyConfig(const SignalKit::StrategyConfig& config);
    void setBacktestDays(int days);

    // Loads the last five days of bars of the selected symbol and replaces
    // the snapshot and the signals; cancels a refresh still running.
    void refreshLiveData();

    // Loads backtestDays days of bars of the selected symbol and replays them
    // through fresh engines of the current selection on a worker thread; a
    // failure keeps the earlier run. Cancels a back-test still running.
    void runBacktest();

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
    };

    template <typename T>
    void assign(T& field, T value);
    void cancelRefresh();
    void cancelBacktest();
    void applyLive(LiveResult result);
    void finishRefresh(std::optional<QString> error);
    void finishBacktest(std::optional<QString> error);

    Services m_services;
    LiveSimStudioKit::PriceActionSnapshotBuilder m_snapshotBuilder;

    QString m_selectedSymbol = QStringLiteral("SPY");
    StrategySelection m_strategySelection = StrategySelection::breakoutAcceptance;
    SignalKit::StrategyConfig m_strategyConfig;
    bool m_isLoading = false;
    Progress m_progress = Progress::idle;
    std::optional<QString> m_errorMessage;
    std::optional<SignalKit::MarketStateSnapshot> m_latestSnapshot;
    std::optional<SignalKit::TradeSignal> m_latestSignal;
    std::vector<SignalKit::TradeSignal> m_signals;
    int m_backtestDays = 5;
    std::optional<BacktestKit::BacktestRun> m_backtestRun;
    bool m_isBacktesting = false;

    Concurrency::Generation m_refreshGeneration;
    Concurrency::Generation m_backtestGeneration;
    // Last members: destroyed (and cancelled) first.
    Concurrency::TaskOwner m_backtest;
    Concurrency::TaskOwner m_refresh;
};

} // namespace Corvak
