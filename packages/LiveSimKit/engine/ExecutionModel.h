// The fill assumptions of one simulation session: which candle price an order
// is based on, the slippage added to the model price, and the commission the
// simulation service charges per contract. A plain value copied by value; the
// session store keeps it as JSON inside the session record.
//
// These are the simulation's own fill rules and slippage: the bar back-test of
// SignalKit has types of the same names with other cases, and the two are
// never mixed.
//
// JSON: {"entryFill", "exitFill", "slippage", "commissionPerContract"}, all
// required. Slippage is {"type": "bps"|"fixed"|"none", "value": n}; "value" is
// an integer for "bps", a number for "fixed", required for both and not read
// for "none". Every string is matched exactly, letter case included.
#pragma once

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

#include <cstdint>
#include <string_view>
#include <tuple>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace LiveSimKit {

// nextBarOpen bases a fill on the open of the snapshot's last candle,
// midWithSlippage on its close.
enum class EntryFillRule { nextBarOpen, midWithSlippage };

constexpr auto codingEnumeration(EntryFillRule) {
    return Coding::stringEnumeration<EntryFillRule>(
        "EntryFillRule",
        {{EntryFillRule::nextBarOpen, "nextBarOpen"}, {EntryFillRule::midWithSlippage, "midWithSlippage"}});
}

// Carried and stored with the model; the broker prices closing orders by the
// entry rule like every other order.
enum class ExitFillRule { nextBarOpen, midWithSlippage };

constexpr auto codingEnumeration(ExitFillRule) {
    return Coding::stringEnumeration<ExitFillRule>(
        "ExitFillRule",
        {{ExitFillRule::nextBarOpen, "nextBarOpen"}, {ExitFillRule::midWithSlippage, "midWithSlippage"}});
}

// Slippage per unit added to a model price: basis points of the price, a
// fixed amount, or nothing. Equal when the case and the payload are equal.
class SlippageModel {
public:
    enum class Kind { bps, fixed, none };

    static constexpr SlippageModel bps(std::int64_t basisPoints) { return SlippageModel(Kind::bps, basisPoints, 0); }
    static constexpr SlippageModel fixed(double amount) { return SlippageModel(Kind::fixed, 0, amount); }
    static constexpr SlippageModel none() { return SlippageModel(Kind::none, 0, 0); }

    // Defaults to none, so a decoder has something to fill in.
    constexpr SlippageModel() = default;

    constexpr Kind kind() const { return kind_; }
    constexpr std::int64_t basisPoints() const { return basisPoints_; }
    constexpr double fixedAmount() const { return fixedAmount_; }

    // The slippage amount for a model price: price × bps ÷ 10,000 (multiplied
    // first, not rounded), the fixed amount whatever the price, or 0.
    double amount(double modelPrice) const;

    bool operator==(const SlippageModel& other) const;

    friend bool codingDecode(const Coding::Decoder& decoder, SlippageModel& out);
    friend bool codingEncode(Coding::Encoder& encoder, const SlippageModel& value);

private:
    constexpr SlippageModel(Kind kind, std::int64_t basisPoints, double fixedAmount)
        : kind_(kind), basisPoints_(basisPoints), fixedAmount_(fixedAmount) {}

    Kind kind_ = Kind::none;
    std::int64_t basisPoints_ = 0;
    double fixedAmount_ = 0;
};

// The default model, made with no arguments: next-bar open both ways, one
// basis point of slippage and 0.65 per contract. No value is checked: a
// negative amount simply enters the arithmetic.
struct SimExecutionModel {
    EntryFillRule entryFill = EntryFillRule::nextBarOpen;
    ExitFillRule exitFill = ExitFillRule::nextBarOpen;
    SlippageModel slippage = SlippageModel::bps(1);
    double commissionPerContract = 0.65;

    static constexpr std::string_view codingTypeName = "SimExecutionModel";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("entryFill", &SimExecutionModel::entryFill),
        Coding::field("exitFill", &SimExecutionModel::exitFill),
        Coding::field("slippage", &SimExecutionModel::slippage),
        Coding::field("commissionPerContract", &SimExecutionModel::commissionPerContract));
};

} // namespace LiveSimKit
