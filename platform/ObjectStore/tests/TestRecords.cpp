// The chunk the save child writes with its payload coding, the store
// configurations and the scratch folder.
#include "TestRecords.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/ObjectStore/Entity.h"

#include <fstream>
#include <random>
#include <sstream>

namespace ObjectStoreTest {

// Empty unless a test program sets it. codingEncode checks for that first, since calling an empty
// std::function throws.
std::function<void()> payloadEncoded;

bool codingDecode(const Coding::Decoder& decoder, Payload& out) { return decoder.decode(out.text); }

// The hook runs before the text reaches the encoder, so a hook that ends the process leaves this
// payload unencoded.
bool codingEncode(Coding::Encoder& encoder, const Payload& value) {
    if (payloadEncoded) {
        payloadEncoded();
    }
    return encoder.encode(value.text);
}

// Built on the first call and kept for the life of the process, so the returned reference stays
// valid.
const ObjectStore::EntityDescription& Chunk::storeEntity() {
    static const auto entity = ObjectStore::Entity<Chunk>("Chunk")
                                   .field("batch", &Chunk::batch)
                                   .field("seq", &Chunk::seq)
                                   .field("payload", &Chunk::payload);
    return entity;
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
    // Two random numbers in the name keep test processes running side by side out of each other's
    // folders.
    m_path = std::filesystem::temp_directory_path() /
             ("objectstore-test-" + std::to_string(device()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(m_path);
}

ScratchFolder::~ScratchFolder() {
    // The overload taking an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

// Binary mode keeps the bytes as they are on disk; a file that cannot be opened reads as an empty
// string.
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
