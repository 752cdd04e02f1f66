// The hours of one product of one market on one date. The session hours are an
// additional-properties map from the session's name ("preMarket",
// "regularMarket", ...) to its spans; dates and times are texts carried as
// received.
#pragma once

#include "market-data-api/Components/Schemas/SchemaValue.h"
#include "platform/OpenAPIRuntime/AdditionalProperties.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Components::Schemas {

// Models one market product's day as a record, Hours, whose session map leads to lists of
// Interval, the start and end of one span. Both records list their JSON names beside member
// pointers in codingFields, and that list drives their coding. Members are optional, so a missing
// key leaves an empty member; a span may thus lack either end, and its order is not checked here.
// Interval comes first because Hours holds it by value inside a vector.
struct Interval {
    std::optional<std::string> start;
    std::optional<std::string> end;

    static constexpr std::string_view codingTypeName = "Interval";
    // Has to follow the members it points to, since a static member's initialiser sees only names
    // declared before it.
    static constexpr auto codingFields =
        Coding::fields(Coding::field("start", &Interval::start), Coding::field("end", &Interval::end));
};

struct Hours {
    // A closed set: a text outside it fails the decoding. UNKNOWN is matched only by the text
    // "UNKNOWN" and does not catch unlisted ones.
    enum class marketTypePayload {
        BOND,
        EQUITY,
        ETF,
        EXTENDED,
        FOREX,
        FUTURE,
        FUTURE_OPTION,
        FUNDAMENTAL,
        INDEX,
        INDICATOR,
        MUTUAL_FUND,
        OPTION,
        UNKNOWN
    };
    // A friend defined inside the class is found only through its argument's type; the enumeration
    // is nested in Hours, which makes that lookup work.
    friend constexpr auto codingEnumeration(marketTypePayload) {
        return Coding::stringEnumeration<marketTypePayload>("Hours.marketTypePayload",
                                                            {{marketTypePayload::BOND, "BOND"},
                                                             {marketTypePayload::EQUITY, "EQUITY"},
                                                             {marketTypePayload::ETF, "ETF"},
                                                             {marketTypePayload::EXTENDED, "EXTENDED"},
                                                             {marketTypePayload::FOREX, "FOREX"},
                                                             {marketTypePayload::FUTURE, "FUTURE"},
                                                             {marketTypePayload::FUTURE_OPTION, "FUTURE_OPTION"},
                                                             {marketTypePayload::FUNDAMENTAL, "FUNDAMENTAL"},
                                                             {marketTypePayload::INDEX, "INDEX"},
                                                             {marketTypePayload::INDICATOR, "INDICATOR"},
                                                             {marketTypePayload::MUTUAL_FUND, "MUTUAL_FUND"},
                                                             {marketTypePayload::OPTION, "OPTION"},
                                                             {marketTypePayload::UNKNOWN, "UNKNOWN"}});
    }

    // Session name to its spans; every key of the object is an entry.
    struct sessionHoursPayload : OpenAPIRuntime::AdditionalProperties<std::vector<Interval>> {};

    std::optional<std::string> date;
    std::optional<marketTypePayload> marketType;
    std::optional<std::string> exchange;
    std::optional<std::string> category;
    std::optional<std::string> product;
    std::optional<std::string> productName;
    // Testing the optional itself asks whether the key was present, not whether the market is
    // open: a received false still tests true until dereferenced.
    std::optional<bool> isOpen;
    // An absent map and a present map without entries are different states, so check for presence
    // before looking up a session.
    std::optional<sessionHoursPayload> sessionHours;

    static constexpr std::string_view codingTypeName = "Hours";
    // A member added above also needs an entry here to be coded.
    static constexpr auto codingFields =
        Coding::fields(Coding::field("date", &Hours::date), Coding::field("marketType", &Hours::marketType),
                       Coding::field("exchange", &Hours::exchange), Coding::field("category", &Hours::category),
                       Coding::field("product", &Hours::product), Coding::field("productName", &Hours::productName),
                       Coding::field("isOpen", &Hours::isOpen), Coding::field("sessionHours", &Hours::sessionHours));
};

} // namespace SchwabMarketDataAPI::Components::Schemas

// Stands outside the namespace, hence the full names. It pairs with a CODING_INSTANTIATE_RECORD
// for the same record in a source file, as ErrorResponse.cpp does for its own.
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::Interval);
CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::Hours);
