// A streaming 64-bit hasher for content hashes that must be the same in every
// run and on every machine (cache keys, change detection). It is fast and mixes
// well, but it is not cryptographic: use SHA-256 where an adversary chooses the
// input.
//
// Every combine call is one unit: its bytes are mixed in 8-byte words, and a
// short tail carries its own length, so "ab" then "c" differs from "abc". Text
// is prefixed with its length so that consecutive texts cannot run into each
// other. A double is fed as its bit pattern with negative zero fed as positive
// zero, because the two compare equal. The hasher is a plain value: copying it
// forks the state, which is how order-independent hashes of maps are built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Coding {

class Hasher {
public:
    static constexpr std::uint64_t defaultSeed = 0x243f6a8885a308d3ULL;

    constexpr explicit Hasher(std::uint64_t seed = defaultSeed) : state_(seed) {}

    void combineBytes(const void* data, std::size_t size);
    void combineUInt8(std::uint8_t value) { absorb(value); }
    void combineInt32(std::int32_t value) { absorb(static_cast<std::uint32_t>(value)); }
    void combineInt64(std::int64_t value) { absorb(static_cast<std::uint64_t>(value)); }
    void combineUInt64(std::uint64_t value) { absorb(value); }
    void combineDouble(double value);
    void combineText(std::string_view text);

    // The hash of everything combined so far; the hasher can go on afterwards.
    std::uint64_t finalize() const;

    bool operator==(const Hasher&) const = default;

private:
    void absorb(std::uint64_t word) {
        // The SplitMix64 finaliser over state and word: a bijection of the state
        // for every word, so no input can collapse what came before.
        std::uint64_t x = state_ ^ word;
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ULL;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebULL;
        x ^= x >> 31;
        state_ = x + 0x9e3779b97f4a7c15ULL;
    }

    std::uint64_t state_;
};

} // namespace Coding
