// A 128-bit identifier of a capture session. Its text form is 36 upper-case
// hexadecimal characters in groups of 8-4-4-4-12 joined by hyphens; parsing
// accepts either case. New identifiers come from a generator the owner can
// replace, so a test or a replay that fixes the generator gets the same rows.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace OptionsDataKit {

// Kept free of the coding layer's templates, so Qt code (whose keywords clash
// with names in them) can include it; the coding hooks are defined out of line.
class Uuid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Uuid() = default;
    constexpr explicit Uuid(const Bytes& bytes) : m_bytes(bytes) {}

    // A random version-4 identifier.
    static Uuid random();
    // The identifier written as text, or nothing when the text is not one.
    static std::optional<Uuid> fromString(std::string_view text);

    std::string toString() const;
    const Bytes& bytes() const { return m_bytes; }

    auto operator<=>(const Uuid&) const = default;

    friend bool codingEncode(Coding::Encoder& encoder, const Uuid& value);
    friend bool codingDecode(const Coding::Decoder& decoder, Uuid& out);

private:
    Bytes m_bytes{};
};

using UuidGenerator = std::function<Uuid()>;

} // namespace OptionsDataKit
