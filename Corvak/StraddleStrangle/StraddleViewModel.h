// The straddle section's one state holder, kept in the window's feature state
// store so its settings, results and live quote survive section switches.
//
// Back-tests: five years of daily candles from the market-data service, then
// the engine on a worker thread; progress goes 0.1 while the candles load, 0.3
// while the engine works, 1.0 with the results. A new run cancels the one
// still going, so the last run asked for is the one shown.
//
// Saving: prepareSave proposes the label "Straddle #<n> — <symbol>"; saveRun
// stores the run with its metrics, the current configuration, the results (the
// configuration they were made with inside them), and the label and notes the
// user gave. A run that cannot be encoded is not stored: the sheet stays open
// with the reason in saveError.
//
// Live quote: loadLiveQuote reads the option chain near the money, picks the
// call and the put the settings describe, streams the underlying and the two
// options, and, while a screen shows the section (setScreenActive), copies
// streamed prices into the quote every half second. Rules it keeps:
// - the underlying price comes only from ticks of the quote's own symbol;
// - option keys of an earlier quote are unsubscribed when the legs change;
// - the refresh loop runs only while a screen is active: leaving stops it, and
//   a load that finishes after the screen has gone starts none;
// - streamed prices combine with the held ones by the one rule of every
//   screen (OptionsExpressionKit::combineLiveQuote): a streamed price, once
//   present, wins, 0 included; an absent one keeps what is held;
// - a load that fails keeps the held quote of the same symbol, with its
//   time, and says why in chainError; a quote of another symbol goes.
//
// Free-entry symbols are trimmed, upper-cased and checked as plain tickers
// before any request. Main thread.
#pragma once

#include "Corvak/FeatureState/FeatureTask.h"
#include "Corvak/Schwab/QuoteTime.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/StraddleStrangle/StraddleLiveQuote.h"

#include "StraddleKit/StraddleBacktestResults.h"
#include "StraddleKit/StraddleConfig.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/CancellationToken.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace MeanReversionCore {
class MarketDataSource;
}
namespace ObjectStore {
class Container;
}

namespace Corvak {

class DebugLogManager;
class SchwabOptionChainService;

class StraddleViewModel : public QObject {
    Q_OBJECT
public:
    struct Services {
        std::shared_ptr<MeanReversionCore::MarketDataSource> marketData;
        std::shared_ptr<SchwabOptionChainService> optionChains;
        QPointer<SchwabStreamingService> streaming;
        // The system clock when none.
        const Clock::TimeSource* clock = nullptr;
        // The shared in-app log when none.
        DebugLogManager* log = nullptr;
    };

    static constexpr auto logCategory = "StraddleLive";

    explicit StraddleViewModel(Services services, QObject* parent = nullptr);
    // Without services: back-tests and live quotes report that they are missing.
    StraddleViewModel();
    ~StraddleViewModel() override;

    const StraddleKit::StraddleConfig& config() const { return m_config; }
    void setConfig(const StraddleKit::StraddleConfig& config);
    QString selectedSymbol() const { return m_selectedSymbol; }
    void setSelectedSymbol(const QString& symbol);

    bool isRunning() const { return m_isRunning; }
    double progress() const { return m_progress; }
    const std::optional<StraddleKit::StraddleBacktestResults>& results() const { return m_results; }
    const std::optional<QString>& error() const { return m_error; }

    bool isLoadingChain() const { return m_isLoadingChain; }
    const std::optional<StraddleLiveQuote>& liveQuote() const { return m_liveQuote; }
    const std::optional<QString>& chainError() const { return m_chainError; }
    const std::optional<QString>& subscribedCallSymbol() const { return m_subscribedCall; }
    const std::optional<QString>& subscribedPutSymbol() const { return m_subscribedPut; }
    SchwabStreamingService* streamingService() const { return m_services.streaming; }
    // The clock the holder reads: whether the market is open goes by it.
    const Clock::TimeSource& clock() const { return *m_services.clock; }
    // Empty while every leg of the live quote streams; otherwise says that
    // the prices are not live, with the time the latest of them stood (its
    // last streamed item, else the quote's load from the chain):
    // "Quotes as of 10:42:13 AM ET" (StraddleTexts::legsAgeText). A failed
    // load keeps the quote of the same symbol it held, with its time.
    QString quoteAgeText() const;
    // Whether a leg's shown prices stream, and if not, when they stood: its
    // last streamed item, else the quote's load from the chain. Absent
    // without a quote or for a leg without a contract (the symbol of the
    // quote's callContract or putContract).
    std::optional<QuoteTime> legQuoteTime(const std::optional<QString>& leg) const;

