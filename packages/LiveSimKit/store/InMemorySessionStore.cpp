#include "LiveSimKit/store/InMemorySessionStore.h"

#include "platform/Coding/Encoder.h"

#include <cstdint>

namespace LiveSimKit {

tl::expected<void, LiveSimStoreError> InMemorySessionStore::saveSession(const LiveSimSession& session) {
    const std::lock_guard lock(mutex_);
    sessions_.insert_or_assign(session.id, session);
    ++commits_;
    return {};
}

tl::expected<void, LiveSimStoreError> InMemorySessionStore::saveEvents(std::span<const SimEvent> events) {
    // Checked first and inserted together, so a batch that fails stores
    // nothing of itself. The candles are left out of the check: their form is
    // the candle series' own and a run's bars are finite.
    for (const auto& event : events) {
        // Only an event with a snapshot needs a copy to leave its candles out.
        std::optional<SimEvent> stripped;
        if (event.snapshot) {
            stripped = event;
            stripped->snapshot->candleSeries = {};
        }
        const auto json = Coding::encodeJson(stripped ? *stripped : event);
        if (!json) {
            return tl::unexpected(LiveSimStoreError{"The event " + std::to_string(event.seq) + " of session " +
                                                    event.sessionID.toString() + " could not be encoded at " +
                                                    json.error().pathText() + ": " + json.error().debugDescription});
        }
    }
    const std::lock_guard lock(mutex_);
    for (const auto& event : events) {
        events_.try_emplace(std::make_pair(event.sessionID, event.seq), event);
    }
    ++commits_;
    return {};
}

tl::expected<std::vector<SimEvent>, LiveSimStoreError> InMemorySessionStore::fetchEvents(const Uuid& sessionID) {
    const std::lock_guard lock(mutex_);
    std::vector<SimEvent> events;
    for (auto it = events_.lower_bound({sessionID, INT64_MIN}); it != events_.end() && it->first.first == sessionID;
         ++it) {
        events.push_back(it->second);
    }
    return events;
}

std::optional<LiveSimSession> InMemorySessionStore::session(const Uuid& id) const {
    const std::lock_guard lock(mutex_);
    const auto found = sessions_.find(id);
    return found == sessions_.end() ? std::nullopt : std::optional<LiveSimSession>(found->second);
}

std::size_t InMemorySessionStore::sessionCount() const {
    const std::lock_guard lock(mutex_);
    return sessions_.size();
}

std::vector<Uuid> InMemorySessionStore::sessionIDs() const {
    const std::lock_guard lock(mutex_);
    std::vector<Uuid> ids;
    for (const auto& [id, session] : sessions_) {
        ids.push_back(id);
    }
    return ids;
}

std::size_t InMemorySessionStore::eventCount() const {
    const std::lock_guard lock(mutex_);
    return events_.size();
}

std::int64_t InMemorySessionStore::commitCount() const {
    const std::lock_guard lock(mutex_);
    return commits_;
}

} // namespace LiveSimKit
