// The Experiment Log section's state: which of five phases it is in, the log
// page's text and entries as last read, and a revision that grows only when
// the page text really changed (so the view reloads the page only then).
//
// Reads run on a worker thread and are applied here on the main thread; they
// take no lock and are not ordered against each other (the last to finish
// wins). While watching, any change to the log folder's entries (a script
// writing a new page and moving it over the old one) reloads the log 0.3 s
// after the last event, measured on the model's clock. Adding an idea takes the log's lock, which may wait
// up to half a second behind a script, so it runs on a worker thread too
// (appendIdea) and reports back through ideaAdded. Main thread.
#pragma once

#include "ExperimentLogKit/ExperimentLogEntry.h"
#include "ExperimentLogKit/ExperimentLogStore.h"
#include "ExperimentLogKit/IdeaDraft.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <tl/expected.hpp>

#include <memory>
#include <variant>
#include <vector>

class QFileSystemWatcher;

class QWidget;

namespace Corvak {

class ExperimentLogModel : public QObject {
    Q_OBJECT
public:
    struct Phase {
        enum class Kind { missingRepository, noLog, unreadable, loading, ready };
        Kind kind = Kind::loading;
        // The checkout's path (missingRepository) or the error's text (unreadable).
        QString text;
        // Whether the template is there to start a log from (noLog).
        bool canCreate = false;

        static Phase loading() { return {}; }
        static Phase ready() { return {Kind::ready, {}, false}; }
        static Phase missingRepository(QString path) { return {Kind::missingRepository, std::move(path), false}; }
        static Phase noLog(bool canCreate) { return {Kind::noLog, {}, canCreate}; }
        static Phase unreadable(QString message) { return {Kind::unreadable, std::move(message), false}; }
        bool operator==(const Phase&) const = default;
    };

    struct RepositoryMissing {};
    struct LogMissing {
        bool canCreate = false;
    };
    struct ReadFailed {
        QString message;
    };
    struct Loaded {
        QString html;
        std::vector<ExperimentLogKit::ExperimentLogEntry> entries;
    };
    using LoadResult = std::variant<RepositoryMissing, LogMissing, ReadFailed, Loaded>;

    static constexpr std::chrono::milliseconds reloadDelay{300};

    // `clock` (the wall clock when null) stamps added ideas and times the wait
    // before a reload; it must outlive the model.
    explicit ExperimentLogModel(ExperimentLogKit::ExperimentLogStore store, const Clock::TimeSource* clock = nullptr,
                                QObject* parent = nullptr);
    ~ExperimentLogModel() override;

    const Phase& phase() const { return m_phase; }
    const std::vector<ExperimentLogKit::ExperimentLogEntry>& entries() const { return m_entries; }
    const QString& html() const { return m_html; }
    qint64 revision() const { return m_revision; }
    const ExperimentLogKit::ExperimentLogStore& store() const { return m_store; }
    // The subtitle for the current entries.
    QString summary() const;
    bool isWatching() const { return m_watcher != nullptr; }

    // Reads the disk only; any thread.
    static LoadResult load(const ExperimentLogKit::ExperimentLogStore& store);
    void apply(const LoadResult& result);

    // load on a worker thread, then apply.
    QCoro::Task<> reload();
    void startWatching();
    void stopWatching();
    void scheduleReload();

    // The locked append of one idea; any thread, blocks up to about half a second on the lock.
    static tl::expected<ExperimentLogKit::ExperimentLogEntry, ExperimentLogKit::ExperimentLogError> appendIdea(
        const ExperimentLogKit::ExperimentLogStore& store, const ExperimentLogKit::IdeaDraft& draft,
        Clock::Instant now);
    // The save step of the New Idea sheet: appendIdea with this model's store
    // and clock, safe to run on a worker thread; the error is the user's sentence.
    std::function<tl::expected<void, QString>(const ExperimentLogKit::IdeaDraft&)> saveIdeaAction() const;
    // After a successful append: reload and watch (the log folder may be new).
    void ideaAdded();

    // Reveals the log page in the file manager, or opens the checkout folder without one.
    void showInFinder(QWidget* parent) const;

signals:
    void phaseChanged();
    void entriesChanged();
    // The page text changed; revision() grew.
    void revisionChanged();

private:
    ExperimentLogKit::ExperimentLogStore m_store;
    const Clock::TimeSource* m_clock;
    Phase m_phase;
    std::vector<ExperimentLogKit::ExperimentLogEntry> m_entries;
    QString m_html;
    qint64 m_revision = 0;
    QFileSystemWatcher* m_watcher = nullptr;
    // The wait for a quiet moment before a reload; last, so it is cancelled first.
    Concurrency::TaskOwner m_pendingReload;
};

} // namespace Corvak
