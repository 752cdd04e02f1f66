// How the bar-by-bar back-test fills entries and exits (at the next bar's
// open, or the midpoint of its open and close), its starting equity and its
// costs. Commission and spread penalty are stored, coded and compared but not
// charged by the runner. The two amounts are exact decimals; all five JSON
// members are required.
#pragma once

#include "platform/Coding/Decimal.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

#include <cstdint>
#include <string_view>
#include <tuple>

namespace SignalKit {

enum class EntryFillRule { nextBarOpen, mid };
enum class ExitFillRule { nextBarOpen, mid };

constexpr auto codingEnumeration(EntryFillRule) {
    return Coding::stringEnumeration<EntryFillRule>(
        "EntryFillRule", {{EntryFillRule::nextBarOpen, "nextBarOpen"}, {EntryFillRule::mid, "mid"}});
}

constexpr auto codingEnumeration(ExitFillRule) {
    return Coding::stringEnumeration<ExitFillRule>("ExitFillRule",
                                                   {{ExitFillRule::nextBarOpen, "nextBarOpen"}, {ExitFillRule::mid, "mid"}});
}

struct BacktestConfig {
    EntryFillRule entryFill = EntryFillRule::nextBarOpen;
    ExitFillRule exitFill = ExitFillRule::nextBarOpen;
    Coding::Decimal startingEquity = Coding::Decimal::fromInt64(100000);
    Coding::Decimal commissionPerContract;
    std::int32_t spreadPenaltyBps = 0;

    static const BacktestConfig& defaultMVP();

    bool operator==(const BacktestConfig&) const = default;

    using Self = BacktestConfig;
    static constexpr std::string_view codingTypeName = "BacktestConfig";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("entryFill", &Self::entryFill), Coding::field("exitFill", &Self::exitFill),
        Coding::field("startingEquity", &Self::startingEquity),
        Coding::field("commissionPerContract", &Self::commissionPerContract),
        Coding::field("spreadPenaltyBps", &Self::spreadPenaltyBps));
};

} // namespace SignalKit
