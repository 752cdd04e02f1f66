#include "LiveSimKit/engine/LiveSimRecorder.h"

#include <vector>

namespace LiveSimKit {

LiveSimRecorder::LiveSimRecorder(std::shared_ptr<LiveSimSessionStore> sessionStore, std::int64_t batchSize,
                                 std::size_t backlogLimit)
    : store_(std::move(sessionStore)), batchSize_(batchSize), backlogLimit_(backlogLimit > 0 ? backlogLimit : 1) {}

void LiveSimRecorder::report(RecorderIssue::Kind kind, std::string message) {
    lastError_ = message;
    if (onIssue_) {
        onIssue_(RecorderIssue{kind, std::move(message)});
    }
}

void LiveSimRecorder::recordSession(const LiveSimSession& session) {
    // A newer header of the same session replaces one still waiting.
    pendingSessions_.insert_or_assign(session.id, session);
    retrySessions();
}

void LiveSimRecorder::retrySessions() {
    for (auto it = pendingSessions_.begin(); it != pendingSessions_.end();) {
        const auto saved = store_->saveSession(it->second);
        if (saved) {
            it = pendingSessions_.erase(it);
        } else {
            report(RecorderIssue::Kind::sessionNotSaved,
                   "The session " + it->first.toString() + " was not saved: " + saved.error().message);
            ++it;
        }
    }
}

void LiveSimRecorder::append(SimEvent event) {
    if (pendingEventCount() >= backlogLimit_) {
        SimEvent& oldest = pending_[head_];
        ++dropped_;
        refusals_.erase({oldest.sessionID, oldest.seq});
        report(RecorderIssue::Kind::backlogOverflow,
               "The recording backlog is full (" + std::to_string(backlogLimit_) + " events); the event " +
                   std::to_string(oldest.seq) + " of session " + oldest.sessionID.toString() + " was dropped.");
        oldest = SimEvent();
        ++head_;
        if (head_ * 2 >= pending_.size()) {
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
    }
    pending_.push_back(std::move(event));
    if (static_cast<std::int64_t>(pendingEventCount()) >= batchSize_) {
        flush();
    }
}

void LiveSimRecorder::flush() {
    if (!pendingSessions_.empty()) {
        retrySessions();
    }
    if (pendingEventCount() == 0) {
        return;
    }
    const auto saved = store_->saveEvents(backlog());
    if (saved) {
        pending_.clear();
        head_ = 0;
        refusals_.clear();
        return;
    }
    report(RecorderIssue::Kind::eventsNotSaved,
           std::to_string(pendingEventCount()) + " events were not saved: " + saved.error().message);
    // An empty commit tells a failing store from a refused event: when the
    // store cannot even commit, everything waits for the next flush.
    const auto probe = store_->saveEvents({});
    if (!probe) {
        return;
    }
    const std::size_t count = pendingEventCount();
    std::vector<bool> done(count, false);
    isolate(0, count, done, false);
    std::vector<SimEvent> kept;
    for (std::size_t i = 0; i < count; ++i) {
        if (!done[i]) {
            kept.push_back(std::move(pending_[head_ + i]));
        }
    }
    pending_ = std::move(kept);
    head_ = 0;
}

void LiveSimRecorder::isolate(std::size_t begin, std::size_t end, std::vector<bool>& done, bool attempt) {
    if (begin >= end) {
        return;
    }
    const auto events = backlog();
    if (attempt) {
        if (store_->saveEvents(events.subspan(begin, end - begin))) {
            for (std::size_t i = begin; i < end; ++i) {
                done[i] = true;
                refusals_.erase({events[i].sessionID, events[i].seq});
            }
            return;
        }
    }
    if (end - begin == 1) {
        const auto& event = events[begin];
        const Key key{event.sessionID, event.seq};
        if (++refusals_[key] >= refusalsBeforeDrop) {
            refusals_.erase(key);
            done[begin] = true;
            ++dropped_;
            report(RecorderIssue::Kind::eventDropped, "The store refused the event " + std::to_string(event.seq) +
                                                          " of session " + event.sessionID.toString() + " " +
                                                          std::to_string(refusalsBeforeDrop) +
                                                          " times; it was dropped.");
        }
        return;
    }
    const std::size_t middle = begin + (end - begin) / 2;
    isolate(begin, middle, done, true);
    isolate(middle, end, done, true);
}

} // namespace LiveSimKit
