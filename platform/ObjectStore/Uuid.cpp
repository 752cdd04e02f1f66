/*
 * Makes, parses, prints and hashes 16-byte identifiers. The first byte is the most significant one
 * and supplies the first two digits of the text. Encoding goes through toString() and decoding
 * through fromString(), so lower-case input comes back in upper case after a round trip.
 */
#include "platform/ObjectStore/Uuid.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <random>

namespace ObjectStore {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // A negative result marks a character that is no hexadecimal digit; valid ones give 0 to 15.
    return -1;
}

std::mt19937_64& generator() {
    // One engine per thread needs no lock; it is seeded at the thread's first call.
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return engine;
}

} // namespace

Uuid Uuid::random() {
    auto& engine = generator();
    const std::uint64_t high = engine();
    const std::uint64_t low = engine();
    Bytes bytes{};
    for (int i = 0; i < 8; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(high >> (56 - 8 * i));
        bytes[static_cast<std::size_t>(8 + i)] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    }
    // Six of the 128 bits are fixed here and on the next line: 0xAB in byte 6 becomes 0x4B, and
    // 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC variant
    return Uuid(bytes);
}

std::optional<Uuid> Uuid::fromString(std::string_view text) {
    // The exact length keeps text[i + 1] in range below: the last pair starts at 34 and ends at
    // 35. It also means exactly 16 bytes are filled.
    if (text.size() != 36) {
        return std::nullopt;
    }
    Bytes bytes{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            ++i;
            continue;
        }
        const int high = hexValue(text[i]);
        const int low = hexValue(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return Uuid(bytes);
}

std::string Uuid::toString() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < m_bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(digits[m_bytes[i] >> 4]);
        text.push_back(digits[m_bytes[i] & 0x0F]);
    }
    return text;
}

bool codingDecode(const Coding::Decoder& decoder, Uuid& out) {
    std::string text;
    if (!decoder.decode(text)) {
        return false;
    }
    const auto uuid = Uuid::fromString(text);
    if (!uuid) {
        return decoder.failDataCorrupted("Attempted to decode UUID from invalid UUID string.");
    }
    // Assigned only after a successful parse, so a failure leaves the caller's value as it was.
    out = *uuid;
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const Uuid& value) {
    return encoder.encode(value.toString());
}

} // namespace ObjectStore

std::size_t std::hash<ObjectStore::Uuid>::operator()(const ObjectStore::Uuid& uuid) const noexcept {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    for (int i = 0; i < 8; ++i) {
        high = (high << 8) | uuid.bytes()[static_cast<std::size_t>(i)];
        low = (low << 8) | uuid.bytes()[static_cast<std::size_t>(8 + i)];
    }
    // Multiplying one half first keeps identifiers with two equal halves from all cancelling to
    // zero in the XOR.
    return std::hash<std::uint64_t>{}(high ^ (low * 0x9E3779B97F4A7C15ULL));
}
