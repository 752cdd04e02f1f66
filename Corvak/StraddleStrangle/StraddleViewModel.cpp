#include "Corvak/StraddleStrangle/StraddleViewModel.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Persistence/StraddleBacktestRun.h"
#include "Corvak/Persistence/StraddleRunNote.h"
#include "Corvak/Schwab/QuoteAgeText.h"
#include "Corvak/Schwab/QuoteTime.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/StraddleStrangle/StraddleTexts.h"
#include "Corvak/TickerLogos/TickerSymbols.h"

#include "MeanReversionCore/services/MarketDataSource.h"
#include "options-expression/LiveQuoteCombination.h"
#include "StraddleKit/StraddleBacktestEngine.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Coding/Encoder.h"
#include "platform/Concurrency/RunOnWorker.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Context.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

namespace Corvak {

namespace {

using namespace std::chrono_literals;

// The symbol as a request may carry it, or none for anything but a plain ticker.
std::optional<QString> requestSymbol(const QString& typed) {
    const QString symbol = TickerSymbols::normalize(typed);
    if (symbol.isEmpty() || !TickerSymbols::isPlainTicker(symbol)) {
        return std::nullopt;
    }
    return symbol;
}

// A number as the chain diagnostics write it: the shortest decimal that reads
// back as the same double, with ".0" on whole numbers (250.0), never in the
// user's locale.
QString diagnosticNumber(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? QStringLiteral("nan") : value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    }
    const double magnitude = std::abs(value);
    if (magnitude >= 1e16 || (magnitude < 1e-4 && value != 0)) {
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    }
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

QString diagnosticNumber(const std::optional<double>& value, double missing) {
    return diagnosticNumber(value.value_or(missing));
}

} // namespace

QStringList StraddleViewModel::chainDiagnostics(const QString& symbol, const SchwabKit::SchwabOptionChainResponse& chain) {
    const auto& underlying = chain.underlying;
    const auto quoteField = [&](std::optional<double> SchwabKit::SchwabUnderlyingQuote::*field) {
        return diagnosticNumber(underlying ? (*underlying).*field : std::nullopt, -1.0);
    };
    QStringList lines = {
        QStringLiteral("Option chain response for %1:").arg(symbol),
        QStringLiteral("  underlyingPrice: %1").arg(diagnosticNumber(chain.underlyingPrice, -1.0)),
        QStringLiteral("  underlying.last: %1").arg(quoteField(&SchwabKit::SchwabUnderlyingQuote::last)),
        QStringLiteral("  underlying.bid: %1").arg(quoteField(&SchwabKit::SchwabUnderlyingQuote::bid)),
        QStringLiteral("  underlying.ask: %1").arg(quoteField(&SchwabKit::SchwabUnderlyingQuote::ask)),
        QStringLiteral("  callExpDateMap count: %1").arg(chain.callExpDateMap ? chain.callExpDateMap->size() : 0),
        QStringLiteral("  putExpDateMap count: %1").arg(chain.putExpDateMap ? chain.putExpDateMap->size() : 0)};
    if (chain.putExpDateMap) {
        for (const auto& [expiration, strikes] : *chain.putExpDateMap) {
            lines << QStringLiteral("  PUT expDate: %1").arg(QString::fromStdString(expiration));
            int shown = 0;
            for (const auto& [strike, contracts] : strikes) {
                if (shown++ == 3) {
                    break;
                }
                for (const auto& contract : contracts) {
                    lines << QStringLiteral("    strike=%1 bid=%2 ask=%3 mark=%4 delta=%5")
                                 .arg(QString::fromStdString(strike), diagnosticNumber(contract.bid, -1.0),
                                      diagnosticNumber(contract.ask, -1.0), diagnosticNumber(contract.mark, -1.0),
                                      diagnosticNumber(contract.delta, -999.0));
                }
            }
        }
    }
    return lines;
}

namespace {

// ["A", "B"]: the subscribed option symbols in bracketed list form.
QString bracketedList(const QStringList& symbols) {
    QStringList quoted;
    for (const QString& symbol : symbols) {
        quoted << QLatin1Char('"') + symbol + QLatin1Char('"');
    }
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString invalidSymbolText(const QString& typed) {
    return TickerSymbols::normalize(typed).isEmpty()
               ? QStringLiteral("Enter a ticker symbol.")
               : QStringLiteral("\"%1\" is not a ticker symbol.").arg(TickerSymbols::normalize(typed));
}

ObjectStore::Bytes bytesOf(const std::string& text) {
    return ObjectStore::Bytes(std::string_view(text));
}

} // namespace

StraddleViewModel::StraddleViewModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)) {
    if (m_services.clock == nullptr) {
        m_services.clock = &Clock::SystemClock::shared();
    }
}

