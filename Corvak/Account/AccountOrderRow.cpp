/*
 * Turns one order from the trader API into the texts, numbers and ids of a table row. The legs are
 * built first, and the largest of them becomes the primary leg, which supplies the row's symbol,
 * description and quantity. Fills are collected from the order's activities and put in time order.
 * Later fields are made from earlier ones, such as the fallback id and the search text, so the
 * order of the steps matters.
 */
#include "Corvak/Account/AccountOrderRow.h"

#include "Corvak/Account/AccountFormat.h"

#include "platform/Coding/Enumeration.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Corvak {

namespace Schemas = SchwabTraderAPI::Components::Schemas;
using AccountFormat::placeholder;

namespace {

// Keeps the API's own wording; where a readable label is wanted the caller passes the result
// through displayLabel, which returns the placeholder unchanged.
template <typename E>
QString rawOrPlaceholder(const std::optional<E>& value) {
    return value ? QString::fromUtf8(Coding::toString(*value)) : placeholder;
}

QString yesNo(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace

// Two legs that both say BUY_TO_OPEN give BUY_TO_OPEN, and BUY_TO_OPEN with SELL_TO_OPEN gives
// MULTI. Placeholders are skipped, so one known value beside a missing one still stands alone, and
// an empty list gives the placeholder.
QString summarizedEffect(const std::vector<QString>& values) {
    QStringList distinct;
    for (const auto& value : values) {
        if (value != placeholder && !distinct.contains(value)) {
            distinct << value;
        }
    }
    if (distinct.isEmpty()) {
        return placeholder;
    }
    return distinct.size() == 1 ? distinct.front() : QStringLiteral("MULTI");
}

AccountOrderLeg::AccountOrderLeg(int index, const Schemas::OrderLegCollection& leg) {
    instruction = rawOrPlaceholder(leg.instruction);
    quantity = leg.quantity.value_or(0);
    // The index keeps two legs with the same instruction and quantity apart: the first leg buying
    // 10 is "0-BUY-10.0".
    id = QString::number(index) + QLatin1Char('-') + instruction + QLatin1Char('-') + AccountFormat::decimalText(quantity);
    if (leg.instrument && leg.instrument->symbol()) {
        symbol = QString::fromStdString(*leg.instrument->symbol());
    } else {
        symbol = placeholder;
    }
    const QString trimmed =
        leg.instrument ? QString::fromStdString(leg.instrument->description().value_or("")).trimmed() : QString();
    // A description of blanks counts as missing and falls back to the symbol, which may itself be
    // the placeholder.
    description = trimmed.isEmpty() ? symbol : trimmed;
    if (leg.positionEffect) {
        positionEffect = QString::fromUtf8(Coding::toString(*leg.positionEffect));
    }
    assetType = leg.instrument ? QString::fromUtf8(leg.instrument->assetTypeText()) : placeholder;
}

AccountOrderRow::AccountOrderRow(const Schemas::Order& order) {
    if (order->orderLegCollection) {
        int index = 0;
        for (const auto& leg : *order->orderLegCollection) {
            legs.emplace_back(index++, leg);
        }
    }
    // Points into the legs vector, so no leg may be added after this or the pointer would dangle.
    const AccountOrderLeg* primary = nullptr;
    for (const auto& leg : legs) {
        // Compares sizes without sign, and strictly, so the earliest leg wins a tie: quantities 1,
        // 2, 2 choose the second leg.
        if (!primary || std::abs(leg.quantity) > std::abs(primary->quantity)) {
            primary = &leg;
        }
    }
    status = rawOrPlaceholder(order->status);
    type = rawOrPlaceholder(order->orderType);
    session = rawOrPlaceholder(order->session);
    duration = rawOrPlaceholder(order->duration);
    destination = order->destinationLinkName ? QString::fromStdString(*order->destinationLinkName)
                                             : rawOrPlaceholder(order->requestedDestination);
    std::vector<QString> instructions;
    for (const auto& leg : legs) {
        instructions.push_back(leg.instruction);
    }
    effect = summarizedEffect(instructions);
    account = order->accountNumber ? AccountFormat::maskedAccountText(QString::number(*order->accountNumber))
                                   : placeholder;
    orderNumber = order->orderId ? QStringLiteral("#") + QString::number(*order->orderId) : placeholder;
    // Without an entry time the closing time stands in, and without either the order sorts as
    // older than any dated one.
    eventDate = order->enteredTime ? *order->enteredTime : order->closeTime ? *order->closeTime : AccountFormat::distantPast;
    // The row shows the primary leg's quantity, not the order's total. The order's own quantity
    // serves only when there are no legs, and if that is missing too, the number is 0 while the
    // text is the placeholder.
    if (primary) {
        quantity = primary->quantity;
        quantityText = AccountFormat::quantityText(quantity);
    } else {
        quantity = order->quantity.value_or(0);
        quantityText = order->quantity ? AccountFormat::quantityText(quantity) : placeholder;
    }
    const QString primarySymbol = primary ? primary->symbol : QString();
    if (order->orderId) {
        id = QStringLiteral("order-") + QString::number(*order->orderId);
    } else {
        // Without an order number the id is put together from the event time, status, type and
        // primary symbol, all set above. Such an id changes when the status does.
        id = QStringLiteral("order-") + AccountFormat::decimalText(Clock::toEpochSeconds(eventDate)) + QLatin1Char('-') +
             status + QLatin1Char('-') + type + QLatin1Char('-') + primarySymbol;
    }
    if (order->tag) {
        const QString trimmed = QString::fromStdString(*order->tag).trimmed();
        // A tag of blanks leaves the field unset.
        if (!trimmed.isEmpty()) {
            tag = trimmed;
        }
    }
    if (order->orderActivityCollection) {
        int activityIndex = 0;
        for (const auto& activity : *order->orderActivityCollection) {
            int legIndex = 0;
            // value_or returns a copy, which the range-for keeps alive for the whole loop.
            for (const auto& execution : activity.executionLegs.value_or(std::vector<Schemas::ExecutionLeg>{})) {
                AccountOrderFill fill;
                // An execution without a quantity of its own takes that of the whole activity.
                fill.quantity = execution.quantity ? *execution.quantity : activity.quantity.value_or(0);
                fill.price = execution.price.value_or(0);
                fill.date = execution.time;
                // Numbered by position in the API's answer, before the sort below: the second
                // execution of the first activity, 5 at 2.35, is "fill-0-1-5.0-2.35".
                fill.id = QStringLiteral("fill-%1-%2-%3-%4")
                              .arg(activityIndex)
                              .arg(legIndex)
                              .arg(AccountFormat::decimalText(fill.quantity), AccountFormat::decimalText(fill.price));
                fills.push_back(std::move(fill));
                ++legIndex;
            }
            ++activityIndex;
        }
    }
    // Stable, so fills with equal times keep the API's order; undated ones come first.
    std::stable_sort(fills.begin(), fills.end(), [](const AccountOrderFill& a, const AccountOrderFill& b) {
        return a.date.value_or(AccountFormat::distantPast) < b.date.value_or(AccountFormat::distantPast);
    });
    // An order without legs is called "Order" and described by its type, so LIMIT reads as
    // "Limit".
    displaySymbol = primary ? primary->symbol : QStringLiteral("Order");
    displayDescription = primary ? primary->description : AccountFormat::displayLabel(type);
    instrument = AccountFormat::instrumentLines(displaySymbol, displayDescription);
    // -1 marks a missing price in the number, distinct from a price of 0; the text tests the
    // optional itself.
    price = order->price ? *order->price : -1;
    priceText = order->price ? AccountFormat::currencyText(*order->price) : QStringLiteral("Market");
    if (order->filledQuantity) {
        filledQuantityText = AccountFormat::quantityText(*order->filledQuantity);
    }
    if (order->remainingQuantity) {
        remainingQuantityText = AccountFormat::quantityText(*order->remainingQuantity);
    }
    orderID = order->orderId.value_or(0);
    enteredText = order->enteredTime ? AccountFormat::dateTimeText(*order->enteredTime) : placeholder;
    if (order->closeTime) {
        closedText = AccountFormat::dateTimeText(*order->closeTime);
    }
    // Each entry is added only when the API sent the value, so a missing one leaves no row instead
    // of a placeholder.
    if (order->orderStrategyType) {
        metadata.push_back({QStringLiteral("Order Strategy"), AccountFormat::displayLabel(rawOrPlaceholder(order->orderStrategyType))});
    }
    if (order->complexOrderStrategyType) {
        metadata.push_back({QStringLiteral("Complex Strategy"),
                            AccountFormat::displayLabel(rawOrPlaceholder(order->complexOrderStrategyType))});
    }
    if (order->editable) {
        metadata.push_back({QStringLiteral("Editable"), yesNo(*order->editable)});
    }
    if (order->cancelable) {
        metadata.push_back({QStringLiteral("Cancelable"), yesNo(*order->cancelable)});
    }
    QStringList words{primary ? primary->symbol : QString(), primary ? primary->description : QString(), status, type,
                      session, duration, destination, account, orderNumber, effect,
                      QString::fromStdString(order->tag.value_or(""))};
    for (const auto& leg : legs) {
        words << leg.symbol << leg.description << leg.instruction << leg.positionEffect.value_or(QString());
    }
    // Adds the instrument as displayed, so an option matches by its contract name, such as "SPY
    // $500 Call", as well as by its raw symbol.
    words << instrument.text << instrument.detail;
    searchText = words.join(QLatin1Char(' '));
}

} // namespace Corvak
