// The recorder against a store that fails, then recovers: batching, retries
// that keep order and never write twice, isolation of a refused event, the
// kept session header and the bounded backlog. Then the recorder writing on
// its own thread: order, flush, errors, a slow store and the recorder going
// away with events still to write.
#include "LiveSimKit/engine/LiveSimRecorder.h"
#include "LiveSimKit/store/InMemorySessionStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace LiveSimKit {
namespace {

// A store in memory that can be told to fail: every call (down), or a batch
// after inserting its first `partial` events (the rows a failed transaction
// leaves behind, which the next commit keeps).
class FlakyStore final : public InMemorySessionStore {
public:
    // While set, both overridden saves fail before they reach the rows in memory. Reads are not
    // overridden, so a test can still inspect what was stored earlier.
    bool down = false;
    // Works once: the first non-empty batch that arrives while the store is not down uses it up,
    // so the retry after that failure goes through.
    std::optional<std::size_t> partial;
    // Sizes are noted before the outcome is known, so failed attempts count too and the sum can
    // exceed the number of stored events.
    std::vector<std::size_t> batchSizes; // non-empty saveEvents calls, in order
    int sessionCalls = 0;

    tl::expected<void, LiveSimStoreError> saveSession(const LiveSimSession& session) override {
        ++sessionCalls;
        if (down) {
            return tl::unexpected(LiveSimStoreError{"disk full"});
        }
        return InMemorySessionStore::saveSession(session);
    }