StraddleViewModel::StraddleViewModel() : StraddleViewModel(Services{}) {}

StraddleViewModel::~StraddleViewModel() {
    stopRefreshLoop();
}

void StraddleViewModel::setConfig(const StraddleKit::StraddleConfig& config) {
    m_config = config;
    emit configChanged();
}

void StraddleViewModel::setSelectedSymbol(const QString& symbol) {
    if (symbol != m_selectedSymbol) {
        m_selectedSymbol = symbol;
        emit selectedSymbolChanged();
    }
}

void StraddleViewModel::setShowSaveSheet(bool show) {
    if (show != m_showSaveSheet) {
        m_showSaveSheet = show;
        if (!show) {
            m_saveError.reset();
        }
        emit saveSheetChanged();
    }
}

void StraddleViewModel::setPendingSaveLabel(const QString& label) {
    if (label != m_pendingSaveLabel) {
        m_pendingSaveLabel = label;
        emit saveSheetChanged();
    }
}

void StraddleViewModel::setPendingSaveNotes(const QString& notes) {
    if (notes != m_pendingSaveNotes) {
        m_pendingSaveNotes = notes;
        emit saveSheetChanged();
    }
}

void StraddleViewModel::startBacktest() {
    m_backtest.start([this](Concurrency::CancellationToken token) { return runBacktest(std::move(token)); });
}

QCoro::Task<> StraddleViewModel::runBacktest(Concurrency::CancellationToken token) {
    QPointer self(this);
    m_isRunning = true;
    m_error.reset();
    m_results.reset();
    m_progress = 0.1;
    emit backtestChanged();

    const auto symbol = requestSymbol(m_selectedSymbol);
    if (!symbol || !m_services.marketData) {
        m_error = symbol ? QStringLiteral("Market data isn't available: connect Schwab first.")
                         : invalidSymbolText(m_selectedSymbol);
        m_isRunning = false;
        emit backtestChanged();
        co_return;
    }
    const auto params = MeanReversionCore::PriceHistoryParams::dailyForYears(
        5, MeanReversionCore::TimeContext{MeanReversionCore::Calendar::current(), m_services.clock});
    auto fetching = m_services.marketData->getPriceHistory(symbol->toStdString(), params, token);
    auto history = co_await fetching;
    if (!self || token.isCancelled()) {
        co_return;
    }
    if (!history) {
        m_error = QString::fromStdString(MeanReversionCore::errorText(history.error()));
        m_isRunning = false;
        emit backtestChanged();
        co_return;
    }
    m_progress = 0.3;
    emit backtestChanged();

    // The configuration as it stands now (it may have been edited during the
    // download); the symbol stays the one whose candles arrived.
    auto computing = Concurrency::runOnWorker(
        [candles = std::move(history->candles), name = symbol->toStdString(), config = m_config,
         now = m_services.clock->now()] { return StraddleKit::StraddleBacktestEngine::run(candles, name, config, now); },
        token);
    auto run = co_await computing;
    if (!self || !run) {
        co_return;
    }
    m_progress = 1.0;
    m_results = std::move(*run);
    m_isRunning = false;
    emit backtestChanged();
}

void StraddleViewModel::prepareSave() {
    if (!m_results) {
        return;
    }
    ++m_savedRunCount;
    m_pendingSaveLabel = QStringLiteral("Straddle #%1 — %2").arg(m_savedRunCount).arg(m_selectedSymbol);
    m_pendingSaveNotes.clear();
    m_saveError.reset();
    m_showSaveSheet = true;
    emit saveSheetChanged();
}

