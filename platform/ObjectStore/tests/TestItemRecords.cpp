// The entities of the record with a field of every kind, the settings, the
// events and the tallies, and their schemas.
#include "TestRecords.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/ObjectStore/Entity.h"

namespace ObjectStoreTest {

// Describes four record types to the store, field by field, and groups them into the schemas that
// tests open their containers with. Each description is built on the first call and kept in a
// local static, so later calls return a reference to the same object, and first calls from several
// threads still build it once. The marks for unique and indexed fields matter to the tests as much
// as the fields: the query plan test looks for some of these indexes by name.
const ObjectStore::EntityDescription& Item::storeEntity() {
    // The query plan test sorts by createdAt and expects its index, then sorts by score and
    // expects a separate sort step. Giving score an index, or taking the one from createdAt,
    // breaks that test.
    static const auto entity = ObjectStore::Entity<Item>("Item")
                                   .field("id", &Item::id, ObjectStore::unique)
                                   .field("name", &Item::name, ObjectStore::indexed)
                                   .field("rank", &Item::rank)
                                   .field("small", &Item::small)
                                   .field("score", &Item::score)
                                   .field("flagged", &Item::flagged)
                                   .field("createdAt", &Item::createdAt, ObjectStore::indexed)
                                   .field("dueAt", &Item::dueAt)
                                   .field("comment", &Item::comment)
                                   .field("weight", &Item::weight)
                                   .field("payload", &Item::payload)
                                   .field("attachment", &Item::attachment)
                                   .field("mood", &Item::mood)
                                   .field("tags", &Item::tags)
                                   .field("note", &Item::note);
    return entity;
}

const ObjectStore::EntityDescription& Setting::storeEntity() {
    static const auto entity = ObjectStore::Entity<Setting>("Setting")
                                   .field("key", &Setting::key, ObjectStore::unique)
                                   .field("stringValue", &Setting::stringValue)
                                   .field("revision", &Setting::revision);
    return entity;
}

const ObjectStore::EntityDescription& Event::storeEntity() {
    // The order within the index matters: with sessionID first, the events of one session lie
    // together, sorted by seq. The other way round, filtering on a session could not use it in the
    // same way.
    static const auto entity = ObjectStore::Entity<Event>("Event")
                                   .field("sessionID", &Event::sessionID)
                                   .field("seq", &Event::seq)
                                   .field("kind", &Event::kind)
                                   .index({"sessionID", "seq"});
    return entity;
}

const ObjectStore::EntityDescription& Tally::storeEntity() {
    // The id is unique by itself, while owner and key are indexed as a pair. With owner in front,
    // the index also helps a search by owner alone.
    static const auto entity = ObjectStore::Entity<Tally>("Tally")
                                   .field("id", &Tally::id, ObjectStore::unique)
                                   .field("owner", &Tally::owner)
                                   .field("key", &Tally::key)
                                   .field("count", &Tally::count)
                                   .field("label", &Tally::label)
                                   .field("createdAt", &Tally::createdAt)
                                   .index({"owner", "key"}, true);
    return entity;
}

// Lists Setting beside Tally; the same description also serves the item schema and the last
// version in the migration tests.
ObjectStore::Schema tallySchema() {
    return ObjectStore::Schema({1, 0, 0}, ObjectStore::entities<Tally, Setting>());
}

// The version is the caller's choice, so the same entities can be opened under different version
// numbers. Event is listed although the predicate tests store none, because they ask for the plan
// of a fetch on it.
ObjectStore::Schema itemSchema(ObjectStore::SchemaVersion version) {
    return ObjectStore::Schema(version, ObjectStore::entities<Item, Setting, Event>());
}

} // namespace ObjectStoreTest
