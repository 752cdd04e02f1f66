// Orders as the broker reports them (Order, 36 members), as a client would
// send them (OrderRequest, 34 members: no requestedDestination or tag, an
// orderType that cannot be "UNKNOWN", nested requests instead of nested
// orders), and order previews.
//
// Order and OrderRequest keep their members in a copy-on-write storage
// (platform/OpenAPIRuntime/CopyOnWriteBox.h): copying one into a list or a set
// costs a reference. Read members with "->" (order->status), change them
// through mutableStorage(). JSON, equality and hashing see only the members.
#pragma once

#include "trader-api/Components/Schemas/SchemaValue.h"
#include "trader-api/Components/Schemas/OrderEnumerations.h"
#include "trader-api/Components/Schemas/OrderLegs.h"
#include "trader-api/Components/Schemas/OrderStrategy.h"
#include "platform/Clock/Instant.h"
#include "platform/OpenAPIRuntime/CopyOnWriteBox.h"
#include "platform/Coding/RecordInstances.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabTraderAPI::Components::Schemas {

// Carries an order between the broker's JSON and C++ values in three shapes: an order as reported,
// an order as requested and the result of a preview. The first two are pairs, a storage struct
// that holds the members with the field list for their coding, and a thin box around it that
// callers pass about. Data goes from a JSON key through the field list into an optional member of
// the storage, and is written back by the same list. Both storages hold lists of their own box
// type, so an order is a tree whose nodes can be shared.
struct Order;
// Both boxes are named ahead of the storages because each storage holds vectors of its own box,
// while the box derives from a template over the storage. A vector may be declared with an
// incomplete element type as long as that type is complete before the vector is used, which the
// definitions further down provide.
struct OrderRequest;

// Each member is optional, so an empty member means no value and a zero is a real one:
// filledQuantity holding 0 differs from filledQuantity holding nothing. Test a member before
// reading it, as dereferencing an empty optional is undefined.
struct OrderStorage {
    // The Schemas:: prefix is needed: the member has the same name as its type and hides it inside
    // the struct, so the unqualified name would no longer mean the enumeration. The same holds for
    // the other enumeration members.
    std::optional<Schemas::session> session;
    std::optional<Schemas::duration> duration;
    std::optional<Schemas::orderType> orderType;
    std::optional<Clock::Instant> cancelTime;
    std::optional<Schemas::complexOrderStrategyType> complexOrderStrategyType;
    // The three quantities are stored independently and nothing here derives one from another.
    // With quantity 100 and filledQuantity 40, remainingQuantity does not become 60 by itself; it
    // is whatever was read or set. They are doubles, so a fraction such as 0.5 fits.
    std::optional<double> quantity;
    std::optional<double> filledQuantity;
    std::optional<double> remainingQuantity;
    // Present here but not in OrderRequestStorage, as is tag, so building a request from a
    // reported order has nowhere to put these two values.
    std::optional<Schemas::requestedDestination> requestedDestination;
    std::optional<std::string> destinationLinkName;
    std::optional<Clock::Instant> releaseTime;
    std::optional<double> stopPrice;
    // The basis, the link type and the offset of the stop are separate optionals, and this record
    // checks no combination of them. One may be set while the others are empty.
    std::optional<Schemas::stopPriceLinkBasis> stopPriceLinkBasis;
    std::optional<Schemas::stopPriceLinkType> stopPriceLinkType;
    std::optional<double> stopPriceOffset;
    std::optional<Schemas::stopType> stopType;
    std::optional<Schemas::priceLinkBasis> priceLinkBasis;
    std::optional<Schemas::priceLinkType> priceLinkType;
    std::optional<double> price;
    std::optional<Schemas::taxLotMethod> taxLotMethod;
    // An empty optional and an optional with an empty vector are different values here: the first
    // has no list, the second a list with no legs. Code that loops over the legs must test the
    // optional first.
    std::optional<std::vector<OrderLegCollection>> orderLegCollection;
    std::optional<double> activationPrice;
    std::optional<Schemas::specialInstruction> specialInstruction;
    std::optional<Schemas::orderStrategyType> orderStrategyType;
    // A 64-bit integer, so an id above 2147483647 still fits; keep that width when passing it on.
    std::optional<std::int64_t> orderId;
    std::optional<bool> cancelable;
    std::optional<bool> editable;
    std::optional<Schemas::status> status;
    std::optional<Clock::Instant> enteredTime;
    std::optional<Clock::Instant> closeTime;
    std::optional<std::string> tag;
    std::optional<std::int64_t> accountNumber;
    std::optional<std::vector<OrderActivity>> orderActivityCollection;
    // The nested orders are boxes too, so when a shared parent is detached for a change, its
    // vectors are copied but the nested members stay shared. To change a nested order, go through
    // the parent's mutableStorage() and then through that child's own mutableStorage().
    std::optional<std::vector<Order>> replacingOrderCollection;
    std::optional<std::vector<Order>> childOrderStrategies;
    std::optional<std::string> statusDescription;

