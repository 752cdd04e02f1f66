// The state holder of the Trade Forensics section: which workspace is shown,
// the dashboard built from the saved account history, and the state of the
// option-trade export.
//
// Rules it keeps:
// - load() takes a new generation and builds the dashboard on a worker thread;
//   only the newest load applies its result (dashboard, then lastLoadedAt) and
//   clears isLoading. A load started while another runs replaces it; the older
//   one's result is dropped whenever it arrives. While a reload runs, the
//   previous dashboard stays.
// - exportOptionTrades() is ignored while an export runs. It clears
//   exportError, writes the bundle on a worker thread with row progress, and
//   then stores either the result (lastExport) or the error's sentence
//   (exportError, the earlier lastExport kept).
// - Loading and exporting are independent of each other.
// - Setters and results notify (changed) only when a value differs; the
//   dashboard and the last export notify on every assignment.
//
// Main thread only. The section's root view owns it, so leaving the section
// discards it.
#pragma once

#include "TradeForensicsKit/TradeForensicsExportBundleWriter.h"
#include "TradeForensicsKit/TradeForensicsModels.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/Generation.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>

#include <functional>
#include <optional>

namespace Corvak {

class TradeForensicsViewModel : public QObject {
    Q_OBJECT
public:
    enum class Workspace { overview, positions, review };
    static QString rawValue(Workspace workspace);
    static QString title(Workspace workspace);
    static QStringList titles();

    using Dashboard = TradeForensicsKit::TradeForensicsDashboardData;
    using ExportResult = tl::expected<TradeForensicsKit::TradeForensicsExportBundleResult, TradeForensicsKit::ExportError>;
    using ExportProgress = TradeForensicsKit::TradeForensicsExportBundleWriter::Progress;

    struct Services {
        // Called on the main thread when a load starts; the work it returns
        // runs on a worker thread.
        std::function<std::function<Dashboard()>()> prepareLoad;
        // The same for an export; the work reports its progress from the worker.
        std::function<std::function<ExportResult(const ExportProgress&)>()> prepareExport;
        // The wall clock when null.
        const Clock::TimeSource* clock = nullptr;
    };

    // Over the process's account-history stores and the signed-in user; the
    // load time, the export's folder stamp and its dates read `clock` (the
    // wall clock when null).
    static Services standardServices(const Clock::TimeSource* clock = nullptr);

    explicit TradeForensicsViewModel(QObject* parent = nullptr);
    explicit TradeForensicsViewModel(Services services, QObject* parent = nullptr);
    ~TradeForensicsViewModel() override;

    Workspace selectedWorkspace() const { return m_selectedWorkspace; }
    void setSelectedWorkspace(Workspace workspace);

    const Dashboard& dashboard() const { return m_dashboard; }
    bool isLoading() const { return m_isLoading; }
    bool isExporting() const { return m_isExporting; }
    const std::optional<Clock::Instant>& lastLoadedAt() const { return m_lastLoadedAt; }
    bool hasLoaded() const { return m_lastLoadedAt.has_value(); }
    const std::optional<TradeForensicsKit::TradeForensicsExportBundleResult>& lastExport() const { return m_lastExport; }
    const std::optional<QString>& exportError() const { return m_exportError; }
    // Rows written of rows to write while an export runs.
    std::pair<std::size_t, std::size_t> exportProgress() const { return m_exportProgress; }
    Concurrency::Generation::Value loadGeneration() const { return m_loadGeneration.current(); }
    Clock::Instant now() const;

    void load();
    void exportOptionTrades();

signals:
    void changed();
    // The export's progress moved; cheaper to follow than changed().
    void exportProgressChanged();
    // A load applied its result or ended.
    void loadFinished();
    void exportFinished();

private:
    struct ProgressCounts {
        std::atomic<std::size_t> written{0};
        std::atomic<std::size_t> total{0};
    };

    template <typename T>
    void assign(T& field, T value);

    Services m_services;
    Workspace m_selectedWorkspace = Workspace::overview;
    Dashboard m_dashboard;
    bool m_isLoading = false;
    bool m_isExporting = false;
    std::optional<Clock::Instant> m_lastLoadedAt;
    std::optional<TradeForensicsKit::TradeForensicsExportBundleResult> m_lastExport;
    std::optional<QString> m_exportError;
    std::pair<std::size_t, std::size_t> m_exportProgress{0, 0};
    QTimer m_progressTimer;
    Concurrency::Generation m_loadGeneration;
    // Last members: destroyed (and cancelled) first.
    Concurrency::TaskOwner m_export;
    Concurrency::TaskOwner m_load;
};

} // namespace Corvak
