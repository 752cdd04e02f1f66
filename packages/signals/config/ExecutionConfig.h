// The bar size a strategy runs on, the slippage of simulated fills, and
// whether option expression hands contract picking an explicit spread limit.
//
// SlippageModel: none, or fixedBps(n), which moves every simulated fill
// against the trade by n hundredths of a per cent (a buy at price × (1 +
// n/10000), a sell at price × (1 - n/10000)). JSON {"type": "none"} or
// {"type": "fixedBps", "value": n}; "value" is required for fixedBps and
// ignored for none. ExecutionConfig's three members are required.
#pragma once

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "signals/market/Timeframe.h"

#include <cstdint>
#include <string_view>
#include <tuple>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace SignalKit {

struct SlippageModel {
    enum class Kind { none, fixedBps };

    Kind kind = Kind::none;
    // Basis points; only meaningful for fixedBps.
    std::int32_t bps = 0;

    static constexpr SlippageModel none() { return SlippageModel{Kind::none, 0}; }
    static constexpr SlippageModel fixedBps(std::int32_t bps) { return SlippageModel{Kind::fixedBps, bps}; }

    // bps / 10000 for fixedBps, 0 for none.
    constexpr double fraction() const { return kind == Kind::fixedBps ? static_cast<double>(bps) / 10000.0 : 0.0; }

    bool operator==(const SlippageModel& other) const {
        return kind == other.kind && (kind != Kind::fixedBps || bps == other.bps);
    }

    friend bool codingDecode(const Coding::Decoder& decoder, SlippageModel& out);
    friend bool codingEncode(Coding::Encoder& encoder, const SlippageModel& value);
};

constexpr auto codingEnumeration(SlippageModel::Kind) {
    return Coding::stringEnumeration<SlippageModel::Kind>(
        "SlippageModel.Kind", {{SlippageModel::Kind::none, "none"}, {SlippageModel::Kind::fixedBps, "fixedBps"}});
}

struct ExecutionConfig {
    Timeframe timeframe = Timeframe::m5;
    SlippageModel slippageModel;
    bool requireTightSpread = true;

    static const ExecutionConfig& defaultMVP();

    bool operator==(const ExecutionConfig&) const = default;

    using Self = ExecutionConfig;
    static constexpr std::string_view codingTypeName = "ExecutionConfig";
    static constexpr auto codingFields = Coding::fields(Coding::field("timeframe", &Self::timeframe),
                                                        Coding::field("slippageModel", &Self::slippageModel),
                                                        Coding::field("requireTightSpread", &Self::requireTightSpread));
};

} // namespace SignalKit
