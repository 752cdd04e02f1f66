// The entities of the people (three declarations of one record type, for
// migrations) and of the run with its linked steps and markers.
#include "TestRecords.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/ObjectStore/Entity.h"

namespace ObjectStoreTest {

// Describes one person entity in three shapes, and a journey with the steps and markers that link
// to it. The three person types share the entity name "Person", so a store written with one of
// them and opened with another is seen as the same table with different columns, which the
// migration tests build on. For links, the field lives in Step and Marker, and Journey only
// declares the inverse side and what its deletion does to them.
const ObjectStore::EntityDescription& Person::storeEntity() {
    static const auto entity = ObjectStore::Entity<Person>("Person").field("name", &Person::name);
    return entity;
}

const ObjectStore::EntityDescription& PersonWithAge::storeEntity() {
    // Coming from Person, a store has to gain two columns here and an index on one of them.
    static const auto entity = ObjectStore::Entity<PersonWithAge>("Person")
                                   .field("name", &PersonWithAge::name)
                                   .field("age", &PersonWithAge::age, ObjectStore::indexed)
                                   .field("nickname", &PersonWithAge::nickname);
    return entity;
}

const ObjectStore::EntityDescription& PersonWithHeight::storeEntity() {
    // Has neither age nor nickname, so it fits a store written with Person, where height is the
    // only addition.
    static const auto entity = ObjectStore::Entity<PersonWithHeight>("Person")
                                   .field("name", &PersonWithHeight::name)
                                   .field("height", &PersonWithHeight::height);
    return entity;
}

const ObjectStore::EntityDescription& Journey::storeEntity() {
    // Deleting a journey deletes its steps. The markers name no rule, and the link tests expect
    // them to stay with their link cleared.
    static const auto entity = ObjectStore::Entity<Journey>("Journey")
                                   .field("name", &Journey::name)
                                   .inverse("steps", &Step::run, ObjectStore::DeleteRule::cascade)
                                   .inverse("markers", &Marker::run);
    return entity;
}

const ObjectStore::EntityDescription& Step::storeEntity() {
    // The link is indexed, which helps finding the steps of one run; the marker's link below has
    // no index.
    static const auto entity =
        ObjectStore::Entity<Step>("Step").field("label", &Step::label).field("run", &Step::run, ObjectStore::indexed);
    return entity;
}

const ObjectStore::EntityDescription& Marker::storeEntity() {
    static const auto entity =
        ObjectStore::Entity<Marker>("Marker").field("label", &Marker::label).field("run", &Marker::run);
    return entity;
}

// Journey's inverses name members of Step and Marker, and their links point back to Journey, so
// the three are declared together.
ObjectStore::Schema linkSchema() { return ObjectStore::Schema({1, 0, 0}, ObjectStore::entities<Journey, Step, Marker>()); }

} // namespace ObjectStoreTest
