/*
 * Keeps sessions and their events in memory behind one mutex. Each event is held as a KeptEvent in
 * a list per session, which saveEvents keeps in rising seq order without repeats, so fetchEvents
 * can copy it out as it stands. Sessions and events are two separate maps: events may arrive for a
 * session that was never saved. Results leave as copies, so they stay valid once the lock is
 * released.
 */
#include "LiveSimKit/store/InMemorySessionStore.h"

#include "platform/Coding/EncodableCheck.h"

#include <algorithm>

namespace LiveSimKit {

namespace {

// An absent part takes one null pointer in a kept event, where an optional would reserve room for
// the whole value.
template <typename T>
std::unique_ptr<const T> box(const std::optional<T>& value) {
    return value ? std::make_unique<const T>(*value) : nullptr;
}

template <typename T>
std::optional<T> unbox(const std::unique_ptr<const T>& value) {
    return value ? std::optional<T>(*value) : std::nullopt;
}

} // namespace

// Copies the event field by field, and event() undoes it the same way: a field added to SimEvent
// is lost between saving and fetching unless both name it.
InMemorySessionStore::KeptEvent::KeptEvent(const SimEvent& event)
    : id(event.id), sessionID(event.sessionID), kind(event.kind), timestamp(event.timestamp), seq(event.seq),
      symbol(event.symbol), message(event.message), snapshot(box(event.snapshot)), signal(box(event.signal)),
      order(box(event.order)), fill(box(event.fill)), position(box(event.position)), metrics(box(event.metrics)) {}

SimEvent InMemorySessionStore::KeptEvent::event() const {
    SimEvent event;
    event.id = id;
    event.sessionID = sessionID;
    event.kind = kind;
    event.timestamp = timestamp;
    event.seq = seq;
    event.symbol = symbol;
    event.snapshot = unbox(snapshot);
    event.signal = unbox(signal);
    event.order = unbox(order);
    event.fill = unbox(fill);
    event.position = unbox(position);
    event.message = message;
    event.metrics = unbox(metrics);
    return event;
}

tl::expected<void, LiveSimStoreError> InMemorySessionStore::saveSession(const LiveSimSession& session) {
    const std::lock_guard lock(mutex_);
    sessions_.insert_or_assign(session.id, session);
    ++commits_;
    return {};
}

tl::expected<void, LiveSimStoreError> InMemorySessionStore::saveEvents(std::span<const SimEvent> events) {
    // Checked first and inserted together, so a batch that fails stores
    // nothing of itself. The check walks the event without writing its JSON.
    // The candles are left out of it: their form is the candle series' own
    // and a run's bars are finite.
    for (const auto& event : events) {
        const auto checked = Coding::checkEncodable<SignalKit::CandleSeries, SignalKit::Uuid>(event);
        if (!checked) {
            return tl::unexpected(LiveSimStoreError{"The event " + std::to_string(event.seq) + " of session " +
                                                    event.sessionID.toString() + " could not be encoded at " +
                                                    checked.error().pathText() + ": " +
                                                    checked.error().debugDescription});
        }
    }
    // Taken only now, because the check above reads nothing but the caller's events and need not
    // hold up other threads.
    const std::lock_guard lock(mutex_);
    for (const auto& event : events) {
        auto& session = events_[event.sessionID];
        // A run numbers its events upwards, so nearly every event goes at the
        // end; one that does not is put in its place unless its seq is held.
        if (session.empty() || session.back().seq < event.seq) {
            session.emplace_back(event);
            continue;
        }
        // The search cannot end past the last element, as the last seq is not below this one, so
        // reading `place` is valid. With 1, 2 and 5 held, a 3 goes before the 5, while a second 5
        // is dropped and the first kept.
        const auto place = std::lower_bound(session.begin(), session.end(), event.seq,
                                            [](const KeptEvent& held, std::int64_t seq) { return held.seq < seq; });
        if (place->seq != event.seq) {
            session.emplace(place, event);
        }
    }
    // Once per batch, not per event; an empty batch or one of repeats counts too.
    ++commits_;
    return {};
}

tl::expected<std::vector<SimEvent>, LiveSimStoreError> InMemorySessionStore::fetchEvents(const Uuid& sessionID) {
    const std::lock_guard lock(mutex_);
    const auto found = events_.find(sessionID);
    if (found == events_.end()) {
        // A session without events is an empty list, not an error.
        return std::vector<SimEvent>();
    }
    std::vector<SimEvent> events;
    events.reserve(found->second.size());
    for (const auto& kept : found->second) {
        events.push_back(kept.event());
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

// Sessions saved through saveSession only; one known just by its events is not listed.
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
    std::size_t count = 0;
    for (const auto& [id, session] : events_) {
        count += session.size();
    }
    return count;
}

std::int64_t InMemorySessionStore::commitCount() const {
    const std::lock_guard lock(mutex_);
    return commits_;
}

} // namespace LiveSimKit
