#include "TestRecords.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/ObjectStore/Entity.h"

#include <fstream>
#include <random>
#include <sstream>

namespace ObjectStoreTest {

std::function<void()> payloadEncoded;

bool codingDecode(const Coding::Decoder& decoder, Payload& out) { return decoder.decode(out.text); }

bool codingEncode(Coding::Encoder& encoder, const Payload& value) {
    if (payloadEncoded) {
        payloadEncoded();
    }
    return encoder.encode(value.text);
}

const ObjectStore::EntityDescription& Item::storeEntity() {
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
    static const auto entity = ObjectStore::Entity<Event>("Event")
                                   .field("sessionID", &Event::sessionID)
                                   .field("seq", &Event::seq)
                                   .field("kind", &Event::kind)
                                   .index({"sessionID", "seq"});
    return entity;
}

const ObjectStore::EntityDescription& Person::storeEntity() {
    static const auto entity = ObjectStore::Entity<Person>("Person").field("name", &Person::name);
    return entity;
}

const ObjectStore::EntityDescription& PersonWithAge::storeEntity() {
    static const auto entity = ObjectStore::Entity<PersonWithAge>("Person")
                                   .field("name", &PersonWithAge::name)
                                   .field("age", &PersonWithAge::age, ObjectStore::indexed)
                                   .field("nickname", &PersonWithAge::nickname);
    return entity;
}

const ObjectStore::EntityDescription& PersonWithHeight::storeEntity() {
    static const auto entity = ObjectStore::Entity<PersonWithHeight>("Person")
                                   .field("name", &PersonWithHeight::name)
                                   .field("height", &PersonWithHeight::height);
    return entity;
}

const ObjectStore::EntityDescription& Chunk::storeEntity() {
    static const auto entity = ObjectStore::Entity<Chunk>("Chunk")
                                   .field("batch", &Chunk::batch)
                                   .field("seq", &Chunk::seq)
                                   .field("payload", &Chunk::payload);
    return entity;
}

const ObjectStore::EntityDescription& Journey::storeEntity() {
    static const auto entity = ObjectStore::Entity<Journey>("Journey")
                                   .field("name", &Journey::name)
                                   .inverse("steps", &Step::run, ObjectStore::DeleteRule::cascade)
                                   .inverse("markers", &Marker::run);
    return entity;
}

const ObjectStore::EntityDescription& Step::storeEntity() {
    static const auto entity =
        ObjectStore::Entity<Step>("Step").field("label", &Step::label).field("run", &Step::run, ObjectStore::indexed);
    return entity;
}

const ObjectStore::EntityDescription& Marker::storeEntity() {
    static const auto entity =
        ObjectStore::Entity<Marker>("Marker").field("label", &Marker::label).field("run", &Marker::run);
    return entity;
}

ObjectStore::Schema linkSchema() { return ObjectStore::Schema({1, 0, 0}, ObjectStore::entities<Journey, Step, Marker>()); }

ObjectStore::Schema itemSchema(ObjectStore::SchemaVersion version) {
    return ObjectStore::Schema(version, ObjectStore::entities<Item, Setting, Event>());
}

ObjectStore::Schema chunkSchema() { return ObjectStore::Schema({1, 0, 0}, ObjectStore::entities<Chunk>()); }

ObjectStore::Configuration fileConfiguration(const std::filesystem::path& path, std::string name) {
    ObjectStore::Configuration configuration;
    configuration.name = std::move(name);
    configuration.url = path;
    return configuration;
}

ObjectStore::Configuration memoryConfiguration(std::string name) {
    ObjectStore::Configuration configuration;
    configuration.name = std::move(name);
    configuration.isStoredInMemoryOnly = true;
    return configuration;
}

ScratchFolder::ScratchFolder() {
    std::random_device device;
    m_path = std::filesystem::temp_directory_path() /
             ("objectstore-test-" + std::to_string(device()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(m_path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

} // namespace ObjectStoreTest
