#include "options-data/Uuid.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <mutex>
#include <random>

namespace OptionsDataKit {

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

int hexValue(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    return -1;
}

bool isHyphenPosition(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

} // namespace

Uuid Uuid::random() {
    static std::mutex mutex;
    static std::mt19937_64 engine{std::random_device{}()};
    Bytes bytes{};
    {
        std::lock_guard lock(mutex);
        const std::uint64_t high = engine();
        const std::uint64_t low = engine();
        for (std::size_t i = 0; i < 8; ++i) {
            bytes[i] = static_cast<std::uint8_t>(high >> (56 - 8 * i));
            bytes[8 + i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
        }
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return Uuid(bytes);
}

std::optional<Uuid> Uuid::fromString(std::string_view text) {
    if (text.size() != 36) {
        return std::nullopt;
    }
    Bytes bytes{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (isHyphenPosition(i)) {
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
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < m_bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += hexDigits[m_bytes[i] >> 4];
        text += hexDigits[m_bytes[i] & 0x0F];
    }
    return text;
}

bool codingEncode(Coding::Encoder& encoder, const Uuid& value) {
    return encoder.encode(value.toString());
}

bool codingDecode(const Coding::Decoder& decoder, Uuid& out) {
    std::string text;
    if (!decoder.decode(text)) {
        return false;
    }
    const auto parsed = Uuid::fromString(text);
    if (!parsed) {
        return decoder.failDataCorrupted("Attempted to decode UUID from invalid UUID string.");
    }
    out = *parsed;
    return true;
}

} // namespace OptionsDataKit
