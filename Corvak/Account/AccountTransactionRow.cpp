/*
 * Flattens one broker transaction into the values a table row shows, sorts by and is searched
 * with. The row's constructor first splits the transfer items into executions and fees, then picks
 * the primary execution, and derives the other fields from these and from the transaction itself.
 * Later steps read fields set by earlier ones: the expiry test needs the type, the fallback id
 * needs the event date, and the search text comes last because it gathers the finished fields. Raw
 * broker words are kept beside the display labels, since the comparisons here are made on the raw
 * words.
 */
#include "Corvak/Account/AccountTransactionRow.h"

#include "Corvak/Account/AccountFormat.h"
#include "Corvak/Account/AccountOrderRow.h"
#include "Corvak/Account/AccountStatusStyle.h"
#include "Corvak/AccountHistory/AccountHistorySyncProjectionStore.h"

#include "platform/Coding/Enumeration.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Corvak {

namespace Schemas = SchwabTraderAPI::Components::Schemas;
using AccountFormat::placeholder;

namespace {

// Gives the broker's raw word, not a display label; the tests for "CLOSING" and
// "RECEIVE_AND_DELIVER" below depend on that.
template <typename E>
QString rawOrPlaceholder(const std::optional<E>& value) {
    return value ? QString::fromUtf8(Coding::toString(*value)) : placeholder;
}

// Absent and blank text both come back empty, so callers need only isEmpty() to choose a fallback.
QString trimmed(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text).trimmed() : QString();
}

} // namespace

