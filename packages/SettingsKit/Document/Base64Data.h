// Bytes kept in the settings document (images, a gradient's data). In the
// file they are Base64 text with padding; decoding accepts exactly that form
// (no line breaks, no other characters) and fails otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Coding {
class Decoder;
class Encoder;
class Hasher;
enum class TextComparison;
} // namespace Coding

namespace SettingsKit {

class Base64Data {
public:
    Base64Data() = default;
    explicit Base64Data(std::string bytes) : m_bytes(std::move(bytes)) {}

    const std::string& bytes() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }

    static std::string encode(std::string_view bytes);
    static std::optional<std::string> decode(std::string_view text);

    bool operator==(const Base64Data&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, Base64Data& out);
    friend bool codingEncode(Coding::Encoder& encoder, const Base64Data& value);
    friend void codingHashAppend(Coding::Hasher& hasher, const Base64Data& value, Coding::TextComparison texts);

private:
    std::string m_bytes;
};

} // namespace SettingsKit
