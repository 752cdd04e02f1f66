// The stored form of one simulation session in the "livesim" store: one
// record per session id (the id is unique, so saving a session again updates
// its record in place).
//
// Enumerations are kept as their raw texts and the structured parts as JSON
// blobs (RecordCoding.h), so a text or blob this build cannot read never
// fails a fetch: it reads back as its fallback (mode forward, status idle,
// timeframe m5, no symbols or presets, the default execution model and the
// shared default risk configuration). Texts match exactly, letter case
// included.
//
// Beside the header fields the record keeps everything a stored session needs
// to be replayed and exported as it ran: the replay request, the trade limit,
// the market-data window, the per-preset configuration overrides and the
// configuration hash. Each is absent when the session has none, and a blob of
// them that cannot be read reads back as absent.
#pragma once

#include "LiveSimKit/engine/LiveSimSession.h"
#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Bytes.h"
#include "platform/ObjectStore/RecordTime.h"
#include "platform/ObjectStore/Uuid.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace LiveSimKit {

struct SimSessionRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    Clock::Instant createdAt = ObjectStore::recordTime();
    std::optional<Clock::Instant> startedAt;
    std::optional<Clock::Instant> endedAt;
    std::string mode;
    std::string status;
    std::string timeframe;
    ObjectStore::Bytes symbolsData;
    ObjectStore::Bytes presetIDsData;
    ObjectStore::Bytes executionData;
    ObjectStore::Bytes riskData;
    std::optional<ObjectStore::Bytes> replayRequestData;
    std::optional<std::string> configHash;
    std::optional<Clock::Instant> dataWindowStart;
    std::optional<Clock::Instant> dataWindowEnd;
    std::optional<std::int64_t> maxTrades;
    std::optional<ObjectStore::Bytes> presetConfigOverridesData;

    // Every field from the session; an encoding error names the part that
    // could not be written, and nothing is made.
    static tl::expected<SimSessionRecord, std::string> make(const LiveSimSession& session);
    // The session, with fallbacks for what cannot be read.
    LiveSimSession toSession() const;

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace LiveSimKit
