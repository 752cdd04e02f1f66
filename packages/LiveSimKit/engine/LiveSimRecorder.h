// Persists a running simulation: the simulation service hands it the session
// header at the start and the end of a run and every event it emits; the
// recorder writes the events to the session store in batches (one store
// transaction per batchSize events, 50 as the module builds it).
//
// What it guarantees while the store misbehaves:
// - Nothing is written twice: an event leaves the backlog once the store has
//   taken it, and the store skips keys (session, seq) it already holds, so a
//   batch retried after a partial failure adds only what was missing.
// - A failed batch stays ahead of newer events and is retried by the next
//   flush (the next append at or over batchSize, or the run's final flush).
// - One bad event does not block the others: when a batch fails but the store
//   itself works (an empty commit succeeds), the batch is split until the
//   refused events are isolated; the rest is written at once. An event that
//   the store refuses on its own three times is dropped and reported.
// - A failed session header is kept (the latest per session) and retried
//   before every later write.
// - The backlog is bounded (backlogLimit events); when it is full the oldest
//   event is dropped and reported.
// Every failure is reported through the issue handler and kept as lastError;
// none is thrown.
//
// The recorder belongs to one thread (the thread of the simulation it
// records) and takes no locks.
#pragma once

#include "LiveSimKit/store/LiveSimSessionStore.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace LiveSimKit {

struct RecorderIssue {
    enum class Kind {
        sessionNotSaved, // a header failed; it is kept and retried
        eventsNotSaved,  // a batch failed; its events are kept and retried
        eventDropped,    // the store refused one event three times
        backlogOverflow, // the backlog was full; the oldest event was dropped
    };
    Kind kind;
    std::string message;
};

class LiveSimRecorder {
public:
    static constexpr std::size_t defaultBacklogLimit = 20'000;
    static constexpr int refusalsBeforeDrop = 3;

    // A batch size of 1, 0 or less writes on every append.
    LiveSimRecorder(std::shared_ptr<LiveSimSessionStore> sessionStore, std::int64_t batchSize,
                    std::size_t backlogLimit = defaultBacklogLimit);

    void recordSession(const LiveSimSession& session);
    void append(SimEvent event);
    void flush();

    const std::shared_ptr<LiveSimSessionStore>& sessionStore() const { return store_; }
    std::int64_t batchSize() const { return batchSize_; }

    std::size_t pendingEventCount() const { return pending_.size() - head_; }
    std::size_t pendingSessionCount() const { return pendingSessions_.size(); }
    std::int64_t droppedEventCount() const { return dropped_; }
    const std::optional<std::string>& lastError() const { return lastError_; }

    void setIssueHandler(std::function<void(const RecorderIssue&)> handler) { onIssue_ = std::move(handler); }

private:
    using Key = std::pair<Uuid, std::int64_t>;

    void report(RecorderIssue::Kind kind, std::string message);
    void retrySessions();
    // The events waiting, oldest first.
    std::span<const SimEvent> backlog() const { return std::span<const SimEvent>(pending_).subspan(head_); }
    // Writes backlog()[begin, end), whole when `attempt` and then by halves;
    // marks written (and dropped) events in `done`.
    void isolate(std::size_t begin, std::size_t end, std::vector<bool>& done, bool attempt);

    std::shared_ptr<LiveSimSessionStore> store_;
    std::int64_t batchSize_;
    std::size_t backlogLimit_;
    // The backlog is pending_[head_, end): batches go to the store as views
    // of it, never as copies. Dropping the oldest event moves head_ on; the
    // vector is compacted when half of it lies before head_.
    std::vector<SimEvent> pending_;
    std::size_t head_ = 0;
    std::map<Key, int> refusals_;
    std::map<Uuid, LiveSimSession> pendingSessions_;
    std::int64_t dropped_ = 0;
    std::optional<std::string> lastError_;
    std::function<void(const RecorderIssue&)> onIssue_;
};

} // namespace LiveSimKit