    // The same text as the box below, so the storage and its box go by one name, not by the
    // storage's C++ name.
    static constexpr std::string_view codingTypeName = "Order";
    // The coding reaches a member only through this list, which pairs a JSON key with a pointer to
    // the member. A new member therefore needs both a declaration above and an entry here. The key
    // is a plain text that the language does not compare with the member's name, so a renamed
    // member can keep its key.
    static constexpr auto codingFields = Coding::fields(
        Coding::field("session", &OrderStorage::session), Coding::field("duration", &OrderStorage::duration),
        Coding::field("orderType", &OrderStorage::orderType), Coding::field("cancelTime", &OrderStorage::cancelTime),
        Coding::field("complexOrderStrategyType", &OrderStorage::complexOrderStrategyType),
        Coding::field("quantity", &OrderStorage::quantity),
        Coding::field("filledQuantity", &OrderStorage::filledQuantity),
        Coding::field("remainingQuantity", &OrderStorage::remainingQuantity),
        Coding::field("requestedDestination", &OrderStorage::requestedDestination),
        Coding::field("destinationLinkName", &OrderStorage::destinationLinkName),
        Coding::field("releaseTime", &OrderStorage::releaseTime), Coding::field("stopPrice", &OrderStorage::stopPrice),
        Coding::field("stopPriceLinkBasis", &OrderStorage::stopPriceLinkBasis),
        Coding::field("stopPriceLinkType", &OrderStorage::stopPriceLinkType),
        Coding::field("stopPriceOffset", &OrderStorage::stopPriceOffset),
        Coding::field("stopType", &OrderStorage::stopType),
        Coding::field("priceLinkBasis", &OrderStorage::priceLinkBasis),
        Coding::field("priceLinkType", &OrderStorage::priceLinkType), Coding::field("price", &OrderStorage::price),
        Coding::field("taxLotMethod", &OrderStorage::taxLotMethod),
        Coding::field("orderLegCollection", &OrderStorage::orderLegCollection),
        Coding::field("activationPrice", &OrderStorage::activationPrice),
        Coding::field("specialInstruction", &OrderStorage::specialInstruction),
        Coding::field("orderStrategyType", &OrderStorage::orderStrategyType),
        Coding::field("orderId", &OrderStorage::orderId), Coding::field("cancelable", &OrderStorage::cancelable),
        Coding::field("editable", &OrderStorage::editable), Coding::field("status", &OrderStorage::status),
        Coding::field("enteredTime", &OrderStorage::enteredTime), Coding::field("closeTime", &OrderStorage::closeTime),
        Coding::field("tag", &OrderStorage::tag), Coding::field("accountNumber", &OrderStorage::accountNumber),
        Coding::field("orderActivityCollection", &OrderStorage::orderActivityCollection),
        Coding::field("replacingOrderCollection", &OrderStorage::replacingOrderCollection),
        Coding::field("childOrderStrategies", &OrderStorage::childOrderStrategies),
        Coding::field("statusDescription", &OrderStorage::statusDescription));
};

