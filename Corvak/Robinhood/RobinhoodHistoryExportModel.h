// The order-history export as the export section shows it: idle, running with
// the latest progress, finished with the result, or failed with a message.
// The window's feature-state store keeps one, so an export goes on and its
// result stays while the user is elsewhere. One export at a time; cancelling
// the task ends the run as "cancelled" with the pages read so far written.
//
// Main thread only.
#pragma once

#include "Corvak/FeatureState/FeatureTask.h"
#include "Corvak/Robinhood/RobinhoodHistoryExport.h"

#include <QObject>
#include <QString>

#include <optional>
#include <variant>

namespace Corvak {

class RobinhoodHistoryExportModel : public QObject {
    Q_OBJECT
public:
    struct Idle {
        bool operator==(const Idle&) const = default;
    };
    struct Failed {
        QString message;
        bool operator==(const Failed&) const = default;
    };
    using Phase = std::variant<Idle, RobinhoodExportProgress, RobinhoodExportResult, Failed>;

    using QObject::QObject;

    const Phase& phase() const { return m_phase; }
    bool isRunning() const { return task && task->isRunning(); }

    // Starts an export under the service's current connection; does nothing while one runs.
    void start(RobinhoodAuthService& service, RobinhoodHistoryExporter exporter);
    // Ends a running export at its next call, pause or wait.
    void cancel();

    // The running export; none before the first start.
    std::optional<FeatureTask> task;

signals:
    void phaseChanged();

private:
    void setPhase(Phase phase);

    Phase m_phase = Idle{};
};

// The settings the export section starts with: every history tool, 5000 pages
// per read, 250 ms between calls, 5 waits per call, folders under the exports
// folder of the trade-forensics tree in `dataFolder`.
RobinhoodHistoryExporter defaultRobinhoodHistoryExporter(std::filesystem::path dataFolder, QString appVersion);

} // namespace Corvak
