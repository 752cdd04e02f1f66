// A price target of a signal: its label ("T1", "T2", "T1 (Mean)", ...), its
// price, and its reward-to-risk multiple (the distance from entry to target in
// multiples of the distance from entry to stop). JSON keys "label", "price"
// and "rr", all required.
#pragma once

#include "platform/Coding/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace SignalKit {

struct Target {
    std::string label;
    double price = 0;
    double rr = 0;

    bool operator==(const Target&) const = default;

    static constexpr std::string_view codingTypeName = "Target";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("label", &Target::label), Coding::field("price", &Target::price), Coding::field("rr", &Target::rr));
};

} // namespace SignalKit
