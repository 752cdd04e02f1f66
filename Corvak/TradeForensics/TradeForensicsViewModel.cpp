#include "Corvak/TradeForensics/TradeForensicsViewModel.h"

#include "Corvak/AccountHistory/AccountDataScope.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/TradeForensics/TradeForensicsHistorySource.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/RunOnWorker.h"

#include <QPointer>

namespace Corvak {

QString TradeForensicsViewModel::rawValue(Workspace workspace) {
    switch (workspace) {
    case Workspace::overview: return QStringLiteral("overview");
    case Workspace::positions: return QStringLiteral("positions");
    case Workspace::review: return QStringLiteral("review");
    }
    return QStringLiteral("overview");
}

QString TradeForensicsViewModel::title(Workspace workspace) {
    switch (workspace) {
    case Workspace::overview: return QStringLiteral("Overview");
    case Workspace::positions: return QStringLiteral("Positions");
    case Workspace::review: return QStringLiteral("Needs Review");
    }
    return QStringLiteral("Overview");
}

QStringList TradeForensicsViewModel::titles() {
    return {title(Workspace::overview), title(Workspace::positions), title(Workspace::review)};
}

TradeForensicsViewModel::Services TradeForensicsViewModel::standardServices(const Clock::TimeSource* clock) {
    Services services;
    services.clock = clock;
    services.prepareLoad = [] {
        return [access = TradeForensicsHistorySource::capture(AccountHistoryStore::shared(), AccountDataScope::shared())] {
            return TradeForensicsHistorySource::loadDashboard(access);
        };
    };
    services.prepareExport = [clock] {
        return [access = TradeForensicsHistorySource::capture(AccountHistoryStore::shared(), AccountDataScope::shared()),
                clock](const ExportProgress& progress) {
            const auto history = TradeForensicsHistorySource::read(access);
            auto settings = TradeForensicsHistorySource::exportSettings(access);
            settings.clock = clock;
            return TradeForensicsKit::TradeForensicsExportBundleWriter::writeBundle(history.records, settings, progress);
        };
    };
    return services;
}

TradeForensicsViewModel::TradeForensicsViewModel(QObject* parent)
    : TradeForensicsViewModel(standardServices(), parent) {}

TradeForensicsViewModel::TradeForensicsViewModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)) {}

TradeForensicsViewModel::~TradeForensicsViewModel() = default;

template <typename T>
void TradeForensicsViewModel::assign(T& field, T value) {
    if (field == value) {
        return;
    }
    field = std::move(value);
    emit changed();
}

Clock::Instant TradeForensicsViewModel::now() const {
    return m_services.clock ? m_services.clock->now() : Clock::SystemClock::shared().now();
}

void TradeForensicsViewModel::setSelectedWorkspace(Workspace workspace) {
    assign(m_selectedWorkspace, workspace);
}

void TradeForensicsViewModel::load() {
    const auto generation = m_loadGeneration.next();
    assign(m_isLoading, true);
    // The owner and the stores are taken now, on the main thread.
    auto work = m_services.prepareLoad();
    m_load.start([self = QPointer(this), generation, work = std::move(work)](
                     Concurrency::CancellationToken token) mutable -> QCoro::Task<> {
        auto built = co_await Concurrency::runOnWorker(std::move(work), token);
        // Cancelled means replaced by a newer load or the model going away.
        if (token.isCancelled() || !self || !self->m_loadGeneration.isCurrent(generation)) {
            co_return;
        }
        if (built) {
            self->m_dashboard = std::move(*built);
            emit self->changed();
            self->assign(self->m_lastLoadedAt, std::optional<Clock::Instant>(self->now()));
        }
        self->assign(self->m_isLoading, false);
        emit self->loadFinished();
    });
}

void TradeForensicsViewModel::exportOptionTrades() {
    if (m_isExporting) {
        return;
    }
    assign(m_isExporting, true);
    assign(m_exportError, std::optional<QString>());
    m_exportProgress = {0, 0};
    emit exportProgressChanged();
    auto work = m_services.prepareExport();
    // The worker counts rows into shared atomics; the main thread reads them
    // on a timer, so no report crosses threads into the model.
    auto counts = std::make_shared<ProgressCounts>();
    m_progressTimer.disconnect();
    connect(&m_progressTimer, &QTimer::timeout, this, [this, counts] {
        const std::pair<std::size_t, std::size_t> now{counts->written.load(), counts->total.load()};
        if (now != m_exportProgress) {
            m_exportProgress = now;
            emit exportProgressChanged();
        }
    });
    m_progressTimer.start(100);
    m_export.start([self = QPointer(this), work = std::move(work), counts](Concurrency::CancellationToken token) mutable
                   -> QCoro::Task<> {
        auto writing = [work = std::move(work), counts]() {
            return work([counts](std::size_t written, std::size_t total) {
                counts->written.store(written);
                counts->total.store(total);
            });
        };
        auto written = co_await Concurrency::runOnWorker(std::move(writing), token);
        if (token.isCancelled() || !self) {
            co_return;
        }
        self->m_progressTimer.stop();
        if (written && *written) {
            self->m_exportProgress = {counts->written.load(), counts->total.load()};
            emit self->exportProgressChanged();
            self->m_lastExport = std::move(**written);
            emit self->changed();
        } else if (written) {
            self->assign(self->m_exportError, std::optional<QString>(QString::fromStdString(written->error().message)));
        }
        self->assign(self->m_isExporting, false);
        emit self->exportFinished();
    });
}

} // namespace Corvak

#include "moc_TradeForensicsViewModel.cpp"
