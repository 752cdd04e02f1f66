#include "signals/signal/Uuid.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <random>

namespace SignalKit {

namespace {

int hexValue(char character) {
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    if (character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    return -1;
}

constexpr bool isDashPosition(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

} // namespace

std::optional<Uuid> Uuid::parse(std::string_view text) {
    if (text.size() != 36) {
        return std::nullopt;
    }
    Uuid uuid;
    std::size_t byte = 0;
    for (std::size_t index = 0; index < text.size();) {
        if (isDashPosition(index)) {
            if (text[index] != '-') {
                return std::nullopt;
            }
            ++index;
            continue;
        }
        const int high = hexValue(text[index]);
        const int low = hexValue(text[index + 1]);
        if (high < 0 || low < 0 || isDashPosition(index + 1)) {
            return std::nullopt;
        }
        uuid.bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        index += 2;
    }
    return uuid;
}

std::string Uuid::toString() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0f]);
    }
    return text;
}

bool Uuid::isNil() const {
    for (const auto byte : bytes) {
        if (byte != 0) {
            return false;
        }
    }
    return true;
}

bool codingDecode(const Coding::Decoder& decoder, Uuid& out) {
    std::string text;
    if (!decoder.decode(text)) {
        return false;
    }
    const auto uuid = Uuid::parse(text);
    if (!uuid) {
        return decoder.failDataCorrupted("Attempted to decode UUID from invalid UUID string.");
    }
    out = *uuid;
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const Uuid& value) {
    return encoder.encode(value.toString());
}

namespace {

// xoshiro256**, seeded from the system's entropy source: 32 bytes of state
// and a few operations per draw, where mt19937_64 keeps 2.5 KB and remakes
// all of it every 312 draws. A simulation takes an id for every event, so
// this is paid on every bar.
class IdGenerator {
public:
    IdGenerator() {
        std::random_device device;
        for (auto& word : state_) {
            word = (static_cast<std::uint64_t>(device()) << 32) ^ device();
        }
        if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) {
            state_[0] = 1; // the one state the generator never leaves
        }
    }

    std::uint64_t operator()() {
        const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t shifted = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= shifted;
        state_[3] = std::rotl(state_[3], 45);
        return result;
    }

private:
    std::array<std::uint64_t, 4> state_{};
};

} // namespace

Uuid RandomUuidSource::next() {
    thread_local IdGenerator generator;
    Uuid uuid;
    const std::array<std::uint64_t, 2> words{generator(), generator()};
    // Each word's bytes go in from its lowest: a plain copy where that is
    // the machine's own order.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(uuid.bytes.data(), words.data(), uuid.bytes.size());
    } else {
        for (std::size_t half = 0; half < 2; ++half) {
            for (std::size_t i = 0; i < 8; ++i) {
                uuid.bytes[half * 8 + i] = static_cast<std::uint8_t>(words[half] >> (8 * i));
            }
        }
    }
    uuid.bytes[6] = static_cast<std::uint8_t>((uuid.bytes[6] & 0x0f) | 0x40);
    uuid.bytes[8] = static_cast<std::uint8_t>((uuid.bytes[8] & 0x3f) | 0x80);
    return uuid;
}

std::shared_ptr<UuidSource> RandomUuidSource::shared() {
    static const auto source = std::make_shared<RandomUuidSource>();
    return source;
}

Uuid SequentialUuidSource::next() {
    const std::uint64_t count = next_.fetch_add(1, std::memory_order_relaxed);
    Uuid uuid;
    uuid.bytes[6] = 0x40;
    uuid.bytes[8] = 0x80;
    for (std::size_t i = 0; i < 7; ++i) {
        uuid.bytes[15 - i] = static_cast<std::uint8_t>(count >> (8 * i));
    }
    return uuid;
}

} // namespace SignalKit
