// The price levels that breakouts are measured against: their types
// (prior-day high and low, opening-range high and low, value-area edges and
// low-volume nodes), a level of one type at one price, and a set of level
// types as the breakout settings keep it.
//
// Raw values are the stored form: "pdh", "pdl", "orh", "orl", "vah", "val",
// "lvn", matched exactly ("PDH" is not a level type).
#pragma once

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace SignalKit {

enum class KeyLevelType { pdh, pdl, orh, orl, vah, val, lvn };

constexpr auto codingEnumeration(KeyLevelType) {
    return Coding::stringEnumeration<KeyLevelType>(
        "KeyLevelType", {{KeyLevelType::pdh, "pdh"},
                         {KeyLevelType::pdl, "pdl"},
                         {KeyLevelType::orh, "orh"},
                         {KeyLevelType::orl, "orl"},
                         {KeyLevelType::vah, "vah"},
                         {KeyLevelType::val, "val"},
                         {KeyLevelType::lvn, "lvn"}});
}

// The raw value upper-cased, as reasons name a level: "PDH", "ORL", "LVN".
std::string upperCasedName(KeyLevelType type);

struct KeyLevel {
    KeyLevelType type = KeyLevelType::pdh;
    double price = 0;

    bool operator==(const KeyLevel&) const = default;

    static constexpr std::string_view codingTypeName = "KeyLevel";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("type", &KeyLevel::type), Coding::field("price", &KeyLevel::price));
};

// A set of level types, one bit per type. Order-free: two sets built in
// different orders are equal. JSON: an array of raw values, written in
// declaration order; decoding accepts any order and collapses repeats.
class KeyLevelSet {
public:
    constexpr KeyLevelSet() = default;
    constexpr KeyLevelSet(std::initializer_list<KeyLevelType> types) {
        for (const auto type : types) {
            insert(type);
        }
    }

    constexpr bool contains(KeyLevelType type) const { return (bits_ & bit(type)) != 0; }
    constexpr void insert(KeyLevelType type) { bits_ = static_cast<std::uint8_t>(bits_ | bit(type)); }
    constexpr void erase(KeyLevelType type) { bits_ = static_cast<std::uint8_t>(bits_ & ~bit(type)); }
    constexpr bool empty() const { return bits_ == 0; }
    int size() const;

    constexpr bool operator==(const KeyLevelSet&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, KeyLevelSet& out);
    friend bool codingEncode(Coding::Encoder& encoder, const KeyLevelSet& value);

private:
    static constexpr std::uint8_t bit(KeyLevelType type) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(type));
    }

    std::uint8_t bits_ = 0;
};

} // namespace SignalKit
