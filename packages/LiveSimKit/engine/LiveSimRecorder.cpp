#include "LiveSimKit/engine/LiveSimRecorder.h"

#include <iterator>
#include <vector>

namespace LiveSimKit {

LiveSimRecorder::LiveSimRecorder(std::shared_ptr<LiveSimSessionStore> sessionStore, std::int64_t batchSize,
                                 std::size_t backlogLimit, Writing writing)
    : store_(std::move(sessionStore)), batchSize_(batchSize), backlogLimit_(backlogLimit > 0 ? backlogLimit : 1),
      writing_(writing) {
    if (writing_ == Writing::onWriterThread) {
        writer_ = std::thread([this] { writerLoop(); });
    }
}

LiveSimRecorder::~LiveSimRecorder() {
    if (!writer_.joinable()) {
        return;
    }
    {
        // One last write of everything accepted, then the writer ends.
        const std::lock_guard lock(mutex_);
        handOff();
        ++requested_;
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void LiveSimRecorder::report(RecorderIssue::Kind kind, std::string message) {
    const std::lock_guard lock(mutex_);
    lastError_ = message;
    issues_.push_back(RecorderIssue{kind, std::move(message)});
    hasIssues_.store(true, std::memory_order_release);
}

void LiveSimRecorder::deliverIssues() {
    if (!hasIssues_.load(std::memory_order_acquire)) {
        return;
    }
    std::vector<RecorderIssue> issues;
    {
        const std::lock_guard lock(mutex_);
        issues.swap(issues_);
        hasIssues_.store(false, std::memory_order_relaxed);
    }
    if (onIssue_) {
        for (const auto& issue : issues) {
            onIssue_(issue);
        }
    }
}

std::size_t LiveSimRecorder::pendingEventCount() const {
    const std::lock_guard lock(mutex_);
    return appended_.size() + backlogSize() + inFlight_;
}

std::size_t LiveSimRecorder::pendingSessionCount() const {
    const std::lock_guard lock(mutex_);
    return pendingSessions_.size();
}

std::int64_t LiveSimRecorder::droppedEventCount() const {
    const std::lock_guard lock(mutex_);
    return dropped_;
}

std::optional<std::string> LiveSimRecorder::lastError() const {
    const std::lock_guard lock(mutex_);
    return lastError_;
}

void LiveSimRecorder::recordSession(const LiveSimSession& session) {
    {
        // A newer header of the same session replaces one still waiting.
        const std::lock_guard lock(mutex_);
        pendingSessions_.insert_or_assign(session.id, PendingSession{session, ++sessionVersion_});
    }
    if (writing_ == Writing::onCallerThread) {
        writeSessions();
    } else {
        requestWrite(false);
    }
    recycle();
    deliverIssues();
}

void LiveSimRecorder::handOff() {
    if (appended_.empty()) {
        return;
    }
    if (backlogSize() == 0) {
        // The usual case: the batch becomes the backlog without moving an
        // event.
        backlog_.swap(appended_);
        backlogHead_ = 0;
        appended_.clear();
    } else {
        backlog_.insert(backlog_.end(), std::make_move_iterator(appended_.begin()),
                        std::make_move_iterator(appended_.end()));
        appended_.clear();
    }
    held_.store(backlogSize() + inFlight_, std::memory_order_relaxed);
}

void LiveSimRecorder::recycle() {
    // Events are let go of on the thread that made them: freed on the writer
    // thread, their memory would go back to the caller's allocator under a
    // lock that the caller's own allocations wait for. While no event waits
    // to be handed over, the roomiest buffer is kept for the next batch.
    std::vector<std::vector<SimEvent>> spent;
    {
        const std::lock_guard lock(mutex_);
        spent.swap(spent_);
    }
    for (auto& batch : spent) {
        batch.clear();
        if (appended_.empty() && appended_.capacity() < batch.capacity()) {
            appended_.swap(batch);
        }
    }
}

void LiveSimRecorder::compactBacklog() {
    backlog_.erase(backlog_.begin(), backlog_.begin() + static_cast<std::ptrdiff_t>(backlogHead_));
    backlogHead_ = 0;
}

void LiveSimRecorder::makeRoom(std::unique_lock<std::mutex>& lock) {
    const auto full = [&] { return appended_.size() + backlogSize() + inFlight_ >= backlogLimit_; };
    if (!full()) {
        return;
    }
    if (writing_ == Writing::onWriterThread && !failing_) {
        // The store works and the writer is only behind: wait for it.
        handOff();
        const auto request = ++requested_;
        wake_.notify_one();
        written_.wait(lock, [&] { return !full() || failing_ || served_ >= request; });
        if (!full()) {
            return;
        }
    }
    if (backlogSize() == 0 && appended_.empty()) {
        // Everything is being written: what fails of it comes back.
        written_.wait(lock, [&] { return inFlight_ == 0; });
        if (!full()) {
            return;
        }
    }
    // The oldest event not being written goes.
    SimEvent oldest;
    if (backlogSize() > 0) {
        oldest = std::move(backlog_[backlogHead_]);
        ++backlogHead_;
        if (backlogHead_ * 2 >= backlog_.size()) {
            compactBacklog();
        }
        held_.store(backlogSize() + inFlight_, std::memory_order_relaxed);
        if (retained_.load(std::memory_order_relaxed) > 0) {
            retained_.fetch_sub(1, std::memory_order_relaxed);
        }
    } else {
        oldest = std::move(appended_.front());
        appended_.erase(appended_.begin());
    }
    ++dropped_;
    refusals_.erase({oldest.sessionID, oldest.seq});
    lock.unlock();
    report(RecorderIssue::Kind::backlogOverflow,
           "The recording backlog is full (" + std::to_string(backlogLimit_) + " events); the event " +
               std::to_string(oldest.seq) + " of session " + oldest.sessionID.toString() + " was dropped.");
    lock.lock();
}

void LiveSimRecorder::append(SimEvent event) {
    // The lock is taken only when the backlog may be full or a batch is due.
    if (appended_.size() + held_.load(std::memory_order_relaxed) + 1 > backlogLimit_) {
        std::unique_lock lock(mutex_);
        makeRoom(lock);
    }
    appended_.push_back(std::move(event));
    if (static_cast<std::int64_t>(appended_.size() + retained_.load(std::memory_order_relaxed)) >= batchSize_) {
        {
            const std::lock_guard lock(mutex_);
            handOff();
        }
        requestWrite(false);
        recycle();
    }
    deliverIssues();
}

void LiveSimRecorder::flush() {
    {
        const std::lock_guard lock(mutex_);
        handOff();
    }
    requestWrite(true);
    recycle();
    deliverIssues();
}

void LiveSimRecorder::requestWrite(bool wait) {
    if (writing_ == Writing::onCallerThread) {
        writeOnce();
        return;
    }
    std::unique_lock lock(mutex_);
    const auto request = ++requested_;
    wake_.notify_one();
    if (wait) {
        written_.wait(lock, [&] { return served_ >= request; });
    }
}

void LiveSimRecorder::writerLoop() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return requested_ != served_ || stopping_; });
        if (requested_ == served_) {
            return;
        }
        // Everything handed over before this point is taken by the write below.
        const auto request = requested_;
        lock.unlock();
        writeOnce();
        lock.lock();
        served_ = request;
        lock.unlock();
        written_.notify_all();
    }
}

