// What the simulation's recorder, replay service and service need of the
// session store: save a session header, save events in batches, and read a
// session's events back. The store object behind it keeps the records.
//
// The rules a store keeps:
// - saveSession inserts the header or replaces the stored one of the same id.
// - saveEvents writes the events in list order and commits once. Events are
//   keyed by (sessionID, seq): an event whose key is already stored is
//   skipped, so a batch that is retried after a failure (which may have left
//   some of its events behind) never stores an event twice. An empty list
//   only commits, which tells a caller whether the store itself works.
// - fetchEvents returns a session's events sorted by seq; a record that does
//   not convert back to an event is left out.
// Failures are returned, never thrown, with a sentence saying what failed.
#pragma once

#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/SimEvent.h"

#include <tl/expected.hpp>

#include <span>
#include <string>
#include <vector>

namespace LiveSimKit {

struct LiveSimStoreError {
    std::string message;
};

class LiveSimSessionStore {
public:
    virtual ~LiveSimSessionStore() = default;

    virtual tl::expected<void, LiveSimStoreError> saveSession(const LiveSimSession& session) = 0;
    virtual tl::expected<void, LiveSimStoreError> saveEvents(std::span<const SimEvent> events) = 0;
    virtual tl::expected<std::vector<SimEvent>, LiveSimStoreError> fetchEvents(const Uuid& sessionID) = 0;
};

} // namespace LiveSimKit
