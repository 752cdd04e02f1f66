/*
 * Turns bytes, doubles and texts into 64-bit words and passes them one at a time to absorb, which
 * holds the only state. Words are read as little-endian on every platform, so a hash does not
 * depend on the machine. The order of calls is part of the result.
 */
#include "platform/Coding/Hasher.h"

#include <bit>
#include <cstring>

namespace Coding {

namespace {

std::uint64_t loadLittleEndian(const unsigned char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The count may be at most 8, or the shift would leave the word. The bytes 61 62 (hex)
        // give 0x6261.
        word |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    return word;
}

std::uint64_t loadWord(const unsigned char* bytes) {
    std::uint64_t word = 0;
    // Copying avoids an unaligned read, since the bytes may start at any address.
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        return loadLittleEndian(bytes, sizeof word);
    }
    return word;
}

} // namespace

void Hasher::combineBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t at = 0;
    // Ten bytes give one full word here and a tail of 2; an empty input absorbs nothing.
    for (; at + 8 <= size; at += 8) {
        absorb(loadWord(bytes + at));
    }
    const std::size_t tail = size - at;
    if (tail != 0) {
        // Seven bytes at most, so the top byte is free for the tail's length.
        absorb(loadLittleEndian(bytes + at, tail) | (static_cast<std::uint64_t>(tail) << 56));
    }
}

void Hasher::combineDouble(double value) {
    if (value == 0) {
        value = 0.0;
    }
    absorb(std::bit_cast<std::uint64_t>(value));
}

void Hasher::combineText(std::string_view text) {
    absorb(text.size());
    combineBytes(text.data(), text.size());
}

std::uint64_t Hasher::finalize() const {
    // Working on a copy leaves the running state as it was, so repeated calls agree.
    Hasher copy = *this;
    copy.absorb(0x6a09e667f3bcc909ULL);
    return copy.state_;
}

} // namespace Coding