void LiveSimRecorder::writeOnce() {
    writeSessions();
    std::vector<SimEvent> batch;
    {
        const std::lock_guard lock(mutex_);
        if (backlogSize() == 0) {
            return;
        }
        compactBacklog();
        batch.swap(backlog_);
        inFlight_ = batch.size();
        retained_.store(0, std::memory_order_relaxed);
    }
    auto kept = writeEvents(batch);
    {
        // What failed goes back ahead of the events handed over meanwhile.
        const std::lock_guard lock(mutex_);
        failing_ = !kept.empty();
        retained_.store(kept.size(), std::memory_order_relaxed);
        if (!kept.empty()) {
            compactBacklog();
            backlog_.insert(backlog_.begin(), std::make_move_iterator(kept.begin()),
                            std::make_move_iterator(kept.end()));
        }
        inFlight_ = 0;
        held_.store(backlogSize(), std::memory_order_relaxed);
        // The written events go back to the caller's thread, which made
        // them, to be let go of there (see recycle).
        spent_.push_back(std::move(batch));
    }
    if (writing_ == Writing::onWriterThread) {
        written_.notify_all();
    }
}

void LiveSimRecorder::writeSessions() {
    std::vector<std::pair<Uuid, PendingSession>> headers;
    {
        const std::lock_guard lock(mutex_);
        headers.assign(pendingSessions_.begin(), pendingSessions_.end());
    }
    for (const auto& [id, pending] : headers) {
        const auto saved = store_->saveSession(pending.session);
        if (saved) {
            // Kept when a newer header of the session came in meanwhile.
            const std::lock_guard lock(mutex_);
            const auto found = pendingSessions_.find(id);
            if (found != pendingSessions_.end() && found->second.version == pending.version) {
                pendingSessions_.erase(found);
            }
        } else {
            report(RecorderIssue::Kind::sessionNotSaved,
                   "The session " + id.toString() + " was not saved: " + saved.error().message);
        }
    }
}

