// Record types the object store's tests share: one with a field of every
// kind, small ones for uniqueness, ordering, upserts and bulk work, two declarations of
// one record type for migrations, and the chunk the save child writes.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "platform/ObjectStore/Bytes.h"
#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/EntityDescription.h"
#include "platform/ObjectStore/Link.h"
#include "platform/ObjectStore/RecordTime.h"
#include "platform/ObjectStore/Uuid.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace ObjectStoreTest {

enum class Mood { calm, busy };
constexpr auto codingEnumeration(Mood) {
    return Coding::stringEnumeration<Mood>("Mood", {{Mood::calm, "Calm"}, {Mood::busy, "Busy Now"}});
}

struct Note {
    std::string text;
    double weight = 0;
    std::vector<Clock::Instant> times;
    bool operator==(const Note&) const = default;
    static constexpr auto codingFields = Coding::fields(Coding::field("text", &Note::text),
                                                        Coding::field("weight", &Note::weight),
                                                        Coding::field("times", &Note::times));
};

// A field of every kind the store maps.
struct Item {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string name;
    std::int64_t rank = 0;
    std::int32_t small = 0;
    double score = 0;
    bool flagged = false;
    Clock::Instant createdAt = ObjectStore::recordTime();
    std::optional<Clock::Instant> dueAt;
    std::optional<std::string> comment;
    std::optional<double> weight;
    ObjectStore::Bytes payload;
    std::optional<ObjectStore::Bytes> attachment;
    Mood mood = Mood::calm;
    std::vector<std::string> tags;
    std::optional<Note> note;

    static const ObjectStore::EntityDescription& storeEntity();
};

// A key/value record whose key is unique.
struct Setting {
    std::string key;
    std::optional<std::string> stringValue;
    std::int64_t revision = 0;

    static const ObjectStore::EntityDescription& storeEntity();
};

// Ordered, indexed records as an event log keeps them.
struct Event {
    ObjectStore::Uuid sessionID;
    std::int64_t seq = 0;
    std::string kind;

    static const ObjectStore::EntityDescription& storeEntity();
};

// A count kept per owner and key, unique by both, as an upsert writes it.
struct Tally {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string owner;
    std::string key;
    std::int64_t count = 0;
    std::optional<std::string> label;
    Clock::Instant createdAt = ObjectStore::recordTime();

    static const ObjectStore::EntityDescription& storeEntity();
};

// The record type "Person" as a first version declared it ...
struct Person {
    std::string name;
    static const ObjectStore::EntityDescription& storeEntity();
};

// ... and as a later version declares it, with a field more.
struct PersonWithAge {
    std::string name;
    std::int64_t age = 7;
    std::optional<std::string> nickname;
    static const ObjectStore::EntityDescription& storeEntity();
};

// ... and as another later version declares it, with a real that has a
// fraction as its default.
struct PersonWithHeight {
    std::string name;
    double height = 1.75;
    static const ObjectStore::EntityDescription& storeEntity();
};

// What the save child writes: a payload whose encoding can stop the process
// in the middle of a save (see SaveChild.cpp).
struct Payload {
    std::string text;
    friend bool codingDecode(const Coding::Decoder& decoder, Payload& out);
    friend bool codingEncode(Coding::Encoder& encoder, const Payload& value);
};

// Called with every payload encoded; the save child uses it to stop.
extern std::function<void()> payloadEncoded;

struct Chunk {
    std::int64_t batch = 0;
    std::int64_t seq = 0;
    Payload payload;
    static const ObjectStore::EntityDescription& storeEntity();
};

// A run with its steps (deleted with it) and markers (unlinked when it goes).
struct Journey {
    std::string name;
    static const ObjectStore::EntityDescription& storeEntity();
};

struct Step {
    std::string label;
    ObjectStore::Link<Journey> run;
    static const ObjectStore::EntityDescription& storeEntity();
};

struct Marker {
    std::string label;
    ObjectStore::Link<Journey> run;
    static const ObjectStore::EntityDescription& storeEntity();
};

ObjectStore::Schema linkSchema();
ObjectStore::Schema itemSchema(ObjectStore::SchemaVersion version = {1, 0, 0});
// The tallies, with the settings beside them.
ObjectStore::Schema tallySchema();
ObjectStore::Schema chunkSchema();
ObjectStore::Configuration fileConfiguration(const std::filesystem::path& path, std::string name = "Test");
ObjectStore::Configuration memoryConfiguration(std::string name = "Memory");

// A folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path file(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

} // namespace ObjectStoreTest
