// A 128-bit identifier in the standard 8-4-4-4-12 hexadecimal text form, and
// the sources that hand new ones out.
//
// Identifiers that end up in stored output (signal ids, back-test run and
// trade ids) come from an injected UuidSource, so a replay can be made to
// produce the same file twice. The live source gives random version-4 ids;
// the sequential source gives 00000000-0000-4000-8000-000000000001, ...2, ...
// for tests and deterministic replays. Both may be called from any thread.
//
// Text is written in upper case (the form stored files already hold) and read
// in either case. JSON: the text as a string.
#pragma once

#include <array>
#include <atomic>
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace SignalKit {

struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    static std::optional<Uuid> parse(std::string_view text);
    std::string toString() const;
    bool isNil() const;

    auto operator<=>(const Uuid&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, Uuid& out);
    friend bool codingEncode(Coding::Encoder& encoder, const Uuid& value);
};

class UuidSource {
public:
    virtual ~UuidSource() = default;
    virtual Uuid next() = 0;
};

// Random version-4 identifiers from a per-thread generator seeded by the
// system's entropy source.
class RandomUuidSource final : public UuidSource {
public:
    Uuid next() override;
    // One shared instance for everything that has no source injected.
    static std::shared_ptr<UuidSource> shared();
};

// Counts up from the start value; the count sits in the last 7 bytes.
class SequentialUuidSource final : public UuidSource {
public:
    explicit SequentialUuidSource(std::uint64_t start = 1) : next_(start) {}
    Uuid next() override;

private:
    std::atomic<std::uint64_t> next_;
};

} // namespace SignalKit
