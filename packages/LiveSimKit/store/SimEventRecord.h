// The stored form of one simulation event in the "livesim" store. The event's
// identity and scalars are plain columns (the store filters on sessionID and
// sorts on seq); each payload is one JSON blob (RecordCoding.h), present
// exactly when the event carries that payload.
//
// Events are unique by (sessionID, seq): the table's index refuses a second
// row for a key, and the store skips events whose key it already holds.
//
// A snapshot's candle series is not copied into the event: the snapshot blob
// holds the snapshot with an empty series, and snapshotCandlesData names the
// stretch of the session's shared candles (SessionCandlePool.h) that the
// series was. Reading puts the series back, so the event reads as it was
// saved. A record without snapshotCandlesData keeps its series inside the
// snapshot blob.
//
// Reading never fails on stored content: a kind text that names no kind
// (letter case counts) reads as annotation, and a blob that cannot be read
// reads as an absent payload, leaving the others intact.
#pragma once

#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimKit/store/SessionCandlePool.h"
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

struct SimEventRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    ObjectStore::Uuid sessionID = ObjectStore::Uuid::random();
    std::string kind;
    std::int64_t seq = 0;
    Clock::Instant timestamp = ObjectStore::recordTime();
    std::string symbol;
    std::optional<ObjectStore::Bytes> snapshotData;
    std::optional<ObjectStore::Bytes> signalData;
    std::optional<ObjectStore::Bytes> orderData;
    std::optional<ObjectStore::Bytes> fillData;
    std::optional<ObjectStore::Bytes> positionData;
    std::optional<std::string> message;
    std::optional<ObjectStore::Bytes> metricsData;
    std::optional<ObjectStore::Bytes> snapshotCandlesData;

    // The record of an event. With `candles`, the snapshot is written without
    // its series and the reference stands in for it. An encoding error names
    // the event and the payload, and nothing is made.
    static tl::expected<SimEventRecord, std::string> make(const SimEvent& event,
                                                          const std::optional<SnapshotCandles>& candles = {});

    // The event, payloads decoded, the snapshot's series still empty when the
    // record refers to shared candles (candleReference() says which).
    SimEvent toEvent() const;
    std::optional<SnapshotCandles> candleReference() const;

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace LiveSimKit
