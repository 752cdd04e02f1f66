#include "Corvak/FeatureState/OptionsPickerViewModel.h"

#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/OptionsPicker/PickerSnapshot.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"

namespace Corvak {

using OptionsExpressionKit::PutCallSide;
using OptionsExpressionKit::StreamerSnapshot;

OptionsPickerViewModel::OptionsPickerViewModel(QObject* parent) : OptionsPickerViewModel(Services{}, parent) {}

OptionsPickerViewModel::OptionsPickerViewModel(Services services, QObject* parent)
    : QObject(parent),
      m_services(std::move(services)),
      m_streaming(m_services.streaming),
      m_capture(m_services.capture),
      m_clock(m_services.clock ? m_services.clock : &Clock::SystemClock::shared()) {}

SchwabStreamingService* OptionsPickerViewModel::streaming() const {
    return static_cast<SchwabStreamingService*>(m_streaming.data());
}

OptionsPickerViewModel::~OptionsPickerViewModel() {
    if (analysisTask)
        analysisTask->cancel();
    if (scoringTask)
        scoringTask->cancel();
}

void OptionsPickerViewModel::setSelectedSymbol(const QString& symbol) {
    if (symbol == m_selectedSymbol)
        return;
    m_selectedSymbol = symbol;
    emit changed();
}

void OptionsPickerViewModel::setRiskProfile(SignalKit::RiskProfile profile) {
    m_riskProfile = profile;
    emit changed();
}

void OptionsPickerViewModel::setStrategyConfig(SignalKit::StrategyConfig config) {
    m_strategyConfig = std::move(config);
    emit changed();
}

void OptionsPickerViewModel::setRecommendation(std::optional<OptionsExpressionKit::OptionRecommendation> recommendation) {
    if (recommendation == m_recommendation)
        return;
    m_recommendation = std::move(recommendation);
    if (m_recommendation)
        m_recommendationDisplay.emplace(*m_recommendation);
    else
        m_recommendationDisplay.reset();
    m_chainBadges = buildChainBadges(m_recommendation);
    emit changed();
}

void OptionsPickerViewModel::setOptionChainResponse(std::optional<SchwabKit::SchwabOptionChainResponse> chain) {
    m_chain = std::move(chain);
    ++m_chainGeneration;
    if (m_chain) {
        m_callChain = buildSideDisplay(m_chain->callExpDateMap);
        m_putChain = buildSideDisplay(m_chain->putExpDateMap);
    } else {
        m_callChain.reset();
        m_putChain.reset();
    }
    emit changed();
}

const std::optional<OptionChainSideDisplay>& OptionsPickerViewModel::chainDisplay(PutCallSide side) const {
    return side == PutCallSide::call ? m_callChain : m_putChain;
}

void OptionsPickerViewModel::setDiagnostics(QString text) {
    // Whole characters as the user sees them: a surrogate pair is not split.
    if (text.size() > maxDiagnosticsLength) {
        qsizetype cut = text.size() - maxDiagnosticsLength;
        if (cut < text.size() && text.at(cut).isLowSurrogate())
            ++cut;
        text = text.mid(cut);
    }
    if (text == m_diagnostics)
        return;
    m_diagnostics = std::move(text);
    emit changed();
}

void OptionsPickerViewModel::analyze(const QString& symbol) {
    const QString normalized = symbol.toUpper().trimmed();
    if (normalized.isEmpty())
        return;
    m_selectedSymbol = normalized;
    if (analysisTask)
        analysisTask->cancel();
    if (scoringTask)
        scoringTask->cancel();
    setRecommendation(std::nullopt);
    setOptionChainResponse(std::nullopt);
    m_quotes.setChain(std::nullopt);
    m_chainLoadedAt.reset();
    m_candidateSymbols.clear();
    m_analysisError.reset();
    const quint64 generation = ++m_analysisGeneration;
    emit changed();
    QPointer<OptionsPickerViewModel> self(this);
    auto started = FeatureTask::start([self, normalized, generation](Concurrency::CancellationToken token) -> QCoro::Task<> {
        if (!self)
            co_return;
        co_await self->runAnalysis(normalized, generation, token);
    });
    // The run takes its first steps inside start(). When a listener of what
    // they signal started a newer analysis meanwhile, that one is the current
    // analysis and is kept; this one is already stale and ends here.
    if (generation != m_analysisGeneration) {
        started.cancel();
        return;
    }
    analysisTask = std::move(started);
}

void OptionsPickerViewModel::selectSide(PutCallSide side) {
    m_side = side;
    analyze(m_selectedSymbol);
}

void OptionsPickerViewModel::fail(const QString& description) {
    m_analysisError = description;
    m_isAnalyzing = false;
    emit changed();
}

QCoro::Task<> OptionsPickerViewModel::runAnalysis(QString symbol, quint64 generation,
                                                  Concurrency::CancellationToken token) {
    QPointer<OptionsPickerViewModel> self(this);
    // Cancelled, or replaced by a newer analysis that started before this
    // one's task was stored (so cancelling the stored task did not reach it).
    const auto ended = [&] { return !self || token.isCancelled() || self->m_analysisGeneration != generation; };
    m_isAnalyzing = true;
    m_analysisError.reset();
    emit changed();

    const QPointer<SchwabStreamingService> streaming = this->streaming();
    if (streaming) {
        co_await unsubscribePreviousSymbol(symbol);
        // A newer analysis may have started meanwhile (a listener of the
        // stream's key changes can start one): this symbol is no longer
        // wanted, so it is not subscribed.
        if (ended())
            co_return;
        co_await streaming->subscribeEquity(symbol);
        if (ended())
            co_return;
    }

    const auto chains = m_services.optionChains;
    if (!chains) {
        if (streaming)
            co_await streaming->ensureOptionCandidatesSubscribed(symbol, m_side, m_clock->now(), this);
        if (ended())
            co_return;
        startScoring();
        m_isAnalyzing = false;
        emit changed();
        co_return;
    }

    const PutCallSide side = m_side;
    SchwabChainQuery nearQuery;
    nearQuery.symbol = symbol;
    nearQuery.contractType = side == PutCallSide::call ? SchwabKit::OptionContractType::call
                                                       : SchwabKit::OptionContractType::put;
    nearQuery.strikeCount = 20;
    nearQuery.includeUnderlyingQuote = true;
    nearQuery.range = QStringLiteral("NTM");
    SchwabChainQuery fullQuery;
    fullQuery.symbol = symbol;
    fullQuery.contractType = SchwabKit::OptionContractType::all;
    fullQuery.includeUnderlyingQuote = true;
    fullQuery.range = QStringLiteral("ALL");
    // Both requests run at once; the whole chain is always awaited so no
    // request outlives the analysis unobserved.
    auto nearTask = chains->fetchChain(nearQuery);
    auto fullTask = chains->fetchChain(fullQuery);
    auto nearChain = co_await std::move(nearTask);
    auto fullChain = co_await std::move(fullTask);
    if (ended())
        co_return;
    if (!nearChain) {
        fail(QString::fromStdString(nearChain.error().text()));
        co_return;
    }

    setOptionChainResponse(fullChain ? *fullChain : *nearChain);
    auto built = buildChainSnapshot(*nearChain, symbol.toStdString());
    m_quotes.setChain(built.snapshot);
    m_chainLoadedAt = m_clock->now();
    m_diagnostics.clear();
    setDiagnostics(QString::fromStdString(built.summary));
    if (!built.snapshot.options.empty())
        scoreSnapshot(built.snapshot);

    const auto symbols = streamingSymbols(m_chain, true);
    if (streaming && !symbols.empty()) {
        QStringList list;
        for (const auto& s : symbols)
            list << QString::fromStdString(s);
        // The streaming service keeps the first 200, the nearest expirations.
        co_await streaming->subscribeOptionSymbols(list, this);
        if (!self)
            co_return;
        // What the stream now carries is noted even for a cancelled analysis,
        // so the next symbol's analysis unsubscribes it; nothing else of a
        // cancelled analysis is kept.
        m_streamedOptions = streaming->heldOptionSymbols(this);
        if (ended())
            co_return;
    }
    m_streamedSymbol = symbol;

    auto candidates = co_await chains->fetchNearTermCandidates(symbol, m_side, 14);
    // A newer analysis owns the state now: a late list or error is dropped.
    if (ended())
        co_return;
    if (!candidates) {
        fail(QString::fromStdString(candidates.error().text()));
        co_return;
    }
    m_candidateSymbols = *candidates;
    startScoring();
    m_isAnalyzing = false;
    emit changed();
}

QCoro::Task<> OptionsPickerViewModel::unsubscribePreviousSymbol(QString symbol) {
    if (m_streamedSymbol.isEmpty() || m_streamedSymbol == symbol || m_streamedOptions.isEmpty()) {
        co_return;
    }
    // Only the picker's own hold goes: contracts the capture or another
    // screen also holds go on streaming for them.
    const QStringList dropped(m_streamedOptions.begin(), m_streamedOptions.end());
    m_streamedOptions.clear();
    m_streamedSymbol.clear();
    if (!dropped.isEmpty() && streaming())
        co_await streaming()->unsubscribeOptionSymbols(dropped, this);
}

QuoteTime OptionsPickerViewModel::quoteTime(const QString& symbol) const {
    return quoteTimeOf(streaming(), symbol, m_chainLoadedAt, m_chain && m_chain->isDelayed.value_or(false));
}

void OptionsPickerViewModel::scoreSnapshot(const StreamerSnapshot& snapshot) {
    // A live pick holds against contracts that score alike, and a contract
    // whose quote streams live beats one frozen at the chain's load time or
    // delayed.
    OptionsExpressionKit::PickTieBreak tieBreak;
    if (const QPointer<SchwabStreamingService> live = streaming())
        tieBreak.streams = [live](const std::string& symbol) {
            const QString key = QString::fromStdString(symbol);
            return live && live->isStreaming(key) && !live->isDelayed(key);
        };
    if (m_recommendation && m_recommendation->best.symbol != "N/A")
        tieBreak.heldPick = m_recommendation->best.symbol;
    auto recommendation =
        m_engine.recommend(m_side, m_riskProfile, m_clock->now(), snapshot, m_strategyConfig, std::nullopt, tieBreak);
    const auto text = scoringDiagnostics(recommendation, snapshot, m_strategyConfig);
    if (streaming())
        streaming()->setLastRecommendation(recommendation);
    setRecommendation(std::move(recommendation));
    setDiagnostics(m_diagnostics + QString::fromStdString(text));
}

void OptionsPickerViewModel::startScoring() {
    if (scoringTask)
        scoringTask->cancel();
    QPointer<OptionsPickerViewModel> self(this);
    scoringTask = FeatureTask::start([self](Concurrency::CancellationToken token) -> QCoro::Task<> {
        if (!self)
            co_return;
        co_await self->runScoring(token);
    });
}

void OptionsPickerViewModel::stopScoring() {
    if (scoringTask)
        scoringTask->cancel();
    scoringTask.reset();
}

QCoro::Task<> OptionsPickerViewModel::runScoring(Concurrency::CancellationToken token) {
    QPointer<OptionsPickerViewModel> self(this);
    const Clock::TimeSource& clock = *m_clock;
    const auto interval = std::chrono::duration_cast<Clock::Duration>(m_services.scoringInterval);
    while (!token.isCancelled()) {
        const bool slept = co_await Concurrency::sleep(clock, interval, token);
        (void)slept;
        if (token.isCancelled() || !self)
            co_return;
        self->rescoreWithLiveQuotes();
    }
}

void OptionsPickerViewModel::rescoreWithLiveQuotes() {
    static const StreamerSnapshot none;
    const StreamerSnapshot& live = streaming() ? streaming()->currentSnapshot() : none;
    // The picker's own symbol's quote, not the connection's latest equity.
    const auto underlying = streaming() ? streaming()->equityTick(m_selectedSymbol) : std::nullopt;
    // Only contracts of the picker's side are scored: the stream also carries
    // what other screens hold.
    const StreamerSnapshot& merged = m_quotes.merge(live, underlying, m_selectedSymbol.toStdString(), m_side);
    emit changed();
    if (!merged.options.empty())
        scoreSnapshot(merged);
}

} // namespace Corvak

#include "moc_OptionsPickerViewModel.cpp"
