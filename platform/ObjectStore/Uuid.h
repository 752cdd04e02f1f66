// A 128-bit universally unique identifier (RFC 9562). Records and stored
// documents identify themselves with it; its text is the canonical 36
// characters in upper case ("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"), which is
// how the store keeps it and how JSON carries it. Reading accepts either case.
//
// random() gives version-4 identifiers from a per-thread generator seeded
// from the system's entropy source, cheap enough to run for every record made.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace ObjectStore {

class Uuid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The nil identifier, all zeros.
    constexpr Uuid() = default;
    explicit constexpr Uuid(const Bytes& bytes) : m_bytes(bytes) {}

    static Uuid random();
    // The identifier written as 8-4-4-4-12 hexadecimal digits with hyphens, in
    // either case; nothing for any other text.
    static std::optional<Uuid> fromString(std::string_view text);

    std::string toString() const;
    const Bytes& bytes() const { return m_bytes; }
    bool isNil() const { return *this == Uuid(); }

    auto operator<=>(const Uuid&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, Uuid& out);
    friend bool codingEncode(Coding::Encoder& encoder, const Uuid& value);

private:
    Bytes m_bytes{};
};

} // namespace ObjectStore

template <>
struct std::hash<ObjectStore::Uuid> {
    std::size_t operator()(const ObjectStore::Uuid& uuid) const noexcept;
};