bool StraddleViewModel::saveRun(const ObjectStore::Container& store) {
    if (!m_results) {
        return false;
    }
    const auto fail = [this](const QString& reason) {
        m_saveError = reason;
        emit saveSheetChanged();
        return false;
    };
    const auto configText = Coding::encode(m_config);
    if (!configText) {
        return fail(QStringLiteral("The settings can't be saved: %1")
                        .arg(QString::fromStdString(configText.error().debugDescription)));
    }
    const auto resultsText = Coding::encode(*m_results);
    if (!resultsText) {
        return fail(QStringLiteral("The results can't be saved: %1")
                        .arg(QString::fromStdString(resultsText.error().debugDescription)));
    }
    const auto& metrics = m_results->metrics;
    StraddleBacktestRun run;
    run.symbol = m_results->symbol;
    run.runDate = m_services.clock->now();
    run.configData = bytesOf(*configText);
    run.totalReturn = metrics.totalReturn;
    run.sharpeRatio = metrics.sharpeRatio;
    run.maxDrawdown = metrics.maxDrawdown;
    run.winRate = metrics.winRate;
    run.totalTrades = metrics.totalTrades;
    run.profitFactor = metrics.profitFactor;
    run.finalEquity = metrics.finalEquity;
    run.resultsData = bytesOf(*resultsText);

    StraddleRunNote note;
    note.runID = run.id;
    note.label = m_pendingSaveLabel.toStdString();
    note.notes = m_pendingSaveNotes.toStdString();

    ObjectStore::Context context(store);
    context.insert(std::move(run));
    context.insert(std::move(note));
    if (auto saved = context.save(); !saved) {
        return fail(QStringLiteral("The run couldn't be saved: %1").arg(QString::fromStdString(saved.error().description)));
    }
    m_saveError.reset();
    m_showSaveSheet = false;
    emit saveSheetChanged();
    return true;
}

std::optional<SchwabKit::SchwabOptionContract>
StraddleViewModel::selectContract(const std::optional<SchwabKit::SchwabExpirationMap>& map, std::int64_t dteAtEntry,
                                  double target) {
    if (!map) {
        return std::nullopt;
    }
    std::vector<const SchwabKit::SchwabOptionContract*> candidates;
    for (const auto& [expiration, strikes] : *map) {
        for (const auto& [strike, contracts] : strikes) {
            for (const auto& contract : contracts) {
                if (contract.strikePrice && std::fabs(*contract.strikePrice - target) <= 0.05 * target &&
                    contract.daysToExpiration && *contract.daysToExpiration >= 1 &&
                    *contract.daysToExpiration <= dteAtEntry + 30) {
                    candidates.push_back(&contract);
                }
            }
        }
    }
    std::vector<const SchwabKit::SchwabOptionContract*> priced;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(priced),
                 [](const auto* contract) { return contract->bid && *contract->bid > 0.01; });
    const auto& pool = priced.empty() ? candidates : priced;
    if (pool.empty()) {
        return std::nullopt;
    }
    const auto key = [&](const SchwabKit::SchwabOptionContract* contract) {
        return std::pair(std::llabs(contract->daysToExpiration.value_or(999) - dteAtEntry),
                         std::fabs(contract->strikePrice.value_or(0) - target));
    };
    return **std::min_element(pool.begin(), pool.end(),
                              [&](const auto* a, const auto* b) { return key(a) < key(b); });
}

void StraddleViewModel::startLiveQuote() {
    m_liveLoad.start([this](Concurrency::CancellationToken token) { return loadLiveQuote(std::move(token)); });
}

void StraddleViewModel::failLiveQuote(QString error, const std::optional<QString>& symbol) {
    m_chainError = std::move(error);
    m_isLoadingChain = false;
    if (m_liveQuote && (!symbol || m_liveQuote->symbol != *symbol)) {
        m_liveQuote.reset();
    }
    emit liveQuoteChanged();
}

