// The Options Picker section's state holder: the underlying and side being
// analysed, the risk profile and configuration the picker engine scores with,
// the loaded chain with its two side displays, the latest pick with its
// display values and chain badges, the progress and error of the latest
// analysis, the diagnostics text, and the chain and live quote snapshots.
//
// analyze() subscribes the underlying, loads the side's near-the-money chain
// and the whole chain at the same time, builds the snapshot, scores it once,
// streams the chain's contracts (nearest expirations first) and loads the
// candidate symbols; then the scoring loop merges the streamed quotes of the
// analysed underlying into the snapshot and scores again every 2.5 seconds.
// A new analysis cancels the running one and its loop, also one still
// taking its first steps (a listener of what they signal may start the new
// one); a cancelled run checks its cancellation after every wait, subscribes
// and writes nothing once it is cancelled (it only notes the contracts it
// got streamed). When the symbol changes, the option
// contracts streamed for the previous symbol are unsubscribed (the quote
// capture's own contracts stay), so the streamed set does not grow.
//
// Setting the recommendation rebuilds the pick display and badges only when
// it changed; setting the chain rebuilds both side displays; the diagnostics
// keep their last 8000 characters. Main thread.
#pragma once

#include "Corvak/FeatureState/FeatureTask.h"
#include "Corvak/OptionsPicker/LiveQuoteMerger.h"
#include "Corvak/OptionsPicker/OptionChainDisplay.h"
#include "Corvak/OptionsPicker/RecommendationDisplay.h"
#include "Corvak/Schwab/QuoteTime.h"

#include "SchwabKit/SchwabOptionChain.h"
#include "options-expression/OptionPickerEngine.h"
#include "options-expression/OptionRecommendation.h"
#include "options-expression/StreamerSnapshot.h"
#include "platform/Clock/TimeSource.h"
#include "signals/config/StrategyConfig.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace Corvak {

class OptionsCaptureManager;
class SchwabOptionChainService;
class SchwabStreamingService;

class OptionsPickerViewModel : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype maxDiagnosticsLength = 8000;

    struct Services {
        SchwabStreamingService* streaming = nullptr;
        // Absent: picks come from streamed quotes of contracts near the price.
        std::shared_ptr<SchwabOptionChainService> optionChains;
        // Its contracts are never unsubscribed here.
        OptionsCaptureManager* capture = nullptr;
        // The system clock when none.
        const Clock::TimeSource* clock = nullptr;
        std::chrono::milliseconds scoringInterval = std::chrono::milliseconds(2500);
    };

    explicit OptionsPickerViewModel(QObject* parent = nullptr);
    explicit OptionsPickerViewModel(Services services, QObject* parent = nullptr);
    ~OptionsPickerViewModel() override;

    const QString& selectedSymbol() const { return m_selectedSymbol; }
    // The toolbar's binding: stores without analysing.
    void setSelectedSymbol(const QString& symbol);
    OptionsExpressionKit::PutCallSide side() const { return m_side; }
    SignalKit::RiskProfile riskProfile() const { return m_riskProfile; }
    void setRiskProfile(SignalKit::RiskProfile profile);
    const SignalKit::StrategyConfig& strategyConfig() const { return m_strategyConfig; }
    void setStrategyConfig(SignalKit::StrategyConfig config);

    const std::optional<OptionsExpressionKit::OptionRecommendation>& recommendation() const { return m_recommendation; }
    void setRecommendation(std::optional<OptionsExpressionKit::OptionRecommendation> recommendation);
    const std::optional<RecommendationDisplay>& recommendationDisplay() const { return m_recommendationDisplay; }
    const QHash<QString, ChainPickBadge>& chainBadges() const { return m_chainBadges; }

    const std::optional<SchwabKit::SchwabOptionChainResponse>& optionChainResponse() const { return m_chain; }
    void setOptionChainResponse(std::optional<SchwabKit::SchwabOptionChainResponse> chain);
    const std::optional<OptionChainSideDisplay>& callChain() const { return m_callChain; }
    const std::optional<OptionChainSideDisplay>& putChain() const { return m_putChain; }
    const std::optional<OptionChainSideDisplay>& chainDisplay(OptionsExpressionKit::PutCallSide side) const;
    // Counts chain changes, so a view rebuilds its table only for a new chain.
    int chainGeneration() const { return m_chainGeneration; }

    bool isAnalyzing() const { return m_isAnalyzing; }
    const std::optional<QString>& analysisError() const { return m_analysisError; }
    const QStringList& candidateSymbols() const { return m_candidateSymbols; }
    const QString& diagnostics() const { return m_diagnostics; }
    void setDiagnostics(QString text);
    const OptionsExpressionKit::StreamerSnapshot& liveSnapshot() const { return m_quotes.merged(); }
    const std::optional<OptionsExpressionKit::StreamerSnapshot>& chainSnapshot() const { return m_quotes.chain(); }
    SchwabStreamingService* streaming() const;
    // Whether a contract's shown quote streams, and if not, when it stood:
    // its last streamed item, else the chain's load (none without a chain).
    // The scoring loop lays the streamed quotes over the chain on every tick,
    // so what the screens show of a contract is as of this time.
    QuoteTime quoteTime(const QString& symbol) const;

    // Trimmed and upper-cased; blank is ignored.
    void analyze(const QString& symbol);
    // Always analyses again, also for the side already shown.
    void selectSide(OptionsExpressionKit::PutCallSide side);
    void startScoring();
    // Stops the scoring loop (the section left the screen).
    void stopScoring();
    void rescoreWithLiveQuotes();

    std::optional<FeatureTask> scoringTask;
    std::optional<FeatureTask> analysisTask;

