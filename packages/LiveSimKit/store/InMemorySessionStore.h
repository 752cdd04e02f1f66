// A session store held in memory, for tools, benchmarks and tests that need a
// store without a file. Events are kept as values (a snapshot's candles stay
// shared with the run), but each is checked for a JSON form when saved
// (without writing it, Coding/EncodableCheck.h), so an event that a file
// store could not write (a number that is not finite) fails the save here too. The keying rules of LiveSimSessionStore hold.
// Calls are serialised by a lock.
#pragma once

#include "LiveSimKit/store/LiveSimSessionStore.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace LiveSimKit {

class InMemorySessionStore : public LiveSimSessionStore {
public:
    tl::expected<void, LiveSimStoreError> saveSession(const LiveSimSession& session) override;
    tl::expected<void, LiveSimStoreError> saveEvents(std::span<const SimEvent> events) override;
    tl::expected<std::vector<SimEvent>, LiveSimStoreError> fetchEvents(const Uuid& sessionID) override;

    std::optional<LiveSimSession> session(const Uuid& id) const;
    std::size_t sessionCount() const;
    std::vector<Uuid> sessionIDs() const;
    std::size_t eventCount() const;
    // Commits made so far, batches and empty commits alike.
    std::int64_t commitCount() const;

private:
    mutable std::mutex mutex_;
    std::map<Uuid, LiveSimSession> sessions_;
    // Per session, by ascending seq (a deque: growing never moves the events).
    std::map<Uuid, std::deque<SimEvent>> events_;
    std::int64_t commits_ = 0;
};

} // namespace LiveSimKit