QCoro::Task<> StraddleViewModel::loadLiveQuote(Concurrency::CancellationToken token) {
    QPointer self(this);
    if (!m_services.optionChains) {
        failLiveQuote(QStringLiteral("Option chain service not available"), std::nullopt);
        co_return;
    }
    const auto symbol = requestSymbol(m_selectedSymbol);
    if (!symbol) {
        failLiveQuote(invalidSymbolText(m_selectedSymbol), std::nullopt);
        co_return;
    }
    // The held quote stays until the new one is here: a load that fails
    // (an outage) leaves its legs showing with their time.
    m_isLoadingChain = true;
    m_chainError.reset();
    emit liveQuoteChanged();

    const auto chains = m_services.optionChains;
    auto fetching = chains->fetchOptionChain(*symbol, SchwabKit::OptionContractType::all, 20, true,
                                             QStringLiteral("NTM"));
    auto chain = co_await fetching;
    // A newer load took over; it owns the loading state now.
    if (!self || token.isCancelled()) {
        co_return;
    }
    if (!chain) {
        failLiveQuote(QString::fromStdString(chain.error().text()), *symbol);
        co_return;
    }
    for (const QString& line : chainDiagnostics(m_selectedSymbol, *chain)) {
        log(line);
    }
    std::optional<double> price = chain->underlyingPrice;
    if (!price && chain->underlying && chain->underlying->last) {
        price = chain->underlying->last;
    }
    if (!price) {
        failLiveQuote(QStringLiteral("Could not get underlying price"), *symbol);
        co_return;
    }
    log(QStringLiteral("  Using underlyingPrice: %1").arg(diagnosticNumber(*price)));

    // The settings as they stand once the chain is here.
    const auto& config = m_config;
    const bool strangle = config.mode == StraddleKit::StraddleMode::strangle;
    const double callTarget = std::round(strangle ? *price + config.strangleOffset : *price);
    const double putTarget = std::round(strangle ? *price - config.strangleOffset : *price);

    StraddleLiveQuote quote;
    quote.symbol = *symbol;
    quote.underlyingPrice = *price;
    quote.callContract = selectContract(chain->callExpDateMap, config.dteAtEntry, callTarget);
    quote.putContract = selectContract(chain->putExpDateMap, config.dteAtEntry, putTarget);
    const auto& call = quote.callContract;
    const auto& put = quote.putContract;
    quote.callStrike = call && call->strikePrice ? *call->strikePrice : callTarget;
    quote.putStrike = put && put->strikePrice ? *put->strikePrice : putTarget;
    if (call && call->expirationDate) {
        quote.expirationDate = QString::fromStdString(*call->expirationDate);
    } else if (put && put->expirationDate) {
        quote.expirationDate = QString::fromStdString(*put->expirationDate);
    } else {
        quote.expirationDate = QStringLiteral("N/A");
    }
    quote.daysToExpiration = call && call->daysToExpiration ? *call->daysToExpiration
                             : put && put->daysToExpiration ? *put->daysToExpiration
                                                            : 0;
    if (call) {
        quote.callBid = call->bid;
        quote.callAsk = call->ask;
        quote.callMark = call->mark;
    }
    if (put) {
        quote.putBid = put->bid;
        quote.putAsk = put->ask;
        quote.putMark = put->mark;
    }
    const auto symbolOf = [](const std::optional<SchwabKit::SchwabOptionContract>& contract) {
        return contract && contract->symbol ? std::optional(QString::fromStdString(*contract->symbol)) : std::nullopt;
    };
    m_liveQuote = quote;
    m_quoteLoadedAt = m_services.clock->now();
    m_quoteDelayed = chain->isDelayed.value_or(false);
    emit liveQuoteChanged();

    auto subscribing = subscribeLiveQuotes(*symbol, symbolOf(call), symbolOf(put));
    co_await subscribing;
    if (!self || token.isCancelled()) {
        co_return;
    }
    m_isLoadingChain = false;
    emit liveQuoteChanged();
}

QCoro::Task<> StraddleViewModel::subscribeLiveQuotes(QString underlying, std::optional<QString> callSymbol,
                                                     std::optional<QString> putSymbol) {
    QPointer self(this);
    QPointer streaming = m_services.streaming;
    if (!streaming) {
        log(QStringLiteral("No streaming service available"), true);
        co_return;
    }
    stopRefreshLoop();
    log(QStringLiteral("Starting streaming session for underlying: %1").arg(underlying));
    log(QStringLiteral("Streaming state before: %1").arg(streaming->state().label()));
    auto equity = streaming->subscribeEquity(underlying);
    co_await equity;
    if (!self || !streaming) {
        co_return;
    }
    // A second for the streamer's session to settle before the options are
    // added. The wait is not cut short by anything: a cancelled sleep only
    // ends it early, and the steps go on.
    auto settling = Concurrency::sleep(*m_services.clock, std::chrono::duration_cast<Clock::Duration>(1s));
    co_await settling;
    if (!self || !streaming) {
        co_return;
    }
    log(QStringLiteral("Streaming state after session start: %1").arg(streaming->state().label()));

    // Keys of the earlier quote that this one does not stream any more.
    QStringList keys;
    QStringList left;
    for (const auto& [given, recorded, leg] :
         {std::tuple(callSymbol, &m_subscribedCall, QStringLiteral("call")),
          std::tuple(putSymbol, &m_subscribedPut, QStringLiteral("put"))}) {
        if (given) {
            keys << *given;
            log(QStringLiteral("Will subscribe to %1: %2").arg(leg, *given));
        }
        if (*recorded && *recorded != given) {
            left << **recorded;
        }
        *recorded = given;
    }
    left.removeIf([&](const QString& key) { return keys.contains(key); });
    if (!left.isEmpty()) {
        // Only the straddle's own hold goes: another screen that holds the
        // same contract keeps it streaming.
        auto removing = streaming->unsubscribeOptionSymbols(left, this);
        co_await removing;
        if (!self || !streaming) {
            co_return;
        }
    }
    if (keys.isEmpty()) {
        log(QStringLiteral("No option symbols to subscribe"), true);
        co_return;
    }
    auto adding = streaming->subscribeOptionSymbols(keys, this);
    co_await adding;
    if (!self || !streaming) {
        co_return;
    }
    log(QStringLiteral("Subscribed to streaming for: %1, state: %2").arg(bracketedList(keys),
                                                                          streaming->state().label()));
    // A screen that went away while this load ran wants no refresh.
    if (m_screenActive) {
        startRefreshLoop();
    }
}

