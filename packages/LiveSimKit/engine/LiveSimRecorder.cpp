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
    if (pending_.size() >= backlogLimit_) {
        const auto& oldest = pending_.front();
        ++dropped_;
        refusals_.erase({oldest.sessionID, oldest.seq});
        report(RecorderIssue::Kind::backlogOverflow,
               "The recording backlog is full (" + std::to_string(backlogLimit_) + " events); the event " +
                   std::to_string(oldest.seq) + " of session " + oldest.sessionID.toString() + " was dropped.");
        pending_.pop_front();
    }
    pending_.push_back(std::move(event));
    if (static_cast<std::int64_t>(pending_.size()) >= batchSize_) {
        flush();
    }
}

void LiveSimRecorder::flush() {
    if (!pendingSessions_.empty()) {
        retrySessions();
    }
    if (pending_.empty()) {
        return;
    }
    const std::vector<SimEvent> batch(pending_.begin(), pending_.end());
    const auto saved = store_->saveEvents(batch);
    if (saved) {
        pending_.clear();
        refusals_.clear();
        return;
    }
    report(RecorderIssue::Kind::eventsNotSaved,
           std::to_string(batch.size()) + " events were not saved: " + saved.error().message);
    // An empty commit tells a failing store from a refused event: when the
    // store cannot even commit, everything waits for the next flush.
    const auto probe = store_->saveEvents({});
    if (!probe) {
        return;
    }
    std::vector<bool> done(pending_.size(), false);
    isolate(0, pending_.size(), done, false);
    std::deque<SimEvent> kept;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (!done[i]) {
            kept.push_back(std::move(pending_[i]));
        }
    }
    pending_ = std::move(kept);
}

void LiveSimRecorder::isolate(std::size_t begin, std::size_t end, std::vector<bool>& done, bool attempt) {
    if (begin >= end) {
        return;
    }
    if (attempt) {
        const std::vector<SimEvent> part(pending_.begin() + static_cast<std::ptrdiff_t>(begin),
                                         pending_.begin() + static_cast<std::ptrdiff_t>(end));
        if (store_->saveEvents(part)) {
            for (std::size_t i = begin; i < end; ++i) {
                done[i] = true;
                refusals_.erase({pending_[i].sessionID, pending_[i].seq});
            }
            return;
        }
    }
    if (end - begin == 1) {
        const auto& event = pending_[begin];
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
