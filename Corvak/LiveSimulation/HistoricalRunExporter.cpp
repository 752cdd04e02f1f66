#include "Corvak/LiveSimulation/HistoricalRunExporter.h"

#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "LiveSimStudioKit/HistoricalRunExportBuilder.h"
#include "LiveSimStudioKit/HistoricalRunExportFiles.h"

#include <QSaveFile>
#include <QtConcurrent>

#include <qcoro/qcorofuture.h>

namespace Corvak {

namespace {

using LiveSimStudioKit::HistoricalRunContext;
using LiveSimStudioKit::HistoricalTradeExportFormat;
using Kind = LiveSimStudioKit::HistoricalTradeExportError::Kind;

} // namespace

QCoro::Task<tl::expected<HistoricalRunExporter::File, HistoricalRunExporter::Error>> HistoricalRunExporter::prepare(
    QPointer<LiveSimulationStudioViewModel> studio, HistoricalTradeExportFormat format) {
    if (!studio || studio->mode() != LiveSimKit::LiveSimMode::historical) {
        co_return tl::unexpected(Error{Kind::historicalOnly, {}});
    }
    if (!studio->m_lastHistoricalRunContext) {
        co_return tl::unexpected(Error{Kind::runUnavailable, {}});
    }
    const auto context = *studio->m_lastHistoricalRunContext;
    const auto sessionID = studio->m_lastHistoricalSessionID.value_or(context.sessionID);

    if (format == HistoricalTradeExportFormat::rawCSV) {
        auto candles = co_await loadHistoricalRunCandles(studio, context);
        if (!candles) {
            co_return tl::unexpected(candles.error());
        }
        co_return LiveSimStudioKit::rawCandlesExportFile(context, *candles);
    }

    std::optional<std::string> fallbackReason;
    if (const auto store = studio->m_sessionStore) {
        const auto sessions = store->fetchSessions();
        const LiveSimKit::LiveSimSession* session = nullptr;
        if (!sessions) {
            fallbackReason = sessions.error().message;
        } else {
            for (const auto& candidate : *sessions) {
                if (candidate.id == sessionID) {
                    session = &candidate;
                    break;
                }
            }
            if (!session) {
                fallbackReason = Error{Kind::sessionNotFound, {}}.description();
            }
        }
        if (session) {
            auto events = store->fetchEvents(sessionID);
            if (!events) {
                fallbackReason = events.error().message;
            } else {
                // The builder gets copies and touches nothing shared.
                auto building = QtConcurrent::run(
                    [context, stored = *session, storedEvents = std::move(*events), now = studio->clock().now()] {
                        return LiveSimStudioKit::buildExportPackage(context, stored, storedEvents, now);
                    });
                const auto package = co_await building;
                if (!studio) {
                    co_return tl::unexpected(Error{Kind::runUnavailable, {}});
                }
                auto file = LiveSimStudioKit::exportDocument(package, format, studio->clock().now());
                if (file) {
                    co_return std::move(*file);
                }
                fallbackReason = file.error().description();
            }
        }
    }
    if (fallbackReason) {
        studio->print(QStringLiteral("[LiveSimStudio] Export fallback engaged: ") + QString::fromStdString(*fallbackReason));
    }
    const auto now = studio->clock().now();
    const auto package = LiveSimStudioKit::buildFallbackExportPackage(
        context, sessionID, studio->m_events.closedPositions(), studio->m_events.metricsByPreset(), now);
    co_return LiveSimStudioKit::exportDocument(package, format, now);
}

QCoro::Task<tl::expected<std::vector<SignalKit::Candle>, HistoricalRunExporter::Error>>
HistoricalRunExporter::loadHistoricalRunCandles(QPointer<LiveSimulationStudioViewModel> studio,
                                                HistoricalRunContext context) {
    if (!studio) {
        co_return tl::unexpected(Error{Kind::historicalRunDataUnavailable, {}});
    }
    if (studio->storedCandlesCover(context)) {
        co_return *studio->m_lastHistoricalRunCandles;
    }
    if (!studio->m_deps.historicalDataProvider) {
        co_return tl::unexpected(Error{Kind::historicalRunDataFetchFailed, "Services not ready"});
    }
    auto provider = studio->m_deps.historicalDataProvider();
    auto fetched = co_await provider->fetchCandles(context.symbol, context.timeframe, context.effectiveStart,
                                                   context.effectiveEnd, context.includePremarket,
                                                   context.includeAfterHours, context.warmupBars);
    if (!fetched) {
        co_return tl::unexpected(Error{Kind::historicalRunDataFetchFailed, fetched.error().description()});
    }
    if (fetched->empty()) {
        co_return tl::unexpected(Error{Kind::historicalRunDataUnavailable, {}});
    }
    if (studio) {
        studio->storeHistoricalRunCandles(*fetched, context);
    }
    co_return std::move(*fetched);
}

QString HistoricalRunExporter::save(const QString& path, const File& file) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return QStringLiteral("Export failed: ") + out.errorString();
    }
    const auto bytes = QByteArray::fromStdString(file.data);
    if (out.write(bytes) != bytes.size() || !out.commit()) {
        const auto reason = out.errorString();
        out.cancelWriting();
        return QStringLiteral("Export failed: ") + reason;
    }
    return {};
}

} // namespace Corvak