// Has no data of its own: a new order member belongs in OrderStorage and its field list. Data
// added to the box would lie outside the shared storage, where JSON, equality and hashing do not
// look.
struct Order : OpenAPIRuntime::CopyOnWriteBox<OrderStorage> {
    using Storage = OrderStorage;
    static constexpr std::string_view codingTypeName = "Order";
};

// Repeats the members of OrderStorage instead of sharing a base with it, so a member common to
// both must be added to both structs and both field lists.
struct OrderRequestStorage {
    std::optional<Schemas::session> session;
    std::optional<Schemas::duration> duration;
    // The JSON key is still "orderType"; only the C++ type differs from the one in OrderStorage. A
    // value taken from a reported order cannot be assigned here directly, and its UNKNOWN case has
    // no counterpart to map to.
    std::optional<Schemas::orderTypeRequest> orderType;
    std::optional<Clock::Instant> cancelTime;
    std::optional<Schemas::complexOrderStrategyType> complexOrderStrategyType;
    std::optional<double> quantity;
    std::optional<double> filledQuantity;
    std::optional<double> remainingQuantity;
    std::optional<std::string> destinationLinkName;
    std::optional<Clock::Instant> releaseTime;
    std::optional<double> stopPrice;
    std::optional<Schemas::stopPriceLinkBasis> stopPriceLinkBasis;
    std::optional<Schemas::stopPriceLinkType> stopPriceLinkType;
    std::optional<double> stopPriceOffset;
    std::optional<Schemas::stopType> stopType;
    std::optional<Schemas::priceLinkBasis> priceLinkBasis;
    std::optional<Schemas::priceLinkType> priceLinkType;
    std::optional<double> price;
    std::optional<Schemas::taxLotMethod> taxLotMethod;
    std::optional<std::vector<OrderLegCollection>> orderLegCollection;
    std::optional<double> activationPrice;
    std::optional<Schemas::specialInstruction> specialInstruction;
    std::optional<Schemas::orderStrategyType> orderStrategyType;
    std::optional<std::int64_t> orderId;
    std::optional<bool> cancelable;
    std::optional<bool> editable;
    std::optional<Schemas::status> status;
    std::optional<Clock::Instant> enteredTime;
    std::optional<Clock::Instant> closeTime;
    std::optional<std::int64_t> accountNumber;
    std::optional<std::vector<OrderActivity>> orderActivityCollection;
    // The nested type is OrderRequest, so a tree of reported orders cannot be assigned as it
    // stands: its nodes have to be converted one by one, down through both nested lists.
    std::optional<std::vector<OrderRequest>> replacingOrderCollection;
    std::optional<std::vector<OrderRequest>> childOrderStrategies;
    std::optional<std::string> statusDescription;

