// The Price Action state holder's option recommendation: the chain of the
// signal's side (calls for a long, puts for a short) loaded once per symbol
// and side and again on Refresh, the nearest contracts and the shown ones
// streamed, and the latest streamed quotes laid over the held chain for each
// scoring, which takes the contracts of the signal's side only.
#include "Corvak/PriceAction/PriceActionViewModel.h"

#include "Corvak/PriceAction/PriceActionSignals.h"

#include "Corvak/OptionsPicker/PickerSnapshot.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "options-expression/LiveQuoteCombination.h"
#include "options-expression/OptionsExpressionService.h"

#include <QSet>

namespace Corvak {

void PriceActionViewModel::cancelOptions() {
    if (!m_isOptionsLoading) {
        return;
    }
    m_optionsGeneration.next();
    m_options.cancel();
    finishOptions();
}

void PriceActionViewModel::finishOptions() {
    assign(m_isOptionsLoading, false);
}

std::pair<OptionsExpressionKit::StreamerSnapshot, QString>
PriceActionViewModel::makeChainSnapshot(const SchwabKit::SchwabOptionChainResponse& chain, const QString& symbol) {
    auto built = buildChainSnapshot(chain, symbol.toStdString());
    const double spot = built.snapshot.underlying ? built.snapshot.underlying->last.value_or(0.0) : 0.0;
    const QString diagnostics = QStringLiteral("Chain: %1 contracts, spot=$%2\nNil delta: %3")
                                    .arg(built.contractCount)
                                    .arg(QString::asprintf("%.2f", spot))
                                    .arg(built.nilDeltaCount);
    return {std::move(built.snapshot), diagnostics};
}

void PriceActionViewModel::fetchOptions(bool fetchChainIfMissing) {
    runOptions(fetchChainIfMissing, false);
}

void PriceActionViewModel::reloadOptions() {
    runOptions(true, true);
}

QuoteTime PriceActionViewModel::pickQuoteTime(const std::string& symbol) const {
    const auto key = QString::fromStdString(symbol);
    const auto found = m_pickQuoteTimes.constFind(key);
    if (found == m_pickQuoteTimes.constEnd()) {
        return {};
    }
    // The shown prices follow the stream's tick while it holds one.
    const auto* streaming = m_services.streaming.data();
    if (streaming && streaming->currentSnapshot().options.contains(symbol) && streaming->lastUpdate(key)) {
        return quoteTimeOf(streaming, key, std::nullopt);
    }
    QuoteTime shown = *found;
    shown.streaming = false;
    return shown;
}

std::optional<OptionsExpressionKit::OptionRecommendation> PriceActionViewModel::shownOptionsRecommendation() const {
    auto shown = m_optionsRecommendation;
    const auto* streaming = m_services.streaming.data();
    if (!shown || !streaming) {
        return shown;
    }
    const auto& live = streaming->currentSnapshot().options;
    const auto follow = [&](OptionsExpressionKit::OptionContractCandidate& candidate) {
        if (const auto tick = live.find(candidate.symbol); tick != live.end()) {
            OptionsExpressionKit::combineLiveQuote(candidate, tick->second);
        }
    };
    follow(shown->best);
    for (auto& alternate : shown->alternates) {
        follow(alternate);
    }
    return shown;
}

void PriceActionViewModel::holdShown() {
    // The holder's sets change before the first wait; the broker's SUBS may
    // wait for a connection, which a recommendation never waits for.
    m_holding.start([self = QPointer(this)](Concurrency::CancellationToken) -> QCoro::Task<> {
        if (self) {
            co_await self->holdShownContracts();
        }
    });
}

QCoro::Task<> PriceActionViewModel::holdShownContracts() {
    const QPointer<SchwabStreamingService> streaming = m_services.streaming;
    if (!streaming) {
        co_return;
    }
    QSet<QString> wanted(m_nearTerm.begin(), m_nearTerm.end());
    if (m_optionsRecommendation) {
        wanted.insert(QString::fromStdString(m_optionsRecommendation->best.symbol));
        for (const auto& alternate : m_optionsRecommendation->alternates) {
            wanted.insert(QString::fromStdString(alternate.symbol));
        }
    }
    QStringList left;
    QStringList added;
    const auto held = streaming->heldOptionSymbols(this);
    for (const auto& symbol : held) {
        if (!wanted.contains(symbol)) {
            left << symbol;
        }
    }
    for (const auto& symbol : std::as_const(wanted)) {
        if (!held.contains(symbol)) {
            added << symbol;
        }
    }
    // Screens that hold a contract too keep it streaming. Both calls change
    // the holder's set before their first wait.
    const QPointer self(this);
    if (!left.isEmpty()) {
        co_await streaming->unsubscribeOptionSymbols(left, this);
        if (!self || !streaming) {
            co_return;
        }
    }
    if (!added.isEmpty()) {
        added.sort();
        co_await streaming->subscribeOptionSymbols(added, this);
    }
}

std::optional<SignalKit::TradeSignal> PriceActionViewModel::liveSessionSignal() const {
    return liveSignal(m_latestSignal, clock().now());
}

void PriceActionViewModel::runOptions(bool loadChain, bool reload) {
    auto live = liveSessionSignal();
    if (!live || !m_latestSnapshot) {
        assign(m_optionsRecommendation, std::optional<OptionsExpressionKit::OptionRecommendation>());
        m_pickQuoteTimes.clear();
        holdShown();
        return;
    }
    const auto generation = m_optionsGeneration.next();
    m_options.start([self = QPointer(this), generation, loadChain, reload,
                     signal = std::move(*live)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const auto current = [&] {
            return !token.isCancelled() && self && self->m_optionsGeneration.isCurrent(generation);
        };
        self->assign(self->m_isOptionsLoading, true);
        const auto signalSymbol = QString::fromStdString(signal.symbol);
        // A chain of another underlying, or of the other side (calls for a
        // short, puts for a long), is never scored for this signal, and its
        // recommendation no longer stands.
        if (self->m_merger.chain() && (self->m_chainSymbol != signalSymbol || self->m_chainSide != signal.side)) {
            self->m_merger.setChain(std::nullopt);
            self->m_chainSymbol.clear();
            self->m_nearTerm.clear();
            self->m_optionsRecommendation.reset();
            self->m_pickQuoteTimes.clear();
            emit self->changed();
        }
        if (!self->m_merger.chain() || reload) {
            if (!loadChain) {
                self->holdShown();
                self->finishOptions();
                co_return;
            }
            const auto chains = self->m_services.optionChains;
            if (!chains) {
                self->assign(self->m_optionsDiagnostics, QStringLiteral("Option chain service not configured"));
                self->finishOptions();
                co_return;
            }
            const bool isCall = signal.side == SignalKit::TradeSide::long_;
            auto chain = co_await chains->fetchOptionChain(
                signalSymbol, isCall ? SchwabKit::OptionContractType::call : SchwabKit::OptionContractType::put, 20,
                true, QStringLiteral("NTM"));
            if (!current()) {
                co_return;
            }
            if (!chain) {
                // A failed reload keeps the held chain and what it recommended.
                self->assign(self->m_optionsDiagnostics, QString::fromStdString(chain.error().text()));
                self->finishOptions();
                co_return;
            }
            auto [snapshot, diagnostics] = makeChainSnapshot(*chain, signalSymbol);
            self->m_merger.setChain(std::move(snapshot));
            self->m_chainSymbol = signalSymbol;
            self->m_chainSide = signal.side;
            self->m_chainLoadedAt = self->clock().now();
            self->m_chainDelayed = chain->isDelayed.value_or(false);
            self->m_optionsDiagnostics = diagnostics;
            emit self->changed();
            // The nearest contracts of the side stream from now on; a failed
            // lookup only means no new subscription.
            auto nearTerm = co_await chains->fetchNearTermCandidates(
                signalSymbol, isCall ? OptionsExpressionKit::PutCallSide::call : OptionsExpressionKit::PutCallSide::put,
                21);
            if (!current()) {
                co_return;
            }
            if (nearTerm && !nearTerm->isEmpty()) {
                self->m_nearTerm = *nearTerm;
            }
        }
        const QPointer<SchwabStreamingService> streaming = self->m_services.streaming;
        static const OptionsExpressionKit::StreamerSnapshot noQuotes;
        const auto& live = streaming ? streaming->currentSnapshot() : noQuotes;
        // The stream is shared with the other screens, which may hold
        // contracts of the other side: those are never scored for this signal.
        const auto side = signal.side == SignalKit::TradeSide::long_ ? OptionsExpressionKit::PutCallSide::call
                                                                     : OptionsExpressionKit::PutCallSide::put;
        // The signal's own symbol's quote, not the connection's latest equity.
        const auto underlying = streaming ? streaming->equityTick(signalSymbol) : std::nullopt;
        const auto& scored = self->m_merger.merge(live, underlying, signal.symbol, side);
        auto recommendation = OptionsExpressionKit::OptionsExpressionService(self->m_services.optionPickerEngine)
                                  .recommend(signal, *self->m_latestSnapshot, scored, self->m_strategyConfig);
        std::optional<OptionsExpressionKit::OptionRecommendation> result;
        // The time each shown contract's prices stood at, as they were scored.
        QHash<QString, QuoteTime> times;
        if (recommendation.best.symbol != "N/A") {
            const auto stamp = [&](const std::string& symbol) {
                const auto key = QString::fromStdString(symbol);
                times.insert(key, quoteTimeOf(streaming.data(), key, self->m_chainLoadedAt, self->m_chainDelayed));
            };
            stamp(recommendation.best.symbol);
            for (const auto& alternate : recommendation.alternates) {
                stamp(alternate.symbol);
            }
            result = std::move(recommendation);
        }
        self->m_pickQuoteTimes = std::move(times);
        self->assign(self->m_optionsRecommendation, std::move(result));
        // The shown contracts stream while they are shown.
        self->holdShown();
        self->finishOptions();
    });
}

} // namespace Corvak
