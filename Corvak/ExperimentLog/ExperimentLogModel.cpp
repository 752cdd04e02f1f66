#include "Corvak/ExperimentLog/ExperimentLogModel.h"

#include "Corvak/Persistence/FileRevealer.h"

#include "ExperimentLogKit/ExperimentLogSummary.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/RunOnWorker.h"
#include "platform/Concurrency/Sleep.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QUrl>

namespace Corvak {

using ExperimentLogKit::ExperimentLogStore;

namespace {

QString pathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

ExperimentLogModel::ExperimentLogModel(ExperimentLogStore store, const Clock::TimeSource* clock, QObject* parent)
    : QObject(parent), m_store(std::move(store)), m_clock(clock ? clock : &Clock::SystemClock::shared()) {}

ExperimentLogModel::~ExperimentLogModel() {
    stopWatching();
}

QString ExperimentLogModel::summary() const {
    const auto counts = ExperimentLogKit::entryCounts(m_entries);
    return QString::fromStdString(ExperimentLogKit::summaryText(counts.ideas, counts.tested, counts.needingReview));
}

ExperimentLogModel::LoadResult ExperimentLogModel::load(const ExperimentLogStore& store) {
    const QFileInfo repository(pathText(store.repositoryPath()));
    if (!repository.exists() || !repository.isDir()) {
        return RepositoryMissing{};
    }
    if (store.logExists()) {
        auto contents = store.read();
        if (!contents) {
            return ReadFailed{QString::fromStdString(contents.error().description())};
        }
        return Loaded{QString::fromStdString(contents->html), std::move(contents->entries)};
    }
    return LogMissing{store.templateExists()};
}

void ExperimentLogModel::apply(const LoadResult& result) {
    Phase phase;
    std::vector<ExperimentLogKit::ExperimentLogEntry> entries;
    bool changedText = false;
    if (const auto* loaded = std::get_if<Loaded>(&result)) {
        phase = Phase::ready();
        entries = loaded->entries;
        if (loaded->html != m_html) {
            m_html = loaded->html;
            ++m_revision;
            changedText = true;
        }
    } else if (std::holds_alternative<RepositoryMissing>(result)) {
        phase = Phase::missingRepository(pathText(m_store.repositoryPath()));
    } else if (const auto* missing = std::get_if<LogMissing>(&result)) {
        phase = Phase::noLog(missing->canCreate);
    } else {
        phase = Phase::unreadable(std::get<ReadFailed>(result).message);
    }
    // Every field is set before anyone hears of a change, and only real changes are announced.
    const bool changedEntries = entries != m_entries;
    const bool changedPhase = phase != m_phase;
    m_entries = std::move(entries);
    m_phase = std::move(phase);
    if (changedText) {
        emit revisionChanged();
    }
    if (changedEntries) {
        emit entriesChanged();
    }
    if (changedPhase) {
        emit phaseChanged();
    }
}

QCoro::Task<> ExperimentLogModel::reload() {
    const QPointer<ExperimentLogModel> self(this);
    // Named, not a temporary in the await: GCC 12 destroys temporaries with
    // non-trivial captures in a co_await expression twice.
    auto work = [store = m_store] { return load(store); };
    auto result = co_await Concurrency::runOnWorker(std::move(work));
    if (self && result) {
        self->apply(*result);
    }
}

void ExperimentLogModel::startWatching() {
    if (m_watcher) {
        return;
    }
    const auto folder = pathText(m_store.logFolder());
    if (!QFileInfo(folder).isDir()) {
        return;
    }
    auto* watcher = new QFileSystemWatcher(this);
    if (!watcher->addPath(folder)) {
        delete watcher;
        return;
    }
    // Entries of the folder created, removed or renamed, and the folder itself
    // moved or deleted, all arrive as one signal.
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &ExperimentLogModel::scheduleReload);
    m_watcher = watcher;
}

void ExperimentLogModel::stopWatching() {
    delete m_watcher;
    m_watcher = nullptr;
    m_pendingReload.cancel();
}

void ExperimentLogModel::scheduleReload() {
    // A new wait replaces (cancels) the one before, so the deadline moves with
    // every event and a burst of events ends in one reload.
    m_pendingReload.start([self = QPointer(this), clock = m_clock](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const bool slept = co_await Concurrency::sleep(*clock, reloadDelay, token);
        if (!slept || token.isCancelled() || !self) {
            co_return;
        }
        self->reload();
    });
}

tl::expected<ExperimentLogKit::ExperimentLogEntry, ExperimentLogKit::ExperimentLogError>
ExperimentLogModel::appendIdea(const ExperimentLogStore& store, const ExperimentLogKit::IdeaDraft& draft,
                               Clock::Instant now) {
    return store.withLock([&] { return store.append(draft, now); });
}

std::function<tl::expected<void, QString>(const ExperimentLogKit::IdeaDraft&)> ExperimentLogModel::saveIdeaAction()
    const {
    return [store = m_store, clock = m_clock](const ExperimentLogKit::IdeaDraft& draft) -> tl::expected<void, QString> {
        auto added = appendIdea(store, draft, clock->now());
        if (!added) {
            return tl::unexpected(QString::fromStdString(added.error().description()));
        }
        return {};
    };
}

void ExperimentLogModel::ideaAdded() {
    reload();
    startWatching();
}

void ExperimentLogModel::showInFinder(QWidget* parent) const {
    const QString shown = pathText(m_store.logExists() ? m_store.logPath() : m_store.repositoryPath());
    FileRevealer().revealOrOffer(QUrl::fromLocalFile(shown), parent);
}

} // namespace Corvak

#include "moc_ExperimentLogModel.cpp"
