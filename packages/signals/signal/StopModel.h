// Where a signal's protective stop lies: a multiple of ATR(14) from the entry,
// at the VWAP of the snapshot the entry is priced on, or at the trigger
// level's price.
//
// JSON: {"type": "atrBased", "multiplier": 1.5}, {"type": "vwapInvalidation"}
// or {"type": "levelInvalidation"}. "type" is required; "multiplier" is
// required for atrBased and ignored otherwise. Two stops are equal when their
// kinds are, and for atrBased their multipliers too.
#pragma once

#include "platform/Coding/Enumeration.h"

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace SignalKit {

struct StopModel {
    // The coding tag; its order differs from the model's own and nothing
    // depends on it.
    enum class Kind { vwapInvalidation, levelInvalidation, atrBased };

    Kind kind = Kind::vwapInvalidation;
    // Only meaningful for atrBased.
    double multiplier = 0;

    static constexpr StopModel atrBased(double multiplier) { return StopModel{Kind::atrBased, multiplier}; }
    static constexpr StopModel vwapInvalidation() { return StopModel{Kind::vwapInvalidation, 0}; }
    static constexpr StopModel levelInvalidation() { return StopModel{Kind::levelInvalidation, 0}; }

    bool operator==(const StopModel& other) const {
        return kind == other.kind && (kind != Kind::atrBased || multiplier == other.multiplier);
    }

    friend bool codingDecode(const Coding::Decoder& decoder, StopModel& out);
    friend bool codingEncode(Coding::Encoder& encoder, const StopModel& value);
};

constexpr auto codingEnumeration(StopModel::Kind) {
    return Coding::stringEnumeration<StopModel::Kind>("StopModel.Kind",
                                                      {{StopModel::Kind::vwapInvalidation, "vwapInvalidation"},
                                                       {StopModel::Kind::levelInvalidation, "levelInvalidation"},
                                                       {StopModel::Kind::atrBased, "atrBased"}});
}

} // namespace SignalKit
