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
#include <memory>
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
    // An event as kept: its payloads each in a box of its own, present only
    // when the event has that payload. An event carries one payload (two
    // for a fill), so a kept event takes a fraction of a SimEvent, which
    // holds room for all seven.
    struct KeptEvent {
        Uuid id;
        Uuid sessionID;
        SimEventKind kind = SimEventKind::annotation;
        Clock::Instant timestamp{};
        std::int64_t seq = 0;
        std::string symbol;
        std::optional<std::string> message;
        std::unique_ptr<const SignalKit::MarketStateSnapshot> snapshot;
        std::unique_ptr<const SignalKit::TradeSignal> signal;
        std::unique_ptr<const VirtualOrder> order;
        std::unique_ptr<const VirtualFill> fill;
        std::unique_ptr<const VirtualPosition> position;
        std::unique_ptr<const SimMetrics> metrics;

        explicit KeptEvent(const SimEvent& event);
        SimEvent event() const;
    };

    mutable std::mutex mutex_;
    std::map<Uuid, LiveSimSession> sessions_;
    // Per session, by ascending seq (a deque: growing never moves the events).
    std::map<Uuid, std::deque<KeptEvent>> events_;
    std::int64_t commits_ = 0;
};

} // namespace LiveSimKit
