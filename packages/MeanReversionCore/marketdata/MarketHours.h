// The hours of one market product on one date, with its sessions. Only
// isOpen is required; times stay text as sent.
#pragma once

#include "platform/Coding/Field.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace MeanReversionCore {

// One stretch of trading time. Either end may be absent, and nothing here checks that the start
// comes before the end.
struct SessionInterval {
    std::optional<std::string> start;
    std::optional<std::string> end;

    static constexpr std::string_view codingTypeName = "SessionInterval";
    static constexpr auto codingFields = Coding::fields(Coding::field("start", &SessionInterval::start),
                                                        Coding::field("end", &SessionInterval::end));
};

// Sorts a day's intervals by phase. Each phase holds a list, so it can consist of several separate
// stretches.
struct SessionHours {
    // An absent list and an empty one are different states, so test for both before taking the
    // first interval.
    std::optional<std::vector<SessionInterval>> preMarket;
    std::optional<std::vector<SessionInterval>> regularMarket;
    std::optional<std::vector<SessionInterval>> postMarket;

    static constexpr std::string_view codingTypeName = "SessionHours";
    static constexpr auto codingFields = Coding::fields(Coding::field("preMarket", &SessionHours::preMarket),
                                                        Coding::field("regularMarket", &SessionHours::regularMarket),
                                                        Coding::field("postMarket", &SessionHours::postMarket));
};

// One product's entry, the element type of MarketHoursList. The session types stand above it
// because the optional member needs a complete type.
struct MarketHours {
    std::optional<std::string> date;
    std::optional<std::string> marketType;
    std::optional<std::string> exchange;
    std::optional<std::string> category;
    std::optional<std::string> product;
    std::optional<std::string> productName;
    // The default applies to values built in code; a decoded entry has stated this flag itself.
    bool isOpen = false;
    // Nothing ties this to isOpen, so an entry can be open and still carry no sessions.
    std::optional<SessionHours> sessionHours;

    using C = MarketHours;
    static constexpr std::string_view codingTypeName = "MarketHours";
    // Has to follow the members, since the member pointers name them.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("date", &C::date), Coding::field("marketType", &C::marketType),
        Coding::field("exchange", &C::exchange), Coding::field("category", &C::category),
        Coding::field("product", &C::product), Coding::field("productName", &C::productName),
        Coding::field("isOpen", &C::isOpen), Coding::field("sessionHours", &C::sessionHours));
};

} // namespace MeanReversionCore
