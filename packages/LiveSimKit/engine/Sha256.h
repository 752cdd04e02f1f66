// SHA-256 (FIPS 180-4) over a byte buffer, for the kit's configuration
// hashes: a kit cannot reach Qt's hashing, and this is small.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace LiveSimKit {

std::array<std::uint8_t, 32> sha256(std::string_view bytes);

// The digest as 64 lower-case hexadecimal characters.
std::string sha256Hex(std::string_view bytes);

} // namespace LiveSimKit
