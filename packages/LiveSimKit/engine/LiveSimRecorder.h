// Persists a running simulation: the simulation service hands it the session
// header at the start and the end of a run and every event it emits; the
// recorder writes the events to the session store in batches (one store
// transaction per batchSize events, 50 as the module builds it).
//
// Where the writing happens (Writing):
// - onCallerThread: append, flush and recordSession call the store
//   themselves, so a caller sees each write done (or failed) when the call
//   returns.
// - onWriterThread: the store is called only from a thread of the recorder's
//   own, so a replay never waits for encoding or the disk. append hands a
//   full batch to the writer and returns at once; recordSession hands the
//   header over the same way. flush hands over what is left and waits until
//   the writer has tried everything handed over so far, so after the run's
//   final flush the store holds every event it could take. The writer keeps
//   the order of the events (batches that waited for it go to the store in
//   one transaction), and a store error reaches the issue handler and
//   lastError() on the caller's thread (at its next append, flush or
//   recordSession). Destroying the recorder writes what it still holds
//   before the writer stops, so nothing accepted is left behind.
//
// What it guarantees while the store misbehaves (either way of writing):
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
// - The backlog is bounded (backlogLimit events). While the store fails, a
//   full backlog drops its oldest event and reports it. While it works but
//   the writer thread falls behind, append waits for room instead, so a slow
//   disk slows the run down rather than losing events.
// Every failure is reported through the issue handler and kept as lastError;
// none is thrown.
//
// The recorder is used from one thread (the thread of the simulation it
// records); the issue handler is called there too.
#pragma once

#include "LiveSimKit/store/LiveSimSessionStore.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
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

    enum class Writing { onCallerThread, onWriterThread };

    // A batch size of 1, 0 or less writes on every append.
    LiveSimRecorder(std::shared_ptr<LiveSimSessionStore> sessionStore, std::int64_t batchSize,
                    std::size_t backlogLimit = defaultBacklogLimit, Writing writing = Writing::onCallerThread);
    ~LiveSimRecorder();
    LiveSimRecorder(const LiveSimRecorder&) = delete;
    LiveSimRecorder& operator=(const LiveSimRecorder&) = delete;

    void recordSession(const LiveSimSession& session);
    void append(SimEvent event);
    void flush();

    const std::shared_ptr<LiveSimSessionStore>& sessionStore() const { return store_; }
    std::int64_t batchSize() const { return batchSize_; }
    Writing writing() const { return writing_; }

    // Events and headers accepted and not yet in the store (with the writer
    // thread, also those it is writing right now).
    std::size_t pendingEventCount() const;
    std::size_t pendingSessionCount() const;
    std::int64_t droppedEventCount() const;
    std::optional<std::string> lastError() const;

    void setIssueHandler(std::function<void(const RecorderIssue&)> handler) { onIssue_ = std::move(handler); }

private:
    using Key = std::pair<Uuid, std::int64_t>;
    struct PendingSession {
        LiveSimSession session;
        std::uint64_t version = 0;
    };

    // Caller's side. The lock is held for the first two.
    void handOff();
    // The lock is held.
    std::size_t backlogSize() const { return backlog_.size() - backlogHead_; }
    void compactBacklog();
    void makeRoom(std::unique_lock<std::mutex>& lock);
    void deliverIssues();
    // Lets go of written batches, keeping a buffer for appending.
    void recycle();
    // Asks for one write of everything handed over; with the writer thread,
    // waits for it only when `wait`.
    void requestWrite(bool wait);

    // Writer's side (the caller's thread when writing there).
    void writerLoop();
    void writeOnce();
    void writeSessions();
    // Writes `batch`; returns the events that are still to be written, in
    // order (moved out of the batch).
    std::vector<SimEvent> writeEvents(std::vector<SimEvent>& batch);
    // Writes batch[begin, end), whole when `attempt` and then by halves;
    // marks written (and dropped) events in `done`.
    void isolate(std::span<const SimEvent> batch, std::size_t begin, std::size_t end, std::vector<bool>& done,
                 bool attempt);
    void report(RecorderIssue::Kind kind, std::string message);

    std::shared_ptr<LiveSimSessionStore> store_;
    std::int64_t batchSize_;
    std::size_t backlogLimit_;
    Writing writing_;
    std::function<void(const RecorderIssue&)> onIssue_;

    // Events appended since the last hand-over: the caller's alone, so an
    // append takes no lock until a batch is full.
    std::vector<SimEvent> appended_;

    mutable std::mutex mutex_;
    // Signals the writer: a write was asked for, or the recorder is going.
    std::condition_variable wake_;
    // Signals the caller: a write finished.
    std::condition_variable written_;
    // Handed over and not yet written: backlog_[backlogHead_, end), oldest
    // first; a failed batch goes back to its front. Batches move between the
    // caller, the backlog and the writer as whole buffers, so events are not
    // moved one by one. Dropping the oldest moves backlogHead_ on; the vector
    // is compacted when half of it lies before the head.
    std::vector<SimEvent> backlog_;
    std::size_t backlogHead_ = 0;
    // Written batches, given back to the caller's thread.
    std::vector<std::vector<SimEvent>> spent_;
    // Events the writer took out of the backlog and is writing.
    std::size_t inFlight_ = 0;
    // backlog_ and inFlight_ together, and the failed events put back into
    // the backlog by the last write: read without the lock by append, which
    // only needs them to decide whether to take it.
    std::atomic<std::size_t> held_ = 0;
    std::atomic<std::size_t> retained_ = 0;
    std::map<Uuid, PendingSession> pendingSessions_;
    std::uint64_t sessionVersion_ = 0;
    std::map<Key, int> refusals_;
    std::int64_t dropped_ = 0;
    std::optional<std::string> lastError_;
    std::vector<RecorderIssue> issues_;
    std::atomic<bool> hasIssues_ = false;
    // The last write left events behind: the store is failing.
    bool failing_ = false;
    std::uint64_t requested_ = 0;
    std::uint64_t served_ = 0;
    bool stopping_ = false;
    std::thread writer_; // last: started once everything above exists
};

} // namespace LiveSimKit
