/*
 * Converts a simulation event to its stored row and back. make() copies the scalars and then
 * encodes the payloads one after another, giving up at the first that fails, so a row is either
 * complete or not made. toEvent() is lenient in the other direction: each payload is decoded on
 * its own. When a row refers to shared candles, the caller has to fetch candleReference(), resolve
 * it against the right pool and put the series back into the snapshot.
 */
#include "LiveSimKit/store/SimEventRecord.h"

#include "LiveSimKit/store/RecordCoding.h"
#include "platform/ObjectStore/Entity.h"

namespace LiveSimKit {

namespace {

// Writes one payload into its column. An absent value succeeds with an empty column; on failure
// `error` is set and `out` is left as it was.
template <typename T>
bool encodePayload(const std::optional<T>& value, const char* part, std::optional<ObjectStore::Bytes>& out,
                   std::string& error) {
    if (!value) {
        out.reset();
        return true;
    }
    auto blob = RecordCoding::encode(*value);
    if (!blob) {
        error = std::string("its ") + part + " could not be encoded: " + blob.error();
        return false;
    }
    out = std::move(*blob);
    return true;
}

} // namespace

tl::expected<SimEventRecord, std::string> SimEventRecord::make(const SimEvent& event,
                                                               const std::optional<SnapshotCandles>& candles) {
    SimEventRecord record;
    record.id = RecordCoding::toStore(event.id);
    record.sessionID = RecordCoding::toStore(event.sessionID);
    record.kind = std::string(Coding::toString(event.kind));
    record.seq = event.seq;
    record.timestamp = event.timestamp;
    record.symbol = event.symbol;
    record.message = event.message;

    std::string error;
    bool encoded = true;
    // A reference without a snapshot is ignored: the other branch runs and snapshotCandlesData
    // stays absent.
    if (event.snapshot && candles) {
        // Works on a copy because the caller's event must keep its series.
        SignalKit::MarketStateSnapshot withoutSeries = *event.snapshot;
        withoutSeries.candleSeries = SignalKit::CandleSeries();
        encoded = encodePayload(std::optional(withoutSeries), "snapshot", record.snapshotData, error) &&
                  encodePayload(candles, "snapshot candles", record.snapshotCandlesData, error);
    } else {
        encoded = encodePayload(event.snapshot, "snapshot", record.snapshotData, error);
    }
    // The && chain stops at the first failure, so `error` names the payload that caused it, and a
    // failed snapshot skips all of these.
    encoded = encoded && encodePayload(event.signal, "signal", record.signalData, error) &&
              encodePayload(event.order, "order", record.orderData, error) &&
              encodePayload(event.fill, "fill", record.fillData, error) &&
              encodePayload(event.position, "position", record.positionData, error) &&
              encodePayload(event.metrics, "metrics", record.metricsData, error);
    if (!encoded) {
        // Reads like "The event 7 of session ... was not saved: its fill could not be encoded:
        // ...".
        return tl::unexpected("The event " + std::to_string(event.seq) + " of session " + event.sessionID.toString() +
                              " was not saved: " + error + ".");
    }
    return record;
}

SimEvent SimEventRecord::toEvent() const {
    SimEvent event;
    event.id = RecordCoding::fromStore(id);
    event.sessionID = RecordCoding::fromStore(sessionID);
    // Unknown text is not kept: saving this event again would write the kind as annotation.
    event.kind = Coding::fromString<SimEventKind>(kind).value_or(SimEventKind::annotation);
    event.seq = seq;
    event.timestamp = timestamp;
    event.symbol = symbol;
    event.snapshot = RecordCoding::decode<SignalKit::MarketStateSnapshot>(snapshotData);
    event.signal = RecordCoding::decode<SignalKit::TradeSignal>(signalData);
    event.order = RecordCoding::decode<VirtualOrder>(orderData);
    event.fill = RecordCoding::decode<VirtualFill>(fillData);
    event.position = RecordCoding::decode<VirtualPosition>(positionData);
    event.message = message;
    event.metrics = RecordCoding::decode<SimMetrics>(metricsData);
    return event;
}

// Nothing means either that the row has no reference or that its blob could not be read; the two
// look the same here.
std::optional<SnapshotCandles> SimEventRecord::candleReference() const {
    return RecordCoding::decode<SnapshotCandles>(snapshotCandlesData);
}

const ObjectStore::EntityDescription& SimEventRecord::storeEntity() {
    static const auto entity = ObjectStore::Entity<SimEventRecord>("SimEventRecord")
        .field("id", &SimEventRecord::id)
        .field("sessionID", &SimEventRecord::sessionID)
        .field("kind", &SimEventRecord::kind)
        .field("seq", &SimEventRecord::seq)
        .field("timestamp", &SimEventRecord::timestamp)
        .field("symbol", &SimEventRecord::symbol)
        .field("snapshotData", &SimEventRecord::snapshotData)
        .field("signalData", &SimEventRecord::signalData)
        .field("orderData", &SimEventRecord::orderData)
        .field("fillData", &SimEventRecord::fillData)
        .field("positionData", &SimEventRecord::positionData)
        .field("message", &SimEventRecord::message)
        .field("metricsData", &SimEventRecord::metricsData)
        .field("snapshotCandlesData", &SimEventRecord::snapshotCandlesData)
        .index({"sessionID", "seq"}, true);
    return entity;
}

} // namespace LiveSimKit