std::optional<QString> transactionActivityText(const QString& type, const std::optional<QString>& activityType,
                                               const QString& description) {
    if (type == QStringLiteral("DIVIDEND_OR_INTEREST")) {
        // The broker's own descriptions: "QUALIFIED DIVIDEND", "PR YR DIV
        // REINVEST", "CREDIT INTEREST", "SCHWAB1 INT 02/27-03/28".
        static const QRegularExpression dividend(QStringLiteral("\\bDIV(IDEND)?S?\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
        // The word boundaries let "INT" match in "SCHWAB1 INT 02/27-03/28" but not inside a longer
        // word such as "POINT".
        static const QRegularExpression interest(QStringLiteral("\\bINT(EREST)?\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
        const bool paysDividend = dividend.match(description).hasMatch();
        const bool paysInterest = interest.match(description).hasMatch();
        // Decides only when exactly one of the two matched. A description that names both, such as
        // "DIV INT", gets the combined text just like one that names neither.
        if (paysDividend != paysInterest) {
            return paysDividend ? QStringLiteral("Dividend") : QStringLiteral("Interest");
        }
        return QStringLiteral("Dividend or Interest");
    }
    if (activityType) {
        return AccountFormat::displayLabel(*activityType);
    }
    return std::nullopt;
}

// `index` is the item's place among all transfer items of the transaction, fees included. It
// starts the id, so two legs with the same symbol, effect and numbers still get different ids.
AccountTransactionExecution::AccountTransactionExecution(int index, const Schemas::TransferItem& item) {
    const auto symbolText = trimmed(AccountHistorySyncProjectionStore::instrumentSymbol(item.instrument));
    symbol = symbolText.isEmpty() ? QStringLiteral("Instrument") : symbolText;
    const auto descriptionText = trimmed(AccountHistorySyncProjectionStore::instrumentDescription(item.instrument));
    // Falls back to the symbol, which may itself already be the word "Instrument".
    description = descriptionText.isEmpty() ? symbol : descriptionText;
    effect = rawOrPlaceholder(item.positionEffect);
    // The presence test has to come first, as the two type tests dereference the instrument.
    // Futures and indexes show the placeholder as their asset type, the same as an item without an
    // instrument.
    const bool usable = item.instrument && !item.instrument->get<Schemas::Future>() && !item.instrument->get<Schemas::Index>();
    assetType = usable ? QString::fromUtf8(item.instrument->assetTypeText()) : placeholder;
    quantity = item.amount.value_or(0);
    // Stays optional, unlike quantity and cost, so that summaryText() can leave out an unknown
    // price instead of showing zero.
    price = item.price;
    cost = item.cost.value_or(0);
    id = QStringList{QString::number(index), symbol, effect, AccountFormat::decimalText(quantity),
                     AccountFormat::decimalText(price.value_or(0)), AccountFormat::decimalText(cost)}
             .join(QLatin1Char('|'));
}

QString AccountTransactionExecution::summaryText() const {
    QString text = QStringLiteral("Qty ") + AccountFormat::quantityText(quantity);
    if (price) {
        text += QStringLiteral(" at ") + AccountFormat::currencyText(*price);
    }
    return text;
}

AccountTransactionRow::AccountTransactionRow(const Schemas::Transaction& transaction) {
    if (transaction.transferItems) {
        int index = 0;
        for (const auto& item : *transaction.transferItems) {
            // The presence of a fee type alone decides the split; an item never lands in both
            // lists.
            if (item.feeType) {
                const QString raw = QString::fromUtf8(Coding::toString(*item.feeType));
                // The cost wins whenever it is present, even when it is 0; the amount is used only
                // without a cost.
                fees.push_back({QStringLiteral("fee-%1-%2").arg(index).arg(raw), AccountFormat::displayLabel(raw),
                                item.cost ? *item.cost : item.amount.value_or(0)});
            } else {
                executions.emplace_back(index, item);
            }
            // Counts fees and executions together: an execution, a fee and another execution get
            // 0, 1 and 2.
            ++index;
        }
    }
    // Points into `executions`, so that vector must not grow or be reordered from here on. The
    // strict comparison keeps the first of equal sizes: quantities 1, -5 and 5 choose -5.
    const AccountTransactionExecution* primary = nullptr;
    for (const auto& execution : executions) {
        if (!primary || std::abs(execution.quantity) > std::abs(primary->quantity)) {
            primary = &execution;
        }
    }
    std::vector<QString> effects;
    for (const auto& execution : executions) {
        effects.push_back(execution.effect);
    }
    effect = summarizedEffect(effects);
    type = rawOrPlaceholder(transaction._type);
    // One closing option leg is enough, whatever the other legs are.
    const bool removesOption = std::any_of(executions.begin(), executions.end(), [](const auto& execution) {
        return execution.assetType == QStringLiteral("OPTION") && execution.effect == QStringLiteral("CLOSING");
    });
    // All three signs are required, since an option can also be closed by a trade or delivered for
    // another reason. "EXPIR" covers both "EXPIRED" and "EXPIRATION".
    expired = type == QStringLiteral("RECEIVE_AND_DELIVER") && removesOption &&
              trimmed(transaction.description).contains(QStringLiteral("EXPIR"), Qt::CaseInsensitive);
    effectText = expired ? QStringLiteral("Expired") : AccountStatusStyle::instructionText(effect);
    status = rawOrPlaceholder(transaction.status);
    subAccount = rawOrPlaceholder(transaction.subAccount);
    if (transaction.activityType) {
        activityType = QString::fromUtf8(Coding::toString(*transaction.activityType));
    }
    const QString description = trimmed(transaction.description);
    account = AccountFormat::maskedAccountText(
        transaction.accountNumber ? std::optional(QString::fromStdString(*transaction.accountNumber)) : std::nullopt);
    orderNumber = transaction.orderId ? QStringLiteral("#") + QString::number(*transaction.orderId) : placeholder;
    activityNumber = transaction.activityId ? QStringLiteral("#") + QString::number(*transaction.activityId) : placeholder;
    // The first date present wins. With none, distantPast stands for "no date", and the event text
    // below tests for exactly that value.
    eventDate = transaction.tradeDate        ? *transaction.tradeDate
                : transaction.time           ? *transaction.time
                : transaction.settlementDate ? *transaction.settlementDate
                                             : AccountFormat::distantPast;
    if (primary) {
        displaySymbol = primary->symbol;
        displayDescription = primary->description;
    } else if (!description.isEmpty()) {
        displaySymbol = description;
        displayDescription = description;
    } else {
        displaySymbol = QStringLiteral("Transaction");
        displayDescription = AccountFormat::displayLabel(type);
    }
    // Without an activity id, the order number, event time and net amount together identify the
    // row, with 0 for a missing number. This needs eventDate to be set already.
    id = transaction.activityId
             ? QStringLiteral("activity-") + QString::number(*transaction.activityId)
             : QStringLiteral("transaction-%1-%2-%3")
                   .arg(transaction.orderId.value_or(0))
                   .arg(AccountFormat::decimalText(Clock::toEpochSeconds(eventDate)),
                        AccountFormat::decimalText(transaction.netAmount.value_or(0)));
    assetType = primary ? primary->assetType : placeholder;
    quantity = primary ? primary->quantity : 0;
    quantityText = primary ? AccountFormat::quantityText(quantity) : placeholder;
    // -1 marks an unknown price, which keeps it apart from a real price of 0; the text shows the
    // placeholder instead.
    price = primary && primary->price ? *primary->price : -1;
    priceText = primary && primary->price ? AccountFormat::currencyText(price) : placeholder;
    netAmount = transaction.netAmount.value_or(0);
    netAmountText = transaction.netAmount ? AccountFormat::signedCurrencyText(netAmount) : placeholder;
    // The text stays unset without executions, so "nothing executed" differs from a total of zero.
    // Costs keep their signs: -250 and 100 add up to -150.
    if (!executions.empty()) {
        double gross = 0;
        for (const auto& execution : executions) {
            gross += execution.cost;
        }
        grossExecutionText = AccountFormat::signedCurrencyText(gross);
    }
    if (!fees.empty()) {
        double total = 0;
        for (const auto& fee : fees) {
            total += fee.amount;
        }
        totalFeesText = AccountFormat::signedCurrencyText(total);
    }
    if (transaction.positionId) {
        positionNumber = QStringLiteral("#") + QString::number(*transaction.positionId);
    }
    eventText = eventDate == AccountFormat::distantPast ? QStringLiteral("Date unavailable")
                                                        : AccountFormat::dateTimeText(eventDate);
    if (transaction.settlementDate) {
        // Settlement is a day, not a moment: the broker's midnight is no time of the trade.
        settlementText = AccountFormat::dayText(*transaction.settlementDate);
    }
    const auto activity = transactionActivityText(type, activityType, description);
    if (activity) {
        metadata.push_back({QStringLiteral("Activity Type"), *activity});
    }
    // Only this one type takes its words from the activity; a trade keeps its type's label even
    // when an activity type is present.
    typeText = type == QStringLiteral("DIVIDEND_OR_INTEREST") && activity ? *activity : AccountFormat::displayLabel(type);
    // Skips a description the row already shows, as happens when no execution exists and the
    // description became the display text.
    if (!description.isEmpty() && description != displayDescription) {
        metadata.push_back({QStringLiteral("Description"), description});
    }
    QStringList words{displaySymbol, displayDescription, type, status, subAccount,
                      primary ? primary->assetType : QString(), account, orderNumber, activityNumber, effect, description};
    // Adds every leg, not just the primary one, so a search for any leg's symbol finds the row.
    for (const auto& execution : executions) {
        words << execution.symbol << execution.description << execution.effect;
    }
    if (expired) {
        // `effect` still holds the summary of the raw effects, so the shown word "Expired" has to
        // be added to be found.
        words << effectText;
    }
    // Without an execution (a dividend, a transfer) the description names the row, on two lines.
    instrument = primary || description.isEmpty() ? AccountFormat::instrumentLines(displaySymbol, displayDescription)
                                                  : AccountFormat::descriptionLines(description);
    // Adds the Instrument column's own wording, so that what the user reads there can also be
    // typed as a search.
    words << instrument.text << instrument.detail;
    searchText = words.join(QLatin1Char(' '));
}

} // namespace Corvak