    tl::expected<void, LiveSimStoreError> saveEvents(std::span<const SimEvent> events) override {
        if (!events.empty()) {
            batchSizes.push_back(events.size());
        }
        if (down) {
            return tl::unexpected(LiveSimStoreError{"disk full"});
        }
        // Checked after down, so a pending partial failure survives while the store is down and
        // applies to the first non-empty batch afterwards.
        if (partial && !events.empty()) {
            // span::first needs a count within the span, hence the cap: a partial of 4 on a batch
            // of 3 keeps 3.
            const auto kept = std::min(*partial, events.size());
            partial.reset();
            // The caller gets "commit failed" whatever this insert returns, so its result is
            // dropped on purpose.
            const auto ignored = InMemorySessionStore::saveEvents(events.first(kept));
            static_cast<void>(ignored);
            return tl::unexpected(LiveSimStoreError{"commit failed"});
        }
        return InMemorySessionStore::saveEvents(events);
    }
};

const Uuid session = SignalKit::SequentialUuidSource(500).next();

// The id is seeded with the sequence number, so the same seq gives an event with the same id on
// each call, and different tests can reuse the numbers without sharing state.
SimEvent event(std::int64_t seq) {
    SimEvent e;
    e.id = SignalKit::SequentialUuidSource(static_cast<std::uint64_t>(seq)).next();
    e.sessionID = session;
    e.kind = SimEventKind::annotation;
    e.seq = seq;
    e.symbol = "SPY";
    return e;
}

// Keeps the order in which the store returns the events and does not sort. Comparing the result
// with range() therefore checks order and completeness together, and an event stored twice would
// show up as an extra element.
std::vector<std::int64_t> storedSeqs(InMemorySessionStore& store) {
    std::vector<std::int64_t> seqs;
    const auto events = store.fetchEvents(session);
    for (const auto& e : *events) {
        seqs.push_back(e.seq);
    }
    return seqs;
}

// Both ends are included: range(3, 7) is 3, 4, 5, 6, 7. A first above last gives an empty list.
std::vector<std::int64_t> range(std::int64_t first, std::int64_t last) {
    std::vector<std::int64_t> values;
    for (auto v = first; v <= last; ++v) {
        values.push_back(v);
    }
    return values;
}

// This recorder is built without a Writing argument and writes inside append itself, so the
// store's counters can be read straight after each loop.
TEST(LiveSimRecorder, WritesOneBatchPerBatchSizeEventsAndTheRestOnFlush) {
    auto store = std::make_shared<FlakyStore>();
    LiveSimRecorder recorder(store, 50);
    for (int seq = 1; seq <= 49; ++seq) {
        recorder.append(event(seq));
    }
    // With 49 events waiting, one short of the batch size, the store must not have been called
    // with events yet.
    EXPECT_TRUE(store->batchSizes.empty());
    for (int seq = 50; seq <= 120; ++seq) {
        recorder.append(event(seq));
    }
    // Of 120 events, the 50th and the 100th append each trigger a write, which leaves 120 - 100 =
    // 20 pending for the flush.
    EXPECT_EQ(store->batchSizes, (std::vector<std::size_t>{50, 50}));
    EXPECT_EQ(recorder.pendingEventCount(), 20u);
    recorder.flush();
    EXPECT_EQ(store->batchSizes.back(), 20u);
    EXPECT_EQ(storedSeqs(*store), range(1, 120));
    const auto commits = store->commitCount();
    recorder.flush(); // nothing left: no store call
    EXPECT_EQ(store->commitCount(), commits);
}

TEST(LiveSimRecorder, SmallBatchSizesWriteEveryEvent) {
    // Zero and negative sizes must act like 1, so each append writes its own event at once. The
    // size is streamed into the failure message to tell the three runs apart.
    for (const std::int64_t size : {1, 0, -3}) {
        auto store = std::make_shared<FlakyStore>();
        LiveSimRecorder recorder(store, size);
        recorder.append(event(1));
        recorder.append(event(2));
        EXPECT_EQ(store->batchSizes, (std::vector<std::size_t>{1, 1})) << size;
    }
}

// The first 49 appends only collect events and the 50th makes the first attempt, so a store that
// is down from the start is noticed at that point.
TEST(LiveSimRecorder, FailedBatchStaysAheadAndIsRetriedWithTheNextAppend) {
    auto store = std::make_shared<FlakyStore>();
    std::vector<RecorderIssue::Kind> issues;
    LiveSimRecorder recorder(store, 50);
    recorder.setIssueHandler([&](const RecorderIssue& issue) { issues.push_back(issue.kind); });
    store->down = true;
    for (int seq = 1; seq <= 50; ++seq) {
        recorder.append(event(seq));
    }
    EXPECT_EQ(recorder.pendingEventCount(), 50u);
    // Exactly one issue: a failed batch is reported once for the attempt, not once for each of its
    // 50 events.
    EXPECT_EQ(issues, std::vector<RecorderIssue::Kind>{RecorderIssue::Kind::eventsNotSaved});
    ASSERT_TRUE(recorder.lastError());
    EXPECT_NE(recorder.lastError()->find("disk full"), std::string::npos);

    store->down = false;
    recorder.append(event(51));
    // The failed 50 and the new event go out as one batch of 51, so the batch size is a threshold
    // for writing and not an upper limit on a write.
    EXPECT_EQ(store->batchSizes.back(), 51u);
    EXPECT_EQ(recorder.pendingEventCount(), 0u);
    EXPECT_EQ(storedSeqs(*store), range(1, 51));
}

// The tenth append fails after rows 1 to 4 were inserted, yet the recorder is told that the whole
// batch failed. The retry has to cope with rows that are already there.
TEST(LiveSimRecorder, RetryAfterAPartialFailureNeverStoresAnEventTwice) {
    auto store = std::make_shared<FlakyStore>();
    LiveSimRecorder recorder(store, 10);
    store->partial = 4; // the failed batch leaves its first four rows behind
    for (int seq = 1; seq <= 10; ++seq) {
        recorder.append(event(seq));
    }
    recorder.flush();
    EXPECT_EQ(storedSeqs(*store), range(1, 10));
    // A count of 14 would mean that the four rows left behind were inserted a second time.
    EXPECT_EQ(store->eventCount(), 10u);
}

TEST(LiveSimRecorder, ARefusedEventDoesNotBlockTheOthersAndIsDroppedAfterThreeRefusals) {
    auto store = std::make_shared<FlakyStore>();
    std::vector<RecorderIssue> issues;
    LiveSimRecorder recorder(store, 8);
    recorder.setIssueHandler([&](const RecorderIssue& issue) { issues.push_back(issue); });
    for (int seq = 1; seq <= 8; ++seq) {
        auto e = event(seq);
        // The NaN is what makes the store refuse event 5. Neither down nor partial is set here, so
        // the refusal belongs to the event and repeats on each retry, unlike an outage that ends.
        if (seq == 5) {
            e.kind = SimEventKind::metricsUpdated;
            e.metrics = SimMetrics{std::nan(""), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        }
        recorder.append(std::move(e));
    }
    // Everything but the refused event is stored at once.
    EXPECT_EQ(storedSeqs(*store), (std::vector<std::int64_t>{1, 2, 3, 4, 6, 7, 8}));
    EXPECT_EQ(recorder.pendingEventCount(), 1u);
    // Event 5 was refused for the first time during the eighth append. This flush is the second
    // refusal and must still keep it; the next flush is the third and drops it.
    recorder.flush();
    EXPECT_EQ(recorder.droppedEventCount(), 0);
    recorder.flush();
    EXPECT_EQ(recorder.droppedEventCount(), 1);
    EXPECT_EQ(recorder.pendingEventCount(), 0u);
    ASSERT_FALSE(issues.empty());
    // The drop is the last issue reported, and its message names the event by sequence number so
    // that the loss can be traced.
    EXPECT_EQ(issues.back().kind, RecorderIssue::Kind::eventDropped);
    EXPECT_NE(issues.back().message.find("event 5"), std::string::npos);

    // Dropping the refused event must leave the recorder usable. One event is below the batch size
    // of 8, so the flush is what writes it.
    recorder.append(event(9));
    recorder.flush();
    EXPECT_EQ(storedSeqs(*store).back(), 9);
}

TEST(LiveSimRecorder, FailedSessionHeaderIsKeptAndRetried) {
    auto store = std::make_shared<FlakyStore>();
    LiveSimRecorder recorder(store, 50);
    LiveSimSession header;
    header.id = session;
    header.status = LiveSimStatus::running;
    store->down = true;
    recorder.recordSession(header);
    EXPECT_EQ(recorder.pendingSessionCount(), 1u);
    // The flush retries the header against a store that is still down, so nothing may be stored
    // and the header has to stay waiting.
    recorder.flush();
    EXPECT_FALSE(store->session(session));

    store->down = false;
    header.status = LiveSimStatus::finished;
    recorder.recordSession(header); // the newer header replaces the waiting one
    // Nothing pending together with a stored status of finished shows that the older running
    // header was neither left in the queue nor written last.
    EXPECT_EQ(recorder.pendingSessionCount(), 0u);
    ASSERT_TRUE(store->session(session));
    EXPECT_EQ(store->session(session)->status, LiveSimStatus::finished);

    // The second half fails a header again but makes no further recordSession call, so the
    // ordinary append and flush have to carry the retry.
    store->down = true;
    recorder.recordSession(header);
    store->down = false;
    recorder.append(event(1));
    recorder.flush();
    EXPECT_EQ(recorder.pendingSessionCount(), 0u);
}

// The batch size of 100 is out of reach, so the limit of 5 is what acts. Events 6 and 7 each push
// out the oldest one, 1 and then 2, which leaves 3 to 7.
TEST(LiveSimRecorder, FullBacklogDropsTheOldestAndReportsIt) {
    auto store = std::make_shared<FlakyStore>();
    std::vector<RecorderIssue::Kind> issues;
    LiveSimRecorder recorder(store, 100, 5);
    recorder.setIssueHandler([&](const RecorderIssue& issue) { issues.push_back(issue.kind); });
    store->down = true;
    for (int seq = 1; seq <= 7; ++seq) {
        recorder.append(event(seq));
    }
    EXPECT_EQ(recorder.pendingEventCount(), 5u);
    EXPECT_EQ(recorder.droppedEventCount(), 2);
    // Counted by kind, so that reports of failed writes in between would not disturb the check.
    EXPECT_EQ(std::count(issues.begin(), issues.end(), RecorderIssue::Kind::backlogOverflow), 2);
    store->down = false;
    recorder.flush();
    EXPECT_EQ(storedSeqs(*store), range(3, 7));
}

TEST(LiveSimRecorder, LongOverflowKeepsTheNewestInOrder) {
    // Many drops in a row: the backlog keeps exactly the newest events, in
    // order, however often its storage is compacted.
    auto store = std::make_shared<FlakyStore>();
    LiveSimRecorder recorder(store, 100, 5);
    store->down = true;
    for (int seq = 1; seq <= 40; ++seq) {
        recorder.append(event(seq));
        // The expected count climbs 1, 2, 3, 4, 5 and then stays at 5 for the remaining appends.
        EXPECT_EQ(recorder.pendingEventCount(), static_cast<std::size_t>(std::min(seq, 5)));
    }
    // 40 appended less the 5 kept.
    EXPECT_EQ(recorder.droppedEventCount(), 35);
    store->down = false;
    recorder.flush();
    EXPECT_EQ(storedSeqs(*store), range(36, 40));
    EXPECT_EQ(recorder.pendingEventCount(), 0u);
}

// A store shared with a writer thread: it notes the order in which events
// arrive and the threads that write them, can be down, can take its time
// over every write (a slow disk), and can hold writes until released.
class WatchedStore final : public InMemorySessionStore {
public:
    // The writer's thread id is noted before the down check, so refused calls count in writers().
    // Sequence numbers are noted after it, so arrivals() lists accepted batches only. That is why
    // a test can expect each number once even after failed attempts.
    tl::expected<void, LiveSimStoreError> saveEvents(std::span<const SimEvent> events) override {
        std::chrono::milliseconds pause{};
        {
            std::unique_lock lock(mutex_);
            // Waiting gives up the mutex, so the test thread can still call the setters and
            // readers while a write is held. The predicate lets a call through at once when
            // nothing is held and covers spurious wake-ups.
            released_.wait(lock, [&] { return !held_; });
            writers_.insert(std::this_thread::get_id());
            if (down_) {
                return tl::unexpected(LiveSimStoreError{"disk full"});
            }
            for (const auto& e : events) {
                arrivals_.push_back(e.seq);
            }
            // Copied under the lock because setDelay may change it from another thread while this
            // write sleeps.
            pause = delay_;
        }
        // The sleep runs after the lock is gone; otherwise a slow write would also block setDown,
        // arrivals and the other accessors for its whole length.
        std::this_thread::sleep_for(pause);
        return InMemorySessionStore::saveEvents(events);
    }

    void setDown(bool down) {
        const std::lock_guard lock(mutex_);
        down_ = down;
    }
    void setDelay(std::chrono::milliseconds delay) {
        const std::lock_guard lock(mutex_);
        delay_ = delay;
    }
    // Needs a matching release before anything waits for the writer: a flush started while writes
    // are held would not return.
    void hold() {
        const std::lock_guard lock(mutex_);
        held_ = true;
    }
    void release() {
        {
            // The flag changes under the same mutex that the waiting write uses for its check, so
            // the change cannot slip in between that check and the sleep and be missed.
            const std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }
    // Returns a copy, which the caller can compare without holding the lock while the writer
    // carries on.
    std::vector<std::int64_t> arrivals() const {
        const std::lock_guard lock(mutex_);
        return arrivals_;
    }
    std::set<std::thread::id> writers() const {
        const std::lock_guard lock(mutex_);
        return writers_;
    }

private:
    // Mutable because the const readers have to lock it too.
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    bool down_ = false;
    std::chrono::milliseconds delay_{};
    std::vector<std::int64_t> arrivals_;
    std::set<std::thread::id> writers_;
};

// The tests keep their own shared_ptr to the store, so they can inspect it after the recorder has
// been destroyed.
std::unique_ptr<LiveSimRecorder> threadedRecorder(const std::shared_ptr<WatchedStore>& store, std::int64_t batchSize,
                                                  std::size_t backlogLimit = LiveSimRecorder::defaultBacklogLimit) {
    return std::make_unique<LiveSimRecorder>(store, batchSize, backlogLimit, LiveSimRecorder::Writing::onWriterThread);
}

// The store is held before the first append. If an append waited for a write, the loop would hang
// here, because the release comes only after it.
TEST(LiveSimRecorderWriterThread, AppendsNeverWaitForTheStoreAndFlushWaitsForEverythingInOrder) {
    auto store = std::make_shared<WatchedStore>();
    auto recorder = threadedRecorder(store, 50);
    store->hold();
    for (int seq = 1; seq <= 1234; ++seq) {
        recorder->append(event(seq));
    }
    // Every append returned while the store could not write at all.
    EXPECT_EQ(store->eventCount(), 0u);
    // The count covers events already handed to the writer as well as the 34 left over after 24
    // full batches of 50.
    EXPECT_EQ(recorder->pendingEventCount(), 1234u);

    store->release();
    recorder->flush();
    EXPECT_EQ(store->arrivals(), range(1, 1234)) << "each event reached the store once, in order";
    EXPECT_EQ(storedSeqs(*store), range(1, 1234));
    EXPECT_EQ(recorder->pendingEventCount(), 0u);
    // One thread id, different from the test's own, shows that even the remainder written because
    // of flush went through the writer thread.
    const auto writers = store->writers();
    ASSERT_EQ(writers.size(), 1u);
    EXPECT_NE(*writers.begin(), std::this_thread::get_id());
}

TEST(LiveSimRecorderWriterThread, ErrorsReachTheCallersThreadAndFailedEventsStayAheadOfNewerOnes) {
    auto store = std::make_shared<WatchedStore>();
    auto recorder = threadedRecorder(store, 50);
    std::vector<std::pair<RecorderIssue::Kind, std::thread::id>> issues;
    // The handler fills the vector without a lock. That holds only because issues are delivered on
    // the thread that calls the recorder, which the loop below checks.
    recorder->setIssueHandler(
        [&](const RecorderIssue& issue) { issues.emplace_back(issue.kind, std::this_thread::get_id()); });
    store->setDown(true);
    for (int seq = 1; seq <= 60; ++seq) {
        recorder->append(event(seq));
    }
    recorder->flush();
    ASSERT_FALSE(issues.empty());
    for (const auto& [kind, thread] : issues) {
        EXPECT_EQ(kind, RecorderIssue::Kind::eventsNotSaved);
        EXPECT_EQ(thread, std::this_thread::get_id());
    }
    ASSERT_TRUE(recorder->lastError());
    EXPECT_NE(recorder->lastError()->find("disk full"), std::string::npos);
    // All 60 are still pending: the full batch of 50 that failed and the ten that the flush added.
    EXPECT_EQ(recorder->pendingEventCount(), 60u);
    EXPECT_EQ(store->eventCount(), 0u);

    store->setDown(false);
    for (int seq = 61; seq <= 70; ++seq) {
        recorder->append(event(seq));
    }
    recorder->flush();
    // Refused batches leave no arrivals, so an unbroken 1 to 70 means that the 60 failed events
    // went in ahead of the ten newer ones.
    EXPECT_EQ(store->arrivals(), range(1, 70));
    EXPECT_EQ(storedSeqs(*store), range(1, 70));
    EXPECT_EQ(recorder->pendingEventCount(), 0u);
}

// Events arrive much faster than a store that pauses 2 ms per write can take them. With the
// backlog at its limit of 40, append has to wait for the writer, because the store works and
// nothing needs to be lost.
TEST(LiveSimRecorderWriterThread, ASlowStoreSlowsAppendsDownInsteadOfDroppingEvents) {
    auto store = std::make_shared<WatchedStore>();
    store->setDelay(std::chrono::milliseconds(2));
    auto recorder = threadedRecorder(store, 10, 40);
    for (int seq = 1; seq <= 400; ++seq) {
        recorder->append(event(seq));
        EXPECT_LE(recorder->pendingEventCount(), 40u);
    }
    recorder->flush();
    EXPECT_EQ(recorder->droppedEventCount(), 0);
    EXPECT_EQ(storedSeqs(*store), range(1, 400));
}

// Waiting does not help while the store keeps failing, so here the recorder drops events to stay
// within the limit of 40.
TEST(LiveSimRecorderWriterThread, AFailingStoreKeepsTheBacklogBoundedAndAccountsForEveryEvent) {
    auto store = std::make_shared<WatchedStore>();
    auto recorder = threadedRecorder(store, 10, 40);
    store->setDown(true);
    for (int seq = 1; seq <= 400; ++seq) {
        recorder->append(event(seq));
    }
    recorder->flush();
    const auto pending = recorder->pendingEventCount();
    EXPECT_LE(pending, 40u);
    // Each event is either pending or counted as dropped, for instance 40 and 360. The cast avoids
    // mixing signed and unsigned values.
    EXPECT_EQ(static_cast<std::int64_t>(pending) + recorder->droppedEventCount(), 400);

    store->setDown(false);
    recorder->flush();
    const auto stored = storedSeqs(*store);
    EXPECT_EQ(stored.size(), pending);
    // Only the order is checked, not a full range, because which events were dropped depends on
    // the timing of the two threads.
    EXPECT_TRUE(std::is_sorted(stored.begin(), stored.end()));
    EXPECT_EQ(stored.back(), 400) << "the newest event is never the one dropped";
}

TEST(LiveSimRecorderWriterThread, EventsNotYetHandedOverSurviveTheWritersReturnedBuffers) {
    auto store = std::make_shared<WatchedStore>();
    auto recorder = threadedRecorder(store, 50);
    store->hold();
    for (int seq = 1; seq <= 60; ++seq) {
        recorder->append(event(seq));
    }
    store->release();
    // The first batch is written and its buffer given back while ten events
    // still wait for the next batch.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Polls instead of flushing, since a flush would also hand over the last ten events and remove
    // the situation under test. The deadline turns a stuck writer into a failure instead of a
    // hang.
    while (recorder->pendingEventCount() > 10 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(recorder->pendingEventCount(), 10u);
    LiveSimSession header;
    header.id = session;
    // Recording a header while ten events wait makes the recorder work with the writer again
    // before those events are handed over.
    recorder->recordSession(header);
    recorder->flush();
    // If a returned buffer replaced the one still being filled, events 51 to 60 would be missing
    // here.
    EXPECT_EQ(storedSeqs(*store), range(1, 60));
}

// 180 events make three full batches and 30 left over. No flush is called, so destroying the
// recorder has to finish the batches, the remainder and the newest header.
TEST(LiveSimRecorderWriterThread, GoingAwayWritesEverythingAcceptedAndTheLastHeader) {
    auto store = std::make_shared<WatchedStore>();
    store->setDelay(std::chrono::milliseconds(3));
    auto recorder = threadedRecorder(store, 50);
    LiveSimSession header;
    header.id = session;
    header.status = LiveSimStatus::running;
    recorder->recordSession(header);
    for (int seq = 1; seq <= 180; ++seq) {
        recorder->append(event(seq));
    }
    header.status = LiveSimStatus::stopped;
    recorder->recordSession(header);
    // Batches are still being written and 30 events were never handed over.
    recorder.reset();
    // Read straight after the reset, so the destructor may not return before the writer is done.
    EXPECT_EQ(storedSeqs(*store), range(1, 180));
    ASSERT_TRUE(store->session(session));
    EXPECT_EQ(store->session(session)->status, LiveSimStatus::stopped);
}

} // namespace
} // namespace LiveSimKit
