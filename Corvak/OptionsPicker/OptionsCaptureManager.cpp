#include "Corvak/OptionsPicker/OptionsCaptureManager.h"

#include "Corvak/OptionsPicker/CaptureSamples.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"

#include "options-data/CaptureSessionStore.h"
#include "options-data/OptionsDataMigrations.h"
#include "options-data/OptionsQuoteStore.h"
#include "options-data/UnderlyingQuoteStore.h"
#include "options-data/recording/OptionsQuoteRecorder.h"
#include "options-data/recording/UnderlyingRecorder.h"
#include "platform/Clock/SystemClock.h"
#include "signals/config/StrategyConfig.h"

#include <QLocale>

namespace Corvak {

using OptionsDataKit::CapturePolicy;

namespace {

std::int64_t epochMilliseconds(const Clock::TimeSource& clock) {
    return Clock::toEpochMilliseconds(clock.now());
}

// Why a selection chose nothing, in the policy's own terms.
QString emptySelectionMessage(const QString& symbol, const CapturePolicy& policy) {
    return QStringLiteral("No %1 contract matches the capture policy (%2 to %3 DTE, strikes within %4% of the price)")
        .arg(symbol)
        .arg(policy.dteMin)
        .arg(policy.dteMax)
        .arg(QLocale().toString(policy.maxStrikeDistancePct * 100.0, 'g', 3));
}

} // namespace

tl::expected<std::unique_ptr<OptionsCaptureManager>, OptionsDataKit::SQLiteDatabaseError>
OptionsCaptureManager::make(Options options) {
    auto database = OptionsDataKit::OptionsDataMigrations::openCaptureDatabase(options.databasePath);
    if (!database)
        return tl::unexpected(database.error());
    return std::unique_ptr<OptionsCaptureManager>(new OptionsCaptureManager(std::move(options), std::move(*database)));
}

OptionsCaptureManager::OptionsCaptureManager(Options options, std::shared_ptr<OptionsDataKit::SQLiteDatabase> database)
    : m_options(std::move(options)),
      m_clock(m_options.clock ? m_options.clock : &Clock::SystemClock::shared()),
      m_database(std::move(database)),
      m_capturePolicy(defaultCapturePolicy(SignalKit::StrategyConfig{})) {
    m_sessionStore = std::make_shared<OptionsDataKit::CaptureSessionStore>(m_database, *m_clock);
    // The providers read the streamer on this thread; they hold the manager
    // weakly, since the recorders' own tasks may still be finishing.
    QPointer<OptionsCaptureManager> self(this);
    m_underlyingRecorder = std::make_unique<OptionsDataKit::UnderlyingRecorder>(
        std::make_shared<OptionsDataKit::UnderlyingQuoteStore>(m_database),
        [self]() -> QCoro::Task<std::optional<OptionsDataKit::UnderlyingQuote>> {
            if (!self || !self->m_streaming)
                co_return std::nullopt;
            // The captured symbol's own quote: other screens stream other
            // equities on the same connection. A held quote that no longer
            // streams is not a fresh sample.
            const QString& symbol = self->m_captureSymbol;
            if (symbol.isEmpty() || !self->m_streaming->isStreaming(symbol))
                co_return std::nullopt;
            co_return captureUnderlyingSample(self->m_streaming->equityTick(symbol), epochMilliseconds(*self->m_clock),
                                              self->m_streaming->isDelayed(symbol));
        },
        m_capturePolicy.sampleIntervalMs, *m_clock);
    m_optionsRecorder = std::make_unique<OptionsDataKit::OptionsQuoteRecorder>(
        std::make_shared<OptionsDataKit::OptionsQuoteStore>(m_database),
        [self]() -> QCoro::Task<std::vector<OptionsDataKit::OptionQuote>> {
            if (!self || !self->m_streaming)
                co_return std::vector<OptionsDataKit::OptionQuote>{};
            const QPointer<SchwabStreamingService> streaming = self->m_streaming;
            co_return captureOptionSamples(
                streaming->currentSnapshot(), self->m_capturedContracts, epochMilliseconds(*self->m_clock),
                [streaming](const std::string& symbol) {
                    return streaming && streaming->isStreaming(QString::fromStdString(symbol));
                },
                [streaming](const std::string& symbol) {
                    return streaming && streaming->isDelayed(QString::fromStdString(symbol));
                });
        },
        m_capturePolicy.sampleIntervalMs, m_sessionStore, *m_clock);

    m_refreshTimer.setInterval(m_options.refreshInterval);
    connect(&m_refreshTimer, &QTimer::timeout, this, [this] { auto refreshing = refreshCapturedContracts(); });
}

OptionsCaptureManager::~OptionsCaptureManager() = default;

void OptionsCaptureManager::setServices(SchwabStreamingService* streaming,
                                        std::shared_ptr<SchwabOptionChainService> optionChains,
                                        SchwabAuthService* auth) {
    m_streaming = streaming;
    m_optionChains = std::move(optionChains);
    m_auth = auth;
}

bool OptionsCaptureManager::isSampling() const {
    return m_underlyingRecorder->isRunning() || m_optionsRecorder->isRunning();
}

void OptionsCaptureManager::setState(State state) {
    if (state == m_state)
        return;
    m_state = std::move(state);
    emit stateChanged();
}

QCoro::Task<> OptionsCaptureManager::start(QString symbol, CapturePolicy policy) {
    if (m_state.kind == State::Kind::running)
        co_return;
    QPointer<OptionsCaptureManager> self(this);
    // A start after an error may find the previous run still sampling: end
    // it, and its session, before opening the next.
    if (isSampling() || m_sessionOpen || m_refreshTimer.isActive()) {
        co_await stop();
        if (!self)
            co_return;
    }
    const int generation = ++m_generation;
    setState(State::starting());
    m_captureSymbol = symbol.toUpper();
    m_capturePolicy = policy;

    if (m_auth && !m_auth->isConnected()) {
        setState(State::error(QStringLiteral("Schwab authentication missing")));
        co_return;
    }
    if (!m_optionChains || !m_streaming) {
        setState(State::error(QStringLiteral("Option chain service unavailable")));
        co_return;
    }

    co_await m_streaming->subscribeEquity(m_captureSymbol);
    if (!self || generation != m_generation)
        co_return;
    co_await m_optionsRecorder->startSession(m_capturePolicy, m_options.appVersion, m_options.build,
                                             std::string(sessionNotes));
    if (!self)
        co_return;
    m_sessionOpen = true;
    if (generation != m_generation)
        co_return;

    m_underlyingRecorder->start();
    m_optionsRecorder->start();
    m_refreshTimer.start();
    co_await refreshCapturedContracts();
}

QCoro::Task<> OptionsCaptureManager::stop() {
    ++m_generation;
    m_refreshTimer.stop();
    m_underlyingRecorder->stop();
    m_optionsRecorder->stop();
    QPointer<OptionsCaptureManager> self(this);
    // The capture lets go of its contracts; screens that hold some keep them.
    m_capturedContracts.clear();
    m_capturedSymbols.clear();
    if (m_streaming) {
        co_await m_streaming->releaseOptionSymbols(this);
        if (!self)
            co_return;
    }
    co_await endSession();
    if (!self)
        co_return;
    setState(State::idle());
}

QCoro::Task<> OptionsCaptureManager::endSession() {
    if (!m_sessionOpen)
        co_return;
    m_sessionOpen = false;
    co_await m_optionsRecorder->endSession();
}

QCoro::Task<> OptionsCaptureManager::refreshCapturedContracts() {
    if (!m_optionChains)
        co_return;
    const int generation = m_generation;
    QPointer<OptionsCaptureManager> self(this);
    // The service may be replaced while the request runs; keep this one alive.
    const auto chains = m_optionChains;
    SchwabChainQuery query;
    query.symbol = m_captureSymbol.toUpper();
    query.contractType = SchwabKit::OptionContractType::all;
    query.strikeCount = captureStrikeCount(m_capturePolicy);
    query.includeUnderlyingQuote = true;
    query.range = QStringLiteral("NTM");
    auto chain = co_await chains->fetchChain(std::move(query));
    if (!self || generation != m_generation)
        co_return;
    if (!chain) {
        // The previous selection goes on being sampled.
        setState(State::error(QStringLiteral("Capture refresh failed: ") + QString::fromStdString(chain.error().text())));
        co_return;
    }

    const auto selection = selectCaptureContracts(*chain, m_capturePolicy);
    const auto previous = m_capturedSymbols;
    m_capturedContracts.clear();
    m_capturedSymbols.clear();
    std::vector<OptionsDataKit::OptionContractKey> keys;
    QStringList symbols;
    keys.reserve(selection.size());
    for (const auto& candidate : selection) {
        m_capturedContracts.insert(candidate.key);
        keys.push_back(candidate.key);
        symbols.push_back(QString::fromStdString(candidate.symbol));
        m_capturedSymbols.insert(symbols.back());
    }
    co_await m_optionsRecorder->recordCapturedContracts(std::move(keys));
    if (!self || generation != m_generation)
        co_return;
    // Contracts that left the selection are let go of (others that hold them
    // keep them streaming); the new ones are held by the capture.
    QStringList left;
    for (const auto& symbol : previous)
        if (!m_capturedSymbols.contains(symbol))
            left << symbol;
    if (m_streaming && !left.isEmpty())
        co_await m_streaming->unsubscribeOptionSymbols(left, this);
    if (!self || generation != m_generation)
        co_return;
    if (m_streaming && !symbols.isEmpty())
        co_await m_streaming->subscribeOptionSymbols(symbols, this);
    if (!self || generation != m_generation)
        co_return;
    setState(selection.empty() ? State::error(emptySelectionMessage(m_captureSymbol, m_capturePolicy))
                               : State::running());
}

} // namespace Corvak

#include "moc_OptionsCaptureManager.cpp"