std::vector<SimEvent> LiveSimRecorder::writeEvents(std::vector<SimEvent>& batch) {
    const auto saved = store_->saveEvents(batch);
    if (saved) {
        const std::lock_guard lock(mutex_);
        refusals_.clear();
        return {};
    }
    report(RecorderIssue::Kind::eventsNotSaved,
           std::to_string(batch.size()) + " events were not saved: " + saved.error().message);
    // An empty commit tells a failing store from a refused event: when the
    // store cannot even commit, everything waits for the next flush.
    const auto probe = store_->saveEvents({});
    if (!probe) {
        return std::move(batch);
    }
    std::vector<bool> done(batch.size(), false);
    isolate(batch, 0, batch.size(), done, false);
    std::vector<SimEvent> kept;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (!done[i]) {
            kept.push_back(std::move(batch[i]));
        }
    }
    return kept;
}

void LiveSimRecorder::isolate(std::span<const SimEvent> batch, std::size_t begin, std::size_t end,
                              std::vector<bool>& done, bool attempt) {
    if (begin >= end) {
        return;
    }
    if (attempt) {
        if (store_->saveEvents(batch.subspan(begin, end - begin))) {
            const std::lock_guard lock(mutex_);
            for (std::size_t i = begin; i < end; ++i) {
                done[i] = true;
                refusals_.erase({batch[i].sessionID, batch[i].seq});
            }
            return;
        }
    }
    if (end - begin == 1) {
        const auto& event = batch[begin];
        const Key key{event.sessionID, event.seq};
        {
            const std::lock_guard lock(mutex_);
            if (++refusals_[key] < refusalsBeforeDrop) {
                return;
            }
            refusals_.erase(key);
            done[begin] = true;
            ++dropped_;
        }
        report(RecorderIssue::Kind::eventDropped, "The store refused the event " + std::to_string(event.seq) +
                                                      " of session " + event.sessionID.toString() + " " +
                                                      std::to_string(refusalsBeforeDrop) + " times; it was dropped.");
        return;
    }
    const std::size_t middle = begin + (end - begin) / 2;
    isolate(batch, begin, middle, done, true);
    isolate(batch, middle, end, done, true);
}

} // namespace LiveSimKit
