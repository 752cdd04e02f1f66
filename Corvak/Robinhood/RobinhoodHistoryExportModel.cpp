/*
 * Runs one history export as a task and turns its reports and outcome into phases for the UI.
 * start() hands the exporter to a coroutine, whose progress and result go through setPhase(), the
 * one place that emits phaseChanged(). A free function builds the exporter with its default
 * settings.
 */
#include "Corvak/Robinhood/RobinhoodHistoryExportModel.h"

#include <QPointer>

namespace Corvak {

void RobinhoodHistoryExportModel::start(RobinhoodAuthService& service, RobinhoodHistoryExporter exporter) {
    if (isRunning()) return;
    setPhase(RobinhoodExportProgress{"get_accounts", std::nullopt, 0, 0});
    // QPointers turn null when their object is destroyed, which can happen while the task is
    // suspended.
    QPointer<RobinhoodHistoryExportModel> self(this);
    QPointer<RobinhoodAuthService> connection(&service);
    task = FeatureTask::start([self, connection, exporter = std::move(exporter)](Concurrency::CancellationToken cancel) -> QCoro::Task<> {
        if (!connection) {
            if (self) self->setPhase(Failed{QString::fromStdString(RobinhoodExportError::notConnected().text)});
            co_return;
        }
        const auto report = [self](const RobinhoodExportProgress& progress) {
            if (self) self->setPhase(progress);
        };
        auto result = co_await exporter.run(*connection, report, cancel);
        if (!self) co_return;
        // A cancelled or stopped run also lands here, told apart by its status; Failed means run()
        // returned an error.
        if (result) {
            self->setPhase(std::move(*result));
        } else {
            self->setPhase(Failed{result.error()});
        }
    });
}

void RobinhoodHistoryExportModel::cancel() {
    if (task) task->cancel();
}

void RobinhoodHistoryExportModel::setPhase(Phase phase) {
    // A report with the same tool, account and page counts as the last emits no signal.
    if (phase == m_phase) return;
    m_phase = std::move(phase);
    emit phaseChanged();
}

RobinhoodHistoryExporter defaultRobinhoodHistoryExporter(std::filesystem::path dataFolder, QString appVersion) {
    RobinhoodHistoryExporter exporter;
    exporter.tools = {"get_option_orders", "get_equity_orders", "get_pnl_trade_history", "get_realized_pnl", "get_equity_tax_lots"};
    exporter.pageCap = 5000;
    exporter.pause = std::chrono::milliseconds(250);
    exporter.retries = 5;
    exporter.dataFolder = std::move(dataFolder);
    exporter.appVersion = std::move(appVersion);
    return exporter;
}

} // namespace Corvak

#include "moc_RobinhoodHistoryExportModel.cpp"
