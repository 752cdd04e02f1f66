// The Price Action state holder's option recommendation: the chain of the
// signal's side (calls for a long, puts for a short) loaded once per symbol
// and side, the nearest contracts streamed, and the latest streamed quotes
// laid over the held chain for each scoring, which takes the contracts of the
// signal's side only.
#include "Corvak/PriceAction/PriceActionViewModel.h"

#include "Corvak/OptionsPicker/PickerSnapshot.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "options-expression/OptionsExpressionService.h"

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
    if (!m_latestSignal || !m_latestSnapshot) {
        assign(m_optionsRecommendation, std::optional<OptionsExpressionKit::OptionRecommendation>());
        return;
    }
    const auto generation = m_optionsGeneration.next();
    m_options.start([self = QPointer(this), generation,
                     fetchChainIfMissing](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const auto current = [&] {
            return !token.isCancelled() && self && self->m_optionsGeneration.isCurrent(generation);
        };
        self->assign(self->m_isOptionsLoading, true);
        const auto signal = *self->m_latestSignal;
        const auto signalSymbol = QString::fromStdString(signal.symbol);
        // A chain of another underlying, or of the other side (calls for a
        // short, puts for a long), is never scored for this signal, and its
        // recommendation no longer stands.
        if (self->m_merger.chain() && (self->m_chainSymbol != signalSymbol || self->m_chainSide != signal.side)) {
            self->m_merger.setChain(std::nullopt);
            self->m_chainSymbol.clear();
            self->m_optionsRecommendation.reset();
            emit self->changed();
        }
        if (!self->m_merger.chain()) {
            if (!fetchChainIfMissing) {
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
                self->assign(self->m_optionsDiagnostics, QString::fromStdString(chain.error().text()));
                self->finishOptions();
                co_return;
            }
            auto [snapshot, diagnostics] = makeChainSnapshot(*chain, signalSymbol);
            self->m_merger.setChain(std::move(snapshot));
            self->m_chainSymbol = signalSymbol;
            self->m_chainSide = signal.side;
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
            if (nearTerm && !nearTerm->isEmpty() && self->m_services.streaming) {
                const QPointer<SchwabStreamingService> streaming = self->m_services.streaming;
                // Contracts of an earlier chain that this one does not list
                // are let go of; screens that hold them too keep them.
                QStringList left;
                for (const auto& symbol : streaming->heldOptionSymbols(self.data())) {
                    if (!nearTerm->contains(symbol)) {
                        left << symbol;
                    }
                }
                if (!left.isEmpty()) {
                    co_await streaming->unsubscribeOptionSymbols(left, self.data());
                    if (!current() || !streaming) {
                        co_return;
                    }
                }
                co_await streaming->subscribeOptionSymbols(*nearTerm, self.data());
                if (!current()) {
                    co_return;
                }
            }
        }
        static const OptionsExpressionKit::StreamerSnapshot noQuotes;
        const auto& live = self->m_services.streaming ? self->m_services.streaming->currentSnapshot() : noQuotes;
        // The stream is shared with the other screens, which may hold
        // contracts of the other side: those are never scored for this signal.
        const auto side = signal.side == SignalKit::TradeSide::long_ ? OptionsExpressionKit::PutCallSide::call
                                                                     : OptionsExpressionKit::PutCallSide::put;
        // The signal's own symbol's quote, not the connection's latest equity.
        const auto underlying = self->m_services.streaming
                                    ? self->m_services.streaming->equityTick(QString::fromStdString(signal.symbol))
                                    : std::nullopt;
        const auto& scored = self->m_merger.merge(live, underlying, signal.symbol, side);
        auto recommendation = OptionsExpressionKit::OptionsExpressionService(self->m_services.optionPickerEngine)
                                  .recommend(signal, *self->m_latestSnapshot, scored, self->m_strategyConfig);
        std::optional<OptionsExpressionKit::OptionRecommendation> result;
        if (recommendation.best.symbol != "N/A") {
            result = std::move(recommendation);
        }
        self->assign(self->m_optionsRecommendation, std::move(result));
        self->finishOptions();
    });
}

} // namespace Corvak