signals:
    // Any property changed.
    void changed();

private:
    QCoro::Task<> runAnalysis(QString symbol, quint64 generation, Concurrency::CancellationToken token);
    QCoro::Task<> runScoring(Concurrency::CancellationToken token);
    QCoro::Task<> unsubscribePreviousSymbol(QString symbol);
    void scoreSnapshot(const OptionsExpressionKit::StreamerSnapshot& snapshot);
    void fail(const QString& description);

    Services m_services;
    // The services outlive this holder only as long as their user: both are
    // watched so a late task never reaches a deleted one.
    QPointer<QObject> m_streaming;
    QPointer<QObject> m_capture;
    const Clock::TimeSource* m_clock;
    OptionsExpressionKit::OptionPickerEngine m_engine;
    QString m_selectedSymbol = QStringLiteral("SPY");
    OptionsExpressionKit::PutCallSide m_side = OptionsExpressionKit::PutCallSide::call;
    SignalKit::RiskProfile m_riskProfile = SignalKit::RiskProfile::safe;
    SignalKit::StrategyConfig m_strategyConfig;
    std::optional<OptionsExpressionKit::OptionRecommendation> m_recommendation;
    std::optional<RecommendationDisplay> m_recommendationDisplay;
    QHash<QString, ChainPickBadge> m_chainBadges;
    std::optional<SchwabKit::SchwabOptionChainResponse> m_chain;
    std::optional<OptionChainSideDisplay> m_callChain;
    std::optional<OptionChainSideDisplay> m_putChain;
    int m_chainGeneration = 0;
    bool m_isAnalyzing = false;
    // Counts analyses; the latest one's number is the current analysis.
    quint64 m_analysisGeneration = 0;
    std::optional<QString> m_analysisError;
    QStringList m_candidateSymbols;
    QString m_diagnostics;
    // The chain snapshot and the live quotes merged into it, kept in place
    // between scoring ticks.
    LiveQuoteMerger m_quotes;
    // When the chain behind m_quotes was loaded.
    std::optional<Clock::Instant> m_chainLoadedAt;
    // The underlying whose contracts this holder streams, and those contracts.
    QString m_streamedSymbol;
    QSet<QString> m_streamedOptions;
};

} // namespace Corvak