    static constexpr std::string_view codingTypeName = "OrderRequest";
    // Kept apart from the list of OrderStorage because a pointer to a member belongs to one
    // struct. The two lists use the same keys, except for the two that requests lack.
    static constexpr auto codingFields =
        Coding::fields(Coding::field("session", &OrderRequestStorage::session),
                       Coding::field("duration", &OrderRequestStorage::duration),
                       Coding::field("orderType", &OrderRequestStorage::orderType),
                       Coding::field("cancelTime", &OrderRequestStorage::cancelTime),
                       Coding::field("complexOrderStrategyType", &OrderRequestStorage::complexOrderStrategyType),
                       Coding::field("quantity", &OrderRequestStorage::quantity),
                       Coding::field("filledQuantity", &OrderRequestStorage::filledQuantity),
                       Coding::field("remainingQuantity", &OrderRequestStorage::remainingQuantity),
                       Coding::field("destinationLinkName", &OrderRequestStorage::destinationLinkName),
                       Coding::field("releaseTime", &OrderRequestStorage::releaseTime),
                       Coding::field("stopPrice", &OrderRequestStorage::stopPrice),
                       Coding::field("stopPriceLinkBasis", &OrderRequestStorage::stopPriceLinkBasis),
                       Coding::field("stopPriceLinkType", &OrderRequestStorage::stopPriceLinkType),
                       Coding::field("stopPriceOffset", &OrderRequestStorage::stopPriceOffset),
                       Coding::field("stopType", &OrderRequestStorage::stopType),
                       Coding::field("priceLinkBasis", &OrderRequestStorage::priceLinkBasis),
                       Coding::field("priceLinkType", &OrderRequestStorage::priceLinkType),
                       Coding::field("price", &OrderRequestStorage::price),
                       Coding::field("taxLotMethod", &OrderRequestStorage::taxLotMethod),
                       Coding::field("orderLegCollection", &OrderRequestStorage::orderLegCollection),
                       Coding::field("activationPrice", &OrderRequestStorage::activationPrice),
                       Coding::field("specialInstruction", &OrderRequestStorage::specialInstruction),
                       Coding::field("orderStrategyType", &OrderRequestStorage::orderStrategyType),
                       Coding::field("orderId", &OrderRequestStorage::orderId),
                       Coding::field("cancelable", &OrderRequestStorage::cancelable),
                       Coding::field("editable", &OrderRequestStorage::editable),
                       Coding::field("status", &OrderRequestStorage::status),
                       Coding::field("enteredTime", &OrderRequestStorage::enteredTime),
                       Coding::field("closeTime", &OrderRequestStorage::closeTime),
                       Coding::field("accountNumber", &OrderRequestStorage::accountNumber),
                       Coding::field("orderActivityCollection", &OrderRequestStorage::orderActivityCollection),
                       Coding::field("replacingOrderCollection", &OrderRequestStorage::replacingOrderCollection),
                       Coding::field("childOrderStrategies", &OrderRequestStorage::childOrderStrategies),
                       Coding::field("statusDescription", &OrderRequestStorage::statusDescription));
};

// The request's counterpart of Order, with its own storage type. The two boxes are unrelated
// types, so a function that takes one does not accept the other.
struct OrderRequest : OpenAPIRuntime::CopyOnWriteBox<OrderRequestStorage> {
    using Storage = OrderRequestStorage;
    static constexpr std::string_view codingTypeName = "OrderRequest";
};

// A plain struct with no copy-on-write box: its members are read with "." and copying it copies
// them. It holds no PreviewOrder, so it needs no forward declaration.
struct PreviewOrder {
    std::optional<std::int64_t> orderId;
    // An OrderStrategy, not an Order: the previewed order has a type of its own, and code written
    // for Order members does not apply to it.
    std::optional<OrderStrategy> orderStrategy;
    std::optional<OrderValidationResult> orderValidationResult;
    std::optional<CommissionAndFee> commissionAndFee;

    static constexpr std::string_view codingTypeName = "PreviewOrder";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("orderId", &PreviewOrder::orderId), Coding::field("orderStrategy", &PreviewOrder::orderStrategy),
        Coding::field("orderValidationResult", &PreviewOrder::orderValidationResult),
        Coding::field("commissionAndFee", &PreviewOrder::commissionAndFee));
};

} // namespace SchwabTraderAPI::Components::Schemas

// These lines go with the CODING_INSTANTIATE_RECORD lines in Order.cpp, so a record added to one
// list needs its line in the other. A storage and its box are listed separately because they are
// two distinct types. The names are fully qualified as the namespace is already closed here.
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::OrderStorage);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::Order);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::OrderRequestStorage);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::OrderRequest);
CODING_EXTERN_RECORD(SchwabTraderAPI::Components::Schemas::PreviewOrder);
