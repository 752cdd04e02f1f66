#include "SettingsKit/Document/Base64Data.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Hashing.h"

#include <array>

namespace SettingsKit {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> reverseAlphabet() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) {
        entry = -1;
    }
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr auto reverse = reverseAlphabet();

} // namespace

std::string Base64Data::encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const auto n = (std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16) |
                       (std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8) |
                       std::uint32_t(static_cast<unsigned char>(bytes[i + 2]));
        text.push_back(alphabet[(n >> 18) & 63]);
        text.push_back(alphabet[(n >> 12) & 63]);
        text.push_back(alphabet[(n >> 6) & 63]);
        text.push_back(alphabet[n & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t n = std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) {
            n |= std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        text.push_back(alphabet[(n >> 18) & 63]);
        text.push_back(alphabet[(n >> 12) & 63]);
        text.push_back(rest == 2 ? alphabet[(n >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::optional<std::string> Base64Data::decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            if (c == '=' && last && j >= 2) {
                ++padding;
                n <<= 6;
                continue;
            }
            const auto value = reverse[static_cast<unsigned char>(c)];
            if (value < 0 || padding > 0) {
                return std::nullopt;
            }
            n = (n << 6) | std::uint32_t(value);
        }
        bytes.push_back(static_cast<char>((n >> 16) & 0xFF));
        if (padding < 2) {
            bytes.push_back(static_cast<char>((n >> 8) & 0xFF));
        }
        if (padding < 1) {
            bytes.push_back(static_cast<char>(n & 0xFF));
        }
    }
    return bytes;
}

bool codingDecode(const Coding::Decoder& decoder, Base64Data& out) {
    if (!decoder.json().is_string()) {
        return decoder.failTypeMismatch("String");
    }
    auto bytes = Base64Data::decode(decoder.json().get_ref<const std::string&>());
    if (!bytes) {
        return decoder.failDataCorrupted("Encountered Data is not valid Base64.");
    }
    out = Base64Data(std::move(*bytes));
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const Base64Data& value) {
    encoder.json() = Base64Data::encode(value.bytes());
    return true;
}

void codingHashAppend(Coding::Hasher& hasher, const Base64Data& value, Coding::TextComparison texts) {
    Coding::hashAppend(hasher, value.bytes(), texts);
}

} // namespace SettingsKit
