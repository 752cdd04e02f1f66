// One point of a straddle run's equity curve: a bar passed over because the
// trade was too expensive, or a booked trade. The drawdown is measured from the
// highest equity so far, in dollars and as a fraction of that peak.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Field.h"
#include "platform/ObjectStore/Uuid.h"

#include <string_view>
#include <tuple>

namespace StraddleKit {

struct StraddleEquityPoint {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    Clock::Instant date{};
    double equity = 0;
    double drawdown = 0;
    double drawdownPercent = 0;

    bool operator==(const StraddleEquityPoint&) const = default;

    static constexpr std::string_view codingTypeName = "StraddleEquityPoint";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &StraddleEquityPoint::id), Coding::field("date", &StraddleEquityPoint::date),
        Coding::field("equity", &StraddleEquityPoint::equity),
        Coding::field("drawdown", &StraddleEquityPoint::drawdown),
        Coding::field("drawdownPercent", &StraddleEquityPoint::drawdownPercent));
};

} // namespace StraddleKit