void StraddleViewModel::applyStreamingSnapshot() {
    const auto* streaming = m_services.streaming.data();
    if (!streaming || !m_liveQuote) {
        return;
    }
    StraddleLiveQuote quote = *m_liveQuote;
    bool changed = false;
    // Only the quote's own symbol moves its underlying price.
    if (const auto tick = streaming->equityTick(quote.symbol);
        tick && tick->last && *tick->last > 0 && *tick->last != quote.underlyingPrice) {
        quote.underlyingPrice = *tick->last;
        changed = true;
    }
    const auto& snapshot = streaming->currentSnapshot();
    const auto applyLeg = [&](const std::optional<QString>& symbol, std::optional<double>& bid,
                              std::optional<double>& ask, std::optional<double>& mark) {
        if (!symbol) {
            return;
        }
        const auto found = snapshot.options.find(symbol->toStdString());
        if (found == snapshot.options.end()) {
            return;
        }
        // The one rule of every screen (a streamed price, once present, wins
        // over the chain's, a bid that fell to 0 included), on the leg's prices.
        OptionsExpressionKit::LevelOneOptionTick shown;
        shown.bid = bid;
        shown.ask = ask;
        shown.mark = mark;
        OptionsExpressionKit::combineLiveQuote(shown, found->second);
        changed |= shown.bid != bid || shown.ask != ask || shown.mark != mark;
        bid = shown.bid;
        ask = shown.ask;
        mark = shown.mark;
    };
    applyLeg(m_subscribedCall, quote.callBid, quote.callAsk, quote.callMark);
    applyLeg(m_subscribedPut, quote.putBid, quote.putAsk, quote.putMark);
    if (changed) {
        m_liveQuote = std::move(quote);
        emit liveQuoteChanged();
    }
}

std::optional<QuoteTime> StraddleViewModel::legQuoteTime(const std::optional<QString>& leg) const {
    if (!m_liveQuote || !leg) {
        return std::nullopt;
    }
    return quoteTimeOf(m_services.streaming.data(), *leg, m_quoteLoadedAt, m_quoteDelayed);
}

QString StraddleViewModel::quoteAgeText() const {
    std::vector<QuoteTime> legs;
    for (const auto* leg : {&m_subscribedCall, &m_subscribedPut}) {
        if (const auto time = legQuoteTime(*leg)) {
            legs.push_back(*time);
        }
    }
    return StraddleTexts::legsAgeText(legs);
}

void StraddleViewModel::setScreenActive(bool active) {
    m_screenActive = active;
    if (!active) {
        stopRefreshLoop();
    }
}

// A free coroutine, so nothing it uses lives in a lambda that may go first;
// it holds the state holder weakly and does nothing once it has gone.
QCoro::Task<> refreshLoop(QPointer<StraddleViewModel> self, const Clock::TimeSource* clock,
                          Concurrency::CancellationToken token) {
    while (!token.isCancelled()) {
        // Tasks are made first and awaited by name: no owning temporaries
        // inside a co_await expression (a g++ 12 pitfall).
        auto sleeping = Concurrency::sleep(*clock, std::chrono::duration_cast<Clock::Duration>(500ms), token);
        if (!co_await sleeping) {
            co_return;
        }
        if (self) {
            self->applyStreamingSnapshot();
        }
    }
}

void StraddleViewModel::startRefreshLoop() {
    stopRefreshLoop();
    streamingTask = FeatureTask::start([self = QPointer(this), clock = m_services.clock](
                                           Concurrency::CancellationToken token) {
        return refreshLoop(self, clock, std::move(token));
    });
}

void StraddleViewModel::stopRefreshLoop() {
    if (streamingTask) {
        streamingTask->cancel();
        streamingTask.reset();
    }
}

void StraddleViewModel::log(const QString& message, bool warning) const {
    auto& target = m_services.log ? *m_services.log : DebugLogManager::shared();
    const auto category = QString::fromLatin1(logCategory);
    if (warning) {
        target.warning(message, category);
    } else {
        target.info(message, category);
    }
}

} // namespace Corvak

#include "moc_StraddleViewModel.cpp"