    bool showSaveSheet() const { return m_showSaveSheet; }
    void setShowSaveSheet(bool show);
    QString pendingSaveLabel() const { return m_pendingSaveLabel; }
    void setPendingSaveLabel(const QString& label);
    QString pendingSaveNotes() const { return m_pendingSaveNotes; }
    void setPendingSaveNotes(const QString& notes);
    std::int64_t savedRunCount() const { return m_savedRunCount; }
    const std::optional<QString>& saveError() const { return m_saveError; }

    // Starts a back-test, cancelling one still running.
    void startBacktest();
    QCoro::Task<> runBacktest(Concurrency::CancellationToken token = {});

    void prepareSave();
    // Stores the finished run in `store`; false (with saveError set) when there
    // are no results, the run cannot be encoded or the store refuses it.
    bool saveRun(const ObjectStore::Container& store);

    // Starts loading the live quote, cancelling a load still running.
    void startLiveQuote();
    QCoro::Task<> loadLiveQuote(Concurrency::CancellationToken token = {});
    void applyStreamingSnapshot();

    // A screen showing the section starts (true) or stops (false) wanting the
    // half-second refresh; stopping cancels a running loop.
    void setScreenActive(bool active);
    bool isScreenActive() const { return m_screenActive; }

    // The contract of `map` whose strike is within 5 % of `target` and that
    // expires within 1 to dteAtEntry + 30 days, preferring priced ones (bid
    // above 0.01), the nearest expiry to dteAtEntry, then the nearest strike.
    // The lines a received chain writes to the log: the underlying's price,
    // last, bid and ask (-1.0 when missing), the expiration counts, and for
    // every put expiration the contracts of its first three strikes (-1.0
    // for a missing price, -999.0 for a missing delta). Numbers are the
    // shortest decimal that reads back the same ("250.0").
    static QStringList chainDiagnostics(const QString& symbol, const SchwabKit::SchwabOptionChainResponse& chain);

    static std::optional<SchwabKit::SchwabOptionContract>
    selectContract(const std::optional<SchwabKit::SchwabExpirationMap>& map, std::int64_t dteAtEntry, double target);

    // The running refresh loop; the feature state store cancels it on reset.
    std::optional<FeatureTask> streamingTask;

signals:
    void configChanged();
    void selectedSymbolChanged();
    void backtestChanged();
    void liveQuoteChanged();
    void saveSheetChanged();

private:
    // Ends a load with `error`; a held quote of `symbol` stays, any other goes.
    void failLiveQuote(QString error, const std::optional<QString>& symbol);
    QCoro::Task<> subscribeLiveQuotes(QString underlying, std::optional<QString> callSymbol,
                                      std::optional<QString> putSymbol);
    void startRefreshLoop();
    void stopRefreshLoop();
    void log(const QString& message, bool warning = false) const;

    Services m_services;
    StraddleKit::StraddleConfig m_config;
    QString m_selectedSymbol = QStringLiteral("TSLA");
    bool m_isRunning = false;
    double m_progress = 0;
    std::optional<StraddleKit::StraddleBacktestResults> m_results;
    std::optional<QString> m_error;
    bool m_isLoadingChain = false;
    std::optional<StraddleLiveQuote> m_liveQuote;
    std::optional<QString> m_chainError;
    // The chain the quote was loaded from marks its quotes as delayed.
    bool m_quoteDelayed = false;
    std::optional<QString> m_subscribedCall;
    std::optional<QString> m_subscribedPut;
    // When m_liveQuote was loaded from the chain.
    std::optional<Clock::Instant> m_quoteLoadedAt;
    bool m_showSaveSheet = false;
    QString m_pendingSaveLabel;
    QString m_pendingSaveNotes;
    std::int64_t m_savedRunCount = 0;
    std::optional<QString> m_saveError;
    bool m_screenActive = false;
    Concurrency::TaskOwner m_backtest;
    Concurrency::TaskOwner m_liveLoad;
};

} // namespace Corvak
