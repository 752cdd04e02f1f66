/*
 * Describes the columns of a stored candle and the unique index that gives each place in a
 * symbol's pool one row.
 */
#include "LiveSimKit/store/SimCandleRecord.h"

#include "platform/ObjectStore/Entity.h"

namespace LiveSimKit {

const ObjectStore::EntityDescription& SimCandleRecord::storeEntity() {
    // Built on the first call and shared by later ones, so callers can keep the reference while
    // the program runs.
    static const auto entity = ObjectStore::Entity<SimCandleRecord>("SimCandleRecord")
        .field("sessionID", &SimCandleRecord::sessionID)
        .field("symbol", &SimCandleRecord::symbol)
        .field("position", &SimCandleRecord::position)
        .field("timestamp", &SimCandleRecord::timestamp)
        .field("open", &SimCandleRecord::open)
        .field("high", &SimCandleRecord::high)
        .field("low", &SimCandleRecord::low)
        .field("close", &SimCandleRecord::close)
        .field("volume", &SimCandleRecord::volume)
        .index({"sessionID", "symbol", "position"}, true);
    return entity;
}

} // namespace LiveSimKit
